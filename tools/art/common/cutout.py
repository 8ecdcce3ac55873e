"""Paper pieces written as plain path elements: a fill, a round-jointed stroke, and a sticker
(one soft plum shadow of the whole outline, the white edge, then the fills), for the generators
that draw their own small cut-outs (`../guide`, `../runway`)."""
from common.colour import SHADOW, WHITE
from common.svg import alpha, element, path_d


def fill(shape, color, opacity=None, rule=None):
    d = shape if isinstance(shape, str) else path_d(shape)
    return element("path", [("d", d), ("fill", color), ("fill-rule", rule),
                            ("opacity", alpha(opacity) if opacity is not None else None)])


def stroke(shape, color, width, opacity=None):
    d = shape if isinstance(shape, str) else path_d(shape)
    return element("path", [("d", d), ("fill", "none"), ("stroke", color), ("stroke-width", "%g" % width),
                            ("stroke-linecap", "round"), ("stroke-linejoin", "round"),
                            ("opacity", alpha(opacity) if opacity is not None else None)])


def sticker(pieces, outline=12, offset=(5, 7), shadow_opacity=0.16):
    """Pieces [(path, colour)] as one paper cut-out: the shadow of the whole outline once (one
    path, so overlaps do not darken), the white edge, then the fills."""
    whole = "".join(path_d(shape) for shape, _ in pieces)
    shadow = "".join(path_d(shape.move(*offset)) for shape, _ in pieces)
    out = [
        element("path", [("d", shadow), ("fill", SHADOW), ("stroke", SHADOW), ("stroke-width", "%g" % outline),
                         ("stroke-linejoin", "round"), ("opacity", alpha(shadow_opacity))]),
        stroke(whole, WHITE, outline),
    ]
    out += [fill(shape, colour) for shape, colour in pieces]
    return out
