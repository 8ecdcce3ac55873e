"""Paths: absolute commands ('M', p) ('L', p) ('C', p1, p2, p) ('Z',), kept as geometry until
they are written, so a piece drawn once can be moved, scaled, cropped or composed. Shapes,
flattening to polygons, and clipping a path to a convex polygon (the result is flat).
"""
import math

from common import affine, poly


class Path:
    def __init__(self, cmds=None):
        self.cmds = list(cmds or [])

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
        """A quadratic curve, stored as the cubic that draws it."""
        x0, y0 = self.current()
        self.cmds.append(("C", (x0 + 2 / 3 * (qx - x0), y0 + 2 / 3 * (qy - y0)),
                          (x + 2 / 3 * (qx - x), y + 2 / 3 * (qy - y)), (x, y)))
        return self

    def Z(self):
        self.cmds.append(("Z",))
        return self

    def arc(self, cx, cy, rx, ry, a0, a1, move=False):
        """Elliptic arc from angle a0 to a1 (degrees; y down, so positive turns clockwise on
        screen), one cubic per quarter turn at most. It starts with a move when asked, or when
        nothing is open; else with a line to its first point."""
        n = max(1, int(math.ceil(abs(a1 - a0) / 90.0 - 1e-9)))
        step = (a1 - a0) / n
        r0 = math.radians(a0)
        p = (cx + rx * math.cos(r0), cy + ry * math.sin(r0))
        if move or not self.cmds or self.cmds[-1][0] == "Z":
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

    def current(self):
        for c in reversed(self.cmds):
            if c[0] != "Z":
                return c[-1]
        return (0, 0)

    def __add__(self, other):
        return Path(self.cmds + other.cmds)

    # transforms
    def transform(self, m):
        return Path([(c[0],) + tuple(affine.apply(m, p) for p in c[1:]) for c in self.cmds])

    def move(self, dx, dy):
        return self.transform(affine.translate(dx, dy))

    def scale(self, sx, sy=None, cx=0, cy=0):
        return self.transform(affine.scale(sx, sy, cx, cy))

    def rotate(self, deg, cx=0, cy=0):
        return self.transform(affine.rotate(deg, cx, cy))

    def mirror_x(self, cx):
        """Mirrored about the vertical line x = cx, winding kept."""
        return self.transform((-1, 0, 0, 1, 2 * cx, 0)).reverse()

    def reverse(self):
        """Each subpath reversed (the same shapes, the opposite winding)."""
        out = []
        for s in self.subpaths():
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

    # measuring
    def points(self):
        for c in self.cmds:
            for p in c[1:]:
                yield p

    def bbox(self):
        """Box of every point and control point (it holds the curve); None when empty."""
        xs, ys = [], []
        for p in self.points():
            xs.append(p[0])
            ys.append(p[1])
        if not xs:
            return None
        return (min(xs), min(ys), max(xs), max(ys))

    def curve_bbox(self, steps=6):
        """Box of the curve itself, flattened (closer than bbox where control points stick out)."""
        pts = [p for pl in self.flatten(steps) for p in pl]
        if not pts:
            pts = list(self.points())
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)

    def flatten(self, steps=None):
        """One polygon (list of points) per subpath of two points or more. Each curve is cut
        into `steps` pieces, or, by default, into pieces of about 10 units."""
        polys, cur = [], []
        last = (0, 0)
        for c in self.cmds:
            if c[0] == "M":
                if len(cur) > 1:
                    polys.append(cur)
                cur = [c[1]]
                last = c[1]
            elif c[0] == "L":
                cur.append(c[1])
                last = c[1]
            elif c[0] == "C":
                p0, p1, p2, p3 = last, c[1], c[2], c[3]
                n = steps or max(2, min(16, int(math.ceil((math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3)) / 10))))
                for i in range(1, n + 1):
                    t = i / n
                    u = 1 - t
                    cur.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                                u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
                last = p3
            elif c[0] == "Z":
                if len(cur) > 1:
                    polys.append(cur)
                cur = []
        if len(cur) > 1:
            polys.append(cur)
        return polys


def poly_path(polys, closed=True):
    """Polygons (lists of points) as one path; those of fewer than two points are left out."""
    p = Path()
    for pl in polys:
        if len(pl) < 2:
            continue
        p.M(*pl[0])
        for q in pl[1:]:
            p.L(*q)
        if closed:
            p.Z()
    return p


def contains(path, x, y):
    """Even-odd test of a point against the flattened path."""
    c = False
    for pl in path.flatten():
        if poly.inside((x, y), pl):
            c = not c
    return c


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


def ellipse(cx, cy, rx, ry, rot=0):
    p = Path().arc(cx, cy, rx, ry, 0, 360, move=True).Z()
    return p.rotate(rot, cx, cy) if rot else p


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def polygon(points):
    """A closed polygon."""
    return polyline(points).Z()


def polyline(points):
    p = Path().M(*points[0])
    for q in points[1:]:
        p.L(*q)
    return p


def line(*points):
    return polyline(points)


def rounded_poly(points, r):
    """Closed polygon with every corner rounded by up to r (one radius, or one per corner)."""
    n = len(points)
    rs = r if isinstance(r, (list, tuple)) else [r] * n
    p = Path()
    for i in range(n):
        a, b, c = points[i - 1], points[i], points[(i + 1) % n]
        la, lc = math.dist(a, b), math.dist(b, c)
        rr = min(rs[i], la / 2, lc / 2)
        pa = (b[0] + (a[0] - b[0]) * rr / la, b[1] + (a[1] - b[1]) * rr / la) if la else b
        pc = (b[0] + (c[0] - b[0]) * rr / lc, b[1] + (c[1] - b[1]) * rr / lc) if lc else b
        if i == 0:
            p.M(*pa)
        else:
            p.L(*pa)
        p.Q(b[0], b[1], *pc)
    return p.Z()


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom spline through the points, as cubic Beziers."""
    n = len(points)
    p = Path().M(*points[0])
    for i in (range(n) if closed else range(n - 1)):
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


def star_points(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rad = R if i % 2 == 0 else r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def star(cx, cy, R, r=None, n=5, rot=-90, round_out=None, round_in=None):
    """An n-pointed star of outer radius R and inner radius r (0.48 R), its tips rounded by
    round_out (0.16 R) and its notches by round_in (0.08 R)."""
    r = R * 0.48 if r is None else r
    ro = R * 0.16 if round_out is None else round_out
    ri = R * 0.08 if round_in is None else round_in
    return rounded_poly(star_points(cx, cy, R, r, n, rot), [ro, ri] * n)


def sparkle(cx, cy, R, thin=0.28, rot=0):
    """Four-point twinkle with concave sides; thin is how far the sides bow in (0 to 1)."""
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


# ---------------------------------------------------------------- clipping and tones

def clip(path, convex, steps=None):
    """The path limited to a convex polygon; the result is flat."""
    polys = [poly.clip_convex(pl, convex) for pl in path.flatten(steps)]
    return poly_path([pl for pl in polys if len(pl) > 2])


def band(path, y0, y1, x0=-1e5, x1=1e5, steps=None):
    """The part of the path between two heights (and, if given, two x)."""
    return clip(path, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], steps)


def tone(path, amount, dx, dy, radius=0.9, n=72, steps=None, box=None):
    """The part of the shape towards (dx, dy), about `amount` of its diagonal deep: the shape
    inside a big circle (radius times the diagonal, n points) pushed that way."""
    x0, y0, x1, y1 = box or path.bbox()
    w, h = x1 - x0, y1 - y0
    diag = math.hypot(w, h)
    R = diag * radius
    ux, uy = dx / math.hypot(dx, dy), dy / math.hypot(dx, dy)
    off = R + diag * (0.5 - amount)
    return clip(path, poly.circle((x0 + x1) / 2 + ux * off, (y0 + y1) / 2 + uy * off, R, n), steps)
