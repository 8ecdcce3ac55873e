#!/usr/bin/env python3
"""Tutorial overlay and hand generator: the pictures under assets/art/guide/ and the templates
assets/UI/UIGuide.json (the overlay) and assets/UI/Widgets/GuideHand.json (the pointing hand a
screen places among its own nodes).

    python3 tools/art/guide/build.py [--out DIR]

Deterministic: the same sources give byte-identical files. One place for the dim colour, so the
window's rounded corners match the backdrop exactly.

Paper cut-out style: flat pastel pieces, a white edge round every piece, one soft plum shadow
offset down-right, light from the top left. SVG units are reference canvas units, y down.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from common import output  # noqa: E402
from common.cutout import fill, sticker, stroke  # noqa: E402
from common.colour import BUTTER, PINK, SKIN, SKIN_SHADE, WHITE  # noqa: E402
from common.path import circle, ellipse, rrect  # noqa: E402
from common.svg import alpha, document, path_d  # noqa: E402
from common.template import image, node, rect  # noqa: E402

SKIN_LIGHT = "#FFEDE4"
CUFF, CUFF_LIGHT = "#C9B4F2", "#E2D6FA"
GLOW = BUTTER

# The backdrop: a soft plum dim, light enough that the screen behind stays readable.
DIM, DIM_OPACITY = "#2B1A3A", 0.70
# The window picture (9-sliced round the focus window) and how far the opening reaches beyond
# the marked rectangle, so a control the size of the window shows whole.
WINDOW, WINDOW_R, WINDOW_BORDER = 128, 36, 48
WINDOW_PAD = 16
# The rim's fade: rings RIM_STEP units wide inside the opening's edge, each a share of the dim.
RIM_STEP, RIM_FADE = 4, (0.55, 0.3, 0.12)
GLOW_SIZE, GLOW_BORDER, GLOW_PAD = 200, 72, 44

# The hand picture: the fingertip is where the hand points.
HAND_W, HAND_H = 150, 196
FINGERTIP = (56, 8)


# ---------------------------------------------------------------- pictures

def hand():
    """A pointing hand, finger straight up, fingertip at FINGERTIP; a lavender cuff below."""
    tip_x, tip_y = FINGERTIP
    finger = rrect(tip_x - 14, tip_y, 28, 98, 14)
    palm = rrect(30, 76, 96, 92, 34)
    knuckles = [circle(x, y, r) for x, y, r in ((86, 86, 15), (106, 92, 14), (120, 106, 12))]
    thumb = ellipse(28, 118, 14, 25, rot=-38)
    cuff = rrect(36, 158, 90, 32, 10).rotate(-6, 80, 174)
    body = sticker([(palm, SKIN)] + [(k, SKIN) for k in knuckles] + [(thumb, SKIN), (finger, SKIN), (cuff, CUFF)])
    body += [
        # Shade along the lower right of the fist, light on the fingertip's nail.
        fill("M125 112C128 138 118 160 90 168C110 154 118 136 117 112Z", SKIN_SHADE),
        fill(rrect(tip_x - 8, tip_y + 6, 16, 16, 8), SKIN_LIGHT),
        stroke("M76 98C80 106 80 114 76 120", SKIN_SHADE, 4),
        stroke("M96 100C100 108 100 116 96 124", SKIN_SHADE, 4),
        stroke("M116 110C119 116 119 122 116 128", SKIN_SHADE, 4),
        stroke("M%d 66C%d 69 %d 69 %d 66" % (tip_x - 8, tip_x - 3, tip_x + 3, tip_x + 8), SKIN_SHADE, 3.5),
        # The cuff's band catches the light.
        fill(rrect(40, 163, 82, 9, 4).rotate(-6, 80, 174), CUFF_LIGHT),
    ]
    return document(HAND_W, HAND_H, body)


def ripple():
    """The tap ripple: a warm soft disc inside a white ring with a pink edge (scaled and faded
    by the hand's animator)."""
    c = 80
    return document(160, 160, [
        fill(circle(c, c, 56), GLOW, 0.45),
        stroke(circle(c, c, 66), PINK, 12, 0.6),
        stroke(circle(c, c, 66), WHITE, 7),
    ])


def window_rim():
    """Drawn over the overlay's see-through opening on every step (9-sliced to its size): the
    dim colour in the corners rounds the opening off, and a few fainter rings of it just inside
    the edge let the dim fade into the opening instead of stopping at a hard line."""
    n, r = WINDOW, WINDOW_R
    rings = [fill("M0 0H%dV%dH0Z%s" % (n, n, path_d(rrect(0, 0, n, n, r))), DIM, DIM_OPACITY, rule="evenodd")]
    for i, share in enumerate(RIM_FADE):
        inset = RIM_STEP * i
        ring = path_d(rrect(inset, inset, n - 2 * inset, n - 2 * inset, r - inset))
        ring += path_d(rrect(inset + RIM_STEP, inset + RIM_STEP, n - 2 * (inset + RIM_STEP), n - 2 * (inset + RIM_STEP),
                             r - inset - RIM_STEP))
        rings.append(fill(ring, DIM, DIM_OPACITY * share, rule="evenodd"))
    return document(n, n, rings)


def window():
    """The focused step's frame over the rim: a soft light line round the opening's edge."""
    n, r = WINDOW, WINDOW_R
    return document(n, n, [
        stroke(rrect(3, 3, n - 6, n - 6, r - 3), GLOW, 8, 0.5),
        stroke(rrect(4, 4, n - 8, n - 8, r - 4), WHITE, 4, 0.95),
    ])


def window_glow():
    """A warm halo round the window, over the dim (9-sliced, centre not drawn): rings that stop
    where the window's opening begins, so the opening itself stays untinted."""
    n, edge = GLOW_SIZE, GLOW_PAD - 16
    opening = path_d(rrect(edge, edge, n - 2 * edge, n - 2 * edge, WINDOW_R))
    rings = []
    for i, opacity in enumerate((0.10, 0.14, 0.20, 0.28)):
        inset = 1 + 7 * i
        ring = path_d(rrect(inset, inset, n - 2 * inset, n - 2 * inset, WINDOW_R + edge - inset)) + opening
        rings.append(fill(ring, GLOW, opacity, rule="evenodd"))
    return document(n, n, rings)


def pictures():
    return {"hand": hand(), "ripple": ripple(), "window": window(), "window_rim": window_rim(), "window_glow": window_glow()}


def slices():
    return {"window": [WINDOW_BORDER] * 4, "window_rim": [WINDOW_BORDER] * 4, "window_glow": [GLOW_BORDER] * 4}


# ---------------------------------------------------------------- templates

def around(pad):
    """Stretched over the parent, `pad` units beyond each edge."""
    return rect("stretch", offsetMin=[-pad, -pad], offsetMax=[pad, pad])


CLEAR = "#FFFFFF00"
LIFTED = [0, -26]  # the hand drawn back along its finger, between taps
PRESSED = [0, 0]


def track(path, prop, keys, curve=None):
    t = {"path": path, "property": prop, "keys": keys}
    if curve:
        t["curve"] = curve
    return t


def tap_tracks(press):
    """One tap pressing at time `press`: the hand comes down, presses in and lifts again; the
    ripple grows and fades from the press."""
    return [
        track("hand", "anchoredPosition", [[0, LIFTED], [press, PRESSED, "easeOutSine"], [press + 0.18, PRESSED, "easeInOutSine"],
                                           [press + 0.55, LIFTED]], "easeInSine"),
        track("hand", "localScale", [[0, [1, 1, 1]], [press, [0.9, 0.9, 1]], [press + 0.18, [0.9, 0.9, 1]],
                                     [press + 0.55, [1, 1, 1]]], "easeInOutSine"),
        track("touchFX/ring", "localScale", [[0, [0.3, 0.3, 1]], [press, [0.3, 0.3, 1], "easeOutCubic"], [press + 0.7, [1.35, 1.35, 1]]]),
        track("touchFX/ring", "alpha", [[0, 0], [press, 0.95, "easeInSine"], [press + 0.7, 0]]),
    ]


def guide_hand():
    """The pointing hand: its origin is the point it shows. The ripple and the carried item sit
    under the fingertip, below the hand."""
    states = {
        # A tap hint: a press every second, the ripple with each.
        "TouchLoop": {"length": 1.0, "loop": True, "tracks": tap_tracks(0.3)},
        # One tap of a walk over several points: down by the end of its first second, when the
        # ripple shows, then up again before the hand moves on.
        "Touch": {"length": 2.0, "next": "Idle", "tracks": tap_tracks(1.0)},
        # Hovering: during a drag hint and between the points of a walk.
        "Idle": {"length": 1.2, "loop": True, "tracks": [
            track("hand", "anchoredPosition", [[0, LIFTED], [0.6, [0, -32]], [1.2, LIFTED]], "easeInOutSine"),
            track("hand", "localScale", [[0, [1, 1, 1]]]),
            track("touchFX/ring", "alpha", [[0, 0]]),
        ]},
    }
    return node("guideHand", rect("center", (0, 0), (0, 0)), [
        {"type": "GuideHand"},
        {"type": "Animator", "defaultState": "Idle", "states": states},
    ], [
        node("touchFX", rect("center", (0, 0), (150, 150)), None, [
            node("ring", rect("stretch"), [image("art/guide/ripple")]),
        ], active=False),
        node("icon", rect("center", (10, -30), (120, 120)), [image(preserveAspect=True)]),
        node("hand", rect("center", tuple(LIFTED), (0, 0)), None, [
            node("picture", rect("center", (0, 0), (HAND_W, HAND_H),
                                 pivot=(FINGERTIP[0] / HAND_W, 1 - FINGERTIP[1] / HAND_H)),
                 [image("art/guide/hand")]),
        ]),
    ])


def guide_overlay():
    """The overlay. Its content stops every touch (a clear full-screen image under the rest);
    `cutout` is the focus window, placed and zoomed by the code, sized per step; under it `hole`
    is the mask that the dim `background` is cut out of, `rim` rounds the opening off and softens
    its edge on every step, `window` (the cutout image, drawn only on a focused step) frames it
    and its `glow` warms the surroundings; `buttonObject` holds the tap target standing in
    for the marked control, and the hand pointing at it."""
    dim = DIM + "%02X" % round(DIM_OPACITY * 255)
    cutout = node("cutout", rect("center", (0, 0), (250, 100)), None, [
        node("hole", around(WINDOW_PAD), [{"type": "Mask", "showMaskGraphic": False}, image(color="#FFFFFF")], [
            node("background", rect("center", (0, 0), (6000, 6000)),
                 [{"type": "UIImageCutout", "color": dim, "raycastTarget": True}]),
        ]),
        node("rim", around(WINDOW_PAD), [image("art/guide/window_rim", imageType="sliced")]),
        node("window", around(WINDOW_PAD), [image("art/guide/window", imageType="sliced", fillCenter=False)], [
            node("glow", around(GLOW_PAD - 16), [image("art/guide/window_glow", imageType="sliced", fillCenter=False)]),
        ]),
        node("buttonObject", rect("stretch"), None, [
            node("buttonHandle", rect("stretch"), [image(color=CLEAR, raycast=True), {"type": "UIButton", "transition": "none"}]),
            # Fingertip inside the window's left end (where a button has its icon, not its
            # label), the hand above-left of it.
            node("hand", rect("left", (62, 6), (0, 0), rotation=[0, 0, -160]), template="UI/Widgets/GuideHand"),
        ], active=False),
    ])
    return node("UIGuide", rect("stretch"), [{"type": "UIGuide"}], [
        node("context", rect("stretch"), [image(color=CLEAR, raycast=True)], [cutout]),
    ])


# ---------------------------------------------------------------- output

def main():
    ap = argparse.ArgumentParser(description="Writes the tutorial overlay's and hand's templates and pictures.")
    output.add_arguments(ap)
    out = output.from_args(ap.parse_args())
    for name, picture in pictures().items():
        out.write("art/guide/%s.svg" % name, picture)
    out.write("art/guide/slices.json", json.dumps(slices(), indent=2) + "\n")
    out.prune("art/guide", r".*\.(svg|json)")
    out.write("UI/UIGuide.json", json.dumps(guide_overlay(), indent=1) + "\n")
    out.write("UI/Widgets/GuideHand.json", json.dumps(guide_hand(), indent=1) + "\n")
    out.finish()
    return 0


if __name__ == "__main__":
    sys.exit(main())
