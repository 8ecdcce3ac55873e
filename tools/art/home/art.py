"""The home screen's own pictures (assets/art/home/): small pieces the shared UI kit lacks.

Paper cut-out style: white edge, one soft plum shadow offset (4, 6), light from the top left.
"""

from common.colour import BUTTER, SHADOW, TEAL, WHITE
from common.path import circle, ellipse, rrect
from common.svg import alpha, document, element, path_d


def doll_shadow():
    """The soft oval the doll casts on the floor: stacked translucent ovals, darkest under her feet."""
    rings = []
    for i in range(6):
        t = i / 5.0
        rings.append(element("path", [("d", path_d(ellipse(150, 32, 148 - 96 * t, 30 - 18 * t))), ("fill", SHADOW),
                                      ("opacity", "0.055")]))
    return document(300, 64, rings)


def plus_badge():
    """A small mint disc with a white plus: "get more" on the coin counter."""
    return document(64, 64, [
        element("path", [("d", path_d(circle(34, 36, 26))), ("fill", SHADOW), ("opacity", "0.14")]),
        element("path", [("d", path_d(circle(30, 30, 25))), ("fill", TEAL), ("stroke", WHITE), ("stroke-width", "5"),
                         ("stroke-linejoin", "round")]),
        element("path", [("d", "M51 38C47 48 38 54 28 54C40 50 48 44 51 38Z"), ("fill", "#3E9C8F")]),
        element("path", [("d", "M12 24C14 15 22 9 30 8C22 12 16 18 12 24Z"), ("fill", WHITE), ("opacity", "0.35")]),
        element("path", [("d", "M26 16H34V26H44V34H34V44H26V34H16V26H26Z"), ("fill", WHITE), ("stroke", WHITE),
                         ("stroke-width", "2"), ("stroke-linejoin", "round")]),
    ])


# The tutorial overlay's dim colour and opacity; the window's corners must match it exactly.
DIM, DIM_OPACITY = "#1E1028", 216 / 255.0
WINDOW, WINDOW_R, WINDOW_BORDER = 128, 40, 48


def guide_window():
    """Drawn over the tutorial overlay's see-through window (9-sliced to its size): the dim colour
    in the corners rounds the window off, and a soft light line runs round its edge."""
    n, r = WINDOW, WINDOW_R
    return document(n, n, [
        element("path", [("d", "M0 0H%dV%dH0Z%s" % (n, n, path_d(rrect(0, 0, n, n, r)))), ("fill", DIM),
                         ("fill-rule", "evenodd"), ("opacity", alpha(DIM_OPACITY))]),
        element("path", [("d", path_d(rrect(3, 3, n - 6, n - 6, r - 3))), ("fill", "none"), ("stroke", BUTTER),
                         ("stroke-width", "10"), ("opacity", "0.45")]),
        element("path", [("d", path_d(rrect(4, 4, n - 8, n - 8, r - 4))), ("fill", "none"), ("stroke", WHITE),
                         ("stroke-width", "4"), ("opacity", "0.95")]),
    ])


def pictures():
    return {"doll_shadow": doll_shadow(), "plus_badge": plus_badge(), "guide_window": guide_window()}


def slices():
    """9-slice borders [left, bottom, right, top] of the pictures that stretch."""
    b = WINDOW_BORDER
    return {"guide_window": [b, b, b, b]}
