#!/usr/bin/env python3
"""Home screen generator: the layout template assets/UI/UIHome.json and the few pictures it
needs beyond the shared UI kit (assets/art/home/).

    python3 tools/art/home/build.py [--out DIR]

Deterministic: the same sources give byte-identical files. Layout rules it keeps (checked at
the end): every tappable control at least 96 x 96 units and at least 60 units from the top and
bottom edges; texts of 26 units or more.

Coordinates: reference canvas units (720 x 1280; a tall phone shows about 640 x 1400), y up.
The room (1800 x 1400) sits on the screen's bottom edge, centred; the doll stands where the
room art expects her, feet 200 units above the room's bottom, at 0.7 of her size.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

import art  # noqa: E402
from common import output  # noqa: E402
from common import template  # noqa: E402
from common.template import image, node, rect  # noqa: E402

PLUM = "#4A2C5E"
WHITE = "#FFFFFF"

ROOM_W, ROOM_H = 1800, 1400
DOLL_FEET = 200
DOLL_SCALE = 0.7
EDGE = 60            # nothing tappable this close to the top or bottom edge
SIDE = 20            # margin to the left and right edges
BUTTON = 112         # round buttons
LABEL_SIZE = 28


# ---------------------------------------------------------------- node helpers

def text(value, size, color=PLUM, **extra):
    return template.text(value, size, color, **extra)


BUTTON_TYPE = "UIButton"


def button(target=None):
    c = {"type": BUTTON_TYPE, "transition": "none"}
    if target:
        c["targetGraphic"] = target
    return c


def label(value, width=150):
    """The caption under a round button: plum letters edged in white, legible on any wall."""
    return node("label", rect("bottom", (0, 4), (width, 36), (0.5, 0)),
                [text(value, LABEL_SIZE, PLUM, outline=(WHITE, 5))])


def round_button(name, icon, base, caption, anchor, pos, extra_children=()):
    """A round sticker button: coloured base, icon, caption overlapping its lower edge. The
    button's own rectangle is the tap area; the visual is its child so a press can shrink it."""
    path = "context/mainLayout/%s/visual" % name
    children = [
        node("visual", rect("center", (0, 14), (BUTTON, BUTTON)), [image("art/ui/button_round_" + base)], [
            node("icon", rect("center", (-3, 4), (80, 80)), [image("art/ui/" + icon)]),
        ]),
        label(caption),
    ]
    children.extend(extra_children)
    return node(name, rect(anchor, pos, (128, 150)),
                [image(color="#00000000", raycast=True), button(path)], children), path


# ---------------------------------------------------------------- layout

def layout():
    nodes = []

    # The room, in a horizontal scroll view over the whole screen.
    scroll = node("scrollRect", rect("stretch", (0, 0), (0, 0)), [
        image(color="#F4E3EC", raycast=True),
        {"type": "ScrollRect", "content": "context/scrollRect/content", "horizontal": True, "vertical": False,
         "movementType": "elastic", "elasticity": 0.12, "inertia": True, "decelerationRate": 0.09},
    ], [
        node("content", rect("bottom", (0, 0), (ROOM_W, ROOM_H), (0.5, 0)), None, [
            node("container", rect("stretch", (0, 0), (0, 0))),
        ]),
    ])
    nodes.append(scroll)

    # The doll, feet where the room art expects them, with a soft shadow on the floor.
    nodes.append(node("dollShadow", rect("bottom", (0, DOLL_FEET - 4), (280, 56)),
                      [image("art/home/doll_shadow")]))
    nodes.append(node("pinnet", rect("bottom", (0, DOLL_FEET), (600, 1400), (0.5, 0), scale=[DOLL_SCALE, DOLL_SCALE, 1]),
                      template="DOLL/Pinnet"))

    main = []
    top_y = -(EDGE + 62)  # centre line of the top bar

    # Top bar: avatar (the profile), coins, stars; settings on the right.
    main.append(node("buttonProfile", rect("top-left", (SIDE + 56, top_y), (112, 112)),
                     [image(color="#00000000", raycast=True), button("context/mainLayout/buttonProfile/visual")], [
        node("visual", rect("center", (0, 0), (112, 112)), [image(color="#00000000")], [
            node("avatar", rect("center", (0, 0), (112, 112)), [image("art/avatars/avatar_1")]),
            node("frame", rect("center", (0, 0), (112, 112)), [image("art/ui/avatar_frame")]),
        ]),
    ]))

    def counter(name, icon, point, text_name, left, width, is_button):
        """A balance: the icon overlapping the left end of a pill, the number in the pill; the coin
        counter also offers more coins (its "+" opens the shop)."""
        comps = [image(color="#00000000", raycast=is_button)]
        if is_button:
            comps.append(button("context/mainLayout/%s/pill" % name))
        right = 38 if is_button else 14  # clear of the "+" badge
        kids = [
            node("pill", rect("stretch", (0, 0), (0, 0), offsetMin=[24, 12], offsetMax=[0, -12]),
                 [image("art/ui/counter_pill", imageType="sliced", pixelsPerUnitMultiplier=1.15)], [
                node(text_name, rect("stretch", (0, 0), (0, 0), offsetMin=[40, 4], offsetMax=[-right, -2]),
                     [text("0", 34, PLUM, bestFit=[28, 34])]),
            ]),
            node("icon", rect("left", (30, 0), (68, 68)), [image("art/ui/" + icon)], [
                node(point, rect("center", (0, 0), (0, 0))),
            ]),
        ]
        if is_button:
            kids.append(node("plus", rect("right", (-20, -1), (34, 34)), [image("art/home/plus_badge")]))
        return node(name, rect("top-left", (left + width / 2, top_y), (width, 96)), comps, kids)

    # Wide enough for five digits at the smallest text size: the counters write larger balances
    # short ("123K", "2.14B"), so these widths hold every balance there is.
    main.append(counter("buttonCoin", "icon_coin", "coinCollectPoint", "textCoin", SIDE + 120, 188, True))
    main.append(counter("starCounter", "icon_star", "starCollectPoint", "textStar", SIDE + 120 + 198, 164, False))

    settings, _ = round_button("buttonSettings", "icon_settings", "lavender", "", "top-right", (-(SIDE + 52), top_y), ())
    settings["rect"]["size"] = [112, 112]
    settings["children"] = [node("visual", rect("center", (0, 0), (96, 96)), [image("art/ui/button_round_lavender")], [
        node("icon", rect("center", (-2, 3), (68, 68)), [image("art/ui/icon_settings")]),
    ])]
    settings["components"][1]["targetGraphic"] = "context/mainLayout/buttonSettings/visual"
    main.append(settings)

    # Side columns.
    col_top = -300
    step = 176
    b, _ = round_button("buttonDailyReward", "icon_daily", "pink", "Daily", "top-left", (SIDE + 64, col_top))
    main.append(b)
    b, _ = round_button("buttonStory", "icon_stories", "mint", "Stories", "top-left", (SIDE + 64, col_top - step))
    main.append(b)
    b, _ = round_button("buttonShop", "icon_shop", "sky", "Shop", "top-right", (-(SIDE + 64), col_top))
    main.append(b)

    # Bottom row: wardrobe, the battle button, tasks with the room's progress.
    bottom_y = EDGE + 75
    b, _ = round_button("buttonDress", "icon_wardrobe", "lavender", "Wardrobe", "bottom-left", (SIDE + 64, bottom_y))
    main.append(b)

    notice = node("taskNotice", rect("center", (44, 58), (46, 46)), [image("art/ui/badge_alert")])
    b, _ = round_button("buttonTask", "icon_tasks", "gold", "Tasks", "bottom-right", (-(SIDE + 64), bottom_y), [notice])
    main.append(b)

    progress = node("progress", rect("bottom-right", (-(SIDE + 86), bottom_y + 104), (172, 46)), None, [
        node("sliderProgress", rect("stretch", (0, 0), (0, 0)), [
            {"type": "Slider", "interactable": False, "transition": "none", "minValue": 0, "maxValue": 1, "value": 0,
             "fillRect": "context/mainLayout/progress/sliderProgress/fillArea/fill"},
        ], [
            node("background", rect("stretch", (0, 0), (0, 0)),
                 [image("art/ui/progress_bg", imageType="sliced", pixelsPerUnitMultiplier=1.3)]),
            node("fillArea", rect("stretch", (0, 0), (0, 0), offsetMin=[0, 0], offsetMax=[-50, 0]), None, [
                node("fill", rect("stretch", (0, 0), (0, 0), offsetMin=[0, 0], offsetMax=[50, 0]),
                     [image("art/ui/progress_fill", imageType="sliced", pixelsPerUnitMultiplier=1.3)]),
            ]),
            node("textProgress", rect("stretch", (0, 0), (0, 0), offsetMin=[8, 4], offsetMax=[-12, -2]),
                 [text("0/0", 28, PLUM, outline=(WHITE, 4))]),
        ]),
    ])
    main.append(progress)

    battle = node("buttonBattle", rect("bottom", (0, EDGE + 64), (262, 112)),
                  [image(color="#00000000", raycast=True), button("context/mainLayout/buttonBattle/visual")], [
        node("visual", rect("center", (0, 0), (262, 112)), [image("art/ui/button_gold", imageType="sliced")], [
            node("icon", rect("left", (58, 6), (84, 84)), [image("art/ui/icon_battle")]),
            node("label", rect("stretch", (0, 0), (0, 0), offsetMin=[96, 16], offsetMax=[-22, 0]),
                 [text("Battle", 44, PLUM)]),
        ]),
    ])
    main.append(battle)

    nodes.append(node("mainLayout", rect("stretch", (0, 0), (0, 0)), None, main))

    # The tutorial's pointing hand. It shows the task button, whose progress bar is above it and
    # its label below, so it comes from the left, a little from below, the finger pointing right;
    # a little smaller than elsewhere, so that it stays clear of the Battle label beside it.
    nodes.append(node("guideHand", rect("center", (0, 0), (0, 0), rotation=[0, 0, -76], scale=[0.85, 0.85, 1]),
                      template="UI/Widgets/GuideHand", active=False))

    return node("UIHome", rect("stretch", (0, 0), (0, 0)), [{"type": "UIHome"}], [
        node("context", rect("stretch", (0, 0), (0, 0)), None, nodes),
    ])


# ---------------------------------------------------------------- checks

def check(tree):
    problems = []

    def walk(n, path):
        p = path + "/" + n["name"] if path else n["name"]
        comps = n.get("components", [])
        types = [c["type"] for c in comps]
        if "UIButton" in types or "Button" in types:
            w, h = n["rect"]["size"]
            if n["rect"]["anchor"] != "stretch" and (w < 96 or h < 96):
                problems.append("%s: tap area %d x %d is under 96 x 96" % (p, w, h))
            a, y = n["rect"]["anchor"], n["rect"]["pos"][1]
            if a.startswith("top") and -y - h / 2 < EDGE:
                problems.append("%s: within %d units of the top edge" % (p, EDGE))
            if a.startswith("bottom") and y - h / 2 < EDGE:
                problems.append("%s: within %d units of the bottom edge" % (p, EDGE))
        for c in comps:
            if c["type"] == "Text":
                low = c.get("bestFit", [c["fontSize"]])[0] if isinstance(c.get("bestFit"), list) else c["fontSize"]
                if low < 26:
                    problems.append("%s: text of %s units (26 at least)" % (p, low))
        for k in n.get("children", []):
            walk(k, p)
    walk(tree, "")
    return problems


def main():
    ap = argparse.ArgumentParser(description="Writes the home screen's template and pictures.")
    output.add_arguments(ap)
    out = output.from_args(ap.parse_args())
    for name, svg in art.pictures().items():
        out.write("art/home/%s.svg" % name, svg)
    out.write("art/home/slices.json", json.dumps(art.slices(), indent=2) + "\n")
    out.prune("art/home", r".*\.(svg|json)")
    tree = layout()
    problems = check(tree)
    out.write("UI/UIHome.json", json.dumps(tree, indent=1) + "\n")
    for p in problems:
        print("layout: " + p)
    out.finish()
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
