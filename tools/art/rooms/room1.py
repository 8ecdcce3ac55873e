"""Room 1, Pinnet's Bedroom: the first room every player sees.

Left to right: the bed and the reading lamp, the window with its curtains behind the doll,
the rug under her feet, the dressing table and the door. Options come in three families
that mix well: sweet pink, fresh mint and dreamy lavender."""
import math

from common.colour import PINK, ROSE, MINT, TEAL, LAVENDER, VIOLET, CREAM, BUTTER, GOLD, PEACH, light
from common.path import (Path, band, circle, ellipse, line, polygon, polyline, rect, rounded_poly, rrect,
                         smooth)
from kit import (F, S, Flat, dot, Group, Piece, bow, dark, fluffy, heart, linear, pillow, scallop_rect,
                 scatter, shade_of, sparkle, star)
import blocks
from blocks import slot

FLOOR = 1000
WIN_CX, WIN_TOP, WIN_W, WIN_H = 900, 262, 340, 400

WOOD = "#E2BE96"


# ---------------------------------------------------------------- background

def background():
    wall_c = "#FFF1E4"
    g = Group(
        blocks.wall(wall_c, FLOOR, stripe="#FCE6DA", stripe_w=46, gap=46),
        blocks.wall_light(FLOOR),
        wall_sprigs(),
        blocks.crown(0, 34, "#FFFFFF"),
        blocks.wainscot(700, 972, "#F6DCE6", panel_w=180),
        blocks.skirting(966, 36, "#FFFFFF"),
        blocks.floor_planks(FLOOR, "#D7B08C", "#EDCFAF", "#B98E6C"),
        blocks.window(WIN_CX, WIN_TOP, WIN_W, WIN_H, arch=True, panes=(2, 3), scenery=window_view),
        blocks.door(1600, 372, 170, FLOOR, "#CFE4F4", panels=True),
        door_sign(),
        sun_patch(),
    )
    return g


def wall_sprigs():
    """Tiny hearts between the stripes of the wallpaper, above the panelling."""
    f = Flat()
    x = 92 / 2 + 23
    row = 0
    for y in range(80, 680, 86):
        xx = 0 + (46 if row % 2 else 0) + 23
        while xx < 1800:
            f.add(F(heart(xx, y, 14, 13), "#F9D3CF", opacity=0.9))
            xx += 92
        row += 1
    return f


def window_view(p, x0, top, w, h):
    # far hills and a little tree seen through the glass
    p.add(F(smooth([(x0, top + h), (x0, top + h * 0.78), (x0 + w * 0.3, top + h * 0.7),
                    (x0 + w * 0.65, top + h * 0.8), (x0 + w, top + h * 0.72), (x0 + w, top + h)], closed=True, tension=0.8),
            "#BFE6CF"))
    p.add(F(smooth([(x0, top + h), (x0, top + h * 0.88), (x0 + w * 0.45, top + h * 0.84),
                    (x0 + w, top + h * 0.9), (x0 + w, top + h)], closed=True, tension=0.8), "#A5DBC0"))
    p.add(F(circle(x0 + w * 0.78, top + h * 0.72, 26), "#8FCFB0"))
    p.add(F(rect(x0 + w * 0.78 - 4, top + h * 0.74, 8, 40), "#B89177"))
    p.add(F(circle(x0 + w * 0.82, top + h * 0.16, 24), "#FFF1B8", opacity=0.9))


def door_sign():
    p = Piece(outline=4)
    cx, cy = 1685, 520
    p.bar(line((cx - 26, cy - 22), (cx, cy - 52), (cx + 26, cy - 22)), "#E9B9C9", 4)
    p.part(heart(cx, cy, 86, 76), PINK, shade=True, hl=True)
    p.add(F(heart(cx, cy - 2, 46, 40), light(PINK, 0.5)))
    return p


def sun_patch():
    f = Flat()
    # the window's light falling on the floor
    f.add(F(polygon([(WIN_CX - 150, FLOOR + 8), (WIN_CX + 150, FLOOR + 8), (WIN_CX + 240, FLOOR + 140), (WIN_CX - 100, FLOOR + 140)]),
            linear(0, FLOOR, 0, FLOOR + 140, [(0, "#FFF6D8", 0.45), (1, "#FFF6D8", 0)])))
    return f


# ---------------------------------------------------------------- 1 Cozy Bed

BED_CX = 360
BED_FOOT = 1088


def bed_locked():
    p = Piece()
    p.floor_shadow(BED_CX, BED_FOOT, 250, 14)
    m = rrect(118, 968, 484, 120, 28)
    p.part(m, "#F3F0EA")
    stripes = []
    x = 140
    while x < 600:
        stripes.append(rect(x, 968, 14, 120))
        x += 38
    p.add(F(band(from_paths(stripes), 972, 1084, 124, 596), "#C9DCEE"))
    p.add(F(shade_of(m, 0.25), "#3B2A4A", opacity=0.06))
    p.add(F(rrect(130, 972, 460, 18, 9), "#FFFFFF", opacity=0.7))
    for bx in (190, 290, 390, 490):
        p.add(F(circle(bx, 1030, 5), "#B8C9DA"))
    p.add(S(line((124, 1050), (596, 1050)), "#D5D1CA", 3, opacity=0.7))
    # a bare pillow flopped against the wall
    p.layer()
    pl = pillow(228, 936, 180, 88, rot=-7)
    p.part(pl, "#EDE4D6", shade=True)
    p.add(S(smooth([(160, 930), (200, 950), (250, 925)], closed=False), dark("#EDE4D6", 0.15), 3))
    # a crumpled blanket over the far end
    p.layer()
    bl = smooth([(380, 950), (450, 930), (540, 946), (600, 940), (624, 990), (610, 1060),
                 (560, 1096), (520, 1070), (470, 1092), (430, 1060), (396, 1010)])
    p.part(bl, "#CFC6D8", shade=True, hl=True)
    for pts in ([(420, 990), (480, 975), (540, 995)], [(470, 1030), (520, 1010), (585, 1030)], [(560, 960), (590, 1000)]):
        p.add(S(smooth(pts, closed=False), dark("#CFC6D8", 0.14), 4))
    return p


def from_paths(ps):
    out = Path()
    for q in ps:
        out = out + q
    return out


def bed_legs(p, color, xs=(146, 574), top=1030, h=58, w=28):
    for x in xs:
        leg = rounded_poly([(x - w / 2, top), (x + w / 2, top), (x + w * 0.32, top + h), (x - w * 0.32, top + h)], 6)
        p.part(leg, color, shade=True)


def quilt(p, x0, y0, x1, y1, color, n=7, depth=14):
    q = scallop_rect(x0, y0, x1, y1, n, depth, r=18)
    p.part(q, color)
    p.add(F(band(q, y0, y1 + depth * 2, x1 - (x1 - x0) * 0.16, x1 + 40), dark(color, 0.07)))
    p.add(F(rrect(x0 + 10, y0 + 4, (x1 - x0) * 0.5, 10, 5), light(color, 0.45)))
    return q


def bed_1():
    """Cozy: a cream cloud headboard, a pink heart quilt."""
    p = Piece()
    p.floor_shadow(BED_CX, BED_FOOT, 260, 15)
    bed_legs(p, "#C99A74")
    # headboard: a cloud of three bumps
    p.layer()
    for q in hb_parts(0):
        p.part(q, CREAM)
    p.add(F(band(rect(128, 690, 464, 300), 700, 990, 556, 592), dark(CREAM, 0.05)))
    panel = from_paths([rect(160, 720, 400, 260), circle(214, 716, 56), circle(360, 666, 74), circle(506, 716, 56)])
    p.add(F(panel, "#F9C3D5"))
    p.add(F(band(panel, 600, 990, 470, 600), dark("#F9C3D5", 0.06)))
    for (x, y) in [(214, 712), (360, 668), (506, 712), (287, 760), (433, 760), (214, 808), (360, 808), (506, 808)]:
        p.add(F(circle(x, y, 7), dark("#F9C3D5", 0.14)))
        p.add(F(circle(x - 2, y - 2, 3), "#FFFFFF", opacity=0.7))
    p.add(F(circle(300, 640, 22), "#FFFFFF", opacity=0.45))
    # pillows
    p.layer()
    for (cx, c, r) in [(250, "#FFFFFF", -4), (470, "#FFFFFF", 4)]:
        pl = pillow(cx, 838, 196, 96, rot=r)
        p.part(pl, c, shade="#F4EAF0")
        p.add(F(pillow(cx, 838, 150, 56, rot=r), "#FBE3EC", opacity=0.8))
    p.layer()
    pl = heart(360, 850, 92, 84)
    p.part(pl, ROSE, shade=True, hl=True)
    # quilt with the sheet folded over its top
    p.layer()
    q = quilt(p, 108, 880, 612, 1038, PINK)
    p.add(scatter(band(q, 920, 1030, 118, 602), 64, 44,
                  lambda x, y, i: F(heart(x, y, 22, 20), "#FFFFFF", opacity=0.7), margin=14))
    p.add(F(rrect(108, 880, 504, 38, 16), "#FFFFFF"))
    p.add(F(rect(108, 908, 504, 10), "#F6E6EE"))
    p.add(scatter(rect(118, 909, 484, 10), 26, 30, lambda x, y, i: F(circle(x, 913, 3.5), "#F7C6D8"), stagger=False))
    return p


def hb_parts(_):
    return [rect(128, 690, 464, 300), circle(214, 702, 86), circle(360, 650, 104), circle(506, 702, 86)]


def bed_2():
    """Modern: a low wooden platform, a mint channel headboard, a mustard throw."""
    p = Piece()
    p.floor_shadow(BED_CX, BED_FOOT, 270, 14)
    # headboard
    hb = rrect(100, 660, 520, 340, 30)
    p.part(hb, MINT)
    ch_w = 520 / 6
    for i in range(6):
        x = 100 + i * ch_w
        p.add(F(rrect(x + 10, 676, ch_w - 20, 300, 26), light(MINT, 0.28)))
        p.add(F(rrect(x + ch_w - 28, 690, 12, 270, 6), dark(MINT, 0.08)))
    p.add(F(band(hb, 660, 1000, 560, 620), dark(MINT, 0.06)))
    # platform
    p.layer()
    pf = rrect(86, 990, 548, 70, 14)
    p.part(pf, WOOD)
    p.add(F(rect(96, 1000, 528, 8), light(WOOD, 0.4)))
    p.add(F(band(pf, 990, 1060, 560, 640), dark(WOOD, 0.08)))
    for x in (230, 400, 520):
        p.add(S(line((x, 1012), (x + 40, 1012)), dark(WOOD, 0.12), 3, opacity=0.6))
    p.add(F(rect(120, 1060, 480, 24), "#3B2A4A", opacity=0.18))
    # cushions
    p.layer()
    for (cx, cy, w, h, c, r) in [(200, 850, 150, 130, TEAL, -6), (344, 858, 150, 124, "#FFFFFF", 2), (490, 852, 140, 128, BUTTER, 7)]:
        cu = pillow(cx, cy, w, h, puff=0.05, rot=r)
        p.part(cu, c, shade=True)
    p.add(S(line((296, 858), (392, 858)).rotate(2, 344, 858), TEAL, 8, opacity=0.8))
    p.add(S(line((296, 880), (392, 880)).rotate(2, 344, 858), TEAL, 8, opacity=0.8))
    p.add(scatter(pillow(200, 850, 110, 90, rot=-6), 26, 26, lambda x, y, i: F(circle(x, y, 4), light(TEAL, 0.45))))
    # duvet and throw
    p.layer()
    d = rrect(100, 914, 520, 92, 24)
    p.part(d, "#E3EEF4")
    p.add(F(rect(110, 918, 500, 10), "#FFFFFF", opacity=0.8))
    p.add(F(band(d, 914, 1006, 540, 640), dark("#E3EEF4", 0.06)))
    p.layer(outline=4)
    th = rounded_poly([(430, 906), (612, 902), (628, 1024), (446, 1032)], 14)
    p.part(th, GOLD)
    for k in range(5):
        y = 930 + k * 20
        p.add(S(line((440 + k * 1.2, y), (618, y - 2)), dark(GOLD, 0.12), 4, opacity=0.55))
    for k in range(10):
        x = 452 + k * 18
        p.add(S(line((x, 1030), (x + 1, 1046)), GOLD, 4))
    return p


def bed_3():
    """Princess: a canopy on cream posts, lavender drapes, a tufted crown headboard."""
    p = Piece()
    p.floor_shadow(BED_CX, BED_FOOT, 270, 15)
    # posts
    for x in (104, 616):
        p.bar(line((x, 330), (x, 1068)), CREAM, 20)
    p.layer(outline=4)
    for x in (104, 616):
        p.part(rrect(x - 16, 1048, 32, 42, 10), GOLD, shade=True)
    # crown headboard
    p.layer()
    crown = rounded_poly([(150, 1000), (150, 650), (220, 600), (285, 640), (360, 540), (435, 640), (500, 600),
                   (570, 650), (570, 1000)], [0, 30, 24, 20, 26, 20, 24, 30, 0])
    p.part(crown, LAVENDER)
    inner = rounded_poly([(178, 1000), (178, 672), (222, 640), (290, 676), (360, 596), (430, 676), (498, 640),
                   (542, 672), (542, 1000)], [0, 22, 18, 16, 20, 16, 18, 22, 0])
    p.add(F(inner, light(LAVENDER, 0.3)))
    p.add(F(band(inner, 560, 1000, 470, 560), light(LAVENDER, 0.15)))
    for (x, y) in [(240, 700), (300, 700), (360, 660), (420, 700), (480, 700), (270, 750), (330, 750),
                   (390, 750), (450, 750), (240, 800), (300, 800), (360, 800), (420, 800), (480, 800)]:
        p.add(F(circle(x, y, 6), dark(LAVENDER, 0.14)))
    for (x, y) in [(220, 598), (360, 536), (500, 598)]:
        p.add(F(circle(x, y, 13), "#FFFFFF"))
        p.add(F(circle(x - 4, y - 4, 4), "#FFFFFF"))
        p.add(F(circle(x + 3, y + 3, 6), "#EDE3FA"))
    # pillows
    p.layer()
    for (cx, r) in [(252, -4), (468, 4)]:
        pl = pillow(cx, 842, 190, 92, rot=r)
        p.part(pl, "#FFFFFF", shade="#F1EBFA")
    p.layer()
    p.part(star(360, 852, 58, 28), BUTTER, shade=GOLD)
    # quilt with a ruffle
    p.layer()
    ruffle = scallop_rect(108, 990, 612, 1040, 14, 10, r=10)
    p.part(ruffle, "#FFFFFF")
    q = scallop_rect(108, 882, 612, 1016, 7, 12, r=18)
    p.part(q, "#D9C5F2")
    p.add(F(band(q, 882, 1040, 540, 640), dark("#D9C5F2", 0.06)))
    p.add(scatter(band(q, 925, 1010, 120, 600), 70, 46,
                  lambda x, y, i: F(star(x, y, 11, 5), GOLD, opacity=0.9), margin=12))
    p.add(F(rrect(108, 882, 504, 34, 14), "#F4EEFC"))
    p.add(S(line((120, 914), (600, 914)), GOLD, 4))
    # canopy and drapes
    p.layer()
    top = rrect(84, 312, 552, 34, 14)
    p.part(top, LAVENDER)
    val = scallop_rect(92, 336, 628, 386, 6, 18, r=6)
    p.part(val, "#D9C5F2")
    p.add(S(polyline([(92, 346), (628, 346)]), GOLD, 5))
    for i in range(7):
        x = 92 + i * (536 / 6)
        p.add(F(circle(x, 392 if 0 < i < 6 else 386, 8), "#FFFFFF"))
    p.part(circle(360, 300, 24), GOLD, shade=True)
    p.add(F(circle(353, 293, 7), "#FFFFFF", opacity=0.7))
    p.layer()
    for sgn in (-1, 1):
        cx = BED_CX + sgn * 256
        k = sgn
        dr = smooth([(cx - k * 10, 350), (cx + k * 70, 352), (cx + k * 40, 560), (cx + k * 8, 700),
                     (cx + k * 40, 880), (cx + k * 56, 1040), (cx - k * 4, 1050), (cx - k * 30, 880),
                     (cx - k * 26, 700), (cx - k * 30, 500)], tension=0.9)
        p.part(dr, "#E7DAF8")
        p.add(S(smooth([(cx + k * 20, 380), (cx + k * 12, 560), (cx + k * 2, 690)], closed=False), dark("#E7DAF8", 0.1), 5))
        p.add(S(smooth([(cx + k * 10, 720), (cx + k * 24, 880), (cx + k * 30, 1030)], closed=False), dark("#E7DAF8", 0.1), 5))
    p.layer(outline=4)
    for sgn in (-1, 1):
        lo, ta, kn = bow(BED_CX + sgn * 258, 700, 40)
        p.part(lo, "#B595E3")
        p.part(ta, "#B595E3")
        p.part(kn, VIOLET)
    return p


# ---------------------------------------------------------------- 2 Reading Lamp

LAMP_CX = 710


def lamp_locked():
    p = Piece()
    p.floor_shadow(LAMP_CX, 1088, 84, 10)
    x0, x1, y0, y1 = 636, 784, 940, 1088
    crate = rrect(x0, y0, x1 - x0, y1 - y0, 8)
    p.part(crate, "#D9B48F")
    p.add(F(rrect(x0 + 14, y0 + 14, x1 - x0 - 28, y1 - y0 - 28, 4), "#A8805F"))
    for k in range(3):
        yy = y0 + 10 + k * 46
        p.add(F(rrect(x0 + 4, yy, x1 - x0 - 8, 30, 5), "#E3C19C"))
        p.add(F(rect(x0 + 4, yy + 22, x1 - x0 - 8, 8), "#CFA77F"))
        for nx in (x0 + 16, x1 - 16):
            p.add(F(circle(nx, yy + 14, 3.5), "#9A7457"))
    # a bare bulb in a plain socket, its cord trailing to the floor
    p.layer(outline=4)
    p.bar(smooth([(LAMP_CX + 10, 930), (LAMP_CX + 60, 940), (792, 1010), (806, 1080), (840, 1090), (870, 1086)], closed=False),
          "#8F8AA0", 6)
    p.layer()
    p.part(rrect(LAMP_CX - 22, 896, 44, 46, 8), "#B3ADC4", shade=True)
    p.add(F(rect(LAMP_CX - 22, 906, 44, 5), "#9C96B0"))
    p.add(F(rect(LAMP_CX - 22, 918, 44, 5), "#9C96B0"))
    p.layer()
    p.under(blocks.glow(LAMP_CX, 856, 70, "#FFF3C2", 0.45))
    b = smooth([(LAMP_CX - 16, 898), (LAMP_CX - 30, 870), (LAMP_CX - 26, 838), (LAMP_CX, 822),
                (LAMP_CX + 26, 838), (LAMP_CX + 30, 870), (LAMP_CX + 16, 898)])
    p.part(b, "#FFF6D2")
    p.add(S(polyline([(LAMP_CX - 8, 896), (LAMP_CX - 8, 866), (LAMP_CX, 858), (LAMP_CX + 8, 866), (LAMP_CX + 8, 896)]),
            "#E8C26A", 3))
    p.add(F(circle(LAMP_CX - 12, 846, 6), "#FFFFFF", opacity=0.9))
    return p


def nightstand(p, cx, color, drawer, knob, top_y=900, scallop=False):
    for x in (cx - 64, cx + 64):
        p.part(rounded_poly([(x - 11, top_y + 130), (x + 11, top_y + 130), (x + 6, 1088), (x - 6, 1088)], 4), dark(color, 0.04))
    p.layer()
    p.part(rrect(cx - 92, top_y, 184, 24, 10), light(color, 0.2))
    body = rrect(cx - 80, top_y + 20, 160, 124, 12)
    if scallop:
        body = scallop_rect(cx - 80, top_y + 20, cx + 80, top_y + 124, 4, 10, r=10)
    p.part(body, color)
    p.add(F(band(body, top_y, top_y + 160, cx + 48, cx + 90), dark(color, 0.07)))
    p.add(F(rrect(cx - 64, top_y + 38, 128, 70, 10), drawer))
    p.add(F(rect(cx - 64, top_y + 96, 128, 12), dark(drawer, 0.08)))
    p.add(F(circle(cx, top_y + 70, 9), knob))
    p.add(F(circle(cx - 3, top_y + 67, 3), "#FFFFFF", opacity=0.7))
    p.add(F(rect(cx - 88, top_y + 3, 120, 6), "#FFFFFF", opacity=0.5))


def lamp_1():
    """A pink mushroom lamp on a cream nightstand."""
    p = Piece()
    p.floor_shadow(LAMP_CX, 1088, 96, 10)
    nightstand(p, LAMP_CX, CREAM, PINK, GOLD)
    p.layer()
    p.under(blocks.glow(LAMP_CX, 770, 150, "#FFE7A8", 0.5))
    p.part(ellipse(LAMP_CX, 896, 40, 10), "#FFFFFF")
    p.part(rrect(LAMP_CX - 9, 786, 18, 110, 8), "#FFFFFF", shade="#F1E4EA")
    # a little book beside it
    p.part(rrect(LAMP_CX + 34, 876, 50, 24, 4), TEAL)
    p.add(F(rect(LAMP_CX + 38, 880, 46, 6), "#FFFFFF"))
    p.layer()
    shade = Path().M(LAMP_CX - 84, 800).arc(LAMP_CX, 800, 84, 78, 180, 360, move=False).Q(LAMP_CX + 84, 812, LAMP_CX + 70, 812).L(LAMP_CX - 70, 812).Q(LAMP_CX - 84, 812, LAMP_CX - 84, 800).Z()
    p.part(shade, PINK, shade=True, shade_amt=0.28)
    for (x, y, r) in [(LAMP_CX - 42, 768, 13), (LAMP_CX + 6, 748, 16), (LAMP_CX + 50, 778, 11), (LAMP_CX - 8, 792, 9), (LAMP_CX - 60, 800, 6)]:
        p.add(F(circle(x, y, r), "#FFFFFF", opacity=0.95))
    p.add(S(Path().arc(LAMP_CX, 800, 66, 62, 200, 245, move=True), "#FFFFFF", 7, opacity=0.55))
    p.add(F(rrect(LAMP_CX - 70, 806, 140, 10, 5), "#FFF3C8"))
    return p


def lamp_2():
    """A tall tripod floor lamp with a mint drum shade."""
    p = Piece()
    p.floor_shadow(LAMP_CX, 1090, 90, 10)
    p.under(blocks.glow(LAMP_CX, 690, 170, "#FFE7A8", 0.45))
    apex = (LAMP_CX, 700)
    p.bar(line(apex, (LAMP_CX, 1080)), dark(WOOD, 0.12), 12)
    p.layer()
    p.bar(line(apex, (LAMP_CX - 74, 1086)), WOOD, 14)
    p.bar(line(apex, (LAMP_CX + 74, 1086)), WOOD, 14)
    p.layer(outline=4)
    p.part(circle(LAMP_CX, 712, 13), GOLD, shade=True)
    p.bar(line((LAMP_CX, 700), (LAMP_CX, 660)), GOLD, 8)
    p.layer()
    drum = rounded_poly([(LAMP_CX - 70, 540), (LAMP_CX + 70, 540), (LAMP_CX + 84, 668), (LAMP_CX - 84, 668)], 10)
    p.part(drum, MINT)
    p.add(F(band(drum, 530, 680, LAMP_CX + 30, LAMP_CX + 100), dark(MINT, 0.07)))
    p.add(F(band(drum, 540, 556), TEAL))
    p.add(F(band(drum, 650, 668), TEAL))
    p.add(F(band(drum, 560, 640, LAMP_CX - 80, LAMP_CX - 40), light(MINT, 0.35)))
    p.add(F(ellipse(LAMP_CX, 670, 72, 7), "#FFF3C8"))
    return p


def lamp_3():
    """A glowing crescent moon on a cloud, on a lavender nightstand."""
    p = Piece()
    p.floor_shadow(LAMP_CX, 1088, 96, 10)
    nightstand(p, LAMP_CX, "#E6DAF7", LAVENDER, GOLD, scallop=True)
    p.layer()
    p.under(blocks.glow(LAMP_CX, 790, 150, "#FFE7A8", 0.55))
    cl = from_paths([circle(LAMP_CX - 40, 880, 24), circle(LAMP_CX - 6, 866, 32), circle(LAMP_CX + 34, 878, 26),
                     rrect(LAMP_CX - 62, 872, 124, 30, 14)])
    for q in [circle(LAMP_CX - 40, 880, 24), circle(LAMP_CX - 6, 866, 32), circle(LAMP_CX + 34, 878, 26), rrect(LAMP_CX - 62, 872, 124, 30, 14)]:
        p.part(q, "#FFFFFF")
    p.add(F(band(cl, 880, 910), "#F0EAF8"))
    p.layer()
    moon = crescent(LAMP_CX - 4, 786, 74, 28, -14, -8)
    p.part(moon, BUTTER, shade=GOLD, shade_amt=0.25)
    p.add(F(circle(LAMP_CX - 40, 770, 7), "#FFFFFF", opacity=0.8))
    p.layer(outline=3)
    p.bar(line((LAMP_CX + 40, 730), (LAMP_CX + 40, 770)), "#F0D27A", 3)
    p.part(star(LAMP_CX + 40, 784, 16, 7), GOLD)
    p.add(F(sparkle(LAMP_CX + 70, 720, 12), "#FFFFFF"))
    return p


def crescent(cx, cy, r, dx, dy, cut_r_extra=-8):
    """A crescent: the circle (cx, cy, r) minus a circle shifted right by about half its
    radius; sampled along both rims."""
    r2 = r + cut_r_extra
    ox, oy = cx + dx + r * 0.55, cy + dy
    pts = []
    n = 72
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        pts.append((x, y, math.hypot(x - ox, y - oy) > r2))
    # start just after the rim enters the cut, walk the visible outer rim
    k = next(i for i in range(n) if pts[i][2] and not pts[i - 1][2])
    outer = []
    for j in range(n):
        x, y, vis = pts[(k + j) % n]
        if not vis:
            break
        outer.append((x, y))
    a0 = math.atan2(outer[-1][1] - oy, outer[-1][0] - ox)
    a1 = math.atan2(outer[0][1] - oy, outer[0][0] - ox)
    # inner rim: the cut circle's arc that lies inside the moon, back to the start
    while a1 > a0:
        a1 -= 2 * math.pi
    inner = []
    m = 36
    for j in range(1, m):
        a = a0 + (a1 - a0) * j / m
        inner.append((ox + r2 * math.cos(a), oy + r2 * math.sin(a)))
    return polygon(outer + inner)


# ---------------------------------------------------------------- 3 Fluffy Rug

RUG_CX, RUG_CY = 900, 1232


def rug_locked():
    p = Piece(outline=3)
    # the spot the rug will take, marked out with masking tape
    x0, x1, y0, y1 = RUG_CX - 270, RUG_CX + 270, RUG_CY - 80, RUG_CY + 80
    tape = "#F6E3AE"
    for (ax, ay, bx, by) in [(x0, y0, x0 + 120, y0), (x0, y0, x0, y0 + 60), (x1 - 120, y0, x1, y0), (x1, y0, x1, y0 + 60),
                             (x0, y1, x0 + 120, y1), (x0, y1 - 60, x0, y1), (x1 - 120, y1, x1, y1), (x1, y1 - 60, x1, y1)]:
        p.bar(line((ax, ay), (bx, by)), tape, 16, cap="butt")
    for (x, y) in [(x0 + 190, y0), (x0 + 270, y0 + 2), (x1 - 190, y1)]:
        p.bar(line((x - 24, y), (x + 24, y)), tape, 16, cap="butt")
    p.layer()
    blocks.dust_bunny(p, x0 + 60, y1 + 40, 1.1)
    blocks.dust_bunny(p, x1 + 30, y0 + 46, 0.9)
    p.layer()
    paper = smooth([(x1 - 70, y1 - 30), (x1 - 40, y1 - 44), (x1 - 14, y1 - 30), (x1 - 18, y1 - 4), (x1 - 52, y1 + 4), (x1 - 74, y1 - 10)])
    p.part(paper, "#FFFFFF", shade="#ECE6EE")
    p.add(S(smooth([(x1 - 60, y1 - 24), (x1 - 40, y1 - 18), (x1 - 30, y1 - 30)], closed=False), "#D9D2DE", 3))
    return p


def rug_1():
    """A round pink shag rug."""
    p = Piece()
    outer = fluffy(RUG_CX, RUG_CY, 292, 92, 30, 0.07)
    p.part(outer, PINK)
    p.add(F(shade_of(outer, 0.28), dark(PINK, 0.08)))
    p.add(F(fluffy(RUG_CX, RUG_CY - 3, 240, 72, 26, 0.06, 0.5), light(PINK, 0.32)))
    p.add(F(fluffy(RUG_CX, RUG_CY - 4, 176, 51, 20, 0.07), "#FFFFFF"))
    p.add(F(fluffy(RUG_CX, RUG_CY - 4, 116, 33, 14, 0.08, 0.5), light(PINK, 0.55)))
    for k in range(24):
        a = 2 * math.pi * k / 24
        x, y = RUG_CX + 214 * math.cos(a), RUG_CY - 3 + 64 * math.sin(a)
        p.add(F(heart(x, y, 16, 14), ROSE, opacity=0.55))
    p.add(F(ellipse(RUG_CX - 150, RUG_CY - 52, 70, 12), "#FFFFFF", opacity=0.35))
    return p


def rug_2():
    """A mint rug with a cream diamond border and tassels."""
    p = Piece()
    x0, x1, y0, y1 = RUG_CX - 286, RUG_CX + 286, RUG_CY - 82, RUG_CY + 82
    p.layer(outline=3)
    for x in (x0 - 2, x1 + 2):
        for k in range(9):
            y = y0 + 14 + k * (y1 - y0 - 28) / 8
            d = -1 if x < RUG_CX else 1
            p.bar(line((x, y), (x + d * 22, y + 2)), "#FFF4EA", 6)
    p.layer()
    r = rrect(x0, y0, x1 - x0, y1 - y0, 20)
    p.part(r, MINT)
    p.add(F(band(r, y0, y1, x1 - 120, x1 + 10), dark(MINT, 0.06)))
    inner = rrect(x0 + 26, y0 + 20, x1 - x0 - 52, y1 - y0 - 40, 12)
    p.add(S(inner, "#FFF4EA", 8))
    p.add(F(rrect(x0 + 46, y0 + 36, x1 - x0 - 92, y1 - y0 - 72, 8), light(MINT, 0.3)))
    for k in range(9):
        cx = x0 + 90 + k * (x1 - x0 - 180) / 8
        dm = polygon([(cx, RUG_CY - 26), (cx + 26, RUG_CY), (cx, RUG_CY + 26), (cx - 26, RUG_CY)])
        p.add(F(dm, TEAL if k % 2 == 0 else "#FFF4EA", opacity=0.85))
    for k in range(12):
        cx = x0 + 60 + k * (x1 - x0 - 120) / 11
        p.add(F(circle(cx, y0 + 22, 4.5), "#FFFFFF", opacity=0.8))
        p.add(F(circle(cx, y1 - 22, 4.5), "#FFFFFF", opacity=0.8))
    return p


# ---------------------------------------------------------------- 4 Window Curtains

ROD_Y = 214


def curtains_locked():
    p = Piece(outline=4)
    p.bar(line((646, ROD_Y + 18), (1154, ROD_Y - 2)), "#A9A3B8", 8)
    p.layer()
    sheet = smooth([(660, ROD_Y + 22), (740, ROD_Y + 36), (830, ROD_Y + 14), (866, ROD_Y + 24), (880, 420), (850, 560),
                    (800, 640), (760, 610), (720, 660), (676, 620), (650, 470)], tension=0.8)
    p.part(sheet, "#E4DDD2", shade=True, hl=True)
    for pts in ([(700, 260), (690, 420), (700, 600)], [(770, 250), (780, 420), (760, 600)], [(840, 250), (850, 400), (820, 540)]):
        p.add(S(smooth(pts, closed=False), dark("#E4DDD2", 0.12), 4))
    p.add(F(rrect(760, 420, 60, 50, 6).rotate(-8, 790, 445), "#D3CBBE"))
    p.add(S(rrect(760, 420, 60, 50, 6).rotate(-8, 790, 445), "#C4BBAD", 3, dash=(8, 6)))
    p.layer(outline=3)
    for x in (674, 850):
        y = ROD_Y + 18 - (x - 646) * 20 / 508
        p.part(rrect(x - 8, y - 4, 16, 34, 4), "#D9A36E")
    # a strip of tape across the glass
    p.layer(outline=0)
    p.add(F(rect(960, 480, 120, 22).rotate(-24, 1020, 490), "#F6E3AE", opacity=0.85))
    return p


def panel_shape(cx, sgn, top, tie_y, bottom, w_top, w_tie, w_bot):
    """One curtain panel gathered to a tieback; sgn -1 for the left one, 1 for the right."""
    outer = cx + sgn * 0
    xo = outer
    xi_top = cx - sgn * w_top
    pts = [(xo, top), (xi_top, top), (cx - sgn * w_tie * 0.9, tie_y), (cx - sgn * w_bot, bottom - 10),
           (cx - sgn * w_bot * 0.5, bottom + 6), (xo + sgn * 6, bottom), (cx - sgn * w_tie * 0.1, tie_y)]
    return smooth(pts, tension=0.7)


def curtains_1():
    """Pink dotted curtains with a scalloped valance and ribbon tiebacks."""
    p = Piece()
    p.bar(line((640, ROD_Y), (1160, ROD_Y)), "#E9B9C9", 10)
    p.layer()
    for sgn, cx in ((-1, 650), (1, 1150)):
        pts = [(cx, ROD_Y + 4), (cx - sgn * 150, ROD_Y + 4), (cx - sgn * 150, ROD_Y + 60), (cx - sgn * 58, 560),
               (cx - sgn * 92, 700), (cx - sgn * 120, 810), (cx - sgn * 60, 826), (cx + sgn * 8, 810), (cx + sgn * 2, 560)]
        pan = rounded_poly(pts, [0, 20, 60, 60, 80, 40, 40, 20, 60])
        p.part(pan, PINK)
        p.add(scatter(pan, 40, 40, lambda x, y, i: dot(x, y, 6, "#FFFFFF", opacity=0.9), margin=10))
        for k in range(3):
            xx = cx - sgn * (30 + k * 38)
            p.add(S(smooth([(xx, ROD_Y + 40), (cx - sgn * (12 + k * 14), 520)], closed=False), dark(PINK, 0.1), 5))
            p.add(S(smooth([(cx - sgn * (14 + k * 16), 600), (cx - sgn * (30 + k * 32), 800)], closed=False), dark(PINK, 0.1), 5))
        p.add(F(band(pan, ROD_Y, 900, *( (cx - 10, cx + 40) if sgn < 0 else (cx - 40, cx + 10))), dark(PINK, 0.07)))
    p.layer(outline=4)
    for cx in (650 + 30, 1150 - 30):
        lo, ta, kn = bow(cx, 560, 44)
        p.part(lo, ROSE)
        p.part(ta, ROSE)
        p.part(kn, dark(ROSE, 0.1))
    p.layer()
    v = scallop_rect(632, ROD_Y - 18, 1168, ROD_Y + 56, 8, 16, r=10)
    p.part(v, ROSE)
    p.add(F(rect(632, ROD_Y - 12, 536, 10), light(ROSE, 0.35)))
    p.add(S(line((640, ROD_Y + 28), (1160, ROD_Y + 28)), "#FFFFFF", 4, opacity=0.8, dash=(10, 10)))
    for i in range(9):
        x = 632 + i * 536 / 8
        p.add(F(circle(x, ROD_Y + 62, 9), "#FFFFFF"))
    return p


def curtains_2():
    """Long mint panels on a wooden pole, and a white roller blind."""
    p = Piece()
    # roller blind hung where the arch springs, half down
    y0 = WIN_TOP + WIN_W / 2 - 8
    p.part(rrect(WIN_CX - WIN_W / 2 - 6, y0 - 12, WIN_W + 12, 24, 12), WOOD)
    p.add(F(rect(WIN_CX - WIN_W / 2 - 6, y0 + 2, WIN_W + 12, 6), dark(WOOD, 0.1)))
    p.layer(outline=0)
    bl = rect(WIN_CX - WIN_W / 2 + 2, y0 + 12, WIN_W - 4, 96)
    p.add(F(bl, "#FFFFFF", opacity=0.92))
    for k in range(4):
        p.add(S(line((WIN_CX - WIN_W / 2 + 8, y0 + 30 + k * 20), (WIN_CX + WIN_W / 2 - 8, y0 + 30 + k * 20)), "#E9E2EC", 3))
    p.add(F(rrect(WIN_CX - WIN_W / 2 + 2, y0 + 100, WIN_W - 4, 14, 6), TEAL))
    p.layer(outline=3)
    p.bar(line((WIN_CX, y0 + 114), (WIN_CX, y0 + 150)), "#C8BFD0", 3)
    p.part(circle(WIN_CX, y0 + 160, 10), TEAL)
    p.add(F(circle(WIN_CX, y0 + 160, 4), "#FFFFFF"))
    p.layer()
    p.bar(line((630, 200), (1170, 200)), WOOD, 14)
    p.layer(outline=4)
    for x in (624, 1176):
        p.part(circle(x, 200, 17), dark(WOOD, 0.08), shade=True)
    p.layer()
    for x0 in (640, 1040):
        pan = rrect(x0, 200, 120, 760, (4, 4, 14, 14))
        p.part(pan, MINT)
        for k in range(4):
            xx = x0 + 15 + k * 30
            p.add(F(rect(xx, 210, 14, 746), light(MINT, 0.22)))
            p.add(F(rect(xx + 14, 210, 6, 746), dark(MINT, 0.06)))
        p.add(F(rect(x0, 830, 120, 26), BUTTER))
        p.add(F(rect(x0, 864, 120, 10), "#FFFFFF"))
        for k in range(4):
            p.add(S(circle(x0 + 18 + k * 28, 200, 8), "#FFFFFF", 4))
    return p


def curtains_3():
    """Lavender drapes with sheer inner curtains, a gold pole, a swag and tassels."""
    p = Piece()
    # sheers over the glass
    for x0, x1 in ((700, 880), (920, 1100)):
        sh = rrect(x0, ROD_Y, x1 - x0, 700, 8)
        p.add(F(sh, "#FFFFFF", opacity=0.42))
        for k in range(5):
            xx = x0 + 18 + k * (x1 - x0 - 36) / 4
            p.add(S(line((xx, ROD_Y + 10), (xx, ROD_Y + 690)), "#FFFFFF", 5, opacity=0.55))
    p.bar(line((630, ROD_Y - 8), (1170, ROD_Y - 8)), GOLD, 10)
    p.layer(outline=4)
    for x in (620, 1180):
        p.part(star(x, ROD_Y - 8, 24, 11), GOLD, shade=True)
    p.layer()
    for sgn, cx in ((-1, 640), (1, 1160)):
        pts = [(cx, ROD_Y), (cx - sgn * 140, ROD_Y), (cx - sgn * 130, ROD_Y + 80), (cx - sgn * 50, 600),
               (cx - sgn * 100, 800), (cx - sgn * 150, 950), (cx - sgn * 70, 968), (cx + sgn * 6, 956), (cx + sgn * 4, 600)]
        pan = rounded_poly(pts, [0, 20, 60, 60, 90, 40, 30, 20, 60])
        p.part(pan, LAVENDER)
        for k in range(3):
            p.add(S(smooth([(cx - sgn * (34 + k * 34), ROD_Y + 30), (cx - sgn * (14 + k * 12), 580)], closed=False), dark(LAVENDER, 0.1), 5))
            p.add(S(smooth([(cx - sgn * (14 + k * 14), 630), (cx - sgn * (30 + k * 40), 940)], closed=False), dark(LAVENDER, 0.1), 5))
        p.add(F(band(pan, ROD_Y, 1000, *((cx - 20, cx + 40) if sgn < 0 else (cx - 40, cx + 20))), light(LAVENDER, 0.3)))
    p.layer(outline=4)
    for cx in (640 + 26, 1160 - 26):
        p.bar(smooth([(cx - 36, 590), (cx, 606), (cx + 36, 590)], closed=False), GOLD, 8)
        p.part(circle(cx, 606, 12), GOLD)
        p.part(rounded_poly([(cx - 8, 612), (cx + 8, 612), (cx + 16, 676), (cx - 16, 676)], 6), GOLD, shade=True)
    p.layer()
    sw = Path().M(630, ROD_Y - 2)
    sw.C(720, ROD_Y + 120, 820, ROD_Y + 120, 900, ROD_Y - 2)
    sw.C(980, ROD_Y + 120, 1080, ROD_Y + 120, 1170, ROD_Y - 2)
    sw.L(1170, ROD_Y + 30).C(1080, ROD_Y + 170, 980, ROD_Y + 170, 900, ROD_Y + 50)
    sw.C(820, ROD_Y + 170, 720, ROD_Y + 170, 630, ROD_Y + 30).Z()
    p.part(sw, "#B595E3")
    p.add(S(Path().M(640, ROD_Y + 40).C(720, ROD_Y + 150, 820, ROD_Y + 150, 896, ROD_Y + 60), dark("#B595E3", 0.12), 5))
    p.add(S(Path().M(904, ROD_Y + 60).C(980, ROD_Y + 150, 1080, ROD_Y + 150, 1160, ROD_Y + 40), dark("#B595E3", 0.12), 5))
    p.add(S(Path().M(640, ROD_Y + 20).C(720, ROD_Y + 120, 820, ROD_Y + 120, 896, ROD_Y + 26), light("#B595E3", 0.3), 5))
    p.add(S(Path().M(904, ROD_Y + 26).C(980, ROD_Y + 120, 1080, ROD_Y + 120, 1160, ROD_Y + 20), light("#B595E3", 0.3), 5))
    p.layer(outline=3)
    for x in (630, 900, 1170):
        p.part(circle(x, ROD_Y + 44, 10), GOLD)
        p.part(rounded_poly([(x - 7, ROD_Y + 50), (x + 7, ROD_Y + 50), (x + 13, ROD_Y + 100), (x - 13, ROD_Y + 100)], 5), GOLD, shade=True)
    return p


# ---------------------------------------------------------------- 5 Dressing Table

DT_CX = 1350


def table_locked():
    p = Piece()
    p.floor_shadow(DT_CX, 1088, 190, 12)
    blocks.carton(p, 1176, 904, 206, 184)
    p.layer()
    blocks.carton(p, 1392, 960, 134, 128, tilt=0, marks=False, tone="#E0BF9C")
    p.layer()
    flaps = blocks.carton(p, 1206, 786, 148, 118, flaps=True, tilt=-4, marks=False)
    # things poking out of the open box
    p.layer()
    p.part(rrect(1226, 744, 28, 70, 8).rotate(-18, 1240, 800), PINK)
    p.part(smooth([(1270, 780), (1290, 740), (1320, 736), (1330, 770), (1300, 790)]), "#C9DCEE")
    p.bar(line((1300, 770), (1310, 700)), "#B3ADC4", 6)
    p.part(circle(1310, 694, 16), "#B3ADC4")
    p.layer()
    for f in flaps:
        p.part(f, "#CFA77F")
    return p


def table_1():
    """A white vanity with pink drawers, a round mirror ringed with bulbs."""
    p = Piece()
    p.floor_shadow(DT_CX, 1088, 190, 13)
    # legs
    for sgn in (-1, 1):
        x = DT_CX + sgn * 150
        leg = smooth([(x - sgn * 14, 960), (x + sgn * 14, 960), (x + sgn * 4, 1010), (x + sgn * 16, 1080),
                      (x + sgn * 2, 1086), (x - sgn * 12, 1030)], tension=0.8)
        p.part(leg, "#FFFFFF", shade="#F2E8EE")
        p.add(F(ellipse(x + sgn * 8, 1082, 12, 6), GOLD))
    # mirror
    p.layer()
    p.under(blocks.glow(DT_CX, 690, 230, "#FFF0C4", 0.35))
    fr = ellipse(DT_CX, 690, 136, 166)
    p.part(fr, "#FFFFFF")
    p.add(F(shade_of(fr, 0.2), "#F4EAF0"))
    gl = ellipse(DT_CX, 690, 108, 138)
    p.add(F(gl, linear(0, 550, 0, 830, [(0, "#DDEEFB"), (1, "#F6E6F2")])))
    p.add(F(polygon([(DT_CX - 60, 800), (DT_CX - 30, 800), (DT_CX + 40, 580), (DT_CX + 10, 580)]), "#FFFFFF", opacity=0.5))
    p.add(F(polygon([(DT_CX - 18, 800), (DT_CX - 6, 800), (DT_CX + 64, 590), (DT_CX + 52, 590)]), "#FFFFFF", opacity=0.5))
    for k in range(12):
        a = 2 * math.pi * k / 12 - math.pi / 2
        x, y = DT_CX + 124 * math.cos(a), 690 + 153 * math.sin(a)
        p.add(F(circle(x, y, 13), "#FFF1B0"))
        p.add(F(circle(x - 3, y - 3, 4), "#FFFFFF"))
    p.add(F(rrect(DT_CX - 40, 850, 80, 40, 8), "#FFFFFF"))
    # table
    p.layer()
    ap = rrect(DT_CX - 165, 900, 330, 76, 16)
    p.part(ap, "#FFFFFF")
    for sgn in (-1, 1):
        dx = DT_CX + sgn * 80
        p.add(F(rrect(dx - 70, 912, 140, 54, 12), PINK))
        p.add(F(rect(dx - 70, 952, 140, 14), dark(PINK, 0.07)))
        p.add(F(heart(dx, 938, 24, 22), GOLD))
    p.add(F(band(ap, 900, 980, DT_CX + 130, DT_CX + 170), "#F2E8EE"))
    p.part(rrect(DT_CX - 184, 882, 368, 26, 12), "#FFFFFF")
    p.add(F(rect(DT_CX - 180, 900, 360, 6), "#F2E8EE"))
    # things on top
    p.layer(outline=4)
    p.part(rrect(DT_CX - 150, 826, 40, 58, 12), "#F9C3D5", shade=True)
    p.part(rrect(DT_CX - 140, 808, 20, 20, 4), GOLD)
    p.add(F(rect(DT_CX - 144, 838, 8, 30), "#FFFFFF", opacity=0.7))
    p.part(rounded_poly([(DT_CX + 110, 840), (DT_CX + 150, 840), (DT_CX + 146, 884), (DT_CX + 114, 884)], 6), "#C9DCEE")
    for (dx, h, c) in ((-8, 40, ROSE), (4, 52, LAVENDER), (14, 36, GOLD)):
        p.bar(line((DT_CX + 130 + dx, 842), (DT_CX + 130 + dx * 1.6, 842 - h)), c, 6)
    p.part(heart(DT_CX + 74, 868, 42, 36), ROSE, shade=True)
    return p


def table_2():
    """A light wooden desk with mint drawers, a round mirror on a strap, a little plant."""
    p = Piece()
    p.floor_shadow(DT_CX, 1088, 196, 13)
    for (x, d) in ((DT_CX - 150, -1), (DT_CX + 150, 1)):
        p.bar(line((x, 910), (x + d * 22, 1084)), dark(WOOD, 0.05), 18)
    p.layer()
    # wall mirror on a leather strap
    p.bar(polyline([(DT_CX - 90, 560), (DT_CX, 452), (DT_CX + 90, 560)]), "#C08A63", 8)
    p.layer()
    fr = circle(DT_CX, 650, 138)
    p.part(fr, WOOD)
    p.add(F(shade_of(fr, 0.25), dark(WOOD, 0.08)))
    gl = circle(DT_CX, 650, 116)
    p.add(F(gl, linear(0, 534, 0, 766, [(0, "#D7EEF6"), (1, "#EAF7F1")])))
    p.add(F(polygon([(DT_CX - 70, 730), (DT_CX - 40, 730), (DT_CX + 30, 560), (DT_CX, 560)]), "#FFFFFF", opacity=0.55))
    p.add(F(polygon([(DT_CX - 26, 740), (DT_CX - 14, 740), (DT_CX + 56, 570), (DT_CX + 44, 570)]), "#FFFFFF", opacity=0.55))
    p.part(circle(DT_CX, 452, 10), dark(WOOD, 0.15))
    # desk
    p.layer()
    dr = rrect(DT_CX + 10, 904, 156, 112, 10)
    p.part(dr, MINT)
    for k in range(2):
        y = 916 + k * 50
        p.add(F(rrect(DT_CX + 22, y, 132, 40, 8), light(MINT, 0.25)))
        p.add(F(rect(DT_CX + 22, y + 30, 132, 10), dark(MINT, 0.05)))
        p.add(F(rrect(DT_CX + 68, y + 14, 40, 10, 5), dark(WOOD, 0.1)))
    p.part(rrect(DT_CX - 186, 880, 372, 28, 10), WOOD)
    p.add(F(rect(DT_CX - 180, 884, 300, 6), light(WOOD, 0.45)))
    p.add(F(rect(DT_CX - 186, 900, 372, 8), dark(WOOD, 0.07)))
    # things on top
    blocks.pot_plant(p, DT_CX - 132, 882, 56, 50, "#FFFFFF",
                     [(100, 70, 14), (70, 62, 13), (128, 60, 12), (88, 86, 12), (50, 50, 11), (150, 48, 10)], TEAL)
    p.layer(outline=4)
    p.part(rrect(DT_CX - 60, 836, 80, 46, 8), PEACH, shade=True)
    p.part(rrect(DT_CX - 66, 826, 92, 16, 6), dark(PEACH, 0.05))
    p.add(F(circle(DT_CX - 20, 858, 6), GOLD))
    blocks.books(p, DT_CX + 60, 882, [(20, 70, TEAL), (24, 60, BUTTER), (18, 66, PINK)])
    return p


# ---------------------------------------------------------------- the room

ROOM = {
    "id": 1,
    "prefix": "room1",
    "background": background,
    "slots": [
        slot(1, "Cozy Bed", "bed", bed_locked, bed_1, bed_2, bed_3),
        slot(2, "Reading Lamp", "lamp", lamp_locked, lamp_1, lamp_2, lamp_3),
        slot(3, "Fluffy Rug", "rug", rug_locked, rug_1, rug_2, None),
        slot(4, "Window Curtains", "curtains", curtains_locked, curtains_1, curtains_2, curtains_3),
        slot(5, "Dressing Table", "table", table_locked, table_1, table_2, None),
    ],
    # drawing order, back to front
    "depth": ["curtains", "table", "bed", "lamp", "rug"],
    "story": {"state": [1, 1, 1, 1, 1], "crop": (0, 236, 1800), "glow": 0.5,
              "sparkles": [(60, 40, 10), (500, 60, 8), (300, 28, 6)]},
}
