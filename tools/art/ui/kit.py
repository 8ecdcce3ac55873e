"""UI kit: panels, buttons, bars, switches, cards, bubbles, the tutorial hand and particles.

Stretchable pieces keep every corner, curve and non-uniform detail inside their 9-slice
border, and only flat colour (or detail that is uniform along the stretch) in the middle.
SLICES holds the borders in (left, bottom, right, top) order.
"""
import math

from common.colour import PLUM, dark, light
from common.path import Path, band, circle, ellipse, heart, line, rounded_poly, rrect, smooth, sparkle, star
from common.svg import Document
from sticker import Sticker, fill, light_of, stroke

SLICES = {}
PIECES = {}


def piece(name, border=None):
    def reg(fn):
        PIECES[name] = fn
        if border:
            SLICES[name] = list(border)
        return fn
    return reg


# ------------------------------------------------------------ panels

@piece("panel", (56, 64, 60, 112))
def panel():
    d = Document(240)
    st = Sticker(outline=6)
    body = rrect(8, 8, 218, 218, 40)
    st.part(body, "cream")
    st.detail(fill(band(body, 0, 96, steps=10), "pink"),
              fill(rrect(20, 18, 194, 16, 8), light("pink", 0.35)),
              fill(band(body, 88, 96, steps=10), dark("pink", 0.12)),
              fill(band(body, 96, 102, steps=10), "#F4E4D8"),
              fill(band(body, 204, 240, steps=10), "#FBEADF"))
    d.add(st.elements())
    return d


@piece("panel_plain", (52, 60, 56, 58))
def panel_plain():
    d = Document(240)
    st = Sticker(outline=6)
    body = rrect(8, 8, 218, 218, 40)
    st.part(body, "cream")
    st.detail(fill(band(body, 204, 240, steps=10), "#FBEADF"))
    d.add(st.elements())
    return d


@piece("panel_inner", (32, 32, 32, 38))
def panel_inner():
    """A sunk well inside a panel (lists, stats); no shadow, a soft inner top edge."""
    d = Document(160)
    d.add(fill(rrect(4, 4, 152, 152, 26), "#F3DFD1"),
          fill(rrect(4, 10, 152, 146, 26), "#FBEEE4"))
    return d


@piece("ribbon", (112, 78, 116, 62))
def ribbon(rose="rose"):
    d = Document(480, 140)
    st = Sticker(outline=5)
    tail = dark(rose, 0.16)
    st.part(rounded_poly([(74, 40), (8, 40), (36, 78), (8, 116), (74, 116)], [2, 4, 3, 4, 2]), tail)
    st.part(rounded_poly([(404, 40), (470, 40), (442, 78), (470, 116), (404, 116)], [2, 4, 3, 4, 2]), tail)
    st.new_layer()
    st.part(rrect(48, 20, 382, 84, 10), rose)
    st.detail(fill(rrect(48, 26, 382, 14, 0), light(rose, 0.25)),
              fill(rrect(48, 88, 382, 10, 0), dark(rose, 0.08)),
              fill(Path().M(48, 104).L(74, 104).L(74, 116).Z(), dark(rose, 0.35)),
              fill(Path().M(430, 104).L(404, 104).L(404, 116).Z(), dark(rose, 0.35)))
    d.add(st.elements())
    return d


# The banner of a lost battle: the same ribbon in a quieter colour.
PIECES["ribbon_lavender"] = lambda: ribbon("violet")
SLICES["ribbon_lavender"] = SLICES["ribbon"]


# ------------------------------------------------------------ buttons

BUTTONS = {
    # body, lip (3-D edge), highlight
    "pink": ("#F7A8C4", "#E07FA5"),
    "mint": ("#9FDEC4", "#6CC2A3"),
    "lavender": ("#C3A6E8", "#9F80D3"),
    "gold": ("#FFD66E", "#E9AE3E"),
    "sky": ("#A9D4F5", "#78B1E2"),
    "grey": ("#DAD4DF", "#B9B0C3"),
}


def pill(body, lip, w=244, h=124, r=36, inset=6, lip_h=8):
    d = Document(w, h)
    st = Sticker(outline=5)
    bw, bh = w - inset - 14, h - inset - 16 - lip_h
    st.part(rrect(inset, inset + lip_h, bw, bh, r), lip)
    st.part(rrect(inset, inset, bw, bh, r), body)
    st.detail(fill(rrect(inset + 12, inset + 7, bw - 24, bh * 0.36, bh * 0.18), light(body, 0.42)),
              fill(ellipse(inset + 22, inset + 20, 7, 5, -30), "white", opacity=0.85))
    d.add(st.elements())
    return d


def round_button(body, lip, size=128):
    d = Document(size)
    st = Sticker(outline=5)
    r = (size - 22) / 2
    cx, cy = 6 + r, 6 + r
    st.part(circle(cx, cy + 7, r), lip)
    st.part(circle(cx, cy, r), body)
    st.detail(fill(ellipse(cx, cy - r * 0.5, r * 0.62, r * 0.3), light(body, 0.42)),
              fill(ellipse(cx - r * 0.5, cy - r * 0.42, 6, 4.5, -40), "white", opacity=0.85))
    d.add(st.elements())
    return d


for _n, (_b, _l) in BUTTONS.items():
    PIECES["button_" + _n] = (lambda b, l: (lambda: pill(b, l)))(_b, _l)
    SLICES["button_" + _n] = [48, 60, 56, 50]
    PIECES["button_round_" + _n] = (lambda b, l: (lambda: round_button(b, l)))(_b, _l)


# ------------------------------------------------------------ bars, knobs, switches

@piece("progress_bg", (30, 34, 34, 26))
def progress_bg():
    d = Document(240, 60)
    st = Sticker(outline=5)
    body = rrect(6, 6, 224, 40, 20)
    st.part(body, "#E4D3EA")
    st.detail(fill(band(body, 0, 16, steps=10), "#D4BFDD"))
    d.add(st.elements())
    return d


@piece("progress_fill", (30, 34, 34, 26))
def progress_fill():
    """Drawn over progress_bg at the same rect: the body sits just inside the track."""
    d = Document(240, 60)
    body = rrect(10, 10, 216, 32, 16)
    d.add(fill(body, "#F08DB3"),
          fill(band(body, 30, 60, steps=10), "#E8739A"),
          fill(rrect(18, 14, 200, 8, 4), "#FFD0E1"))
    return d


@piece("progress_fill_gold", (30, 34, 34, 26))
def progress_fill_gold():
    d = Document(240, 60)
    body = rrect(10, 10, 216, 32, 16)
    d.add(fill(body, "#FFD062"),
          fill(band(body, 30, 60, steps=10), "#F0B23E"),
          fill(rrect(18, 14, 200, 8, 4), "#FFF0C2"))
    return d


@piece("slider_knob")
def slider_knob():
    d = Document(80)
    st = Sticker(outline=5)
    st.part(circle(36, 36, 28), "white")
    st.detail(fill(circle(36, 36, 17), "rose"), fill(circle(33, 32, 6), light("rose", 0.5)))
    d.add(st.elements())
    return d


def toggle(on, knob=True, track=True):
    d = Document(136, 80)
    st = Sticker(outline=5)
    body = "#7FD3B0" if on else "#D8D0DF"
    if track:
        tr = rrect(6, 6, 116, 62, 31)
        st.part(tr, body)
        st.detail(fill(band(tr, 0, 20, steps=10), dark(body, 0.1)))
        if on:
            st.detail(stroke(line((34, 26), (34, 48)), "white", 6))
        else:
            st.detail(stroke(circle(94, 37, 10), "#B7ADC2", 5))
    if knob:
        st.new_layer()
        kx = 91 if on else 37
        st.part(circle(kx, 37, 26), "white")
        st.detail(fill(circle(kx, 41, 20), "#F4EEF6"), fill(ellipse(kx - 9, 27, 7, 4, -30), "white"))
    d.add(st.elements())
    return d


PIECES["toggle_on"] = lambda: toggle(True)
PIECES["toggle_off"] = lambda: toggle(False)
PIECES["toggle_track_on"] = lambda: toggle(True, knob=False)
PIECES["toggle_track_off"] = lambda: toggle(False, knob=False)


@piece("toggle_knob")
def toggle_knob():
    d = Document(72)
    st = Sticker(outline=5)
    st.part(circle(32, 32, 26), "white")
    st.detail(fill(circle(32, 36, 20), "#F4EEF6"), fill(ellipse(23, 22, 7, 4, -30), "white"))
    d.add(st.elements())
    return d


@piece("badge_dot")
def badge_dot():
    d = Document(48)
    st = Sticker(outline=4, shadow=(2, 3))
    st.part(circle(22, 22, 15), "coral")
    st.detail(fill(ellipse(17, 16, 5, 3.5, -30), "white", opacity=0.8))
    d.add(st.elements())
    return d


@piece("badge_alert")
def badge_alert():
    d = Document(64)
    st = Sticker(outline=4, shadow=(2, 3))
    st.part(circle(30, 30, 23), "coral")
    st.detail(stroke(line((30, 18), (30, 33)), "white", 7), fill(circle(30, 43, 4), "white"))
    d.add(st.elements())
    return d


@piece("counter_pill", (44, 44, 48, 36))
def counter_pill():
    d = Document(240, 80)
    st = Sticker(outline=5)
    body = rrect(6, 6, 222, 60, 30)
    st.part(body, "#FFF9F3")
    st.detail(fill(band(body, 46, 80, steps=10), "#F3E3EE"))
    d.add(st.elements())
    return d


@piece("toast_bg", (40, 40, 40, 40))
def toast_bg():
    d = Document(240, 80)
    d.add(fill(rrect(1, 1, 238, 78, 39), PLUM, opacity=0.9))
    return d


@piece("tab_on", (40, 36, 44, 40))
def tab_on():
    d = Document(200, 100)
    st = Sticker(outline=5, shadow=(3, 0))
    st.part(rrect(6, 6, 184, 94, (30, 30, 0, 0)), "pink")
    st.detail(fill(rrect(16, 14, 164, 14, 7), light("pink", 0.4)))
    d.add(st.elements())
    return d


@piece("tab_off", (40, 36, 44, 44))
def tab_off():
    d = Document(200, 100)
    st = Sticker(outline=5, shadow=(3, 0))
    body = rrect(6, 16, 184, 84, (26, 26, 0, 0))
    st.part(body, "#E6DDEB")
    st.detail(fill(band(body, 84, 100, steps=10), "#DCD1E3"))
    d.add(st.elements())
    return d


@piece("segment_bg", (44, 48, 48, 48))
def segment_bg():
    """The track of a segmented control; segment_on sits inside it."""
    d = Document(240, 96)
    st = Sticker(outline=5)
    body = rrect(6, 6, 222, 76, 38)
    st.part(body, "#EADFEF")
    st.detail(fill(band(body, 0, 20, steps=10), "#DCCDE4"))
    d.add(st.elements())
    return d


@piece("segment_on", (40, 44, 44, 40))
def segment_on():
    d = Document(200, 84)
    st = Sticker(outline=4, shadow=(2, 3))
    st.part(rrect(6, 6, 184, 66, 33), "pink")
    st.detail(fill(rrect(18, 12, 160, 14, 7), light("pink", 0.4)))
    d.add(st.elements())
    return d


# ------------------------------------------------------------ cards, frames, bubbles

@piece("card_task", (44, 52, 48, 44))
def card_task():
    d = Document(240)
    st = Sticker(outline=5)
    st.part(rrect(6, 12, 222, 216, 30), "#E7D7EE")
    body = rrect(6, 6, 222, 214, 30)
    st.part(body, "white")
    st.detail(fill(band(body, 196, 240, steps=10), "#FBF6FC"))
    d.add(st.elements())
    return d


@piece("card_item", (36, 44, 40, 36))
def card_item():
    d = Document(160)
    st = Sticker(outline=5)
    st.part(rrect(6, 11, 142, 138, 24), "#EAD6E8")
    st.part(rrect(6, 6, 142, 136, 24), "#FFFBF7")
    st.detail(fill(rrect(14, 14, 126, 120, 18), "#FDF1F4"))
    d.add(st.elements())
    return d


@piece("card_item_locked", (36, 44, 40, 36))
def card_item_locked():
    d = Document(160)
    st = Sticker(outline=5)
    st.part(rrect(6, 11, 142, 138, 24), "#D5CCDC")
    st.part(rrect(6, 6, 142, 136, 24), "#EFEAF2")
    st.detail(fill(rrect(14, 14, 126, 120, 18), "#E6E0EA"))
    d.add(st.elements())
    return d


@piece("frame_select", (44, 44, 44, 44))
def frame_select():
    d = Document(160)
    d.add(stroke(rrect(10, 10, 140, 140, 30), "butter", 16, opacity=0.45),
          stroke(rrect(14, 14, 132, 132, 26), "white", 12),
          stroke(rrect(14, 14, 132, 132, 26), "gold", 6),
          fill(sparkle(22, 22, 11), "white"),
          fill(sparkle(138, 138, 9), "white"))
    return d


@piece("highlight_glow", (72, 72, 72, 72))
def highlight_glow():
    """Soft rounded-square halo placed behind a chosen card."""
    d = Document(200)
    for i, a in enumerate((0.10, 0.14, 0.2, 0.28)):
        inset = 6 + i * 10
        d.add(fill(rrect(inset, inset, 200 - 2 * inset, 200 - 2 * inset, 56 - i * 8), "butter", opacity=a))
    return d


def bubble_path(tail_right=False):
    body = rrect(8, 8, 296, 150, 48)
    tail = Path().M(66, 150).C(70, 170, 62, 184, 46, 194).C(78, 192, 102, 178, 112, 150).Z()
    if tail_right:
        tail = tail.mirror_x(156)
    return body, tail


@piece("bubble", (124, 100, 72, 66))
def bubble():
    d = Document(320, 210)
    st = Sticker(outline=5)
    body, tail = bubble_path()
    st.part(body, "white")
    st.part(tail, "white")
    d.add(st.elements())
    return d


@piece("bubble_right", (72, 100, 124, 66))
def bubble_right():
    d = Document(320, 210)
    st = Sticker(outline=5)
    body, tail = bubble_path(True)
    st.part(body, "white")
    st.part(tail, "white")
    d.add(st.elements())
    return d


@piece("input_field", (36, 34, 40, 36))
def input_field():
    d = Document(240, 88)
    st = Sticker(outline=5, shadow=(2, 4))
    st.part(rrect(6, 6, 224, 72, 24), "white")
    st.detail(stroke(rrect(12, 12, 212, 60, 19), "#E3D2EC", 4),
              fill(rrect(14, 14, 208, 8, 4), "#F3ECF6"))
    d.add(st.elements())
    return d


@piece("avatar_frame")
def avatar_frame():
    """A ring drawn over a round avatar (256 units): white rim, pink inner line, a small heart."""
    d = Document(256)
    d.add(stroke(circle(128, 128, 118), "white", 14),
          stroke(circle(128, 128, 110), "pink", 5),
          fill(heart(206, 206, 40).move(4, 6), "shadow", opacity=0.14),
          stroke(heart(206, 206, 40), "white", 10), fill(heart(206, 206, 40), "rose"),
          fill(ellipse(198, 197, 5, 3.5, -35), "white", opacity=0.8))
    return d


@piece("avatar_lock")
def avatar_lock():
    """Cover for a locked avatar (256 units): dimmed disc with a padlock."""
    from icons import lock_parts
    d = Document(256)
    d.add(fill(circle(128, 128, 122), PLUM, opacity=0.55))
    st = Sticker(outline=5)
    lock_parts(st, 128, 136, 1.1)
    d.add(st.elements())
    return d


# ------------------------------------------------------------ tutorial hand

HAND_TIP = (59, 6)  # fingertip in hand_pointer.svg units (of 160 x 200)


@piece("hand_pointer")
def hand_pointer():
    d = Document(160, 200)
    skin, sh = "#FCDCC8", "#F2C1A8"
    st = Sticker(outline=6)
    finger = rrect(44, 4, 30, 96, 15)
    fist = smooth([(40, 82), (62, 72), (96, 74), (122, 86), (132, 116), (126, 150), (104, 170), (72, 172),
                   (48, 160), (34, 132), (30, 104)])
    thumb = Path().M(40, 110).C(20, 100, 8, 112, 16, 126).C(22, 136, 36, 142, 48, 140).Z()
    st.part(fist, skin, shade=sh, shade_amt=0.28)
    st.part(finger, skin)
    st.part(thumb, skin)
    st.detail(fill(rrect(50, 10, 18, 16, 8), "#FFEDE4"),
              stroke(Path().M(76, 96).C(80, 104, 80, 112, 76, 118), sh, 4),
              stroke(Path().M(98, 96).C(102, 106, 102, 114, 98, 122), sh, 4),
              stroke(Path().M(118, 104).C(122, 112, 122, 120, 118, 126), sh, 4),
              stroke(Path().M(50, 64).Q(59, 68, 68, 64), sh, 3.5))
    st.new_layer()
    st.part(rounded_poly([(56, 160), (128, 144), (140, 188), (66, 198)], 8), "pink")
    st.detail(fill(rounded_poly([(60, 172), (132, 156), (134, 166), (62, 182)], 3), light("pink", 0.4)))
    d.add(st.elements())
    return d


# ------------------------------------------------------------ glow and particles

@piece("glow_radial")
def glow_radial():
    d = Document(256)
    g = d.radial(128, 128, 128, [(0, "#FFFFFF", 0.95), (0.35, "#FFF3C4", 0.6), (0.7, "#FFE49A", 0.18), (1, "#FFE49A", 0)])
    d.add(fill(circle(128, 128, 128), g))
    return d


@piece("glow_rays")
def glow_rays():
    d = Document(512)
    g = d.radial(256, 256, 256, [(0, "#FFFFFF", 0.75), (0.5, "#FFF3C4", 0.35), (1, "#FFE49A", 0)])
    p = Path()
    n = 14
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.8
        p.M(256, 256).L(256 + 256 * math.cos(a0), 256 + 256 * math.sin(a0)).L(256 + 256 * math.cos(a1), 256 + 256 * math.sin(a1)).Z()
    d.add(fill(p, g))
    return d


CONFETTI = [
    ("confetti_rect", lambda: rrect(6, 11, 20, 10, 2).rotate(-20, 16, 16), "pink"),
    ("confetti_circle", lambda: circle(16, 16, 9), "mint"),
    ("confetti_ribbon", None, "lavender"),
    ("confetti_star", lambda: star(16, 17, 13, 6.5, round_out=2, round_in=1), "gold"),
    ("confetti_triangle", lambda: rounded_poly([(16, 4), (28, 26), (4, 26)], 3), "sky"),
    ("confetti_heart", lambda: heart(16, 16, 24, 22), "rose"),
]


def confetti(shape, color):
    d = Document(32)
    if shape is None:
        d.add(stroke(Path().M(6, 8).C(14, 4, 18, 14, 12, 16).C(6, 18, 12, 28, 24, 24), color, 5))
    else:
        p = shape()
        d.add(fill(p, color), fill(clip_light(p), light(color, 0.4)))
    return d


def clip_light(p):
    return light_of(p, 0.3)


for _n, _s, _c in CONFETTI:
    PIECES[_n] = (lambda s, c: (lambda: confetti(s, c)))(_s, _c)


@piece("sparkle")
def sparkle_piece():
    d = Document(64)
    d.add(fill(sparkle(32, 32, 30, 0.22), "white", opacity=0.5),
          fill(sparkle(32, 32, 24, 0.2), "white"))
    return d


@piece("sparkle_gold")
def sparkle_gold():
    d = Document(64)
    d.add(fill(sparkle(32, 32, 30, 0.22), "butter", opacity=0.6),
          fill(sparkle(32, 32, 24, 0.2), "gold"),
          fill(sparkle(32, 32, 10, 0.25), "#FFF4C9"))
    return d


@piece("puff")
def puff():
    """Coin-impact puff: a ring of soft blobs and short rays."""
    d = Document(128)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        d.add(fill(circle(64 + 40 * math.cos(a), 64 + 40 * math.sin(a), 12 - (i % 2) * 3), "white", opacity=0.85))
    for i in range(8):
        a = math.radians(i * 45)
        d.add(stroke(line((64 + 22 * math.cos(a), 64 + 22 * math.sin(a)), (64 + 34 * math.cos(a), 64 + 34 * math.sin(a))),
                     "gold", 5))
    d.add(fill(circle(64, 64, 14), "butter", opacity=0.7))
    return d
