#!/usr/bin/env python3
"""Runway screen generator: the layout template assets/UI/UIBattle.json and the stage pictures
it needs beyond the shared UI kit (assets/art/runway/).

    python3 tools/art/runway/build.py [--out DIR]

Deterministic: the same sources give byte-identical files. Layout rules it keeps (checked at
the end): texts of 26 units or more, everything within the 640 units of width a tall phone
keeps; the screen has no controls, the show plays by itself.

Coordinates: reference canvas units (720 x 1280; a tall phone shows about 640 x 1400), y up.
The stage stands on the bottom edge: the catwalk's floor, the dolls on it (feet DOLL_FEET above
the edge), the score panels over their heads; the name plates hang from the top edge, so on a
tall phone the extra height opens between plates and panels, under the spotlights.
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
from common.template import image, node, rect, text  # noqa: E402

PLUM = "#4A2C5E"
WHITE = "#FFFFFF"
SIDES = {  # colours of each side: plate, name, score outline
    "player": {"plate": "#FFD3E3", "name": "#A8336A", "score": "#C2457D"},
    "bot": {"plate": "#D5DCFF", "name": "#3F4596", "score": "#5A62C0"},
}

KEPT_WIDTH = 640     # a tall phone keeps this much of the width
EDGE = 60            # the notch and the gesture bar
DOLL_X = art.W / 2 - art.TARGETS[0]  # the dolls' centres, left and right of the middle, under the beams
DOLL_FEET = 300      # above the bottom edge
DOLL_SCALE = 0.42
DOLL_W, DOLL_H = 600, 1400
WINNER_FEET, WINNER_SCALE = 250, 0.54  # the winner stepped forward, in the middle
PANEL_Y = DOLL_FEET + 650              # score panel centres, over the dolls' heads
PANEL_W, PANEL_H = 236, 104
PLATE_W, PLATE_H = 300, 112
PLATE_Y = -(EDGE + 96)                 # from the top edge, under the truss's lamps
MIN_TEXT = 26
PREVIEW_TIME = 0.6
COUNT_TIME = 0.6                       # one counter step
CONFETTI = ["art/ui/confetti_rect", "art/ui/confetti_circle", "art/ui/confetti_heart", "art/ui/confetti_star",
            "art/ui/confetti_ribbon", "art/ui/confetti_triangle"]
FACES = ["face_love", "face_wow", "face_stars", "face_cry"]


def sparkles(name, active=True):
    """The burst replayed on a doll as each piece goes on."""
    return node(name, rect("bottom", (0, 760), (0, 0)), [{
        "type": "ParticleSystem", "playOnAwake": False, "duration": 0.1, "bursts": [[0, 18]],
        "startLifetime": [0.45, 0.75], "startSpeed": [260, 520], "spread": 360, "drag": 1.6, "shape": "box",
        "boxSize": [320, 700], "startSize": [34, 56], "startRotation": [0, 360], "angularVelocity": [-220, 220],
        "sprites": ["art/ui/sparkle", "art/ui/sparkle_gold", "art/ui/confetti_star"],
        "colorOverLifetime": ["#ffffffff", "#ffffffff", "#ffffff00"]}], active=active)


def side(name, sign):
    """One contestant: the framing of her doll (with its pool of light and sparkles), her score
    panel over her head and her name plate with the avatar at the top."""
    colours = SIDES[name]
    cap = name.capitalize()
    x = sign * DOLL_X
    presets = [
        {"id": 0, "targetAnchor": [x, DOLL_FEET], "targetScale": [DOLL_SCALE, DOLL_SCALE, 1]},
        {"id": 1, "targetAnchor": [0, WINNER_FEET], "targetScale": [WINNER_SCALE, WINNER_SCALE, 1]},
    ]
    doll = node("dollRoot", rect("bottom", (x, DOLL_FEET), (DOLL_W, DOLL_H), (0.5, 0), scale=[DOLL_SCALE, DOLL_SCALE, 1]),
                None, [
        node("pool", rect("bottom", (0, -60), (900, 275)), [image("art/runway/pool", preserveAspect=True)]),
        node(name + "Pinnet", rect("bottom", (0, 0), (DOLL_W, DOLL_H), (0.5, 0)), template="DOLL/Pinnet"),
        sparkles(name + "EquipParticle"),
    ])
    preview = node(name + "Preview", rect("stretch"),
                   [{"type": "UIPreview", "root": "context/stage/%s/%sPreview/dollRoot" % (name, name),
                     "transitionTime": PREVIEW_TIME, "presets": presets}], [doll])
    panel = node("scorePanel", rect("bottom", (x, PANEL_Y), (PANEL_W, PANEL_H)),
                 [image("art/ui/counter_pill", imageType="sliced")], [
        node("heart", rect("left", (44, 2), (76, 76)), [image("art/ui/icon_heart", preserveAspect=True)]),
        node("text%sScore" % cap, rect("stretch", (0, 0), (0, 0), offsetMin=[84, 6], offsetMax=[-20, -2]),
             [dict(text("0", 60, PLUM, best_fit=(40, 60), outline=(WHITE, 4)), type="UITextNumber",
                   updateDuration=COUNT_TIME)]),
    ])
    plate = node("namePlate", rect("top", (sign * (PLATE_W / 2 + 10), PLATE_Y), (PLATE_W, PLATE_H)), None, [
        node("pill", rect("right", (0, 0), (PLATE_W - 40, 84), (1, 0.5)),
             [image("art/ui/counter_pill", imageType="sliced", color=colours["plate"])], [
            node("text%sName" % cap, rect("stretch", (0, 0), (0, 0), offsetMin=[78, 6], offsetMax=[-18, -4]),
                 [text("", 34, colours["name"], best_fit=(MIN_TEXT, 34))]),
        ]),
        node("avatarFrame", rect("left", (56, 0), (112, 112)), [image("art/ui/avatar_frame")], [
            node("avatar" + cap, rect("center", (0, 0), (100, 100)), [image(preserveAspect=True)]),
        ]),
    ])
    if sign > 0:  # the opponent's plate mirrors the player's: avatar on the right
        plate["children"][0]["rect"] = rect("left", (0, 0), (PLATE_W - 40, 84), (0, 0.5))
        plate["children"][0]["children"][0]["rect"] = rect("stretch", (0, 0), (0, 0), offsetMin=[18, 6], offsetMax=[-78, -4])
        plate["children"][1]["rect"] = rect("right", (-56, 0), (112, 112))
    return node(name, rect("stretch"), None, [preview, panel, plate])


def reaction(name, x, y, size):
    """A reaction bubble over the audience; one of its faces shows each time the screen does."""
    icons = ["context/foreground/%s/%s" % (name, f) for f in FACES]
    return node(name, rect("bottom", (x, y), (size, size)), [{"type": "UIEmojiCry", "icons": icons}], [
        node(f, rect("stretch"), [image("art/runway/" + f, preserveAspect=True)], active=False) for f in FACES
    ])


def confetti():
    """Confetti for the winner: a rain across the whole width from above the top edge, and two
    cannons at the sides of the stage."""
    rain = node("rain", rect("top", (0, 40), (0, 0)), [{
        "type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 1.0, "rateOverTime": 70,
        "bursts": [[0, 40]], "maxParticles": 260, "shape": "box", "boxSize": [720, 20], "direction": [0, -1],
        "spread": 20, "startLifetime": [2.6, 3.4], "startSpeed": [260, 420], "gravity": [0, -120], "drag": 0.3,
        "startSize": [24, 40], "startRotation": [0, 360], "angularVelocity": [-300, 300], "sprites": CONFETTI,
        "colorOverLifetime": ["#ffffffff", "#ffffffff", "#ffffffff", "#ffffff00"]}])

    def cannon(n, x, direction):
        return node(n, rect("bottom", (x, 220), (0, 0)), [{
            "type": "ParticleSystem", "playOnAwake": True, "duration": 0.1, "bursts": [[0, 50]], "direction": direction,
            "spread": 30, "startLifetime": [1.6, 2.4], "startSpeed": [700, 1150], "gravity": [0, -700], "drag": 1.1,
            "startSize": [24, 40], "startRotation": [0, 360], "angularVelocity": [-360, 360], "sprites": CONFETTI,
            "colorOverLifetime": ["#ffffffff", "#ffffffff", "#ffffff00"]}])
    return node("confettiParticle", rect("stretch"), None,
                [rain, cannon("cannonLeft", -300, [0.45, 1]), cannon("cannonRight", 300, [-0.45, 1])], active=False)


def layout():
    stage = node("stage", rect("stretch"), None, [
        node("beams", rect("top", (0, 0), (art.W, art.BEAM_H), (0.5, 1)), [image("art/runway/beams")]),
        node("truss", rect("top", (0, 0), (art.W, art.TRUSS_H), (0.5, 1)), [image("art/runway/truss")]),
        node("catwalk", rect("bottom", (0, 0), (art.W, art.CATWALK_H), (0.5, 0)), [image("art/runway/catwalk")]),
        side("player", -1),
        side("bot", 1),
    ])
    # Drawn over both dolls whatever their order: the audience, its reactions and the confetti.
    foreground = node("foreground", rect("stretch"), [{"type": "Canvas", "overrideSorting": True, "sortingOrder": 5}], [
        node("audience", rect("bottom", (0, -6), (art.AUDIENCE_W, art.AUDIENCE_H), (0.5, 0)), [image("art/runway/audience")]),
        # Clear of the winner's feet in the middle.
        reaction("reactionLeft", -272, 236, 86),
        reaction("reactionMiddle", -118, 190, 76),
        reaction("reactionRight", 268, 244, 90),
        confetti(),
    ])
    context = node("context", rect("stretch"), None, [
        node("backdrop", rect("stretch", offsetMin=[-4, -4], offsetMax=[4, 4]), [image(color="#F3E2F0")]),
        node("background", rect("center", (0, 0), (720, 1560)), [image()]),
        stage,
        foreground,
    ])
    return node("UIBattle", {"anchor": "stretch"},
                [{"type": "UIBattle", "makeUpParticle": "UI/Effects/MakeupSparkle"}], [context])


# ---------------------------------------------------------------- checks

def check(tree):
    problems = []

    def walk(n, path):
        p = path + "/" + n["name"] if path else n["name"]
        r = n.get("rect", {})
        for c in n.get("components", []):
            if c["type"] in ("UIButton", "Button"):
                problems.append("%s: the runway takes no touches" % p)
            if c["type"] in ("Text", "UITextNumber"):
                low = c["bestFit"][0] if "bestFit" in c else c["fontSize"]
                if low < MIN_TEXT:
                    problems.append("%s: text of %s units (%d at least)" % (p, low, MIN_TEXT))
                if r.get("anchor") not in (None, "stretch"):
                    problems.append("%s: a text stretches over its plate or panel" % p)
        if n["name"] in ("namePlate", "scorePanel"):
            x, w = r["pos"][0], r["size"][0]
            if abs(x) + w / 2 > KEPT_WIDTH / 2:
                problems.append("%s: reaches %d units from the middle, beyond the %d a tall phone keeps"
                                % (p, abs(x) + w / 2, KEPT_WIDTH / 2))
        if n["name"] == "namePlate" and -r["pos"][1] - r["size"][1] / 2 < EDGE:
            problems.append("%s: within %d units of the top edge" % (p, EDGE))
        for k in n.get("children", []):
            walk(k, p)
    walk(tree, "")
    return problems


def main():
    ap = argparse.ArgumentParser(description="Writes the runway screen's template and pictures.")
    output.add_arguments(ap)
    out = output.from_args(ap.parse_args())
    for name, svg in art.pictures().items():
        out.write("art/runway/%s.svg" % name, svg)
    out.prune("art/runway", r".*\.svg")
    tree = layout()
    problems = check(tree)
    out.write("UI/UIBattle.json", json.dumps(tree, indent=1) + "\n")
    for p in problems:
        print("layout: " + p)
    out.finish()
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
