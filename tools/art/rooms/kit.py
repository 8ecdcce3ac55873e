"""Geometry and paper cut-out pieces for the room art.

Everything is kept as geometry (paths with absolute commands) until it is written, so a
piece drawn once in room coordinates can be written cropped to its own box, composed into
a whole room, or scaled into a thumbnail with its outline kept at a readable width.
The game's rasteriser draws paths, fills, strokes, opacity and userSpaceOnUse gradients
only: shading and shadows are real shapes.
"""
import math

from common import colour
from common.colour import col, light

# ---------------------------------------------------------------- colours

def dark(c, t=0.18):
    """The rooms' darker tone: a touch less rich and a touch more plum than the UI's."""
    return colour.dark(c, t, richer=0.5, plum=0.3)


# ---------------------------------------------------------------- numbers and matrices

def fmt(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def m_translate(dx, dy):
    return (1, 0, 0, 1, dx, dy)


def m_scale(sx, sy=None, cx=0, cy=0):
    sy = sx if sy is None else sy
    return (sx, 0, 0, sy, cx - sx * cx, cy - sy * cy)


def m_rotate(deg, cx=0, cy=0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)


def m_mul(m, n):
    """m after n."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
            a * E + c * F + e, b * E + d * F + f)


def m_apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def m_scale_of(m):
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


# ---------------------------------------------------------------- paths

class Path:
    """Absolute commands only: ('M', p) ('L', p) ('C', p1, p2, p) ('Z',)."""

    def __init__(self, cmds=None):
        self.cmds = list(cmds or [])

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
        x0, y0 = self.current()
        self.cmds.append(("C", (x0 + 2 / 3 * (qx - x0), y0 + 2 / 3 * (qy - y0)),
                          (x + 2 / 3 * (qx - x), y + 2 / 3 * (qy - y)), (x, y)))
        return self

    def Z(self):
        self.cmds.append(("Z",))
        return self

    def current(self):
        for c in reversed(self.cmds):
            if c[0] != "Z":
                return c[-1]
        return (0, 0)

    def arc(self, cx, cy, rx, ry, a0, a1, move=None):
        """Elliptic arc, angles in degrees (y down: positive turns clockwise on screen)."""
        n = max(1, int(math.ceil(abs(a1 - a0) / 90.0 - 1e-9)))
        step = (a1 - a0) / n
        p = (cx + rx * math.cos(math.radians(a0)), cy + ry * math.sin(math.radians(a0)))
        if move or (move is None and (not self.cmds or self.cmds[-1][0] == "Z")):
            self.M(*p)
        else:
            self.L(*p)
        for i in range(n):
            t0 = math.radians(a0 + step * i)
            t1 = math.radians(a0 + step * (i + 1))
            k = 4 / 3 * math.tan((t1 - t0) / 4)
            c0, s0, c1, s1 = math.cos(t0), math.sin(t0), math.cos(t1), math.sin(t1)
            self.C(cx + rx * (c0 - k * s0), cy + ry * (s0 + k * c0),
                   cx + rx * (c1 + k * s1), cy + ry * (s1 - k * c1),
                   cx + rx * c1, cy + ry * s1)
        return self

    def __add__(self, other):
        return Path(self.cmds + other.cmds)

    def transform(self, m):
        out = []
        for c in self.cmds:
            out.append((c[0],) + tuple(m_apply(m, p) for p in c[1:]))
        return Path(out)

    def move(self, dx, dy):
        return self.transform(m_translate(dx, dy))

    def scale(self, sx, sy=None, cx=0, cy=0):
        return self.transform(m_scale(sx, sy, cx, cy))

    def rotate(self, deg, cx=0, cy=0):
        return self.transform(m_rotate(deg, cx, cy))

    def mirror(self, cx):
        return self.transform((-1, 0, 0, 1, 2 * cx, 0))

    def points(self):
        for c in self.cmds:
            for p in c[1:]:
                yield p

    def bbox(self):
        xs, ys = [], []
        for p in self.points():
            xs.append(p[0])
            ys.append(p[1])
        if not xs:
            return None
        return (min(xs), min(ys), max(xs), max(ys))

    def flatten(self, steps=None):
        """Polygons (lists of points), one per subpath; curves are cut into pieces of
        about 10 units unless steps is given."""
        polys, cur = [], []
        for c in self.cmds:
            if c[0] == "M":
                if len(cur) > 1:
                    polys.append(cur)
                cur = [c[1]]
            elif c[0] == "L":
                cur.append(c[1])
            elif c[0] == "C":
                p0 = cur[-1]
                p1, p2, p3 = c[1], c[2], c[3]
                n = steps or max(2, min(16, int(math.ceil((math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3)) / 10))))
                for i in range(1, n + 1):
                    t = i / n
                    u = 1 - t
                    cur.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                                u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
            elif c[0] == "Z":
                if len(cur) > 1:
                    polys.append(cur)
                cur = [cur[0]] if cur else []
                cur = []
        if len(cur) > 1:
            polys.append(cur)
        return polys

    def d(self):
        out = []
        for c in self.cmds:
            if c[0] == "Z":
                out.append("Z")
            else:
                out.append(c[0] + " ".join("%s %s" % (fmt(p[0]), fmt(p[1])) for p in c[1:]))
        return "".join(out)


# ---------------------------------------------------------------- shapes

def rect(x, y, w, h):
    return Path().M(x, y).L(x + w, y).L(x + w, y + h).L(x, y + h).Z()


def rrect(x, y, w, h, r):
    """Rounded rectangle; r is one radius or (top-left, top-right, bottom-right, bottom-left)."""
    if not isinstance(r, (tuple, list)):
        r = (r, r, r, r)
    lim = min(w, h) / 2
    tl, tr, br, bl = [max(0.0, min(lim, v)) for v in r]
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


def ellipse(cx, cy, rx, ry):
    return Path().arc(cx, cy, rx, ry, 0, 360).Z()


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def poly(pts):
    p = Path().M(*pts[0])
    for q in pts[1:]:
        p.L(*q)
    return p.Z()


def polyline(pts):
    p = Path().M(*pts[0])
    for q in pts[1:]:
        p.L(*q)
    return p


def rpoly(pts, r):
    """Polygon with every corner rounded by up to r (a number or one per corner)."""
    n = len(pts)
    rs = r if isinstance(r, (list, tuple)) else [r] * n
    p = Path()
    for i in range(n):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
        la, lc = math.dist(a, b), math.dist(b, c)
        rr = min(rs[i], la / 2, lc / 2)
        p0 = (b[0] + (a[0] - b[0]) * rr / la, b[1] + (a[1] - b[1]) * rr / la) if la else b
        p1 = (b[0] + (c[0] - b[0]) * rr / lc, b[1] + (c[1] - b[1]) * rr / lc) if lc else b
        if i == 0:
            p.M(*p0)
        else:
            p.L(*p0)
        p.Q(b[0], b[1], *p1)
    return p.Z()


def smooth(pts, closed=True, t=1.0):
    """Catmull-Rom through the points, as cubic Beziers."""
    n = len(pts)
    p = Path().M(*pts[0])
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[i - 1] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 6, p1[1] + (p2[1] - p0[1]) * t / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 6, p2[1] - (p3[1] - p1[1]) * t / 6)
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        p.Z()
    return p


def line(*pts):
    return polyline(list(pts))


def star_pts(cx, cy, R, r, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rot + 180.0 * i / n)
        rad = R if i % 2 == 0 else r
        out.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return out


def star(cx, cy, R, r=None, n=5, rot=-90, round_=None):
    r = R * 0.45 if r is None else r
    pts = star_pts(cx, cy, R, r, n, rot)
    return rpoly(pts, [R * 0.12 if round_ is None else round_ if i % 2 == 0 else R * 0.05 for i in range(len(pts))])


def heart(cx, cy, w, h=None):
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


def sparkle(cx, cy, R, thin=0.3):
    p = Path().M(cx, cy - R)
    p.Q(cx + R * thin * 0.3, cy - R * thin * 0.3, cx + R, cy)
    p.Q(cx + R * thin * 0.3, cy + R * thin * 0.3, cx, cy + R)
    p.Q(cx - R * thin * 0.3, cy + R * thin * 0.3, cx - R, cy)
    p.Q(cx - R * thin * 0.3, cy - R * thin * 0.3, cx, cy - R)
    return p.Z()


def scallop(x0, x1, y, n, depth, down=True):
    """An open scalloped edge from x0 to x1 (used for valances, lampshade hems, canopy edges)."""
    p = Path().M(x0, y)
    w = (x1 - x0) / n
    s = 1 if down else -1
    for i in range(n):
        a = x0 + i * w
        p.C(a + w * 0.1, y + s * depth * 1.3, a + w * 0.9, y + s * depth * 1.3, a + w, y)
    return p


# ---------------------------------------------------------------- clipping and tones

def _area(pl):
    return sum(pl[i - 1][0] * pl[i][1] - pl[i][0] * pl[i - 1][1] for i in range(len(pl))) / 2


def clip_convex(subject, clip):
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


def from_polys(polys):
    p = Path()
    for pl in polys:
        if len(pl) > 2:
            p = p + poly(pl)
    return p


def clip(path, convex, steps=None):
    return from_polys([clip_convex(pl, convex) for pl in path.flatten(steps)])


def circle_pts(cx, cy, r, n=72):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def band(path, y0, y1, x0=-1e5, x1=1e5):
    return clip(path, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def side(path, a, b):
    """The part of the shape left of the directed line a -> b (on screen, y down: the
    side that a clockwise turn from the direction points to)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = 1e5
    n = (dy, -dx)
    nl = math.hypot(*n) or 1
    n = (n[0] / nl * L, n[1] / nl * L)
    ux, uy = dx / (math.hypot(dx, dy) or 1) * L, dy / (math.hypot(dx, dy) or 1) * L
    q = [(a[0] - ux, a[1] - uy), (a[0] + ux, a[1] + uy),
         (a[0] + ux + n[0], a[1] + uy + n[1]), (a[0] - ux + n[0], a[1] - uy + n[1])]
    return clip(path, q)


def tone(path, amount, dx, dy):
    """The part of the shape towards (dx, dy): a big circle pushed that way."""
    bb = path.bbox()
    x0, y0, x1, y1 = bb
    w, h = x1 - x0, y1 - y0
    diag = math.hypot(w, h)
    R = diag * 0.9
    ux, uy = dx / math.hypot(dx, dy), dy / math.hypot(dx, dy)
    off = R + diag * (0.5 - amount)
    return clip(path, circle_pts((x0 + x1) / 2 + ux * off, (y0 + y1) / 2 + uy * off, R))


def shade_of(path, amount=0.3):
    return tone(path, amount, 0.75, 0.66)


def light_of(path, amount=0.25):
    return tone(path, amount, -0.75, -0.66)


def inset(path, k, cx=None, cy=None):
    bb = path.bbox()
    cx = (bb[0] + bb[2]) / 2 if cx is None else cx
    cy = (bb[1] + bb[3]) / 2 if cy is None else cy
    return path.scale(k, k, cx, cy)


# ---------------------------------------------------------------- paint

class Grad:
    """A gradient in user space; transformed with the geometry."""

    def __init__(self, kind, coords, stops):
        self.kind, self.coords, self.stops = kind, coords, stops

    def transform(self, m):
        if self.kind == "linear":
            x1, y1, x2, y2 = self.coords
            a, b = m_apply(m, (x1, y1)), m_apply(m, (x2, y2))
            return Grad("linear", (a[0], a[1], b[0], b[1]), self.stops)
        cx, cy, r = self.coords
        c = m_apply(m, (cx, cy))
        return Grad("radial", (c[0], c[1], r * m_scale_of(m)), self.stops)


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
        s = m_scale_of(m) if width_scale is None else width_scale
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


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = {}

    def paint(self, c):
        if c is None:
            return "none"
        if not isinstance(c, Grad):
            return col(c)
        key = (c.kind, tuple(round(v, 1) for v in c.coords), tuple(c.stops))
        if key not in self._ids:
            gid = "g%d" % (len(self._ids) + 1)
            self._ids[key] = gid
            stops = []
            for s in c.stops:
                o, cc = s[0], s[1]
                a = s[2] if len(s) > 2 else None
                stops.append('<stop offset="%s%%" stop-color="%s"%s/>' % (
                    fmt(o * 100), col(cc), (' stop-opacity="%.3g"' % a) if a is not None and a < 1 else ""))
            if c.kind == "linear":
                x1, y1, x2, y2 = c.coords
                self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                                 % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), "".join(stops)))
            else:
                cx, cy, r = c.coords
                self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                                 % (gid, fmt(cx), fmt(cy), fmt(r), "".join(stops)))
        return "url(#%s)" % self._ids[key]

    def add(self, els):
        # Neighbouring paths with the same paint whose boxes do not touch are written as one
        # path: the picture is the same and the file has far fewer elements.
        pend_attrs, pend_d, pend_boxes = None, [], []

        def flush():
            if pend_attrs is not None:
                self.body.append('<path d="%s" %s/>' % ("".join(pend_d), pend_attrs))

        for e in els:
            if not e.path.cmds:
                continue
            attrs = self._attrs(e)
            bb = e.bbox()
            if attrs == pend_attrs and not any(_touch(bb, q) for q in pend_boxes):
                pend_d.append(e.path.d())
                pend_boxes.append(bb)
                continue
            flush()
            pend_attrs, pend_d, pend_boxes = attrs, [e.path.d()], [bb]
        flush()
        return self

    def _attrs(self, e):
        a = []
        if e.stroke is not None:
            a.append('fill="%s"' % (self.paint(e.fill) if e.fill is not None else "none"))
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"'
                     % (self.paint(e.stroke), fmt(e.width), e.join, e.cap))
            if e.dash:
                a.append('stroke-dasharray="%s"' % " ".join(fmt(v) for v in e.dash))
        else:
            a.append('fill="%s"' % self.paint(e.fill))
        if e.rule:
            a.append('fill-rule="%s"' % e.rule)
        if e.opacity is not None and e.opacity < 1:
            a.append('opacity="%.3g"' % e.opacity)
        return " ".join(a)

    def svg(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h))
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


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
        m = m or (1, 0, 0, 1, 0, 0)
        s = m_scale_of(m) if width_scale is None else width_scale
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
        m = m or (1, 0, 0, 1, 0, 0)
        s = m_scale_of(m) if width_scale is None else width_scale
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

def inside(path, x, y):
    """Even-odd point test against the flattened path."""
    c = False
    for pl in path.flatten():
        n = len(pl)
        for i in range(n):
            (x1, y1), (x2, y2) = pl[i - 1], pl[i]
            if (y1 > y) != (y2 > y):
                t = (y - y1) / (y2 - y1)
                if x < x1 + t * (x2 - x1):
                    c = not c
    return c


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
            ok = inside(path, x, y)
            if ok and margin:
                ok = all(inside(path, x + dx, y + dy) for dx, dy in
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
    tails = (poly([(cx - 0.1 * s, cy + 0.05 * s), (cx - 0.5 * s, cy + 0.95 * s), (cx - 0.3 * s, cy + 0.85 * s),
                   (cx - 0.2 * s, cy + 1.0 * s), (cx + 0.1 * s, cy + 0.1 * s)])
             + poly([(cx + 0.1 * s, cy + 0.05 * s), (cx + 0.5 * s, cy + 0.95 * s), (cx + 0.3 * s, cy + 0.85 * s),
                     (cx + 0.2 * s, cy + 1.0 * s), (cx - 0.1 * s, cy + 0.1 * s)]))
    knot = ellipse(cx, cy, 0.2 * s, 0.22 * s)
    return loops, tails, knot


def pillow(cx, cy, w, h, puff=0.07, rot=0):
    hw, hh = w / 2, h / 2
    pts = [(-hw, -hh), (0, -hh - h * puff), (hw, -hh), (hw + w * puff * 0.6, 0), (hw, hh),
           (0, hh + h * puff), (-hw, hh), (-hw - w * puff * 0.6, 0)]
    # pull the corners out a little so they read as stuffed corners
    p = smooth([(cx + x, cy + y) for x, y in pts], t=0.75)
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
    return smooth(pts, t=1.0)
