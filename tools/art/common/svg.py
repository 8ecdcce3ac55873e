"""Writing SVG: numbers, path data, attributes, gradients and the document.

What the game's rasteriser draws: paths, fills, strokes, opacity, transforms and gradients in
user space. It ignores clip paths, masks, filters and text, so none are written.
"""


def num(v):
    """A coordinate to a tenth of a unit, without a trailing .0 and never -0."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def path_d(path):
    """Absolute path data: M10 20L30 40C...Z."""
    out = []
    for c in path.cmds:
        if c[0] == "Z":
            out.append("Z")
        else:
            out.append(c[0] + " ".join(num(p[0]) + " " + num(p[1]) for p in c[1:]))
    return "".join(out)
