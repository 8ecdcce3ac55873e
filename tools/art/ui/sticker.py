"""The UI art's paper cut-outs: stickers (a white outline round each layer, one offset shadow),
their tones, and the fill and stroke elements they are written as. Geometry, colour and the
document come from common/.

Shading is done with real shapes, never with clips or filters: the game's rasteriser draws
paths, fills, strokes, opacity and userSpaceOnUse gradients only.
"""
import math

from common.colour import col, dark, light
from common.path import Path, line, tone
from common.svg import alpha, element, num, path_d

# ---------------------------------------------------------------- tones
# The UI flattens every curve into 10 pieces before cutting it.

def shade_of(path, amount=0.42, dx=0.62, dy=0.72):
    """Lower-right part of a shape: the shape inside a big circle pushed down and right."""
    return tone(path, amount, dx, dy, radius=0.75, n=64, steps=10, box=path.curve_bbox())


def light_of(path, amount=0.35):
    """Upper-left part of a shape."""
    return shade_of(path, amount, -0.62, -0.72)


# ---------------------------------------------------------------- elements

def _path(path, **kw):
    """A path element; keyword names become attribute names (stroke_width: stroke-width)."""
    pairs = [("d", path_d(path))]
    for k, v in kw.items():
        k = k.replace("_", "-")
        if isinstance(v, float):
            v = alpha(v) if k == "opacity" else num(v)
        pairs.append((k, v))
    return element("path", pairs)


def _paint(color):
    return color if str(color).startswith("url(") else col(color)


def fill(path, color, opacity=None, rule=None):
    return _path(path, fill=_paint(color), opacity=opacity, fill_rule=rule)


def stroke(path, color, width, opacity=None, cap="round", join="round", dash=None):
    return _path(path, fill="none", stroke=_paint(color), stroke_width=float(width), stroke_linecap=cap,
                 stroke_linejoin=join, opacity=opacity, stroke_dasharray=dash)


# ---------------------------------------------------------------- stickers

class Sticker:
    """Paper pieces: every layer gets one white outline around its parts; the whole
    sticker casts one soft shadow down and to the right (drawn first)."""

    def __init__(self, outline=5.0, shadow=(4, 6), shadow_alpha=0.14, outline_color="white", outline_alpha=None):
        self.outline = outline
        self.outline_color = outline_color
        self.outline_alpha = outline_alpha
        self.shadow = shadow
        self.shadow_alpha = shadow_alpha
        self.layers = []
        self.new_layer()

    def new_layer(self):
        self.layers.append({"fills": [], "strokes": [], "body": []})
        return self

    def part(self, path, color, shade=None, hl=None, rule=None, shade_amt=0.3, hl_amt=0.22):
        """A filled piece; shade/hl are colours (True = automatic tone)."""
        L = self.layers[-1]
        L["fills"].append((path, rule))
        L["body"].append(fill(path, color, rule=rule))
        if shade:
            sc = dark(color, 0.12) if shade is True else shade
            L["body"].append(fill(shade_of(path, shade_amt), sc, rule="evenodd"))
        if hl:
            hc = light(color, 0.32) if hl is True else hl
            L["body"].append(fill(light_of(path, hl_amt), hc, rule="evenodd"))
        return self

    def bar(self, path, color, width):
        """A stroked piece (a line with thickness)."""
        L = self.layers[-1]
        L["strokes"].append((path, width))
        L["body"].append(stroke(path, color, width))
        return self

    def detail(self, *els):
        self.layers[-1]["body"].extend(e for e in els if e)
        return self

    def shadow_elements(self):
        dx, dy = self.shadow
        o = self.outline
        # One stroked element unions its subpaths, so overlapping parts never double the
        # alpha; the stroke is wide enough to cover the gap between the piece and its offset.
        reach = max(o, math.hypot(dx, dy) - o) + 0.5
        els = []
        fills = Path()
        for L in self.layers:
            for p, _ in L["fills"]:
                fills = fills + p
        if fills.cmds:
            els.append(stroke(fills.move(dx, dy), "shadow", 2 * reach, opacity=self.shadow_alpha))
        byw = {}
        for L in self.layers:
            for p, w in L["strokes"]:
                byw.setdefault(w, Path())
                byw[w] = byw[w] + p
        for w, p in sorted(byw.items()):
            els.append(stroke(p.move(dx, dy), "shadow", w + 2 * reach, opacity=self.shadow_alpha))
        return els

    def elements(self, shadow=True):
        els = self.shadow_elements() if shadow and self.shadow_alpha > 0 else []
        o = self.outline
        for L in self.layers:
            fills = Path()
            for p, _ in L["fills"]:
                fills = fills + p
            if fills.cmds and o > 0:
                els.append(stroke(fills, self.outline_color, 2 * o, opacity=self.outline_alpha))
            byw = {}
            for p, w in L["strokes"]:
                byw.setdefault(w, Path())
                byw[w] = byw[w] + p
            for w, p in sorted(byw.items()):
                if o > 0:
                    els.append(stroke(p, self.outline_color, w + 2 * o, opacity=self.outline_alpha))
            els.extend(L["body"])
        return els


def gloss_arc(cx, cy, r, a0=200, a1=250, w=6, opacity=0.6, color="white"):
    """A short shine stroke along a curve on the upper left of a round volume."""
    return stroke(Path().arc(cx, cy, r, r, a0, a1, move=True), color, w, opacity=opacity)


def gloss_line(x0, y0, x1, y1, w=6, opacity=0.6, color="white"):
    return stroke(line((x0, y0), (x1, y1)), color, w, opacity=opacity)
