"""The home screen's own pictures (assets/art/home/): small pieces the shared UI kit lacks.

Paper cut-out style: white edge, one soft plum shadow offset (4, 6), light from the top left.
"""

SHADOW = "#3B2A4A"


def _svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + body + "\n</svg>\n")


def _circle(cx, cy, r):
    k = 0.5523 * r
    return ("M%g %gC%g %g %g %g %g %gC%g %g %g %g %g %gC%g %g %g %g %g %gC%g %g %g %g %g %gZ" % (
        cx + r, cy,
        cx + r, cy + k, cx + k, cy + r, cx, cy + r,
        cx - k, cy + r, cx - r, cy + k, cx - r, cy,
        cx - r, cy - k, cx - k, cy - r, cx, cy - r,
        cx + k, cy - r, cx + r, cy - k, cx + r, cy))


def _ellipse(cx, cy, rx, ry):
    kx, ky = 0.5523 * rx, 0.5523 * ry
    return ("M%g %gC%g %g %g %g %g %gC%g %g %g %g %g %gC%g %g %g %g %g %gC%g %g %g %g %g %gZ" % (
        cx + rx, cy,
        cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry,
        cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy,
        cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry,
        cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy))


def doll_shadow():
    """The soft oval the doll casts on the floor: stacked translucent ovals, darkest under her feet."""
    w, h = 300, 64
    rings = []
    for i in range(6):
        t = i / 5.0
        rings.append('<path d="%s" fill="%s" opacity="0.055"/>' % (_ellipse(150, 32, 148 - 96 * t, 30 - 18 * t), SHADOW))
    return _svg(w, h, "\n".join(rings))


def plus_badge():
    """A small mint disc with a white plus: "get more" on the coin counter."""
    w = h = 64
    plus = "M26 18H34V28H44V36H34V46H26V36H16V28H26Z"
    body = "\n".join([
        '<path d="%s" fill="%s" opacity="0.14"/>' % (_circle(34, 36, 26), SHADOW),
        '<path d="%s" fill="#4FB6A8" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>' % _circle(30, 30, 25),
        '<path d="%s" fill="#3E9C8F"/>' % "M51 38C47 48 38 54 28 54C40 50 48 44 51 38Z",
        '<path d="%s" fill="#FFFFFF" opacity="0.35"/>' % "M12 24C14 15 22 9 30 8C22 12 16 18 12 24Z",
        '<path d="%s" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round" transform="translate(0 -2)"/>' % plus,
    ])
    return _svg(w, h, body)


def _rrect(x, y, w, h, r):
    k = 0.5523 * r
    return ("M%g %gH%gC%g %g %g %g %g %gV%gC%g %g %g %g %g %gH%gC%g %g %g %g %g %gV%gC%g %g %g %g %g %gZ" % (
        x + r, y, x + w - r,
        x + w - r + k, y, x + w, y + r - k, x + w, y + r,
        y + h - r,
        x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h,
        x + r,
        x + r - k, y + h, x, y + h - r + k, x, y + h - r,
        y + r,
        x, y + r - k, x + r - k, y, x + r, y))


# The tutorial overlay's dim colour and opacity; the window's corners must match it exactly.
DIM, DIM_OPACITY = "#1E1028", 216 / 255.0
WINDOW, WINDOW_R, WINDOW_BORDER = 128, 40, 48


def guide_window():
    """Drawn over the tutorial overlay's see-through window (9-sliced to its size): the dim colour
    in the corners rounds the window off, and a soft light line runs round its edge."""
    n, r = WINDOW, WINDOW_R
    body = "\n".join([
        '<path d="M0 0H%dV%dH0Z%s" fill="%s" fill-rule="evenodd" opacity="%.3f"/>' % (n, n, _rrect(0, 0, n, n, r), DIM, DIM_OPACITY),
        '<path d="%s" fill="none" stroke="#FFE49A" stroke-width="10" opacity="0.45"/>' % _rrect(3, 3, n - 6, n - 6, r - 3),
        '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.95"/>' % _rrect(4, 4, n - 8, n - 8, r - 4),
    ])
    return _svg(n, n, body)


def pictures():
    return {"doll_shadow": doll_shadow(), "plus_badge": plus_badge(), "guide_window": guide_window()}


def slices():
    """9-slice borders [left, bottom, right, top] of the pictures that stretch."""
    b = WINDOW_BORDER
    return {"guide_window": [b, b, b, b]}
