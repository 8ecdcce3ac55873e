"""Room 2, Sunny Living Room.

Left to right: the potted plant, the sofa with the wall art above it and the coffee table in
front, the tall sunny window behind the doll, the floor lamp and the bookshelf. Families:
warm peach and coral, fresh teal and wood, sweet pink."""
import math

from common.colour import (PINK, ROSE, MINT, TEAL, LAVENDER, VIOLET, CREAM, BUTTER, GOLD, BEIGE, PEACH, CORAL,
                           SKY, light)
from common.path import (Path, band, circle, ellipse, line, polygon, polyline, rect, rounded_poly, rrect,
                         smooth)
from kit import F, S, Flat, Group, Piece, dark, heart, linear, pillow, scatter, shade_of, light_of, star
import blocks
from blocks import slot

FLOOR = 1000
WIN_CX, WIN_TOP, WIN_W, WIN_H = 900, 250, 290, 500

WOOD = "#DDB78E"
TERRA = "#E79A76"


def paths(*ps):
    out = Path()
    for q in ps:
        out = out + q
    return out


# ---------------------------------------------------------------- background

def background():
    return Group(
        blocks.wall("#FFF3D4", FLOOR, dots=("#FCE8BC", 5, 54)),
        blocks.wall_light(FLOOR, x=900, strength=0.3),
        beadboard(),
        blocks.crown(0, 34, "#FFFFFF"),
        blocks.skirting(966, 36, "#FFFFFF"),
        blocks.floor_planks(FLOOR, "#DDBB93", "#F1DBBC", "#C29C78", rows=[30, 38, 46, 56, 66, 78, 96], seed=5),
        blocks.window(WIN_CX, WIN_TOP, WIN_W, WIN_H, arch=False, panes=(2, 4), scenery=window_view),
        roman_shade(),
        sunbeams(),
        wall_shelf_hooks(),
    )


def beadboard():
    p = Piece(outline=4)
    y0, y1 = 770, 972
    c = "#DDF0E4"
    p.part(rect(-10, y0, 1820, y1 - y0 + 10), c)
    x = 20
    while x < 1800:
        p.add(F(rect(x, y0 + 14, 5, y1 - y0 - 14), dark(c, 0.07)))
        p.add(F(rect(x + 5, y0 + 14, 3, y1 - y0 - 14), light(c, 0.5)))
        x += 44
    p.layer()
    p.part(rrect(-10, y0 - 12, 1820, 24, 8), "#FFFFFF")
    p.add(F(rect(-10, y0 + 4, 1820, 6), "#F1ECE6"))
    return p


def window_view(p, x0, top, w, h):
    p.add(F(smooth([(x0, top + h), (x0, top + h * 0.8), (x0 + w * 0.4, top + h * 0.74),
                    (x0 + w, top + h * 0.8), (x0 + w, top + h)], closed=True, tension=0.8), "#BDE5C8"))
    for (cx, cy, r) in [(0.2, 0.74, 34), (0.34, 0.7, 26), (0.8, 0.76, 30)]:
        p.add(F(circle(x0 + w * cx, top + h * cy, r), "#93CFA8"))
    p.add(F(circle(x0 + w * 0.7, top + h * 0.18, 30), "#FFF1B0"))
    p.add(F(circle(x0 + w * 0.7, top + h * 0.18, 44), "#FFF1B0", opacity=0.4))


def roman_shade():
    p = Piece(outline=4)
    x0, x1 = WIN_CX - WIN_W / 2 - 6, WIN_CX + WIN_W / 2 + 6
    y0 = WIN_TOP - 30
    p.part(rrect(x0 - 10, y0 - 6, x1 - x0 + 20, 22, 8), "#FFFFFF")
    p.layer()
    for k in range(3):
        yy = y0 + 14 + k * 26
        p.part(rrect(x0, yy, x1 - x0, 34, 14), "#FFFFFF" if k % 2 == 0 else "#FBF4EE")
        p.add(F(rect(x0 + 4, yy + 24, x1 - x0 - 8, 6), "#F0E4DA"))
    p.add(S(line((x0 + 6, y0 + 50), (x1 - 6, y0 + 50)), CORAL, 4, dash=(10, 10), opacity=0.7))
    return p


def sunbeams():
    f = Flat()
    for (a, b, c, d, alpha) in [(760, 1040, 1240, 1480, 0.16), (800, 980, 1010, 1190, 0.12)]:
        f.add(F(polygon([(a, WIN_TOP + WIN_H), (b, WIN_TOP + WIN_H), (d, 1330), (c, 1330)]),
                linear(0, WIN_TOP + WIN_H, 0, 1330, [(0, "#FFF3C4", alpha * 2.2), (0.3, "#FFF3C4", alpha * 1.6), (1, "#FFF3C4", 0)])))
    return f


def wall_shelf_hooks():
    """A small clock above the window side: the room is lived in even before it is done."""
    p = Piece(outline=4)
    cx, cy = 1720, 300
    p.part(circle(cx, cy, 44), "#FFFFFF")
    p.add(F(circle(cx, cy, 36), CREAM))
    for k in range(12):
        a = 2 * math.pi * k / 12
        p.add(F(circle(cx + 28 * math.cos(a), cy + 28 * math.sin(a), 3), dark(BEIGE, 0.2)))
    p.add(S(line((cx, cy), (cx, cy - 22)), "#9A6B4F", 5))
    p.add(S(line((cx, cy), (cx + 16, cy + 6)), "#9A6B4F", 5))
    p.add(F(circle(cx, cy, 5), CORAL))
    return p


# ---------------------------------------------------------------- 1 Comfy Sofa

SOFA_CX = 505
SOFA_FLOOR = 1086


def sofa_locked():
    """An old sofa under a dust sheet."""
    p = Piece()
    p.floor_shadow(SOFA_CX, SOFA_FLOOR, 270, 14)
    sh = smooth([(262, 1084), (240, 990), (246, 860), (290, 842), (310, 760), (380, 716), (505, 704),
                 (630, 716), (700, 760), (718, 842), (764, 860), (772, 990), (752, 1084), (680, 1072),
                 (600, 1086), (505, 1074), (410, 1088), (330, 1072)], tension=0.85)
    c = "#ECE7EF"
    p.part(sh, c)
    p.add(F(shade_of(sh, 0.3), dark(c, 0.06)))
    p.add(F(light_of(sh, 0.2), "#FFFFFF", opacity=0.6))
    for pts in ([(330, 780), (350, 900), (320, 1060)], [(430, 730), (445, 860), (420, 1070)],
                [(580, 730), (570, 860), (600, 1070)], [(680, 780), (660, 900), (690, 1060)],
                [(260, 880), (300, 860), (330, 900)], [(700, 900), (730, 860), (760, 880)]):
        p.add(S(smooth(pts, closed=False), dark(c, 0.1), 4))
    # the seat line showing through the sheet
    p.add(S(smooth([(300, 912), (505, 900), (712, 912)], closed=False), dark(c, 0.08), 5))
    p.layer(outline=3)
    p.bar(smooth([(290, 1040), (300, 1000), (330, 1010)], closed=False), "#C9A27E", 4)
    p.add(F(rrect(560, 820, 90, 60, 6).rotate(8, 605, 850), "#E3DCE6"))
    p.add(S(rrect(560, 820, 90, 60, 6).rotate(8, 605, 850), "#CFC6D3", 3, dash=(8, 6)))
    return p


def sofa_1():
    """A puffy peach cloud sofa with round arms and bun feet."""
    p = Piece()
    p.floor_shadow(SOFA_CX, SOFA_FLOOR, 280, 15)
    body, cush = "#FFB79A", "#FFCDB2"
    for x in (300, 710):
        p.part(ellipse(x, 1070, 22, 16), WOOD, shade=True)
    p.layer()
    back = rrect(262, 706, 486, 230, 96)
    p.part(back, body)
    p.add(F(band(back, 700, 940, 640, 760), dark(body, 0.06)))
    p.add(F(rrect(300, 728, 160, 40, 20), light(body, 0.3)))
    p.part(rrect(250, 930, 510, 130, 50), body)
    p.add(F(rect(270, 1030, 470, 22), dark(body, 0.07)))
    p.layer()
    for x0 in (318, 508):
        sc = rrect(x0, 872, 186, 96, 40)
        p.part(sc, cush)
        p.add(F(rrect(x0 + 16, 880, 110, 20, 10), light(cush, 0.45)))
        p.add(F(band(sc, 940, 970), dark(cush, 0.05)))
    p.layer()
    for x in (260, 750):
        arm = rrect(x - 58, 820, 116, 236, 58)
        p.part(arm, body)
        p.add(F(ellipse(x - 12, 860, 30, 22), light(body, 0.35)))
        p.add(F(band(arm, 990, 1060), dark(body, 0.06)))
    p.layer()
    p.part(circle(376, 840, 50), BUTTER, shade=True)
    p.add(F(circle(376, 840, 14), dark(BUTTER, 0.08)))
    for k in range(8):
        a = 2 * math.pi * k / 8
        p.add(S(line((376 + 16 * math.cos(a), 840 + 16 * math.sin(a)), (376 + 44 * math.cos(a), 840 + 44 * math.sin(a))), dark(BUTTER, 0.08), 3))
    cu = pillow(640, 838, 110, 100, puff=0.05, rot=8)
    p.part(cu, MINT, shade=True)
    p.add(scatter(pillow(640, 838, 80, 72, rot=8), 22, 22, lambda x, y, i: F(circle(x, y, 4), "#FFFFFF", opacity=0.9)))
    return p


def sofa_2():
    """A teal mid-century sofa with buttoned back, wooden legs and a coral knit throw."""
    p = Piece()
    p.floor_shadow(SOFA_CX, SOFA_FLOOR, 280, 14)
    body = "#5FBDAF"
    for x, d in ((290, -1), (720, 1)):
        p.bar(line((x, 1000), (x + d * 16, 1084)), dark(WOOD, 0.1), 14)
    p.layer()
    back = rrect(262, 726, 486, 196, 28)
    p.part(back, body)
    p.add(F(band(back, 720, 930, 660, 760), dark(body, 0.06)))
    for k in range(5):
        x = 312 + k * 96
        p.add(F(circle(x, 800, 7), dark(body, 0.16)))
        p.add(S(line((x, 730), (x, 920)), dark(body, 0.08), 4))
    p.add(F(rrect(276, 736, 200, 14, 7), light(body, 0.3)))
    p.layer()
    p.part(rrect(246, 990, 518, 26, 10), WOOD)
    p.add(F(rect(250, 1006, 510, 8), dark(WOOD, 0.1)))
    p.layer()
    for x0 in (282, 508):
        sc = rrect(x0, 900, 220, 92, 22)
        p.part(sc, light(body, 0.12))
        p.add(F(band(sc, 960, 995), dark(body, 0.04)))
        p.add(F(rrect(x0 + 12, 908, 120, 14, 7), light(body, 0.4)))
    p.layer()
    for x in (262, 748):
        arm = rrect(x - 26, 830, 52, 170, 22)
        p.part(arm, body)
        p.add(F(band(arm, 830, 1000, x + 6, x + 30), dark(body, 0.06)))
    p.layer()
    cu = pillow(360, 858, 124, 104, puff=0.05, rot=-7)
    p.part(cu, BUTTER, shade=True)
    for k in range(3):
        p.add(S(line((310, 838 + k * 20), (410, 826 + k * 20)), dark(BUTTER, 0.1), 5))
    cu = pillow(480, 864, 110, 96, puff=0.05, rot=4)
    p.part(cu, "#FFFFFF", shade="#EEF4F2")
    p.add(F(circle(480, 864, 22), CORAL))
    # a knitted throw draped over the seat
    p.layer(outline=4)
    th = rounded_poly([(596, 892), (704, 886), (716, 1012), (606, 1020)], 12)
    p.part(th, "#FFB1A3", shade=True)
    for k in range(4):
        y = 916 + k * 24
        p.add(S(line((602 + k * 1.5, y), (708 + k * 1.5, y - 3)), "#FFFFFF", 5, opacity=0.7))
    for k in range(9):
        x = 614 + k * 11.5
        p.add(S(line((x, 1016 - k * 0.8), (x + 1, 1034 - k * 0.8)), "#FFB1A3", 4))
    return p


def sofa_3():
    """A pink shell sofa with scalloped back and gold legs."""
    p = Piece()
    p.floor_shadow(SOFA_CX, SOFA_FLOOR, 280, 15)
    for x in (300, 710):
        p.bar(line((x, 1010), (x + (8 if x > 505 else -8), 1084)), GOLD, 12)
    p.layer()
    body = PINK
    shell = []
    n = 5
    for k in range(n):
        x0 = 262 + k * (486 / n)
        hgt = 170 + 46 * math.sin(math.pi * (k + 0.5) / n)
        shell.append(rrect(x0, 940 - hgt, 486 / n + 1, hgt, (48, 48, 0, 0)))
    for s in shell:
        p.part(s, body)
    for k in range(n):
        x0 = 262 + k * (486 / n)
        hgt = 170 + 46 * math.sin(math.pi * (k + 0.5) / n)
        p.add(F(rrect(x0 + 18, 940 - hgt + 18, 486 / n - 36, hgt - 40, (32, 32, 6, 6)), light(body, 0.25)))
        if k:
            p.add(F(rect(x0 - 3, 940 - hgt + 30, 6, hgt - 40), dark(body, 0.1)))
    p.layer()
    seat = rrect(246, 904, 518, 112, 40)
    p.part(seat, light(body, 0.12))
    p.add(F(band(seat, 970, 1020), dark(body, 0.06)))
    p.add(F(rrect(270, 914, 300, 18, 9), light(body, 0.45)))
    p.add(S(line((505, 912), (505, 970)), dark(body, 0.1), 4))
    p.part(rrect(256, 1000, 498, 20, 8), ROSE)
    p.layer()
    lo = heart(372, 868, 96, 86)
    p.part(lo, LAVENDER, shade=True, hl=True)
    cu = pillow(640, 866, 104, 92, puff=0.06, rot=6)
    p.part(cu, "#FFFFFF", shade="#F6ECF1")
    p.add(S(pillow(640, 866, 78, 66, rot=6), PINK, 4, dash=(6, 8)))
    return p


# ---------------------------------------------------------------- 2 Coffee Table

CT_CX = 520
CT_FLOOR = 1212


def coffee_locked():
    p = Piece()
    p.floor_shadow(CT_CX, CT_FLOOR, 140, 10)
    blocks.carton(p, CT_CX - 120, 1118, 240, 94, marks=True)
    p.layer(outline=4)
    # magazines and a mug on the box
    p.part(rrect(CT_CX - 100, 1104, 110, 16, 4).rotate(-3, CT_CX - 45, 1112), SKY)
    p.part(rrect(CT_CX - 92, 1092, 100, 14, 4).rotate(4, CT_CX - 45, 1100), PINK)
    p.part(rrect(CT_CX + 40, 1070, 44, 50, 10), "#FFFFFF", shade="#EDE6EA")
    p.bar(Path().arc(CT_CX + 86, 1092, 14, 14, -80, 80, move=True), "#FFFFFF", 7)
    p.add(F(rect(CT_CX + 44, 1082, 36, 10), CORAL))
    return p


def coffee_1():
    """An oval white table on gold hairpin legs, tulips and a book."""
    p = Piece()
    p.floor_shadow(CT_CX, CT_FLOOR, 160, 10)
    for (x0, x1) in ((CT_CX - 120, CT_CX - 136), (CT_CX - 100, CT_CX - 84), (CT_CX + 100, CT_CX + 84), (CT_CX + 120, CT_CX + 136)):
        p.bar(line((x0, 1128), (x1, 1208)), GOLD, 6)
    p.layer()
    top = rrect(CT_CX - 160, 1100, 320, 30, 15)
    p.part(top, "#FFFFFF")
    p.add(F(rect(CT_CX - 150, 1118, 300, 10), "#EFE9EE"))
    p.add(S(smooth([(CT_CX - 100, 1110), (CT_CX - 60, 1114), (CT_CX - 10, 1108)], closed=False), "#E9E0EC", 3))
    p.layer(outline=4)
    # vase of tulips
    for (dx, h, c) in ((-22, 90, PINK), (0, 110, CORAL), (22, 84, BUTTER), (-10, 70, ROSE)):
        x = CT_CX - 70 + dx
        p.bar(line((CT_CX - 70, 1070), (x, 1070 - h)), TEAL, 5)
    p.layer(outline=4)
    for (dx, h, c) in ((-22, 90, PINK), (0, 110, CORAL), (22, 84, BUTTER), (-10, 70, ROSE)):
        x = CT_CX - 70 + dx
        y = 1070 - h
        tul = smooth([(x - 14, y - 6), (x - 8, y - 22), (x, y - 12), (x + 8, y - 22), (x + 14, y - 6), (x + 10, y + 12), (x - 10, y + 12)], tension=0.8)
        p.part(tul, c)
    p.part(rounded_poly([(CT_CX - 96, 1036), (CT_CX - 44, 1036), (CT_CX - 36, 1100), (CT_CX - 104, 1100)], 14), SKY, shade=True)
    p.add(F(rect(CT_CX - 92, 1058, 52, 8), "#FFFFFF", opacity=0.7))
    p.part(rrect(CT_CX + 30, 1084, 100, 18, 4), VIOLET)
    p.part(rrect(CT_CX + 40, 1070, 84, 16, 4), BUTTER)
    p.add(F(rect(CT_CX + 40, 1074, 84, 4), "#FFFFFF", opacity=0.8))
    return p


def coffee_2():
    """A wooden table with a lower shelf, a teapot and cups."""
    p = Piece()
    p.floor_shadow(CT_CX, CT_FLOOR, 168, 10)
    for x in (CT_CX - 150, CT_CX + 136):
        p.part(rrect(x, 1110, 16, 100, 4), dark(WOOD, 0.06))
    p.layer()
    p.part(rrect(CT_CX - 158, 1166, 316, 14, 4), WOOD)
    for (x, w, c) in ((CT_CX - 120, 90, PINK), (CT_CX - 24, 80, SKY), (CT_CX + 64, 70, BUTTER)):
        p.add(F(rrect(x, 1150, w, 16, 3), c))
    p.layer()
    top = rrect(CT_CX - 170, 1094, 340, 26, 8)
    p.part(top, WOOD)
    p.add(F(rect(CT_CX - 166, 1098, 260, 6), light(WOOD, 0.45)))
    p.add(F(rect(CT_CX - 170, 1112, 340, 8), dark(WOOD, 0.08)))
    p.layer(outline=4)
    # teapot
    tp = ellipse(CT_CX - 40, 1060, 46, 36)
    p.bar(Path().arc(CT_CX - 86, 1058, 22, 22, 100, 260, move=True), TEAL, 8)
    p.bar(smooth([(CT_CX + 2, 1066), (CT_CX + 22, 1052), (CT_CX + 34, 1034)], closed=False), TEAL, 9)
    p.part(tp, TEAL, shade=True, hl=True)
    p.part(ellipse(CT_CX - 40, 1026, 24, 7), dark(TEAL, 0.1))
    p.part(circle(CT_CX - 40, 1016, 8), BUTTER)
    p.add(F(rect(CT_CX - 86, 1060, 92, 8), "#FFFFFF", opacity=0.5))
    for x in (CT_CX + 56, CT_CX + 110):
        p.part(rounded_poly([(x - 20, 1070), (x + 20, 1070), (x + 14, 1094), (x - 14, 1094)], 6), "#FFFFFF", shade="#EEE9EC")
        p.add(F(rect(x - 18, 1076, 36, 6), CORAL))
    return p


def coffee_3():
    """Nesting round tables in butter and coral with a bowl of fruit."""
    p = Piece()
    p.floor_shadow(CT_CX, CT_FLOOR, 170, 10)
    for x in (CT_CX - 120, CT_CX + 20):
        p.bar(line((x, 1110), (x + (-10 if x < CT_CX else 10), 1196)), dark(BUTTER, 0.2), 8)
    p.layer()
    big = rrect(CT_CX - 150, 1082, 230, 34, 17)
    p.part(big, BUTTER)
    p.add(F(rect(CT_CX - 140, 1100, 210, 10), dark(BUTTER, 0.08)))
    p.add(F(rrect(CT_CX - 136, 1086, 120, 8, 4), light(BUTTER, 0.6)))
    # fruit bowl
    p.layer(outline=4)
    for (x, y, r, c) in ((CT_CX - 66, 1050, 18, CORAL), (CT_CX - 34, 1046, 20, "#FFD27A"), (CT_CX - 50, 1030, 16, "#A9DC8A")):
        p.part(circle(x, y, r), c, hl=True)
    p.part(Path().M(CT_CX - 100, 1054).L(CT_CX + 2, 1054).Q(CT_CX - 2, 1084, CT_CX - 50, 1084).Q(CT_CX - 96, 1084, CT_CX - 100, 1054).Z(), "#FFFFFF", shade="#EEE8EE")
    p.add(F(rect(CT_CX - 96, 1060, 94, 6), TEAL))
    # the small table in front
    p.layer()
    for x in (CT_CX + 60, CT_CX + 150):
        p.bar(line((x, 1150), (x + (-6 if x < CT_CX + 100 else 6), 1206)), dark(CORAL, 0.18), 8)
    p.layer()
    small = rrect(CT_CX + 40, 1128, 136, 28, 14)
    p.part(small, CORAL)
    p.add(F(rect(CT_CX + 48, 1142, 120, 8), dark(CORAL, 0.08)))
    p.add(F(rrect(CT_CX + 50, 1131, 70, 7, 3), light(CORAL, 0.5)))
    p.layer(outline=4)
    p.part(rounded_poly([(CT_CX + 88, 1086), (CT_CX + 122, 1086), (CT_CX + 118, 1128), (CT_CX + 92, 1128)], 6), "#FFFFFF", shade="#EDE6EA")
    p.add(F(rect(CT_CX + 92, 1098, 26, 10), MINT))
    return p


# ---------------------------------------------------------------- 3 Potted Plant

PL_CX = 140


def plant_locked():
    p = Piece()
    p.floor_shadow(PL_CX, 1086, 70, 9)
    p.bar(smooth([(PL_CX + 4, 996), (PL_CX + 10, 960), (PL_CX + 30, 950)], closed=False), "#B8A27A", 5)
    p.layer(outline=3)
    p.part(smooth([(PL_CX + 30, 950), (PL_CX + 50, 958), (PL_CX + 54, 976), (PL_CX + 38, 972)]), "#C9B57E")
    p.layer()
    pot = rounded_poly([(PL_CX - 56, 990), (PL_CX + 56, 990), (PL_CX + 42, 1086), (PL_CX - 42, 1086)], 8)
    p.part(pot, TERRA, shade=True)
    p.part(rrect(PL_CX - 62, 980, 124, 24, 8), light(TERRA, 0.15))
    p.add(F(rect(PL_CX - 56, 984, 112, 8), "#8A6A55"))
    p.add(S(smooth([(PL_CX - 20, 1020), (PL_CX - 6, 1034), (PL_CX - 14, 1050)], closed=False), dark(TERRA, 0.2), 3))
    # a trowel left beside it
    p.layer(outline=3)
    p.bar(line((PL_CX + 70, 1084), (PL_CX + 96, 1030)), "#C9A27E", 8)
    p.part(rounded_poly([(PL_CX + 50, 1086), (PL_CX + 92, 1086), (PL_CX + 72, 1060)], 6), "#B3ADC4")
    return p


def big_leaf(base, L, Wd, ang):
    """A broad tropical leaf from its stem end along ang (degrees, 0 = right, 90 = up): the
    outline, its midrib and the cuts along both edges."""
    a = math.radians(ang)
    ux, uy = math.cos(a), -math.sin(a)
    nx, ny = -uy, ux

    def P(u, v):
        return (base[0] + ux * u * L + nx * v * Wd, base[1] + uy * u * L + ny * v * Wd)
    outline = smooth([P(0, 0), P(0.12, 0.42), P(0.5, 0.58), P(0.86, 0.32), P(1.0, 0), P(0.86, -0.32),
                      P(0.5, -0.58), P(0.12, -0.42)], tension=0.9)
    rib = line(P(0.05, 0), P(0.9, 0))
    cuts = [line(P(t, s * 0.12), P(t + 0.08, s * w)) for t, w in ((0.28, 0.44), (0.48, 0.46), (0.66, 0.34)) for s in (-1, 1)]
    return outline, rib, cuts, P(0.02, 0)


def plant_1():
    """A big monstera in a white pot on a wooden stand."""
    p = Piece()
    p.floor_shadow(PL_CX, 1086, 80, 9)
    for x, d in ((PL_CX - 44, -1), (PL_CX + 44, 1)):
        p.bar(line((x, 990), (x + d * 14, 1084)), dark(WOOD, 0.06), 12)
    p.layer()
    p.part(rrect(PL_CX - 66, 980, 132, 18, 6), WOOD)
    leaves = [((PL_CX - 60, 790), 130, 70, 150), ((PL_CX + 50, 760), 140, 74, 40), ((PL_CX - 20, 700), 150, 80, 105),
              ((PL_CX + 60, 860), 110, 60, 10), ((PL_CX - 80, 870), 110, 60, 175), ((PL_CX + 20, 680), 120, 66, 70)]
    p.layer(outline=3)
    for (b, L, Wd, ang) in leaves:
        p.bar(smooth([(PL_CX, 900), ((PL_CX + b[0]) / 2, (900 + b[1]) / 2 + 20), b], closed=False), "#4E9C74", 6)
    p.layer()
    for i, (b, L, Wd, ang) in enumerate(leaves):
        outline, rib, cuts, _ = big_leaf(b, L, Wd, ang)
        c = "#6CC396" if i % 2 else "#55B184"
        p.part(outline, c)
        p.add(F(shade_of(outline, 0.3), dark(c, 0.08)))
        p.add(S(rib, dark(c, 0.2), 4))
        for cu in cuts:
            p.add(S(cu, "#3F8A63", 4))
    p.layer()
    pot = rounded_poly([(PL_CX - 58, 896), (PL_CX + 58, 896), (PL_CX + 46, 984), (PL_CX - 46, 984)], 10)
    p.part(pot, "#FFFFFF", shade="#EFEAF0")
    p.add(F(rect(PL_CX - 52, 930, 104, 10), TEAL))
    p.add(F(rect(PL_CX - 50, 946, 100, 5), BUTTER))
    return p


def plant_2():
    """A little lemon tree in a coral pot."""
    p = Piece()
    p.floor_shadow(PL_CX, 1086, 74, 9)
    p.bar(smooth([(PL_CX, 990), (PL_CX - 6, 860), (PL_CX + 4, 720)], closed=False), "#A97C5C", 14)
    p.bar(line((PL_CX - 2, 820), (PL_CX + 46, 760)), "#A97C5C", 8)
    p.layer()
    crown = [(PL_CX - 60, 690, 58), (PL_CX + 44, 680, 62), (PL_CX - 8, 630, 66), (PL_CX + 70, 750, 44),
             (PL_CX - 70, 760, 46), (PL_CX + 6, 740, 56)]
    for (x, y, r) in crown:
        p.part(circle(x, y, r), "#7CC79A")
    for (x, y, r) in crown:
        p.add(F(circle(x - r * 0.25, y - r * 0.3, r * 0.55), "#94D6AC"))
    for (x, y) in [(PL_CX - 60, 650), (PL_CX + 30, 620), (PL_CX + 80, 720), (PL_CX - 30, 740), (PL_CX + 20, 700), (PL_CX - 84, 730)]:
        p.add(F(ellipse(x, y, 16, 8), "#5EAF81"))
    p.layer(outline=3)
    for (x, y) in [(PL_CX - 40, 700), (PL_CX + 50, 660), (PL_CX + 62, 770), (PL_CX - 76, 770), (PL_CX + 10, 610), (PL_CX, 760)]:
        p.part(ellipse(x, y, 15, 12), BUTTER, shade=GOLD)
        p.add(F(circle(x - 5, y - 4, 4), "#FFFFFF", opacity=0.8))
    p.layer()
    pot = rounded_poly([(PL_CX - 64, 978), (PL_CX + 64, 978), (PL_CX + 48, 1086), (PL_CX - 48, 1086)], 10)
    p.part(pot, CORAL, shade=True)
    p.part(rrect(PL_CX - 70, 966, 140, 26, 10), light(CORAL, 0.15))
    p.add(scatter(pot, 30, 24, lambda x, y, i: F(circle(x, y, 4), "#FFFFFF", opacity=0.7), margin=8))
    return p


# ---------------------------------------------------------------- 4 Wall Art

ART_CX, ART_CY = 505, 470


def art_locked():
    p = Piece(outline=0)
    # where a picture once hung: a paler patch, the nail, a scrap of tape
    p.add(F(rrect(ART_CX - 110, ART_CY - 80, 220, 170, 6), "#FFFBEF", opacity=0.9))
    p.add(S(rrect(ART_CX - 110, ART_CY - 80, 220, 170, 6), "#F3E3BE", 3, dash=(10, 8)))
    p.layer(outline=3)
    p.part(circle(ART_CX, ART_CY - 110, 6), "#B3ADC4")
    p.bar(smooth([(ART_CX - 60, ART_CY - 84), (ART_CX, ART_CY - 110), (ART_CX + 20, ART_CY - 96)], closed=False), "#C9B8A0", 3)
    p.layer(outline=0)
    p.add(F(rect(ART_CX + 70, ART_CY + 60, 60, 18).rotate(-28, ART_CX + 100, ART_CY + 69), "#F6E3AE", opacity=0.9))
    return p


def frame(p, x, y, w, h, fc, mat="#FFFFFF", bw=14):
    p.part(rrect(x, y, w, h, 8), fc)
    p.add(F(rect(x + w - bw, y + bw, bw - 2, h - bw * 2), dark(fc, 0.08)))
    p.add(F(rrect(x + bw, y + bw, w - 2 * bw, h - 2 * bw, 4), mat))
    return (x + bw + 8, y + bw + 8, w - 2 * bw - 16, h - 2 * bw - 16)


def art_1():
    """A little gallery: a sunset, a flower and a heart in mixed frames."""
    p = Piece()
    x, y, w, h = frame(p, ART_CX - 90, ART_CY - 120, 180, 230, GOLD)
    p.add(F(rect(x, y, w, h), linear(0, y, 0, y + h, [(0, "#FFC9A3"), (0.6, "#FFB3B0"), (1, "#F7A8C4")])))
    p.add(F(circle(x + w / 2, y + h * 0.62, 34), "#FFE49A"))
    p.add(F(rect(x, y + h * 0.66, w, h * 0.34), "#8FD0C0"))
    p.add(F(rect(x, y + h * 0.78, w, h * 0.22), "#6FBFAF"))
    p.add(F(rect(x + w * 0.2, y + h * 0.72, w * 0.3, 4), "#FFFFFF", opacity=0.7))
    p.layer()
    x, y, w, h = frame(p, ART_CX - 236, ART_CY - 70, 124, 150, "#FFFFFF", mat=MINT, bw=12)
    cx, cy = x + w / 2, y + h / 2 - 6
    p.add(S(line((cx, cy + 10), (cx, y + h)), TEAL, 5))
    for k in range(6):
        a = 2 * math.pi * k / 6
        p.add(F(circle(cx + 18 * math.cos(a), cy + 18 * math.sin(a), 13), PINK))
    p.add(F(circle(cx, cy, 11), BUTTER))
    p.layer()
    x, y, w, h = frame(p, ART_CX + 112, ART_CY - 90, 124, 124, CORAL, mat=CREAM, bw=12)
    p.add(F(heart(x + w / 2, y + h / 2, 54, 48), ROSE))
    p.add(F(circle(x + w / 2 - 12, y + h / 2 - 8, 5), "#FFFFFF", opacity=0.8))
    p.layer()
    x, y, w, h = frame(p, ART_CX + 130, ART_CY + 50, 90, 84, WOOD, mat="#FFFFFF", bw=10)
    p.add(F(star(x + w / 2, y + h / 2, 22, 10), GOLD))
    return p


def art_2():
    """A big modern canvas of rainbow arches."""
    p = Piece()
    x0, y0, w, h = ART_CX - 170, ART_CY - 140, 340, 270
    cv = rrect(x0, y0, w, h, 6)
    p.part(cv, "#FFF8EC")
    p.add(F(rect(x0 + w - 10, y0 + 6, 8, h - 12), "#EFE3D0"))
    cx, base = ART_CX, y0 + h - 40
    for (r, c) in ((120, CORAL), (92, "#FFC9A3"), (64, TEAL), (36, BUTTER)):
        a = Path().M(cx - r, base).arc(cx, base, r, r, 180, 360, move=False).Z()
        p.add(F(a, c))
    p.add(F(rect(x0 + 20, base, w - 40, 6), dark(BEIGE, 0.1)))
    p.add(F(circle(x0 + w - 60, y0 + 56, 22), "#FFE49A"))
    for (x, y) in ((x0 + 44, y0 + 50), (x0 + 70, y0 + 80)):
        p.add(F(circle(x, y, 6), PINK))
    return p


def art_3():
    """A gold sunburst mirror."""
    p = Piece()
    cx, cy = ART_CX, ART_CY - 10
    n = 16
    for k in range(n):
        a = 2 * math.pi * k / n
        L = 158 if k % 2 == 0 else 126
        b = 0.16
        pts = [(cx + 72 * math.cos(a - b), cy + 72 * math.sin(a - b)), (cx + L * math.cos(a), cy + L * math.sin(a)),
               (cx + 72 * math.cos(a + b), cy + 72 * math.sin(a + b))]
        p.part(rounded_poly(pts, [4, 12, 4]), GOLD if k % 2 == 0 else "#F8D27A")
        # the lit edge of each ray
        p.add(F(polygon([pts[0], pts[1], (cx + 72 * math.cos(a), cy + 72 * math.sin(a))]), "#FFE9A8", opacity=0.6))
    for k in range(0, n, 2):
        a = 2 * math.pi * k / n
        p.add(F(circle(cx + 150 * math.cos(a), cy + 150 * math.sin(a), 6), "#FFF3C8"))
    p.layer()
    ring = circle(cx, cy, 84)
    p.part(ring, GOLD, shade=True)
    p.add(F(circle(cx, cy, 66), linear(0, cy - 66, 0, cy + 66, [(0, "#DDF0FA"), (1, "#F5EEF7")])))
    p.add(F(polygon([(cx - 40, cy + 40), (cx - 20, cy + 48), (cx + 36, cy - 40), (cx + 16, cy - 50)]), "#FFFFFF", opacity=0.6))
    p.add(S(Path().arc(cx, cy, 76, 76, 200, 260, move=True), "#FFF3C8", 6))
    return p


# ---------------------------------------------------------------- 5 Bookshelf

BS_CX = 1468

BOOK_COLOURS = [CORAL, TEAL, BUTTER, PINK, SKY, LAVENDER, MINT, PEACH, ROSE, "#FFFFFF"]


def book_row(p, x0, x1, y, seed, tall=(52, 80)):
    x = x0
    k = seed
    specs = []
    while True:
        k = (k * 37 + 11) % 97
        w = 14 + k % 12
        h = tall[0] + (k * 7) % (tall[1] - tall[0])
        if x + w > x1:
            break
        specs.append((w, h, BOOK_COLOURS[k % len(BOOK_COLOURS)]))
        x += w + 3
    blocks.books(p, x0, y, specs)


def shelf_locked():
    p = Piece()
    p.floor_shadow(BS_CX, 1086, 200, 12)
    # flat-pack boards leaning on the wall
    for (x, top, c) in ((1330, 560, "#F6F1EA"), (1380, 600, "#EDE6DC")):
        b = rounded_poly([(x, top), (x + 44, top + 4), (x + 74, 1084), (x + 30, 1086)], 8)
        p.part(b, c)
        p.add(F(rect(x + 16, top + 40, 6, 6).rotate(-3, x, top), "#B3ADC4"))
    p.layer()
    stacks = [(1300, [(120, 24, CORAL), (110, 22, SKY), (126, 26, BUTTER), (104, 20, TEAL)]),
              (1560, [(110, 22, PINK), (124, 26, MINT), (100, 20, LAVENDER)])]
    for (x, st) in stacks:
        y = 1086
        for (w, h, c) in st:
            r = rrect(x - w / 2 + (8 if len(str(w)) % 2 else -6), y - h, w, h, 4)
            p.part(r, c)
            p.add(F(rect(x - w / 2 + 8, y - h + 6, w - 20, 5), "#FFFFFF", opacity=0.7))
            y -= h
    p.layer()
    flaps = blocks.carton(p, 1410, 960, 150, 126, flaps=True, marks=False)
    p.layer()
    book_row(p, 1426, 1540, 966, 5, tall=(50, 70))
    p.layer()
    for f in flaps:
        p.part(f, "#CFA77F")
    return p


def shelf_1():
    """A tall white bookcase full of books and little things."""
    p = Piece()
    p.floor_shadow(BS_CX, 1086, 200, 12)
    x0, x1, y0, y1 = BS_CX - 180, BS_CX + 180, 440, 1086
    case = rrect(x0, y0, x1 - x0, y1 - y0, 12)
    p.part(case, "#FFFFFF")
    p.add(F(rect(x0 + 20, y0 + 20, x1 - x0 - 40, y1 - y0 - 60), "#FFF0C8"))
    shelves = [y0 + 20, 600, 760, 920, y1 - 40]
    for y in shelves[1:-1]:
        p.add(F(rect(x0 + 20, y - 4, x1 - x0 - 40, 18), "#FFFFFF"))
        p.add(F(rect(x0 + 20, y + 10, x1 - x0 - 40, 6), "#EEE7EF"))
    p.add(F(rect(x1 - 22, y0 + 8, 14, y1 - y0 - 16), "#EEE7EF"))
    p.add(F(rect(x0, y1 - 40, x1 - x0, 40), "#F4EFF4"))
    p.layer(outline=3)
    book_row(p, x0 + 26, x0 + 220, 596, 3)
    book_row(p, x0 + 30, x1 - 120, 756, 8)
    book_row(p, x0 + 150, x1 - 26, 916, 13)
    book_row(p, x0 + 26, x1 - 26, 1046 - 4, 21, tall=(40, 60))
    p.layer(outline=3)
    # a globe, a plant, a frame, a clock
    gx, gy = x1 - 76, 556
    p.part(circle(gx, gy, 32), SKY, hl=True)
    p.add(F(smooth([(gx - 18, gy - 14), (gx - 2, gy - 24), (gx + 10, gy - 6), (gx - 6, gy + 10)]), "#A9DC8A"))
    p.bar(line((gx, gy + 32), (gx, gy + 40)), GOLD, 6)
    p.part(rrect(gx - 22, gy + 36, 44, 10, 4), GOLD)
    blocks.pot_plant(p, x1 - 70, 756, 50, 44, CORAL, [(100, 50, 10), (70, 44, 10), (130, 44, 9), (50, 34, 8)], "#5BB78A")
    p.layer(outline=3)
    fx, fy = x0 + 36, 830
    p.part(rrect(fx, fy, 90, 86, 6), PINK)
    p.add(F(rrect(fx + 10, fy + 10, 70, 66, 4), "#FFFFFF"))
    p.add(F(heart(fx + 45, fy + 43, 34, 30), ROSE))
    return p


def shelf_2():
    """A wooden ladder shelf leaning on the wall, with plants and baskets."""
    p = Piece()
    p.floor_shadow(BS_CX, 1086, 196, 12)
    y0, y1 = 470, 1084
    left = [(BS_CX - 140, y0), (BS_CX - 190, y1)]
    right = [(BS_CX + 140, y0), (BS_CX + 190, y1)]
    shelves = [(610, 0.23), (770, 0.49), (930, 0.75), (1060, 0.96)]
    p.layer()
    for (y, t) in shelves:
        xl = left[0][0] + (left[1][0] - left[0][0]) * t
        xr = right[0][0] + (right[1][0] - right[0][0]) * t
        p.part(rrect(xl - 6, y, xr - xl + 12, 18, 6), WOOD)
        p.add(F(rect(xl, y + 12, xr - xl, 6), dark(WOOD, 0.1)))
    for a, b in (left, right):
        p.bar(line(a, b), dark(WOOD, 0.04), 20)
    p.layer(outline=3)
    # top: trailing pothos
    cx = BS_CX - 40
    p.part(rounded_poly([(cx - 40, 550), (cx + 40, 550), (cx + 30, 610), (cx - 30, 610)], 8), "#FFFFFF", shade="#EEE9EE")
    vines = [[(cx - 30, 590), (cx - 48, 620), (cx - 50, 670), (cx - 34, 716)],
             [(cx + 30, 590), (cx + 46, 630), (cx + 42, 692)]]
    for v in vines:
        p.bar(smooth(v, closed=False), "#4E9C74", 4)
    for k, (dx, dy) in enumerate([(-44, 604), (-52, 646), (-46, 690), (-30, 722), (40, 612), (48, 654), (40, 700)]):
        p.part(heart(cx + dx + (8 if dx < 0 else -8), dy, 28, 26), "#6CC396" if k % 2 else "#5BB78A")
    p.part(heart(cx - 10, 536, 30, 28), "#6CC396")
    p.part(heart(cx + 16, 530, 28, 26), "#5BB78A")
    blocks.books(p, BS_CX + 40, 610, [(16, 56, CORAL), (18, 62, BUTTER), (14, 50, SKY)])
    # middle: books and a jar
    blocks.books(p, BS_CX - 150, 770, [(18, 70, TEAL), (16, 64, PINK), (20, 74, PEACH), (16, 60, LAVENDER), (18, 66, MINT)])
    p.part(rounded_poly([(BS_CX + 50, 706), (BS_CX + 110, 706), (BS_CX + 114, 770), (BS_CX + 46, 770)], 14), SKY, shade=True)
    p.add(F(rect(BS_CX + 54, 726, 56, 8), "#FFFFFF", opacity=0.7))
    # lower: woven baskets
    for (x, w, c) in ((BS_CX - 160, 140, BUTTER), (BS_CX + 6, 140, PEACH)):
        bk = rrect(x, 850, w, 80, 14)
        p.part(bk, c, shade=True)
        for k in range(3):
            p.add(S(line((x + 8, 870 + k * 20), (x + w - 8, 870 + k * 20)), dark(c, 0.12), 4))
    blocks.books(p, BS_CX - 150, 1060, [(60, 30, CORAL), (70, 24, SKY)])
    blocks.pot_plant(p, BS_CX + 110, 1060, 54, 50, TERRA, [(100, 60, 12), (70, 50, 11), (130, 52, 10)], "#5BB78A")
    return p


def shelf_3():
    """A mint cube shelf with baskets, books and a record player."""
    p = Piece()
    p.floor_shadow(BS_CX, 1086, 200, 12)
    x0, x1, y0, y1 = BS_CX - 186, BS_CX + 186, 600, 1086
    body = rrect(x0, y0, x1 - x0, y1 - y0, 14)
    p.part(body, MINT)
    cw = (x1 - x0 - 4 * 14) / 3
    ch = (y1 - y0 - 4 * 14) / 3
    cells = []
    for r in range(3):
        for c in range(3):
            cx0 = x0 + 14 + c * (cw + 14)
            cy0 = y0 + 14 + r * (ch + 14)
            cells.append((cx0, cy0))
            p.add(F(rrect(cx0, cy0, cw, ch, 6), dark(MINT, 0.12)))
            p.add(F(rect(cx0, cy0, cw, 10), dark(MINT, 0.2), opacity=0.5))
    p.add(F(rect(x0, y0, x1 - x0, 10), light(MINT, 0.4)))
    p.layer(outline=3)
    # contents per cube
    (a, b), (c1, d1), (e, f) = cells[0], cells[1], cells[2]
    blocks.books(p, a + 10, b + ch, [(18, 100, CORAL), (16, 92, BUTTER), (20, 104, PINK), (16, 86, SKY), (18, 96, "#FFFFFF")])
    p.part(rrect(c1 + 8, d1 + 30, cw - 16, ch - 30, 12), BUTTER, shade=True)
    for k in range(3):
        p.add(S(line((c1 + 16, d1 + 52 + k * 22), (c1 + cw - 16, d1 + 52 + k * 22)), dark(BUTTER, 0.12), 4))
    p.part(circle(e + cw / 2, f + ch - 30, 30), "#FFFFFF", hl=False)
    p.add(F(circle(e + cw / 2, f + ch - 30, 10), CORAL))
    g, h = cells[3]
    p.part(rrect(g + 8, h + 30, cw - 16, ch - 30, 12), CORAL, shade=True)
    for k in range(3):
        p.add(S(line((g + 16, h + 52 + k * 22), (g + cw - 16, h + 52 + k * 22)), dark(CORAL, 0.12), 4))
    i2, j2 = cells[4]
    blocks.pot_plant(p, i2 + cw / 2, j2 + ch, 50, 46, "#FFFFFF", [(100, 48, 10), (70, 42, 10), (130, 42, 9)], "#5BB78A")
    k2, l2 = cells[5]
    blocks.books(p, k2 + 12, l2 + ch, [(16, 80, LAVENDER), (18, 92, TEAL), (16, 84, PEACH)])
    m2, n2 = cells[6]
    p.part(rrect(m2 + 8, n2 + 30, cw - 16, ch - 30, 12), BUTTER, shade=True)
    for k in range(3):
        p.add(S(line((m2 + 16, n2 + 52 + k * 22), (m2 + cw - 16, n2 + 52 + k * 22)), dark(BUTTER, 0.12), 4))
    o2, q2 = cells[7]
    blocks.books(p, o2 + 10, q2 + ch, [(18, 96, SKY), (20, 100, CORAL), (16, 90, MINT), (18, 98, PINK)])
    r2, s2 = cells[8]
    p.part(rrect(r2 + 8, s2 + 30, cw - 16, ch - 30, 12), PEACH, shade=True)
    p.add(F(heart(r2 + cw / 2, s2 + ch / 2 + 16, 30, 26), "#FFFFFF", opacity=0.8))
    # record player on top
    p.layer()
    p.part(rrect(BS_CX - 110, 548, 150, 56, 10), CORAL, shade=True)
    p.add(F(ellipse(BS_CX - 44, 556, 56, 9), "#4A2C5E", opacity=0.8))
    p.add(F(ellipse(BS_CX - 44, 556, 16, 4), BUTTER))
    p.add(F(circle(BS_CX + 20, 584, 8), "#FFFFFF"))
    p.layer(outline=3)
    p.bar(line((BS_CX + 24, 552), (BS_CX - 20, 560)), "#FFFFFF", 5)
    p.part(rounded_poly([(BS_CX + 80, 546), (BS_CX + 150, 546), (BS_CX + 146, 604), (BS_CX + 84, 604)], 8), "#FFFFFF", shade="#EEE9EE")
    p.add(F(rect(BS_CX + 86, 560, 60, 8), TEAL))
    return p


# ---------------------------------------------------------------- 6 Floor Lamp

FL_CX = 1170


def floorlamp_locked():
    p = Piece()
    p.floor_shadow(FL_CX, 1086, 60, 8)
    p.bar(smooth([(FL_CX + 20, 1080), (FL_CX + 60, 1088), (FL_CX + 84, 1070), (FL_CX + 60, 1054), (FL_CX + 36, 1070), (FL_CX + 70, 1090)], closed=False),
          "#8F8AA0", 5)
    p.layer()
    p.bar(line((FL_CX, 620), (FL_CX, 1070)), "#B3ADC4", 10)
    p.part(ellipse(FL_CX, 1074, 48, 12), "#B3ADC4")
    p.layer()
    p.part(rrect(FL_CX - 16, 586, 32, 40, 6), "#A49EB6")
    p.under(blocks.glow(FL_CX, 560, 70, "#FFF3C2", 0.45))
    b = smooth([(FL_CX - 12, 588), (FL_CX - 26, 562), (FL_CX - 22, 534), (FL_CX, 520), (FL_CX + 22, 534), (FL_CX + 26, 562), (FL_CX + 12, 588)])
    p.part(b, "#FFF6D2")
    p.add(F(circle(FL_CX - 10, 540, 5), "#FFFFFF", opacity=0.9))
    p.add(S(polyline([(FL_CX - 6, 586), (FL_CX - 6, 562), (FL_CX, 556), (FL_CX + 6, 562), (FL_CX + 6, 586)]), "#E8C26A", 3))
    return p


def floorlamp_1():
    """A brass standard lamp with a pleated peach shade."""
    p = Piece()
    p.floor_shadow(FL_CX, 1086, 64, 8)
    p.under(blocks.glow(FL_CX, 600, 180, "#FFE7A8", 0.45))
    p.bar(line((FL_CX, 580), (FL_CX, 1070)), GOLD, 10)
    p.part(ellipse(FL_CX, 1074, 52, 14), GOLD, shade=True)
    p.layer()
    sh = rounded_poly([(FL_CX - 62, 470), (FL_CX + 62, 470), (FL_CX + 96, 600), (FL_CX - 96, 600)], 10)
    p.part(sh, PEACH)
    for k in range(9):
        t = k / 8
        p.add(S(line((FL_CX - 56 + 112 * t, 476), (FL_CX - 88 + 176 * t, 596)), dark(PEACH, 0.08), 4))
    p.add(F(band(sh, 460, 610, FL_CX + 40, FL_CX + 110), dark(PEACH, 0.06)))
    p.add(F(rect(FL_CX - 98, 590, 196, 12), CORAL))
    p.add(F(ellipse(FL_CX, 604, 80, 6), "#FFF3C8"))
    return p


def floorlamp_2():
    """A modern globe lamp on a slim gold stem."""
    p = Piece()
    p.floor_shadow(FL_CX, 1086, 60, 8)
    p.under(blocks.glow(FL_CX, 520, 200, "#FFE7A8", 0.5))
    p.bar(line((FL_CX, 580), (FL_CX, 1070)), GOLD, 8)
    p.part(rrect(FL_CX - 46, 1062, 92, 22, 11), GOLD, shade=True)
    p.layer()
    g = circle(FL_CX, 520, 76)
    p.part(g, "#FFFDF4")
    p.add(F(circle(FL_CX + 10, 530, 60), "#FFF3D2"))
    p.add(F(circle(FL_CX + 16, 536, 36), "#FFEAB4"))
    p.add(S(Path().arc(FL_CX, 520, 62, 62, 195, 255, move=True), "#FFFFFF", 9))
    p.layer(outline=3)
    p.part(rrect(FL_CX - 16, 590, 32, 14, 6), GOLD)
    return p


# ---------------------------------------------------------------- the room

ROOM = {
    "id": 2,
    "prefix": "room2",
    "background": background,
    "slots": [
        slot(1, "Comfy Sofa", "sofa", sofa_locked, sofa_1, sofa_2, sofa_3),
        slot(2, "Coffee Table", "coffee", coffee_locked, coffee_1, coffee_2, coffee_3),
        slot(3, "Potted Plant", "plant", plant_locked, plant_1, plant_2, None),
        slot(4, "Wall Art", "art", art_locked, art_1, art_2, art_3),
        slot(5, "Bookshelf", "shelf", shelf_locked, shelf_1, shelf_2, shelf_3),
        slot(6, "Floor Lamp", "floorlamp", floorlamp_locked, floorlamp_1, floorlamp_2, None),
    ],
    "depth": ["art", "shelf", "floorlamp", "plant", "sofa", "coffee"],
    "story": {"state": [1, 1, 1, 1, 1, 1], "crop": (0, 236, 1800), "glow": 0.5,
              "sparkles": [(160, 40, 9), (420, 26, 7), (520, 70, 6)]},
}
