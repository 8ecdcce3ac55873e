"""Tops (order 45; a hood lies behind the body at order 8)."""
from common import poly as g
import figure as F
import garment as G
from common.colour import PAL, light, shade
from paper import (Cut, Piece, fill, stroke, dot, pat_dots, pat_motif, pat_stripes, pat_checks, pat_argyle,
                   pat_multi)


def C(poly, color, pattern=None, details=(), over=(), depth=14, seed=0):
    return Cut(poly, color, pattern=pattern, details=details, over=over, depth=depth, seed=seed)


def top(n, *parts):
    return Piece("Top_%d" % n, 45).add(*parts)


def rib(color):
    return pat_stripes(shade(color, 0.12), 2.5, 10, 90, 0.6)


def band(y, h, ease, color, pattern=None):
    return C(G.waistband(y, h, ease), color, pattern, depth=5)


def t0():
    """Plain vest top: soft cream rib knit with straps."""
    c = "#FFF6EE"
    body = G.msym(G.bodice("scoop", 690, ease=5, flare=4, sleeved=False, strap=(262, 244), hem_curve=6))
    return [top(0, C(body, c, rib(c), depth=12))]


def t1():
    """T-shirt: sky blue with a big star print, short sleeves."""
    c = PAL["sky"]
    body = G.msym(G.bodice("crew", 700, ease=8, flare=6))
    sl, sr = G.sleeve_pair(560, ease=10, flare=6)
    star = [Cut(g.star(300, 556, 38, 0.48), PAL["butter"], depth=8, width=4), fill(g.star(300, 556, 18, 0.48), "#ffffff", 0.5)]
    neck = stroke(g.spline([(272, 418), (286, 432), (300, 436), (314, 432), (328, 418)], False), shade(c, 0.15), 5)
    return [top(1, C(sl, c), C(sr, c), C(body, c, over=[neck]), *star)]


def t2():
    """Striped tank: coral and white breton stripes, wide straps."""
    c = "#FFFFFF"
    body = G.msym(G.bodice("scoop", 694, ease=6, flare=6, sleeved=False, strap=(268, 238), hem_curve=6))
    return [top(2, C(body, c, pat_stripes(PAL["coral"], 12, 30, 0)))]


def t3():
    """Puff-sleeve blouse: cream with pink roses, square neck and cuffs."""
    c = "#FFF4EA"
    pat = pat_motif("flower", PAL["pink"], 9, 42)
    body = G.msym(G.bodice("square", 676, ease=7, flare=8))
    sl, sr = G.sleeve_pair(548, ease=10, puff=18)
    cl, cr = G.cuff(548, 9, 12, 6), G.cuff(548, 9, 12, 6, left=False)
    trim = stroke(g.spline([(262, 484), (300, 484), (338, 484)], False), PAL["rose"], 3)
    return [top(3, C(sl, c, pat), C(sr, c, pat), C(cl, PAL["pink"], depth=3), C(cr, PAL["pink"], depth=3), C(body, c, pat, over=[trim]),
                *G.ribbon_bow(300, 490, 12, PAL["rose"]))]


def t4():
    """Crop top: lavender with little stars, boat neck and cap sleeves, shows the midriff."""
    c = PAL["lavender"]
    pat = pat_motif("star", "#ffffff", 7, 32)
    body = G.msym(G.bodice("boat", 574, ease=6, flare=0, hem_curve=4))
    sl, sr = G.sleeve_pair(506, ease=9, puff=4)
    return [top(4, C(sl, c, pat), C(sr, c, pat), C(body, c, pat), band(562, 14, 5, PAL["violet"]))]


def t5():
    """Hoodie: mint with drawstrings, kangaroo pocket and ribbed cuffs; the hood lies behind."""
    c = PAL["mint"]
    body = G.msym(G.bodice("high", 716, ease=12, flare=6))
    sl, sr = G.sleeve_pair(790, ease=11, flare=2)
    cl, cr = G.cuff(800, 8, 20), G.cuff(800, 8, 20, left=False)
    pocket = G.msym([(300, 612), (252, 612, 1), (236, 690, 1), (300, 690)])
    strings = [stroke([(286, 430), (284, 520)], "#ffffff", 4), stroke([(314, 430), (316, 520)], "#ffffff", 4),
               dot(284, 522, 5, "#ffffff"), dot(316, 522, 5, "#ffffff")]
    hood = g.spline([(300, 360), (230, 376), (196, 420), (210, 452), (262, 446), (300, 440), (338, 446), (390, 452), (404, 420), (370, 376)])
    neck = C(G.msym([(300, 446), (276, 436), (268, 412, 1), (250, 424), (254, 448), (300, 470)]), shade(c, 0.06), depth=6)
    return [Piece("Top_5_hood", 8).add(C(hood, shade(c, 0.12), depth=10)),
            top(5, C(sl, c), C(sr, c), C(cl, shade(c, 0.08), rib(c), depth=3), C(cr, shade(c, 0.08), rib(c), depth=3),
                C(body, c), neck, C(pocket, light(c, 0.12), depth=6, details=[[(262, 620), (250, 684)], [(338, 620), (350, 684)]]),
                band(700, 22, 12, shade(c, 0.08), rib(c)), *strings)]


def t6():
    """Chunky knit sweater: butter yellow with cables and ribbed bands, long balloon sleeves."""
    c = PAL["butter"]
    knit = pat_multi(pat_stripes(shade(c, 0.1), 3, 16, 90, 0.5), pat_motif("diamond", shade(c, 0.08), 9, 32))
    body = G.msym(G.bodice("crew", 712, ease=12, flare=8))
    sl, sr = G.sleeve_pair(790, ease=11, bell_at=14)
    cl, cr = G.cuff(804, 6, 20), G.cuff(804, 6, 20, left=False)
    collar = C(G.msym([(300, 444), (280, 440), (268, 412, 1), (254, 424), (262, 448), (300, 458)]), shade(c, 0.06), rib(c), depth=4)
    return [top(6, C(sl, c, knit), C(sr, c, knit), C(cl, shade(c, 0.06), rib(c), depth=3), C(cr, shade(c, 0.06), rib(c), depth=3),
                C(body, c, knit), collar, band(694, 22, 12, shade(c, 0.06), rib(c)))]


def t7():
    """Off-shoulder ruffle top: rose with a frilled band across the arms."""
    c = PAL["rose"]
    top_edge = [(300, 490), (250, 486), (226, 490)]
    body = G.msym(G.bodice(top=top_edge, hem_y=672, ease=6, flare=10))
    ruffle_pts = [(300, 470), (250, 466), (206, 468), (186, 478, 1)]
    ruffle = G.msym(ruffle_pts + [(182, 510), (190, 524, 1)] + [(190 + i * 18, 524 + (8 if i % 2 else 0), 0 if i % 2 else 1) for i in range(1, 7)] + [(300, 520)])
    ruffle = g.spline(F.sym([(300, 470), (250, 466), (206, 468), (186, 478, 1), (182, 500), (194, 526, 1), (212, 518), (230, 532, 1),
                             (250, 522), (270, 534, 1), (290, 524), (300, 530, 1)]))
    sl, sr = G.sleeve_pair(600, ease=8, flare=8)
    return [top(7, C(body, c, pat_dots(light(c, 0.25), 4, 22)), C(sl, c, pat_dots(light(c, 0.25), 4, 22)),
                C(sr, c, pat_dots(light(c, 0.25), 4, 22)), C(ruffle, light(c, 0.2), details=[[(210, 480), (300, 484), (390, 480)]]))]


def t8():
    """Collared shirt: white with sky gingham, button placket, sleeves rolled to the elbow."""
    c = "#FFFFFF"
    pat = pat_checks(PAL["sky"], 12, 28, 0.45)
    body = G.msym(G.bodice("v", 706, ease=9, flare=6, hem_curve=12))
    sl, sr = G.sleeve_pair(650, ease=9)
    cl, cr = G.cuff(650, 10, 22, 2), G.cuff(650, 10, 22, 2, left=False)
    collar = [Cut(G.collar_points(True), "#ffffff", depth=4), Cut(G.collar_points(False), "#ffffff", depth=4)]
    btn = G.buttons(300, 530, 680, 4, "#D7E8F7", 4.5)
    return [top(8, C(sl, c, pat), C(sr, c, pat), C(cl, c, pat, depth=3), C(cr, c, pat, depth=3),
                C(body, c, pat, details=[[(300, 506), (300, 716)]], over=btn), *collar,
                C(g.rrect(242, 530, 274, 562, 5), c, pat, depth=4))]


def t9():
    """Open cardigan in peach over a white tee, with buttons and pockets."""
    c = PAL["peach"]
    tee = G.msym(G.bodice("crew", 696, ease=6, flare=2))
    half = [(266, 412), (256, 428), (232, 436), (207, 447), (203, 468), (216, 492), (F.ARMPIT["x"] - 7, F.ARMPIT["y"] + 4, 1)]
    half += [(F.side(y) - 11, y) for y in (530, 572, 612, 655)] + [(F.side(704) - 13, 704, 1), (276, 712, 1), (278, 560), (272, 440)]
    left = g.spline(half)
    right = F.mirror(left)
    sl, sr = G.sleeve_pair(790, ease=11)
    cl, cr = G.cuff(800, 8, 18), G.cuff(800, 8, 18, left=False)
    knit = rib(c)
    pockets = [g.rrect(236, 636, 266, 668, 5), g.rrect(334, 636, 364, 668, 5)]
    return [top(9, C(tee, "#FFFFFF"), C(sl, c, knit), C(sr, c, knit), C(cl, shade(c, 0.06), knit, depth=3), C(cr, shade(c, 0.06), knit, depth=3),
                C(left, c, knit, over=G.buttons(268, 520, 660, 4, "#FFFFFF", 4)), C(right, c, knit),
                C(pockets[0], shade(c, 0.05), depth=4), C(pockets[1], shade(c, 0.05), depth=4))]


def t10():
    """Sequin tube top: gold, strapless, cropped at the waist."""
    c = PAL["gold"]
    body = G.msym(G.bodice(top=[(300, 494), (262, 488), (232, 492)], hem_y=596, ease=3, flare=0, hem_curve=4))
    seq = pat_multi(pat_dots(light(c, 0.45), 4.5, 14), pat_dots(shade(c, 0.08), 2, 14, False))
    return [top(10, C(body, c, seq, details=[[(232, 506), (300, 512), (368, 506)]]))]


def t11():
    """Denim jacket: blue with stitching, pockets, collar and rolled cuffs, open over a white tee."""
    c = "#6F9FD8"
    tee = G.msym(G.bodice("crew", 690, ease=6, flare=2))
    half = [(266, 414), (256, 428), (232, 436), (207, 447), (203, 468), (216, 492), (F.ARMPIT["x"] - 8, F.ARMPIT["y"] + 4, 1)]
    half += [(F.side(y) - 11, y) for y in (530, 572, 612)] + [(F.side(660) - 11, 660, 1), (282, 664, 1), (282, 520), (270, 440)]
    left = g.spline(half)
    right = F.mirror(left)
    sl, sr = G.sleeve_pair(770, ease=11)
    cl, cr = G.cuff(774, 10, 24, 2), G.cuff(774, 10, 24, 2, left=False)
    stitch = dict(color="#DDEBFA", width=2, dash="5 4")
    seams = [stroke([[(228, 520), (276, 520)]], **stitch), stroke([[(324, 520), (372, 520)]], **stitch),
             stroke([[(250, 640), (280, 640)]], **stitch), stroke([[(320, 640), (350, 640)]], **stitch)]
    pockets = [g.spline([(236, 528, 1), (272, 528, 1), (270, 560), (254, 568, 1), (238, 560)]),
               g.spline([(364, 528, 1), (362, 560), (346, 568, 1), (330, 560), (328, 528, 1)])]
    collar = [Cut(g.spline([(270, 410, 1), (248, 426), (232, 440), (258, 470, 1), (280, 460)]), shade(c, 0.08), depth=4),
              Cut(g.spline([(330, 410, 1), (320, 460), (342, 470, 1), (368, 440), (352, 426)]), shade(c, 0.08), depth=4)]
    return [top(11, C(tee, "#FFFFFF"), C(sl, c), C(sr, c), C(cl, shade(c, 0.08), depth=3), C(cr, shade(c, 0.08), depth=3),
                C(left, c, over=seams[0:1] + seams[2:3]), C(right, c, over=seams[1:2] + seams[3:4]),
                C(pockets[0], shade(c, 0.05), depth=4), C(pockets[1], shade(c, 0.05), depth=4), *collar,
                *G.buttons(274, 586, 640, 2, "#D9B15A", 3.5), *G.buttons(326, 586, 640, 2, "#D9B15A", 3.5))]


def t12():
    """Turtleneck: violet rib knit with long sleeves and a folded high collar."""
    c = "#9C7FD6"
    knit = rib(c)
    body = G.msym(G.bodice("high", 704, ease=8, flare=4))
    sl, sr = G.sleeve_pair(800, ease=8)
    collar = G.msym([(300, 368), (274, 372, 1), (270, 428, 1), (300, 436)])
    return [top(12, C(sl, c, knit), C(sr, c, knit), C(body, c, knit), C(collar, shade(c, 0.05), knit, depth=6,
                                                                         details=[[(274, 394), (300, 398), (326, 394)]]))]


def t13():
    """Peplum top: cherry red, sleeveless with a flared peplum and a fitted waist."""
    c = "#E0506E"
    body = G.msym(G.bodice("square", 618, ease=4, flare=0, sleeved=False, strap=(262, 236), hem_curve=0))
    pep = G.skirt(604, 704, 58, 104, "bell", "ruffle", 8, 4, 10)
    belt = C(G.waistband(598, 14, 3), shade(c, 0.3), depth=3)
    return [top(13, C(pep, c, details=G.pleats(606, 704, 58, 104, 5, 8)), C(body, c), belt)]


def t14():
    """Argyle sweater vest over a white shirt with a collar."""
    shirt = G.msym(G.bodice("v", 706, ease=7, flare=4))
    sl, sr = G.sleeve_pair(560, ease=11, puff=8)
    cl, cr = G.cuff(560, 9, 12, 4), G.cuff(560, 9, 12, 4, left=False)
    collar = [Cut(G.collar_points(True, 0.8), "#ffffff", depth=4), Cut(G.collar_points(False, 0.8), "#ffffff", depth=4)]
    vest = G.msym(G.bodice("v", 714, ease=10, flare=6, sleeved=False, strap=(272, 226), hem_curve=6))
    c = PAL["beige"]
    pat = pat_argyle("#D2B390", "#B9D9F2", 22)
    return [top(14, C(sl, "#ffffff"), C(sr, "#ffffff"), C(cl, "#ffffff", depth=3), C(cr, "#ffffff", depth=3), C(shirt, "#ffffff"),
                C(vest, c, pat), band(698, 18, 10, shade(c, 0.15), rib(c)), *collar)]


TOPS = {0: t0, 1: t1, 2: t2, 3: t3, 4: t4, 5: t5, 6: t6, 7: t7, 8: t8, 9: t9, 10: t10, 11: t11, 12: t12, 13: t13, 14: t14}


def draw_top(n):
    f = TOPS.get(n)
    return f() if f else None
