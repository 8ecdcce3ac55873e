#!/usr/bin/env python3
"""Tutorial overlay and hand generator: the pictures under assets/art/guide/ and the templates
assets/UI/UIGuide.json (the overlay) and assets/UI/Widgets/GuideHand.json (the pointing hand a
screen places among its own nodes).

    python3 tools/art/guide/build.py

Deterministic: the same sources give byte-identical files. One place for the dim colour, so the
window's rounded corners match the backdrop exactly.

Paper cut-out style: flat pastel pieces, a white edge round every piece, one soft plum shadow
offset down-right, light from the top left. SVG units are reference canvas units, y down.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

K = 0.5522847498
SHADOW = "#3B2A4A"
SKIN, SKIN_SHADE, SKIN_LIGHT = "#FCDCC8", "#F2C1A8", "#FFEDE4"
CUFF, CUFF_LIGHT = "#C9B4F2", "#E2D6FA"
GLOW = "#FFE49A"

# The backdrop: a soft plum dim, light enough that the screen behind stays readable.
DIM, DIM_OPACITY = "#2B1A3A", 0.70
# The window picture (9-sliced round the focus window) and how far the opening reaches beyond
# the marked rectangle, so a control the size of the window shows whole.
WINDOW, WINDOW_R, WINDOW_BORDER = 128, 36, 48
WINDOW_PAD = 16
GLOW_SIZE, GLOW_BORDER, GLOW_PAD = 200, 72, 44

# The hand picture: the fingertip is where the hand points.
HAND_W, HAND_H = 150, 196
FINGERTIP = (56, 8)


# ---------------------------------------------------------------- geometry

def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Path:
    """A path of absolute cubic segments; points pass through an optional affine map."""

    def __init__(self, xf=None):
        self.parts = []
        self.xf = xf or (lambda p: p)

    def _p(self, x, y):
        x, y = self.xf((x, y))
        return "%s %s" % (num(x), num(y))

    def M(self, x, y):
        self.parts.append("M" + self._p(x, y))
        return self

    def L(self, x, y):
        self.parts.append("L" + self._p(x, y))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.parts.append("C%s %s %s" % (self._p(x1, y1), self._p(x2, y2), self._p(x, y)))
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def d(self):
        return "".join(self.parts)


def rotate_about(cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return lambda p: (cx + (p[0] - cx) * c - (p[1] - cy) * s, cy + (p[0] - cx) * s + (p[1] - cy) * c)


def shift(dx, dy):
    return lambda p: (p[0] + dx, p[1] + dy)


def rrect(x, y, w, h, r, xf=None):
    """A rounded rectangle, clockwise on screen (y down), so unions fill under nonzero."""
    r = min(r, w / 2, h / 2)
    k = K * r
    p = Path(xf)
    p.M(x + r, y).L(x + w - r, y).C(x + w - r + k, y, x + w, y + r - k, x + w, y + r)
    p.L(x + w, y + h - r).C(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h)
    p.L(x + r, y + h).C(x + r - k, y + h, x, y + h - r + k, x, y + h - r)
    p.L(x, y + r).C(x, y + r - k, x + r - k, y, x + r, y).Z()
    return p.d()


def ellipse(cx, cy, rx, ry, xf=None):
    kx, ky = K * rx, K * ry
    p = Path(xf)
    p.M(cx + rx, cy).C(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry)
    p.C(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy)
    p.C(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry)
    p.C(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy).Z()
    return p.d()


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + "\n".join(body) + "\n</svg>\n")


def fill(d, color, opacity=None, extra=""):
    o = ' opacity="%s"' % num(opacity) if opacity is not None else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, color, o, extra)


def stroke(d, color, width, opacity=None):
    o = ' opacity="%s"' % num(opacity) if opacity is not None else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, color, num(width), o))


def sticker(pieces, outline=12, offset=(5, 7), shadow_opacity=0.16):
    """Pieces [(shape builder xf -> d, colour)] as one paper cut-out: the shadow of the whole
    outline once (one path, so overlaps do not darken), the white edge, then the fills."""
    whole = "".join(shape(None) for shape, _ in pieces)
    shadow = "".join(shape(shift(*offset)) for shape, _ in pieces)
    out = [
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" opacity="%s"/>' % (
            shadow, SHADOW, SHADOW, num(outline), num(shadow_opacity)),
        stroke(whole, "#FFFFFF", outline),
    ]
    out += [fill(shape(None), colour) for shape, colour in pieces]
    return out


# ---------------------------------------------------------------- pictures

def hand():
    """A pointing hand, finger straight up, fingertip at FINGERTIP; a lavender cuff below."""
    tip_x, tip_y = FINGERTIP
    finger = lambda xf: rrect(tip_x - 14, tip_y, 28, 98, 14, xf)
    palm = lambda xf: rrect(30, 76, 96, 92, 34, xf)
    knuckles = [lambda xf, c=c: ellipse(c[0], c[1], c[2], c[2], xf) for c in ((86, 86, 15), (106, 92, 14), (120, 106, 12))]
    thumb = lambda xf: ellipse(28, 118, 14, 25, rotate_about(28, 118, -38) if xf is None else
                               (lambda p: xf(rotate_about(28, 118, -38)(p))))
    cuff_turn = rotate_about(80, 174, -6)
    cuff = lambda xf: rrect(36, 158, 90, 32, 10, cuff_turn if xf is None else (lambda p: xf(cuff_turn(p))))
    body = sticker([(palm, SKIN)] + [(k, SKIN) for k in knuckles] + [(thumb, SKIN), (finger, SKIN), (cuff, CUFF)])
    body += [
        # Shade on the lower right of the fist, light on the fingertip's nail.
        fill("M125 112C128 138 118 160 90 168C110 154 118 136 117 112Z", SKIN_SHADE),
        fill(rrect(tip_x - 8, tip_y + 6, 16, 16, 8), SKIN_LIGHT),
        stroke("M76 98C80 106 80 114 76 120", SKIN_SHADE, 4),
        stroke("M96 100C100 108 100 116 96 124", SKIN_SHADE, 4),
        stroke("M116 110C119 116 119 122 116 128", SKIN_SHADE, 4),
        stroke("M%s 66C%s 69 %s 69 %s 66" % (num(tip_x - 8), num(tip_x - 3), num(tip_x + 3), num(tip_x + 8)), SKIN_SHADE, 3.5),
        # The cuff's band catches the light.
        fill(rrect(40, 163, 82, 9, 4, cuff_turn), CUFF_LIGHT),
    ]
    return svg(HAND_W, HAND_H, body)


def ripple():
    """The tap ripple: a warm soft disc inside a white ring with a pink edge (scaled and faded
    by the hand's animator)."""
    n, c = 160, 80
    return svg(n, n, [
        fill(ellipse(c, c, 56, 56), GLOW, 0.45),
        stroke(ellipse(c, c, 66, 66), "#F7A8C4", 12, 0.6),
        stroke(ellipse(c, c, 66, 66), "#FFFFFF", 7),
    ])


def window():
    """Drawn over the overlay's see-through opening (9-sliced to its size): the dim colour in
    the corners rounds the opening off, and a soft light line runs round its edge."""
    n, r = WINDOW, WINDOW_R
    return svg(n, n, [
        '<path d="M0 0H%dV%dH0Z%s" fill="%s" fill-rule="evenodd" opacity="%s"/>' % (
            n, n, rrect(0, 0, n, n, r), DIM, num(DIM_OPACITY)),
        stroke(rrect(3, 3, n - 6, n - 6, r - 3), GLOW, 8, 0.5),
        stroke(rrect(4, 4, n - 8, n - 8, r - 4), "#FFFFFF", 4, 0.95),
    ])


def window_glow():
    """A warm halo round the window, over the dim (9-sliced, centre not drawn): rings that stop
    where the window's opening begins, so the opening itself stays untinted."""
    n, edge = GLOW_SIZE, GLOW_PAD - 16
    window = rrect(edge, edge, n - 2 * edge, n - 2 * edge, WINDOW_R)
    rings = []
    for i, opacity in enumerate((0.10, 0.14, 0.20, 0.28)):
        inset = 1 + 7 * i
        rings.append('<path d="%s%s" fill="%s" fill-rule="evenodd" opacity="%s"/>' % (
            rrect(inset, inset, n - 2 * inset, n - 2 * inset, WINDOW_R + edge - inset), window, GLOW, num(opacity)))
    return svg(n, n, rings)


def pictures():
    return {"hand": hand(), "ripple": ripple(), "window": window(), "window_glow": window_glow()}


def slices():
    return {"window": [WINDOW_BORDER] * 4, "window_glow": [GLOW_BORDER] * 4}


# ---------------------------------------------------------------- templates

def rect(anchor="center", pos=(0, 0), size=(0, 0), pivot=None, **extra):
    r = {"anchor": anchor, "pos": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    r.update(extra)
    return r


def around(pad):
    """Stretched over the parent, `pad` units beyond each edge."""
    return rect("stretch", offsetMin=[-pad, -pad], offsetMax=[pad, pad])


def node(name, r=None, components=None, children=None, active=True, template=None):
    n = {"name": name}
    if template:
        n["template"] = template
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c["raycastTarget"] = raycast
    c.update(extra)
    return c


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
    is the mask that the dim `background` is cut out of, `window` (the cutout image) rounds the
    opening off and its `glow` warms the surroundings; `buttonObject` holds the tap target standing in
    for the marked control, and the hand pointing at it."""
    dim = DIM + "%02X" % round(DIM_OPACITY * 255)
    cutout = node("cutout", rect("center", (0, 0), (250, 100)), None, [
        node("hole", around(WINDOW_PAD), [{"type": "Mask", "showMaskGraphic": False}, image(color="#FFFFFF")], [
            node("background", rect("center", (0, 0), (6000, 6000)),
                 [{"type": "UIImageCutout", "color": dim, "raycastTarget": True}]),
        ]),
        node("window", around(WINDOW_PAD), [image("art/guide/window", imageType="sliced")], [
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

def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != data:
        with open(path, "w", encoding="utf-8") as f:
            f.write(data)


def main():
    for name, picture in pictures().items():
        write(os.path.join(ASSETS, "art", "guide", name + ".svg"), picture)
    write(os.path.join(ASSETS, "art", "guide", "slices.json"), json.dumps(slices(), indent=2) + "\n")
    write(os.path.join(ASSETS, "UI", "UIGuide.json"), json.dumps(guide_overlay(), indent=1) + "\n")
    write(os.path.join(ASSETS, "UI", "Widgets", "GuideHand.json"), json.dumps(guide_hand(), indent=1) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
