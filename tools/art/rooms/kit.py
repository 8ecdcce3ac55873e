"""Paper cut-out pieces for the room art, and the rooms' own tones and motifs; geometry and
colour come from common/.

Everything is kept as geometry (paths with absolute commands) until it is written, so a
piece drawn once in room coordinates can be written cropped to its own box, composed into
a whole room, or scaled into a thumbnail with its outline kept at a readable width.
The game's rasteriser draws paths, fills, strokes, opacity and userSpaceOnUse gradients
only: shading and shadows are real shapes.
"""
import math

import common.path
from common import affine, colour
from common.colour import col, light
from common.path import Path, clip, contains, ellipse, polygon, polyline, smooth, tone
from common.svg import Document, alpha, attrs, num, path_d

# ---------------------------------------------------------------- colours

def dark(c, t=0.18):
    """The rooms' darker tone: a touch less rich and a touch more plum than the UI's."""
    return colour.dark(c, t, richer=0.5, plum=0.3)


# ---------------------------------------------------------------- shapes

def star(cx, cy, R, r):
    """The rooms' stars: five points, every corner rounded by 0.12 R."""
    return common.path.star(cx, cy, R, r, round_out=R * 0.12, round_in=R * 0.12)


def heart(cx, cy, w, h=None):
    """The rooms' heart: rounder lobes and a shallower dip than the UI's."""
    h = w * 0.9 if h is None else h
    x0, y0 = cx - w / 2, cy - h / 2
    def P(u, v):
        return (x0 + u * w, y0 + v * h)
    p = Path().M(*P(0.5, 0.28))
    p.C(*P(0.5, 0.05), *P(0.05, -0.02), *P(0.02, 0.3))
    p.C(*P(0.0, 0.55), *P(0.3, 0.75), *P(0.5, 1.0))
    p.C(*P(0.7, 0.75), *P(1.0, 0.55), *P(0.98, 0.3))
    p.C(*P(0.95, -0.02), *P(0.5, 0.05), *P(0.5, 0.28))
    return p.Z()


def sparkle(cx, cy, R):
    """The rooms' twinkle: slimmer than the UI's."""
    return common.path.sparkle(cx, cy, R, thin=0.09)


# ---------------------------------------------------------------- tones

def shade_of(p, amount=0.3):
    return tone(p, amount, 0.75, 0.66)


def light_of(p, amount=0.25):
    return tone(p, amount, -0.75, -0.66)


# ---------------------------------------------------------------- paint

class Grad:
    """A gradient in user space; transformed with the geometry."""

    def __init__(self, kind, coords, stops):
        self.kind, self.coords, self.stops = kind, coords, stops

    def transform(self, m):
        if self.kind == "linear":
            x1, y1, x2, y2 = self.coords
            a, b = affine.apply(m, (x1, y1)), affine.apply(m, (x2, y2))
            return Grad("linear", (a[0], a[1], b[0], b[1]), self.stops)
        cx, cy, r = self.coords
        c = affine.apply(m, (cx, cy))
        return Grad("radial", (c[0], c[1], r * affine.scale_of(m)), self.stops)


def linear(x1, y1, x2, y2, stops):
    return Grad("linear", (x1, y1, x2, y2), stops)


def radial(cx, cy, r, stops):
    return Grad("radial", (cx, cy, r), stops)


class El:
    """One drawn path: a fill or a stroke."""

    def __init__(self, path, fill=None, stroke=None, width=0, opacity=None, rule=None,
                 cap="round", join="round", dash=None):
        self.path, self.fill, self.stroke, self.width = path, fill, stroke, width
        self.opacity, self.rule, self.cap, self.join, self.dash = opacity, rule, cap, join, dash

    def transform(self, m, width_scale=None):
        s = affine.scale_of(m) if width_scale is None else width_scale
        f = self.fill.transform(m) if isinstance(self.fill, Grad) else self.fill
        st = self.stroke.transform(m) if isinstance(self.stroke, Grad) else self.stroke
        dash = tuple(v * s for v in self.dash) if self.dash else None
        return El(self.path.transform(m), f, st, self.width * s, self.opacity, self.rule,
                  self.cap, self.join, dash)

    def bbox(self):
        bb = self.path.bbox()
        if bb is None:
            return None
        w = self.width / 2 if self.stroke else 0
        return (bb[0] - w, bb[1] - w, bb[2] + w, bb[3] + w)


def F(path, color, opacity=None, rule=None):
    return El(path, fill=color, opacity=opacity, rule=rule)


def dot(x, y, r, color, opacity=None):
    """A round dot as a tiny round-capped stroke: a tenth of the bytes of a circle path."""
    return El(Path().M(x, y).L(x + 0.1, y), stroke=color, width=2 * r, opacity=opacity)


def S(path, color, width, opacity=None, cap="round", join="round", dash=None):
    return El(path, stroke=color, width=width, opacity=opacity, cap=cap, join=join, dash=dash)


def _touch(a, b, pad=1.0):
    return not (a[2] + pad < b[0] or b[2] + pad < a[0] or a[3] + pad < b[1] or b[3] + pad < a[1])


def _cut_run(pl, a, b):
    """Pieces of an open polyline inside a <= x <= b."""
    runs, cur = [], []
    for i in range(len(pl) - 1):
        (x1, y1), (x2, y2) = pl[i], pl[i + 1]
        t0, t1 = 0.0, 1.0
        dx = x2 - x1
        if abs(dx) < 1e-12:
            if x1 < a or x1 > b:
                t0, t1 = 1, 0
        else:
            ta, tb = (a - x1) / dx, (b - x1) / dx
            lo, hi = min(ta, tb), max(ta, tb)
            t0, t1 = max(t0, lo), min(t1, hi)
        if t0 > t1:
            if len(cur) > 1:
                runs.append(cur)
            cur = []
            continue
        p = (x1 + dx * t0, y1 + (y2 - y1) * t0)
        q = (x1 + dx * t1, y1 + (y2 - y1) * t1)
        if not cur or math.dist(cur[-1], p) > 1e-6:
            if len(cur) > 1:
                runs.append(cur)
            cur = [p]
        cur.append(q)
        if t1 < 1:
            runs.append(cur)
            cur = []
    if len(cur) > 1:
        runs.append(cur)
    return runs


def cut_x(e, a, b):
    """The element limited to a <= x <= b: fills are clipped exactly, strokes are cut along
    their line with flat ends, so nothing reaches past a straight cut."""
    if e.stroke is None:
        p = clip(e.path, [(a, -1e5), (b, -1e5), (b, 1e5), (a, 1e5)])
        return El(p, e.fill, None, 0, e.opacity, e.rule) if p.cmds else None
    out = Path()
    closed = any(c[0] == "Z" for c in e.path.cmds)
    for pl in e.path.flatten():
        if closed:
            pl = pl + [pl[0]]
        for run in _cut_run(pl, a, b):
            out = out + polyline(run)
    if not out.cmds:
        return None
    return El(out, e.fill, e.stroke, e.width, e.opacity, e.rule, "butt", e.join, e.dash)


class Doc(Document):
    """A room picture: El elements, written with the paint of each."""

    def paint(self, c):
        if c is None:
            return "none"
        if isinstance(c, Grad):
            return self.gradient(c.kind, c.coords, c.stops)
        return col(c)

    def add(self, *els):
        # Neighbouring paths with the same paint whose boxes do not touch are written as one
        # path: the picture is the same and the file has far fewer elements.
        pend_attrs, pend_d, pend_boxes = None, [], []

        def flush():
            if pend_attrs is not None:
                self.body.append('<path d="%s" %s/>' % ("".join(pend_d), pend_attrs))

        for e in _flat(els):
            if not e.path.cmds:
                continue
            a = self._attrs(e)
            bb = e.bbox()
            if a == pend_attrs and not any(_touch(bb, q) for q in pend_boxes):
                pend_d.append(path_d(e.path))
                pend_boxes.append(bb)
                continue
            flush()
            pend_attrs, pend_d, pend_boxes = a, [path_d(e.path)], [bb]
        flush()
        return self

    def _attrs(self, e):
        if e.stroke is not None:
            pairs = [("fill", self.paint(e.fill) if e.fill is not None else "none"),
                     ("stroke", self.paint(e.stroke)), ("stroke-width", num(e.width)),
                     ("stroke-linejoin", e.join), ("stroke-linecap", e.cap),
                     ("stroke-dasharray", " ".join(num(v) for v in e.dash) if e.dash else None)]
        else:
            pairs = [("fill", self.paint(e.fill))]
        pairs += [("fill-rule", e.rule or None),
                  ("opacity", alpha(e.opacity) if e.opacity is not None and e.opacity < 1 else None)]
        return attrs(pairs)


def _flat(els):
    for e in els:
        if isinstance(e, (list, tuple)):
            yield from _flat(e)
        elif e is not None:
            yield e


# ---------------------------------------------------------------- paper pieces

SHADOW_OFF = (4, 6)
SHADOW_ALPHA = 0.14


class Piece:
    """A paper cut-out: layers of parts. Each layer is one sheet with a white outline around
    the union of its parts; the whole piece casts one soft shadow (the silhouette offset
    down-right), drawn first. Floor contact shadows come before everything."""

    def __init__(self, outline=5.0):
        self.outline = outline
        self.ground = []
        self.layers = []
        self.layer()

    def layer(self, outline=None):
        self.layers.append({"sil": [], "bars": [], "body": [], "outline": outline})
        return self

    def part(self, path, color, shade=None, hl=None, shade_amt=0.3, hl_amt=0.22, rule=None):
        """A filled paper part; shade/hl True picks a tone of the part's own colour."""
        L = self.layers[-1]
        L["sil"].append(path)
        L["body"].append(F(path, color, rule=rule))
        if shade:
            c = dark(color, 0.1) if shade is True else shade
            L["body"].append(F(shade_of(path, shade_amt), c))
        if hl:
            c = light(color, 0.35) if hl is True else hl
            L["body"].append(F(light_of(path, hl_amt), c))
        return self

    def bar(self, path, color, width, cap="round"):
        """A stroked part (a rod, a cord, a frame) that is outlined like a cut-out."""
        L = self.layers[-1]
        L["bars"].append((path, width, cap))
        L["body"].append(S(path, color, width, cap=cap))
        return self

    def add(self, *els):
        """Detail drawn on the current layer (no outline of its own)."""
        for e in els:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            elif e is not None:
                self.layers[-1]["body"].append(e)
        return self

    def floor_shadow(self, cx, cy, rx, ry, alpha=0.13):
        self.ground.append(F(ellipse(cx, cy, rx, ry), "shadow", opacity=alpha))
        return self

    def under(self, *els):
        """Drawn before the piece and its shadow (a lamp's glow, a contact shadow)."""
        self.ground.extend(e for e in els if e is not None)
        return self

    def elements(self, m=None, outline=None, width_scale=None):
        """Everything to draw, transformed by m; outline is the outline width after the
        transform (default: the piece's own, scaled)."""
        m = m or affine.IDENTITY
        s = affine.scale_of(m) if width_scale is None else width_scale
        els = [e.transform(m, s) for e in self.ground]
        dx, dy = SHADOW_OFF
        sil_all, bars_all = Path(), []
        for L in self.layers:
            for p in L["sil"]:
                sil_all = sil_all + p.transform(m)
            for p, w, cap in L["bars"]:
                bars_all.append((p.transform(m), w * s, cap))
        o0 = self.outline * s if outline is None else outline
        reach = max(o0, math.hypot(dx, dy) - o0) + 0.5
        if sil_all.cmds:
            # one stroked path unions its subpaths, so overlaps never darken the shadow
            els.append(S(sil_all.move(dx, dy), "shadow", 2 * reach, opacity=SHADOW_ALPHA))
        by_w = {}
        for p, w, cap in bars_all:
            by_w.setdefault((round(w, 2), cap), Path())
            by_w[(round(w, 2), cap)] = by_w[(round(w, 2), cap)] + p.move(dx, dy)
        for (w, cap), p in sorted(by_w.items()):
            els.append(S(p, "shadow", w + 2 * reach, opacity=SHADOW_ALPHA, cap=cap))
        for L in self.layers:
            o = o0 if L["outline"] is None else (L["outline"] * s if outline is None else L["outline"] * outline / self.outline)
            sil = Path()
            for p in L["sil"]:
                sil = sil + p.transform(m)
            if o > 0:
                if sil.cmds:
                    els.append(S(sil, "white", 2 * o))
                for p, w, cap in L["bars"]:
                    els.append(S(p.transform(m), "white", w * s + 2 * o, cap=cap))
            els.extend(e.transform(m, s) for e in L["body"])
        return els

    def bbox(self):
        """Box of everything drawn, outline and shadow included."""
        xs0, ys0, xs1, ys1 = [], [], [], []
        dx, dy = SHADOW_OFF
        o = self.outline
        reach = max(o, math.hypot(dx, dy) - o) + 0.5
        for e in self.ground:
            b = e.bbox()
            xs0.append(b[0]); ys0.append(b[1]); xs1.append(b[2]); ys1.append(b[3])
        for L in self.layers:
            oo = o if L["outline"] is None else L["outline"]
            for p in L["sil"]:
                b = p.bbox()
                xs0.append(b[0] - oo); ys0.append(b[1] - oo)
                xs1.append(b[2] + dx + reach); ys1.append(b[3] + dy + reach)
            for p, w, cap in L["bars"]:
                b = p.bbox()
                r = w / 2
                xs0.append(b[0] - r - oo); ys0.append(b[1] - r - oo)
                xs1.append(b[2] + r + dx + reach); ys1.append(b[3] + r + dy + reach)
            for e in L["body"]:
                b = e.bbox()
                if b:
                    xs0.append(b[0]); ys0.append(b[1]); xs1.append(b[2]); ys1.append(b[3])
        return (min(xs0), min(ys0), max(xs1), max(ys1))


class Flat:
    """Plain elements without outline or shadow (walls, floors, light)."""

    def __init__(self):
        self.els = []

    def add(self, *els):
        for e in els:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            elif e is not None:
                self.els.append(e)
        return self

    def elements(self, m=None, outline=None, width_scale=None):
        m = m or affine.IDENTITY
        s = affine.scale_of(m) if width_scale is None else width_scale
        return [e.transform(m, s) for e in self.els]

    def bbox(self):
        bs = [e.bbox() for e in self.els if e.bbox()]
        return (min(b[0] for b in bs), min(b[1] for b in bs), max(b[2] for b in bs), max(b[3] for b in bs))


class Group:
    """Several pieces drawn as one look, in order."""

    def __init__(self, *items):
        self.items = [i for i in items if i is not None]

    def elements(self, m=None, outline=None, width_scale=None):
        out = []
        for it in self.items:
            out.extend(it.elements(m, outline, width_scale))
        return out

    def bbox(self):
        bs = [it.bbox() for it in self.items]
        return (min(b[0] for b in bs), min(b[1] for b in bs), max(b[2] for b in bs), max(b[3] for b in bs))


# ---------------------------------------------------------------- patterns

def scatter(path, step_x, step_y, make, margin=0, stagger=True):
    """Motifs on a grid inside a shape (whole motifs only, so no clipping is needed);
    make(x, y, i) returns an El or a list of them."""
    x0, y0, x1, y1 = path.bbox()
    out = []
    row = 0
    y = y0 + step_y / 2
    i = 0
    while y < y1:
        x = x0 + step_x / 2 + ((step_x / 2) if (stagger and row % 2) else 0)
        while x < x1:
            ok = contains(path, x, y)
            if ok and margin:
                ok = all(contains(path, x + dx, y + dy) for dx, dy in
                         ((margin, 0), (-margin, 0), (0, margin), (0, -margin)))
            if ok:
                e = make(x, y, i)
                if isinstance(e, (list, tuple)):
                    out.extend(e)
                elif e is not None:
                    out.append(e)
                i += 1
            x += step_x
        y += step_y
        row += 1
    return out


def bow(cx, cy, s):
    """A ribbon bow: two loops, two tails and a knot (returns parts: loops, tails, knot)."""
    loops = (smooth([(cx, cy), (cx - 0.55 * s, cy - 0.5 * s), (cx - 1.0 * s, cy - 0.25 * s),
                     (cx - 0.95 * s, cy + 0.3 * s), (cx - 0.45 * s, cy + 0.2 * s)])
             + smooth([(cx, cy), (cx + 0.45 * s, cy + 0.2 * s), (cx + 0.95 * s, cy + 0.3 * s),
                       (cx + 1.0 * s, cy - 0.25 * s), (cx + 0.55 * s, cy - 0.5 * s)]))
    tails = (polygon([(cx - 0.1 * s, cy + 0.05 * s), (cx - 0.5 * s, cy + 0.95 * s), (cx - 0.3 * s, cy + 0.85 * s),
                   (cx - 0.2 * s, cy + 1.0 * s), (cx + 0.1 * s, cy + 0.1 * s)])
             + polygon([(cx + 0.1 * s, cy + 0.05 * s), (cx + 0.5 * s, cy + 0.95 * s), (cx + 0.3 * s, cy + 0.85 * s),
                     (cx + 0.2 * s, cy + 1.0 * s), (cx - 0.1 * s, cy + 0.1 * s)]))
    knot = ellipse(cx, cy, 0.2 * s, 0.22 * s)
    return loops, tails, knot


def pillow(cx, cy, w, h, puff=0.07, rot=0):
    hw, hh = w / 2, h / 2
    pts = [(-hw, -hh), (0, -hh - h * puff), (hw, -hh), (hw + w * puff * 0.6, 0), (hw, hh),
           (0, hh + h * puff), (-hw, hh), (-hw - w * puff * 0.6, 0)]
    # pull the corners out a little so they read as stuffed corners
    p = smooth([(cx + x, cy + y) for x, y in pts], tension=0.75)
    return p.rotate(rot, cx, cy) if rot else p


def scallop_rect(x0, y0, x1, y1, n, depth, r=16):
    """A rectangle whose bottom edge is a row of scallops."""
    p = Path().M(x0 + r, y0).L(x1 - r, y0).Q(x1, y0, x1, y0 + r).L(x1, y1)
    w = (x1 - x0) / n
    for i in range(n):
        a = x1 - i * w
        p.C(a - w * 0.05, y1 + depth * 1.33, a - w * 0.95, y1 + depth * 1.33, a - w, y1)
    p.L(x0, y0 + r).Q(x0, y0, x0 + r, y0)
    return p.Z()


def fluffy(cx, cy, rx, ry, n, amp, phase=0):
    """A tufted outline around an ellipse: n round tufts with soft notches between them."""
    pts = []
    m = 6
    for i in range(n * m):
        a = 2 * math.pi * (i / m + phase) / n
        u = (i % m) / m
        k = 1 + amp * math.sin(math.pi * u) ** 0.6
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(pts, tension=1.0)
