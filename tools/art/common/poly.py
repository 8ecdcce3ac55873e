"""Polygons: lists of (x, y) points, y down. Smooth outlines flattened to points, shapes,
offsets, and clipping (convex and general), so that patterns, shades and highlights can be cut
exactly to a shape without SVG clip paths (the game's rasteriser ignores them).

Curves that stay curves until they are written are paths (path.py); they flatten to these.
"""
import math


def _bez(p0, c1, c2, p1, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p1[0],
            u * u * u * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p1[1])


def spline(points, closed=True, step=5.5):
    """Catmull-Rom curve through points. A point (x, y, 1) is a sharp corner."""
    pts = [(float(p[0]), float(p[1])) for p in points]
    corner = [len(p) > 2 and p[2] == 1 for p in points]
    n = len(pts)
    if n < 2:
        return pts
    out = []
    segs = n if closed else n - 1
    for i in range(segs):
        p1, p2 = pts[i], pts[(i + 1) % n]
        if closed:
            p0, p3 = pts[(i - 1) % n], pts[(i + 2) % n]
        else:
            p0 = pts[i - 1] if i > 0 else p1
            p3 = pts[i + 2] if i + 2 < n else p2
        k1 = 0.0 if corner[i] else 1.0 / 6
        k2 = 0.0 if corner[(i + 1) % n] else 1.0 / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k1, p1[1] + (p2[1] - p0[1]) * k1)
        c2 = (p2[0] - (p3[0] - p1[0]) * k2, p2[1] - (p3[1] - p1[1]) * k2)
        length = math.dist(p1, c1) + math.dist(c1, c2) + math.dist(c2, p2)
        m = max(1, int(length / step))
        for j in range(m):
            out.append(_bez(p1, c1, c2, p2, j / m))
    if not closed:
        out.append(pts[-1])
    return dedupe(out)


def dedupe(poly, eps=0.05):
    out = []
    for p in poly:
        if not out or abs(p[0] - out[-1][0]) > eps or abs(p[1] - out[-1][1]) > eps:
            out.append(p)
    if len(out) > 2 and math.dist(out[0], out[-1]) < eps:
        out.pop()
    return out


def mirror_pt(p, cx):
    return (2 * cx - p[0], p[1]) + tuple(p[2:])


def sym(half, cx):
    """Closed outline from its left half, listed from the top centre down to the bottom
    centre; points on the axis are not repeated."""
    right = [mirror_pt(p, cx) for p in reversed(half)]
    if abs(half[0][0] - cx) < 1e-6:
        right = right[:-1]
    if abs(half[-1][0] - cx) < 1e-6:
        right = right[1:]
    return list(half) + right


def mirror_poly(poly, cx):
    return [(2 * cx - x, y) for x, y in reversed(poly)]


def ellipse(cx, cy, rx, ry, rot=0.0, n=None):
    if n is None:
        n = max(16, int(2 * math.pi * max(rx, ry) / 4))
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def circle(cx, cy, r, n=None):
    return ellipse(cx, cy, r, r, 0, n)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    out = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(7):
            a = math.radians(a0 + 15 * i)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return dedupe(out)


def star(cx, cy, r, inner=0.45, points=5, rot=-90.0, round_=True):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + 180.0 * i / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    if round_:
        return spline([(x, y, 1) for x, y in pts])
    return pts


def heart(cx, cy, s, rot=0.0):
    """Heart of width about 2 s, centred on (cx, cy)."""
    pts = [(0, -0.55), (0.45, -1.0), (1.0, -0.65), (0.9, 0.05), (0.0, 0.95, 1), (-0.9, 0.05), (-1.0, -0.65), (-0.45, -1.0), (0, -0.55, 1)]
    c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = [(cx + s * (p[0] * c - p[1] * sn), cy + s * (p[0] * sn + p[1] * c)) + tuple(p[2:]) for p in pts]
    return spline(out)


def flower(cx, cy, r, petals=5, rot=0.0):
    pts = []
    for i in range(petals * 2):
        a = math.radians(rot + 180.0 * i / petals)
        rr = r if i % 2 == 0 else r * 0.5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return spline(pts)


def translate(poly, dx, dy):
    return [(x + dx, y + dy) for x, y in poly]


def scale_about(poly, cx, cy, sx, sy=None):
    sy = sx if sy is None else sy
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in poly]


def rotate(poly, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (p[0] - cx) * c - (p[1] - cy) * s, cy + (p[0] - cx) * s + (p[1] - cy) * c) + tuple(p[2:]) for p in poly]


def area(poly):
    a = 0.0
    for i in range(len(poly)):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % len(poly)]
        a += x0 * y1 - x1 * y0
    return a / 2


def orient(poly, positive=True):
    return poly if (area(poly) > 0) == positive else list(reversed(poly))


def bbox(polys):
    xs = [p[0] for poly in polys for p in poly]
    ys = [p[1] for poly in polys for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def inside(pt, poly):
    x, y = pt
    c = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y):
            if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                c = not c
        j = i
    return c


def offset(poly, r):
    """Grow (r > 0) or shrink a smooth outline by moving each vertex along its normal."""
    p = orient(poly, True)
    n = len(p)
    out = []
    for i in range(n):
        x0, y0 = p[i - 1]
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % n]
        e1 = (x1 - x0, y1 - y0)
        e2 = (x2 - x1, y2 - y1)
        l1 = math.hypot(*e1) or 1
        l2 = math.hypot(*e2) or 1
        n1 = (e1[1] / l1, -e1[0] / l1)
        n2 = (e2[1] / l2, -e2[0] / l2)
        nx, ny = n1[0] + n2[0], n1[1] + n2[1]
        ln = math.hypot(nx, ny)
        if ln < 1e-9:
            nx, ny, ln = n1[0], n1[1], 1
        nx, ny = nx / ln, ny / ln
        cosh = max(0.5, nx * n1[0] + ny * n1[1])
        out.append((x1 + nx * r / cosh, y1 + ny * r / cosh))
    return out



def clip_convex(subject, clip):
    """Sutherland-Hodgman: the subject polygon (any shape) inside a convex clip polygon."""
    if area(clip) < 0:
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


# ---------------------------------------------------------------- polygon clipping
# Greiner-Hormann: works for concave polygons. The clip polygon is nudged by a tiny amount so
# that vertices never sit exactly on the other polygon's edges.

class _N:
    __slots__ = ("x", "y", "next", "prev", "inter", "entry", "nb", "alpha", "seen")

    def __init__(self, x, y, inter=False, alpha=0.0):
        self.x, self.y = x, y
        self.next = self.prev = self.nb = None
        self.inter = inter
        self.entry = False
        self.alpha = alpha
        self.seen = False


def _ring(poly):
    nodes = [_N(x, y) for x, y in poly]
    for i, nd in enumerate(nodes):
        nd.next = nodes[(i + 1) % len(nodes)]
        nd.prev = nodes[i - 1]
    return nodes[0]


def _insert(nd, start, end):
    cur = start.next
    while cur is not end and cur.alpha < nd.alpha:
        cur = cur.next
    nd.next = cur
    nd.prev = cur.prev
    cur.prev.next = nd
    cur.prev = nd


def _clip(subject, clipper, op):
    clipper = [(x + 0.0137, y + 0.0071) for x, y in clipper]
    s0 = _ring(subject)
    c0 = _ring(clipper)
    svs = []
    nd = s0
    while True:
        svs.append(nd)
        nd = nd.next
        if nd is s0:
            break
    cvs = []
    nd = c0
    while True:
        cvs.append(nd)
        nd = nd.next
        if nd is c0:
            break
    # bounding boxes of clip edges, to skip most pairs quickly
    cedges = []
    for i, a in enumerate(cvs):
        b = cvs[(i + 1) % len(cvs)]
        cedges.append((a, b, min(a.x, b.x), max(a.x, b.x), min(a.y, b.y), max(a.y, b.y)))
    found = False
    for i, a in enumerate(svs):
        b = svs[(i + 1) % len(svs)]
        ax0, ax1 = min(a.x, b.x), max(a.x, b.x)
        ay0, ay1 = min(a.y, b.y), max(a.y, b.y)
        for c, d, cx0, cx1, cy0, cy1 in cedges:
            if cx1 < ax0 or cx0 > ax1 or cy1 < ay0 or cy0 > ay1:
                continue
            den = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y)
            if abs(den) < 1e-12:
                continue
            ua = ((d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x)) / den
            ub = ((b.x - a.x) * (a.y - c.y) - (b.y - a.y) * (a.x - c.x)) / den
            if 0 < ua < 1 and 0 < ub < 1:
                x = a.x + ua * (b.x - a.x)
                y = a.y + ua * (b.y - a.y)
                i1 = _N(x, y, True, ua)
                i2 = _N(x, y, True, ub)
                i1.nb, i2.nb = i2, i1
                _insert(i1, a, b)
                _insert(i2, c, d)
                found = True
    if not found:
        s_in = inside(subject[0], clipper)
        c_in = inside(clipper[0], subject)
        if op == "and":
            return [subject] if s_in else ([clipper] if c_in else [])
        if s_in:
            return []
        return [subject, clipper] if c_in else [subject]
    for start, other, flip in ((s0, clipper, op == "sub"), (c0, subject, False)):
        status = inside((start.x, start.y), other)
        if flip:
            status = not status
        nd = start
        while True:
            if nd.inter:
                nd.entry = not status
                status = not status
            nd = nd.next
            if nd is start:
                break
    result = []
    while True:
        cur = None
        nd = s0
        while True:
            if nd.inter and not nd.seen:
                cur = nd
                break
            nd = nd.next
            if nd is s0:
                break
        if cur is None:
            break
        poly = [(cur.x, cur.y)]
        guard = 0
        while True:
            cur.seen = True
            cur.nb.seen = True
            if cur.entry:
                while True:
                    cur = cur.next
                    poly.append((cur.x, cur.y))
                    if cur.inter:
                        break
            else:
                while True:
                    cur = cur.prev
                    poly.append((cur.x, cur.y))
                    if cur.inter:
                        break
            cur = cur.nb
            guard += 1
            if cur.seen or guard > 10000:
                break
        poly = dedupe(poly)
        if len(poly) >= 3 and abs(area(poly)) > 0.5:
            result.append(poly)
    return result


def intersect(a, b):
    return _clip(a, b, "and")


def subtract(a, b):
    return _clip(a, b, "sub")


def clip_segments(line, poly):
    """Parts of an open polyline that lie inside poly."""
    out = []
    cur = []
    for i in range(len(line) - 1):
        p, q = line[i], line[i + 1]
        ts = [0.0, 1.0]
        for j in range(len(poly)):
            c, d = poly[j], poly[(j + 1) % len(poly)]
            den = (d[1] - c[1]) * (q[0] - p[0]) - (d[0] - c[0]) * (q[1] - p[1])
            if abs(den) < 1e-12:
                continue
            ua = ((d[0] - c[0]) * (p[1] - c[1]) - (d[1] - c[1]) * (p[0] - c[0])) / den
            ub = ((q[0] - p[0]) * (p[1] - c[1]) - (q[1] - p[1]) * (p[0] - c[0])) / den
            if 0 < ua < 1 and 0 <= ub <= 1:
                ts.append(ua)
        ts.sort()
        for k in range(len(ts) - 1):
            t0, t1 = ts[k], ts[k + 1]
            tm = (t0 + t1) / 2
            m = (p[0] + (q[0] - p[0]) * tm, p[1] + (q[1] - p[1]) * tm)
            a = (p[0] + (q[0] - p[0]) * t0, p[1] + (q[1] - p[1]) * t0)
            b = (p[0] + (q[0] - p[0]) * t1, p[1] + (q[1] - p[1]) * t1)
            if inside(m, poly):
                if not cur:
                    cur = [a]
                cur.append(b)
            elif cur:
                out.append(cur)
                cur = []
    if cur:
        out.append(cur)
    return [dedupe(c) for c in out if len(c) >= 2]


def polyline_len(line):
    return sum(math.dist(line[i], line[i + 1]) for i in range(len(line) - 1))


def resample(line, step):
    """Points every `step` along an open polyline (with their tangent angle)."""
    out = []
    total = polyline_len(line)
    if total == 0:
        return out
    d = step / 2
    acc = 0.0
    for i in range(len(line) - 1):
        p, q = line[i], line[i + 1]
        seg = math.dist(p, q)
        while d <= acc + seg and seg > 0:
            t = (d - acc) / seg
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t,
                        math.degrees(math.atan2(q[1] - p[1], q[0] - p[0]))))
            d += step
        acc += seg
    return out


def lerp(a, b, t):
    return a + (b - a) * t


def lerp_pt(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def tube(axis, widths, closed_ends=True):
    """Outline around an open axis polyline; widths[i] is the half width at axis[i].
    Returns (left side, right side) point lists (for building sleeves, legs, straps)."""
    left, right = [], []
    n = len(axis)
    for i in range(n):
        p = axis[i]
        a = axis[max(0, i - 1)]
        b = axis[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = widths[i]
        left.append((p[0] + nx * w, p[1] + ny * w))
        right.append((p[0] - nx * w, p[1] - ny * w))
    return left, right


def polyline_at(line, t):
    """Point and direction at fraction t (0..1) of an open polyline's length."""
    total = polyline_len(line)
    target = total * max(0.0, min(1.0, t))
    acc = 0.0
    for i in range(len(line) - 1):
        p, q = line[i], line[i + 1]
        seg = math.dist(p, q)
        if acc + seg >= target and seg > 0:
            u = (target - acc) / seg
            return (p[0] + (q[0] - p[0]) * u, p[1] + (q[1] - p[1]) * u), ((q[0] - p[0]) / seg, (q[1] - p[1]) / seg)
        acc += seg
    p, q = line[-2], line[-1]
    seg = math.dist(p, q) or 1
    return q, ((q[0] - p[0]) / seg, (q[1] - p[1]) / seg)


def arc_pts(cx, cy, r, a0, a1, step=4.0):
    n = max(2, int(abs(a1 - a0) / 360 * 2 * math.pi * r / step))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)), cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


def arc_band(cx, cy, r0, r1, a0, a1):
    """A bent band between radii r1 < r0 from angle a0 to a1 (degrees, y down), with round ends."""
    outer = arc_pts(cx, cy, r0, a0, a1)
    inner = list(reversed(arc_pts(cx, cy, r1, a0, a1)))
    rm, rw = (r0 + r1) / 2, (r0 - r1) / 2
    def cap(a, off):
        ex, ey = cx + rm * math.cos(math.radians(a)), cy + rm * math.sin(math.radians(a))
        base = math.degrees(math.atan2(ey - cy, ex - cx))
        return [(ex + rw * math.cos(math.radians(base + off + k)), ey + rw * math.sin(math.radians(base + off + k))) for k in range(30, 180, 30)]
    return dedupe(outer + cap(a1, 0) + inner + cap(a0, 180))
