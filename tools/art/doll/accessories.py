"""Necklaces (order 55), hats (order 70, brims behind at 8) and bags (order 60, straps 58,
backpacks behind at 4)."""
import math

from common import poly as g
import figure as F
import garment as G
from common.colour import PAL, light, shade
from paper import Cut, Piece, El, fill, stroke, dot, pat_dots, pat_stripes, pat_checks, pat_argyle

GOLD = PAL["gold"]
SILVER = "#DDE6F2"


def C(poly, color, pattern=None, details=(), over=(), depth=8, width=4.0, seed=0, **k):
    return Cut(poly, color, pattern=pattern, details=details, over=over, depth=depth, width=width, seed=seed, **k)


# ------------------------------------------------------------------ necklaces

def chain_curve(drop=52, top=414, spread=24):
    return g.spline([(300 - spread, top), (300 - spread + 6, top + drop * 0.55), (300, top + drop), (300 + spread - 6, top + drop * 0.55),
                     (300 + spread, top)], False)


def beads(curve, step, r, color, hl=True, width=2.5):
    parts = []
    for x, y, _ in g.resample(curve, step):
        parts.append(C(g.circle(x, y, r, 20), color, depth=r * 0.6, width=width))
        if hl:
            parts.append(dot(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff"))
    return parts


def neck_piece(n, *parts):
    return [Piece("Necklace_%d" % n, 55).add(*parts)]


def nk_1():
    """Pearl strand."""
    return neck_piece(1, *beads(chain_curve(58, 414, 28), 12.5, 6.2, "#FFF8F0"))


def nk_2():
    """Fine gold chain with a rose heart pendant."""
    cv = chain_curve(56, 414, 26)
    return neck_piece(2, stroke(cv, "#ffffff", 5.5), stroke(cv, GOLD, 2.6), C(g.circle(300, 472, 3.5), GOLD, depth=0, width=2),
                      C(g.heart(300, 486, 12), PAL["rose"], width=3, over=[fill(g.ellipse(295, 481, 3, 2), "#ffffff", 0.8)]))


def nk_3():
    """Velvet choker with a little moon charm."""
    band = g.spline([(276, 396, 1), (300, 400), (324, 396, 1), (324, 410, 1), (300, 414), (276, 410, 1)])
    moon = g.subtract(g.circle(300, 428, 9), g.circle(305, 424, 8))
    return neck_piece(3, C(band, "#4A2C5E", depth=4, width=3), C(moon[0] if moon else g.circle(300, 428, 6), GOLD, depth=0, width=2.5))


def nk_4():
    """Silver chain with a star pendant."""
    cv = chain_curve(64, 414, 26)
    return neck_piece(4, stroke(cv, "#ffffff", 5.5), stroke(cv, "#AFC2DA", 2.4),
                      C(g.star(300, 494, 16, 0.46), SILVER, width=3, over=[fill(g.star(296, 490, 5, 0.45), "#ffffff")]))


def nk_5():
    """Layered gold chains with coin charms."""
    parts = []
    for drop, sp in ((30, 24), (54, 27), (80, 30)):
        cv = chain_curve(drop, 414, sp)
        parts += [stroke(cv, "#ffffff", 5), stroke(cv, GOLD, 2.4)]
    parts += [C(g.circle(300, 448, 6), GOLD, depth=0, width=2.5), C(g.circle(300, 472, 8), GOLD, depth=3, width=2.5),
              C(g.circle(300, 500, 10), shade(GOLD, 0.05), depth=3, width=2.5, details=[g.circle(300, 500, 5)])]
    return neck_piece(5, *parts)


def nk_6():
    """Pink ribbon choker tied in a bow."""
    band = g.spline([(276, 396, 1), (300, 400), (324, 396, 1), (324, 410, 1), (300, 414), (276, 410, 1)])
    return neck_piece(6, C(band, PAL["pink"], depth=4, width=3), *G.ribbon_bow(300, 408, 13, PAL["rose"]))


def nk_7():
    """Statement collar of crystal drops."""
    cv = chain_curve(50, 412, 30)
    parts = [stroke(cv, "#ffffff", 6), stroke(cv, SILVER, 3)]
    pts = g.resample(cv, 13)
    for i, (x, y, a) in enumerate(pts):
        big = 1.0 - abs(i - (len(pts) - 1) / 2) / max(1, len(pts)) * 1.2
        h = 10 + 12 * big
        drop = g.spline([(x, y - 3, 1), (x + h * 0.38, y + h * 0.6), (x, y + h), (x - h * 0.38, y + h * 0.6)])
        parts.append(C(drop, "#CFE8FF" if i % 2 else "#F1E6FF", depth=3, width=2.5, over=[dot(x - 2, y + h * 0.45, 1.8, "#ffffff")]))
    return neck_piece(7, *parts)


def nk_8():
    """Daisy chain."""
    cv = chain_curve(54, 416, 27)
    parts = [stroke(cv, "#ffffff", 5), stroke(cv, "#7CC47A", 2.5)]
    for i, (x, y, _) in enumerate(g.resample(cv, 19)):
        parts.append(C(g.flower(x, y, 8.5, 6, i * 17), "#FFFFFF", depth=0, width=2.5))
        parts.append(dot(x, y, 3, PAL["gold"]))
    return neck_piece(8, *parts)


def nk_9():
    """Lavender choker with a crescent and little stars."""
    band = g.spline([(276, 398, 1), (300, 402), (324, 398, 1), (324, 408, 1), (300, 412), (276, 408, 1)])
    moon = g.subtract(g.circle(300, 432, 12), g.circle(306, 427, 10))
    return neck_piece(9, C(band, PAL["lavender"], depth=3, width=3), C(moon[0] if moon else g.circle(300, 430, 8), PAL["butter"], depth=0, width=3),
                      C(g.star(284, 420, 6, 0.45), "#ffffff", depth=0, width=2), C(g.star(318, 424, 5, 0.45), "#ffffff", depth=0, width=2))


def nk_10():
    """Chunky silver chain with a gold padlock."""
    cv = chain_curve(60, 414, 30)
    parts = []
    for i, (x, y, a) in enumerate(g.resample(cv, 13)):
        ring = g.arc_band(x, y, 8, 4.5, 0, 340)
        parts.append(C(g.rotate(g.scale_about(ring, x, y, 1.0, 0.7), x, y, a + (90 if i % 2 else 0)), SILVER, depth=0, width=2.5))
    lock = g.rrect(288, 480, 312, 504, 5)
    shackle = g.arc_band(300, 480, 10, 6, 180, 360)
    parts += [C(shackle, GOLD, depth=0, width=2.5), C(lock, GOLD, width=3, over=[dot(300, 490, 3, shade(GOLD, 0.4))])]
    return neck_piece(10, *parts)


NECKLACES = {1: nk_1, 2: nk_2, 3: nk_3, 4: nk_4, 5: nk_5, 6: nk_6, 7: nk_7, 8: nk_8, 9: nk_9, 10: nk_10}


def draw_necklace(n):
    f = NECKLACES.get(n)
    return f() if f else None


# ------------------------------------------------------------------ hats

def hat(n, front, back=None):
    out = []
    if back:
        out.append(Piece("Hat_%d_back" % n, 8).add(*back))
    out.append(Piece("Hat_%d_front" % n if back else "Hat_%d" % n, 70).add(*front))
    return out


def ht_1():
    """Beret: dusty rose, tilted, with a stalk."""
    c = PAL["rose"]
    body = g.rotate(g.spline([(170, 150), (190, 104), (260, 78), (340, 80), (410, 104), (438, 140), (420, 164), (330, 160), (240, 168), (186, 170)]), 300, 130, -7)
    band = g.rotate(g.spline([(190, 156), (300, 146), (412, 150), (414, 170), (300, 168), (188, 178)]), 300, 130, -7)
    return hat(1, [C(body, c, depth=14, width=5), C(band, shade(c, 0.12), depth=4), C(g.rrect(296, 62, 306, 80, 4), shade(c, 0.1), depth=0, width=3)])


def ht_2():
    """Baseball cap: blue crown, white brim and a star badge."""
    c = PAL["blue"]
    crown = g.spline([(182, 196, 1), (188, 140), (230, 100), (300, 88), (370, 100), (412, 140), (418, 196, 1), (300, 186)])
    brim = g.spline([(170, 196, 1), (300, 180), (430, 196, 1), (410, 222), (300, 214), (190, 222)])
    seams = [[(300, 92), (300, 184)], g.spline([(250, 100), (236, 150), (234, 188)], False), g.spline([(350, 100), (364, 150), (366, 188)], False)]
    return hat(2, [C(crown, c, details=seams, depth=14, width=5), C(brim, "#FFFFFF", depth=6, width=5),
                   C(g.star(300, 146, 18, 0.48), PAL["butter"], depth=4, width=3), C(g.circle(300, 90, 6), shade(c, 0.1), depth=0, width=2.5)])


def ht_3():
    """Wide sun hat: straw with a pink ribbon; the brim goes round the head."""
    straw = "#F2D9A2"
    weave = pat_checks(shade(straw, 0.12), 4, 14, 0.45)
    brim = g.ellipse(300, 164, 236, 62, 0, 120)
    front_brim = g.intersect(brim, g.rect(40, 166, 560, 240))
    crown = g.spline([(196, 172, 1), (196, 110), (230, 66), (300, 54), (370, 66), (404, 110), (404, 172, 1), (300, 180)])
    ribbon = g.intersect(g.rect(180, 134, 420, 164), crown)
    bowp = G.ribbon_bow(394, 150, 18, PAL["pink"])
    return hat(3, [C(front_brim[0] if front_brim else brim, straw, weave, depth=10, width=5), C(crown, straw, weave, depth=14, width=5,
                   over=[fill(ribbon, PAL["pink"])] if ribbon else []), *bowp],
               back=[C(brim, shade(straw, 0.06), weave, depth=12, width=5)])


def ht_4():
    """Knit beanie: mint with a folded cuff and a pompom."""
    c = PAL["mint"]
    dome = g.spline([(180, 196, 1), (184, 130), (226, 86), (300, 72), (374, 86), (416, 130), (420, 196, 1), (300, 190)])
    cuffp = g.spline([(172, 164, 1), (300, 152), (428, 164, 1), (426, 204, 1), (300, 196), (174, 204, 1)])
    pom = g.spline([(x, y) for x, y in g.circle(300, 62, 26, 18)])
    pom = g.spline(G_bumps(g.circle(300, 60, 24, 10), 4))
    knit = pat_stripes(shade(c, 0.12), 3, 14, 90, 0.6)
    return hat(4, [C(pom, "#FFFFFF", depth=6, width=4), C(dome, c, knit, depth=14, width=5), C(cuffp, shade(c, 0.06), knit, depth=6, width=5)])


def G_bumps(pts, r):
    out = []
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        out.append((a[0], a[1], 1))
        out.append((mx + dy / ln * r, my - dx / ln * r))
    return out


def ht_5():
    """Princess tiara: gold points set with pink and sky gems."""
    pts = [(214, 140, 1)]
    peaks = [(232, 118), (258, 100), (300, 70), (342, 100), (368, 118)]
    valleys = [(246, 132), (276, 122), (324, 122), (354, 132)]
    seq = []
    for i, p in enumerate(peaks):
        seq.append(p + (1,))
        if i < len(valleys):
            seq.append(valleys[i] + (1,))
    body = g.spline([(214, 146, 1)] + seq + [(386, 146, 1), (372, 158, 1), (300, 150), (228, 158, 1)])
    gems = [C(g.spline([(300, 96, 1), (310, 112), (300, 128, 1), (290, 112)]), PAL["pink"], depth=0, width=2.5),
            C(g.circle(258, 124, 6), PAL["sky"], depth=0, width=2.5), C(g.circle(342, 124, 6), PAL["sky"], depth=0, width=2.5)]
    pearls = [dot(p[0], p[1], 4, "#FFF8F0") for p in peaks[:2] + peaks[3:]]
    return hat(5, [C(body, GOLD, depth=6, width=4), *gems, *pearls])


def ht_6():
    """Bucket hat: black and white checks with a soft sloping brim."""
    c = "#FFFFFF"
    pat = pat_checks("#4A2C5E", 14, 28, 0.55)
    crown = g.spline([(200, 176, 1), (204, 112), (240, 82), (300, 74), (360, 82), (396, 112), (400, 176, 1), (300, 170)])
    brim = g.spline([(196, 166, 1), (300, 158), (404, 166, 1), (438, 222, 1), (300, 208), (162, 222, 1)])
    return hat(6, [C(brim, c, pat, depth=8, width=5), C(crown, c, pat, depth=14, width=5)])


def ht_7():
    """Headband with a big pink bow."""
    band = g.arc_band(300, 256, 152, 140, 196, 344)
    import hair as H
    return hat(7, [C(band, PAL["rose"], depth=0, width=4)] + H.bow(226, 128, 34, PAL["pink"], -25))


def ht_8():
    """Cat-ear headband for the stage."""
    band = g.arc_band(300, 256, 150, 139, 198, 342)
    ear_l = g.spline([(210, 142, 1), (204, 72, 1), (266, 112, 1)])
    inner_l = g.spline([(218, 128, 1), (214, 92, 1), (250, 114, 1)])
    return hat(8, [C(ear_l, "#4A2C5E", depth=6, width=4, over=[fill(inner_l, PAL["pink"])]),
                   C(F.mirror(ear_l), "#4A2C5E", depth=6, width=4, over=[fill(F.mirror(inner_l), PAL["pink"])]),
                   C(band, "#4A2C5E", depth=0, width=4), C(g.star(300, 108, 10, 0.45), PAL["butter"], depth=0, width=2.5)])


def ht_9():
    """Tiny top hat fascinator with a net veil and a rose."""
    c = "#3E2E4A"
    x0 = 360
    crown = g.rotate(g.spline([(x0 - 26, 124, 1), (x0 - 22, 60, 1), (x0 + 26, 60, 1), (x0 + 30, 124, 1)]), x0, 120, 14)
    brim = g.rotate(g.spline([(x0 - 48, 124, 1), (x0 + 52, 124, 1), (x0 + 46, 136), (x0 - 44, 136)]), x0, 120, 14)
    band = g.rotate(g.rect(x0 - 25, 108, x0 + 29, 122), x0, 120, 14)
    veil = g.spline([(300, 150), (330, 122), (404, 140), (424, 200), (380, 230), (318, 214)])
    net = pat_checks("#4A2C5E", 1.5, 9, 0.7)
    rose = [C(g.flower(x0 - 34, 130, 14, 5), "#E0506E", depth=0, width=3), dot(x0 - 34, 130, 5, shade("#E0506E", 0.3))]
    import paper
    mesh = []
    for polys, col_, op in net(g.bbox([veil]), 0):
        mesh += paper.clip_all(polys, veil)
    veil_els = [fill(veil, "#4A2C5E", 0.16), fill(mesh, "#4A2C5E", 0.55), El("poly", [veil], stroke="#ffffff", stroke_width=2.5)]
    return hat(9, veil_els + [
                   C(brim, c, depth=4, width=4), C(crown, c, depth=10, width=4, over=[fill(band, "#E0506E")]), *rose])


def ht_10():
    """Flower crown of roses, daisies and leaves."""
    parts = []
    arcp = g.arc_pts(300, 256, 146, 200, 340, 2)
    leaves = []
    for i, (x, y) in enumerate(arcp[::9]):
        a = math.degrees(math.atan2(y - 256, x - 300))
        leaves.append(C(g.rotate(g.ellipse(x, y, 14, 6), x, y, a + 60), "#8FD18A", depth=0, width=3))
    cols = [PAL["pink"], "#FFFFFF", PAL["lavender"], PAL["butter"], PAL["coral"], "#FFFFFF", PAL["pink"]]
    flowers = []
    picks = [arcp[int(round(k * (len(arcp) - 1) / 8))] for k in range(9)]
    for i, (x, y) in enumerate(picks):
        r = 21 if i % 2 == 0 else 16
        c = cols[i % len(cols)]
        flowers.append(C(g.flower(x, y, r, 5 if i % 2 else 6, i * 20), c, depth=4, width=3))
        flowers.append(dot(x, y, r * 0.32, PAL["gold"] if c != PAL["butter"] else PAL["coral"]))
    return hat(10, leaves + flowers)


HATS = {1: ht_1, 2: ht_2, 3: ht_3, 4: ht_4, 5: ht_5, 6: ht_6, 7: ht_7, 8: ht_8, 9: ht_9, 10: ht_10}


def draw_hat(n):
    f = HATS.get(n)
    return f() if f else None


# ------------------------------------------------------------------ bags
# The doll's left hand (viewer's right) holds or carries them: hand centre about (430, 862).

HX, HY = 431, 860


def strap_line(points, width, color):
    c = g.spline(points, False)
    return [stroke(c, "#ffffff", width + 4), stroke(c, color, width)]


def bag(n, front, strap=None, back=None):
    out = []
    if back:
        out.append(Piece("Bag_%d_back" % n, 4).add(*back))
    if strap:
        out.append(Piece("Bag_%d_strap" % n, 58, shadow=False).add(*strap))
    out.append(Piece("Bag_%d" % n, 60).add(*front))
    return out


def bg_1():
    """Canvas tote with a heart, carried by its handles."""
    c = "#F3E6D4"
    body = g.spline([(384, 900, 1), (486, 900, 1), (496, 1030, 1), (374, 1030, 1)])
    handles = [stroke(g.spline([(406, 902), (412, 860), (434, 846), (456, 860), (462, 902)], False), "#ffffff", 10),
               stroke(g.spline([(406, 902), (412, 860), (434, 846), (456, 860), (462, 902)], False), PAL["brown"], 6)]
    return bag(1, handles + [C(body, c, depth=12, width=5, over=[fill(g.heart(436, 966, 22), PAL["coral"])],
                               details=[[(384, 916), (486, 916)]])])


def bg_2():
    """Small crossbody bag in pink, its strap across the chest."""
    c = PAL["pink"]
    strap = strap_line([(236, 446), (290, 540), (350, 640), (404, 720)], 5, shade(c, 0.15))
    body = g.rrect(384, 712, 456, 770, 14)
    flap = g.spline([(384, 726, 1), (384, 714), (396, 712), (444, 712), (456, 714), (456, 726, 1), (420, 752)])
    return bag(2, [C(body, c, depth=10, width=4), C(flap, shade(c, 0.06), depth=4, width=3), dot(420, 748, 4, GOLD)], strap=strap)


def bg_3():
    """University backpack: lavender, showing at the sides, with straps over the shoulders."""
    c = PAL["lavender"]
    pack = g.rrect(170, 436, 430, 744, 64)
    sl = strap_line([(252, 440), (236, 480), (232, 560), (236, 620)], 12, shade(c, 0.12))
    sr = strap_line([(348, 440), (364, 480), (368, 560), (364, 620)], 12, shade(c, 0.12))
    handle = [stroke(g.spline([(276, 440), (282, 414), (300, 406), (318, 414), (324, 440)], False), "#ffffff", 10),
              stroke(g.spline([(276, 440), (282, 414), (300, 406), (318, 414), (324, 440)], False), shade(c, 0.2), 6)]
    pocket = C(g.rrect(226, 590, 374, 712, 30), light(c, 0.15), depth=8, width=4,
               details=[g.spline([(236, 612), (300, 606), (364, 612)], False)])
    return [Piece("Bag_3_back", 4).add(*handle, C(pack, c, depth=16, width=5), pocket),
            Piece("Bag_3_strap_left", 58).add(*sl, C(g.rrect(228, 600, 244, 624, 4), GOLD, depth=0, width=2.5)),
            Piece("Bag_3_strap_right", 58).add(*sr, C(g.rrect(356, 600, 372, 624, 4), GOLD, depth=0, width=2.5))]


def bg_4():
    """Evening clutch: gold with sparkles, held in the hand."""
    body = g.rotate(g.rrect(388, 850, 486, 908, 8), 437, 879, -8)
    flap = g.rotate(g.spline([(388, 852, 1), (486, 852, 1), (437, 886, 1)]), 437, 879, -8)
    spark = fill([g.star(410, 890, 5, 0.35, 4, 0), g.star(466, 874, 4, 0.35, 4, 0), g.star(448, 898, 3.5, 0.35, 4, 0)], "#ffffff")
    return bag(4, [C(body, GOLD, depth=10, width=4, over=[spark]), C(flap, shade(GOLD, 0.08), depth=4, width=3), dot(437, 880, 5, "#FFFFFF")])


def bg_5():
    """Heart-shaped purse on a short chain."""
    c = "#E8506E"
    chain = [stroke(g.spline([(418, 866), (430, 848), (444, 866)], False), "#ffffff", 6), stroke(g.spline([(418, 866), (430, 848), (444, 866)], False), GOLD, 3)]
    body = g.heart(431, 918, 46)
    return bag(5, chain + [C(body, c, depth=14, width=5, over=[fill(g.ellipse(408, 896, 10, 6, -30), "#ffffff", 0.5)],
                              details=[g.spline([(396, 906), (431, 930), (466, 906)], False)]), dot(431, 918, 5, GOLD)])


def bg_6():
    """Top-handle handbag: coral with a gold clasp, for a coffee date."""
    c = PAL["coral"]
    handle = [stroke(g.spline([(406, 902), (410, 858), (431, 846), (452, 858), (456, 902)], False), "#ffffff", 10),
              stroke(g.spline([(406, 902), (410, 858), (431, 846), (452, 858), (456, 902)], False), shade(c, 0.25), 6)]
    body = g.spline([(392, 896, 1), (470, 896, 1), (484, 966, 1), (378, 966, 1)])
    flap = g.spline([(390, 896, 1), (472, 896, 1), (466, 926), (396, 926)])
    return bag(6, handle + [C(body, c, depth=12, width=5), C(flap, shade(c, 0.08), depth=4, width=3), C(g.rrect(424, 918, 438, 932, 3), GOLD, depth=0, width=2)])


def bg_7():
    """Drawstring bucket bag: teal with a cord and tassels."""
    c = PAL["teal"]
    body = g.spline([(392, 906, 1), (470, 906, 1), (478, 1000), (431, 1012), (384, 1000)])
    cord = [stroke(g.spline([(398, 912), (414, 866), (431, 852), (448, 866), (464, 912)], False), "#ffffff", 7),
            stroke(g.spline([(398, 912), (414, 866), (431, 852), (448, 866), (464, 912)], False), PAL["butter"], 3.5)]
    gather = [[(394, 920), (410, 914), (431, 920), (452, 914), (468, 920)]]
    return bag(7, cord + [C(body, c, pat_dots(light(c, 0.3), 3, 16), details=gather, depth=12, width=5),
                          C(g.spline([(420, 922), (426, 950, 1), (416, 950, 1)]), PAL["butter"], depth=0, width=2.5)])


def bg_8():
    """Star purse for the stage, on a long chain over the shoulder."""
    strap = strap_line([(378, 446), (396, 560), (410, 680), (420, 760)], 3, GOLD)
    body = g.star(426, 800, 52, 0.5)
    return bag(8, [C(body, PAL["butter"], depth=14, width=5, over=[fill(g.star(426, 802, 24, 0.5), "#ffffff", 0.45)]),
                   dot(426, 800, 5, PAL["rose"])], strap=strap)


def bg_9():
    """Quilted evening bag: violet on a gold chain."""
    c = "#7E5CB8"
    strap = strap_line([(376, 446), (392, 560), (404, 660), (412, 700)], 3, GOLD)
    body = g.rrect(380, 696, 470, 768, 10)
    quilt = pat_argyle(shade(c, 0.1), light(c, 0.12), 14)
    return bag(9, [C(body, c, quilt, depth=10, width=4), C(g.spline([(380, 706, 1), (470, 706, 1), (425, 738, 1)]), shade(c, 0.1), depth=3, width=3),
                   C(g.circle(425, 734, 5), GOLD, depth=0, width=2)], strap=strap)


def bg_10():
    """Belt bag worn across the chest: coral with a zip."""
    c = PAL["coral"]
    strap = strap_line([(370, 446), (330, 500), (280, 580), (236, 640)], 7, "#4A2C5E")
    body = g.rotate(g.spline([(256, 524, 1), (344, 524, 1), (352, 562), (300, 576), (248, 562)]), 300, 550, 30)
    zip_ = g.rotate(g.spline([(262, 536), (300, 532), (338, 536)], False), 300, 550, 30)
    return bag(10, [C(body, c, depth=10, width=4, details=[zip_]), C(g.rotate(g.rrect(330, 530, 340, 544, 2), 300, 550, 30), GOLD, depth=0, width=2)],
               strap=strap)


BAGS = {1: bg_1, 2: bg_2, 3: bg_3, 4: bg_4, 5: bg_5, 6: bg_6, 7: bg_7, 8: bg_8, 9: bg_9, 10: bg_10}


def draw_bag(n):
    f = BAGS.get(n)
    return f() if f else None
