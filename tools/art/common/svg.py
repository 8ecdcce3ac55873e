"""Writing SVG: numbers, path data, attributes, gradients and the document.

What the game's rasteriser draws: paths, fills, strokes, opacity, transforms and gradients in
user space (gradientUnits="userSpaceOnUse"). It ignores clip paths, masks, filters and text,
so none are written. Each art set chooses its own attributes and their order; the way they are
written is this one.
"""
from common.colour import col


def num(v):
    """A coordinate to a tenth of a unit, without a trailing .0 and never -0."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def alpha(v):
    """An opacity, 0 to 1."""
    return "%.3g" % v


def path_d(path):
    """Absolute path data of a Path: M10 20L30 40C...Z."""
    out = []
    for c in path.cmds:
        if c[0] == "Z":
            out.append("Z")
        else:
            out.append(c[0] + " ".join(num(p[0]) + " " + num(p[1]) for p in c[1:]))
    return "".join(out)


def poly_d(polys, closed=True, dx=0.0, dy=0.0):
    """Compact relative path data of polygons moved by (dx, dy), on a grid of a tenth of a unit
    (points that fall together are written once): M10 20l5 0 0 5z."""
    parts = []
    px, py = 0, 0
    first = True
    for pl in polys:
        pts = [(round((x + dx) * 10), round((y + dy) * 10)) for x, y in pl]
        clean = []
        for p in pts:
            if not clean or p != clean[-1]:
                clean.append(p)
        if len(clean) < 2:
            continue
        x0, y0 = clean[0]
        if first:
            parts.append("M%s %s" % (num(x0 / 10), num(y0 / 10)))
            first = False
        else:
            parts.append("m%s %s" % (num((x0 - px) / 10), num((y0 - py) / 10)))
        seq = []
        lx, ly = x0, y0
        for x, y in clean[1:]:
            seq.append("%s %s" % (num((x - lx) / 10), num((y - ly) / 10)))
            lx, ly = x, y
        parts.append("l" + " ".join(seq))
        if closed:
            parts.append("z")
            px, py = x0, y0
        else:
            px, py = lx, ly
    return "".join(parts).replace(" -", "-")


def attrs(pairs):
    """name="value" pairs in the given order; pairs whose value is None are left out."""
    return " ".join('%s="%s"' % (k, v) for k, v in pairs if v is not None)


def element(tag, pairs):
    return "<%s %s/>" % (tag, attrs(pairs))


def gradient(gid, kind, coords, stops):
    """A linear (x1, y1, x2, y2) or radial (cx, cy, r) gradient in user space; stops are
    (offset 0..1, colour[, opacity])."""
    s = "".join('<stop offset="%s%%" stop-color="%s"%s/>' % (
        num(st[0] * 100), col(st[1]),
        (' stop-opacity="%s"' % alpha(st[2])) if len(st) > 2 and st[2] is not None and st[2] < 1 else "")
        for st in stops)
    if kind == "linear":
        names = ("x1", "y1", "x2", "y2")
    else:
        names = ("cx", "cy", "r")
    where = " ".join('%s="%s"' % (k, num(v)) for k, v in zip(names, coords))
    return '<%sGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</%sGradient>' % (kind, gid, where, s, kind)


def document(w, h, body, defs=()):
    """The whole file: a picture of w x h units (width, height and viewBox alike), its gradient
    definitions and its elements one a line."""
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
        num(w), num(h), num(w), num(h))
    return (head + ("<defs>" + "".join(defs) + "</defs>" if defs else "")
            + "\n" + "\n".join(body) + "\n</svg>\n")


class Document:
    """A picture being drawn: elements (strings) in drawing order and the gradients they use;
    a gradient asked for twice is defined once."""

    def __init__(self, w, h=None):
        self.w, self.h = w, (w if h is None else h)
        self.defs = []
        self.body = []
        self._ids = {}

    def add(self, *els):
        """Elements or lists of them; empty ones are skipped."""
        for e in els:
            if isinstance(e, (list, tuple)):
                self.add(*e)
            elif e:
                self.body.append(e)
        return self

    def gradient(self, kind, coords, stops):
        """The paint (url(#id)) of a gradient, defined on first use."""
        key = (kind, tuple(round(v, 1) for v in coords), tuple(stops))
        if key not in self._ids:
            self._ids[key] = "g%d" % (len(self._ids) + 1)
            self.defs.append(gradient(self._ids[key], kind, coords, stops))
        return "url(#%s)" % self._ids[key]

    def linear(self, x1, y1, x2, y2, stops):
        return self.gradient("linear", (x1, y1, x2, y2), stops)

    def radial(self, cx, cy, r, stops):
        return self.gradient("radial", (cx, cy, r), stops)

    def svg(self):
        return document(self.w, self.h, self.body, self.defs)
