"""Icons: currencies, item types and the general glyphs of the screens (128 x 128)."""
import math

from common.colour import PLUM, dark, light
from common.path import Path, circle, ellipse, heart, line, rounded_poly, rrect, smooth, sparkle, star
from common.svg import Document
from sticker import Sticker, fill, gloss_arc, gloss_line, stroke

S = 128


def doc_of(st, extra_before=(), extra_after=()):
    d = Document(S)
    d.add(list(extra_before))
    d.add(st.elements())
    d.add(list(extra_after))
    return d


def twinkle(cx, cy, r, color="white", opacity=1.0):
    return fill(sparkle(cx, cy, r), color, opacity=opacity)


# ------------------------------------------------------------ currencies

def coin_parts(st, cx, cy, r):
    st.part(circle(cx, cy, r), "gold", shade="#E3A83B", hl="#FAD67E")
    st.detail(fill(circle(cx, cy, r * 0.74), "#E9AE3E"),
              fill(circle(cx + r * 0.03, cy + r * 0.04, r * 0.70), "#F7C95A"),
              fill(rrect(cx - r * 0.17, cy - r * 0.46, r * 0.34, r * 0.92, r * 0.17), "#E3A83B"),
              fill(rrect(cx - r * 0.12, cy - r * 0.42, r * 0.2, r * 0.8, r * 0.1), "#FFE7A6"),
              gloss_arc(cx, cy, r * 0.86, 200, 245, r * 0.11, 0.75))


def icon_coin():
    st = Sticker()
    coin_parts(st, 62, 60, 48)
    d = doc_of(st)
    d.add(twinkle(96, 26, 11))
    return d


def icon_star():
    st = Sticker()
    p = star(62, 64, 54, 27, round_out=9, round_in=5)
    st.part(p, "gold", shade="#E9A93A")
    st.detail(fill(star(60, 62, 34, 17, round_out=6, round_in=3), "#FFD874"),
              fill(star(57, 58, 16, 8, round_out=3, round_in=2), "#FFEDB5"))
    return doc_of(st)


def icon_adblock():
    st = Sticker()
    st.part(circle(62, 60, 50), "white")
    a = Path().M(31, 78).L(42, 42).L(53, 78)
    a2 = line((35, 66), (49, 66))
    dd = Path().M(64, 42).L(64, 78).L(72, 78).C(86, 78, 93, 70, 93, 60).C(93, 50, 86, 42, 72, 42).Z()
    st.detail(stroke(a, PLUM, 8), stroke(a2, PLUM, 7), stroke(dd, PLUM, 8))
    st.detail(stroke(circle(62, 60, 40), "coral", 10),
              stroke(line((34, 32), (90, 88)), "white", 16),
              stroke(line((34, 32), (90, 88)), "coral", 10))
    return doc_of(st)


def gift_parts(st, x, y, w, h, box="mint", ribbon="rose"):
    lid_h = h * 0.3
    st.part(rrect(x + w * 0.06, y + lid_h * 0.8, w * 0.88, h - lid_h * 0.8, 8), box, shade=True)
    st.part(rrect(x, y, w, lid_h, 7), light(box, 0.25))
    cx = x + w / 2
    rw = w * 0.17
    st.detail(fill(rrect(cx - rw / 2, y + lid_h, rw, h - lid_h, 0), ribbon),
              fill(rrect(cx - rw / 2, y, rw, lid_h, 0), dark(ribbon, 0.05)),
              fill(rrect(x + w * 0.06, y + lid_h, w * 0.88, 4, 0), dark(box, 0.2), opacity=0.5))
    st.new_layer()
    lo = Path().M(cx, y + 2).C(cx - 10, y - 24, cx - 36, y - 20, cx - 30, y - 6).C(cx - 26, y + 2, cx - 12, y + 2, cx, y + 2).Z()
    ro = lo.mirror_x(cx)
    st.part(lo, ribbon, shade=True)
    st.part(ro, ribbon, shade=True)
    st.part(circle(cx, y + 1, 8), dark(ribbon, 0.08))
    st.detail(stroke(Path().M(cx - 6, y - 2).C(cx - 12, y - 12, cx - 22, y - 14, cx - 24, y - 8), light(ribbon, 0.4), 3.5),
              stroke(Path().M(cx + 6, y - 2).C(cx + 12, y - 12, cx + 22, y - 14, cx + 24, y - 8), light(ribbon, 0.4), 3.5))


def icon_item():
    st = Sticker()
    gift_parts(st, 18, 44, 88, 66)
    return doc_of(st)


# ------------------------------------------------------------ item types

def icon_hair():
    st = Sticker()
    hair = "#B9805C"
    back = smooth([(62, 12), (98, 24), (110, 60), (108, 104), (92, 114), (84, 80), (62, 92),
                   (40, 80), (32, 114), (16, 104), (14, 60), (26, 24)])
    st.part(back, hair, shade=True)
    st.detail(fill(ellipse(62, 66, 27, 30), "skin"),
              fill(ellipse(71, 74, 14, 18), "skin_shade", opacity=0.55))
    bangs = smooth([(30, 60), (28, 36), (46, 22), (70, 20), (92, 32), (96, 60), (84, 46),
                    (74, 52), (64, 40), (50, 52), (40, 44)])
    st.detail(fill(bangs, hair),
              stroke(Path().M(40, 30).C(48, 24, 60, 22, 70, 24), light(hair, 0.45), 5),
              stroke(Path().M(30, 70).C(26, 84, 26, 96, 30, 108), dark(hair, 0.15), 3),
              stroke(Path().M(94, 70).C(98, 84, 98, 96, 94, 108), dark(hair, 0.15), 3))
    st.new_layer()
    bx, by = 92, 26
    st.part(Path().M(bx, by).C(bx - 6, by - 18, bx - 24, by - 12, bx - 18, by + 2).C(bx - 14, by + 8, bx - 6, by + 4, bx, by).Z(), "pink")
    st.part(Path().M(bx, by).C(bx + 6, by - 18, bx + 24, by - 12, bx + 18, by + 2).C(bx + 14, by + 8, bx + 6, by + 4, bx, by).Z(), "pink")
    st.part(circle(bx, by, 6), "rose")
    return doc_of(st)


def tee_path():
    return rounded_poly([(44, 14), (80, 14), (104, 22), (118, 48), (98, 58), (92, 50), (92, 110), (32, 110),
                         (32, 50), (26, 58), (6, 48), (20, 22)], [3, 3, 8, 6, 4, 3, 6, 6, 3, 4, 6, 8])


def icon_top():
    st = Sticker()
    st.part(tee_path(), "pink", shade="#EE97B6")
    st.detail(fill(Path().M(46, 14).Q(62, 34, 78, 14).Z(), "#E98AAE"),
              stroke(Path().M(46, 15).Q(62, 34, 78, 15), "#D9789D", 3),
              fill(heart(62, 68, 30), "rose"),
              fill(heart(58, 64, 10), light("rose", 0.5)),
              stroke(line((34, 100), (90, 100)), "#E58BAE", 3, dash="5 5"))
    return doc_of(st)


def icon_bottom():
    st = Sticker()
    jeans, dk = "#7FB2EC", "#5C8FD0"
    st.part(rounded_poly([(32, 14), (92, 14), (98, 110), (70, 110), (62, 54), (54, 110), (26, 110)],
                         [4, 4, 5, 4, 2, 4, 5]), jeans, shade="#6FA2E0")
    st.detail(fill(rrect(32, 14, 60, 14, 3), dk),
              fill(rrect(58, 17, 8, 8, 2), "gold"),
              stroke(Path().M(62, 28).L(62, 50), dk, 3),
              stroke(Path().M(38, 30).Q(40, 44, 52, 42), dk, 3),
              stroke(Path().M(86, 30).Q(84, 44, 72, 42), dk, 3),
              stroke(line((30, 98), (56, 98)), "#A9CBF3", 3, dash="4 4"),
              stroke(line((68, 98), (94, 98)), "#A9CBF3", 3, dash="4 4"),
              gloss_line(36, 50, 34, 86, 5, 0.45))
    return doc_of(st)


def icon_dress():
    st = Sticker()
    lav = "lavender"
    body = Path().M(48, 12).L(54, 12).Q(62, 22, 70, 12).L(76, 12).L(80, 34).Q(78, 44, 76, 50)
    body.C(92, 70, 104, 90, 110, 104).Q(86, 116, 62, 114).Q(38, 116, 14, 104)
    body.C(20, 90, 32, 70, 48, 50).Q(46, 44, 44, 34).Z()
    st.part(body, lav, shade="#B292DE")
    st.detail(fill(rrect(45, 46, 34, 8, 4), "violet"),
              stroke(Path().M(56, 56).Q(50, 82, 40, 108), "#A889D8", 3),
              stroke(Path().M(68, 56).Q(74, 82, 84, 108), "#A889D8", 3),
              stroke(Path().M(18, 103).Q(40, 112, 62, 111).Q(84, 112, 106, 103), light(lav, 0.5), 3, dash="2 6"),
              fill(circle(56, 30, 3), light(lav, 0.6)), fill(circle(68, 36, 3), light(lav, 0.6)), fill(circle(58, 40, 2.5), light(lav, 0.6)))
    st.new_layer()
    st.part(Path().M(62, 50).C(56, 40, 46, 44, 50, 52).C(52, 56, 58, 54, 62, 50).Z(), "rose")
    st.part(Path().M(62, 50).C(68, 40, 78, 44, 74, 52).C(72, 56, 66, 54, 62, 50).Z(), "rose")
    st.part(circle(62, 50, 4.5), dark("rose", 0.1))
    return doc_of(st)


def sock_path(x, y):
    return rounded_poly([(x, y), (x + 28, y), (x + 28, y + 62), (x + 20, y + 80), (x - 14, y + 80), (x - 18, y + 64),
                         (x, y + 56)], [5, 5, 12, 10, 10, 10, 10])


def icon_socks():
    st = Sticker()
    st.part(sock_path(70, 14), "mint")
    st.detail(*[fill(rrect(70, 14 + 13 * i + 6, 28, 6, 0), "teal") for i in range(3)],
              fill(rrect(70, 14, 28, 8, 3), "#D5F3E7"))
    st.new_layer()
    st.part(sock_path(40, 22), "pink")
    st.detail(*[fill(rrect(40, 22 + 13 * i + 6, 28, 6, 0), "rose") for i in range(3)],
              fill(rrect(40, 22, 28, 8, 3), "#FFE3EE"),
              fill(heart(36, 92, 14), "rose"))
    return doc_of(st)


def icon_shoes():
    st = Sticker()
    rose = "rose"
    shoe = Path().M(10, 96).C(10, 84, 22, 78, 38, 74).C(48, 72, 54, 78, 64, 78).C(76, 78, 86, 62, 92, 46)
    shoe.C(96, 40, 108, 42, 110, 52).L(108, 66).L(104, 110).L(96, 110).L(94, 82).C(80, 86, 66, 96, 52, 102)
    shoe.C(40, 106, 14, 108, 10, 96).Z()
    st.part(shoe, rose, shade=True)
    st.detail(fill(Path().M(40, 80).C(52, 80, 58, 86, 66, 84).C(78, 80, 86, 66, 92, 52).C(88, 70, 78, 86, 66, 90)
                   .C(56, 92, 48, 88, 40, 80).Z(), "#C85C83", opacity=0.55),
              stroke(Path().M(14, 98).C(30, 104, 46, 100, 56, 96), dark(rose, 0.25), 3),
              gloss_line(22, 86, 36, 80, 4.5, 0.6))
    st.new_layer()
    st.part(Path().M(34, 76).C(26, 64, 16, 70, 22, 78).C(26, 82, 30, 80, 34, 76).Z(), "pink")
    st.part(Path().M(34, 76).C(44, 66, 50, 76, 42, 80).C(38, 82, 36, 80, 34, 76).Z(), "pink")
    st.part(circle(34, 76, 4), "gold")
    return doc_of(st)


def icon_necklace():
    st = Sticker()
    pts = []
    for i in range(13):
        t = i / 12
        a = math.radians(180 - 180 * t)
        pts.append((62 + 44 * math.cos(a), 20 + 54 * math.sin(a) ** 1.0))
    for i, p in enumerate(pts):
        if 5 <= i <= 7:
            continue
        st.part(circle(p[0], p[1], 6.5), "gold" if i % 2 else "cream")
    st.new_layer()
    st.part(heart(62, 94, 38, 34), "rose", shade=True)
    st.part(circle(62, 74, 6), "gold")
    st.detail(fill(heart(55, 88, 11, 10), light("rose", 0.55)))
    d = doc_of(st)
    d.add(twinkle(92, 96, 8))
    return d


def icon_hat():
    st = Sticker()
    straw = "#FFD9A0"
    st.part(ellipse(62, 86, 56, 20), straw, shade=True)
    crown = Path().M(32, 86).C(30, 58, 38, 34, 62, 34).C(86, 34, 94, 58, 92, 86).Q(62, 96, 32, 86).Z()
    st.part(crown, "#FFE2B4", hl=True)
    st.detail(fill(Path().M(31, 72).Q(62, 82, 93, 72).L(93, 84).Q(62, 94, 31, 84).Z(), "rose"),
              stroke(Path().M(14, 90).Q(62, 108, 110, 90), dark(straw, 0.18), 3),
              stroke(Path().M(46, 50).Q(54, 42, 64, 42), "white", 4, opacity=0.7))
    st.new_layer()
    for a in range(5):
        r = math.radians(a * 72 - 90)
        st.part(circle(84 + 7 * math.cos(r), 76 + 7 * math.sin(r), 6), "white")
    st.part(circle(84, 76, 5), "gold")
    return doc_of(st)


def icon_bag():
    st = Sticker()
    mint = "mint"
    st.bar(Path().M(38, 54).C(36, 14, 88, 14, 86, 54), "teal", 9)
    st.new_layer()
    body = rounded_poly([(26, 50), (98, 50), (108, 110), (16, 110)], [12, 12, 10, 10])
    st.part(body, mint, shade=True)
    st.detail(fill(rounded_poly([(26, 50), (98, 50), (101, 74), (62, 84), (23, 74)], [12, 12, 6, 4, 6]), "#7ECFB0"),
              stroke(Path().M(24, 74).L(62, 84).L(100, 74), dark(mint, 0.25), 3),
              fill(circle(62, 82, 8), "gold"), fill(circle(60, 80, 3), "#FFEDB5"),
              gloss_line(30, 92, 34, 102, 5, 0.55))
    return doc_of(st)


def eye_shape(cx, cy, w, h):
    return Path().M(cx - w / 2, cy).C(cx - w / 4, cy - h * 0.9, cx + w / 4, cy - h * 0.9, cx + w / 2, cy) \
        .C(cx + w / 4, cy + h * 0.75, cx - w / 4, cy + h * 0.75, cx - w / 2, cy).Z()


def icon_eyes():
    st = Sticker()
    st.part(eye_shape(62, 66, 100, 64), "white")
    st.detail(fill(circle(62, 66, 24), "violet"),
              fill(circle(62, 70, 18), dark("violet", 0.15)),
              fill(circle(62, 66, 11), PLUM),
              fill(circle(70, 58, 6), "white"), fill(circle(54, 74, 3), "white"),
              stroke(Path().M(12, 66).C(36, 30, 88, 30, 112, 66), PLUM, 6),
              *[stroke(line(p, q), PLUM, 4.5) for p, q in [((26, 48), (16, 36)), ((40, 40), (34, 26)),
                                                            ((56, 36), (54, 22)), ((72, 36), (74, 22)),
                                                            ((86, 40), (92, 26)), ((100, 48), (110, 36))]])
    return doc_of(st)


def lips_path():
    p = Path().M(10, 64).C(24, 54, 34, 34, 46, 36).C(54, 37, 58, 44, 62, 46).C(66, 44, 70, 37, 78, 36)
    p.C(90, 34, 100, 54, 114, 64).C(100, 84, 82, 98, 62, 98).C(42, 98, 24, 84, 10, 64).Z()
    return p


def icon_lip():
    st = Sticker()
    st.part(lips_path(), "rose", shade=True)
    st.detail(fill(Path().M(10, 64).C(24, 54, 34, 34, 46, 36).C(54, 37, 58, 44, 62, 46).C(66, 44, 70, 37, 78, 36)
                   .C(90, 34, 100, 54, 114, 64).C(94, 66, 78, 62, 62, 66).C(46, 62, 30, 66, 10, 64).Z(), "#DD628C"),
              stroke(Path().M(12, 64).C(30, 66, 46, 62, 62, 66).C(78, 62, 94, 66, 112, 64), "#B54570", 4),
              fill(ellipse(48, 80, 12, 5, -8), "white", opacity=0.6),
              fill(ellipse(76, 46, 7, 3.5, -10), "white", opacity=0.5))
    return doc_of(st)


def brow(cx, cy, flip=False):
    """An arched brow, full at the inner end (right for the left brow) and tapering outward."""
    p = Path().M(cx - 30, cy + 12).C(cx - 20, cy - 8, cx + 4, cy - 14, cx + 26, cy - 2) \
        .C(cx + 31, cy + 1, cx + 29, cy + 11, cx + 23, cy + 10).C(cx + 6, cy + 4, cx - 12, cy + 4, cx - 26, cy + 16) \
        .C(cx - 30, cy + 19, cx - 33, cy + 16, cx - 30, cy + 12).Z()
    return p.mirror_x(cx) if flip else p


def icon_eyebrows():
    st = Sticker()
    br = "#8A5A40"
    st.part(brow(36, 38).scale(0.78, 0.9, 36, 38), br)
    st.part(brow(88, 38, flip=True).scale(0.78, 0.9, 88, 38), br)
    st.detail(stroke(Path().M(20, 42).C(28, 33, 40, 30, 50, 32), light(br, 0.3), 3.5, opacity=0.8),
              stroke(Path().M(104, 42).C(96, 33, 84, 30, 74, 32), light(br, 0.3), 3.5, opacity=0.8))
    st.new_layer()
    for cx in (36, 88):
        st.part(eye_shape(cx, 80, 40, 26), "white")
        st.detail(fill(circle(cx, 80, 10), "violet"), fill(circle(cx, 80, 5), PLUM), fill(circle(cx + 3, 76, 2.5), "white"),
                  stroke(Path().M(cx - 21, 80).C(cx - 10, 64, cx + 10, 64, cx + 21, 80), PLUM, 4.5))
    return doc_of(st)


def icon_blush():
    st = Sticker()
    st.part(circle(50, 66, 42), "#F3C7A0", shade=True)
    st.detail(fill(circle(50, 66, 33), "#F6B3C2"),
              fill(circle(52, 68, 30), "pink"),
              fill(heart(50, 66, 30), "#EE93B3"),
              fill(heart(46, 61, 9), light("pink", 0.55)),
              gloss_arc(50, 66, 37, 200, 250, 5, 0.7))
    st.new_layer()
    st.part(rounded_poly([(92, 92), (100, 84), (116, 104), (108, 112)], 4), "brown")
    st.part(rounded_poly([(82, 80), (92, 70), (102, 84), (92, 94)], 3), "gold")
    st.part(smooth([(84, 80), (74, 70), (78, 52), (96, 48), (104, 62), (96, 74)]), "#F6D9C6")
    st.detail(fill(smooth([(82, 66), (80, 58), (88, 52), (96, 56), (94, 64)]), "pink", opacity=0.85))
    return doc_of(st)


def earring(st, cx, top, gem, metal="gold", size=1.0):
    st.bar(Path().M(cx - 4, top + 10).C(cx - 12, top - 2, cx + 8, top - 10, cx + 8, top + 2).L(cx + 2, top + 16), metal, 4.5)
    st.part(circle(cx + 2, top + 20, 6 * size), metal)
    drop = Path().M(cx + 2, top + 26).C(cx + 20 * size, top + 48 * size, cx + 18 * size, top + 70 * size, cx + 2, top + 70 * size) \
        .C(cx - 14 * size, top + 70 * size, cx - 16 * size, top + 48 * size, cx + 2, top + 26).Z()
    st.part(drop, gem, shade=True)
    st.detail(fill(ellipse(cx - 3 * size, top + 50 * size, 3.5 * size, 7 * size, 15), "white", opacity=0.7))


def icon_earrings():
    st = Sticker()
    earring(st, 38, 12, "pink")
    st.new_layer()
    earring(st, 84, 22, "teal")
    return doc_of(st)


# ------------------------------------------------------------ general icons

def icon_battle():
    st = Sticker()
    gold = "gold"
    cup = Path().M(30, 18).L(94, 18).C(94, 56, 82, 72, 62, 74).C(42, 72, 30, 56, 30, 18).Z()
    st.bar(Path().M(32, 28).C(10, 26, 12, 56, 38, 58), gold, 9)
    st.bar(Path().M(92, 28).C(114, 26, 112, 56, 86, 58), gold, 9)
    st.part(cup, gold, shade="#E3A83B")
    st.part(rrect(54, 72, 16, 16, 3), "#E9AE3E")
    st.part(rrect(36, 86, 52, 22, 7), "rose", shade=True)
    st.detail(fill(rrect(46, 92, 32, 7, 3.5), light("rose", 0.5)),
              fill(star(62, 42, 17, 8, round_out=3, round_in=2), "#FFF1C4"),
              gloss_line(40, 26, 42, 44, 5, 0.7))
    d = doc_of(st)
    d.add(twinkle(104, 86, 9), twinkle(18, 84, 7))
    return d


def icon_wardrobe():
    st = Sticker()
    body = "#F8B9A5"
    st.part(rrect(20, 22, 84, 84, 10), body, shade=True)
    st.part(Path().M(20, 30).Q(20, 8, 62, 8).Q(104, 8, 104, 30).Z(), "rose")
    st.part(rrect(26, 102, 12, 12, 3), "brown")
    st.part(rrect(86, 102, 12, 12, 3), "brown")
    st.detail(fill(rrect(28, 30, 30, 68, 6), light(body, 0.3)), fill(rrect(66, 30, 30, 68, 6), light(body, 0.3)),
              stroke(line((62, 28), (62, 100)), dark(body, 0.22), 3),
              fill(circle(55, 64, 4.5), "gold"), fill(circle(69, 64, 4.5), "gold"),
              fill(heart(62, 19, 14), "white"),
              gloss_line(33, 36, 33, 54, 4, 0.7))
    return doc_of(st)


def icon_shop():
    st = Sticker()
    st.part(rrect(22, 44, 80, 66, 8), "cream", shade="#F2DFCE")
    st.detail(fill(rrect(32, 58, 30, 28, 5), "sky"), fill(rrect(34, 60, 12, 24, 4), light("sky", 0.5)),
              fill(rrect(70, 60, 24, 50, 5), "violet"), fill(circle(88, 86, 3), "gold"),
              fill(rrect(30, 92, 34, 8, 3), "beige"))
    st.new_layer()
    aw = Path().M(14, 40).L(22, 14).L(102, 14).L(110, 40)
    for i in range(6):
        x0 = 110 - i * 16
        aw.Q(x0 - 8, 56, x0 - 16, 40)
    aw.Z()
    st.part(aw, "white")
    stripes = []
    for i in range(3):
        x0 = 14 + i * 32
        stripes.append(Path().M(x0 + 9.6 - 4 + 4, 14).L(x0 + 22 + 4, 14).L(x0 + 32 - 16 + 16 - 0, 40)
                       .Q(x0 + 24, 56, x0 + 16, 40).Z())
    for i in range(3):
        x0 = 14 + i * 32
        top0 = 22 + i * 26.7 + 13.3
        st.detail(fill(Path().M(top0 - 0.1, 14).L(top0 + 13.3, 14).L(x0 + 32, 40).Q(x0 + 24, 56, x0 + 16, 40).Z(), "rose"))
    return doc_of(st)


def icon_stories():
    st = Sticker()
    st.part(Path().M(8, 30).Q(34, 20, 62, 30).Q(90, 20, 116, 30).L(116, 102).Q(90, 92, 62, 104).Q(34, 92, 8, 102).Z(), "rose")
    st.new_layer()
    lp = Path().M(14, 26).Q(40, 16, 60, 28).L(60, 96).Q(40, 86, 14, 94).Z()
    rp = lp.mirror_x(62)
    st.part(lp, "cream")
    st.part(rp, "#FFF9F2")
    ln = "#E6CBB5"
    for i in range(4):
        y = 42 + i * 11
        st.detail(stroke(Path().M(22, y - 2).Q(38, y - 8, 52, y), ln, 3.5))
    st.detail(fill(heart(88, 56, 28), "pink"), fill(heart(84, 52, 8), light("pink", 0.6)),
              stroke(Path().M(74, 80).Q(88, 74, 104, 78), ln, 3.5),
              stroke(line((62, 30), (62, 100)), dark("cream", 0.2), 3))
    st.new_layer()
    st.part(Path().M(90, 20).L(102, 20).L(102, 50).L(96, 44).L(90, 50).Z(), "teal")
    return doc_of(st)


def icon_tasks():
    st = Sticker()
    st.part(rrect(20, 16, 84, 100, 12), "#C49A7C", shade=True)
    st.part(rrect(28, 26, 68, 82, 6), "white")
    st.part(rrect(44, 8, 36, 20, 8), "lavender")
    st.detail(fill(circle(62, 14, 4), "white"))
    for i in range(3):
        y = 48 + i * 22
        st.detail(fill(rrect(34, y - 8, 16, 16, 4), "#D8F2E8" if i < 2 else "#F4EAF2"),
                  stroke(line((56, y), (88, y)), "#D9C6DF", 5))
        if i < 2:
            st.detail(stroke(line((36, y), (41, y + 5), (50, y - 7)), "teal", 4.5))
    return doc_of(st)


def icon_daily():
    st = Sticker()
    st.part(rrect(14, 22, 96, 88, 14), "white", shade="#F8F1F6")
    st.detail(fill(rrect(14, 22, 96, 26, (14, 14, 0, 0)), "coral"),
              fill(rrect(14, 40, 96, 8, 0), dark("coral", 0.1)))
    st.detail(fill(star(62, 78, 22, 11, round_out=4, round_in=2), "gold"),
              fill(star(60, 76, 11, 5.5, round_out=2, round_in=1), "#FFEDB5"))
    for x in (28, 44, 80, 96):
        st.detail(fill(circle(x, 62, 3.5), "#EBDDEA"), fill(circle(x, 96, 3.5), "#EBDDEA"))
    st.new_layer()
    st.bar(line((38, 12), (38, 32)), "lavender", 9)
    st.bar(line((86, 12), (86, 32)), "lavender", 9)
    return doc_of(st)


def icon_profile():
    st = Sticker()
    vio = "violet"
    st.part(Path().M(18, 112).C(18, 84, 36, 72, 62, 72).C(88, 72, 106, 84, 106, 112).Z(), vio, shade=True)
    st.part(circle(62, 42, 28), "#A88AD8", hl=True)
    st.detail(fill(circle(62, 44, 6), "#A88AD8", opacity=0))
    return doc_of(st)


def gear_path(cx, cy, R, r, teeth, hole):
    pts, rad = [], []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        span = 2 * math.pi / teeth
        for t, rr in ((0.0, r), (0.16, R), (0.5, R), (0.66, r)):
            a = a0 + span * t
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
            rad.append(4 if rr == R else 3)
    p = rounded_poly(pts, rad)
    return p + circle(cx, cy, hole).reverse()


def icon_settings():
    st = Sticker()
    g = gear_path(62, 60, 50, 38, 8, 15)
    st.part(g, "lavender", shade="#B093DC", rule="evenodd")
    st.detail(stroke(circle(62, 60, 25), "#B093DC", 5),
              gloss_arc(62, 60, 32, 200, 245, 5, 0.7))
    return doc_of(st)


def icon_close():
    st = Sticker(outline=6)
    st.bar(line((34, 32), (90, 88)), PLUM, 22)
    st.bar(line((90, 32), (34, 88)), PLUM, 22)
    st.detail(gloss_line(36, 34, 46, 44, 4, 0.35))
    return doc_of(st)


def arrow_left():
    st = Sticker(outline=6)
    st.bar(line((98, 60), (34, 60)), PLUM, 22)
    st.bar(line((60, 30), (28, 60), (60, 90)), PLUM, 22)
    return st


def icon_back():
    return doc_of(arrow_left())


def icon_next():
    st = Sticker(outline=6)
    st.bar(line((26, 60), (90, 60)), PLUM, 22)
    st.bar(line((64, 30), (96, 60), (64, 90)), PLUM, 22)
    return doc_of(st)


def icon_play():
    st = Sticker(outline=6)
    st.part(rounded_poly([(38, 20), (104, 60), (38, 100)], 12), PLUM)
    st.detail(gloss_line(46, 36, 46, 52, 5, 0.3))
    return doc_of(st)


def icon_video():
    st = Sticker()
    st.part(rrect(12, 26, 100, 72, 16), "coral", shade=True)
    for i in range(5):
        st.detail(fill(rrect(20 + i * 19, 31, 10, 7, 2), light("coral", 0.55)),
                  fill(rrect(20 + i * 19, 86, 10, 7, 2), light("coral", 0.55)))
    st.detail(fill(rounded_poly([(50, 44), (80, 62), (50, 80)], 5), "white"))
    return doc_of(st)


def lock_parts(st, cx, cy, s=1.0):
    st.bar(Path().M(cx - 22 * s, cy - 4 * s).L(cx - 22 * s, cy - 22 * s).C(cx - 22 * s, cy - 52 * s, cx + 22 * s, cy - 52 * s, cx + 22 * s, cy - 22 * s)
           .L(cx + 22 * s, cy - 4 * s), "#B7A9C9", 12 * s)
    st.new_layer()
    st.part(rrect(cx - 36 * s, cy - 10 * s, 72 * s, 56 * s, 12 * s), "gold", shade="#E3A83B")
    st.detail(fill(circle(cx, cy + 12 * s, 8 * s), PLUM),
              fill(rounded_poly([(cx - 4 * s, cy + 14 * s), (cx + 4 * s, cy + 14 * s), (cx + 6 * s, cy + 32 * s), (cx - 6 * s, cy + 32 * s)], 2 * s), PLUM),
              gloss_line(cx - 27 * s, cy - 1 * s, cx - 27 * s, cy + 14 * s, 5 * s, 0.7))


def icon_lock():
    st = Sticker()
    lock_parts(st, 62, 62)
    return doc_of(st)


def icon_check():
    st = Sticker(outline=6)
    st.bar(line((28, 62), (52, 86), (98, 36)), "teal", 24)
    st.detail(stroke(line((32, 60), (50, 78)), light("teal", 0.4), 5, opacity=0.8))
    return doc_of(st)


def slash(st):
    st.new_layer()
    st.bar(line((22, 20), (104, 102)), "coral", 14)


def notes(st):
    v = "violet"
    st.bar(Path().M(44, 84).L(44, 28).L(96, 16).L(96, 74), v, 10)
    st.part(ellipse(34, 88, 17, 13, -20), v)
    st.part(ellipse(86, 78, 17, 13, -20), v)
    st.detail(stroke(line((44, 40), (96, 28)), v, 10),
              fill(ellipse(30, 84, 6, 3.5, -20), light(v, 0.45)), fill(ellipse(82, 74, 6, 3.5, -20), light(v, 0.45)))


def icon_music_on():
    st = Sticker()
    notes(st)
    return doc_of(st)


def icon_music_off():
    st = Sticker()
    notes(st)
    slash(st)
    return doc_of(st)


def speaker(st):
    st.part(rounded_poly([(14, 44), (36, 44), (64, 18), (64, 102), (36, 76), (14, 76)], [6, 2, 6, 6, 2, 6]), "blue", shade=True)
    st.detail(fill(rrect(18, 48, 16, 24, 4), light("blue", 0.3)))


def icon_sound_on():
    st = Sticker()
    speaker(st)
    st.new_layer()
    st.bar(Path().arc(64, 60, 20, 20, -40, 40, move=True), "blue", 9)
    st.bar(Path().arc(64, 60, 40, 40, -45, 45, move=True), "blue", 9)
    return doc_of(st)


def icon_sound_off():
    st = Sticker()
    speaker(st)
    st.new_layer()
    st.bar(line((80, 44), (108, 76)), "coral", 11)
    st.bar(line((108, 44), (80, 76)), "coral", 11)
    return doc_of(st)


def phone(st):
    st.part(rrect(40, 14, 44, 94, 11), "teal", shade=True)
    st.detail(fill(rrect(46, 24, 32, 66, 5), "#DDF5EE"), fill(circle(62, 98, 4), "#DDF5EE"),
              fill(heart(62, 56, 16), "pink"))


def zigzag(x, flip=1):
    return line((x, 34), (x - 8 * flip, 44), (x, 54), (x - 8 * flip, 64), (x, 74), (x - 8 * flip, 84))


def icon_vibration_on():
    st = Sticker()
    phone(st)
    st.new_layer()
    st.bar(zigzag(26), "teal", 6.5)
    st.bar(zigzag(98, -1), "teal", 6.5)
    return doc_of(st)


def icon_vibration_off():
    st = Sticker()
    phone(st)
    slash(st)
    return doc_of(st)


def icon_heart():
    st = Sticker()
    st.part(heart(62, 62, 104, 94), "rose", shade=True)
    st.detail(fill(ellipse(36, 36, 10, 6, -35), "white", opacity=0.7), fill(circle(30, 50, 3.5), "white", opacity=0.7))
    return doc_of(st)


def crown_parts(st, cx, cy, s=1.0, gem="rose"):
    P = lambda x, y: (cx + x * s, cy + y * s)
    body = rounded_poly([P(-46, 28), P(-50, -22), P(-22, 4), P(0, -34), P(22, 4), P(50, -22), P(46, 28)], [6 * s, 3 * s, 5 * s, 3 * s, 5 * s, 3 * s, 6 * s])
    st.part(body, "gold", shade="#E3A83B")
    for x, y in ((-50, -26), (0, -38), (50, -26)):
        st.part(circle(*P(x, y), 8 * s), "#FFD874")
    st.detail(fill(rrect(*P(-46, 14), 92 * s, 14 * s, 5 * s), "#E9AE3E"),
              fill(circle(*P(0, 2), 8 * s), gem), fill(circle(*P(-26, 20), 5 * s), "teal"), fill(circle(*P(26, 20), 5 * s), "teal"),
              fill(circle(*P(-2, 0), 2.5 * s), "white", opacity=0.8))


def icon_crown():
    st = Sticker()
    crown_parts(st, 62, 70)
    return doc_of(st)


def icon_timer():
    st = Sticker()
    st.part(rrect(52, 8, 20, 14, 4), "rose")
    st.part(rrect(88, 20, 16, 12, 4).rotate(40, 96, 26), "rose")
    st.part(circle(62, 66, 46), "rose", shade=True)
    st.detail(fill(circle(62, 66, 36), "white"),
              *[fill(circle(62 + 29 * math.cos(math.radians(a)), 66 + 29 * math.sin(math.radians(a)), 3), "#E7CFE0") for a in range(0, 360, 90)],
              stroke(line((62, 66), (62, 42)), PLUM, 6), stroke(line((62, 66), (78, 74)), PLUM, 6),
              fill(circle(62, 66, 5), "coral"),
              gloss_arc(62, 66, 41, 200, 245, 4, 0.7))
    return doc_of(st)


def icon_plus():
    st = Sticker()
    st.part(circle(62, 60, 48), "#5ECB9F", shade="#4DB88D")
    st.detail(stroke(line((62, 36), (62, 84)), "white", 16), stroke(line((38, 60), (86, 60)), "white", 16),
              gloss_arc(62, 60, 40, 200, 245, 5, 0.55))
    return doc_of(st)


def icon_home():
    st = Sticker()
    st.part(rrect(26, 52, 72, 58, 8), "cream", shade="#F2DFCE")
    st.detail(fill(rrect(50, 76, 24, 34, (10, 10, 0, 0)), "violet"), fill(circle(68, 94, 2.5), "gold"))
    st.new_layer()
    st.part(rounded_poly([(62, 12), (116, 60), (8, 60)], [8, 8, 8]), "rose", shade=True)
    st.detail(fill(heart(62, 42, 16), "white"))
    return doc_of(st)


def arrow_head(cx, cy, r, a, length, half):
    """Triangle at angle a of a circle, pointing along the direction of growing angle."""
    t = math.radians(a)
    px, py = cx + r * math.cos(t), cy + r * math.sin(t)
    tx, ty = -math.sin(t), math.cos(t)
    nx, ny = math.cos(t), math.sin(t)
    back = 6
    return rounded_poly([(px + tx * length, py + ty * length),
                         (px - tx * back + nx * half, py - ty * back + ny * half),
                         (px - tx * back - nx * half, py - ty * back - ny * half)], 4)


def icon_replay():
    st = Sticker(outline=6)
    cx, cy, r, a1 = 62, 64, 36, 246
    st.bar(Path().arc(cx, cy, r, r, -30, a1, move=True), PLUM, 18)
    st.part(arrow_head(cx, cy, r, a1, 26, 22), PLUM)
    return doc_of(st)


def icon_swap():
    st = Sticker(outline=6)
    st.bar(Path().M(24, 50).C(30, 26, 70, 18, 90, 36), PLUM, 14)
    st.part(rounded_poly([(104, 20), (104, 56), (72, 48)], 4), PLUM)
    st.bar(Path().M(100, 72).C(94, 96, 54, 104, 34, 86), PLUM, 14)
    st.part(rounded_poly([(20, 102), (20, 66), (52, 74)], 4), PLUM)
    return doc_of(st)


def icon_clean():
    st = Sticker()
    st.bar(line((96, 10), (62, 64)), "brown", 9)
    st.new_layer()
    st.part(rounded_poly([(52, 56), (76, 70), (70, 80), (46, 66)], 4), "rose")
    st.part(Path().M(46, 66).L(70, 80).C(64, 96, 50, 110, 26, 116).C(22, 100, 30, 80, 46, 66).Z(), "butter", shade=True)
    st.detail(stroke(line((52, 80), (38, 108)), dark("butter", 0.2), 3), stroke(line((60, 84), (50, 110)), dark("butter", 0.2), 3))
    d = doc_of(st)
    d.add(twinkle(100, 84, 12, "gold"), twinkle(22, 40, 9, "sky"), twinkle(92, 110, 7, "pink"))
    return d


def icon_edit():
    st = Sticker()
    p = rounded_poly([(90, 12), (112, 34), (46, 100), (20, 106), (26, 80)], [6, 6, 2, 3, 2])
    st.part(p, "gold", shade="#E3A83B")
    st.detail(fill(rounded_poly([(90, 12), (112, 34), (102, 44), (80, 22)], [6, 6, 2, 2]), "pink"),
              fill(rounded_poly([(80, 22), (102, 44), (96, 50), (74, 28)], 1), "#CFC3DA"),
              fill(rounded_poly([(26, 80), (46, 100), (20, 106)], 2), "#F6D9C6"),
              fill(rounded_poly([(22, 96), (30, 104), (20, 106)], 1), PLUM))
    return doc_of(st)


def icon_shield():
    st = Sticker()
    p = Path().M(62, 10).C(78, 20, 92, 22, 106, 22).C(106, 70, 92, 98, 62, 116).C(32, 98, 18, 70, 18, 22).C(32, 22, 46, 20, 62, 10).Z()
    st.part(p, "sky", shade="#8FC2EE")
    st.detail(stroke(line((42, 62), (56, 76), (84, 46)), "white", 11), gloss_line(30, 32, 30, 52, 5, 0.7))
    return doc_of(st)


def icon_makeup():
    st = Sticker()
    st.part(rrect(40, 70, 44, 46, 8), "lavender", shade=True)
    st.part(rrect(44, 50, 36, 24, 4), "gold")
    st.part(Path().M(48, 52).L(48, 26).C(48, 14, 64, 6, 76, 10).L(76, 52).Z(), "rose", shade=True)
    st.detail(fill(rrect(44, 66, 36, 6, 2), "#E3A83B"), gloss_line(46, 78, 46, 104, 5, 0.6),
              fill(ellipse(56, 30, 3, 8), "white", opacity=0.6))
    return doc_of(st)


def icon_coins():
    st = Sticker()
    for i, (x, y) in enumerate(((42, 82), (82, 82))):
        st.part(ellipse(x, y + 10, 30, 14), "#E3A83B")
        st.part(ellipse(x, y, 30, 14), "gold")
        st.detail(fill(ellipse(x, y, 20, 8), "#FFD874"))
    st.new_layer()
    st.part(ellipse(62, 66, 30, 14).move(0, 10), "#E3A83B")
    st.part(ellipse(62, 66, 30, 14), "gold")
    st.detail(fill(ellipse(62, 66, 20, 8), "#FFD874"))
    st.new_layer()
    coin_parts(st, 70, 34, 24)
    return doc_of(st)


def icon_preview():
    st = Sticker()
    st.bar(line((80, 80), (106, 106)), "violet", 18)
    st.new_layer()
    st.part(circle(54, 54, 40), "violet")
    st.detail(fill(circle(54, 54, 29), "#E6F3FD"), fill(sparkle(54, 54, 15), "pink"),
              gloss_arc(54, 54, 22, 195, 250, 5, 0.9))
    return doc_of(st)


def icon_star_empty():
    st = Sticker()
    st.part(star(62, 64, 54, 27, round_out=9, round_in=5), "#D9CCE3", shade="#CBBBD8")
    st.detail(fill(star(60, 62, 34, 17, round_out=6, round_in=3), "#E6DCEE"))
    return doc_of(st)


def icon_hanger():
    st = Sticker()
    st.bar(Path().M(50, 30).C(50, 14, 74, 12, 74, 26).C(74, 36, 62, 36, 62, 46), "gold", 7)
    st.new_layer()
    st.bar(Path().M(62, 46).L(14, 88).Q(10, 96, 20, 96).L(104, 96).Q(114, 96, 110, 88).Z(), "rose", 11)
    return doc_of(st)


ICONS = {
    # currency and item-type icons (asset list names Icon_<Name>)
    "icon_coin": icon_coin, "icon_star": icon_star, "icon_adblock": icon_adblock, "icon_item": icon_item,
    "icon_hair": icon_hair, "icon_top": icon_top, "icon_bottom": icon_bottom, "icon_dress": icon_dress,
    "icon_socks": icon_socks, "icon_shoes": icon_shoes, "icon_necklace": icon_necklace, "icon_hat": icon_hat,
    "icon_bag": icon_bag, "icon_eyes": icon_eyes, "icon_lip": icon_lip, "icon_eyebrows": icon_eyebrows,
    "icon_blush": icon_blush, "icon_earrings": icon_earrings,
    # general glyphs
    "icon_battle": icon_battle, "icon_wardrobe": icon_wardrobe, "icon_shop": icon_shop,
    "icon_stories": icon_stories, "icon_tasks": icon_tasks, "icon_daily": icon_daily,
    "icon_profile": icon_profile, "icon_settings": icon_settings, "icon_close": icon_close,
    "icon_back": icon_back, "icon_next": icon_next, "icon_play": icon_play, "icon_video": icon_video,
    "icon_lock": icon_lock, "icon_check": icon_check, "icon_music_on": icon_music_on,
    "icon_music_off": icon_music_off, "icon_sound_on": icon_sound_on, "icon_sound_off": icon_sound_off,
    "icon_vibration_on": icon_vibration_on, "icon_vibration_off": icon_vibration_off,
    "icon_heart": icon_heart, "icon_crown": icon_crown, "icon_timer": icon_timer, "icon_plus": icon_plus,
    "icon_home": icon_home, "icon_replay": icon_replay, "icon_swap": icon_swap, "icon_clean": icon_clean,
    "icon_edit": icon_edit, "icon_shield": icon_shield, "icon_makeup": icon_makeup, "icon_coins": icon_coins,
    "icon_preview": icon_preview, "icon_star_empty": icon_star_empty, "icon_hanger": icon_hanger,
}
