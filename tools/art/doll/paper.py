"""Paper cut-out rendering: a cut is a flat shape with its pattern, a highlight on the upper
left, a shade on the lower right, detail lines in a darker tone and a white outline on top.
A piece is a list of cuts plus loose elements, drawn over one soft shadow of its silhouette."""
import math

from common import poly as g
from common.colour import SHADOW, WHITE, col, shade
from common.svg import alpha, element, num, poly_d

OUTLINE = WHITE
OUTLINE_W = 5.0
SHADOW_OPACITY = 0.14
SHADOW_DX, SHADOW_DY = 4.0, 6.0

# ---------------------------------------------------------------- elements

class El:
    """One SVG element in doll canvas coordinates."""

    def __init__(self, kind, data, **attrs):
        self.kind = kind      # "poly" (list of closed polygons), "line" (list of open polylines), "circle"
        self.data = data
        self.attrs = attrs

    def points(self):
        if self.kind == "circle":
            cx, cy, r = self.data
            return [(cx - r, cy - r), (cx + r, cy + r)]
        return [p for poly in self.data for p in poly]

    def extent(self):
        """Half width of what is drawn beyond the points (strokes)."""
        sw = self.attrs.get("stroke_width", 0) if self.attrs.get("stroke") else 0
        return sw / 2


def paint(c):
    """The doll's pictures write colours in lower case."""
    return col(c).lower()


def render(el, dx=0.0, dy=0.0):
    """The element as SVG, moved by (dx, dy); "" when nothing is left to draw."""
    a = el.attrs
    pairs = []
    if el.kind == "line" or not a.get("fill"):
        pairs.append(("fill", "none"))
    else:
        pairs.append(("fill", paint(a["fill"])))
    if el.kind != "line" and a.get("evenodd"):
        pairs.append(("fill-rule", "evenodd"))
    if a.get("stroke"):
        pairs += [("stroke", paint(a["stroke"])), ("stroke-width", num(a.get("stroke_width", 2))),
                  ("stroke-linejoin", "round"), ("stroke-linecap", "round"), ("stroke-dasharray", a.get("dash") or None)]
    if a.get("opacity", 1) < 1:
        pairs.append(("opacity", alpha(a["opacity"])))
    if el.kind == "circle":
        cx, cy, r = el.data
        return element("circle", [("cx", num(cx + dx)), ("cy", num(cy + dy)), ("r", num(r))] + pairs)
    d = poly_d(el.data, closed=(el.kind == "poly"), dx=dx, dy=dy)
    return element("path", [("d", d)] + pairs) if d else ""


def fill(polys, color, opacity=1.0, evenodd=False):
    if polys and isinstance(polys[0][0], (int, float)):
        polys = [polys]
    return El("poly", polys, fill=color, opacity=opacity, evenodd=evenodd)


def stroke(lines, color, width=3.0, opacity=1.0, dash=None):
    if lines and isinstance(lines[0][0], (int, float)):
        lines = [lines]
    return El("line", lines, stroke=color, stroke_width=width, opacity=opacity, dash=dash)


def outline(polys, width=OUTLINE_W, color=OUTLINE):
    if polys and isinstance(polys[0][0], (int, float)):
        polys = [polys]
    return El("poly", polys, stroke=color, stroke_width=width)


def dot(cx, cy, r, color, opacity=1.0):
    return El("circle", (cx, cy, r), fill=color, opacity=opacity)


# ---------------------------------------------------------------- patterns
# A pattern returns (polygons, colour, opacity) groups in canvas coordinates; cut() clips them.

def _grid(bb, sx, sy, stagger=True):
    x0, y0, x1, y1 = bb
    j = 0
    y = y0 - sy
    while y < y1 + sy:
        off = (sx / 2 if (stagger and j % 2) else 0)
        x = x0 - sx + off
        while x < x1 + sx:
            yield x, y, j
            x += sx
        y += sy
        j += 1


def pat_dots(color, r=7, step=30, stagger=True):
    def f(bb, seed):
        return [([g.circle(x, y, r, 14) for x, y, _ in _grid(bb, step, step * 0.866 if stagger else step, stagger)], color, 1.0)]
    return f


def pat_motif(kind, color, size=9, step=38, rot=0, alt=None):
    def f(bb, seed):
        polys, polys2 = [], []
        for i, (x, y, j) in enumerate(_grid(bb, step, step * 0.866)):
            r = rot + (((i * 37 + j * 11 + seed) % 5) - 2) * 6
            if kind == "heart":
                p = g.heart(x, y, size, r)
            elif kind == "star":
                p = g.star(x, y, size, 0.48, 5, -90 + r)
            elif kind == "flower":
                p = g.flower(x, y, size, 5, r)
            elif kind == "diamond":
                p = [(x, y - size), (x + size * 0.7, y), (x, y + size), (x - size * 0.7, y)]
            else:
                p = g.circle(x, y, size, 14)
            (polys2 if (alt and (i + j) % 2) else polys).append(p)
        out = [(polys, color, 1.0)]
        if alt:
            out.append((polys2, alt, 1.0))
        if kind == "flower":
            centres = [g.circle(x, y, size * 0.3, 10) for x, y, _ in _grid(bb, step, step * 0.866)]
            out.append((centres, "#FFE49A", 1.0))
        return out
    return f


def pat_stripes(color, width=10, step=28, angle=0.0, opacity=1.0):
    def f(bb, seed):
        x0, y0, x1, y1 = bb
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        rad = math.hypot(x1 - x0, y1 - y0) / 2 + step
        polys = []
        k = -rad
        while k < rad:
            band = g.rect(cx - rad, cy + k, cx + rad, cy + k + width)
            polys.append(g.rotate(band, cx, cy, angle))
            k += step
        return [(polys, color, opacity)]
    return f


def pat_checks(color, width=14, step=32, opacity=0.35, color2=None):
    def f(bb, seed):
        a = pat_stripes(color, width, step, 0, opacity)(bb, seed)
        b = pat_stripes(color2 or color, width, step, 90, opacity)(bb, seed)
        return a + b
    return f


def pat_argyle(c1, c2, size=26):
    def f(bb, seed):
        p1, p2 = [], []
        for x, y, j in _grid(bb, size * 1.4, size * 2, False):
            for k, (ox, oy) in enumerate(((0, 0), (size * 0.7, size))):
                d = [(x + ox, y + oy - size), (x + ox + size * 0.7, y + oy), (x + ox, y + oy + size), (x + ox - size * 0.7, y + oy)]
                (p1 if (k + j) % 2 == 0 else p2).append(d)
        return [(p1, c1, 1.0), (p2, c2, 1.0)]
    return f


def pat_multi(*pats):
    def f(bb, seed):
        out = []
        for p in pats:
            out += p(bb, seed)
        return out
    return f


def clip_all(polys, region):
    out = []
    for p in polys:
        if not p:
            continue
        # quick accept when the motif lies well inside
        if all(g.inside(q, region) for q in p[::max(1, len(p) // 6)]) and len(p) < 40:
            near = False
            xs = [q[0] for q in p]
            ys = [q[1] for q in p]
            bx0, by0, bx1, by1 = min(xs), min(ys), max(xs), max(ys)
            for q in region:
                if bx0 - 1 <= q[0] <= bx1 + 1 and by0 - 1 <= q[1] <= by1 + 1:
                    near = True
                    break
            if not near:
                out.append(p)
                continue
        bx = g.bbox([p])
        rb = g.bbox([region])
        if bx[2] < rb[0] or bx[0] > rb[2] or bx[3] < rb[1] or bx[1] > rb[3]:
            continue
        out += g.intersect(p, region)
    return out


# ---------------------------------------------------------------- cuts and pieces

class Cut:
    def __init__(self, poly, color, pattern=None, shade_amt=0.16, light=True, depth=14,
                 details=(), width=OUTLINE_W, seed=0, shadow=True, line_color=None,
                 shade_color=SHADOW, light_amt=0.28, over=()):
        self.poly = g.dedupe(poly)
        self.color = color
        self.pattern = pattern
        self.shade_amt = shade_amt
        self.light = light
        self.depth = depth
        self.details = list(details)
        self.width = width
        self.seed = seed
        self.shadow = shadow
        self.line_color = line_color or shade(color, 0.3)
        self.shade_color = shade_color
        self.light_amt = light_amt
        self.over = list(over)  # elements drawn after the shading, before the outline

    def elements(self):
        els = [fill([self.poly], self.color)]
        poly = self.poly
        if self.pattern:
            bb = g.bbox([poly])
            for polys, c, op in self.pattern(bb, self.seed):
                clipped = clip_all(polys, poly)
                if clipped:
                    els.append(fill(clipped, c, op, evenodd=True))
        d = self.depth
        if self.light and d > 0:
            hl = g.subtract(poly, g.translate(poly, d * 0.55, d * 0.75))
            hl = [p for p in hl if abs(g.area(p)) > 8]
            if hl:
                els.append(fill(hl, "#ffffff", self.light_amt, evenodd=True))
        if self.shade_amt > 0 and d > 0:
            sh = g.subtract(poly, g.translate(poly, -d * 0.8, -d))
            sh = [p for p in sh if abs(g.area(p)) > 8]
            if sh:
                els.append(fill(sh, self.shade_color, self.shade_amt, evenodd=True))
        for det in self.details:
            if isinstance(det, El):
                els.append(det)
            else:
                els.append(stroke(det, self.line_color, 3.0))
        els += self.over
        if self.width > 0:
            els.append(outline([poly], self.width))
        return els


class Piece:
    """One picture of an item: cuts and loose elements drawn at one sorting order."""

    def __init__(self, name, order, parts=(), shadow=True):
        self.name = name
        self.order = order
        self.parts = list(parts)
        self.shadow = shadow

    def add(self, *parts):
        self.parts += parts
        return self

    def silhouettes(self):
        return [p.poly for p in self.parts if isinstance(p, Cut) and p.shadow]

    def elements(self):
        els = []
        sil = self.silhouettes()
        if self.shadow and sil:
            grown = [g.orient(g.translate(g.offset(p, OUTLINE_W / 2), SHADOW_DX, SHADOW_DY), True) for p in sil]
            els.append(fill(grown, SHADOW, SHADOW_OPACITY))
        for part in self.parts:
            if isinstance(part, Cut):
                els += part.elements()
            elif isinstance(part, El):
                els.append(part)
            elif isinstance(part, (list, tuple)):
                els += list(part)
        return els

    def bounds(self, els=None):
        els = els if els is not None else self.elements()
        x0 = y0 = 1e9
        x1 = y1 = -1e9
        for e in els:
            pts = e.points()
            if not pts:
                continue
            ext = e.extent()
            for x, y in pts:
                x0, y0 = min(x0, x - ext), min(y0, y - ext)
                x1, y1 = max(x1, x + ext), max(y1, y + ext)
        return x0, y0, x1, y1
