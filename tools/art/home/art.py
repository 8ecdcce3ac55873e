"""The home screen's own pictures (assets/art/home/): small pieces the shared UI kit lacks.

Paper cut-out style: white edge, one soft plum shadow offset (4, 6), light from the top left.
"""

from common.colour import SHADOW, TEAL, WHITE
from common.path import circle, ellipse
from common.svg import document, element, path_d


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


def pictures():
    return {"doll_shadow": doll_shadow(), "plus_badge": plus_badge()}


def slices():
    """9-slice borders [left, bottom, right, top] of the pictures that stretch (none yet)."""
    return {}
