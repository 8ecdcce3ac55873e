"""The palette and colour maths. Colours are '#RRGGBB' strings or palette names."""
import colorsys

PINK, ROSE, LAVENDER, VIOLET = "#F7A8C4", "#E8739A", "#C3A6E8", "#8E6CC8"
MINT, TEAL, PEACH, CORAL = "#9FDEC4", "#4FB6A8", "#FFC9A3", "#FF8A80"
SKY, BLUE, BUTTER, GOLD = "#A9D4F5", "#5C9CE6", "#FFE49A", "#F5C04E"
CREAM, BEIGE, BROWN, PLUM = "#FFF4EA", "#E9D3BC", "#9A6B4F", "#4A2C5E"
WHITE, SKIN, SKIN_SHADE, SHADOW = "#FFFFFF", "#FCDCC8", "#F2C1A8", "#3B2A4A"

PAL = {
    "pink": PINK, "rose": ROSE, "lavender": LAVENDER, "violet": VIOLET,
    "mint": MINT, "teal": TEAL, "peach": PEACH, "coral": CORAL,
    "sky": SKY, "blue": BLUE, "butter": BUTTER, "gold": GOLD,
    "cream": CREAM, "beige": BEIGE, "brown": BROWN, "plum": PLUM,
    "white": WHITE, "skin": SKIN, "skin_shade": SKIN_SHADE, "shadow": SHADOW,
}


def rgb(c):
    c = PAL.get(c, c).lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def col(c):
    """A palette name or any '#rrggbb' as '#RRGGBB'."""
    return hexc(rgb(c))


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


def light(c, t=0.35):
    """Towards white."""
    return mix(c, "#FFFFFF", t)


def shade(c, t=0.22):
    """Towards plum, so shades stay warm and never grey."""
    return mix(c, PLUM, t)


def dark(c, t=0.18, richer=0.6, plum=0.25):
    """A darker tone of the colour itself: less light, saturation up by t * richer, and a hint of
    plum (t * plum), never grey-black."""
    r, g, b = [v / 255 for v in rgb(c)]
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = l * (1 - t)
    s = min(1.0, s * (1 + t * richer))
    out = hexc(tuple(v * 255 for v in colorsys.hls_to_rgb(h, l, s)))
    return mix(out, PLUM, t * plum)
