"""Dresses (order 50): a bodice over a skirt, with sleeves, collars and trims as cuts."""
from common import poly as g
import figure as F
import garment as G
from common.colour import PAL, light, shade
from paper import Cut, Piece, fill, stroke, pat_dots, pat_motif, pat_stripes, pat_checks


def C(poly, color, pattern=None, details=(), over=(), depth=14, seed=0):
    return Cut(poly, color, pattern=pattern, details=details, over=over, depth=depth, seed=seed)


def dress(n, *parts):
    return [Piece("Dress_%d" % n, 50).add(*parts)]


def d1():
    """A-line day dress: sky blue with white dots, cap sleeves, bow belt."""
    c = PAL["sky"]
    sk = G.skirt(600, 940, 62, 150, "a", "curve", 14)
    bod = G.msym(G.bodice("crew", 612, ease=6, flare=0, hem_curve=0))
    sl, sr = G.sleeve_pair(515, ease=8, puff=8)
    belt = G.waistband(598, 18, ease=5)
    return dress(1, C(sk, c, pat_dots("#ffffff", 6, 30), details=G.pleats(612, 940, 58, 150, 5, 14)),
                 C(sl, c, pat_dots("#ffffff", 6, 30)), C(sr, c, pat_dots("#ffffff", 6, 30)),
                 C(bod, c, pat_dots("#ffffff", 6, 30)), C(belt, PAL["blue"], depth=5), *G.ribbon_bow(300, 606, 16, PAL["blue"]))


def d2():
    """Ball gown: strapless sweetheart bodice, huge layered skirt to the floor."""
    c = "#F4A6C8"
    under = G.skirt(605, 1378, 60, 262, "gown", "ruffle", 12, 9, 10)
    over = G.skirt(600, 1330, 58, 236, "gown", "scallop", 18, 5, 22)
    top = [(300, 488, 1), (280, 470), (258, 470), (238, 482), (228, 496)]
    bod = G.msym(G.bodice(top=top, hem_y=612, ease=2, flare=0, hem_pts=[(F.side(612) - 4, 612, 1), (270, 626), (300, 646, 1)]))
    trim = stroke(g.spline(F.sym([(300, 488, 1), (280, 470), (258, 470), (238, 482), (228, 496)]), False), PAL["gold"], 4)
    puffs = [Cut(g.spline([(196, 474), (210, 462), (230, 470), (234, 494), (222, 512), (200, 508), (190, 492)]),
                 light(c, 0.35), depth=6)]
    puffs.append(Cut(F.mirror(puffs[0].poly), light(c, 0.35), depth=6))
    spark = G.sparkles(g.bbox([over]), over, 26, "#ffffff", 6, 7)
    return dress(2, C(under, PAL["lavender"], pat_motif("star", "#ffffff", 6, 46)), C(over, c, over=[spark] if spark else [],
                 details=[[(300, 640), (300, 1330)], [(250, 650), (190, 1300)], [(350, 650), (410, 1300)]]),
                 C(bod, c, details=[[(300, 500), (300, 640)]]), *puffs, Cut(g.spline([(300, 470, 1), (314, 454), (326, 470), (314, 486)]), PAL["gold"], depth=4),
                 trim)


def d3():
    """Satin slip dress: thin straps, cowl neck, bias midi hem."""
    c = "#E07A9B"
    half = G.bodice(top=[(300, 488), (282, 482), (262, 470), (254, 466, 1), (240, 478)], hem_y=1090, ease=4, flare=70,
                    hem_pts=[(F.side(1090) - 74, 1090, 1), (250, 1104), (300, 1116)])
    body = G.msym(half)
    straps = [stroke([(255, 468), (262, 430)], c, 4), stroke([(345, 468), (338, 430)], c, 4)]
    cowl = [[(270, 486), (300, 500), (330, 486)], [(262, 530), (300, 546), (338, 530)]]
    lace = fill([g.circle(240 + 10 * i, 1096 + (i * 7 % 9) * 0.5 + (i - 6) ** 2 * 0.12, 6, 12) for i in range(13)], light(c, 0.6), 0.9)
    shine = fill(g.intersect(g.spline([(262, 560), (280, 700), (268, 900), (248, 1060), (236, 1060), (250, 880), (258, 700)]), body), "#ffffff", 0.3)
    return dress(3, C(body, c, details=cowl + [[(300, 720), (310, 900), (300, 1090)]], over=[shine, lace]), *straps)


def d4():
    """Wrap dress: coral florals, crossing V neck, tie at the waist, asymmetric knee hem."""
    c = PAL["coral"]
    pat = pat_motif("flower", "#FFE9E4", 8, 40)
    sk = g.spline([(240, 608, 1), (360, 608, 1), (386, 700), (410, 860), (424, 1010, 1), (300, 1000), (190, 960, 1), (206, 820), (214, 700)])
    bod = G.msym(G.bodice("deepv", 616, ease=6, flare=0, hem_curve=0))
    sl, sr = G.sleeve_pair(548, ease=10, flare=10)
    wrap_line = [[(300, 540), (326, 600), (360, 612)], [(300, 612), (340, 760), (380, 1000)]]
    tie = [Cut(g.spline([(352, 610), (376, 620), (368, 700, 1), (356, 640)]), shade(c, 0.1), depth=4),
           Cut(g.spline([(356, 612), (388, 628), (396, 690, 1), (372, 640)]), shade(c, 0.05), depth=4),
           Cut(g.ellipse(356, 612, 10, 8), c, depth=0)]
    band = G.waistband(600, 16, ease=4)
    return dress(4, C(sk, c, pat, details=wrap_line[1:]), C(sl, c, pat), C(sr, c, pat), C(bod, c, pat, details=wrap_line[:1]),
                 C(band, shade(c, 0.1), depth=4), *tie)


def d5():
    """Sailor dress: white with a blue sailor collar, red bow and pleated skirt."""
    c = "#FBFBFF"
    blue = "#5C8FD6"
    sk = G.skirt(640, 920, 64, 124, "a", "curve", 8)
    bod = G.msym(G.bodice("v", 650, ease=7, flare=2, hem_curve=0))
    sl, sr = G.sleeve_pair(540, ease=9, puff=4)
    cl, cr = G.cuff(540, 9, 14, 4), G.cuff(540, 9, 14, 4, left=False)
    collar = G.msym([(300, 508, 1), (284, 470), (270, 416, 1), (246, 428), (218, 448, 1), (232, 500), (258, 530), (300, 560, 1)])
    stripe = stroke([g.spline([(226, 460), (240, 500), (264, 524), (296, 546)], False), g.spline([(374, 460), (360, 500), (336, 524), (304, 546)], False)],
                    "#ffffff", 3)
    return dress(5, C(sk, blue, pat_stripes(shade(blue, 0.12), 4, 26, 90), details=G.pleats(640, 920, 64, 124, 6, 8)),
                 C(sl, c), C(sr, c), C(cl, blue, depth=4), C(cr, blue, depth=4),
                 C(bod, c), C(collar, blue, over=[stripe]), *G.ribbon_bow(300, 548, 22, "#E8506E"))


def d6():
    """Bodycon party mini: violet with sparkles, sweetheart neckline, thin straps."""
    c = "#8E6CC8"
    half = G.bodice(top=[(300, 486, 1), (282, 468), (260, 468), (246, 476), (232, 492)], hem_y=840, ease=2, flare=-4,
                    hem_pts=[(F.leg_out(840) - 4, 840, 1), (300, 846)])
    body = G.msym(half)
    spark = G.sparkles(g.bbox([body]), body, 34, "#F6E7FF", 6, 3)
    straps = [stroke([(262, 470), (264, 426)], shade(c, 0.1), 4), stroke([(338, 470), (336, 426)], shade(c, 0.1), 4)]
    ruch = [[(250, 560), (300, 600), (350, 560)], [(248, 640), (300, 680), (352, 640)], [(240, 730), (300, 770), (360, 730)]]
    return dress(6, C(body, c, pat_dots(light(c, 0.3), 3, 16), details=ruch, over=[spark] if spark else []), *straps)


def d7():
    """Tiered midi sundress: mint with little flowers, three ruffled tiers, spaghetti straps."""
    c = PAL["mint"]
    pat = pat_motif("flower", "#ffffff", 6, 34)
    t3 = G.skirt(900, 1110, 118, 176, "a", "ruffle", 8, 9, 8)
    t2 = G.skirt(760, 920, 92, 126, "a", "ruffle", 8, 8, 8)
    t1 = G.skirt(600, 780, 62, 96, "a", "ruffle", 6, 7, 8)
    bod = G.msym(G.bodice("square", 612, ease=5, flare=0, sleeved=False, strap=(262, 256), hem_curve=0))
    return dress(7, C(t3, shade(c, 0.04), pat), C(t2, c, pat), C(t1, light(c, 0.1), pat), C(bod, c, pat, details=[[(262, 490), (338, 490)]]))


def d8():
    """Mandarin-collar dress: rose red with gold flowers, pencil skirt with a side slit."""
    c = "#E0506E"
    gold = PAL["gold"]
    half = G.bodice("high", 1150, ease=5, flare=-6, hem_curve=4)
    body = G.msym(half)
    sl, sr = G.sleeve_pair(500, ease=8)
    collar = G.msym([(300, 440), (276, 432), (274, 402, 1), (300, 408)])
    closure = [[(300, 436), (286, 470), (250, 486)]]
    frog = G.buttons(262, 482, 520, 2, gold, 4)
    pat = pat_motif("flower", gold, 10, 64)
    piping = stroke(g.spline([(300, 436), (286, 470), (250, 486)], False), gold, 3)
    slit = [[(352, 1150), (350, 990)]]
    return dress(8, C(sl, c, pat), C(sr, c, pat), C(body, c, pat, details=slit, over=[piping] + frog), C(collar, shade(c, 0.1), depth=4))


def d9():
    """Pinafore over a puff-sleeve blouse: butter gingham with a bib pocket."""
    c = PAL["butter"]
    blouse = G.msym(G.bodice("high", 612, ease=5, flare=0))
    sl, sr = G.sleeve_pair(548, ease=10, puff=12)
    cl, cr = G.cuff(548, 8, 12), G.cuff(548, 8, 12, left=False)
    sk = G.skirt(604, 970, 62, 140, "a", "curve", 10)
    bib = G.msym([(300, 490), (254, 490, 1), (250, 612, 1), (300, 612)])
    straps = [g.spline([(254, 492, 1), (240, 430, 1), (258, 428, 1), (266, 492, 1)]),
              g.spline([(346, 492, 1), (360, 430, 1), (342, 428, 1), (334, 492, 1)])]
    pat = pat_checks("#F5B84E", 12, 30, 0.35)
    pocket = g.rrect(274, 520, 326, 566, 10)
    collar_l, collar_r = G.collar_points(True, 0.6, False), G.collar_points(False, 0.6, False)
    return dress(9, C(sl, "#ffffff"), C(sr, "#ffffff"), C(cl, "#ffffff", depth=3), C(cr, "#ffffff", depth=3), C(blouse, "#ffffff"),
                 C(collar_l, "#ffffff", depth=4), C(collar_r, "#ffffff", depth=4),
                 C(sk, c, pat, details=G.pleats(604, 970, 62, 140, 4, 10)), C(bib, c, pat), C(straps[0], c, pat, depth=4), C(straps[1], c, pat, depth=4),
                 C(pocket, light(c, 0.2), depth=4), *G.buttons(258, 496, 496, 1, "#ffffff", 4), *G.buttons(342, 496, 496, 1, "#ffffff", 4))


def d10():
    """Evening gown: one shoulder, mermaid silhouette to the floor, deep violet with shimmer."""
    c = "#6C58C4"
    left = [(212, 500), (230, 530), (236, 572), (246, 612), (236, 655), (222, 702), (226, 800), (236, 900), (240, 1000), (232, 1100),
            (200, 1220), (150, 1330), (120, 1384, 1)]
    hem = [(200, 1370), (250, 1392), (300, 1398), (350, 1392), (400, 1370)]
    body = g.spline([(212, 500, 1), (250, 488), (300, 464), (330, 420, 1), (352, 426), (376, 444, 1), (380, 484), (374, 510, 1)]
                    + [(F.m(p[0]), p[1]) for p in left[1:-1]] + [(480, 1384, 1)] + list(reversed(hem)) + [(120, 1384, 1)] + list(reversed(left[1:-1])))
    spark = G.sparkles(g.bbox([body]), body, 40, "#E6DCFF", 6, 11)
    flower = [Cut(g.flower(352, 434, 22, 6), light(c, 0.45), depth=5), Cut(g.circle(352, 434, 8), PAL["gold"], depth=0)]
    folds = [[(250, 1100), (200, 1300)], [(300, 1120), (300, 1380)], [(350, 1100), (400, 1300)]]
    return dress(10, C(body, c, details=folds, over=[spark] if spark else []), *flower)


def d11():
    """Shirt dress: sky and white stripes, collar, button placket, belt."""
    c = "#EAF4FD"
    pat = pat_stripes(PAL["sky"], 8, 22, 90)
    half = G.bodice("v", 990, ease=7, flare=44, hem_pts=[(F.side(990) - 51, 990, 1), (246, 1000), (280, 1010), (300, 1012)])
    body = G.msym(half)
    sl, sr = G.sleeve_pair(560, ease=9, flare=2)
    cl, cr = G.cuff(560, 9, 18, 2), G.cuff(560, 9, 18, 2, left=False)
    collar = [Cut(G.collar_points(True, 1.0), "#ffffff", depth=4), Cut(G.collar_points(False, 1.0), "#ffffff", depth=4)]
    belt = G.waistband(604, 20, ease=4)
    buck = g.rrect(286, 602, 314, 626, 5)
    btn = G.buttons(300, 520, 940, 6, "#ffffff", 4.5)
    return dress(11, C(sl, c, pat), C(sr, c, pat), C(cl, c, pat, depth=3), C(cr, c, pat, depth=3),
                 C(body, c, pat, details=[[(300, 500), (300, 1010)]], over=btn), *collar, C(belt, PAL["brown"], depth=5),
                 Cut(buck, PAL["gold"], depth=3))


def d12():
    """Babydoll: pink with hearts, empire waist, puff sleeves, short ruffled hem, bow."""
    c = PAL["pink"]
    pat = pat_motif("heart", "#ffffff", 8, 36)
    sk = G.skirt(548, 870, 70, 150, "bell", "ruffle", 10, 8, 9)
    bod = G.msym(G.bodice("scoop", 556, ease=6, flare=0, hem_curve=0))
    sl, sr = G.sleeve_pair(530, ease=10, puff=14)
    cl, cr = G.cuff(530, 9, 10, 4), G.cuff(530, 9, 10, 4, left=False)
    band = G.waistband(542, 14, ease=4)
    return dress(12, C(sk, c, pat), C(sl, c, pat), C(sr, c, pat), C(cl, "#ffffff", depth=3), C(cr, "#ffffff", depth=3), C(bod, c, pat),
                 C(band, PAL["rose"], depth=4), *G.ribbon_bow(300, 548, 18, PAL["rose"]))


DRESSES = {1: d1, 2: d2, 3: d3, 4: d4, 5: d5, 6: d6, 7: d7, 8: d8, 9: d9, 10: d10, 11: d11, 12: d12}


def draw_dress(n):
    f = DRESSES.get(n)
    return f() if f else None
