"""Room 3, Dream Closet.

Left to right: the grand wardrobe and the shoe rack, the arched stage with the runway carpet
and the crystal chandelier over the doll, the jewellery stand, the velvet pouf in front of the
vanity mirror. Families: pink and gold glamour, fresh mint and light wood, lavender boudoir."""
import math

from common.colour import PINK, ROSE, MINT, TEAL, LAVENDER, BUTTER, GOLD, CORAL, SKY, light
from common.path import (Path, band, circle, ellipse, line, polygon, polyline, rect, rounded_poly, rrect,
                         smooth)
from kit import (F, S, Flat, dot, Group, Piece, bow, dark, heart, linear, radial, scatter, shade_of, light_of,
                 sparkle, star)
import blocks
from blocks import slot

FLOOR = 1000

WOOD = "#E2C29C"
WALL = "#F6E3F0"
ARCH = (900, 330, 340, 670)  # centre x, top, width, height of the stage arch


def paths(*ps):
    out = Path()
    for q in ps:
        out = out + q
    return out


# ---------------------------------------------------------------- background

def background():
    return Group(
        blocks.wall(WALL, FLOOR),
        lattice(),
        blocks.wall_light(FLOOR, x=900, strength=0.3),
        blocks.wainscot(760, 972, "#FFFFFF", panel_w=170, rail="#F5D98E"),
        blocks.crown(0, 40, "#FFFFFF"),
        gold_line(),
        blocks.skirting(966, 36, "#FFFFFF"),
        blocks.floor_tiles(FLOOR, "#FBEFF3", "#F3DDE7", "#E2C3D2"),
        stage_arch(),
        sconces(),
        sketch_frame(),
    )


def sketch_frame():
    """A framed dress sketch on the far wall: the room is someone's studio."""
    p = Piece(outline=4)
    x, y, w, h = 1680, 250, 100, 136
    p.part(rrect(x, y, w, h, 8), GOLD)
    p.add(F(rrect(x + 10, y + 10, w - 20, h - 20, 4), "#FFFFFF"))
    cx = x + w / 2
    p.add(F(circle(cx, y + 36, 9), "#FCDCC8"))
    p.add(F(rounded_poly([(cx - 10, y + 48), (cx + 10, y + 48), (cx + 30, y + 116), (cx - 30, y + 116)], 6), ROSE))
    p.add(F(rect(cx - 12, y + 62, 24, 6), "#FFFFFF", opacity=0.8))
    return p


def lattice():
    """A soft diamond trellis with little dots where the lines cross."""
    f = Flat()
    step = 90
    c = "#FBEFF6"
    for k in range(-20, 40):
        x = k * step
        f.add(S(line((x, 0), (x + FLOOR, FLOOR)), c, 4))
        f.add(S(line((x, 0), (x - FLOOR, FLOOR)), c, 4))
    for i in range(0, 21):
        for j in range(0, 12):
            x = i * step + (step / 2 if j % 2 else 0)
            y = j * step / 2
            if y < FLOOR - 220:
                f.add(dot(x, y, 6, "#EFCFE2"))
    return f


def gold_line():
    f = Flat()
    f.add(F(rect(0, 44, 1800, 6), GOLD))
    return f


def arch_path(cx, top, w, h):
    r = w / 2
    return Path().M(cx - r, top + h).L(cx - r, top + r).arc(cx, top + r, r, r, 180, 360, move=False).L(cx + r, top + h).Z()


def stage_arch():
    """The arched niche behind the doll: a lit backdrop for her turn on the runway."""
    cx, top, w, h = ARCH
    p = Piece(outline=5)
    p.part(arch_path(cx, top - 26, w + 52, h + 26), "#FFFFFF")
    p.add(F(band(arch_path(cx, top - 26, w + 52, h + 26), top, top + h, cx + w / 2, cx + w / 2 + 30), "#F1E6EE"))
    inner = arch_path(cx, top, w, h)
    p.add(F(inner, linear(0, top, 0, top + h, [(0, "#FBD7E6"), (0.7, "#FDE8F0"), (1, "#FFF4F8")])))
    p.add(F(inner, radial(cx, top + h * 0.45, w * 0.8, [(0, "#FFFFFF", 0.8), (1, "#FFFFFF", 0)])))
    for (x, y, r) in [(cx - 100, top + 140, 14), (cx + 110, top + 210, 10), (cx - 60, top + 330, 8), (cx + 80, top + 420, 12),
                      (cx - 120, top + 480, 9), (cx + 20, top + 90, 9)]:
        p.add(F(sparkle(x, y, r), "#FFFFFF"))
    p.add(S(arch_path(cx, top + 14, w - 28, h - 14), GOLD, 4, opacity=0.8))
    p.layer()
    p.part(rrect(cx - w / 2 - 40, top + h - 14, w + 80, 28, 10), "#FFFFFF")
    p.add(F(rect(cx - w / 2 - 40, top + h + 4, w + 80, 8), "#EFE6EE"))
    return p


def sconces():
    p = Piece(outline=4)
    for x in (ARCH[0] - 250, ARCH[0] + 250):
        y = 470
        p.under(blocks.glow(x, y - 40, 90, "#FFEFC2", 0.5))
        p.part(rrect(x - 14, y, 28, 50, 10), GOLD, shade=True)
        p.bar(line((x, y), (x, y - 30)), GOLD, 6)
        p.part(smooth([(x - 12, y - 30), (x - 14, y - 56), (x, y - 80), (x + 14, y - 56), (x + 12, y - 30)]), "#FFF6DA")
        p.add(F(ellipse(x, y - 52, 5, 10), "#FFD27A"))
    return p


# ---------------------------------------------------------------- 1 Grand Wardrobe

WR_CX = 300
WR_FLOOR = 1086

DRESS_COLOURS = [ROSE, SKY, BUTTER, LAVENDER, MINT, CORAL, PINK]


def hanger(p, cx, y, color="#FFFFFF"):
    p.bar(smooth([(cx, y + 2), (cx + 8, y - 10), (cx, y - 18), (cx - 6, y - 12)], closed=False), dark(GOLD, 0.05), 4)
    p.bar(polyline([(cx - 28, y + 16), (cx, y), (cx + 28, y + 16)]), color, 5)


def dress(p, cx, top, length, color, style=0):
    """A garment on its hanger: 0 a-line dress, 1 long gown, 2 blouse, 3 coat."""
    if style == 0:
        d = smooth([(cx - 20, top), (cx + 20, top), (cx + 22, top + 40), (cx + 16, top + 60),
                    (cx + 48, top + length), (cx, top + length + 8), (cx - 48, top + length), (cx - 16, top + 60), (cx - 22, top + 40)], tension=0.6)
    elif style == 1:
        d = smooth([(cx - 18, top), (cx + 18, top), (cx + 20, top + 50), (cx + 14, top + 70),
                    (cx + 40, top + length), (cx, top + length + 6), (cx - 40, top + length), (cx - 14, top + 70), (cx - 20, top + 50)], tension=0.6)
    elif style == 2:
        d = rounded_poly([(cx - 24, top), (cx + 24, top), (cx + 34, top + 30), (cx + 28, top + length * 0.5),
                   (cx - 28, top + length * 0.5), (cx - 34, top + 30)], 10)
    else:
        d = rounded_poly([(cx - 24, top), (cx + 24, top), (cx + 32, top + 24), (cx + 34, top + length),
                   (cx - 34, top + length), (cx - 32, top + 24)], 10)
    p.part(d, color)
    p.add(F(band(d, top, top + length + 10, cx + 10, cx + 60), dark(color, 0.07)))
    if style == 0:
        p.add(F(rect(cx - 20, top + 52, 40, 8), light(color, 0.5)))
    elif style == 1:
        p.add(scatter(d, 18, 22, lambda x, y, i: F(circle(x, y, 2.5), "#FFFFFF", opacity=0.8), margin=4))
    elif style == 3:
        p.add(S(line((cx, top + 10), (cx, top + length - 6)), dark(color, 0.12), 3))
        for k in range(3):
            p.add(F(circle(cx + 8, top + 40 + k * 34, 4), GOLD))


def handbag(p, cx, bottom, w, h, color):
    p.bar(Path().arc(cx, bottom - h, w * 0.3, h * 0.55, 180, 360, move=True), dark(color, 0.1), 5)
    bg = rounded_poly([(cx - w * 0.42, bottom - h), (cx + w * 0.42, bottom - h), (cx + w / 2, bottom), (cx - w / 2, bottom)], 8)
    p.part(bg, color, shade=True)
    p.add(F(rect(cx - w * 0.42, bottom - h + 8, w * 0.84, 6), light(color, 0.4)))
    p.add(F(circle(cx, bottom - h * 0.55, 4), GOLD))


def wardrobe_locked():
    """A wobbly clothes rail with empty hangers, clothes heaped on the floor."""
    p = Piece()
    p.floor_shadow(WR_CX, WR_FLOOR, 230, 13)
    for x in (120, 480):
        p.bar(line((x, 560), (x, 1062)), "#B3ADC4", 10)
    p.bar(line((110, 566), (490, 554)), "#B3ADC4", 10)
    for x in (120, 480):
        p.bar(line((x - 40, 1066), (x + 40, 1066)), "#B3ADC4", 10)
    p.layer(outline=4)
    for x in (190, 250, 330):
        hanger(p, x, 580 - (x - 110) * 12 / 380, "#D9D2DE")
    hanger(p, 420, 574, "#D9D2DE")
    p.layer(outline=4)
    dress(p, 420, 590, 150, "#D8C9C4", 2)
    # the heap
    p.layer()
    heap = [(150, 1050, 90, 40, SKY), (250, 1040, 110, 50, PINK), (360, 1052, 100, 36, BUTTER), (300, 1004, 90, 40, LAVENDER),
            (200, 1010, 70, 30, MINT), (400, 1014, 70, 28, CORAL)]
    for (x, y, w, h, c) in heap:
        q = smooth([(x - w, y + 10), (x - w * 0.6, y - h * 0.8), (x, y - h), (x + w * 0.7, y - h * 0.6), (x + w, y + 14),
                    (x + w * 0.3, y + h * 0.5), (x - w * 0.5, y + h * 0.5)], tension=0.8)
        p.part(q, c, shade=True)
        p.add(S(smooth([(x - w * 0.5, y - h * 0.2), (x, y - h * 0.5), (x + w * 0.4, y)], closed=False), dark(c, 0.12), 4))
    p.part(rrect(410, 1000, 90, 70, 10).rotate(12, 455, 1035), "#FFFFFF", shade="#EEE6EE")
    p.add(F(rect(414, 1020, 84, 10).rotate(12, 455, 1035), ROSE))
    return p


def wardrobe_1():
    """Glamour: a white and gold wardrobe thrown open, gowns on the rail, bags above, drawers below."""
    p = Piece()
    p.floor_shadow(WR_CX, WR_FLOOR, 260, 14)
    x0, x1, y0, y1 = 110, 490, 380, 1060
    # open doors to the sides
    for sgn, xe in ((-1, x0), (1, x1)):
        dr = rounded_poly([(xe, y0 + 30), (xe + sgn * 70, y0 + 50), (xe + sgn * 70, y1 - 40), (xe, y1 - 20)], 8)
        p.part(dr, "#FFFFFF")
        m = rounded_poly([(xe + sgn * 12, y0 + 70), (xe + sgn * 58, y0 + 84), (xe + sgn * 58, y1 - 70), (xe + sgn * 12, y1 - 60)], 6)
        p.add(F(m, linear(0, y0, 0, y1, [(0, "#E4F1FB"), (1, "#F7E6F0")])))
        p.add(F(polygon([(xe + sgn * 16, y0 + 400), (xe + sgn * 30, y0 + 400), (xe + sgn * 52, y0 + 200), (xe + sgn * 38, y0 + 200)]), "#FFFFFF", opacity=0.6))
        p.add(S(line((xe, y0 + 40), (xe, y1 - 30)), GOLD, 4))
    p.layer()
    body = rrect(x0, y0, x1 - x0, y1 - y0, 14)
    p.part(body, "#FFFFFF")
    inner = rrect(x0 + 22, y0 + 30, x1 - x0 - 44, 470, 8)
    p.add(F(inner, "#FBD7E6"))
    p.add(F(rect(x0 + 22, y0 + 30, x1 - x0 - 44, 14), dark("#FBD7E6", 0.1)))
    # top shelf with bags
    p.add(F(rect(x0 + 22, y0 + 128, x1 - x0 - 44, 12), "#FFFFFF"))
    # drawers
    for k in range(2):
        y = y0 + 520 + k * 78
        d = rrect(x0 + 22, y, x1 - x0 - 44, 66, 10)
        p.add(F(d, "#FFFFFF"))
        p.add(S(d, "#F1E6EE", 4))
        p.add(F(rrect(WR_CX - 30, y + 26, 60, 12, 6), GOLD))
    p.add(F(band(body, y0, y1, x1 - 26, x1), "#F3EBF1"))
    # crown on top
    p.layer()
    cr = rounded_poly([(x0 - 10, y0 + 10), (x0 + 40, y0 - 30), (WR_CX - 60, y0 - 20), (WR_CX, y0 - 80), (WR_CX + 60, y0 - 20),
                (x1 - 40, y0 - 30), (x1 + 10, y0 + 10)], [6, 20, 20, 26, 20, 20, 6])
    p.part(cr, "#FCE3EC")
    p.add(F(band(cr, y0 - 90, y0 + 12, WR_CX + 90, x1 + 20), dark("#FCE3EC", 0.05)))
    p.add(S(smooth([(x0 + 10, y0 - 2), (WR_CX - 60, y0 - 8), (WR_CX, y0 - 60), (WR_CX + 60, y0 - 8), (x1 - 10, y0 - 2)], closed=False), GOLD, 5))
    p.part(heart(WR_CX, y0 - 48, 40, 36), ROSE, shade=True)
    p.part(rrect(x0 - 14, y0 + 2, x1 - x0 + 28, 22, 10), GOLD)
    p.layer(outline=3)
    handbag(p, x0 + 80, y0 + 128, 70, 50, ROSE)
    handbag(p, WR_CX + 10, y0 + 128, 64, 46, "#FFFFFF")
    handbag(p, x1 - 76, y0 + 128, 70, 54, LAVENDER)
    p.layer(outline=0)
    p.add(S(line((x0 + 30, y0 + 176), (x1 - 30, y0 + 176)), GOLD, 7))
    p.layer(outline=3)
    for i, x in enumerate(range(x0 + 62, x1 - 40, 58)):
        hanger(p, x, y0 + 176)
    p.layer(outline=3)
    for i, x in enumerate(range(x0 + 62, x1 - 40, 58)):
        dress(p, x, y0 + 192, 190 + (i % 3) * 40 + (50 if i == 2 else 0), DRESS_COLOURS[i % len(DRESS_COLOURS)], [0, 1, 2, 1, 0, 3][i % 6])
    p.layer(outline=4)
    for x in (x0 + 20, x1 - 20):
        p.part(rrect(x - 16, y1 - 4, 32, 28, 8), GOLD, shade=True)
    return p


def wardrobe_2():
    """Fresh: an open light-wood wardrobe system with mint boxes, hanging clothes and shelves."""
    p = Piece()
    p.floor_shadow(WR_CX, WR_FLOOR, 250, 13)
    x0, x1, y0, y1 = 60, 540, 420, 1084
    fr = rrect(x0, y0, x1 - x0, y1 - y0, 10)
    p.part(fr, WOOD)
    p.add(F(rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36), "#FFF7EE"))
    p.add(F(rect(x0 + 268, y0 + 18, 18, y1 - y0 - 36), WOOD))
    p.add(F(rect(x0 + 18, y0 + 18, x1 - x0 - 36, 10), dark("#FFF7EE", 0.06)))
    # right column shelves
    for y in (560, 700, 840, 960):
        p.add(F(rect(x0 + 286, y, x1 - 18 - (x0 + 286), 14), WOOD))
        p.add(F(rect(x0 + 286, y + 10, x1 - 18 - (x0 + 286), 4), dark(WOOD, 0.1)))
    p.add(F(band(fr, y0, y1, x1 - 18, x1), dark(WOOD, 0.08)))
    # left column: rail, clothes, boxes
    p.add(S(line((x0 + 30, y0 + 60), (x0 + 256, y0 + 60)), "#B3ADC4", 7))
    p.layer(outline=3)
    xs = [x0 + 64, x0 + 116, x0 + 168, x0 + 220]
    for x in xs:
        hanger(p, x, y0 + 60)
    p.layer(outline=3)
    for i, x in enumerate(xs):
        dress(p, x, y0 + 76, [170, 230, 150, 200][i], [MINT, "#FFFFFF", TEAL, BUTTER][i], [3, 1, 2, 0][i])
    p.layer(outline=3)
    for k, c in enumerate((MINT, light(MINT, 0.3))):
        bx = rrect(x0 + 34, 920 - k * 90, 214, 80, 10)
        p.part(bx, c, shade=True)
        p.add(F(rrect(x0 + 116, 950 - k * 90, 50, 14, 7), "#FFFFFF"))
    # right column contents
    blocks.books(p, x0 + 300, 560, [(44, 70, "#FFFFFF"), (44, 60, MINT), (44, 76, BUTTER)])
    handbag(p, x0 + 330, 700, 64, 48, TEAL)
    handbag(p, x0 + 410, 700, 60, 44, CORAL)
    for k in range(3):
        y = 840
        x = x0 + 316 + k * 56
        p.part(rrect(x, y - 40 + (k % 2) * 6, 46, 40 - (k % 2) * 6, 6), ["#FFFFFF", SKY, PINK][k])
    p.part(rrect(x0 + 300, 904, 180, 56, 10), BUTTER, shade=True)
    p.add(F(rrect(x0 + 366, 924, 48, 12, 6), "#FFFFFF"))
    for k in range(3):
        x = x0 + 318 + k * 56
        p.part(rounded_poly([(x, 1060), (x + 40, 1060), (x + 40, 1044), (x + 24, 1030), (x, 1030)], 6), [CORAL, TEAL, "#FFFFFF"][k])
    # a plant on top
    blocks.pot_plant(p, x1 - 70, y0 + 2, 60, 54, "#FFFFFF", [(100, 70, 14), (70, 60, 13), (130, 60, 12), (50, 46, 11), (150, 44, 10)], TEAL)
    return p


def wardrobe_3():
    """Boudoir: a closed lavender armoire with arched mirrored doors and a gold crest."""
    p = Piece()
    p.floor_shadow(WR_CX, WR_FLOOR, 240, 14)
    x0, x1, y0, y1 = 100, 500, 360, 1050
    for x in (x0 + 26, x1 - 26):
        p.part(rounded_poly([(x - 16, y1 - 6), (x + 16, y1 - 6), (x + 10, y1 + 34), (x - 10, y1 + 34)], 6), GOLD, shade=True)
    p.layer()
    body = Path().M(x0, y1).L(x0, y0 + 140).C(x0, y0 + 30, WR_CX - 120, y0, WR_CX, y0).C(WR_CX + 120, y0, x1, y0 + 30, x1, y0 + 140).L(x1, y1).Z()
    p.part(body, LAVENDER)
    p.add(F(band(body, y0, y1, x1 - 36, x1 + 4), dark(LAVENDER, 0.07)))
    p.add(F(light_of(body, 0.12), light(LAVENDER, 0.3)))
    for sgn in (-1, 1):
        xa, xb = (WR_CX - 170, WR_CX - 8) if sgn < 0 else (WR_CX + 8, WR_CX + 170)
        door = rrect(xa, y0 + 110, xb - xa, y1 - 170 - y0 - 110, (70 if sgn < 0 else 10, 10 if sgn < 0 else 70, 8, 8))
        p.add(F(door, light(LAVENDER, 0.2)))
        m = rrect(xa + 18, y0 + 132, xb - xa - 36, y1 - 210 - y0 - 132, (56 if sgn < 0 else 8, 8 if sgn < 0 else 56, 6, 6))
        p.add(F(m, linear(0, y0 + 130, 0, y1 - 200, [(0, "#E3F0FB"), (1, "#F1E6F8")])))
        mx = (xa + xb) / 2
        p.add(F(polygon([(mx - 40, y1 - 260), (mx - 20, y1 - 260), (mx + 40, y0 + 200), (mx + 20, y0 + 200)]), "#FFFFFF", opacity=0.55))
        p.add(F(rrect(xb - 16 if sgn < 0 else xa + 6, (y0 + y1) / 2, 10, 60, 5), GOLD))
    # drawer at the bottom
    p.add(F(rrect(x0 + 24, y1 - 140, x1 - x0 - 48, 110, 12), light(LAVENDER, 0.2)))
    p.add(F(rrect(WR_CX - 40, y1 - 92, 80, 14, 7), GOLD))
    # crest
    p.layer()
    p.part(star(WR_CX, y0 - 6, 40, 18), GOLD, shade=True)
    p.add(F(circle(WR_CX - 10, y0 - 16, 6), "#FFFFFF", opacity=0.7))
    p.layer(outline=3)
    for sgn in (-1, 1):
        lo, ta, kn = bow(WR_CX + sgn * 110, y0 + 40, 30)
        p.part(lo, "#FFFFFF")
        p.part(kn, GOLD)
    return p


# ---------------------------------------------------------------- 3 Shoe Rack

SR_CX = 660


def shoe(p, x, y, color, kind=0, flip=False):
    """A shoe standing on y: 0 heel, 1 sneaker, 2 boot, 3 ballet flat. x is its back."""
    s = -1 if flip else 1
    if kind == 0:
        q = rounded_poly([(x, y - 46), (x + s * 14, y - 46), (x + s * 30, y - 22), (x + s * 64, y - 16), (x + s * 66, y),
                   (x + s * 20, y), (x + s * 8, y - 20), (x + s * 6, y)], [6, 8, 12, 10, 4, 6, 6, 2])
        p.part(q, color)
        p.add(F(rect(x + (s * 4 if s > 0 else -10), y - 22, 6, 22), dark(color, 0.15)))
    elif kind == 1:
        q = rounded_poly([(x, y - 40), (x + s * 32, y - 44), (x + s * 46, y - 24), (x + s * 72, y - 16), (x + s * 74, y), (x, y)], [10, 10, 10, 14, 6, 6])
        p.part(q, color)
        p.add(F(rect(min(x, x + s * 74), y - 10, 74, 10), "#FFFFFF"))
        for k in range(3):
            p.add(S(line((x + s * (18 + k * 8), y - 38 + k * 6), (x + s * (30 + k * 8), y - 34 + k * 6)), "#FFFFFF", 3))
    elif kind == 2:
        q = rounded_poly([(x, y - 86), (x + s * 34, y - 86), (x + s * 36, y - 24), (x + s * 64, y - 14), (x + s * 64, y), (x, y)], [8, 8, 12, 10, 4, 4])
        p.part(q, color)
        p.add(F(band(q, y - 86, y - 70), light(color, 0.35)))
    else:
        q = rounded_poly([(x, y - 22), (x + s * 18, y - 18), (x + s * 54, y - 18), (x + s * 62, y), (x, y)], [8, 8, 10, 6, 6])
        p.part(q, color)
        lo, ta, kn = bow(x + s * 30, y - 20, 10)
        p.add(F(lo, "#FFFFFF"), F(kn, "#FFFFFF"))


def shoes_locked():
    p = Piece()
    p.floor_shadow(SR_CX, 1086, 120, 10)
    bx = rrect(SR_CX - 10, 1010, 120, 76, 8)
    p.part(bx, "#FFFFFF")
    p.add(F(rect(SR_CX - 10, 1010, 120, 18), PINK))
    p.add(F(rect(SR_CX + 90, 1028, 20, 58), "#EEE6EE"))
    p.layer()
    p.part(rrect(SR_CX - 24, 988, 150, 26, 6).rotate(-16, SR_CX + 50, 1000), light(PINK, 0.2))
    p.layer(outline=4)
    shoe(p, SR_CX - 110, 1086, ROSE, 0)
    shoe(p, SR_CX - 70, 1080, SKY, 1, flip=True)
    shoe(p, SR_CX + 60, 1086, BUTTER, 3, flip=True)
    p.layer(outline=4)
    q = rounded_poly([(SR_CX - 56, 1086), (SR_CX - 10, 1060), (SR_CX + 20, 1074), (SR_CX - 8, 1086)], 8)
    p.part(q, LAVENDER)
    return p


def shoes_1():
    """A pink three-tier shoe shelf, heels to sneakers."""
    p = Piece()
    p.floor_shadow(SR_CX, 1086, 120, 10)
    x0, x1 = SR_CX - 110, SR_CX + 110
    for x in (x0, x1):
        p.bar(line((x, 836), (x, 1080)), ROSE, 12)
    p.layer()
    for y in (860, 950, 1040):
        p.part(rrect(x0 - 10, y, x1 - x0 + 20, 18, 8), PINK)
        p.add(F(rect(x0 - 6, y + 12, x1 - x0 + 12, 6), dark(PINK, 0.08)))
    p.part(circle(x0, 830, 12), GOLD)
    p.part(circle(x1, 830, 12), GOLD)
    p.layer(outline=3)
    shoe(p, x0 + 10, 860, ROSE, 0)
    shoe(p, x0 + 110, 860, GOLD, 0)
    shoe(p, x0 + 6, 950, SKY, 1)
    shoe(p, x0 + 106, 950, "#FFFFFF", 1)
    shoe(p, x0 + 14, 1040, LAVENDER, 3)
    shoe(p, x0 + 114, 1040, CORAL, 2)
    return p


def shoes_2():
    """A mint cushioned shoe bench with boots and flats underneath."""
    p = Piece()
    p.floor_shadow(SR_CX, 1086, 126, 10)
    x0, x1 = SR_CX - 120, SR_CX + 120
    for x in (x0 + 14, x1 - 14):
        p.part(rrect(x - 10, 930, 20, 154, 6), WOOD)
    p.layer()
    p.part(rrect(x0 + 4, 1014, x1 - x0 - 8, 14, 6), WOOD)
    p.layer(outline=3)
    shoe(p, x0 + 30, 1014, TEAL, 2)
    shoe(p, x0 + 92, 1014, "#FFFFFF", 1)
    shoe(p, x0 + 30, 1084, BUTTER, 3)
    shoe(p, x0 + 110, 1084, PINK, 3)
    p.layer()
    p.part(rrect(x0, 916, x1 - x0, 24, 8), WOOD)
    p.add(F(rect(x0 + 4, 932, x1 - x0 - 8, 6), dark(WOOD, 0.1)))
    cu = rrect(x0 + 6, 872, x1 - x0 - 12, 52, 24)
    p.part(cu, MINT)
    for k in range(4):
        p.add(F(circle(x0 + 48 + k * 48, 898, 5), dark(MINT, 0.15)))
    p.add(F(rrect(x0 + 20, 878, 120, 12, 6), light(MINT, 0.4)))
    return p


# ---------------------------------------------------------------- 4 Crystal Chandelier

CH_CX = 900


def crystal(cx, cy, s):
    return smooth([(cx, cy - s), (cx + s * 0.5, cy + s * 0.2), (cx, cy + s * 0.9), (cx - s * 0.5, cy + s * 0.2)], tension=0.7)


def chandelier_locked():
    p = Piece(outline=4)
    p.bar(line((CH_CX, -10), (CH_CX, 150)), "#8F8AA0", 5)
    p.layer()
    p.part(rrect(CH_CX - 14, 146, 28, 34, 6), "#A49EB6")
    p.under(blocks.glow(CH_CX, 206, 70, "#FFF3C2", 0.45))
    b = smooth([(CH_CX - 12, 178), (CH_CX - 26, 206), (CH_CX - 22, 234), (CH_CX, 246), (CH_CX + 22, 234), (CH_CX + 26, 206), (CH_CX + 12, 178)])
    p.part(b, "#FFF6D2")
    p.add(F(circle(CH_CX - 10, 220, 5), "#FFFFFF", opacity=0.9))
    p.add(S(polyline([(CH_CX - 6, 180), (CH_CX - 6, 204), (CH_CX, 212), (CH_CX + 6, 204), (CH_CX + 6, 180)]), "#E8C26A", 3))
    return p


def chandelier_1():
    """Classic: gold arms with candle lights and falling crystal drops."""
    p = Piece(outline=4)
    p.under(blocks.glow(CH_CX, 190, 220, "#FFEFC2", 0.45))
    p.bar(line((CH_CX, -10), (CH_CX, 110)), GOLD, 8)
    p.layer()
    # arms
    for sgn in (-1, 1):
        for (dx, dy) in ((120, 150), (70, 170)):
            p.bar(smooth([(CH_CX, 200), (CH_CX + sgn * dx * 0.5, 236), (CH_CX + sgn * dx, 200), (CH_CX + sgn * dx, dy)], closed=False), GOLD, 7)
    p.layer()
    p.part(ellipse(CH_CX, 200, 40, 24), GOLD, shade=True)
    p.part(rrect(CH_CX - 12, 108, 24, 92, 10), GOLD, shade=True)
    p.part(crystal(CH_CX, 244, 22), "#DDEFFA")
    p.layer(outline=3)
    for sgn in (-1, 1):
        for (dx, dy) in ((120, 150), (70, 170)):
            x = CH_CX + sgn * dx
            p.part(rrect(x - 14, dy - 4, 28, 12, 5), GOLD)
            p.part(rrect(x - 7, dy - 40, 14, 38, 5), "#FFFFFF")
            p.part(smooth([(x, dy - 66), (x + 8, dy - 48), (x, dy - 40), (x - 8, dy - 48)]), "#FFD27A")
    p.layer(outline=2.5)
    drops = [(-150, 230, 14), (-110, 250, 16), (-60, 268, 15), (0, 288, 18), (60, 268, 15), (110, 250, 16), (150, 230, 14),
             (-130, 200, 10), (130, 200, 10), (-40, 236, 11), (40, 236, 11)]
    for (dx, y, s) in drops:
        p.bar(line((CH_CX + dx * 0.86, y - 40), (CH_CX + dx, y - s)), "#F8E3A0", 2)
    for (dx, y, s) in drops:
        p.part(crystal(CH_CX + dx, y, s), "#E4F2FB")
        p.add(F(crystal(CH_CX + dx - s * 0.15, y - s * 0.15, s * 0.45), "#FFFFFF"))
    return p


def chandelier_2():
    """Modern: two gold hoops with waterfalls of crystal strands."""
    p = Piece(outline=4)
    p.under(blocks.glow(CH_CX, 200, 230, "#FFEFC2", 0.4))
    for dx in (-60, 60):
        p.bar(line((CH_CX, -10), (CH_CX + dx, 120)), "#E9C46E", 3)
    p.bar(line((CH_CX, -10), (CH_CX, 120)), "#E9C46E", 3)
    p.layer(outline=2.5)
    # strands of beads
    for k in range(13):
        t = k / 12
        x = CH_CX - 150 + 300 * t
        L = 140 - 70 * abs(t - 0.5) * 2
        y0 = 140 + 10 * math.sin(math.pi * t)
        for j in range(int(L / 22)):
            y = y0 + 14 + j * 22
            p.part(circle(x, y, 6 if j % 2 else 7), "#EDE4FA" if k % 2 else "#FFFFFF")
        p.part(crystal(x, y0 + L + 10, 12), LAVENDER)
    p.layer(outline=3)
    p.bar(Path().arc(CH_CX, 140, 156, 22, 0, 360, move=True).Z(), GOLD, 8)
    p.bar(Path().arc(CH_CX, 120, 96, 14, 0, 360, move=True).Z(), GOLD, 6)
    return p


def chandelier_3():
    """Pink tiered crystal cake, layer upon layer of drops."""
    p = Piece(outline=4)
    p.under(blocks.glow(CH_CX, 180, 220, "#FFE3EE", 0.5))
    p.bar(line((CH_CX, -10), (CH_CX, 70)), GOLD, 6)
    p.layer()
    tiers = [(76, 120, 64), (130, 190, 100), (190, 262, 136)]
    for (y, yb, r) in tiers:
        p.part(rrect(CH_CX - r - 8, y - 11, 2 * r + 16, 22, 10), GOLD)
        p.add(F(rect(CH_CX - r, y - 7, 2 * r, 5), "#FFE49A"))
    p.layer(outline=2.5)
    for (y, yb, r) in tiers:
        n = int(r / 22)
        for k in range(-n, n + 1):
            x = CH_CX + k * 22
            L = (yb - y) * (1 - 0.3 * abs(k) / n)
            for j in range(int(L / 18)):
                p.part(circle(x, y + 14 + j * 18, 6.5), "#FFFFFF" if (j + k) % 2 else "#FBD3E2")
            p.part(crystal(x, y + 16 + L, 12), ROSE if k % 2 else PINK)
    p.layer(outline=3)
    p.part(heart(CH_CX, 58, 40, 36), ROSE, shade=True)
    return p


# ---------------------------------------------------------------- 5 Velvet Pouf

PF_CX = 1490
PF_FLOOR = 1206


def pouf_locked():
    """A squashed old floor cushion with a patch."""
    p = Piece()
    p.floor_shadow(PF_CX, PF_FLOOR, 110, 10)
    c = smooth([(PF_CX - 110, PF_FLOOR - 8), (PF_CX - 100, PF_FLOOR - 44), (PF_CX - 30, PF_FLOOR - 58), (PF_CX + 60, PF_FLOOR - 52),
                (PF_CX + 112, PF_FLOOR - 30), (PF_CX + 100, PF_FLOOR - 2), (PF_CX, PF_FLOOR + 4)], tension=0.8)
    p.part(c, "#CFC3B4", shade=True)
    p.add(F(rrect(PF_CX + 10, PF_FLOOR - 44, 44, 30, 4).rotate(8, PF_CX + 32, PF_FLOOR - 30), "#B8D0C6"))
    p.add(S(rrect(PF_CX + 10, PF_FLOOR - 44, 44, 30, 4).rotate(8, PF_CX + 32, PF_FLOOR - 30), "#9DB8AD", 2.5, dash=(6, 5)))
    p.add(S(smooth([(PF_CX - 80, PF_FLOOR - 30), (PF_CX - 30, PF_FLOOR - 40), (PF_CX, PF_FLOOR - 24)], closed=False), dark("#CFC3B4", 0.12), 4))
    return p


def pouf_1():
    """A round tufted pink velvet pouf on gold feet."""
    p = Piece()
    p.floor_shadow(PF_CX, PF_FLOOR, 118, 10)
    for x in (PF_CX - 70, PF_CX + 70):
        p.part(rounded_poly([(x - 10, PF_FLOOR - 30), (x + 10, PF_FLOOR - 30), (x + 5, PF_FLOOR), (x - 5, PF_FLOOR)], 4), GOLD)
    p.layer()
    body = rrect(PF_CX - 118, PF_FLOOR - 136, 236, 112, 48)
    p.part(body, PINK)
    p.add(F(band(body, PF_FLOOR - 140, PF_FLOOR, PF_CX + 70, PF_CX + 130), dark(PINK, 0.07)))
    p.add(F(ellipse(PF_CX - 30, PF_FLOOR - 116, 70, 14), light(PINK, 0.4)))
    for (dx, dy) in ((-70, -100), (0, -104), (70, -100), (-36, -70), (36, -70), (-80, -58), (80, -58), (0, -50)):
        p.add(F(circle(PF_CX + dx, PF_FLOOR + dy, 6), dark(PINK, 0.16)))
    p.add(S(line((PF_CX - 110, PF_FLOOR - 40), (PF_CX + 110, PF_FLOOR - 40)), GOLD, 4))
    return p


def pouf_2():
    """A lavender pleated drum ottoman with a tassel."""
    p = Piece()
    p.floor_shadow(PF_CX, PF_FLOOR, 110, 10)
    body = rrect(PF_CX - 100, PF_FLOOR - 150, 200, 150, 30)
    p.part(body, LAVENDER)
    for k in range(9):
        x = PF_CX - 88 + k * 22
        p.add(S(line((x, PF_FLOOR - 110), (x, PF_FLOOR - 10)), dark(LAVENDER, 0.08), 4))
    p.add(F(rrect(PF_CX - 100, PF_FLOOR - 150, 200, 44, 22), light(LAVENDER, 0.3)))
    p.add(F(rect(PF_CX - 96, PF_FLOOR - 110, 192, 6), dark(LAVENDER, 0.1)))
    p.add(F(band(body, PF_FLOOR - 150, PF_FLOOR, PF_CX + 60, PF_CX + 110), dark(LAVENDER, 0.06)))
    p.add(F(rect(PF_CX - 96, PF_FLOOR - 112, 192, 5), GOLD))
    # tassels hanging from the corners of the lid
    p.layer(outline=3)
    for x in (PF_CX - 86, PF_CX + 86):
        p.bar(line((x, PF_FLOOR - 112), (x, PF_FLOOR - 92)), GOLD, 3)
        p.part(circle(x, PF_FLOOR - 88, 7), GOLD)
        t = rounded_poly([(x - 5, PF_FLOOR - 84), (x + 5, PF_FLOOR - 84), (x + 11, PF_FLOOR - 52), (x - 11, PF_FLOOR - 52)], 3)
        p.part(t, GOLD)
        for k in range(3):
            xx = x - 6 + k * 6
            p.add(S(line((xx, PF_FLOOR - 76), (xx * 1.0 + (k - 1) * 2, PF_FLOOR - 54)), dark(GOLD, 0.15), 2))
    return p


def pouf_3():
    """A mint velvet stool with a tied bow and slim gold legs."""
    p = Piece()
    p.floor_shadow(PF_CX, PF_FLOOR, 100, 10)
    for x, d in ((PF_CX - 66, -1), (PF_CX + 66, 1)):
        p.bar(line((x, PF_FLOOR - 70), (x + d * 10, PF_FLOOR - 4)), GOLD, 9)
    p.layer()
    seat = rrect(PF_CX - 100, PF_FLOOR - 146, 200, 84, 36)
    p.part(seat, MINT)
    p.add(F(ellipse(PF_CX - 24, PF_FLOOR - 128, 60, 12), light(MINT, 0.4)))
    p.add(F(band(seat, PF_FLOOR - 150, PF_FLOOR, PF_CX + 60, PF_CX + 110), dark(MINT, 0.06)))
    p.part(rrect(PF_CX - 104, PF_FLOOR - 80, 208, 18, 8), TEAL)
    p.layer(outline=3)
    lo, ta, kn = bow(PF_CX, PF_FLOOR - 74, 30)
    p.part(lo, "#FFFFFF")
    p.part(ta, "#FFFFFF")
    p.part(kn, light(MINT, 0.3))
    return p


# ---------------------------------------------------------------- 6 Jewelry Stand

JS_CX = 1200


def necklace(p, cx, y, w, drop, color, bead="#FFFFFF"):
    p.add(S(Path().M(cx - w / 2, y).C(cx - w / 2, y + drop, cx + w / 2, y + drop, cx + w / 2, y), color, 3))
    p.add(F(circle(cx, y + drop * 0.75 + 6, 7), bead))


def jewelry_locked():
    p = Piece()
    p.floor_shadow(JS_CX, 1086, 80, 9)
    blocks.carton(p, JS_CX - 70, 990, 140, 96, marks=False)
    p.layer(outline=3)
    # a tangle of necklaces spilling out of a shoebox lid
    p.part(rrect(JS_CX - 64, 972, 128, 24, 5), "#FFFFFF")
    p.add(F(rect(JS_CX - 64, 972, 128, 8), PINK))
    p.add(S(smooth([(JS_CX - 50, 980), (JS_CX - 20, 960), (JS_CX + 10, 990), (JS_CX + 30, 960), (JS_CX + 50, 985), (JS_CX + 70, 1030), (JS_CX + 60, 1060)], closed=False), GOLD, 4))
    p.add(S(smooth([(JS_CX - 40, 985), (JS_CX, 950), (JS_CX + 20, 985), (JS_CX - 20, 1000)], closed=False), "#FFFFFF", 4))
    p.add(F(circle(JS_CX + 60, 1064, 8), SKY))
    p.add(F(circle(JS_CX - 16, 956, 6), ROSE))
    return p


def jewelry_1():
    """A gold jewellery tree on a round pink side table."""
    p = Piece()
    p.floor_shadow(JS_CX, 1086, 96, 10)
    # table
    p.bar(line((JS_CX, 930), (JS_CX, 1070)), GOLD, 12)
    p.part(ellipse(JS_CX, 1076, 60, 12), GOLD, shade=True)
    p.layer()
    top = rrect(JS_CX - 96, 914, 192, 28, 14)
    p.part(top, PINK)
    p.add(F(rect(JS_CX - 90, 930, 180, 8), dark(PINK, 0.08)))
    # tree
    p.layer(outline=3)
    p.bar(line((JS_CX, 914), (JS_CX, 690)), GOLD, 9)
    for (sgn, y, L) in ((-1, 740, 70), (1, 760, 76), (-1, 820, 60), (1, 840, 56), (-1, 700, 40), (1, 710, 44)):
        p.bar(smooth([(JS_CX, y + 20), (JS_CX + sgn * L * 0.6, y + 6), (JS_CX + sgn * L, y - 14)], closed=False), GOLD, 6)
    p.part(ellipse(JS_CX, 912, 44, 10), GOLD)
    p.part(circle(JS_CX, 684, 12), GOLD)
    p.layer(outline=0)
    for (sgn, y, L, c, b) in ((-1, 740, 70, "#FFFFFF", ROSE), (1, 760, 76, GOLD, SKY), (-1, 820, 60, "#FFFFFF", LAVENDER), (1, 840, 56, GOLD, MINT)):
        necklace(p, JS_CX + sgn * L * 0.7, y - 4, 26, 60, c, b)
    p.layer(outline=3)
    for (x, y, c) in ((JS_CX - 60, 900, ROSE), (JS_CX + 56, 902, SKY)):
        p.bar(circle(x, y - 6, 10), GOLD, 4)
        p.part(circle(x, y - 18, 6), c)
    p.part(rrect(JS_CX + 20, 886, 40, 28, 8), "#FFFFFF", shade="#EEE6EE")
    p.add(F(heart(JS_CX + 40, 900, 16, 14), ROSE))
    return p


def jewelry_2():
    """A tall lavender jewellery armoire with its doors open."""
    p = Piece()
    p.floor_shadow(JS_CX, 1086, 100, 10)
    x0, x1, y0, y1 = JS_CX - 70, JS_CX + 70, 660, 1040
    for x in (x0 + 14, x1 - 14):
        p.part(rounded_poly([(x - 9, y1 - 6), (x + 9, y1 - 6), (x + 5, 1084), (x - 5, 1084)], 4), GOLD)
    p.layer()
    for sgn, xe in ((-1, x0), (1, x1)):
        dr = rounded_poly([(xe, y0 + 30), (xe + sgn * 44, y0 + 40), (xe + sgn * 44, y0 + 270), (xe, y0 + 280)], 6)
        p.part(dr, LAVENDER)
        p.add(F(rounded_poly([(xe + sgn * 8, y0 + 50), (xe + sgn * 36, y0 + 56), (xe + sgn * 36, y0 + 254), (xe + sgn * 8, y0 + 260)], 4),
                linear(0, y0, 0, y0 + 280, [(0, "#E3F0FB"), (1, "#F1E6F8")])))
    p.layer()
    body = rrect(x0, y0, x1 - x0, y1 - y0, 12)
    p.part(body, LAVENDER)
    p.add(F(rrect(x0 + 14, y0 + 30, x1 - x0 - 28, 250, 6), "#F6EEFC"))
    for k in range(2):
        y = y0 + 294 + k * 40
        p.add(F(rrect(x0 + 14, y, x1 - x0 - 28, 32, 6), light(LAVENDER, 0.2)))
        p.add(F(circle(JS_CX, y + 16, 5), GOLD))
    p.add(F(band(body, y0, y1, x1 - 20, x1), dark(LAVENDER, 0.07)))
    p.layer()
    p.part(Path().M(x0 - 8, y0 + 10).C(x0, y0 - 40, x1, y0 - 40, x1 + 8, y0 + 10).Z(), dark(LAVENDER, 0.04))
    p.part(circle(JS_CX, y0 - 30, 12), GOLD)
    p.layer(outline=0)
    for k, (c, b) in enumerate(((GOLD, ROSE), ("#FFFFFF", SKY), (GOLD, MINT), ("#FFFFFF", BUTTER))):
        x = x0 + 30 + k * 27
        p.add(F(circle(x, y0 + 46, 3), GOLD))
        necklace(p, x, y0 + 46, 18, 60 + (k % 2) * 30, c, b)
    for k in range(3):
        x = x0 + 40 + k * 30
        p.add(S(circle(x, y0 + 230, 9), GOLD, 4))
        p.add(F(circle(x, y0 + 220, 5), [ROSE, SKY, LAVENDER][k]))
    return p


# ---------------------------------------------------------------- 7 Runway Carpet

RW_CX = 900
RW_TOP = 1000


def runway_shape(w_back, w_front, y0=RW_TOP + 6, y1=1400):
    return rounded_poly([(RW_CX - w_back / 2, y0), (RW_CX + w_back / 2, y0), (RW_CX + w_front / 2, y1 + 10), (RW_CX - w_front / 2, y1 + 10)],
                 [12, 12, 0, 0])


def runway_locked():
    """The carpet still rolled up, lying across the back of the floor."""
    p = Piece()
    p.floor_shadow(RW_CX, 1082, 230, 10)
    roll = rrect(RW_CX - 220, 1010, 440, 70, 35)
    p.part(roll, "#D9C8C0")
    p.add(F(band(roll, 1050, 1084), dark("#D9C8C0", 0.08)))
    p.add(F(rrect(RW_CX - 200, 1018, 300, 12, 6), light("#D9C8C0", 0.4)))
    p.add(F(ellipse(RW_CX + 190, 1045, 26, 34), "#C9B4AA"))
    p.add(S(Path().arc(RW_CX + 190, 1045, 16, 22, 0, 300, move=True), "#B49C92", 3))
    for x in (RW_CX - 120, RW_CX + 60):
        p.add(F(rect(x, 1010, 16, 70), "#B8A27A"))
    return p


def runway_1():
    """Red-carpet rose with a gold border and stars down the middle."""
    p = Piece(outline=4)
    r = runway_shape(240, 330)
    p.part(r, ROSE)
    p.add(S(runway_shape(200, 280, RW_TOP + 24, 1420), GOLD, 6))
    p.add(F(band(r, RW_TOP, 1420, RW_CX + 80, RW_CX + 200), dark(ROSE, 0.05)))
    for k in range(5):
        y = 1060 + k * 74
        p.add(F(star(RW_CX, y, 14 + k * 2.5, 6 + k), BUTTER, opacity=0.95))
    p.add(F(polygon([(RW_CX - 110, RW_TOP + 8), (RW_CX - 80, RW_TOP + 8), (RW_CX - 100, 1400), (RW_CX - 134, 1400)]), "#FFFFFF", opacity=0.12))
    return p


def runway_2():
    """A white catwalk edged in lavender, with little lights along both sides."""
    p = Piece(outline=4)
    r = runway_shape(250, 340)
    p.part(r, LAVENDER)
    inner = runway_shape(206, 286, RW_TOP + 16, 1420)
    p.add(F(inner, "#FFFFFF"))
    p.add(F(band(inner, RW_TOP, 1420, RW_CX + 60, RW_CX + 200), "#F4EEFA"))
    for k in range(7):
        t = k / 6
        y = RW_TOP + 40 + t * 340
        half = 114 + (156 - 114) * t
        for sgn in (-1, 1):
            p.add(F(circle(RW_CX + sgn * half, y, 6 + t * 3), BUTTER))
            p.add(F(circle(RW_CX + sgn * half, y, 12 + t * 5), BUTTER, opacity=0.3))
    p.add(S(line((RW_CX, RW_TOP + 30), (RW_CX, 1400)), "#E9DDF8", 6, dash=(22, 18)))
    return p


def runway_3():
    """A pink carpet of white hearts with tasselled edges."""
    p = Piece(outline=4)
    for sgn in (-1, 1):
        for k in range(12):
            t = k / 11
            y = RW_TOP + 30 + t * 360
            x = RW_CX + sgn * (122 + 44 * t)
            p.bar(line((x, y), (x + sgn * 18, y + 2)), "#FFFFFF", 5)
    p.layer()
    r = runway_shape(240, 330)
    p.part(r, PINK)
    p.add(F(band(r, RW_TOP, 1420, RW_CX + 80, RW_CX + 200), dark(PINK, 0.05)))
    p.add(scatter(runway_shape(190, 270, RW_TOP + 30, 1400), 56, 52, lambda x, y, i: F(heart(x, y, 24, 22), "#FFFFFF", opacity=0.85), margin=12))
    p.add(S(runway_shape(214, 300, RW_TOP + 18, 1420), "#FFFFFF", 4, dash=(10, 10)))
    return p


# ---------------------------------------------------------------- 2 Vanity Mirror

VM_CX = 1520


def mirror_locked():
    """A mirror still in its packing, leaning on the wall."""
    p = Piece()
    p.floor_shadow(VM_CX, 1086, 130, 10)
    b = rounded_poly([(VM_CX - 110, 560), (VM_CX + 90, 548), (VM_CX + 120, 1084), (VM_CX - 96, 1088)], 10)
    p.part(b, "#D9B48F")
    p.add(F(shade_of(b, 0.25), "#C49C76"))
    for y in (700, 900):
        p.add(F(rounded_poly([(VM_CX - 108, y), (VM_CX + 104, y - 8), (VM_CX + 108, y + 28), (VM_CX - 104, y + 34)], 4), "#F3E2B8"))
    p.add(F(rounded_poly([(VM_CX - 40, 620), (VM_CX + 30, 616), (VM_CX + 36, 660), (VM_CX - 36, 664)], 6), "#FFFFFF", opacity=0.9))
    p.add(F(polygon([(VM_CX - 10, 790), (VM_CX + 10, 770), (VM_CX + 30, 790), (VM_CX + 10, 810)]), "#C49C76"))
    p.add(S(line((VM_CX - 24, 642), (VM_CX + 20, 638)), "#E8739A", 4))
    return p


def mirror_1():
    """A full-length oval cheval mirror in a gold frame."""
    p = Piece()
    p.floor_shadow(VM_CX, 1086, 130, 11)
    for x, d in ((VM_CX - 100, -1), (VM_CX + 100, 1)):
        p.bar(line((x, 700), (x + d * 26, 1080)), GOLD, 12)
    p.bar(line((VM_CX - 116, 1010), (VM_CX + 116, 1010)), GOLD, 10)
    p.layer()
    fr = ellipse(VM_CX, 740, 104, 230)
    p.part(fr, GOLD, shade=True)
    gl = ellipse(VM_CX, 740, 84, 208)
    p.add(F(gl, linear(0, 530, 0, 950, [(0, "#E1F0FB"), (0.6, "#F2E8F8"), (1, "#FBE3EE")])))
    p.add(F(polygon([(VM_CX - 50, 860), (VM_CX - 20, 870), (VM_CX + 40, 600), (VM_CX + 10, 590)]), "#FFFFFF", opacity=0.6))
    p.add(F(polygon([(VM_CX - 4, 880), (VM_CX + 10, 884), (VM_CX + 60, 650), (VM_CX + 46, 646)]), "#FFFFFF", opacity=0.5))
    p.layer(outline=3)
    p.part(heart(VM_CX, 510, 46, 40), ROSE, shade=True)
    for sgn in (-1, 1):
        p.part(circle(VM_CX + sgn * 104, 740, 12), GOLD, shade=True)
    return p


def mirror_2():
    """A Hollywood mirror ringed with bulbs, above a slim mint console."""
    p = Piece()
    p.floor_shadow(VM_CX, 1086, 130, 10)
    for x, d in ((VM_CX - 110, -1), (VM_CX + 110, 1)):
        p.bar(line((x, 930), (x + d * 10, 1082)), WOOD, 12)
    p.layer()
    p.part(rrect(VM_CX - 140, 900, 280, 36, 12), MINT)
    p.add(F(rect(VM_CX - 136, 920, 272, 10), dark(MINT, 0.08)))
    p.add(F(rrect(VM_CX - 40, 912, 80, 10, 5), "#FFFFFF"))
    p.layer()
    p.under(blocks.glow(VM_CX, 700, 230, "#FFF0C4", 0.4))
    fr = rrect(VM_CX - 130, 520, 260, 360, 24)
    p.part(fr, "#FFFFFF")
    p.add(F(band(fr, 520, 880, VM_CX + 104, VM_CX + 140), "#F1ECF2"))
    gl = rrect(VM_CX - 96, 556, 192, 288, 14)
    p.add(F(gl, linear(0, 556, 0, 844, [(0, "#DDF1F0"), (1, "#F1F6EA")])))
    p.add(F(polygon([(VM_CX - 70, 800), (VM_CX - 40, 800), (VM_CX + 40, 600), (VM_CX + 10, 600)]), "#FFFFFF", opacity=0.6))
    for k in range(6):
        y = 560 + k * 56
        for x in (VM_CX - 113, VM_CX + 113):
            p.add(F(circle(x, y, 12), "#FFF1B0"))
            p.add(F(circle(x - 3, y - 3, 4), "#FFFFFF"))
    for k in range(4):
        x = VM_CX - 66 + k * 44
        p.add(F(circle(x, 538, 11), "#FFF1B0"))
    p.layer(outline=3)
    p.part(rounded_poly([(VM_CX - 110, 856), (VM_CX - 80, 856), (VM_CX - 76, 900), (VM_CX - 114, 900)], 8), CORAL)
    p.part(rrect(VM_CX + 60, 870, 50, 30, 8), "#FFFFFF", shade="#EEE6EE")
    p.add(F(rect(VM_CX + 60, 880, 50, 6), TEAL))
    return p


def mirror_3():
    """A lavender tri-fold mirror with scalloped tops on a little dresser."""
    p = Piece()
    p.floor_shadow(VM_CX, 1086, 140, 10)
    for x in (VM_CX - 110, VM_CX + 110):
        p.part(rounded_poly([(x - 10, 1040), (x + 10, 1040), (x + 6, 1084), (x - 6, 1084)], 4), GOLD)
    p.layer()
    body = rrect(VM_CX - 140, 900, 280, 148, 14)
    p.part(body, "#E6DAF7")
    for k in range(2):
        p.add(F(rrect(VM_CX - 124, 924 + k * 58, 248, 48, 8), light(LAVENDER, 0.2)))
        p.add(F(rrect(VM_CX - 26, 942 + k * 58, 52, 10, 5), GOLD))
    p.add(F(band(body, 900, 1050, VM_CX + 110, VM_CX + 150), dark("#E6DAF7", 0.06)))
    p.part(rrect(VM_CX - 150, 886, 300, 26, 10), LAVENDER)
    p.layer()
    panels = [(VM_CX - 150, 620, 96, 268), (VM_CX - 56, 560, 112, 328), (VM_CX + 54, 620, 96, 268)]
    for (x, y, w, h) in panels:
        pan = rrect(x, y, w, h, (w / 2, w / 2, 6, 6))
        p.part(pan, LAVENDER)
    for (x, y, w, h) in panels:
        m = rrect(x + 12, y + 12, w - 24, h - 24, ((w - 24) / 2, (w - 24) / 2, 4, 4))
        p.add(F(m, linear(0, y, 0, y + h, [(0, "#E5F0FB"), (1, "#F4E8FA")])))
        p.add(F(polygon([(x + w * 0.3, y + h - 40), (x + w * 0.45, y + h - 40), (x + w * 0.75, y + 60), (x + w * 0.6, y + 60)]), "#FFFFFF", opacity=0.55))
    p.layer(outline=3)
    p.part(star(VM_CX, 552, 22, 10), GOLD)
    p.part(rrect(VM_CX + 70, 852, 40, 36, 8), PINK, shade=True)
    p.part(rrect(VM_CX + 82, 840, 16, 14, 4), GOLD)
    return p


# ---------------------------------------------------------------- the room

ROOM = {
    "id": 3,
    "prefix": "room3",
    "background": background,
    "slots": [
        slot(1, "Grand Wardrobe", "wardrobe", wardrobe_locked, wardrobe_1, wardrobe_2, wardrobe_3),
        slot(2, "Vanity Mirror", "mirror", mirror_locked, mirror_1, mirror_2, mirror_3),
        slot(3, "Shoe Rack", "shoes", shoes_locked, shoes_1, shoes_2, None),
        slot(4, "Crystal Chandelier", "chandelier", chandelier_locked, chandelier_1, chandelier_2, chandelier_3),
        slot(5, "Velvet Pouf", "pouf", pouf_locked, pouf_1, pouf_2, pouf_3),
        slot(6, "Jewelry Stand", "jewelry", jewelry_locked, jewelry_1, jewelry_2, None),
        slot(7, "Runway Carpet", "runway", runway_locked, runway_1, runway_2, runway_3),
    ],
    "depth": ["chandelier", "wardrobe", "mirror", "shoes", "jewelry", "runway", "pouf"],
    "story": {"state": [1, 1, 1, 1, 1, 1, 1], "crop": (0, 130, 1800), "glow": 0.5,
              "sparkles": [(280, 200, 9), (330, 150, 7), (560, 240, 6)]},
}
