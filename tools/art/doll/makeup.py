"""Face features and make-up: eyes, lips, eyebrows, blush, earrings.

Eyes, lips, brows and blush are printed on the face (no outline, no shadow of their own);
earrings are little cut-outs of their own."""
from common import poly as g
import figure as F
from common.colour import PAL, light, mix, shade
from paper import Cut, Piece, fill, stroke, dot

LASH = "#4A2C5E"


def _both(fn, *a, **k):
    """Run a left-eye drawing function and mirror it for the right eye."""
    left = fn(True, *a, **k)
    right = fn(False, *a, **k)
    return left + right


def _mx(pts, left):
    return pts if left else [(F.m(p[0]), p[1]) + tuple(p[2:]) for p in pts]


def _mpoly(poly, left):
    return poly if left else [(F.m(x), y) for x, y in poly]


def taper(curve, w0, w1, wmid=None):
    """Filled stroke along an open curve, w0 at the start, w1 at the end (half widths)."""
    n = len(curve)
    wm = wmid if wmid is not None else max(w0, w1)
    ws = []
    for i in range(n):
        t = i / (n - 1)
        if t < 0.5:
            ws.append(g.lerp(w0, wm, t * 2))
        else:
            ws.append(g.lerp(wm, w1, (t - 0.5) * 2))
    a, b = g.tube(curve, ws)
    return g.dedupe(a + list(reversed(b)))


# ---------------------------------------------------------------- eyes

class EyeStyle:
    def __init__(self, iris="#9A6B4F", w=42, h=46, lift=0.0, droop=0.0, lash="#4A2C5E", lash_w=4.2,
                 wing=0.0, lashes=2, lower_lashes=0, shadow=None, shadow2=None, shadow_h=16,
                 sparkle="round", pupil=None, iris_size=1.0, liner_lower=None, glitter=None, lid_round=1.0):
        self.__dict__.update(locals())
        del self.__dict__["self"]


def eye_shapes(left, st):
    cx = F.CX - F.EYE_DX
    cy = F.EYE_Y
    w, h = st.w, st.h
    # outer corner at the left for the left eye
    ox, oy = cx - w / 2, cy + 4 - st.lift * 8 + st.droop * 6
    ix, iy = cx + w / 2 - 2, cy + 6
    top = [(ox, oy, 1), (cx - w * 0.28, cy - h * 0.44 * st.lid_round), (cx + w * 0.12, cy - h * 0.5), (cx + w * 0.38, cy - h * 0.28), (ix, iy, 1)]
    bottom = [(cx + w * 0.22, cy + h * 0.44), (cx - w * 0.18, cy + h * 0.46)]
    sclera = g.spline(top + bottom)
    upper = g.spline([(p[0], p[1]) for p in top], False)
    return _mpoly(sclera, left), _mx(upper, left), (F.m(cx) if not left else cx, cy)


def eye_elements(left, st):
    els = []
    sclera, upper, (cx, cy) = eye_shapes(left, st)
    sgn = 1 if left else -1
    if st.shadow:
        sh_top = [(p[0] - sgn * 3 * (1 - i / (len(upper) - 1)), p[1] - st.shadow_h * (0.35 + 0.65 * (1 - abs(i / (len(upper) - 1) - 0.45) * 1.6)))
                  for i, p in enumerate(upper)]
        region = g.dedupe(sh_top + list(reversed(upper)))
        region = g.spline(region[::3] + [region[-1]]) if len(region) > 8 else region
        els.append(fill(region, st.shadow, 0.75))
        if st.shadow2:
            inner = [(p[0], p[1] - st.shadow_h * 0.45 * (1 - abs(i / (len(upper) - 1) - 0.45) * 1.4)) for i, p in enumerate(upper)]
            reg2 = g.dedupe(inner + list(reversed(upper)))
            els.append(fill(reg2, st.shadow2, 0.85))
        if st.glitter:
            bx0, by0, bx1, by1 = g.bbox([region])
            for k in range(7):
                x = bx0 + (bx1 - bx0) * ((k * 0.37 + 0.11) % 1)
                y = by0 + (by1 - by0) * ((k * 0.61 + 0.2) % 1) * 0.6
                if g.inside((x, y), region):
                    els.append(dot(x, y, 1.8, st.glitter))
    els.append(fill(sclera, "#ffffff"))
    r = st.w * 0.33 * st.iris_size
    iris = g.ellipse(cx + sgn * 1.5, cy + 3, r, r * 1.14, 0, 40)
    iris_c = g.intersect(iris, sclera) or [iris]
    els.append(fill(iris_c, st.iris))
    top_dark = g.intersect(g.subtract(iris, g.translate(iris, 0, r * 0.55))[0] if g.subtract(iris, g.translate(iris, 0, r * 0.55)) else iris, sclera)
    els.append(fill(top_dark, shade(st.iris, 0.45), 0.9))
    low = g.subtract(iris, g.translate(iris, 0, -r * 0.6))
    low = [q for p in low for q in g.intersect(p, sclera)]
    if low:
        els.append(fill(low, mix(st.iris, "#FFE9B0", 0.45), 0.85))
    pr = r * 0.42
    els.append(fill(g.ellipse(cx + sgn * 1.5, cy + 4, pr, pr * 1.15, 0, 20), st.pupil or shade(st.iris, 0.65)))
    # sparkles
    hx, hy = cx - sgn * r * 0.38, cy - r * 0.35
    if st.sparkle == "star":
        els.append(fill(g.star(hx, hy, r * 0.45, 0.42), "#ffffff"))
    elif st.sparkle == "heart":
        els.append(fill(g.heart(hx, hy, r * 0.32), "#ffffff"))
    else:
        els.append(fill(g.ellipse(hx, hy, r * 0.3, r * 0.34, 0, 16), "#ffffff"))
    els.append(dot(cx + sgn * r * 0.42, cy + r * 0.5, r * 0.14, "#ffffff"))
    # upper lash line, thicker towards the outer corner, with an optional wing
    line = list(upper)
    if st.wing > 0:
        ox, oy = line[0]
        line = [(ox - sgn * st.wing * 0.9, oy - st.wing * 0.55)] + line
    lash_poly = taper(list(reversed(line)), 1.2, st.lash_w * (0.9 if st.wing else 1.0), st.lash_w)
    els.append(fill(lash_poly, st.lash))
    # individual lashes at the outer corner
    ox, oy = upper[0]
    for k in range(st.lashes):
        bx, by = g.lerp_pt(upper[0], upper[len(upper) // 3], 0.05 + 0.45 * k)
        tip = (bx - sgn * (11 - k * 3), by - 3 - k * 5)
        mid = ((bx + tip[0]) / 2 - sgn * 1, (by + tip[1]) / 2 + 1)
        els.append(fill(taper(g.spline([(bx, by), mid, tip], False), 2.2, 0.6), st.lash))
    # lower lid
    lx0 = cx - sgn * st.w * 0.3
    lx1 = cx + sgn * st.w * 0.15
    lower = g.spline([(lx0, cy + st.h * 0.36), (cx - sgn * st.w * 0.1, cy + st.h * 0.47), (lx1, cy + st.h * 0.45)], False)
    els.append(stroke(lower, st.liner_lower or mix(st.lash, "#FCDCC8", 0.55), 2.2 if not st.liner_lower else 2.8))
    for k in range(st.lower_lashes):
        bx, by = g.polyline_at(lower, 0.1 + 0.3 * k)[0]
        els.append(stroke([(bx, by), (bx - sgn * 3, by + 5)], st.lash, 1.6))
    return els


def eyes_piece(name, st):
    p = Piece(name, 22, shadow=False)
    p.add(_both(eye_elements, st))
    return p


# ---------------------------------------------------------------- brows

class BrowStyle:
    def __init__(self, color="#8A5A44", arch=0.5, thick=4.2, length=40, tilt=0.0, y=0.0, tail=1.4, shape="arch", feather=False):
        self.__dict__.update(locals())
        del self.__dict__["self"]


def brow_elements(left, st):
    cx = F.CX - F.BROW_DX
    cy = F.BROW_Y + st.y
    L = st.length
    inner = (cx + L * 0.5, cy + 3 - st.tilt * 4)
    outer = (cx - L * 0.5, cy + 5 + st.tilt * 4)
    if st.shape == "straight":
        pts = [inner, (cx, cy - 1), outer]
    elif st.shape == "angled":
        pts = [inner, (cx - L * 0.1, cy - 7 * st.arch - 2, 1), outer]
    else:
        pts = [inner, (cx + L * 0.1, cy - 8 * st.arch), (cx - L * 0.3, cy - 6 * st.arch), outer]
    curve = g.spline(pts, False)
    poly = taper(curve, st.thick, st.thick / st.tail * 0.45, st.thick)
    els = [fill(_mpoly(poly, left), st.color)]
    if st.feather:
        for k in range(5):
            p, d = g.polyline_at(curve, 0.1 + k * 0.17)
            q = (p[0] - d[0] * 5 + 2, p[1] - 4)
            els.append(stroke(_mpoly([p, q], left), light(st.color, 0.25), 1.6))
    return els


def brows_piece(name, st):
    return Piece(name, 23, shadow=False).add(_both(brow_elements, st))


# ---------------------------------------------------------------- lips

def lip_elements(kind, color, gloss=True, line=None, open_=False):
    x, y = F.MOUTH
    els = []
    c = color
    dark = shade(c, 0.35)
    if kind == "smile":       # small closed smile: lower lip crescent
        lower = g.spline([(x - 17, y - 3, 1), (x - 8, y + 1), (x + 8, y + 1), (x + 17, y - 3, 1), (x + 10, y + 8), (x - 10, y + 8)])
        upper = g.spline([(x - 17, y - 3, 1), (x - 8, y - 7), (x, y - 4, 1), (x + 8, y - 7), (x + 17, y - 3, 1), (x, y + 0)])
        els += [fill(upper, shade(c, 0.08)), fill(lower, c)]
        els.append(stroke(g.spline([(x - 18, y - 4), (x - 8, y + 1), (x + 8, y + 1), (x + 18, y - 4)], False), line or dark, 2.4))
    elif kind == "full":      # bold full lips
        upper = g.spline([(x - 22, y, 1), (x - 12, y - 9), (x - 4, y - 8), (x, y - 5, 1), (x + 4, y - 8), (x + 12, y - 9), (x + 22, y, 1), (x, y + 1)])
        lower = g.spline([(x - 22, y, 1), (x, y + 2), (x + 22, y, 1), (x + 12, y + 11), (x - 12, y + 11)])
        els += [fill(upper, shade(c, 0.1)), fill(lower, c)]
        els.append(stroke(g.spline([(x - 21, y), (x - 8, y + 2), (x + 8, y + 2), (x + 21, y)], False), line or dark, 2.2))
    elif kind == "pout":      # heart-shaped small pout
        upper = g.spline([(x - 13, y + 1, 1), (x - 8, y - 7), (x - 2, y - 6), (x, y - 3, 1), (x + 2, y - 6), (x + 8, y - 7), (x + 13, y + 1, 1), (x, y + 2)])
        lower = g.spline([(x - 13, y + 1, 1), (x, y + 3), (x + 13, y + 1, 1), (x + 7, y + 11), (x - 7, y + 11)])
        els += [fill(upper, shade(c, 0.08)), fill(lower, c)]
        els.append(stroke(g.spline([(x - 12, y + 1), (x, y + 3), (x + 12, y + 1)], False), line or dark, 2.0))
    elif kind == "open":      # open happy smile with teeth
        mouth = g.spline([(x - 20, y - 4, 1), (x, y - 1), (x + 20, y - 4, 1), (x + 12, y + 12), (x, y + 15), (x - 12, y + 12)])
        els.append(fill(mouth, shade(c, 0.45)))
        teeth = g.intersect(g.rect(x - 22, y - 6, x + 22, y + 3), mouth)
        els.append(fill(teeth, "#ffffff"))
        tongue = g.intersect(g.ellipse(x, y + 15, 11, 6), mouth)
        els.append(fill(tongue, light(c, 0.2)))
        lip = g.spline([(x - 20, y - 4, 1), (x - 10, y - 8), (x, y - 6), (x + 10, y - 8), (x + 20, y - 4, 1), (x, y - 2)])
        els.append(fill(lip, c))
        els.append(stroke(g.spline([(x - 20, y - 4), (x - 12, y + 12), (x, y + 15), (x + 12, y + 12), (x + 20, y - 4)], False), c, 3.0))
    elif kind == "o":         # small round "oh"
        els.append(fill(g.ellipse(x, y + 2, 10, 9), c))
        els.append(fill(g.ellipse(x, y + 3, 5, 4.5), shade(c, 0.45)))
    elif kind == "cat":       # cat mouth "w" smile with colour
        lower = g.spline([(x - 16, y - 2, 1), (x, y + 1), (x + 16, y - 2, 1), (x + 8, y + 9), (x - 8, y + 9)])
        els.append(fill(lower, c))
        els.append(stroke(g.spline([(x - 18, y - 4), (x - 9, y + 2), (x, y - 2, 1), (x + 9, y + 2), (x + 18, y - 4)], False), line or dark, 2.6))
    if gloss:
        gx = x - 6 if kind != "o" else x - 4
        gy = y + (6 if kind not in ("open", "o") else -5)
        if kind == "open":
            gy = y - 5
        els.append(fill(g.ellipse(gx, gy, 4.5 if kind != "o" else 3, 1.8, -8), "#ffffff", 0.8))
    return els


def lips_piece(name, kind, color, **kw):
    return Piece(name, 24, shadow=False).add(lip_elements(kind, color, **kw))


# ---------------------------------------------------------------- blush

def blush_piece(name, kind, color):
    els = []
    for left in (True, False):
        cx = F.CX - F.CHEEK_DX if left else F.CX + F.CHEEK_DX
        cy = F.CHEEK_Y
        sgn = 1 if left else -1
        if kind == "round":
            els.append(fill(g.ellipse(cx, cy, 22, 14), color, 0.55))
            els.append(fill(g.ellipse(cx, cy, 14, 9), color, 0.45))
        elif kind == "wide":
            els.append(fill(g.ellipse(cx - sgn * 4, cy - 3, 30, 12, -sgn * 12), color, 0.5))
        elif kind == "freckles":
            els.append(fill(g.ellipse(cx, cy, 20, 12), color, 0.45))
            for k, (ox, oy) in enumerate(((-8, -4), (2, -7), (9, -1), (-3, 3), (6, 6))):
                els.append(dot(cx + sgn * ox, cy + oy, 1.9, "#C98A6A"))
        elif kind == "sweep":
            poly = g.spline([(cx - sgn * 26, cy - 16), (cx + sgn * 12, cy - 6), (cx + sgn * 16, cy + 6), (cx - sgn * 10, cy + 2)])
            els.append(fill(poly, color, 0.55))
        elif kind == "hearts":
            els.append(fill(g.ellipse(cx, cy, 20, 12), color, 0.3))
            els.append(fill(g.heart(cx, cy, 9, sgn * -12), color, 0.95))
            els.append(fill(g.ellipse(cx - 3, cy - 3, 2.2, 1.5), "#ffffff", 0.8))
        elif kind == "lines":
            els.append(fill(g.ellipse(cx, cy, 22, 13), color, 0.45))
            for k in range(3):
                x0 = cx - 10 + k * 8
                els.append(stroke([(x0 + 3, cy - 5), (x0 - 2, cy + 5)], shade(color, 0.25), 2.4))
            sx = cx - sgn * 24
            els.append(fill(g.star(sx, cy - 14, 6, 0.4, 4, 0), "#FFE49A"))
    return Piece(name, 21, shadow=False).add(els)


# ---------------------------------------------------------------- earrings (one picture, used on both ears)

def earring_piece(name, kind):
    x = F.EAR["x"] + 1
    y = F.EAR["lobe_y"] + 2
    parts = []
    gold = PAL["gold"]
    if kind == "pearl":
        parts.append(Cut(g.circle(x, y + 3, 7, 24), "#FFF8F0", depth=5, width=3))
        parts.append(fill(g.ellipse(x - 2.5, y + 0.5, 2.4, 2), "#ffffff"))
        parts.append(Cut(g.circle(x, y + 19, 9, 28), "#FFF4EA", depth=6, width=3))
        parts.append(stroke([(x, y + 9), (x, y + 11)], gold, 2))
        parts.append(fill(g.ellipse(x - 3, y + 15.5, 3, 2.4), "#ffffff"))
    elif kind == "hoop":
        parts.append(Cut(g.arc_band(x, y + 19, 18, 13.5, -78, 258), gold, depth=5, width=3))
        parts.append(stroke(g.arc_pts(x, y + 19, 16, 190, 240), "#ffffff", 1.8, 0.8))
    elif kind == "star":
        parts.append(Cut(g.circle(x, y + 2, 4.5, 16), gold, depth=0, width=2.5))
        parts.append(stroke([(x, y + 6), (x, y + 14)], gold, 2.4))
        parts.append(Cut(g.star(x, y + 28, 15, 0.46), PAL["butter"], depth=7, width=3))
    elif kind == "heart":
        parts.append(Cut(g.circle(x, y + 2, 4.5, 16), gold, depth=0, width=2.5))
        parts.append(stroke([(x, y + 6), (x, y + 13)], gold, 2.4))
        parts.append(Cut(g.heart(x, y + 24, 12), PAL["rose"], depth=7, width=3))
        parts.append(fill(g.ellipse(x - 5, y + 19, 3, 2), "#ffffff", 0.8))
    elif kind == "drop":
        parts.append(Cut(g.circle(x, y + 2, 5, 16), "#EAF6FF", depth=0, width=2.5))
        chain = [(x, y + 7), (x, y + 30)]
        parts.append(stroke(chain, "#D8E4F0", 2.6))
        parts.append(Cut(g.circle(x, y + 32, 5, 16), "#CFE8FF", depth=3, width=2.5))
        drop = g.spline([(x, y + 38, 1), (x + 10, y + 56), (x, y + 66), (x - 10, y + 56)])
        parts.append(Cut(drop, PAL["sky"], depth=7, width=3))
        parts.append(fill(g.ellipse(x - 3.5, y + 53, 2.5, 4), "#ffffff", 0.85))
    elif kind == "cherry":
        parts.append(Cut(g.circle(x, y + 2, 4.5, 16), gold, depth=0, width=2.5))
        stem = g.spline([(x, y + 6), (x - 2, y + 16), (x - 8, y + 26)], False)
        stem2 = g.spline([(x, y + 6), (x + 3, y + 18), (x + 8, y + 28)], False)
        parts.append(stroke([stem, stem2], "#6FA86A", 2.6))
        parts.append(Cut(g.circle(x - 8, y + 31, 7.5, 26), "#E8506E", depth=5, width=3))
        parts.append(Cut(g.circle(x + 8, y + 33, 7.5, 26), "#E8506E", depth=5, width=3))
        parts.append(fill(g.ellipse(x - 10, y + 29, 2.2, 1.6), "#ffffff", 0.9))
        parts.append(fill(g.ellipse(x + 6, y + 31, 2.2, 1.6), "#ffffff", 0.9))
        parts.append(Cut(g.spline([(x, y + 8), (x + 10, y + 4), (x + 14, y + 10), (x + 4, y + 12)]), "#8FD18A", depth=0, width=2.5))
    return Piece(name, 26).add(*parts)
