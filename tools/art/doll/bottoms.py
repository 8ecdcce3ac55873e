"""Bottoms (order 40): shorts, trousers and skirts."""
from common import poly as g
import figure as F
import garment as G
from common.colour import PAL, light, shade
from paper import Cut, Piece, fill, stroke, pat_dots, pat_motif, pat_stripes, pat_checks, pat_multi


def C(poly, color, pattern=None, details=(), over=(), depth=14, seed=0):
    return Cut(poly, color, pattern=pattern, details=details, over=over, depth=depth, seed=seed)


def bottom(n, *parts):
    return [Piece("Bottom_%d" % n, 40).add(*parts)]


DENIM = "#6F9FD8"
STITCH = dict(color="#E9F2FC", width=2, dash="5 4")


def b0():
    """Plain cream shorts with a soft waistband."""
    c = "#FFF1E4"
    sh = G.shorts(628, 806, ease=6, flare=6)
    return bottom(0, C(sh, c, details=[[(300, 650), (300, 790)]]), C(G.waistband(626, 14, 6), shade(c, 0.05), depth=4))


def b1():
    """Straight jeans with seams, pockets and a turned-up hem."""
    c = DENIM
    tr = G.trousers(620, 1300, ease=6)
    pockets = [stroke(g.spline([(232, 650), (252, 676), (262, 640)], False), shade(c, 0.2), 3),
               stroke(g.spline([(368, 650), (348, 676), (338, 640)], False), shade(c, 0.2), 3)]
    seams = stroke([[(F.leg_mid(y) - 2, y) for y in range(800, 1290, 40)], [(F.m(F.leg_mid(y) - 2), y) for y in range(800, 1290, 40)]], **STITCH)
    hems = [C(G.cuff_leg(1296, 16, 6, 3.6), shade(c, 0.06), depth=3), C(G.cuff_leg(1296, 16, 6, 3.6, left=False), shade(c, 0.06), depth=3)]
    return bottom(1, C(tr, c, details=[[(300, 640), (300, 760)]], over=pockets + [seams]), C(G.waistband(616, 16, 6), shade(c, 0.06), depth=4),
                  *hems, *G.buttons(300, 626, 626, 1, PAL["gold"], 4))


def b2():
    """Rolled denim shorts in light wash with frayed cuffs."""
    c = "#9FC4EE"
    sh = G.shorts(626, 800, ease=7, flare=10)
    cuffs = [C(G.cuff_leg(800, 18, 17, 8, top_y=784), light(c, 0.2), depth=3), C(G.cuff_leg(800, 18, 17, 8, left=False, top_y=784), light(c, 0.2), depth=3)]
    pockets = stroke([g.spline([(232, 648), (252, 670), (262, 640)], False), g.spline([(368, 648), (348, 670), (338, 640)], False)], shade(c, 0.2), 3)
    return bottom(2, C(sh, c, over=[pockets]), C(G.waistband(622, 16, 7), shade(c, 0.06), depth=4), *cuffs,
                  *G.buttons(300, 630, 630, 1, PAL["gold"], 4))


def b3():
    """Pink mini skirt with hearts."""
    c = PAL["pink"]
    sk = G.skirt(616, 800, 62, 112, "a", "curve", 8)
    return bottom(3, C(sk, c, pat_motif("heart", "#ffffff", 8, 32)), C(G.waistband(612, 14, 6), PAL["rose"], depth=4))


def b4():
    """Pleated plaid skirt: lavender and navy tartan, knee length."""
    c = "#8C9BD8"
    pat = pat_multi(pat_checks("#5E6BB4", 14, 40, 0.45), pat_stripes("#ffffff", 2, 40, 0, 0.6), pat_stripes("#ffffff", 2, 40, 90, 0.6))
    sk = G.skirt(616, 900, 62, 128, "a", "zigzag", 4, 8, 8)
    return bottom(4, C(sk, c, pat, details=G.pleats(616, 900, 62, 128, 8, 4)), C(G.waistband(612, 14, 6), "#5E6BB4", depth=4))


def b5():
    """Flowing maxi skirt: mint with white flowers, down to the ankles."""
    c = PAL["mint"]
    sk = G.skirt(614, 1330, 60, 168, "bell", "curve", 10, bulge=8)
    folds = [[(260, 760), (230, 1320)], [(300, 760), (300, 1330)], [(340, 760), (370, 1320)]]
    return bottom(5, C(sk, c, pat_motif("flower", "#ffffff", 10, 48), details=folds), C(G.waistband(610, 16, 6), shade(c, 0.1), depth=4))


def b6():
    """Leggings: violet, close to the leg, to the ankle, with a side stripe."""
    c = "#7E5CB8"
    tr = G.trousers(626, 1296, ease=2, crotch_drop=4)
    side = stroke([[(F.leg_out(y) - 1 + 5, y) for y in range(720, 1290, 30)], [(F.m(F.leg_out(y) - 1 + 5), y) for y in range(720, 1290, 30)]],
                  PAL["pink"], 4)
    return bottom(6, C(tr, c, over=[side]), C(G.waistband(622, 14, 3), shade(c, 0.1), depth=3))


def b7():
    """High-waisted wide trousers: beige with a tie belt and pressed creases."""
    c = PAL["beige"]
    tr = G.trousers(598, 1336, ease=8, wide=44, crotch_drop=14, hem_slant=2)
    crease = [[(F.leg_mid(y) - 8, y) for y in (820, 1000, 1330)], [(F.m(F.leg_mid(y) - 8), y) for y in (820, 1000, 1330)]]
    belt = C(G.waistband(596, 20, 7), shade(c, 0.12), depth=4)
    tie = [Cut(g.spline([(296, 606), (276, 660, 1), (290, 650), (302, 610)]), shade(c, 0.12), depth=3),
           Cut(g.spline([(304, 606), (326, 664, 1), (314, 652), (300, 610)]), shade(c, 0.16), depth=3), Cut(g.ellipse(300, 606, 9, 8), shade(c, 0.1), depth=0)]
    return bottom(7, C(tr, c, details=crease), belt, *tie)


def b8():
    """Cargo joggers: sage with big thigh pockets, drawstring and cuffed ankles."""
    c = "#8FB39A"
    tr = G.trousers(624, 1280, ease=10, wide=8, crotch_drop=16)
    pockets = []
    for left in (True, False):
        p = g.rrect(218, 860, 256, 930, 6)
        flap = g.rrect(216, 852, 258, 872, 5)
        if not left:
            p, flap = F.mirror(p), F.mirror(flap)
        pockets += [C(p, shade(c, 0.06), depth=5), C(flap, shade(c, 0.12), depth=3)]
    cuffs = [C(G.cuff_leg(1284, 24, 14, 6), shade(c, 0.1), depth=3), C(G.cuff_leg(1284, 24, 14, 6, left=False), shade(c, 0.1), depth=3)]
    strings = [stroke([(292, 634), (288, 680)], "#ffffff", 3), stroke([(308, 634), (312, 680)], "#ffffff", 3)]
    return bottom(8, C(tr, c), *pockets, *cuffs, C(G.waistband(620, 18, 10), shade(c, 0.1), depth=4), *strings)


def b9():
    """Tutu: layers of pink tulle with silver stars."""
    layers = []
    for k, (hem, half, col) in enumerate(((840, 146, "#F7B9D2"), (822, 134, "#F9C8DC"), (804, 120, "#FBD8E6"))):
        sk = G.skirt(616, hem, 60, half, "bell", "scallop", 6, 9, 10, bulge=10)
        layers.append(Cut(sk, col, depth=10, light_amt=0.35, shade_amt=0.1))
    stars = fill([g.star(300 + dx, y, 7, 0.4) for dx, y in ((-90, 770), (-40, 720), (20, 790), (70, 730), (110, 800), (-120, 820), (0, 680))],
                 "#ffffff", 0.95)
    return bottom(9, *layers, stars, C(G.waistband(610, 18, 6), PAL["rose"], pat_dots("#ffffff", 2.5, 12), depth=4))


def b10():
    """Denim A-line skirt with a button front and stitching."""
    c = DENIM
    sk = G.skirt(616, 910, 62, 130, "a", "straight", 0)
    btn = G.buttons(300, 640, 880, 5, PAL["gold"], 4.5)
    seam = stroke([[(296, 630), (296, 904)], [(304, 630), (304, 904)], [(176, 892), (424, 892)]], **STITCH)
    pockets = stroke([g.spline([(232, 650), (252, 672), (264, 640)], False), g.spline([(368, 650), (348, 672), (336, 640)], False)], shade(c, 0.2), 3)
    return bottom(10, C(sk, c, over=[seam, pockets] + btn), C(G.waistband(612, 16, 6), shade(c, 0.06), depth=4))


def b11():
    """Culottes: butter yellow, wide and cropped at mid-calf, with a bow belt."""
    c = PAL["butter"]
    tr = G.trousers(610, 1150, ease=8, wide=56, crotch_drop=18, hem_slant=0)
    pleats = [[(256, 630), (230, 1140)], [(344, 630), (370, 1140)]]
    return bottom(11, C(tr, c, details=pleats), C(G.waistband(606, 18, 7), PAL["gold"], depth=4), *G.ribbon_bow(300, 616, 14, PAL["gold"]))


def b12():
    """Bell-bottom flares: coral, hugging the thigh and flaring from the knee to the floor."""
    c = "#F07C84"
    tr = G.trousers(622, 1350, ease=4, flare=50, crotch_drop=8, hem_slant=0)
    seam = stroke([[(F.leg_mid(y), y) for y in range(760, 1050, 40)] + [(F.leg_mid(1045) - 10, 1200), (F.leg_mid(1045) - 16, 1346)],
                   [(F.m(F.leg_mid(y)), y) for y in range(760, 1050, 40)] + [(F.m(F.leg_mid(1045) - 10), 1200), (F.m(F.leg_mid(1045) - 16), 1346)]],
                  shade(c, 0.2), 2.5)
    return bottom(12, C(tr, c, over=[seam]), C(G.waistband(618, 16, 4), shade(c, 0.15), depth=4), *G.buttons(300, 626, 626, 1, PAL["gold"], 4))


BOTTOMS = {0: b0, 1: b1, 2: b2, 3: b3, 4: b4, 5: b5, 6: b6, 7: b7, 8: b8, 9: b9, 10: b10, 11: b11, 12: b12}


def draw_bottom(n):
    f = BOTTOMS.get(n)
    return f() if f else None
