#!/usr/bin/env python3
"""The daily gifts' generator: the pictures under assets/art/daily/ (the day cards, the taken
tick, the video marker, the pile of free coins, the countdown pill) and the templates
assets/UI/UIPopupDailyReward.json (the seven-day ladder), assets/UI/UIPopupFreeCoin.json (the
free-coin pop-up) and assets/UI/Widgets/ButtonFreeCoin.json (the free-coin button a screen
places among its own nodes).

    python3 tools/art/daily/build.py [--out DIR]

Deterministic: the same sources give byte-identical files.

Layout (reference canvas units, 720 x 1280, y up): days 1 to 6 stand in two rows of three, day 7
is the wide card beneath them, gold, with its rewards drawn larger. A taken day is veiled and
ticked; the day that a video can take now carries the video marker. The free-coin pop-up stands
in the upper part of the screen, leaving the bottom centre to the medium rectangle ad. Tappable
controls are at least 96 x 96 and 60 units clear of the top and bottom edges; texts 26 units or
more.

Paper cut-out style as the UI kit: flat pastel pieces, a white edge, one soft shadow down-right.
SVG units are reference canvas units, y down.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "ui"))
sys.path.insert(1, os.path.dirname(HERE))

from common import output  # noqa: E402
from common.colour import GOLD, PLUM, WHITE, dark, light  # noqa: E402
from common.path import Path, band, circle, ellipse, rounded_poly, rrect, sparkle  # noqa: E402
from common.svg import Document  # noqa: E402
from common import template  # noqa: E402
from common.template import image, node, rect  # noqa: E402
from icons import coin_parts  # noqa: E402
from sticker import Sticker, fill, gloss_arc, stroke  # noqa: E402

DAYS = 7
TEXT = "#4A2C5E"
GOLD_TEXT = "#6B4310"

# ---------------------------------------------------------------- pictures

CARD_W, CARD_H, CARD_HEADER = 200, 240, 58
CARD_COLOURS = {  # body, header, lip
    "card": ("#FFFBF7", "#F9C9DA", "#E7D7EE"),
    "card_big": ("#FFF6DA", "#FFD66E", "#E9AE3E"),
}


def card(body, header, lip, sparkles):
    """A day card: paper on a coloured lip, a band across its top for the day's name."""
    d = Document(CARD_W, CARD_H)
    st = Sticker(outline=5)
    st.part(rrect(8, 14, CARD_W - 22, CARD_H - 26, 30), lip)
    shape = rrect(8, 8, CARD_W - 22, CARD_H - 26, 30)
    st.part(shape, body)
    st.detail(fill(band(shape, 0, CARD_HEADER, steps=10), header),
              fill(band(shape, CARD_HEADER - 6, CARD_HEADER, steps=10), dark(header, 0.1)),
              fill(band(shape, 8, 20, steps=10), light(header, 0.45)),
              fill(band(shape, CARD_H - 46, CARD_H, steps=10), dark(body, 0.03)))
    if sparkles:
        # In the corners, which the 9-slice keeps whole.
        st.detail(fill(sparkle(26, 204, 9), GOLD), fill(sparkle(166, 32, 8), WHITE, opacity=0.9))
    d.add(st.elements())
    return d


def badge(size, r, colour, outline, glyph):
    """A round badge: a disc of `colour` with a lighter middle, a shine and a white glyph."""
    d = Document(size)
    st = Sticker(outline=outline)
    c = size / 2 - 4
    st.part(circle(c, c, r), colour, shade=True)
    st.detail(fill(circle(c, c, r * 0.78), light(colour, 0.12)), glyph, gloss_arc(c, c, r * 0.87, 200, 245, r * 0.11, 0.6))
    d.add(st.elements())
    return d


def tick():
    """The taken day's badge: a mint disc with a white tick."""
    return badge(120, 46, "teal", 6, stroke(Path().M(34, 58).L(50, 74).L(80, 40), WHITE, 13))


def video_marker():
    """The day a video takes now: a coral film badge with a white play sign."""
    return badge(96, 36, "coral", 5, fill(rounded_poly([(36, 28), (62, 44), (36, 60)], 5), WHITE))


def coin_pile():
    """The free-coin gift: a heap of flat coins with two standing on it, and a twinkle."""
    d = Document(280, 220)
    st = Sticker(outline=6)
    for x, y in ((70, 170), (140, 178), (210, 170), (104, 150), (176, 150), (140, 130)):
        st.part(ellipse(x, y + 12, 46, 20), "#E3A83B")
        st.part(ellipse(x, y, 46, 20), "gold")
        st.detail(fill(ellipse(x, y, 31, 12), "#FFD874"))
    st.new_layer()
    coin_parts(st, 104, 84, 44)
    st.new_layer()
    coin_parts(st, 172, 92, 50)
    d.add(st.elements())
    d.add(fill(sparkle(236, 42, 16), WHITE), fill(sparkle(40, 70, 11), "butter"), fill(sparkle(250, 120, 9), WHITE))
    return d


PILL_W, PILL_H, PILL_R = 160, 64, 28


def timer_pill():
    """The countdown's ground: a plum pill, so white figures stand out on any backdrop."""
    d = Document(PILL_W, PILL_H)
    st = Sticker(outline=4, shadow=(2, 4))
    shape = rrect(5, 5, PILL_W - 14, PILL_H - 16, PILL_R - 4)
    st.part(shape, PLUM)
    st.detail(fill(band(shape, 5, 16, steps=10), light(PLUM, 0.18)))
    d.add(st.elements())
    return d


def pictures():
    out = {name: card(*colours, sparkles=name == "card_big") for name, colours in CARD_COLOURS.items()}
    out.update({"tick": tick(), "video_marker": video_marker(), "coin_pile": coin_pile(), "timer_pill": timer_pill()})
    return out


# 9-slice borders [left, bottom, right, top] of the pieces that stretch: the header band and the
# rounded corners stay whole.
SLICES = {"card": [44, 52, 48, 66], "card_big": [44, 52, 48, 66], "timer_pill": [30, 30, 34, 30]}

# ---------------------------------------------------------------- template pieces

PANEL_W, PANEL_H = 620, 850  # within the 640 units a tall screen keeps across
CARD = (176, 206)   # days 1 to 6
BIG_CARD = (548, 206)
GAP = 10
ITEM = (80, 100)    # one reward on a card


def text(value, size, color=TEXT, **extra):
    return template.text(value, size, color, **extra)


def close_button():
    return node("buttonClose", rect("top-right", (-44, -40), (104, 104)),
                [image("art/ui/button_round_pink", raycast=True), {"type": "UIButton"}], [
        node("icon", rect("center", (0, 3), (46, 46)), [image("art/ui/icon_close")]),
    ])


def ribbon(title, width):
    return node("ribbon", rect("top", (0, -4), (width, 130)), [image("art/ui/ribbon", imageType="sliced")], [
        node("textTitle", rect("stretch", offsetMin=[84, 40], offsetMax=[-84, -30]),
             [text(title, 44, WHITE, outline=("#C2457D", 4), best_fit=(30, 44))]),
    ])


def show_animation():
    """The pop-up's panel springs in as the dimming fades up."""
    return {"type": "Animator", "defaultState": "Show", "states": {"Show": {"length": 0.4, "tracks": [
        {"path": "panel", "property": "localScale", "keys": [[0, [0.7, 0.7, 1], "easeOutBack"], [0.3, [1, 1, 1]]]},
        {"path": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 0], [0.15, 1]]}]}}}


def reward_item():
    """One reward on a card; the card's code sizes the icon by currency."""
    return node("rewardItem", rect("center", (0, 0), ITEM), [{"type": "UIDailyRewardItem"}], [
        node("itemIcon", rect("center", (0, 5), (48, 48)), [image("art/ui/icon_coin")]),
        node("textValue", rect("stretch-bottom", (0, 0), (0, 36), pivot=(0.5, 0)),
             [text("100", 28, TEXT, best_fit=(26, 28))]),
    ])


def day_card(day, pos, size, big):
    w, h = size
    sprite = "art/daily/card_big" if big else "art/daily/card"
    header = CARD_HEADER - 8
    rewards_scale = 1.4 if big else 1.0
    return node("day%d" % day, rect("center", pos, size), [{"type": "UIDailyReward"}], [
        # The glow round the day that can be taken now.
        node("current", rect("stretch", offsetMin=[-22, -22], offsetMax=[22, 22]),
             [image("art/ui/highlight_glow", color="#FFD66E", imageType="sliced")], active=False),
        node("button", rect("stretch"), [image(sprite, raycast=True, imageType="sliced"), {"type": "UIButton"}]),
        node("label", rect("stretch-top", (0, -4), (-20, header), pivot=(0.5, 1)),
             [text("Day %d" % day, 30, GOLD_TEXT if big else "#7A1F4A")]),
        node("rewards", rect("stretch", offsetMin=[4, 10], offsetMax=[-4, -header - 4]), None, [
            node("layout", rect("center", (0, 0), (w - 8, ITEM[1]), scale=[rewards_scale, rewards_scale, 1]),
                 [{"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": "center", "childControlWidth": False,
                   "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
                 [reward_item()]),
        ]),
        node("blocked", rect("stretch"), None, [
            node("veil", rect("stretch"), [image(sprite, color="#FFFFFFB8", imageType="sliced")]),
            node("tick", rect("center", (0, -10), (104, 104)), [image("art/daily/tick")]),
        ], active=False),
        node("iconAds", rect("top-right", (-22, -20), (64, 64)), [image("art/daily/video_marker")],
             active=False),
    ])


def daily_popup():
    top = PANEL_H / 2 - 164 - CARD[1] / 2
    cards = []
    for i in range(DAYS - 1):
        col, row = i % 3, i // 3
        x = (col - 1) * (CARD[0] + GAP)
        y = top - row * (CARD[1] + GAP)
        cards.append(day_card(i + 1, (x, y), CARD, False))
    cards.append(day_card(DAYS, (0, top - 2 * (CARD[1] + GAP)), BIG_CARD, True))
    panel = node("panel", rect("center", (0, 0), (PANEL_W, PANEL_H)), [image("art/ui/panel", raycast=True, imageType="sliced")], [
        ribbon("Daily Reward", 460),
        node("textHint", rect("top", (0, -124), (560, 40)), [text("A new gift every day", 30, TEXT)]),
        node("cards", rect("stretch"), None, cards),
        close_button(),
    ])
    hand = node("guideHand", rect("center", (0, 0), (0, 0)), template="UI/Widgets/GuideHand")
    hand["active"] = False
    return node("UIPopupDailyReward", rect("stretch"), [{"type": "UIPopupDailyReward"}], [
        node("context", rect("stretch"), [{"type": "CanvasGroup"}, show_animation()], [panel, hand]),
    ])


def free_coin_popup():
    watch = node("buttonWatchAd", rect("bottom", (0, 70), (380, 120), pivot=(0.5, 0)),
                 [image("art/ui/button_gold", raycast=True, imageType="sliced"), {"type": "UIButton"}], [
        node("icon", rect("left", (66, 6), (76, 76)), [image("art/ui/icon_video")]),
        node("label", rect("stretch", offsetMin=[110, 16], offsetMax=[-30, 0]), [text("Claim", 44, GOLD_TEXT, best_fit=(30, 44))]),
    ])
    cooldown = node("cooldown", rect("bottom", (0, 60), (420, 140), pivot=(0.5, 0)), None, [
        node("caption", rect("top", (0, -20), (420, 40)), [text("Next gift in", 30, TEXT)]),
        node("pill", rect("bottom", (0, 6), (300, 84), pivot=(0.5, 0)), [image("art/daily/timer_pill", imageType="sliced")], [
            node("icon", rect("left", (40, 4), (60, 60)), [image("art/ui/icon_timer")]),
            node("textTime", rect("stretch", offsetMin=[70, 12], offsetMax=[-14, 0]), [text("00:00:00", 40, WHITE)]),
        ]),
    ], active=False)
    panel = node("panel", rect("center", (0, 150), (600, 680)), [image("art/ui/panel", raycast=True, imageType="sliced")], [
        ribbon("Free Coins", 460),
        node("glow", rect("center", (0, 90), (380, 380)), [image("art/ui/glow_radial", color="#FFE49AB0")]),
        node("picture", rect("center", (0, 96), (280, 220)), [image("art/daily/coin_pile")]),
        node("textCoin", rect("center", (0, -44), (300, 70)), [text("x100", 56, GOLD_TEXT, outline=(WHITE, 5))]),
        watch,
        cooldown,
        close_button(),
    ])
    return node("UIPopupFreeCoin", rect("stretch"), [{"type": "UIPopupFreeCoin"}], [
        node("context", rect("stretch"), [{"type": "CanvasGroup"}, show_animation()], [panel]),
    ])


def free_coin_button():
    """The free-coin button: a gold disc with a pile of coins that wobbles while the gift is
    ready; while it cools down, the time left stands under it in place of its label."""
    wobble = {"type": "Animator", "states": {"Wobble": {"length": 1.8, "loop": True, "tracks": [
        {"path": "", "property": "localEulerAngles.z", "curve": "easeInOutSine",
         "keys": [[0, 0], [0.12, -10], [0.24, 9], [0.36, -6], [0.48, 4], [0.6, 0], [1.8, 0]]},
        {"path": "", "property": "localScale",
         "keys": [[0, [1, 1, 1]], [0.3, [1.12, 1.12, 1]], [0.6, [1, 1, 1]], [1.8, [1, 1, 1]]]}]}}}
    return node("buttonFreeCoin", rect("center", (0, 0), (112, 112)),
                [image(color="#ffffff00", raycast=True), {"type": "UIButton"}, {"type": "UIButtonFreeCoin"}], [
        node("visual", rect("center", (0, 0), (112, 112)), [image("art/ui/button_round_gold")]),
        node("iconAnimation", rect("center", (0, 4), (68, 68)), [image("art/ui/icon_coins"), wobble]),
        node("label", rect("bottom", (0, -28), (160, 40), pivot=(0.5, 0)),
             [text("Free", 28, WHITE, outline=(TEXT, 3))]),
        node("cooldown", rect("bottom", (0, -40), (150, 52), pivot=(0.5, 0)), [image("art/daily/timer_pill", imageType="sliced")], [
            node("textTime", rect("stretch", offsetMin=[8, 6], offsetMax=[-10, 0]), [text("00:00:00", 26, WHITE)]),
        ], active=False),
    ])


# ---------------------------------------------------------------- output

def templates():
    return {"UI/UIPopupDailyReward.json": daily_popup(), "UI/UIPopupFreeCoin.json": free_coin_popup(),
            "UI/Widgets/ButtonFreeCoin.json": free_coin_button()}


def main():
    ap = argparse.ArgumentParser(description="Writes the daily reward's and the free coins' templates and pictures.")
    output.add_arguments(ap)
    out = output.from_args(ap.parse_args())
    for name, picture in pictures().items():
        out.write("art/daily/%s.svg" % name, picture.svg())
    out.write("art/daily/slices.json", json.dumps(SLICES, indent=2, sort_keys=True) + "\n")
    out.prune("art/daily", r".*\.(svg|json)")
    for path, tree in templates().items():
        out.write(path, json.dumps(tree, indent=1, ensure_ascii=False) + "\n")
    out.finish()
    return 0


if __name__ == "__main__":
    sys.exit(main())
