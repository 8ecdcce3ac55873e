"""Garment shapes cut to the doll: bodices, sleeves, skirts, trousers, collars and trims.
Shapes are built as the left half (viewer's left) and mirrored unless they are asymmetric."""
import math

from common import poly as g
import figure as F
from common.colour import light, shade
from paper import Cut, fill, dot

CX = F.CX


def msym(half):
    return g.spline(F.sym(half))


# ------------------------------------------------------------------ bodice

NECKS = {
    # left-half neckline from the centre front to where the shoulder or strap begins
    "crew": [(300, 434), (284, 430), (271, 414)],
    "high": [(300, 426), (284, 423), (273, 410)],
    "v": [(300, 506, 1), (286, 470), (271, 414)],
    "deepv": [(300, 540, 1), (282, 480), (268, 414)],
    "scoop": [(300, 476), (280, 470), (264, 444), (262, 420)],
    "square": [(300, 482), (262, 482, 1), (258, 424)],
    "boat": [(300, 436), (270, 432), (244, 434)],
}


def bodice(neck="crew", hem_y=690, ease=7.0, flare=6.0, sleeved=True, strap=None, hem_curve=8.0, top=None, hem_pts=None):
    """Left half of a top or dress bodice. strap = (inner x, outer x) for sleeveless necklines;
    top = custom list replacing the neckline and shoulders (for strapless, off-shoulder, halter)."""
    half = []
    if top is not None:
        half += top
    else:
        half += NECKS[neck]
        if sleeved:
            half += [(256, 428), (232, 436), (207, 447), (203, 468), (216, 492)]
        elif strap:
            si, so = strap
            half = [p for p in half if p[0] > si + 1] + [(si, 424 + (272 - si) * 0.45, 1), (so, 426 + (272 - so) * 0.5, 1),
                                                         (226, 466), (224, 494)]
        else:
            half += [(250, 430), (230, 440), (222, 470)]
    half.append((F.ARMPIT["x"] - ease * 0.6, F.ARMPIT["y"] + 4, 1))
    ys = [530, 572, 612, 655, 702, 736]
    for y in ys:
        if y >= hem_y - 6:
            break
        t = max(0.0, (y - 530) / max(1.0, hem_y - 530))
        half.append((F.side(y) - ease - flare * t * t, y))
    hx = F.side(hem_y) - ease - flare
    if hem_pts is not None:
        half += hem_pts
    else:
        half.append((hx, hem_y, 1))
        half.append(((hx + 300) / 2, hem_y + hem_curve * 0.8))
        half.append((300, hem_y + hem_curve))
    return half


def sleeve(end_y, ease=6.0, puff=0.0, flare=0.0, cap_top=438, seam_x=240, bell_at=None, left=True):
    """Sleeve over the left arm from the shoulder down to end_y. puff balloons the upper
    sleeve; flare widens the opening; bell_at puts the fullness near the end (bishop sleeve)."""
    top = [(seam_x, cap_top - 1, 1), (222, cap_top + 4), (206, cap_top + 14)]
    outer, inner = [], []
    y0, y1 = 470, end_y
    n = max(2, int((y1 - y0) / 24))
    for i in range(n + 1):
        y = y0 + (y1 - y0) * i / n
        t = i / n
        b = puff * math.sin(math.pi * min(1.0, t * 1.4)) if puff else 0.0
        if bell_at is not None:
            b += bell_at * math.sin(math.pi * 0.5 * t) ** 2
        fl = flare * t * t
        outer.append((F.arm_out(y) - ease - b - fl, y))
        inner.append((F.arm_in(y) + ease + b * 0.5 + fl, y))
    outer[-1] = outer[-1] + (1,)
    end_inner = (inner[-1][0], inner[-1][1] + 5, 1)
    inner = inner[:-1]
    pts = top[:1] + [(top[1][0] - puff * 0.5, top[1][1] - puff * 0.3), (top[2][0] - puff * 0.9, top[2][1] - puff * 0.1)] + outer + [end_inner]
    ins = [p for p in reversed(inner) if p[1] > F.ARMPIT["y"] + 14]
    pts += ins + [(F.ARMPIT["x"] + 2, F.ARMPIT["y"] + 6, 1), (seam_x - 4, 472)]
    poly = g.spline(pts)
    return poly if left else F.mirror(poly)


def sleeve_pair(*a, **k):
    return sleeve(*a, left=True, **k), sleeve(*a, left=False, **k)


def cuff(end_y, ease=6.0, h=16, flare=0.0, extra=0.0, left=True):
    y0, y1 = end_y - h, end_y + 4
    x0o = F.arm_out(y0) - ease - flare - extra - 1
    x1o = F.arm_out(y1) - ease - flare - extra - 1
    x0i = F.arm_in(y0) + ease + flare + extra + 1
    x1i = F.arm_in(y1) + ease + flare + extra + 1
    poly = g.spline([(x0o, y0, 1), (x0i, y0 + 4, 1), (x1i, y1 + 4, 1), (x1o, y1, 1)])
    return poly if left else F.mirror(poly)


# ------------------------------------------------------------------ skirts

def hem_edge(x_out, y_out, kind="curve", depth=8.0, n=6, amp=9.0):
    """Left half of a hem from the outer corner to the centre (excluding the outer corner)."""
    pts = []
    if kind == "curve":
        pts = [((x_out + 300) / 2, y_out + depth * 0.8), (300, y_out + depth)]
    elif kind in ("scallop", "ruffle", "zigzag"):
        for i in range(1, n * 2 + 1):
            t = i / (n * 2)
            x = x_out + (300 - x_out) * t
            y = y_out + depth * math.sin(t * math.pi / 2)
            if i % 2 == 1:
                pts.append((x, y + amp) if kind != "zigzag" else (x, y + amp, 1))
            else:
                pts.append((x, y, 1))
        if kind == "ruffle":
            pts = [(p[0], p[1]) + ((1,) if len(p) > 2 else ()) for p in pts]
    elif kind == "straight":
        pts = [(300, y_out + depth * 0.3)]
    return pts


def skirt(top_y, hem_y, top_half, hem_half, shape="a", hem="curve", hem_depth=10.0, n=6, amp=9.0, hip_clear=7.0, bulge=0.0):
    """Symmetric skirt outline. shape: 'a' (straight flare), 'bell' (rounded), 'pencil'."""
    half = [(300, top_y), (300 - top_half, top_y, 1)]
    hip_x = F.side(F.HIP["y"]) - hip_clear
    if shape == "pencil":
        if top_y < F.HIP["y"] - 20:
            half.append((hip_x, F.HIP["y"]))
        mid = (F.HIP["y"] + hem_y) / 2
        half.append((min(hip_x + 4, 300 - (top_half + hem_half) / 2), mid))
    elif shape == "gown":
        # stays close to the body down to the hands, then spreads to the floor
        for t in (0.15, 0.3, 0.5, 0.75):
            y = top_y + (hem_y - top_y) * t
            w = top_half + (hem_half - top_half) * t ** 1.5 + bulge * t
            x = 300 - w
            if abs(y - F.HIP["y"]) < 120:
                x = min(x, hip_x)
            half.append((x, y))
    elif shape == "bell":
        ys = [top_y + (hem_y - top_y) * t for t in (0.18, 0.45, 0.75)]
        for t, y in zip((0.18, 0.45, 0.75), ys):
            w = top_half + (hem_half - top_half) * (math.sin(t * math.pi / 2) ** 0.9) + bulge * math.sin(t * math.pi)
            x = 300 - w
            if abs(y - F.HIP["y"]) < 120:
                x = min(x, hip_x)
            half.append((x, y))
    else:
        for t in (0.3, 0.65):
            y = top_y + (hem_y - top_y) * t
            w = top_half + (hem_half - top_half) * t
            x = 300 - w
            if abs(y - F.HIP["y"]) < 60:
                x = min(x, hip_x)
            half.append((x, y))
        if top_y < F.HIP["y"] - 30 and hem_y > F.HIP["y"] + 30:
            t = (F.HIP["y"] - top_y) / (hem_y - top_y)
            half.append((min(hip_x, 300 - (top_half + (hem_half - top_half) * t)), F.HIP["y"]))
            half.sort(key=lambda p: p[1])
            half = [(300, top_y)] + [p for p in half if p[0] != 300]
    half.append((300 - hem_half, hem_y, 1))
    half += hem_edge(300 - hem_half, hem_y, hem, hem_depth, n, amp)
    half = [half[0]] + sorted(half[1:2], key=lambda p: p[1]) + half[2:]
    return msym(half)


def pleats(top_y, hem_y, top_half, hem_half, n=5, depth=0.0):
    lines = []
    for i in range(1, n):
        t = i / n
        x0 = 300 - top_half + 2 * top_half * t
        x1 = 300 - hem_half + 2 * hem_half * t
        lines.append([(x0, top_y + 6), (x1, hem_y + depth * math.sin(t * math.pi) - 4)])
    return lines


# ------------------------------------------------------------------ trousers

def trousers(waist_y, hem_y, ease=6.0, flare=0.0, wide=0.0, crotch_drop=10.0, hem_slant=4.0, cuff=0.0):
    """Symmetric trousers from the waist to hem_y on both legs. wide adds width all the way
    down; flare widens only below the knee."""
    half = [(300, waist_y), (F.side(waist_y) - ease - 1, waist_y, 1)]
    if waist_y < F.HIP["y"] - 20:
        half.append((F.side(F.HIP["y"]) - ease, F.HIP["y"]))
    ys = [y for y in (780, 860, 950, 1045, 1140, 1220, 1300) if y < hem_y - 20]
    for y in ys:
        fl = flare * max(0.0, (y - F.KNEE) / max(1.0, hem_y - F.KNEE)) ** 1.5 if y > F.KNEE else 0.0
        half.append((F.leg_out(y) - ease - wide - fl, y))
    fl = flare if hem_y > F.KNEE else 0.0
    xo = F.leg_out(hem_y) - ease - wide - fl
    xi = F.leg_in(hem_y) + ease * 0.6 + wide * 0.35 + fl * 0.6
    xi = min(xi, 298.0)
    half.append((xo, hem_y, 1))
    half.append((xi, hem_y + hem_slant, 1))
    for y in reversed(ys):
        fl2 = flare * max(0.0, (y - F.KNEE) / max(1.0, hem_y - F.KNEE)) ** 1.5 * 0.6 if y > F.KNEE else 0.0
        if y > F.CROTCH + 20:
            half.append((min(297.0, F.leg_in(y) + ease * 0.6 + wide * 0.35 + fl2), y))
    half.append((300, F.CROTCH + crotch_drop, 1))
    return msym(half)


def shorts(waist_y, hem_y, ease=7.0, flare=8.0, hem_slant=6.0):
    half = [(300, waist_y), (F.side(waist_y) - ease - 1, waist_y, 1)]
    if waist_y < F.HIP["y"] - 20:
        half.append((F.side(F.HIP["y"]) - ease, F.HIP["y"]))
    xo = F.leg_out(hem_y) - ease - flare
    half.append((xo, hem_y, 1))
    half.append((min(297.0, F.leg_in(hem_y) + 4 + flare * 0.4), hem_y + hem_slant, 1))
    half.append((300, min(hem_y - 4, F.CROTCH + 10), 1))
    return msym(half)


def waistband(y, h=14, ease=7.0, dip=0.0):
    x0 = F.side(y) - ease - 2
    x1 = F.side(y + h) - ease - 2
    return msym([(300, y + dip), (x0, y, 1), (x1, y + h, 1), (300, y + h + dip)])


# ------------------------------------------------------------------ little trims

def buttons(x, y0, y1, n, color, r=5.0):
    els = []
    for i in range(n):
        y = y0 + (y1 - y0) * i / max(1, n - 1)
        els.append(dot(x + 1.5, y + 2, r, "#3b2a4a", 0.16))
        els.append(dot(x, y, r, color))
        els.append(dot(x - 1.5, y - 1.5, r * 0.35, "#ffffff", 0.8))
    return els


def collar_points(left=True, spread=1.0, point=True):
    pts = [(300, 434, 1), (274, 410), (262, 424), (248 - 8 * spread, 452 + 10 * spread, 1) if point else (246, 450),
           (276, 452), (298, 440, 1)]
    poly = g.spline(pts)
    return poly if left else F.mirror(poly)


def ribbon_bow(cx, cy, s, color):
    """Small flat bow used on waists and necklines."""
    loop = g.spline([(cx, cy, 1), (cx - s * 0.9, cy - s * 0.7), (cx - s * 1.2, cy), (cx - s * 0.9, cy + s * 0.7)])
    tail = g.spline([(cx - 2, cy + 2, 1), (cx - s * 0.6, cy + s * 1.5, 1), (cx - s * 0.2, cy + s * 1.3), (cx + 2, cy + 3, 1)])
    parts = [Cut(tail, shade(color, 0.08), depth=4), Cut(F.mirror(tail) if cx == 300 else g.translate(F.mirror(tail), 2 * (cx - 300), 0), shade(color, 0.08), depth=4),
             Cut(loop, color, depth=5), Cut(F.mirror(loop) if cx == 300 else g.translate(F.mirror(loop), 2 * (cx - 300), 0), color, depth=5),
             Cut(g.ellipse(cx, cy, s * 0.3, s * 0.36), light(color, 0.15), depth=0)]
    return parts


def sparkles(bbox_, poly, n, color="#ffffff", size=5.0, seed=1):
    x0, y0, x1, y1 = bbox_
    out = []
    k = seed
    tries = 0
    while len(out) < n and tries < n * 20:
        tries += 1
        k = (k * 1103515245 + 12345) & 0x7FFFFFFF
        x = x0 + (x1 - x0) * ((k >> 8) % 1000) / 1000
        k = (k * 1103515245 + 12345) & 0x7FFFFFFF
        y = y0 + (y1 - y0) * ((k >> 8) % 1000) / 1000
        if g.inside((x, y), g.offset(poly, -size * 2)):
            s = size * (0.6 + ((k >> 4) % 5) / 8)
            out.append(g.star(x, y, s, 0.35, 4, 0))
    return fill(out, color, 0.9) if out else None


def cuff_leg(hem_y, h, out, inn, left=True, top_y=None):
    """Turned-up band at a trouser or shorts hem; out/inn: how far the garment stands off the leg."""
    y0 = top_y if top_y is not None else hem_y - h
    y1 = hem_y + 4
    pts = [(F.leg_out(y0) - out - 2, y0, 1), (min(299.0, F.leg_in(y0) + inn + 2), y0 + 3, 1),
           (min(299.0, F.leg_in(y1) + inn + 2), y1 + 4, 1), (F.leg_out(y1) - out - 2, y1, 1)]
    poly = g.spline(pts)
    return poly if left else F.mirror(poly)
