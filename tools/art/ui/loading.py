"""Loading screen art: the "Pinnet" wordmark drawn as rounded strokes, the patterned
background (720 x 1560, covers tall screens) and the transition curtain."""
import math
import random

from common.path import Path, circle, ellipse, heart, line, rrect, sparkle, star
from common.svg import Document
from sticker import Sticker, fill, stroke
from icons import crown_parts

W, H = 720, 1560


# ------------------------------------------------------------ wordmark

STROKE = 34


def letter_skeletons():
    """Centre lines of P i n n e t, with the ink extent of each letter (left, right of x=0)."""
    top, xh, base = 52, 112, 178  # cap top, x-height, baseline
    P = [Path().M(0, base).L(0, top).L(30, top).C(80, top, 80, 128, 30, 128).L(0, 128)]
    i = [Path().M(0, xh + 6).L(0, base)]
    n = [Path().M(0, xh).L(0, base), Path().M(0, 142).C(0, 100, 52, 100, 52, 142).L(52, base)]
    e = [Path().M(-6, 146).L(62, 146).C(62, 102, -6, 100, -6, 144).C(-6, 182, 40, 192, 60, 170)]
    t = [Path().M(12, 64).L(12, 156).C(12, 180, 32, 184, 48, 174), Path().M(-8, xh + 2).L(42, xh + 2)]
    return [("P", P, -17, 85), ("i", i, -17, 17), ("n", n, -17, 69), ("n", n, -17, 69), ("e", e, -23, 79),
            ("t", t, -25, 65)]


def wordmark_paths(x0=44, gap=10):
    out, heart_pos, x = [], None, x0
    first = True
    for name, paths, lo, hi in letter_skeletons():
        if first:
            ox = x - lo
            first = False
        else:
            ox = x + gap - lo
        for p in paths:
            out.append(p.move(ox, 0))
        if name == "i":
            heart_pos = (ox, 72)
        x = ox + hi
    return out, heart_pos, x


def logo():
    d = Document(640, 300)
    paths, hp, right = wordmark_paths(60)
    dx = (640 - (right + 60)) / 2
    paths = [p.move(dx, 20) for p in paths]
    hp = (hp[0] + dx, hp[1] + 20)
    allp = Path()
    for p in paths:
        allp = allp + p
    hrt = heart(hp[0], hp[1], 44, 40)
    w = STROKE
    ow = w + 22
    # soft shadow, paper thickness, white outline
    d.add(stroke(allp.move(8, 16), "shadow", ow + 6, opacity=0.16),
          fill(hrt.move(8, 16), "shadow", opacity=0.16),
          stroke(allp.move(0, 9), "#C9A2E2", ow), stroke(hrt.move(0, 9), "#C9A2E2", 22), fill(hrt.move(0, 9), "#C9A2E2"),
          stroke(allp, "white", ow), stroke(hrt, "white", 22), fill(hrt, "white"))
    # letters: a darker rim low right, the main pink, a shine up left
    d.add(stroke(allp, "#D95C8A", w), stroke(allp.move(-2, -3), "#F27FA8", w - 4),
          stroke(allp.move(-5, -7), "#FFB8D2", w * 0.28, opacity=0.9))
    d.add(fill(hrt, "#D95C8A"), fill(hrt.scale(0.9, 0.9, hp[0], hp[1]).move(-1.5, -2), "#F27FA8"),
          fill(ellipse(hp[0] - 9, hp[1] - 8, 6, 4, -35), "white", opacity=0.85))
    # a small crown on the P and sparkles
    st = Sticker(outline=5)
    crown_parts(st, 0, 0, 0.52, gem="sky")
    els = st.elements()
    d.add('<g transform="translate(%g %g) rotate(-14)">' % (paths[0].curve_bbox()[0] + 22, 44) + "".join(els) + "</g>")
    for (x, y, r) in ((right + dx + 26, 70, 20), (right + dx + 8, 128, 10), (58 + dx - 30, 214, 12)):
        d.add(fill(sparkle(x, y, r + 6, 0.24), "white", opacity=0.9), fill(sparkle(x, y, r, 0.22), "gold"))
    return d


# ------------------------------------------------------------ motifs for patterns

def motif_hanger(cx, cy, s):
    p = Path().M(cx - 4 * s, cy - 14 * s).C(cx - 4 * s, cy - 22 * s, cx + 7 * s, cy - 22 * s, cx + 6 * s, cy - 14 * s) \
        .C(cx + 5 * s, cy - 10 * s, cx, cy - 10 * s, cx, cy - 5 * s)
    p2 = Path().M(cx, cy - 5 * s).L(cx - 22 * s, cy + 10 * s).Q(cx - 25 * s, cy + 14 * s, cx - 20 * s, cy + 14 * s) \
        .L(cx + 20 * s, cy + 14 * s).Q(cx + 25 * s, cy + 14 * s, cx + 22 * s, cy + 10 * s).Z()
    return p, p2


def pattern(d, rng, color, alpha, area, step=120, scale=1.0, kinds=("heart", "star", "hanger", "sparkle")):
    x0, y0, x1, y1 = area
    row = 0
    y = y0
    while y < y1 + step:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1 + step:
            k = kinds[(row * 3 + int(x / step)) % len(kinds)]
            jx, jy = rng.uniform(-14, 14), rng.uniform(-14, 14)
            rot = rng.uniform(-24, 24)
            s = scale * rng.uniform(0.85, 1.15)
            cx, cy = x + jx, y + jy
            if k == "heart":
                d.add(fill(heart(cx, cy, 36 * s).rotate(rot, cx, cy), color, opacity=alpha))
            elif k == "star":
                d.add(fill(star(cx, cy, 22 * s, 10 * s, round_out=4 * s, round_in=2 * s).rotate(rot, cx, cy), color, opacity=alpha))
            elif k == "sparkle":
                d.add(fill(sparkle(cx, cy, 16 * s), color, opacity=alpha))
            else:
                a, b = motif_hanger(cx, cy, 1.25 * s)
                d.add(stroke((a + b).rotate(rot, cx, cy), color, 5 * s, opacity=alpha))
            x += step
        y += step * 0.87
        row += 1


def loading_bg():
    d = Document(W, H)
    g = d.linear(0, 0, 0, H, [(0, "#FFD9E8"), (0.55, "#F6D3F0"), (1, "#DCCBF6")])
    d.add(fill(rrect(0, 0, W, H, 0), g))
    # big soft circles for depth
    for (x, y, r, c, a) in ((80, 240, 260, "white", 0.25), (660, 520, 220, "#FFF0F6", 0.35), (120, 1180, 300, "#EBDDFB", 0.45),
                            (640, 1420, 260, "white", 0.22)):
        d.add(fill(circle(x, y, r), c, opacity=a))
    rng = random.Random(7)
    pattern(d, rng, "white", 0.42, (0, 0, W, H), step=132)
    # glow behind the wordmark
    gl = d.radial(360, 560, 340, [(0, "#FFFFFF", 0.85), (0.5, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])
    d.add(fill(circle(360, 560, 340), gl))
    # scalloped ground strip at the bottom, like a stage lip
    base = Path().M(0, 1400)
    for i in range(9):
        base.Q(i * 80 + 40, 1372, i * 80 + 80, 1400)
    base.L(W, H).L(0, H).Z()
    d.add(fill(base.move(0, 8), "#B79AE0", opacity=0.5), fill(base, "#CDB3EE"))
    for i in range(9):
        d.add(fill(circle(i * 80 + 40, 1404, 7), "white", opacity=0.7))
    return d


# ------------------------------------------------------------ curtain

def drape(d, x0, x1, hem, pleats, flip=False):
    """Velvet drape from x0 to x1, pleats shaded with horizontal gradients."""
    pw = (x1 - x0) / pleats
    # a solid backing so the curtain covers the whole screen even between the hem scallops
    d.add(fill(rrect(x0, 0, x1 - x0, H, 0), "#C4527C"))
    for i in range(pleats):
        a = x0 + i * pw
        b = a + pw
        depth = 26 + 10 * math.sin(i * 1.7)
        yb = hem + depth * (0.5 if (i % 2) else 1.0)
        g = d.linear(a, 0, b, 0, [(0, "#D45C87"), (0.3, "#F58BB0"), (0.55, "#FFB3CD"), (0.8, "#EE86AC"), (1, "#CF5A84")])
        p = Path().M(a - 1, 0).L(b + 1, 0).L(b + 1, yb - 24).Q(b, yb + 4, (a + b) / 2, yb + 6).Q(a, yb + 4, a - 1, yb - 24).Z()
        d.add(fill(p, g))
    # hem trim
    hemp = Path()
    for i in range(pleats):
        a = x0 + i * pw
        b = a + pw
        depth = 26 + 10 * math.sin(i * 1.7)
        yb = hem + depth * (0.5 if (i % 2) else 1.0)
        hemp.M(a + 4, yb - 20).Q(a + 4, yb - 2, (a + b) / 2, yb).Q(b - 4, yb - 2, b - 4, yb - 20)
    d.add(stroke(hemp, "gold", 7), stroke(hemp.move(-1, -2), "#FFE49A", 2.5))


def curtain_stars(d, x0, x1, rng, y1=1480):
    for k in range(26):
        x = rng.uniform(x0 + 20, x1 - 20)
        y = rng.uniform(300, y1)
        r = rng.uniform(7, 14)
        if k % 3 == 0:
            d.add(fill(star(x, y, r, r * 0.48, round_out=r * 0.2, round_in=r * 0.1), "#FFE49A", opacity=0.8))
        else:
            d.add(fill(sparkle(x, y, r), "white", opacity=0.7))


def valance(d):
    top = Path().M(0, 0).L(W, 0).L(W, 150)
    n = 6
    for i in range(n):
        xa = W - i * W / n
        xb = xa - W / n
        top.Q((xa + xb) / 2, 250, xb, 150)
    top.Z()
    d.add(fill(top.move(0, 10), "shadow", opacity=0.18))
    g = d.linear(0, 0, 0, 240, [(0, "#C84F7C"), (0.6, "#E56F98"), (1, "#D75E88")])
    d.add(fill(top, g))
    tr = Path().M(W, 150)
    for i in range(n):
        xa = W - i * W / n
        xb = xa - W / n
        tr.Q((xa + xb) / 2, 250, xb, 150)
    d.add(stroke(tr.move(0, -8), "gold", 9), stroke(tr.move(-1, -11), "#FFE49A", 3))
    for i in range(n):
        xa = W - i * W / n
        xb = xa - W / n
        d.add(fill(circle((xa + xb) / 2, 202 - 8 + 8, 9), "gold"), fill(circle((xa + xb) / 2 - 3, 199, 3), "#FFF4C9"))
    d.add(stroke(line((0, 40), (W, 40)), "#B9456F", 4, opacity=0.5))


def bow(d, cx, cy, s=1.0):
    st = Sticker(outline=6)
    P = lambda x, y: (cx + x * s, cy + y * s)
    lo = Path().M(*P(0, 0)).C(*P(-30, -70), *P(-120, -60), *P(-104, 4)).C(*P(-96, 40), *P(-40, 30), *P(0, 0)).Z()
    tl = Path().M(*P(-6, 6)).C(*P(-30, 40), *P(-50, 90), *P(-60, 130)).L(*P(-30, 118)).L(*P(-16, 140)).C(*P(-8, 90), *P(0, 40), *P(6, 6)).Z()
    st.part(tl, "#E56F98", shade=True)
    st.part(tl.mirror_x(cx), "#E56F98", shade=True)
    st.new_layer()
    st.part(lo, "#F58BB0", shade="#E06F97")
    st.part(lo.mirror_x(cx), "#F58BB0", shade="#E06F97")
    st.detail(stroke(Path().M(*P(-14, -6)).C(*P(-40, -40), *P(-80, -40), *P(-86, -6)), "#FFC2D8", 6 * s),
              stroke(Path().M(*P(14, -6)).C(*P(40, -40), *P(80, -40), *P(86, -6)), "#FFC2D8", 6 * s))
    st.new_layer()
    st.part(rrect(*P(-22, -24), 44 * s, 48 * s, 16 * s), "#D95C8A", hl="#F27FA8")
    d.add(st.elements())


def curtain_half(left=True, with_stars=True):
    d = Document(W // 2, H)
    drape(d, 0, W / 2, H - 60, 5)
    rng = random.Random(11 if left else 12)
    if with_stars:
        curtain_stars(d, 0, W / 2, rng)
    # the inner edge gets a gold trim so the two halves read as a pair when they close
    ex = W / 2 - 6 if left else 6
    d.add(stroke(line((ex, 0), (ex, H - 40)), "gold", 10), stroke(line((ex - 2, 0), (ex - 2, H - 40)), "#FFE49A", 3))
    return d


def curtain_full():
    d = Document(W, H)
    drape(d, 0, W, H - 60, 10)
    curtain_stars(d, 0, W, random.Random(5))
    d.add(stroke(line((360, 0), (360, H - 40)), "gold", 10), stroke(line((358, 0), (358, H - 40)), "#FFE49A", 3))
    valance(d)
    bow(d, 360, 200, 1.35)
    return d


def curtain_top():
    d = Document(W, 400)
    valance(d)
    bow(d, 360, 210, 1.0)
    return d


PIECES = {
    "logo": logo,
    "loading_bg": loading_bg,
    "curtain": curtain_full,
    "curtain_left": lambda: curtain_half(True),
    "curtain_right": lambda: curtain_half(False),
    "curtain_top": curtain_top,
}
