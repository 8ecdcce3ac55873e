"""Small SVG toolkit for the paper cut-out art: paths with transforms, flattening,
clipping against convex shapes, stickers (white outline + offset shadow) and documents.

Everything is plain geometry so the generators stay deterministic and the files stay
small. The game's rasteriser draws paths, fills, strokes, opacity and userSpaceOnUse
gradients only, so shading is done with real shapes, never with clips or filters.
"""
import math

from common.colour import col, dark, light

# ---------------------------------------------------------------- numbers

def fmt(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pt(p):
    return fmt(p[0]) + " " + fmt(p[1])


# ---------------------------------------------------------------- affine

def mat_translate(dx, dy):
    return (1, 0, 0, 1, dx, dy)


def mat_scale(sx, sy=None, cx=0, cy=0):
    sy = sx if sy is None else sy
    return (sx, 0, 0, sy, cx - sx * cx, cy - sy * cy)


def mat_rotate(deg, cx=0, cy=0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)


def mat_mul(m, n):
    """m after n."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
            a * E + c * F + e, b * E + d * F + f)


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


# ---------------------------------------------------------------- paths

class Path:
    """Absolute commands: ('M', p) ('L', p) ('C', p1, p2, p) ('Z',)."""

    def __init__(self, cmds=None):
        self.cmds = list(cmds or [])

    def copy(self):
        return Path(self.cmds)

    # building
    def M(self, x, y):
        self.cmds.append(("M", (x, y)))
        return self

    def L(self, x, y):
        self.cmds.append(("L", (x, y)))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.cmds.append(("C", (x1, y1), (x2, y2), (x, y)))
        return self

    def Q(self, qx, qy, x, y):
        p0 = self.current()
        self.cmds.append(("C", (p0[0] + 2 / 3 * (qx - p0[0]), p0[1] + 2 / 3 * (qy - p0[1])),
                          (x + 2 / 3 * (qx - x), y + 2 / 3 * (qy - y)), (x, y)))
        return self

    def Z(self):
        self.cmds.append(("Z",))
        return self

    def arc(self, cx, cy, rx, ry, a0, a1, move=False):
        """Elliptic arc from angle a0 to a1 (degrees, y down so positive turns clockwise)."""
        n = max(1, int(math.ceil(abs(a1 - a0) / 90.0 - 1e-9)))
        step = (a1 - a0) / n
        def at(a):
            r = math.radians(a)
            return (cx + rx * math.cos(r), cy + ry * math.sin(r))
        p = at(a0)
        if move or not self.cmds or self.cmds[-1][0] == "Z":
            self.M(*p)
        else:
            self.L(*p)
        for i in range(n):
            t0 = math.radians(a0 + step * i)
            t1 = math.radians(a0 + step * (i + 1))
            k = 4 / 3 * math.tan((t1 - t0) / 4)
            p0 = (cx + rx * math.cos(t0), cy + ry * math.sin(t0))
            p1 = (cx + rx * math.cos(t1), cy + ry * math.sin(t1))
            c1 = (p0[0] - k * rx * math.sin(t0), p0[1] + k * ry * math.cos(t0))
            c2 = (p1[0] + k * rx * math.sin(t1), p1[1] - k * ry * math.cos(t1))
            self.cmds.append(("C", c1, c2, p1))
        return self

    def current(self):
        for c in reversed(self.cmds):
            if c[0] in ("M", "L"):
                return c[1]
            if c[0] == "C":
                return c[3]
        return (0, 0)

    def __add__(self, other):
        return Path(self.cmds + other.cmds)

    # transforms
    def transform(self, m):
        out = []
        for c in self.cmds:
            out.append((c[0],) + tuple(apply(m, p) for p in c[1:]))
        return Path(out)

    def move(self, dx, dy):
        return self.transform(mat_translate(dx, dy))

    def scale(self, sx, sy=None, cx=0, cy=0):
        return self.transform(mat_scale(sx, sy, cx, cy))

    def rotate(self, deg, cx=0, cy=0):
        return self.transform(mat_rotate(deg, cx, cy))

    def mirror_x(self, cx):
        return self.transform((-1, 0, 0, 1, 2 * cx, 0)).reverse()

    def reverse(self):
        """Reverse each subpath (keeps shapes, flips winding)."""
        subs = self.subpaths()
        out = []
        for s in subs:
            closed = s and s[-1][0] == "Z"
            body = [c for c in s if c[0] != "Z"]
            pts = [body[0][1]]
            segs = []
            for c in body[1:]:
                if c[0] == "L":
                    segs.append(("L", pts[-1], c[1]))
                    pts.append(c[1])
                else:
                    segs.append(("C", pts[-1], c[1], c[2], c[3]))
                    pts.append(c[3])
            if closed and pts[-1] != pts[0]:
                segs.append(("L", pts[-1], pts[0]))
            start = pts[-1] if not closed else (segs[-1][-1] if segs else pts[0])
            out.append(("M", start))
            for sg in reversed(segs):
                if sg[0] == "L":
                    out.append(("L", sg[1]))
                else:
                    out.append(("C", sg[3], sg[2], sg[1]))
            if closed:
                out.append(("Z",))
        return Path(out)

    def subpaths(self):
        subs, cur = [], []
        for c in self.cmds:
            if c[0] == "M" and cur:
                subs.append(cur)
                cur = []
            cur.append(c)
            if c[0] == "Z":
                subs.append(cur)
                cur = []
        if cur:
            subs.append(cur)
        return subs

    # output
    def d(self):
        out = []
        for c in self.cmds:
            if c[0] == "Z":
                out.append("Z")
            else:
                out.append(c[0] + " ".join(pt(p) for p in c[1:]))
        return "".join(out)

    def flatten(self, steps=10):
        polys, cur = [], []
        last = (0, 0)
        for c in self.cmds:
            if c[0] == "M":
                if len(cur) > 2:
                    polys.append(cur)
                cur = [c[1]]
                last = c[1]
            elif c[0] == "L":
                cur.append(c[1])
                last = c[1]
            elif c[0] == "C":
                p0, p1, p2, p3 = last, c[1], c[2], c[3]
                for i in range(1, steps + 1):
                    t = i / steps
                    u = 1 - t
                    cur.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                                u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
                last = p3
            elif c[0] == "Z":
                if len(cur) > 2:
                    polys.append(cur)
                cur = []
        if len(cur) > 2:
            polys.append(cur)
        return polys

    def bbox(self):
        pts = [p for poly in self.flatten(6) for p in poly]
        if not pts:
            pts = [p for c in self.cmds for p in c[1:]]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)


def poly_path(polys, closed=True):
    p = Path()
    for poly in polys:
        if len(poly) < 2:
            continue
        p.M(*poly[0])
        for q in poly[1:]:
            p.L(*q)
        if closed:
            p.Z()
    return p


# ---------------------------------------------------------------- primitives

def circle(cx, cy, r):
    return Path().arc(cx, cy, r, r, 0, 360, move=True).Z()


def ellipse(cx, cy, rx, ry, rot=0):
    p = Path().arc(cx, cy, rx, ry, 0, 360, move=True).Z()
    return p.rotate(rot, cx, cy) if rot else p


def rrect(x, y, w, h, r):
    if not isinstance(r, (tuple, list)):
        r = (r, r, r, r)  # tl, tr, br, bl
    tl, tr, br, bl = [min(v, w / 2, h / 2) for v in r]
    p = Path().M(x + tl, y).L(x + w - tr, y)
    if tr:
        p.arc(x + w - tr, y + tr, tr, tr, -90, 0)
    p.L(x + w, y + h - br)
    if br:
        p.arc(x + w - br, y + h - br, br, br, 0, 90)
    p.L(x + bl, y + h)
    if bl:
        p.arc(x + bl, y + h - bl, bl, bl, 90, 180)
    p.L(x, y + tl)
    if tl:
        p.arc(x + tl, y + tl, tl, tl, 180, 270)
    return p.Z()


def poly(points):
    return poly_path([points])


def rounded_poly(points, r):
    """Closed polygon with each corner rounded; r is one radius or one per vertex."""
    n = len(points)
    rs = r if isinstance(r, (list, tuple)) else [r] * n
    p = Path()
    for i in range(n):
        a, b, c = points[i - 1], points[i], points[(i + 1) % n]
        la = math.hypot(a[0] - b[0], a[1] - b[1])
        lc = math.hypot(c[0] - b[0], c[1] - b[1])
        rr = min(rs[i], la * 0.5, lc * 0.5)
        pa = (b[0] + (a[0] - b[0]) * rr / la, b[1] + (a[1] - b[1]) * rr / la)
        pc = (b[0] + (c[0] - b[0]) * rr / lc, b[1] + (c[1] - b[1]) * rr / lc)
        if i == 0:
            p.M(*pa)
        else:
            p.L(*pa)
        p.Q(b[0], b[1], pc[0], pc[1])
    return p.Z()


def star_points(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rad = R if i % 2 == 0 else r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def star(cx, cy, R, r=None, n=5, rot=-90, round_out=None, round_in=None):
    r = R * 0.48 if r is None else r
    ro = R * 0.16 if round_out is None else round_out
    ri = R * 0.08 if round_in is None else round_in
    return rounded_poly(star_points(cx, cy, R, r, n, rot), [ro, ri] * n)


def sparkle(cx, cy, R, thin=0.28, rot=0):
    """Four-point twinkle with concave sides."""
    p = Path()
    pts = []
    for i in range(4):
        a = math.radians(rot - 90 + i * 90)
        pts.append((cx + R * math.cos(a), cy + R * math.sin(a)))
    p.M(*pts[0])
    for i in range(4):
        a, b = pts[i], pts[(i + 1) % 4]
        p.Q(cx + (a[0] + b[0] - 2 * cx) * thin, cy + (a[1] + b[1] - 2 * cy) * thin, b[0], b[1])
    return p.Z()


def heart(cx, cy, w, h=None):
    """Heart centred on (cx, cy) about w wide and h tall."""
    h = w * 0.92 if h is None else h
    x0, y0 = cx - w / 2, cy - h / 2
    def P(u, v):
        return (x0 + u * w, y0 + v * h)
    p = Path().M(*P(0.5, 0.25))
    p.C(*P(0.5, 0.08), *P(0.32, -0.02), *P(0.2, 0.0))
    p.C(*P(0.04, 0.03), *P(-0.02, 0.2), *P(0.0, 0.33))
    p.C(*P(0.03, 0.58), *P(0.3, 0.78), *P(0.5, 1.0))
    p.C(*P(0.7, 0.78), *P(0.97, 0.58), *P(1.0, 0.33))
    p.C(*P(1.02, 0.2), *P(0.96, 0.03), *P(0.8, 0.0))
    p.C(*P(0.68, -0.02), *P(0.5, 0.08), *P(0.5, 0.25))
    return p.Z()


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom spline through the points as cubic beziers."""
    n = len(points)
    p = Path().M(*points[0])
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        t = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        p.C(*c1, *c2, *p2)
    if closed:
        p.Z()
    return p


def line(*points):
    p = Path().M(*points[0])
    for q in points[1:]:
        p.L(*q)
    return p


def thick_line_poly(points, w):
    """A closed outline around a polyline, round caps; used where a stroke must be a fill."""
    n = len(points)
    left, right = [], []
    for i in range(n):
        a = points[max(0, i - 1)]
        b = points[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L * w / 2, dx / L * w / 2
        left.append((points[i][0] + nx, points[i][1] + ny))
        right.append((points[i][0] - nx, points[i][1] - ny))
    return poly_path([left + right[::-1]])


# ---------------------------------------------------------------- clipping

def circle_poly(cx, cy, r, n=64):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _area(poly):
    return sum(poly[i - 1][0] * poly[i][1] - poly[i][0] * poly[i - 1][1] for i in range(len(poly))) / 2


def clip_convex(subject, clip):
    """Sutherland-Hodgman: subject polygon (any) inside a convex clip polygon."""
    if _area(clip) < 0:
        clip = clip[::-1]
    out = subject
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        inp, out = out, []
        if not inp:
            break
        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0
        def cross(p, q):
            x1, y1, x2, y2 = a[0], a[1], b[0], b[1]
            x3, y3, x4, y4 = p[0], p[1], q[0], q[1]
            den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
            if abs(den) < 1e-12:
                return q
            t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
            return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))
        s = inp[-1]
        for e in inp:
            if inside(e):
                if not inside(s):
                    out.append(cross(s, e))
                out.append(e)
            elif inside(s):
                out.append(cross(s, e))
            s = e
    return out


def clip_path(path, clip, steps=10):
    """Path limited to a convex polygon (list of points); the result is flat."""
    polys = [clip_convex(p, clip) for p in path.flatten(steps)]
    return poly_path([p for p in polys if len(p) > 2])


def shade_of(path, amount=0.42, dx=0.62, dy=0.72):
    """Lower-right part of a shape: the shape inside a big circle pushed down and right."""
    x0, y0, x1, y1 = path.bbox()
    w, h = x1 - x0, y1 - y0
    R = math.hypot(w, h) * 0.75
    cx = x0 + w * (0.5 + dx * (1 - amount) * 0.0) + w * 0.5 * dx
    cy = y0 + h * 0.5 + h * 0.5 * dy
    # move the circle so that roughly `amount` of the diagonal is covered
    d = math.hypot(w, h) * (1 - amount)
    ux, uy = dx / math.hypot(dx, dy), dy / math.hypot(dx, dy)
    cx = x0 + w / 2 + ux * (R + d - math.hypot(w, h) / 2)
    cy = y0 + h / 2 + uy * (R + d - math.hypot(w, h) / 2)
    return clip_path(path, circle_poly(cx, cy, R))


def light_of(path, amount=0.35):
    """Upper-left part of a shape."""
    return shade_of(path, amount, -0.62, -0.72)


def band(path, y0, y1, x0=-1e4, x1=1e4):
    return clip_path(path, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


# ---------------------------------------------------------------- elements

def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v) if k not in ("opacity", "fill-opacity", "stroke-opacity") else ("%.3g" % v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def fill(path, color, opacity=None, rule=None):
    c = color if str(color).startswith("url(") else col(color)
    return "<path d=\"%s\" %s/>" % (path.d(), _attrs(fill=c, opacity=opacity, fill_rule=rule))


def stroke(path, color, width, opacity=None, cap="round", join="round", dash=None):
    c = color if str(color).startswith("url(") else col(color)
    return "<path d=\"%s\" %s/>" % (path.d(), _attrs(fill="none", stroke=c, stroke_width=float(width),
                                                    stroke_linecap=cap, stroke_linejoin=join,
                                                    opacity=opacity, stroke_dasharray=dash))


def fill_stroke(path, color, scolor, width, opacity=None, rule=None):
    return "<path d=\"%s\" %s/>" % (path.d(), _attrs(fill=col(color), stroke=col(scolor), stroke_width=float(width),
                                                    stroke_linejoin="round", stroke_linecap="round",
                                                    opacity=opacity, fill_rule=rule))


class Doc:
    def __init__(self, w, h=None):
        self.w, self.h = w, (w if h is None else h)
        self.defs = []
        self.body = []
        self._gid = 0

    def add(self, *els):
        for e in els:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            elif e:
                self.body.append(e)
        return self

    def linear(self, x1, y1, x2, y2, stops):
        self._gid += 1
        gid = "g%d" % self._gid
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o * 100) + "%", col(c), (' stop-opacity="%.3g"' % a) if a is not None and a < 1 else "")
            for o, c, a in [(x if len(x) == 3 else x + (None,)) for x in stops])
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))
        return "url(#%s)" % gid

    def radial(self, cx, cy, r, stops):
        self._gid += 1
        gid = "g%d" % self._gid
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o * 100) + "%", col(c), (' stop-opacity="%.3g"' % a) if a is not None and a < 1 else "")
            for o, c, a in [(x if len(x) == 3 else x + (None,)) for x in stops])
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), s))
        return "url(#%s)" % gid

    def svg(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h))
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + defs + "\n".join([""] + self.body + [""]) + "</svg>\n"


# ---------------------------------------------------------------- stickers

class Sticker:
    """Paper pieces: every layer gets one white outline around its parts; the whole
    sticker casts one soft shadow down and to the right (drawn first)."""

    def __init__(self, outline=5.0, shadow=(4, 6), shadow_alpha=0.14, outline_color="white", outline_alpha=None):
        self.outline = outline
        self.outline_color = outline_color
        self.outline_alpha = outline_alpha
        self.shadow = shadow
        self.shadow_alpha = shadow_alpha
        self.layers = []
        self.new_layer()

    def new_layer(self):
        self.layers.append({"fills": [], "strokes": [], "body": []})
        return self

    def part(self, path, color, shade=None, hl=None, rule=None, shade_amt=0.3, hl_amt=0.22):
        """A filled piece; shade/hl are colours (True = automatic tone)."""
        L = self.layers[-1]
        L["fills"].append((path, rule))
        L["body"].append(fill(path, color, rule=rule))
        if shade:
            sc = dark(color, 0.12) if shade is True else shade
            L["body"].append(fill(shade_of(path, shade_amt), sc, rule="evenodd"))
        if hl:
            hc = light(color, 0.32) if hl is True else hl
            L["body"].append(fill(light_of(path, hl_amt), hc, rule="evenodd"))
        return self

    def bar(self, path, color, width):
        """A stroked piece (a line with thickness)."""
        L = self.layers[-1]
        L["strokes"].append((path, width))
        L["body"].append(stroke(path, color, width))
        return self

    def detail(self, *els):
        self.layers[-1]["body"].extend(e for e in els if e)
        return self

    def shadow_elements(self):
        dx, dy = self.shadow
        o = self.outline
        # One stroked element unions its subpaths, so overlapping parts never double the
        # alpha; the stroke is wide enough to cover the gap between the piece and its offset.
        reach = max(o, math.hypot(dx, dy) - o) + 0.5
        els = []
        fills = Path()
        for L in self.layers:
            for p, _ in L["fills"]:
                fills = fills + p
        if fills.cmds:
            els.append(stroke(fills.move(dx, dy), "shadow", 2 * reach, opacity=self.shadow_alpha))
        byw = {}
        for L in self.layers:
            for p, w in L["strokes"]:
                byw.setdefault(w, Path())
                byw[w] = byw[w] + p
        for w, p in sorted(byw.items()):
            els.append(stroke(p.move(dx, dy), "shadow", w + 2 * reach, opacity=self.shadow_alpha))
        return els

    def elements(self, shadow=True):
        els = self.shadow_elements() if shadow and self.shadow_alpha > 0 else []
        o = self.outline
        for L in self.layers:
            fills = Path()
            for p, _ in L["fills"]:
                fills = fills + p
            if fills.cmds and o > 0:
                els.append(stroke(fills, self.outline_color, 2 * o, opacity=self.outline_alpha))
            byw = {}
            for p, w in L["strokes"]:
                byw.setdefault(w, Path())
                byw[w] = byw[w] + p
            for w, p in sorted(byw.items()):
                if o > 0:
                    els.append(stroke(p, self.outline_color, w + 2 * o, opacity=self.outline_alpha))
            els.extend(L["body"])
        return els


def gloss_arc(cx, cy, r, a0=200, a1=250, w=6, opacity=0.6, color="white"):
    """A short shine stroke along a curve on the upper left of a round volume."""
    return stroke(Path().arc(cx, cy, r, r, a0, a1, move=True), color, w, opacity=opacity)


def gloss_line(x0, y0, x1, y1, w=6, opacity=0.6, color="white"):
    return stroke(line((x0, y0), (x1, y1)), color, w, opacity=opacity)
