"""Pictures of the decoration road (assets/art/decorate/): the task board and its cards, the
room-reward banner with its gift box, the decoration screen's look buttons and their highlight,
and the rating pop-up's heart. Paper cut-out like the UI kit: white edge, one soft shadow, light
from the top left. Stretchable pieces keep every detail inside their 9-slice border.
"""
import math

from common.colour import dark, light
from common.path import Path, band, circle, ellipse, heart, rounded_poly, rrect, sparkle, star
from common.svg import Document
from sticker import Sticker, fill, stroke

WOOD, WOOD_LIP = "#E9B98B", "#C98F60"
CORK = "#F6E3C8"


def board():
    """The task board: a rounded wooden frame round a pale cork sheet, a pin in each corner."""
    d = Document(260)
    st = Sticker(outline=6)
    st.part(rrect(8, 16, 232, 228, 44), WOOD_LIP)
    frame = rrect(8, 8, 232, 228, 44)
    st.part(frame, WOOD)
    st.detail(fill(rrect(24, 14, 200, 12, 6), light(WOOD, 0.35)),
              fill(rrect(30, 30, 188, 184, 26), dark(WOOD, 0.16)),
              fill(rrect(32, 34, 184, 178, 24), CORK),
              fill(band(rrect(32, 34, 184, 178, 24), 34, 46), light(CORK, 0.4)))
    for x, y, c in ((44, 46, "rose"), (204, 46, "teal"), (44, 200, "gold"), (204, 200, "violet")):
        st.detail(fill(circle(x + 2, y + 3, 8), "shadow", opacity=0.2),
                  fill(circle(x, y, 8), c),
                  fill(circle(x - 2.5, y - 2.5, 2.6), "white", opacity=0.8))
    d.add(st.elements())
    return d


def card():
    """A task card pinned to the board: white paper on a lavender back, a strip of tape on top."""
    d = Document(240, 300)
    st = Sticker(outline=5)
    st.part(rrect(8, 20, 218, 266, 28), "#E7D7EE")
    body = rrect(8, 14, 218, 264, 28)
    st.part(body, "white")
    st.detail(fill(band(body, 240, 300, steps=10), "#FBF6FC"))
    st.new_layer()
    tape = rounded_poly([(92, 2), (150, 2), (148, 36), (94, 36)], [3, 3, 3, 3])
    st.detail(fill(tape, "#F9C9DA", opacity=0.9),
              fill(rrect(98, 8, 46, 6, 3), "white", opacity=0.5))
    d.add(st.elements())
    return d


MINT, MINT_LIP = "#9FDEC4", "#5FB697"


def banner():
    """The room-reward banner: a mint band with folded tails and a gold stitch line."""
    d = Document(560, 160)
    st = Sticker(outline=5)
    tail = dark(MINT, 0.2)
    st.part(rounded_poly([(96, 40), (8, 40), (44, 88), (8, 136), (96, 136)], [3, 5, 4, 5, 3]), tail)
    st.part(rounded_poly([(464, 40), (548, 40), (512, 88), (548, 136), (464, 136)], [3, 5, 4, 5, 3]), tail)
    st.new_layer()
    st.part(rrect(56, 22, 436, 106, 18), MINT_LIP)
    body = rrect(56, 16, 436, 106, 18)
    st.part(body, MINT)
    st.detail(fill(rrect(56, 22, 436, 16, 0), light(MINT, 0.35)),
              stroke(Path().M(72, 34).L(476, 34), "gold", 4, dash="10 8"),
              stroke(Path().M(72, 106).L(476, 106), "gold", 4, dash="10 8"),
              fill(Path().M(56, 122).L(96, 122).L(96, 136).Z(), dark(MINT, 0.4)),
              fill(Path().M(492, 122).L(464, 122).L(464, 136).Z(), dark(MINT, 0.4)))
    d.add(st.elements())
    return d


def gift_box():
    """The finished room's gift box: a rose box, a gold ribbon and a big bow, a twinkle."""
    d = Document(220)
    st = Sticker(outline=6)
    box = rrect(38, 98, 144, 104, 14)
    lid = rrect(28, 70, 164, 40, 12)
    st.part(rounded_poly([(110, 66), (58, 30), (46, 58), (70, 74)], [8, 14, 12, 6]), dark("gold", 0.05))
    st.part(rounded_poly([(110, 66), (162, 30), (174, 58), (150, 74)], [8, 14, 12, 6]), dark("gold", 0.05))
    st.new_layer()
    st.part(box, "rose", shade=True)
    st.part(lid, light("rose", 0.15))
    st.detail(fill(rrect(98, 98, 24, 104, 0), "gold"),
              fill(rrect(96, 70, 28, 40, 0), light("gold", 0.2)),
              fill(rrect(104, 100, 6, 100, 3), light("gold", 0.5)),
              fill(rrect(40, 76, 150, 8, 4), "white", opacity=0.35),
              fill(band(box, 98, 112), dark("rose", 0.25), opacity=0.5))
    st.new_layer()
    st.part(circle(110, 68, 16), "gold")
    st.detail(fill(circle(105, 63, 5), "white", opacity=0.6),
              fill(sparkle(186, 44, 14), "white"),
              fill(sparkle(34, 150, 9), "white"))
    d.add(st.elements())
    return d


def option_card():
    """A look button: a cream tile on a lavender lip with a soft inner well for the thumbnail."""
    d = Document(176)
    st = Sticker(outline=5)
    st.part(rrect(6, 12, 158, 152, 32), "#D9C6EC")
    body = rrect(6, 6, 158, 150, 32)
    st.part(body, "#FFFBF7")
    st.detail(fill(rrect(16, 16, 138, 130, 24), "#F8ECF4"),
              fill(ellipse(34, 26, 9, 5, -30), "white", opacity=0.9))
    d.add(st.elements())
    return d


def option_selected():
    """The highlight of the pressed look: a gold frame with a glow, a check badge at its corner."""
    d = Document(200)
    for i, a in enumerate((0.12, 0.18, 0.26)):
        inset = 4 + i * 6
        d.add(stroke(rrect(inset, inset, 200 - 2 * inset, 200 - 2 * inset, 44 - i * 4), "butter", 10, opacity=a))
    d.add(stroke(rrect(20, 20, 160, 160, 34), "white", 14),
          stroke(rrect(20, 20, 160, 160, 34), "gold", 7),
          fill(sparkle(28, 30, 12), "white"))
    st = Sticker(outline=5)
    st.part(circle(166, 36, 24), "teal")
    st.detail(stroke(Path().M(154, 37).L(163, 46).L(179, 28), "white", 7))
    d.add(st.elements())
    return d


def rating_heart():
    """The rating pop-up's picture: a big glossy heart held up by five stars in an arc."""
    d = Document(360, 280)
    st = Sticker(outline=6)
    h = heart(180, 176, 170, 156)
    st.part(h, "rose", shade=True, hl=True)
    st.detail(fill(ellipse(134, 140, 20, 12, -35), "white", opacity=0.75),
              fill(circle(160, 126, 5), "white", opacity=0.7))
    st.new_layer()
    for i in range(5):
        a = math.radians(200 + i * 35)
        x, y = 180 + 150 * math.cos(a), 150 + 118 * math.sin(a)
        r = 30 if i == 2 else 25
        st.part(star(x, y, r), "gold", shade=True)
    for x, y, r in ((30, 186, 12), (330, 190, 14), (300, 256, 9)):
        st.detail(fill(sparkle(x, y, r), "white"))
    d.add(st.elements())
    return d


PIECES = {"board": board, "card": card, "banner": banner, "gift_box": gift_box, "option_card": option_card,
          "option_selected": option_selected, "rating_heart": rating_heart}
# 9-slice borders [left, bottom, right, top] of the pieces that stretch.
SLICES = {"board": [70, 78, 74, 70], "card": [46, 70, 50, 70], "banner": [140, 70, 144, 56]}


def pictures():
    return {name: fn().svg() for name, fn in PIECES.items()}


def slices():
    return dict(SLICES)
