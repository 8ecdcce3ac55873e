#!/usr/bin/env python3
"""Battle result screen generator: the pictures under assets/art/result/ (the multiplier bar and
its pointer, the win and lose reactions) and the template assets/UI/UIResult.json.

    python3 tools/art/result/build.py [--out DIR]

Deterministic: the same sources give byte-identical files. The bar's zones and their labels come
from one table (ZONES, the same the game reads), so the picture, the labels and the rule agree.

Layout (reference canvas units, 720 x 1280, y up): the reaction hangs from the top, the reward
panel stands on the bottom edge, the doll stands between them with her feet behind the panel
(the screen fits her in: dollTop, dollBottom). After the answer the panel goes and the
navigation takes its place: the balances at the top, the buttons at the bottom. Tappable
controls are at least 96 x 96 and 60 units clear of the top and bottom edges; texts 26 units
or more.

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
from common.colour import BUTTER, GOLD, LAVENDER, MINT, PLUM, ROSE, SKY, VIOLET, WHITE, dark, light  # noqa: E402
from common.path import Path, band, circle, ellipse, rrect, sparkle, star  # noqa: E402
from common.svg import Document  # noqa: E402
from common import template  # noqa: E402
from common.template import image, node, rect  # noqa: E402
from sticker import Sticker, fill, stroke  # noqa: E402

# ---------------------------------------------------------------- the bar

# (start, width) as fractions of the bar, and the multiplier: the game's fixed table.
ZONES = [((0.0, 0.08), 2), ((0.08, 0.165), 3), ((0.245, 0.165), 4), ((0.41, 0.18), 5),
         ((0.59, 0.165), 4), ((0.755, 0.165), 3), ((0.92, 0.08), 2)]
ZONE_COLOURS = {2: LAVENDER, 3: SKY, 4: MINT, 5: GOLD}
ZONE_TEXT = {2: "#4A2C5E", 3: "#24496E", 4: "#1F5A48", 5: "#6B4310"}

BAR_W, BAR_H = 576, 60          # the zones
BAR_PAD = 10                    # picture margin round them (edge and shadow)
POINTER_W, POINTER_H = 48, 100  # the needle with its knob
KNOB_R = 18
NEEDLE_TOP, NEEDLE_BOTTOM = 30, 94  # along the picture, y down


def bar():
    """The track: seven zones side by side in one rounded strip, white seams between them."""
    w, h = BAR_W + 2 * BAR_PAD, BAR_H + 2 * BAR_PAD + 6
    d = Document(w, h)
    st = Sticker(outline=5)
    x0, y0 = BAR_PAD, BAR_PAD
    track = rrect(x0, y0, BAR_W, BAR_H, BAR_H / 2)
    st.part(track, "cream")
    for (start, width), multiple in ZONES:
        a, b = x0 + start * BAR_W, x0 + (start + width) * BAR_W
        colour = ZONE_COLOURS[multiple]
        st.detail(fill(band(track, -1e5, 1e5, a, b, steps=12), colour),
                  fill(band(track, y0, y0 + BAR_H * 0.38, a, b, steps=12), light(colour, 0.4)),
                  fill(band(track, y0 + BAR_H * 0.8, 1e5, a, b, steps=12), dark(colour, 0.08)))
    for (start, _), _ in ZONES[1:]:
        x = x0 + start * BAR_W
        st.detail(stroke(Path().M(x, y0 + 3).L(x, y0 + BAR_H - 3), WHITE, 4))
    d.add(st.elements())
    return d


def pointer():
    """A rose knob on a plum needle that crosses the bar; it points with its whole length."""
    d = Document(POINTER_W, POINTER_H)
    st = Sticker(outline=4, shadow=(3, 4))
    cx = POINTER_W / 2 - 2
    st.part(rrect(cx - 5, NEEDLE_TOP, 10, NEEDLE_BOTTOM - NEEDLE_TOP, 5), PLUM)
    st.new_layer()
    st.part(circle(cx, KNOB_R + 4, KNOB_R), ROSE)
    st.detail(fill(circle(cx, KNOB_R + 4, KNOB_R * 0.45), light(ROSE, 0.55)),
              fill(ellipse(cx - 8, KNOB_R - 5, 5, 3.5, -35), WHITE, opacity=0.9))
    d.add(st.elements())
    return d


# ---------------------------------------------------------------- the reactions

def trophy():
    """The win: a golden cup with a star, sparkles round it."""
    d = Document(200, 200)
    st = Sticker(outline=6)
    gold, deep = "#FFD66E", "#E9AE3E"
    # Handles as rings behind the cup.
    st.bar(Path().arc(52, 78, 26, 28, 90, 270, move=True), deep, 12)
    st.bar(Path().arc(148, 78, 26, 28, -90, 90, move=True), deep, 12)
    st.new_layer()
    cup = Path().M(46, 42).L(154, 42).C(154, 110, 130, 136, 100, 136).C(70, 136, 46, 110, 46, 42).Z()
    st.part(cup, gold, shade=deep)
    st.part(rrect(90, 132, 20, 24, 6), deep)
    st.part(rrect(64, 152, 72, 20, 8), ROSE)
    st.part(rrect(56, 168, 88, 16, 7), dark(ROSE, 0.12))
    st.detail(fill(star(100, 84, 24, 11), WHITE),
              fill(Path().M(58, 50).C(60, 84, 70, 104, 86, 118).C(66, 108, 56, 86, 56, 50).Z(), light(gold, 0.55)))
    d.add(st.elements())
    d.add(fill(sparkle(24, 40, 14), BUTTER), fill(sparkle(178, 30, 11), WHITE), fill(sparkle(180, 132, 9), BUTTER))
    return d


def cloud():
    """The loss: a little rain cloud with a sad face and two drops."""
    d = Document(200, 200)
    st = Sticker(outline=6)
    drop = Path().M(0, -16).C(6, -6, 11, 2, 11, 7).C(11, 14, 6, 18, 0, 18).C(-6, 18, -11, 14, -11, 7).C(-11, 2, -6, -6, 0, -16).Z()
    st.part(drop.move(70, 160), SKY)
    st.part(drop.move(128, 172), SKY)
    st.new_layer()
    puffs = circle(64, 96, 36) + circle(104, 78, 46) + circle(146, 100, 34) + rrect(34, 96, 140, 42, 21)
    st.part(puffs, light(LAVENDER, 0.35))
    st.detail(fill(rrect(40, 118, 130, 18, 9), light(LAVENDER, 0.1)))
    face = "#5A3D6E"
    st.detail(stroke(Path().arc(82, 98, 8, 6, 200, 340, move=True), face, 5),
              stroke(Path().arc(126, 98, 8, 6, 200, 340, move=True), face, 5),
              stroke(Path().arc(104, 128, 12, 8, 200, 340, move=True), face, 5),
              fill(ellipse(70, 112, 8, 5), "#F7A8C4", opacity=0.7),
              fill(ellipse(138, 112, 8, 5), "#F7A8C4", opacity=0.7))
    d.add(st.elements())
    return d


def pictures():
    return {"bar": bar(), "pointer": pointer(), "trophy": trophy(), "cloud": cloud()}


# ---------------------------------------------------------------- template pieces

EDGE = 60      # nothing tappable this close to the top or bottom edge
PANEL_H = 528  # the reward panel, from the bottom edge
DOLL_TOP, DOLL_BOTTOM = 330, 330
BROWN_TEXT = "#6B4310"


def text(value, size, color=PLUM, **extra):
    return template.text(value, size, color, **extra)


def tap_area():
    return image(color="#FFFFFF00", raycast=True)


def pill_button(name, sprite, icon, caption, width, color):
    """A pill with its icon at the left and a caption; the whole pill is the tap area."""
    return node(name, rect("center", (0, 0), (width, 112)), [image("art/ui/" + sprite, raycast=True, imageType="sliced"),
                                                             {"type": "UIButton"}], [
        node("icon", rect("left", (50, 6), (64, 64)), [image("art/ui/" + icon)]),
        node("label", rect("stretch", offsetMin=[84, 14], offsetMax=[-22, 0]), [text(caption, 36, color, best_fit=(28, 36))]),
    ])


def reaction(name, picture, ribbon, caption, caption_outline, confetti):
    children = [
        node("glow", rect("center", (0, 66), (320, 320)), [image("art/ui/glow_radial", color="#FFFFFFB0")]),
        node("picture", rect("center", (0, 66), (160, 160)), [image("art/result/" + picture)]),
        node("ribbon", rect("center", (0, -64), (500, 120)), [image("art/ui/" + ribbon, imageType="sliced")], [
            node("label", rect("stretch", offsetMin=[96, 30], offsetMax=[-96, 18]),
                 [text(caption, 46, WHITE, outline=(caption_outline, 5), best_fit=(32, 46))]),
        ]),
    ]
    if confetti:
        children.append(node("confetti", rect("center", (0, 60), (10, 10)), [{
            "type": "ParticleSystem", "playOnAwake": True, "duration": 0.1, "bursts": [[0, 70]], "startLifetime": [1.4, 2.2],
            "startSpeed": [450, 900], "spread": 140, "direction": [0, 1], "drag": 0.6, "gravity": [0, -520],
            "startSize": [22, 36], "startRotation": [0, 360], "angularVelocity": [-360, 360],
            "sprites": ["art/ui/confetti_rect", "art/ui/confetti_circle", "art/ui/confetti_heart", "art/ui/confetti_star",
                        "art/ui/confetti_ribbon", "art/ui/confetti_triangle"],
            "colorOverLifetime": ["#ffffffff", "#ffffffff", "#ffffff00"]}]))
    # Pops in when it is switched on.
    pop = {"type": "Animator", "defaultState": "Pop", "states": {"Pop": {"length": 0.5, "tracks": [
        {"path": "", "property": "localScale", "keys": [[0, [0.2, 0.2, 1], "easeOutBack"], [0.45, [1, 1, 1]]]}]}}}
    return node(name, rect("top", (0, -220), (560, 300)), [pop], children, active=False)


def reward_chip(name, icon, value_name, width):
    return node(name, rect("center", (0, 0), (width, 90)), None, [
        node("icon", rect("left", (40, 2), (76, 76)), [image("art/ui/" + icon)]),
        node(value_name, rect("stretch", offsetMin=[84, 8], offsetMax=[0, 0]),
             [text("0", 46, PLUM, align="left", best_fit=(30, 46), kind="UITextNumber", updateDuration=1.0)]),
    ])


def zone_labels():
    labels = []
    for i, ((start, width), multiple) in enumerate(ZONES):
        centre = BAR_PAD + (start + width / 2) * BAR_W - (BAR_W + 2 * BAR_PAD) / 2
        labels.append(node("zone%d" % (i + 1), rect("center", (round(centre, 1), 3), (max(round(width * BAR_W, 1), 60), 44)),
                           [text("\u00d7%d" % multiple, 28, ZONE_TEXT[multiple])]))
    return labels


def reward_panel():
    slider_path = "context/groupReward/bar/pingPongSlider"
    # The needle's middle on the bar's middle.
    needle_mid = (NEEDLE_TOP + NEEDLE_BOTTOM) / 2 - POINTER_H / 2
    bar_node = node("bar", rect("bottom", (0, 292), (BAR_W + 2 * BAR_PAD, BAR_H + 2 * BAR_PAD + 6), pivot=(0.5, 0)),
                    [image("art/result/bar")], zone_labels() + [
        node("pingPongSlider", rect("stretch", offsetMin=[BAR_PAD, BAR_PAD + 6], offsetMax=[-BAR_PAD, -BAR_PAD]),
             [{"type": "Slider", "interactable": False, "transition": "none", "minValue": 0, "maxValue": 1, "value": 0.5,
               "handleRect": slider_path + "/handleArea/pointer"}], [
            node("handleArea", rect("stretch"), None, [
                node("pointer", rect("center", (0, round(needle_mid, 1)), (POINTER_W, POINTER_H),
                                     anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5]),
                     [image("art/result/pointer")]),
            ]),
        ]),
    ])
    rewards = node("rewardList", rect("bottom", (0, 404), (480, 100), pivot=(0.5, 0)),
                   [image("art/ui/panel_inner", imageType="sliced"),
                    {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "center", "childControlWidth": False,
                     "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        reward_chip("rewardStar", "icon_star", "textRewardStar", 170),
        reward_chip("rewardCoin", "icon_coin", "textRewardCoin", 210),
    ])
    # The video, what it pays and the multiplier the pointer shows.
    bonus = node("buttonGetBonus", rect("bottom", (0, 166), (470, 120), pivot=(0.5, 0)),
                 [image("art/ui/button_gold", raycast=True, imageType="sliced"), {"type": "UIButton"}], [
        node("video", rect("left", (60, 6), (72, 72)), [image("art/ui/icon_video")]),
        node("textBonusCoin", rect("stretch", offsetMin=[104, 16], offsetMax=[-178, 0]),
             [text("0", 50, BROWN_TEXT, align="right", best_fit=(30, 50))]),
        node("coin", rect("right", (-148, 6), (56, 56)), [image("art/ui/icon_coin")]),
        node("badge", rect("right", (-62, 6), (88, 88)), [image("art/ui/button_round_pink")], [
            node("textBonusMultiple", rect("stretch", offsetMin=[4, 14], offsetMax=[-10, 0]),
                 [text("\u00d75", 32, WHITE, outline=("#C2457D", 4), best_fit=(26, 32))]),
        ]),
    ])
    no_thanks = node("buttonNoThanks", rect("bottom", (0, EDGE), (300, 96), pivot=(0.5, 0)), [tap_area(), {"type": "UIButton"}], [
        node("label", rect("stretch"), [text("No thanks", 34, "#7A5A8C")]),
    ])
    return node("groupReward", rect("stretch-bottom", (0, 0), (0, PANEL_H), pivot=(0.5, 0)), None, [
        node("panel", rect("stretch", offsetMin=[8, -60], offsetMax=[-8, 0]), [image("art/ui/panel_plain", raycast=True, imageType="sliced")]),
        rewards,
        bar_node,
        node("groupRewardButton", rect("stretch"), None, [bonus, no_thanks]),
    ])


def counter(name, icon, point, value_name, anchor, x, width):
    return node(name, rect(anchor, (x, -(EDGE + 62)), (width, 96)), None, [
        node("pill", rect("stretch"), [image("art/ui/counter_pill", imageType="sliced")]),
        node(point, rect("left", (30, 0), (68, 68)), [image("art/ui/" + icon)]),
        node(value_name, rect("stretch", offsetMin=[64, 4], offsetMax=[-14, 0]), [text("0", 34, PLUM, best_fit=(26, 34))]),
    ])


def navigation():
    buttons = node("groupNavigationButton", rect("bottom", (0, EDGE + 10), (700, 112), pivot=(0.5, 0)),
                   [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "center", "childControlWidth": False,
                     "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        pill_button("buttonHome", "button_lavender", "icon_home", "Home", 220, "#3E2A66"),
        pill_button("buttonReplay", "button_pink", "icon_replay", "Rematch", 270, "#7A1F4A"),
        pill_button("buttonContinue", "button_mint", "icon_next", "Next", 230, "#1F5A48"),
    ])
    return node("groupNavigation", rect("stretch"), None, [
        counter("coinCounter", "icon_coin", "iconCoinPoint", "textCoin", "top-left", 20 + 100, 200),
        counter("starCounter", "icon_star", "iconStarPoint", "textStar", "top-right", -(20 + 85), 170),
        buttons,
    ], active=False)


def result_screen():
    doll = node("dollRoot", rect("bottom", (0, DOLL_BOTTOM), (600, 1400), pivot=(0.5, 0), scale=[0.47, 0.47, 1]), None, [
        node("shadow", rect("bottom", (0, 0), (420, 80)), [image("art/home/doll_shadow")]),
        node("pinnet", rect("bottom", (0, 0), (600, 1400), pivot=(0.5, 0)), template="DOLL/Pinnet"),
    ])
    screen = {"type": "UIResult", "pingPongSpeed": 0.9, "pingPongCurve": {"keys": [[0, 0], [1, 1]], "preset": "easeInOut"},
              "dollTop": DOLL_TOP, "dollBottom": DOLL_BOTTOM, "dollScaleMin": 0.4, "dollScaleMax": 0.6}
    return node("UIResult", rect("stretch"), [screen], [
        node("context", rect("stretch"), None, [
            # Nothing beneath takes a touch while the result is up.
            node("backdrop", rect("stretch", offsetMin=[-4, -4], offsetMax=[4, 4]), [image(color="#F6E6EF", raycast=True)]),
            node("captureBackground", rect("center", (0, 0), (720, 1560)), [image()]),
            doll,
            reaction("reactionWin", "trophy", "ribbon", "You win!", "#C2457D", True),
            reaction("reactionLose", "cloud", "ribbon_lavender", "You lost", "#5B3F91", False),
            reward_panel(),
            navigation(),
        ]),
    ])


# ---------------------------------------------------------------- output

def main():
    ap = argparse.ArgumentParser(description="Writes the result screen's template and pictures.")
    output.add_arguments(ap)
    out = output.from_args(ap.parse_args())
    for name, picture in pictures().items():
        out.write("art/result/%s.svg" % name, picture.svg())
    out.prune("art/result", r".*\.(svg|json)")
    out.write("UI/UIResult.json", json.dumps(result_screen(), indent=1, ensure_ascii=False) + "\n")
    out.finish()
    return 0


if __name__ == "__main__":
    sys.exit(main())
