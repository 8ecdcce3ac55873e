"""Socks (order 30) and shoes (order 34), drawn for the left foot and mirrored."""
from common import poly as g
import figure as F
from common.colour import PAL, SKIN, light, mix, shade
from paper import Cut, Piece, fill, stroke, dot, pat_dots, pat_stripes, pat_motif, pat_argyle

FOOT = [(x, y) for y, x in F.L["foot"]]   # outer ankle .. toe .. inner ankle


def leg_foot(top_y, ease=3.0, foot=True):
    """Outline of the left leg from top_y down, including the foot (or cut at the ankle)."""
    outer, inner = [], []
    ys = [top_y] + [y for y in (800, 900, 1000, 1045, 1090, 1140, 1220, 1260) if y > top_y + 10]
    for y in ys:
        outer.append((F.leg_out(y) - ease, y))
        inner.append((F.leg_in(y) + ease, y))
    outer[0] = outer[0] + (1,)
    inner[0] = inner[0] + (1,)
    if foot:
        f = [(270 + (x - 270) * (1 + ease / 22), y + ease * max(0.0, y - 1330) / 60) for x, y in FOOT]
        pts = outer + f + list(reversed(inner))
    else:
        pts = outer + [(F.leg_out(1300) - ease, 1300, 1), (F.leg_in(1300) + ease, 1302, 1)] + list(reversed(inner))
    return g.spline(pts)


def foot_shape(ease=4.0):
    return g.offset(g.spline(FOOT + [(270, 1290)]), ease)



def below(poly, y_left, y_mid, y_right, x0=200, x1=340):
    """Part of poly below a curve through three heights (left, middle, right of the foot)."""
    region = g.spline([(x0, y_left, 1), ((x0 + x1) / 2, y_mid), (x1, y_right, 1), (x1, 1500, 1), (x0, 1500, 1)])
    r = g.intersect(poly, region)
    return max(r, key=lambda p: abs(g.area(p))) if r else poly


def pair_piece(name, order, make):
    """make(left) -> list of parts for one foot; the right foot mirrors the drawing."""
    p = Piece(name, order)
    left = make()
    p.add(*left)
    for part in left:
        p.add(mirror_part(part))
    return p


def mirror_part(part):
    import paper
    if isinstance(part, Cut):
        c = Cut(F.mirror(part.poly), part.color, pattern=part.pattern, shade_amt=part.shade_amt, light=part.light, depth=part.depth,
                details=[mirror_line(d) if not isinstance(d, paper.El) else mirror_el(d) for d in part.details], width=part.width,
                seed=part.seed + 1, shadow=part.shadow, line_color=part.line_color, shade_color=part.shade_color,
                light_amt=part.light_amt, over=[mirror_el(e) for e in part.over])
        return c
    return mirror_el(part)


def mirror_line(line):
    return [(F.m(p[0]), p[1]) for p in line]


def mirror_el(e):
    import paper
    if e.kind == "circle":
        cx, cy, r = e.data
        return paper.El("circle", (F.m(cx), cy, r), **e.attrs)
    return paper.El(e.kind, [[(F.m(x), y) for x, y in reversed(poly)] for poly in e.data], **e.attrs)


def sole(y0=1380, y1=1400, x0=238, x1=302, r=9):
    return g.rrect(x0, y0, x1, y1, r)


def C(poly, color, **k):
    k.setdefault("depth", 8)
    return Cut(poly, color, **k)


# ------------------------------------------------------------------ shoes

def shoe_1():
    """Canvas sneakers: white with a pink stripe and laces, chunky sole."""
    def make():
        up = below(foot_shape(5), 1312, 1318, 1314)
        stripe = fill(g.intersect(g.spline([(236, 1350), (270, 1344), (300, 1352), (300, 1362), (270, 1356), (236, 1364)]), up), PAL["pink"])
        laces = stroke([[(262, 1330), (282, 1326)], [(262, 1342), (284, 1338)]], "#F0A0BE", 3)
        toe = fill(g.intersect(g.ellipse(270, 1390, 30, 16), up), "#F1EEF6")
        return [C(up, "#FFFFFF", over=[toe, stripe, laces]), C(sole(1380, 1401, 238, 303, 10), "#F7A8C4", depth=4)]
    return pair_piece("Shoes_1", 34, make)


def shoe_2():
    """Ballet flats: pale pink with a little bow at the toe."""
    def make():
        vamp = below(foot_shape(4), 1352, 1362, 1350)
        bow = [C(g.spline([(268, 1362, 1), (258, 1354), (256, 1368)]), PAL["rose"], depth=0, width=3),
               C(g.spline([(272, 1362, 1), (284, 1354), (286, 1368)]), PAL["rose"], depth=0, width=3),
               C(g.circle(270, 1362, 4), shade(PAL["rose"], 0.1), depth=0, width=2)]
        return [C(vamp, "#F9C6D8")] + bow
    return pair_piece("Shoes_2", 34, make)


def shoe_3():
    """Red carpet pumps: glossy red with a pointed toe and stiletto heel."""
    def make():
        red = "#E0445E"
        vamp = below(g.spline([(256, 1340), (246, 1362), (248, 1386), (266, 1404, 1), (286, 1390), (294, 1364), (286, 1340)]), 1348, 1364, 1346)
        heel = g.spline([(246, 1350, 1), (252, 1350, 1), (250, 1398, 1), (247, 1398, 1)])
        gloss = fill(g.ellipse(258, 1372, 4, 8, 15), "#ffffff", 0.6)
        return [C(heel, shade(red, 0.2), depth=0, width=3), C(vamp, red, over=[gloss])]
    return pair_piece("Shoes_3", 34, make)


def shoe_4():
    """Ankle boots: tan suede with a block heel and a buckle strap."""
    def make():
        c = "#B7845E"
        boot = leg_foot(1240, 6)
        strap = fill(g.intersect(g.rect(230, 1296, 310, 1308), boot), shade(c, 0.2))
        buckle = fill(g.rrect(248, 1293, 260, 1311, 3), PAL["gold"])
        cuff = fill(g.intersect(g.rect(220, 1230, 320, 1250), boot), light(c, 0.25))
        return [C(boot, c, over=[cuff, strap, buckle], details=[[(272, 1260), (272, 1290)]]),
                C(sole(1386, 1402, 240, 302, 6), shade(c, 0.35), depth=3)]
    return pair_piece("Shoes_4", 34, make)


def shoe_5():
    """Mary janes: patent plum with an instep strap and button."""
    def make():
        c = "#5B3A6E"
        vamp = below(foot_shape(4), 1346, 1354, 1344)
        strap = g.spline([(252, 1322, 1), (290, 1318, 1), (292, 1330, 1), (252, 1334, 1)])
        gloss = fill(g.ellipse(262, 1372, 9, 4, -15), "#ffffff", 0.45)
        return [C(vamp, c, over=[gloss]), C(strap, c, depth=3), *[dot(284, 1326, 4, PAL["gold"])],
                C(sole(1388, 1400, 242, 300, 5), shade(c, 0.3), depth=0, width=3)]
    return pair_piece("Shoes_5", 34, make)


def shoe_6():
    """Knee-high platform boots: white with lavender laces and a thick sole."""
    def make():
        c = "#FBF8FF"
        boot = leg_foot(1070, 6)
        laces = [[(262, 1100 + 26 * i), (280, 1110 + 26 * i)] for i in range(8)] + [[(280, 1100 + 26 * i), (262, 1110 + 26 * i)] for i in range(8)]
        top = fill(g.intersect(g.rect(200, 1060, 340, 1086), boot), PAL["lavender"])
        plat = C(g.rrect(236, 1378, 306, 1404, 8), PAL["lavender"], depth=4)
        return [C(boot, c, over=[top, stroke(laces, PAL["violet"], 2.6)]), plat]
    return pair_piece("Shoes_6", 34, make)


def shoe_7():
    """Strappy gold sandals with a slim heel."""
    def make():
        gold = PAL["gold"]
        base = C(g.rrect(240, 1384, 300, 1397, 6), shade(gold, 0.1), depth=0, width=3)
        heel = C(g.spline([(246, 1352, 1), (252, 1352, 1), (250, 1396, 1), (246, 1396, 1)]), shade(gold, 0.2), depth=0, width=3)
        s1 = C(g.spline([(246, 1366, 1), (294, 1360, 1), (295, 1368, 1), (246, 1374, 1)]), gold, depth=0, width=3)
        s2 = C(g.spline([(250, 1300, 1), (290, 1298, 1), (291, 1306, 1), (250, 1308, 1)]), gold, depth=0, width=3)
        s3 = C(g.spline([(266, 1306, 1), (272, 1306, 1), (276, 1362, 1), (268, 1362, 1)]), gold, depth=0, width=3)
        gem = dot(270, 1304, 4, "#FFFFFF")
        return [heel, base, s3, s2, s1, gem]
    return pair_piece("Shoes_7", 34, make)


def shoe_8():
    """Crystal slippers: translucent sky blue with sparkles and a slim heel."""
    def make():
        c = "#BFE3FF"
        vamp = below(foot_shape(5), 1340, 1352, 1338)
        heel = g.spline([(244, 1346, 1), (252, 1346, 1), (250, 1398, 1), (246, 1398, 1)])
        sp = fill([g.star(262, 1364, 6, 0.35, 4, 0), g.star(282, 1378, 4, 0.35, 4, 0)], "#ffffff", 0.95)
        bow = C(g.star(270, 1350, 10, 0.5), "#E6F4FF", depth=0, width=3)
        return [C(heel, "#9FD0F5", depth=0, width=3), C(vamp, c, over=[sp], light_amt=0.5), bow]
    return pair_piece("Shoes_8", 34, make)


def shoe_9():
    """Penny loafers: chestnut leather with a gold bar."""
    def make():
        c = "#8A5A44"
        up = below(foot_shape(5), 1326, 1330, 1326)
        band = fill(g.intersect(g.rect(230, 1338, 312, 1348), up), shade(c, 0.18))
        bar = fill(g.rrect(262, 1338, 280, 1346, 3), PAL["gold"])
        return [C(up, c, over=[band, bar], details=[g.spline([(256, 1360), (270, 1354), (286, 1360)], False)]),
                C(sole(1388, 1401, 240, 302, 5), shade(c, 0.4), depth=0, width=3)]
    return pair_piece("Shoes_9", 34, make)


def shoe_10():
    """High-top sneakers: teal with coral toe caps, white laces and a star patch."""
    def make():
        c = PAL["teal"]
        hi = leg_foot(1230, 7)
        toe = fill(g.intersect(g.ellipse(270, 1394, 34, 26), hi), PAL["coral"])
        laces = [[(260, 1250 + 22 * i), (282, 1256 + 22 * i)] for i in range(5)]
        star = fill(g.star(254, 1272, 10, 0.45), "#FFE49A")
        collar = fill(g.intersect(g.rect(200, 1222, 340, 1238), hi), "#ffffff")
        return [C(hi, c, over=[collar, toe, stroke(laces, "#ffffff", 3.2), star]), C(sole(1384, 1402, 238, 304, 8), "#ffffff", depth=3)]
    return pair_piece("Shoes_10", 34, make)


SHOES = {1: shoe_1, 2: shoe_2, 3: shoe_3, 4: shoe_4, 5: shoe_5, 6: shoe_6, 7: shoe_7, 8: shoe_8, 9: shoe_9, 10: shoe_10}


def draw_shoes(n):
    f = SHOES.get(n)
    return [f()] if f else None


# ------------------------------------------------------------------ socks and tights



def sock(top_y, ease=2.5):
    return leg_foot(top_y, ease)


def tights_poly(ease=1.5):
    """Both legs from the hips down, as one outline (tights)."""
    half = [(300, 650), (F.side(650) - ease, 650, 1), (F.side(F.HIP["y"]) - ease, F.HIP["y"])]
    for y in (800, 900, 1000, 1045, 1090, 1140, 1220, 1260):
        half.append((F.leg_out(y) - ease, y))
    foot = [(270 + (x - 270) * (1 + ease / 22), y + ease * max(0.0, y - 1330) / 60) for x, y in FOOT]
    half += foot
    for y in (1260, 1220, 1140, 1090, 1045, 1000, 900, 850):
        half.append((F.leg_in(y) + ease, y))
    half.append((300, F.CROTCH + 4, 1))
    return g.spline(F.sym(half))


def frill(y, ease=4.0, h=14, color="#ffffff", left=True):
    x0 = F.leg_out(y) - ease - 2
    x1 = F.leg_in(y) + ease + 2
    pts = [(x0, y - h / 2, 1), (x1, y - h / 2, 1)]
    n = 5
    for i in range(n + 1):
        t = i / n
        x = x1 + (x0 - x1) * t
        pts.append((x, y + h / 2 + (5 if i % 2 else 0), 0 if i % 2 else 1))
    poly = g.spline(pts)
    return poly if left else F.mirror(poly)


def socks_1():
    """Frilly white ankle socks with lace edges."""
    def make():
        return [C(sock(1290), "#FFFFFF"), C(frill(1290, 5, 16), "#FFF4EA", depth=4, details=[[(F.leg_out(1290) - 4, 1288), (F.leg_in(1290) + 4, 1288)]])]
    return pair_piece("Socks_1", 30, make)


def socks_2():
    """Striped knee socks: pink and white."""
    def make():
        return [C(sock(1010), "#FFFFFF", pattern=pat_stripes(PAL["pink"], 14, 30, 0)),
                C(frill(1012, 3, 14), PAL["rose"], depth=3)]
    return pair_piece("Socks_2", 30, make)


def socks_3():
    """Over-the-knee socks: violet with a lavender bow."""
    def make():
        c = "#8E6CC8"
        x = F.leg_out(906) + 6
        bow = [C(g.spline([(x, 910, 1), (x - 14, 898), (x - 16, 918)]), PAL["lavender"], depth=0, width=3),
               C(g.spline([(x, 910, 1), (x + 14, 898), (x + 16, 918)]), PAL["lavender"], depth=0, width=3), dot(x, 910, 4, PAL["pink"])]
        band = fill(g.intersect(g.rect(200, 894, 340, 912), sock(900)), shade(c, 0.15))
        return [C(sock(900), c, over=[band])] + bow
    return pair_piece("Socks_3", 30, make)


def socks_4():
    """Sporty crew socks: white with two teal stripes."""
    def make():
        s = sock(1210)
        stripes = fill(g.intersect(g.rect(200, 1222, 340, 1230), s) + g.intersect(g.rect(200, 1238, 340, 1246), s), PAL["teal"])
        return [C(s, "#FFFFFF", over=[stripes])]
    return pair_piece("Socks_4", 30, make)


def socks_5():
    """Sheer pink tights with little hearts."""
    c = mix(SKIN, PAL["pink"], 0.5)
    return Piece("Socks_5", 30).add(C(tights_poly(), c, pattern=pat_motif("heart", PAL["rose"], 6, 34), depth=10))


def socks_6():
    """Sheer dark tights with tiny silver stars, for the evening."""
    c = mix(SKIN, "#4A2C5E", 0.62)
    return Piece("Socks_6", 30).add(C(tights_poly(), c, pattern=pat_motif("star", "#E6DCFF", 5, 40), depth=10))


def socks_7():
    """Slouchy knit leg warmers: butter yellow, over the ankles."""
    def make():
        c = PAL["butter"]
        top, bot = 1080, 1320
        pts = [(F.leg_out(top) - 6, top, 1), (F.leg_in(top) + 6, top, 1)]
        for y in (1140, 1200, 1260):
            pts.append((F.leg_in(y) + 9 + (4 if y == 1200 else 0), y))
        pts += [(F.leg_in(bot) + 10, bot, 1), (F.leg_out(bot) - 10, bot, 1)]
        for y in (1260, 1200, 1140):
            pts.append((F.leg_out(y) - 9 - (4 if y == 1200 else 0), y))
        w = g.spline(pts)
        slouch = [[(F.leg_out(y) - 6, y - 4), (F.leg_mid(y), y + 6), (F.leg_in(y) + 6, y - 4)] for y in (1150, 1210, 1270)]
        return [C(w, c, pattern=pat_stripes(shade(c, 0.12), 3, 12, 90, 0.6), details=slouch)]
    return pair_piece("Socks_7", 30, make)


def socks_8():
    """Cream stockings with a lace top band, above the knee."""
    def make():
        c = mix(SKIN, "#FFFFFF", 0.72)
        s = sock(870)
        lace = g.intersect(g.rect(200, 866, 340, 900), s)
        dots = [g.circle(F.leg_out(880) + 6 + 10 * i, 896, 4, 10) for i in range(6)]
        bx = F.leg_out(884) + 8
        bow = [C(g.spline([(bx, 884, 1), (bx - 11, 875), (bx - 12, 892)]), PAL["rose"], depth=0, width=3),
               C(g.spline([(bx, 884, 1), (bx + 11, 875), (bx + 12, 892)]), PAL["rose"], depth=0, width=3)]
        return [C(s, c, pattern=pat_dots(PAL["pink"], 2, 16), over=[fill(lace, "#FFFFFF", 0.95), fill(dots, PAL["pink"], 0.6)],
                  details=[[(F.leg_out(880) - 2, 884), (F.leg_in(880) + 2, 884)]])] + bow
    return pair_piece("Socks_8", 30, make)


def socks_9():
    """Mint mid-calf socks with white polka dots."""
    def make():
        return [C(sock(1160), PAL["mint"], pattern=pat_dots("#ffffff", 4.5, 18)),
                C(g.intersect(g.rect(200, 1156, 340, 1174), sock(1160))[0], shade(PAL["mint"], 0.1), depth=3)]
    return pair_piece("Socks_9", 30, make)


def socks_10():
    """Argyle knee socks in beige, brown and sky."""
    def make():
        s = sock(1020)
        return [C(s, PAL["beige"], pattern=pat_argyle("#B58A68", "#A9D4F5", 18)),
                C(g.intersect(g.rect(200, 1016, 340, 1036), s)[0], "#B58A68", depth=3)]
    return pair_piece("Socks_10", 30, make)


SOCKS = {1: socks_1, 2: socks_2, 3: socks_3, 4: socks_4, 5: socks_5, 6: socks_6, 7: socks_7, 8: socks_8, 9: socks_9, 10: socks_10}


def draw_socks(n):
    f = SOCKS.get(n)
    return [f()] if f else None
