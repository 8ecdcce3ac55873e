"""Theme badges (256 x 256, one strong symbol each) and runway backgrounds (720 x 1560)."""
import math
import random

from common.colour import PLUM, dark, light, mix
from common import poly
from common.path import (Path, band, circle, clip, ellipse, heart, line, poly_path, polygon, rounded_poly,
                         rrect, smooth, sparkle, star)
from common.svg import Document
from sticker import Sticker, fill, gloss_arc, gloss_line, stroke

B = 256
W, H = 720, 1560

# theme number -> name, badge colour, background palette
THEMES = {
    1: "UniversityGirls", 2: "Casual", 3: "NightParty", 4: "Princess", 5: "RomanticNight",
    6: "CoffeeDate", 7: "RedCarpet", 8: "StreetStyle", 9: "MusicIdol",
}


def twinkle(cx, cy, r, color="white", opacity=1.0):
    return fill(sparkle(cx, cy, r), color, opacity=opacity)


def badge_base(d, color, motif="dots"):
    body = rrect(10, 10, 226, 226, 48)
    d.add(fill(body.move(4, 6), "shadow", opacity=0.14), stroke(body, "white", 12))
    g = d.linear(0, 10, 0, 236, [(0, light(color, 0.35)), (1, color)])
    d.add(fill(body, g))
    d.add(fill(clip(circle(40, 30, 150), [(10, 10), (236, 10), (236, 236), (10, 236)], 10), "white", opacity=0.12))
    col = light(color, 0.6)
    for i, (x, y) in enumerate([(40, 44), (206, 40), (30, 128), (214, 124), (44, 206), (204, 208), (122, 28), (126, 222)]):
        if motif == "stars":
            d.add(fill(star(x, y, 9, 4, round_out=1.5, round_in=1), col, opacity=0.8))
        elif motif == "hearts":
            d.add(fill(heart(x, y, 14), col, opacity=0.8))
        else:
            d.add(fill(circle(x, y, 5 if i % 2 else 3.5), col, opacity=0.8))


def badge(color, motif, draw):
    d = Document(B)
    badge_base(d, color, motif)
    draw(d)
    return d


# ------------------------------------------------------------ badge symbols

def sym_university(d):
    st = Sticker(outline=6)
    books = [(52, 150, 150, 34, "rose", -3), (62, 116, 132, 34, "sky", 2), (56, 84, 140, 32, "butter", -2)]
    for x, y, w, h, c, rot in books:
        b = rrect(x, y, w, h, 8).rotate(rot, x + w / 2, y + h / 2)
        st.part(b, c, shade=True)
    for x, y, w, h, c, rot in books:
        st.detail(fill(rrect(x + w - 26, y + 6, 18, h - 12, 4).rotate(rot, x + w / 2, y + h / 2), "white"),
                  fill(rrect(x + 12, y + h / 2 - 3, w - 50, 6, 3).rotate(rot, x + w / 2, y + h / 2), light(c, 0.45)))
    st.new_layer()
    board = rounded_poly([(124, 30), (204, 58), (124, 86), (44, 58)], 6)
    st.part(Path().M(84, 66).L(164, 66).L(164, 92).Q(124, 110, 84, 92).Z(), "#6A4A86")
    st.part(board, "#7A58A0", hl="#9A7CC0")
    st.detail(fill(circle(124, 58, 6), "gold"), stroke(Path().M(124, 58).L(178, 70).L(180, 104), "gold", 4))
    st.part(ellipse(180, 110, 7, 10), "gold")
    d.add(st.elements())


def sym_casual(d):
    st = Sticker(outline=6)
    patch = rrect(96, 34, 118, 120, 20).rotate(8, 155, 94)
    st.part(patch, "#7FB2EC", shade="#6FA2E0")
    st.detail(stroke(rrect(106, 44, 98, 100, 14).rotate(8, 155, 94), "#C6DDF7", 3, dash="6 5"),
              stroke(Path().M(122, 66).Q(150, 96, 186, 72).rotate(8, 155, 94), "#5C8FD0", 3))
    st.new_layer()
    shoe = Path().M(28, 170).C(26, 150, 40, 136, 60, 134).L(88, 110).C(96, 104, 106, 106, 112, 114).C(126, 132, 150, 140, 186, 146) \
        .C(214, 150, 222, 168, 218, 182).L(34, 186).C(28, 184, 28, 178, 28, 170).Z()
    st.part(shoe, "pink", shade=True)
    st.part(rrect(24, 176, 200, 24, 12), "white")
    st.detail(fill(rrect(24, 190, 200, 10, (0, 0, 10, 10)), "#EDE4F2"),
              fill(Path().M(28, 170).C(26, 152, 38, 140, 58, 138).L(66, 174).Z(), light("pink", 0.35)),
              fill(Path().M(186, 146).C(214, 150, 222, 168, 218, 182).L(182, 182).C(184, 166, 184, 154, 186, 146).Z(), "#EE93B3"),
              *[stroke(line((92 + i * 14, 122 + i * 5), (104 + i * 14, 112 + i * 5)), "white", 5) for i in range(3)],
              stroke(line((54, 186), (214, 186)), "#D9CBE3", 3, dash="8 6"),
              fill(star(130, 160, 11, 5, round_out=2, round_in=1), "white"))
    d.add(st.elements())


def sym_disco(d):
    st = Sticker(outline=6)
    st.bar(line((124, 10), (124, 52)), "#B7A9C9", 5)
    st.new_layer()
    cx, cy, r = 124, 128, 74
    st.part(circle(cx, cy, r), "#C9BCE0")
    tiles = []
    rng = random.Random(3)
    for j in range(-4, 5):
        y0 = cy + j * 17
        for i in range(-5, 6):
            x = cx + i * 15.5 + (7 if j % 2 else 0)
            if math.hypot(x - cx, y0 - cy) > r - 12:
                continue
            shade = rng.random()
            c = "#F4F0FB" if shade > 0.8 else ("#B3A3D3" if shade < 0.3 else "#DCD2EE")
            if (x - cx) + (y0 - cy) > 40:
                c = mix(c, "#8E6CC8", 0.25)
            tiles.append(fill(rrect(x - 6.5, y0 - 7.5, 13, 15, 3), c))
    st.detail(*tiles)
    st.detail(stroke(Path().arc(cx, cy, r * 0.94, r * 0.94, 200, 250, move=True), "white", 6, opacity=0.8))
    st.part(rrect(112, 46, 24, 12, 4), "#9E8CBF")
    d.add(st.elements())
    for x, y, rr, c in ((46, 64, 16, "white"), (206, 84, 12, "butter"), (200, 194, 18, "white"), (44, 190, 10, "pink")):
        d.add(twinkle(x, y, rr, c))


def sym_princess(d):
    st = Sticker(outline=6)
    tiara = rounded_poly([(30, 168), (46, 108), (84, 140), (124, 60), (164, 140), (202, 108), (218, 168), (124, 150)],
                         [8, 6, 6, 8, 6, 6, 8, 30])
    st.part(tiara, "gold", shade="#E3A83B")
    for x, y, r in ((46, 100, 12), (124, 52, 14), (202, 100, 12)):
        st.part(circle(x, y, r), "#FFD874")
    st.detail(fill(heart(124, 118, 40), "rose"), fill(heart(118, 112, 12), light("rose", 0.6)),
              fill(circle(74, 150, 8), "sky"), fill(circle(174, 150, 8), "sky"),
              fill(circle(72, 148, 3), "white"), fill(circle(172, 148, 3), "white"),
              gloss_line(56, 136, 62, 124, 5, 0.7))
    d.add(st.elements())
    d.add(twinkle(206, 54, 16), twinkle(40, 206, 12), twinkle(214, 200, 9, "butter"))


def crescent_path(cx, cy, r, ix, iy, ir, n=96):
    """The part of circle (cx, cy, r) outside circle (ix, iy, ir), as one flat outline."""
    outer = poly.circle(cx, cy, r, n)
    keep = [p for p in outer if math.hypot(p[0] - ix, p[1] - iy) > ir]
    # start the run right after the bite so the kept points are contiguous
    idx = [i for i, p in enumerate(outer) if math.hypot(p[0] - ix, p[1] - iy) > ir]
    start = next(i for i in idx if (i - 1) % n not in idx)
    run = [outer[(start + k) % n] for k in range(len(keep))]
    a0 = math.atan2(run[-1][1] - iy, run[-1][0] - ix)
    a1 = math.atan2(run[0][1] - iy, run[0][0] - ix)
    while a1 > a0:
        a1 -= 2 * math.pi
    back = [(ix + ir * math.cos(a0 + (a1 - a0) * k / 40), iy + ir * math.sin(a0 + (a1 - a0) * k / 40)) for k in range(41)]
    return poly_path([run + back])


def sym_romantic(d):
    st = Sticker(outline=6)
    crescent = crescent_path(112, 118, 78, 150, 92, 70)
    st.part(crescent, "butter", shade="#F5D27A")
    st.detail(fill(circle(70, 150, 8), "#F5D27A"), fill(circle(92, 178, 5), "#F5D27A"), fill(circle(60, 110, 5), "#F5D27A"))
    st.new_layer()
    st.bar(line((176, 60), (176, 120)), "white", 3)
    st.new_layer()
    st.part(heart(176, 146, 64), "rose", shade=True)
    st.detail(fill(ellipse(160, 132, 8, 5, -35), "white", opacity=0.8))
    d.add(st.elements())
    for x, y, r in ((196, 40, 12), (60, 44, 9), (214, 206, 10), (130, 214, 7)):
        d.add(fill(star(x, y, r, r * 0.45, round_out=r * 0.2, round_in=r * 0.1), "white"))


def sym_coffee(d):
    st = Sticker(outline=6)
    st.part(ellipse(124, 196, 92, 20), "white")
    st.detail(fill(ellipse(124, 194, 64, 11), "#F0E6EE"))
    st.new_layer()
    st.bar(Path().M(186, 120).C(226, 114, 226, 170, 184, 170), "cream", 14)
    cup = Path().M(52, 100).L(196, 100).C(196, 160, 176, 196, 124, 196).C(72, 196, 52, 160, 52, 100).Z()
    st.part(cup, "#FFF4EA", shade="#F2DFCE")
    st.detail(fill(ellipse(124, 102, 72, 16), "#B07A5A"), fill(ellipse(124, 104, 64, 12), "#C99068"),
              fill(heart(124, 104, 34, 18), "#FFF4EA"),
              fill(rrect(62, 132, 124, 14, 7), "pink"))
    d.add(st.elements())
    for x in (96, 124, 152):
        d.add(stroke(Path().M(x, 84).C(x - 12, 70, x + 12, 58, x, 40), "white", 7, opacity=0.85))
    d.add(fill(heart(206, 50, 26), "rose"), fill(heart(40, 56, 18), "white", opacity=0.8))


def sym_redcarpet(d):
    st = Sticker(outline=6)
    carpet = Path().M(92, 100).L(156, 100).L(226, 226).L(22, 226).Z()
    st.part(carpet, "#E4506E", shade="#C9405E")
    st.detail(stroke(line((96, 106), (34, 220)), "gold", 4), stroke(line((152, 106), (214, 220)), "gold", 4))
    st.new_layer()
    for x, y, s in ((54, 150, 1.0), (196, 150, 1.0)):
        st.part(rrect(x - 6 * s, y - 40 * s, 12 * s, 60 * s, 6 * s), "gold")
        st.part(circle(x, y - 44 * s, 10 * s), "#FFD874")
    st.detail(stroke(Path().M(54, 112).Q(80, 136, 106, 116), "#B8304E", 7), stroke(Path().M(196, 112).Q(170, 136, 144, 116), "#B8304E", 7))
    st.new_layer()
    cam = rrect(78, 40, 96, 62, 14)
    st.part(cam, "#8C7BA8", shade=True)
    st.part(rrect(92, 28, 28, 16, 5), "#6E5E8C")
    st.detail(fill(circle(126, 72, 22), "white"), fill(circle(126, 72, 16), PLUM), fill(circle(126, 72, 9), "#6E9EE8"),
              fill(circle(120, 66, 4), "white"), fill(rrect(150, 48, 16, 10, 3), "butter"))
    d.add(st.elements())
    d.add(fill(sparkle(190, 36, 30, 0.2), "white", opacity=0.6), fill(sparkle(190, 36, 22, 0.2), "butter"),
          fill(circle(190, 36, 7), "white"))


def sym_street(d):
    st = Sticker(outline=6)
    can = rrect(132, 74, 62, 134, 14)
    st.part(can, "coral", shade=True)
    st.part(rrect(146, 52, 34, 26, 8), "#C9BCD6")
    st.part(rrect(154, 36, 18, 18, 5), "#8C7BA8")
    st.detail(fill(rrect(132, 120, 62, 36, 0), "#FFE49A"), fill(star(163, 138, 13, 6, round_out=2, round_in=1), "coral"),
              gloss_line(144, 90, 144, 196, 6, 0.55))
    st.new_layer()
    crown = Path().M(24, 132).C(22, 82, 56, 60, 90, 60).C(124, 60, 146, 86, 144, 128).Q(84, 112, 24, 132).Z()
    brim = Path().M(80, 122).C(112, 114, 150, 120, 170, 140).C(150, 152, 110, 146, 84, 140).Z()
    st.part(crown.rotate(-12, 84, 110), "teal", shade=True)
    st.part(brim.rotate(-12, 84, 110), dark("teal", 0.12))
    st.part(circle(88, 62, 7).rotate(-12, 84, 110), dark("teal", 0.15))
    st.detail(fill(heart(74, 100, 26).rotate(-12, 84, 110), "white"))
    d.add(st.elements())
    for i, (x, y, r) in enumerate(((196, 32, 6), (214, 48, 4), (206, 22, 3), (222, 30, 5), (188, 16, 3))):
        d.add(fill(circle(x, y, r), ("pink", "lavender", "mint", "butter", "sky")[i]))


def sym_music(d):
    st = Sticker(outline=6)
    st.part(rounded_poly([(108, 124), (140, 124), (132, 222), (116, 222)], 6).rotate(-18, 124, 124), "rose", shade=True)
    st.part(rrect(100, 112, 48, 20, 8).rotate(-18, 124, 124), "gold")
    st.new_layer()
    head = circle(140, 76, 44)
    st.part(head, "#D8CEE8", shade="#C0B3D6")
    grid = []
    for i in range(-3, 4):
        off = i * 11
        half = math.sqrt(max(0.0, 36 ** 2 - off ** 2))
        for ux, uy in ((0.7071, 0.7071), (0.7071, -0.7071)):
            nx, ny = -uy, ux
            c0 = (140 + nx * off, 76 + ny * off)
            grid.append(stroke(line((c0[0] - ux * half, c0[1] - uy * half), (c0[0] + ux * half, c0[1] + uy * half)), "#B3A3CC", 3))
    st.detail(*[g for g in grid])
    st.detail(gloss_arc(140, 76, 34, 200, 250, 6, 0.9))
    d.add(st.elements())
    st2 = Sticker(outline=5)
    st2.bar(Path().M(52, 120).L(52, 66).L(80, 58).L(80, 108), "violet", 7)
    st2.part(ellipse(44, 122, 12, 9, -20), "violet")
    st2.part(ellipse(72, 110, 12, 9, -20), "violet")
    st2.new_layer()
    st2.bar(line((206, 150), (206, 196)), "teal", 7)
    st2.part(ellipse(198, 198, 12, 9, -20), "teal")
    st2.bar(Path().M(206, 150).Q(222, 156, 222, 172), "teal", 7)
    d.add(st2.elements())
    d.add(twinkle(206, 56, 14), twinkle(40, 190, 10, "butter"))


BADGES = {
    1: ("#A9D4F5", "dots", sym_university),
    2: ("#9FDEC4", "dots", sym_casual),
    3: ("#9C84D4", "stars", sym_disco),
    4: ("#F7A8C4", "stars", sym_princess),
    5: ("#8F97D8", "stars", sym_romantic),
    6: ("#FFC9A3", "hearts", sym_coffee),
    7: ("#FFD98A", "stars", sym_redcarpet),
    8: ("#7FD3C4", "dots", sym_street),
    9: ("#E9A0D0", "dots", sym_music),
}


# ------------------------------------------------------------ runway backgrounds

HORIZON = 760          # where the runway meets the back wall
RUN_TOP = (292, 428)   # runway width at the back
RUN_BOT = (-80, 800)   # and at the bottom edge (wider than the screen)


def run_edge(t, side):
    """Point on the runway edge, t = 0 at the back, 1 at the bottom."""
    a = RUN_TOP[0] if side < 0 else RUN_TOP[1]
    b = RUN_BOT[0] if side < 0 else RUN_BOT[1]
    return (a + (b - a) * t, HORIZON + (H - HORIZON) * t)


def perspective_t(k, n):
    return (k / n) ** 1.7


def sky(d, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    d.add(fill(rrect(0, 0, W, HORIZON + 40, 0), d.linear(0, 0, 0, HORIZON + 40, stops)))


def floor(d, near, far):
    d.add(fill(rrect(0, HORIZON, W, H - HORIZON, 0), d.linear(0, HORIZON, 0, H, [(0, far), (1, near)])))
    d.add(fill(rrect(0, HORIZON - 6, W, 14, 0), dark(far, 0.12), opacity=0.6))


def runway(d, carpet, edge, lights, stripe=None, dashes=None):
    pl = [run_edge(0, -1), run_edge(0, 1), run_edge(1, 1), run_edge(1, -1)]
    d.add(fill(polygon([(p[0], p[1] + 14) for p in pl]), "shadow", opacity=0.12))
    g = d.linear(0, HORIZON, 0, H, [(0, dark(carpet, 0.1)), (0.5, carpet), (1, light(carpet, 0.12))])
    d.add(fill(polygon(pl), g))
    # raised edge of the runway
    for side in (-1, 1):
        a, b = run_edge(0, side), run_edge(1, side)
        d.add(stroke(line(a, b), "white", 14), stroke(line(a, b), edge, 8))
    if stripe:
        for k in range(1, 9):
            t0, t1 = perspective_t(k - 0.5, 8), perspective_t(k - 0.1, 8)
            l0, r0, l1, r1 = run_edge(t0, -1), run_edge(t0, 1), run_edge(t1, -1), run_edge(t1, 1)
            d.add(fill(polygon([l0, r0, r1, l1]), stripe, opacity=0.14))
    if dashes:
        for k in range(0, 10):
            t0, t1 = perspective_t(k + 0.15, 10), perspective_t(k + 0.6, 10)
            c0 = ((run_edge(t0, -1)[0] + run_edge(t0, 1)[0]) / 2, run_edge(t0, 1)[1])
            c1 = ((run_edge(t1, -1)[0] + run_edge(t1, 1)[0]) / 2, run_edge(t1, 1)[1])
            w0, w1 = 4 + 10 * t0, 4 + 10 * t1
            d.add(fill(polygon([(c0[0] - w0, c0[1]), (c0[0] + w0, c0[1]), (c1[0] + w1, c1[1]), (c1[0] - w1, c1[1])]), dashes))
    for k in range(1, 12):
        t = perspective_t(k, 11.5)
        r = 3 + 9 * t
        for side in (-1, 1):
            x, y = run_edge(t, side)
            x += -side * (6 + 6 * t)
            d.add(fill(circle(x, y, r * 1.9), lights, opacity=0.25), fill(circle(x, y, r), "white"), fill(circle(x, y, r * 0.6), lights))


def arch(d, color, trim, emblem=None, glow=None):
    """The portal at the far end of the runway, with the theme's emblem on top."""
    cx = 360
    outer = Path().M(cx - 170, HORIZON + 6).L(cx - 170, 520).C(cx - 170, 380, cx + 170, 380, cx + 170, 520).L(cx + 170, HORIZON + 6).Z()
    inner = Path().M(cx - 118, HORIZON + 6).L(cx - 118, 540).C(cx - 118, 436, cx + 118, 436, cx + 118, 540).L(cx + 118, HORIZON + 6).Z()
    d.add(fill(outer.move(6, 8), "shadow", opacity=0.14), stroke(outer, "white", 10), fill(outer, color))
    d.add(fill(band(outer, 380, 470, steps=10), light(color, 0.2)))
    d.add(fill(inner, glow or light(color, 0.55)))
    d.add(stroke(inner, trim, 8), stroke(inner.move(-2, -2), light(trim, 0.5), 2.5))
    for k in range(9):
        a = math.radians(180 + k * 22.5)
        x, y = cx + 144 * math.cos(a), 520 + 112 * math.sin(a)
        d.add(fill(circle(x, y, 7), "white"), fill(circle(x, y, 4.5), trim))
    if emblem:
        d.add('<g transform="translate(%g %g) scale(0.9)">' % (cx - 111, 248) + emblem_svg(emblem) + "</g>")


def emblem_svg(draw):
    e = Document(B)
    draw(e)
    return "".join(e.body)


def props_layer(d, items):
    for it in items:
        d.add(it)


def cloud(x, y, s, color="white", alpha=0.9):
    p = smooth([(x - 60 * s, y + 14 * s), (x - 52 * s, y - 8 * s), (x - 24 * s, y - 16 * s), (x - 8 * s, y - 36 * s),
                (x + 26 * s, y - 34 * s), (x + 40 * s, y - 12 * s), (x + 62 * s, y - 6 * s), (x + 64 * s, y + 14 * s)])
    return [fill(p.move(4, 6), "shadow", opacity=0.06), fill(p, color, opacity=alpha)]


def sticker_els(build, outline=5, alpha=None, shadow=True):
    st = Sticker(outline=outline, outline_alpha=alpha)
    build(st)
    return st.elements(shadow=shadow)


def tree(x, y, s, leaf="#9FDEC4", trunk="#B98A6A"):
    def b(st):
        st.part(rrect(x - 9 * s, y - 20 * s, 18 * s, 60 * s, 6 * s), trunk)
        st.new_layer()
        st.part(smooth([(x - 56 * s, y - 40 * s), (x - 54 * s, y - 96 * s), (x - 14 * s, y - 132 * s), (x + 34 * s, y - 124 * s),
                        (x + 60 * s, y - 80 * s), (x + 50 * s, y - 34 * s), (x, y - 22 * s)]), leaf, shade=True, hl=True)
    return sticker_els(b, 4)


def bush(x, y, s, col="#8ED4B5", flower=None):
    def b(st):
        st.part(smooth([(x - 60 * s, y), (x - 56 * s, y - 34 * s), (x - 24 * s, y - 56 * s), (x + 16 * s, y - 54 * s),
                        (x + 52 * s, y - 38 * s), (x + 62 * s, y)]), col, shade=True)
        if flower:
            for i, (fx, fy) in enumerate(((-30, -30), (6, -42), (34, -22), (-6, -16))):
                st.detail(fill(circle(x + fx * s, y + fy * s, 7 * s), flower), fill(circle(x + fx * s, y + fy * s, 3 * s), "butter"))
    return sticker_els(b, 4)


def string_lights(y0, sag, colors, x0=-10, x1=W + 10, n=11, wire="#8C7BA8"):
    els = []
    p = Path().M(x0, y0).Q((x0 + x1) / 2, y0 + 2 * sag, x1, y0)
    els.append(stroke(p, wire, 3))
    for k in range(n):
        t = (k + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 2 * sag) + t * t * y0
        c = colors[k % len(colors)]
        els += [fill(circle(x, y + 12, 16), c, opacity=0.25), fill(ellipse(x, y + 12, 7, 10), "white"),
                fill(ellipse(x, y + 12, 5, 8), c), fill(rrect(x - 4, y, 8, 6, 2), wire)]
    return els


def beam(x, y, angle, length, width, color, alpha=0.18):
    a = math.radians(angle)
    ux, uy = math.sin(a), math.cos(a)
    nx, ny = uy, -ux
    p = polygon([(x - nx * 10, y - ny * 10), (x + nx * 10, y + ny * 10),
              (x + ux * length + nx * width, y + uy * length + ny * width), (x + ux * length - nx * width, y + uy * length - ny * width)])
    return fill(p, color, opacity=alpha)


def stars_field(rng, n, area, color="white", alpha=0.9):
    x0, y0, x1, y1 = area
    els = []
    for k in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(3, 9)
        if k % 3 == 0:
            els.append(fill(sparkle(x, y, r * 1.6), color, opacity=alpha))
        else:
            els.append(fill(circle(x, y, r * 0.45), color, opacity=alpha * 0.8))
    return els


def spotlight(x, y, s, flip=False, body="#8C7BA8"):
    def b(st):
        st.part(rounded_poly([(x - 26 * s, y - 20 * s), (x + 26 * s, y - 20 * s), (x + 36 * s, y + 30 * s), (x - 36 * s, y + 30 * s)], 8 * s), body)
        st.detail(fill(ellipse(x, y + 30 * s, 34 * s, 10 * s), "butter"))
    return sticker_els(b, 4)


def speaker_box(x, y, w, h, col="#6A5A8A"):
    def b(st):
        st.part(rrect(x, y, w, h, 14), col, shade=True)
        st.detail(fill(circle(x + w / 2, y + h * 0.32, w * 0.26), dark(col, 0.25)), fill(circle(x + w / 2, y + h * 0.32, w * 0.12), light(col, 0.3)),
                  fill(circle(x + w / 2, y + h * 0.72, w * 0.36), dark(col, 0.25)), fill(circle(x + w / 2, y + h * 0.72, w * 0.16), light(col, 0.3)))
    return sticker_els(b, 4)


def pot_plant(x, y, s, pot="#F7A8C4", leaf="#7FCFA9"):
    def b(st):
        for a in (-40, -15, 12, 38):
            st.part(ellipse(x + a * 0.9 * s, y - 70 * s - abs(a) * -0.3 * s, 16 * s, 44 * s, a), leaf)
        st.new_layer()
        st.part(rounded_poly([(x - 40 * s, y - 40 * s), (x + 40 * s, y - 40 * s), (x + 30 * s, y + 20 * s), (x - 30 * s, y + 20 * s)], 8 * s), pot, shade=True)
        st.detail(fill(rrect(x - 42 * s, y - 44 * s, 84 * s, 14 * s, 6 * s), dark(pot, 0.1)))
    return sticker_els(b, 4)


def stanchion(x, y, s=1.0):
    def b(st):
        st.part(rrect(x - 7 * s, y - 110 * s, 14 * s, 110 * s, 7 * s), "gold")
        st.part(circle(x, y - 116 * s, 14 * s), "#FFD874")
        st.part(ellipse(x, y, 30 * s, 9 * s), "#E3A83B")
    return sticker_els(b, 4)


def rope(x0, x1, y, sag):
    p = Path().M(x0, y).Q((x0 + x1) / 2, y + 2 * sag, x1, y)
    return [stroke(p, "white", 16), stroke(p, "#C9405E", 10), stroke(p.move(0, -2), "#E4607E", 3)]


# --- theme scenes

def scene_university(d):
    sky(d, "#BFE0FA", "#E8F4FD")
    props_layer(d, cloud(120, 180, 1.2) + cloud(600, 120, 1.0) + cloud(520, 300, 0.7))
    # campus hall behind the arch
    def hall(st):
        st.part(rrect(60, 360, 600, 400, 10), "#FFF4EA")
        st.part(rounded_poly([(40, 372), (360, 230), (680, 372)], 10), "#F7A8C4", shade=True)
        st.detail(*[fill(rrect(84 + i * 92, 400, 36, 360, 8), "#F4E2D2") for i in range(7)],
                  fill(circle(360, 318, 34), "white"), stroke(circle(360, 318, 34), "#E9D3BC", 5),
                  stroke(line((360, 318), (360, 296)), PLUM, 4), stroke(line((360, 318), (376, 326)), PLUM, 4))
    props_layer(d, sticker_els(hall, 5))
    floor(d, "#F1DCC4", "#E6CBB0")
    props_layer(d, tree(70, 840, 1.5) + tree(660, 860, 1.4, "#A9D9BE"))
    arch(d, "#A9D4F5", "gold", sym_university)
    runway(d, "#8FB8EA", "#5C9CE6", "#FFE49A", stripe="white")
    props_layer(d, bush(40, 1260, 1.3, flower="pink") + bush(690, 1300, 1.2, flower="white"))
    props_layer(d, string_lights(150, 60, ["#F7A8C4", "#FFE49A", "#9FDEC4", "#C3A6E8"]))


def scene_casual(d):
    sky(d, "#A9D4F5", "#E6F5FF")
    props_layer(d, cloud(140, 160, 1.3) + cloud(560, 230, 1.1) + cloud(360, 90, 0.8))
    hills = Path().M(0, 600).C(140, 520, 260, 560, 360, 600).C(460, 540, 600, 500, 720, 580).L(720, 780).L(0, 780).Z()
    d.add(fill(hills.move(0, -40), "#C8EEDD"), fill(hills, "#A8E2C8"))
    floor(d, "#CDEFD8", "#B5E4C6")
    props_layer(d, tree(80, 820, 1.6) + tree(650, 800, 1.3, "#8ED4B5") + tree(180, 760, 0.9, "#B8E8D0"))
    arch(d, "#9FDEC4", "#5C9CE6", sym_casual)
    runway(d, "#A9D4F5", "#7FB2EC", "#FFFFFF", stripe="white")
    props_layer(d, bush(50, 1220, 1.4, flower="#FFC9A3") + bush(680, 1260, 1.3, flower="#F7A8C4"))


def scene_nightparty(d):
    sky(d, "#2F2452", "#6A4A96", "#4A357A")
    rng = random.Random(31)
    props_layer(d, stars_field(rng, 40, (0, 0, W, 560)))
    sky_line = Path().M(0, 640)
    x = 0
    for w_, h_ in ((60, 480), (70, 420), (50, 520), (90, 460), (60, 400), (80, 500), (60, 440), (70, 470), (90, 410), (90, 500)):
        sky_line.L(x, h_).L(x + w_, h_)
        x += w_
    sky_line.L(W, 640).L(W, 780).L(0, 780).Z()
    d.add(fill(sky_line, "#5A3F88"))
    for k in range(60):
        wx, wy = rng.uniform(10, 710), rng.uniform(430, 700)
        d.add(fill(rrect(wx, wy, 10, 14, 2), "#FFE49A", opacity=0.5))
    for i, (x0, a, c) in enumerate(((60, 24, "#F7A8C4"), (660, -24, "#A9D4F5"), (200, 10, "#FFE49A"), (520, -10, "#C3A6E8"))):
        d.add(beam(x0, 0, a, 1100, 150, c, 0.16))
    floor(d, "#3E2C63", "#2E2150")
    arch(d, "#8E6CC8", "#F7A8C4", sym_disco, glow="#D8C8F4")
    runway(d, "#E58BB6", "#F7A8C4", "#FFE49A", stripe="#FFFFFF")
    props_layer(d, speaker_box(10, 1040, 120, 200) + speaker_box(590, 1040, 120, 200))
    props_layer(d, string_lights(110, 50, ["#FF8A80", "#FFE49A", "#9FDEC4", "#A9D4F5", "#F7A8C4"], wire="#6A5A8A"))


def castle(st, cx, base):
    col, roof = "#FFF0F6", "#E8739A"
    for x, w_, h_ in ((cx - 200, 70, 300), (cx + 130, 70, 300), (cx - 120, 80, 380), (cx + 40, 80, 380)):
        st.part(rrect(x, base - h_, w_, h_, 6), col)
    st.part(rrect(cx - 140, base - 250, 280, 250, 6), col)
    st.new_layer()
    for x, w_, h_ in ((cx - 200, 70, 300), (cx + 130, 70, 300), (cx - 120, 80, 380), (cx + 40, 80, 380)):
        st.part(rounded_poly([(x - 10, base - h_ + 4), (x + w_ / 2, base - h_ - 90), (x + w_ + 10, base - h_ + 4)], 6), roof)
    for x, w_, h_ in ((cx - 120, 80, 380), (cx + 40, 80, 380), (cx - 200, 70, 300), (cx + 130, 70, 300)):
        st.detail(fill(rrect(x + w_ / 2 - 12, base - h_ + 60, 24, 40, (12, 12, 2, 2)), "#C3A6E8"))


def scene_princess(d):
    sky(d, "#FFC9DE", "#FFF0F6", "#FFDCEB")
    props_layer(d, cloud(110, 190, 1.2, "#FFFFFF", 0.85) + cloud(610, 140, 1.0, "#FFFFFF", 0.85))
    props_layer(d, sticker_els(lambda st: castle(st, 360, 760), 5))
    floor(d, "#F9D5E5", "#F3C2D8")
    arch(d, "#F7A8C4", "gold", sym_princess)
    runway(d, "#F28DB2", "gold", "#FFE49A", stripe="#FFFFFF")
    for x, y, s in ((70, 1000, 1.4), (650, 1020, 1.3)):
        def topiary(st, x=x, y=y, s=s):
            st.part(rrect(x - 8 * s, y - 40 * s, 16 * s, 80 * s, 6 * s), "#B98A6A")
            st.new_layer()
            st.part(circle(x, y - 70 * s, 44 * s), "#8ED4B5", shade=True, hl=True)
            for fx, fy in ((-20, -90), (14, -60), (22, -96), (-16, -54)):
                st.detail(fill(circle(x + fx * s, y + fy * s, 6 * s), "#F7A8C4"))
            st.new_layer()
            st.part(rounded_poly([(x - 36 * s, y + 20 * s), (x + 36 * s, y + 20 * s), (x + 26 * s, y + 70 * s), (x - 26 * s, y + 70 * s)], 6 * s), "#FFF0F6")
        props_layer(d, sticker_els(topiary, 4))
    garland = Path().M(-10, 120).Q(180, 260, 360, 150).Q(540, 260, 730, 120)
    d.add(stroke(garland, "white", 14), stroke(garland, "#9FDEC4", 8))
    for k in range(12):
        t = (k + 0.5) / 12
        x = -10 + 740 * t
        y = 120 + 110 * math.sin(math.pi * ((t * 2) % 1)) * 0.9
        d.add(fill(heart(x, y + 8, 20), "rose" if k % 2 else "#FFE49A"))


def scene_romantic(d):
    sky(d, "#3E3A7A", "#A898DC", "#6C64B0")
    rng = random.Random(41)
    props_layer(d, stars_field(rng, 50, (0, 0, W, 620)))
    d.add(fill(circle(560, 180, 110), "#FFF3C4", opacity=0.18), fill(circle(560, 180, 78), "#FFF3C4"),
          fill(circle(586, 160, 16), "#F5E3A8"), fill(circle(536, 204, 10), "#F5E3A8"))
    hills = Path().M(0, 660).C(180, 600, 300, 640, 420, 620).C(540, 600, 640, 640, 720, 620).L(720, 780).L(0, 780).Z()
    d.add(fill(hills, "#5A5498"))
    floor(d, "#7E72BE", "#5F56A2")
    arch(d, "#C3A6E8", "#F7A8C4", sym_romantic, glow="#E9DEFA")
    runway(d, "#B89BE6", "#F7A8C4", "#FFE49A", stripe="#FFFFFF")
    props_layer(d, string_lights(120, 70, ["#F7A8C4", "#FFE49A"], wire="#8C84C8"))
    for x, y in ((70, 1060), (650, 1080)):
        def lantern(st, x=x, y=y):
            st.part(rrect(x - 30, y - 70, 60, 90, 14), "#F7A8C4")
            st.part(rounded_poly([(x - 40, y - 70), (x + 40, y - 70), (x, y - 110)], 6), "#E8739A")
            st.detail(fill(rrect(x - 18, y - 56, 36, 62, 10), "#FFF3C4"), fill(heart(x, y - 26, 22), "#F7A8C4"))
        props_layer(d, sticker_els(lantern, 4))
        d.add(fill(circle(x, y - 26, 60), "#FFF3C4", opacity=0.15))


def scene_coffee(d):
    sky(d, "#FFE1CC", "#FFF4EA")
    # café wall: a big window with an awning, shelves with cups
    def wall(st):
        st.part(rrect(60, 230, 600, 420, 24), "#FFD9BC")
        st.detail(fill(rrect(90, 260, 540, 360, 16), "#DDEFFB"), stroke(line((360, 260), (360, 620)), "#FFD9BC", 12),
                  stroke(line((90, 440), (630, 440)), "#FFD9BC", 12))
        st.new_layer()
        aw = Path().M(40, 250).L(80, 170).L(640, 170).L(680, 250)
        for i in range(8):
            x0 = 680 - i * 80
            aw.Q(x0 - 40, 290, x0 - 80, 250)
        aw.Z()
        st.part(aw, "white")
        for i in range(4):
            x0 = 40 + i * 160
            st.detail(fill(Path().M(80 + i * 140 + 10, 170).L(80 + i * 140 + 80, 170).L(x0 + 160, 250).Q(x0 + 120, 290, x0 + 80, 250).Z(), "#E8739A"))
    props_layer(d, sticker_els(wall, 5))
    props_layer(d, cloud(230, 360, 0.8) + cloud(500, 520, 0.6))
    floor(d, "#EAD2BC", "#DCC0A6")
    for k in range(1, 14):
        t = perspective_t(k, 13)
        y = HORIZON + (H - HORIZON) * t
        d.add(stroke(line((0, y), (W, y)), "#CFB096", 3, opacity=0.5))
    arch(d, "#FFC9A3", "#B07A5A", sym_coffee)
    runway(d, "#F3B49A", "#B07A5A", "#FFE49A", stripe="#FFF4EA")
    props_layer(d, pot_plant(70, 1140, 1.4, "#9FDEC4") + pot_plant(650, 1160, 1.3, "#F7A8C4"))
    props_layer(d, string_lights(90, 50, ["#FFE49A", "#FFFFFF", "#FFC9A3"], wire="#B07A5A"))


def scene_redcarpet(d):
    sky(d, "#5A2E52", "#A05476", "#7A3A62")
    # step-and-repeat wall with gold stars
    for j in range(8):
        for i in range(7):
            x = 40 + i * 110 + (55 if j % 2 else 0)
            y = 60 + j * 90
            d.add(fill(star(x, y, 20, 9, round_out=3, round_in=1.5), "#F5C04E", opacity=0.35))
    rng = random.Random(71)
    for k in range(10):
        x, y = rng.uniform(30, 690), rng.uniform(80, 640)
        d.add(fill(sparkle(x, y, 34, 0.18), "white", opacity=0.35), fill(sparkle(x, y, 18, 0.2), "white", opacity=0.9))
    floor(d, "#4A2846", "#3B2040")
    arch(d, "#E4506E", "gold", sym_redcarpet, glow="#FFD9E2")
    runway(d, "#D63E5E", "gold", "#FFE49A")
    for side in (-1, 1):
        posts = []
        for k in range(4):
            t = 0.25 + 0.2 * k
            x, y = run_edge(t, side)
            posts.append((x - side * -40 * (1 + t), y))
        sc = [0.6 + 0.5 * (y - HORIZON) / (H - HORIZON) for x, y in posts]
        tops = [(x, y - 104 * s) for (x, y), s in zip(posts, sc)]
        for (x, y), s in zip(posts, sc):
            props_layer(d, stanchion(x, y, s))
        for a, b in zip(tops, tops[1:]):
            p = Path().M(*a).Q((a[0] + b[0]) / 2, max(a[1], b[1]) + 30, *b)
            d.add(stroke(p, "white", 14), stroke(p, "#C9405E", 9), stroke(p.move(0, -2), "#E4607E", 3))


def scene_street(d):
    sky(d, "#FFD0C0", "#FFEDE4")
    # brick wall
    for j in range(16):
        y = 120 + j * 40
        off = 40 if j % 2 else 0
        for i in range(-1, 10):
            x = i * 80 + off
            d.add(fill(rrect(x + 3, y + 3, 74, 34, 6), "#F6B7A5" if (i + j) % 3 else "#F2A892"))
    d.add(fill(rrect(0, 0, W, 120, 0), "#FFE7DC"))
    # graffiti shapes
    def graffiti(st):
        st.part(heart(150, 330, 150), "#9FDEC4", shade=True)
        st.part(star(590, 300, 80, 38, round_out=12, round_in=6), "#FFE49A", shade=True)
        st.part(smooth([(230, 520), (300, 470), (420, 480), (500, 530), (440, 590), (300, 590)]), "#C3A6E8", shade=True)
        for x, h_ in ((110, 420), (150, 400), (560, 380)):
            st.part(rrect(x, 380, 14, h_ - 300, 7), "#9FDEC4" if x < 200 else "#FFE49A")
    props_layer(d, sticker_els(graffiti, 5))
    floor(d, "#B9AFC6", "#A39AB4")
    arch(d, "#4FB6A8", "#FFE49A", sym_street)
    runway(d, "#7A7290", "#4FB6A8", "#FFE49A", dashes="#FFE49A")
    for x, flip in ((60, False), (660, True)):
        def lamp(st, x=x):
            st.part(rrect(x - 8, 760, 16, 420, 8), "#6A5A8A")
            st.part(rrect(x - 34, 720, 68, 48, 16), "#6A5A8A")
            st.detail(fill(rrect(x - 24, 750, 48, 14, 6), "#FFE49A"))
        props_layer(d, sticker_els(lamp, 4))
        d.add(beam(x, 764, 0, 300, 70, "#FFE49A", 0.14))


def scene_music(d):
    sky(d, "#2C2A5E", "#6E4E9C", "#4A3C82")
    for i, (x0, a, c) in enumerate(((120, 20, "#F7A8C4"), (600, -20, "#9FDEC4"), (260, 8, "#FFE49A"), (460, -8, "#A9D4F5"))):
        d.add(beam(x0, 90, a, 1100, 140, c, 0.15))
    # lighting truss with lamps
    d.add(fill(rrect(0, 60, W, 34, 6), "#8C7BA8"), stroke(rrect(0, 60, W, 34, 6), "white", 4, opacity=0.6))
    for k in range(12):
        d.add(stroke(line((k * 60, 64), (k * 60 + 60, 90)), "#6A5A8A", 4))
    for x in (120, 260, 460, 600):
        props_layer(d, spotlight(x, 118, 0.9))
    rng = random.Random(91)
    props_layer(d, stars_field(rng, 26, (0, 140, W, 560), "white", 0.7))
    floor(d, "#3B2E66", "#2E2452")
    arch(d, "#E9A0D0", "#A9D4F5", sym_music, glow="#F8E2F2")
    runway(d, "#B77ED8", "#E9A0D0", "#FFFFFF", stripe="#FFFFFF")
    props_layer(d, speaker_box(0, 980, 130, 220, "#5E4E86") + speaker_box(590, 980, 130, 220, "#5E4E86"))
    for x, y, c in ((60, 1380, "#F7A8C4"), (130, 1420, "#9FDEC4"), (590, 1400, "#FFE49A"), (660, 1370, "#A9D4F5")):
        d.add(stroke(line((x, y + 80), (x + 8, y)), "white", 14), stroke(line((x, y + 80), (x + 8, y)), "#6A5A8A", 8),
              fill(ellipse(x + 8, y - 10, 14, 24, 8), "white"), fill(ellipse(x + 8, y - 10, 10, 20, 8), c),
              fill(circle(x + 8, y - 10, 40), c, opacity=0.18))


SCENES = {1: scene_university, 2: scene_casual, 3: scene_nightparty, 4: scene_princess, 5: scene_romantic,
          6: scene_coffee, 7: scene_redcarpet, 8: scene_street, 9: scene_music}


def background(n):
    d = Document(W, H)
    SCENES[n](d)
    return d


BACKGROUNDS = {n: (lambda n: (lambda: background(n)))(n) for n in SCENES}
