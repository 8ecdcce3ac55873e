"""Room building blocks shared by the rooms: walls, floors, windows, doors and the odd
bits of clutter that a bare room starts with."""
from common.colour import light, mix
from common.path import Path, band, circle, line, polygon, rect, rounded_poly, rrect, smooth
from kit import F, S, Flat, dot, Piece, dark, linear, radial

W, H = 1800, 1400


def slot(t, name, key, *looks):
    """A decoration slot: type number, display name, short key, then the look builders
    (locked, option 1, option 2, option 3); None where a look does not exist."""
    node = "".join(w[:1].upper() + w[1:] for w in name.replace("'", "").split())
    return {"type": t, "name": name, "node": node, "key": key, "looks": list(looks)}


# ---------------------------------------------------------------- walls and floors

def wall(base, y1, stripe=None, stripe_w=64, gap=64, dots=None, top=None):
    f = Flat()
    f.add(F(rect(0, 0, W, y1), base))
    if stripe:
        x = 0
        while x < W:
            f.add(F(rect(x, 0, stripe_w, y1), stripe))
            x += stripe_w + gap
    if dots:
        c, r, step = dots
        row = 0
        y = step / 2
        while y < y1:
            x = (step / 2 if row % 2 else step) - step / 2
            while x < W + step:
                f.add(dot(x, y, r, c))
                x += step
            y += step * 0.8
            row += 1
    if top:
        f.add(F(rect(0, 0, W, y1), top))
    return f


def wall_light(y1, x=420, strength=0.22):
    """Soft light from the top left over the wall."""
    f = Flat()
    f.add(F(rect(0, 0, W, y1), radial(x, -100, 1500, [(0, "#FFFFFF", strength), (1, "#FFFFFF", 0)])))
    return f


def crown(y0, h, color):
    p = Piece(outline=4)
    p.part(rect(-10, y0 - 20, W + 20, h + 20), color)
    p.add(F(rect(-10, y0 + h - 10, W + 20, 6), dark(color, 0.08)))
    p.add(F(rect(-10, y0 - 20, W + 20, 22), light(color, 0.5)))
    return p


def wainscot(y0, y1, color, panel_w=190, rail=None):
    """Lower wall panelling with framed panels and a rail on top."""
    f = Piece(outline=4)
    f.part(rect(-10, y0, W + 20, y1 - y0 + 10), color)
    f.add(F(rect(-10, y0 + 2, W + 20, 8), light(color, 0.45)))
    x = 30
    while x < W:
        r = rrect(x, y0 + 34, panel_w - 40, y1 - y0 - 64, 10)
        f.add(F(r.move(3, 4), dark(color, 0.09)))
        f.add(F(r, light(color, 0.35)))
        f.add(F(band(r, y0 + 34 + (y1 - y0 - 64) * 0.55, y1), mix(color, "#FFFFFF", 0.15)))
        x += panel_w
    rc = rail or light(color, 0.5)
    f.layer()
    f.part(rrect(-10, y0 - 10, W + 20, 22, 8), rc)
    f.add(F(rect(-10, y0 + 6, W + 20, 6), dark(rc, 0.08)))
    return f


def skirting(y0, h, color):
    p = Piece(outline=4)
    p.part(rect(-10, y0, W + 20, h), color)
    p.add(F(rect(-10, y0 + h - 8, W + 20, 8), dark(color, 0.08)))
    p.add(F(rect(-10, y0 + 4, W + 20, 5), light(color, 0.6)))
    return p


def floor_planks(y0, back, front, seam, rows=None, seed=3):
    """Wooden boards running across the room; rows get taller towards the front."""
    f = Flat()
    f.add(F(rect(0, y0, W, H - y0), linear(0, y0, 0, H, [(0, back), (1, front)])))
    rows = rows or [34, 40, 48, 56, 64, 72, 86]
    y = y0
    k = seed
    for i, h in enumerate(rows):
        if y >= H:
            break
        y2 = min(H, y + h)
        # joints staggered row by row
        off = (k * 137) % 300
        k = k * 7 + 3
        x = -off
        j = 0
        while x < W:
            plank_w = 300 + ((k + j * 53) % 5) * 40
            t = ((i * 3 + j) % 4) / 3.0
            f.add(F(rect(x, y, plank_w, y2 - y), mix(back, front, (y - y0) / (H - y0)), opacity=None))
            if (i + j) % 3 == 0:
                f.add(F(rect(x, y, plank_w, y2 - y), light(front, 0.4), opacity=0.25 + 0.1 * t))
            f.add(F(rect(x, y + 2, plank_w, 3), "#FFFFFF", opacity=0.25))
            f.add(S(line((x, y + 3), (x, y2 - 3)), seam, 3, opacity=0.55))
            x += plank_w
            j += 1
        f.add(F(rect(0, y2 - 3, W, 3), seam, opacity=0.6))
        y = y2
    f.add(F(rect(0, y0, W, 26), linear(0, y0, 0, y0 + 26, [(0, "#3B2A4A", 0.16), (1, "#3B2A4A", 0)])))
    return f


def floor_tiles(y0, a, b, seam):
    """Diamond-free square tiles in two tones (a checker floor)."""
    f = Flat()
    f.add(F(rect(0, y0, W, H - y0), a))
    rows = [40, 50, 62, 76, 92, 110]
    y = y0
    for i, h in enumerate(rows):
        y2 = min(H, y + h)
        x = -((i % 2) * 75)
        j = 0
        while x < W:
            if (i + j) % 2 == 0:
                f.add(F(rect(x, y, 150, y2 - y), b))
            f.add(S(line((x, y), (x, y2)), seam, 2.5, opacity=0.5))
            x += 150
            j += 1
        f.add(F(rect(0, y2 - 2, W, 2.5), seam, opacity=0.5))
        y = y2
        if y >= H:
            break
    f.add(F(rect(0, y0, W, H - y0), linear(0, y0, 0, H, [(0, "#3B2A4A", 0.10), (0.35, "#3B2A4A", 0), (1, "#FFFFFF", 0.12)])))
    return f


# ---------------------------------------------------------------- openings

def sky_glass(x, y, w, h):
    return linear(0, y, 0, y + h, [(0, "#8CC4EF"), (0.65, "#C6E5FA"), (1, "#EAF6FF")])


def cloud(cx, cy, s):
    pts = [(-1.0, 0.3), (-0.75, -0.15), (-0.35, -0.35), (0.05, -0.6), (0.45, -0.35), (0.8, -0.2), (1.0, 0.3)]
    p = smooth([(cx + u * s, cy + v * s) for u, v in pts] + [(cx + 0.6 * s, cy + 0.42 * s), (cx - 0.6 * s, cy + 0.42 * s)])
    return p


def window(cx, top, w, h, frame="#FFFFFF", arch=True, panes=(2, 2), sill=True, scenery=None):
    """A window with sky, clouds and a frame; arch rounds its top."""
    p = Piece(outline=5)
    x0, x1 = cx - w / 2, cx + w / 2
    fw = 22
    outer = arch_shape(x0 - fw, top - fw, w + 2 * fw, h + 2 * fw, arch)
    p.part(outer, frame)
    p.add(F(band(outer, top + h * 0.55, top + h + fw), dark(frame, 0.05)))
    glass = arch_shape(x0, top, w, h, arch)
    p.add(F(glass, sky_glass(x0, top, w, h)))
    if scenery:
        scenery(p, x0, top, w, h)
    p.add(F(cloud(x0 + w * 0.3, top + h * 0.36, w * 0.12), "#FFFFFF", opacity=0.9))
    p.add(F(cloud(x0 + w * 0.74, top + h * 0.22, w * 0.08), "#FFFFFF", opacity=0.8))
    # glass shine
    p.add(F(polygon([(x0 + w * 0.1, top + h * 0.95), (x0 + w * 0.22, top + h * 0.95),
                  (x0 + w * 0.55, top + h * 0.12), (x0 + w * 0.43, top + h * 0.12)]), "#FFFFFF", opacity=0.22))
    p.add(F(polygon([(x0 + w * 0.26, top + h * 0.95), (x0 + w * 0.3, top + h * 0.95),
                  (x0 + w * 0.63, top + h * 0.12), (x0 + w * 0.59, top + h * 0.12)]), "#FFFFFF", opacity=0.22))
    # muntins
    cols, rows = panes
    for i in range(1, cols):
        xx = x0 + w * i / cols
        p.add(F(rect(xx - 7, top - 2, 14, h + 4), frame))
        p.add(F(rect(xx + 3, top - 2, 4, h + 4), dark(frame, 0.07)))
    for j in range(1, rows):
        yy = top + h * j / rows
        p.add(F(rect(x0 - 2, yy - 7, w + 4, 14), frame))
        p.add(F(rect(x0 - 2, yy + 3, w + 4, 4), dark(frame, 0.07)))
    if arch:
        yy = top + w / 2
        p.add(F(rect(x0 - 2, yy - 7, w + 4, 14), frame))
    if sill:
        p.layer()
        p.part(rrect(x0 - fw - 26, top + h + fw - 6, w + 2 * fw + 52, 30, 8), frame)
        p.add(F(rect(x0 - fw - 26, top + h + fw + 14, w + 2 * fw + 52, 10), dark(frame, 0.08)))
    return p


def arch_shape(x, y, w, h, arch):
    if not arch:
        return rrect(x, y, w, h, 10)
    r = w / 2
    p = Path().M(x, y + h).L(x, y + r)
    p.arc(x + r, y + r, r, r, 180, 360, move=False)
    p.L(x + w, y + h).Z()
    return p


def door(x, top, w, bottom, color, knob="#F5C04E", panels=True, frame="#FFFFFF"):
    p = Piece(outline=5)
    fr = 18
    p.part(rrect(x - fr, top - fr, w + 2 * fr, bottom - top + fr + 4, (14, 14, 0, 0)), frame)
    p.add(F(rect(x + w, top, fr, bottom - top), dark(frame, 0.06)))
    leaf = rrect(x, top, w, bottom - top, (8, 8, 0, 0))
    p.add(F(leaf, color))
    p.add(F(band(leaf, top, bottom, x + w * 0.72, x + w), dark(color, 0.07)))
    if panels:
        for (yy, hh) in [(top + 34, (bottom - top) * 0.38), (top + 64 + (bottom - top) * 0.38, (bottom - top) * 0.42)]:
            r = rrect(x + 24, yy, w - 48, hh, 8)
            p.add(F(r.move(0, 4), dark(color, 0.1)))
            p.add(F(r, light(color, 0.25)))
    ky = top + (bottom - top) * 0.55
    p.layer(outline=3)
    p.part(circle(x + w - 28, ky, 11), knob, shade=True)
    p.add(F(circle(x + w - 31, ky - 3, 4), "#FFFFFF", opacity=0.7))
    return p


# ---------------------------------------------------------------- clutter

CARD = "#D9B48F"
CARD_DARK = "#BF9470"
TAPE = "#F3E2B8"


def carton(p, x, y, w, h, flaps=False, tilt=0, marks=True, tone=CARD):
    """A cardboard box standing with its bottom at y + h."""
    body = rrect(x, y, w, h, 6)
    if tilt:
        body = body.rotate(tilt, x + w / 2, y + h)
    p.part(body, tone)
    p.add(F(shade_of_rect(x, y, w, h, tilt), dark(tone, 0.1)))
    p.add(F(rect(x, y, w, 12).rotate(tilt, x + w / 2, y + h), light(tone, 0.25)))
    p.add(F(rect(x + w / 2 - 18, y, 36, h * 0.42).rotate(tilt, x + w / 2, y + h), TAPE, opacity=0.95))
    p.add(S(line((x + 10, y + h * 0.42), (x + w - 10, y + h * 0.42)).rotate(tilt, x + w / 2, y + h),
            dark(tone, 0.16), 3, opacity=0.55))
    if marks:
        # "this side up" arrows
        ax, ay = x + w * 0.25, y + h * 0.68
        arr = polygon([(ax, ay - 18), (ax + 12, ay - 4), (ax + 4, ay - 4), (ax + 4, ay + 14),
                    (ax - 4, ay + 14), (ax - 4, ay - 4), (ax - 12, ay - 4)])
        p.add(F(arr.rotate(tilt, x + w / 2, y + h), dark(tone, 0.22), opacity=0.75))
        p.add(F(arr.move(28, 0).rotate(tilt, x + w / 2, y + h), dark(tone, 0.22), opacity=0.75))
    if flaps:
        fl = polygon([(x + 2, y + 2), (x - 26, y - 34), (x + w * 0.45, y - 26), (x + w * 0.5, y + 2)])
        fr = polygon([(x + w * 0.5, y + 2), (x + w * 0.55, y - 30), (x + w + 24, y - 40), (x + w - 2, y + 2)])
        return fl.rotate(tilt, x + w / 2, y + h), fr.rotate(tilt, x + w / 2, y + h)
    return None


def shade_of_rect(x, y, w, h, tilt):
    return rect(x + w * 0.78, y + 12, w * 0.22, h - 12).rotate(tilt, x + w / 2, y + h)


def dust_bunny(p, cx, cy, s=1.0):
    pts = []
    import math
    for i in range(14):
        a = 2 * math.pi * i / 14
        r = (20 if i % 2 else 14) * s
        pts.append((cx + r * math.cos(a) * 1.3, cy + r * math.sin(a) * 0.8))
    p.part(smooth(pts), "#D8D0DA")
    p.add(F(circle(cx - 6 * s, cy - 5 * s, 6 * s), "#EEE9F0"))


def books(p, x, y_bottom, specs):
    """Upright books standing on a line; specs: (width, height, colour)."""
    for (w, h, c) in specs:
        r = rrect(x, y_bottom - h, w, h, 4)
        p.part(r, c)
        p.add(F(rect(x + w * 0.68, y_bottom - h + 3, w * 0.28, h - 6), dark(c, 0.1)))
        p.add(F(rect(x + 3, y_bottom - h * 0.78, w - 6, 6), light(c, 0.5)))
        p.add(F(rect(x + 3, y_bottom - h * 0.26, w - 6, 6), light(c, 0.5)))
        x += w + 3
    return x


def glow(cx, cy, r, color="#FFE49A", alpha=0.5):
    return F(circle(cx, cy, r), radial(cx, cy, r, [(0, color, alpha), (0.6, color, alpha * 0.35), (1, color, 0)]))


def pot_plant(p, cx, y_bottom, pot_w, pot_h, pot_color, leaves, leaf_color):
    """A potted plant: pot standing at y_bottom, leaves as (angle, length, width)."""
    import math
    top = y_bottom - pot_h
    p.layer()
    for (a, L, w) in leaves:
        r = math.radians(a)
        bx, by = cx, top + 6
        tx, ty = bx + L * math.cos(r), by - L * math.sin(r)
        nx, ny = -math.sin(r) * w, -math.cos(r) * w
        mx, my = (bx + tx) / 2, (by + ty) / 2
        leaf = smooth([(bx, by), (mx + nx, my + ny), (tx, ty), (mx - nx, my - ny)])
        p.part(leaf, leaf_color)
        p.add(S(line((bx, by), (tx * 0.85 + bx * 0.15, ty * 0.85 + by * 0.15)), dark(leaf_color, 0.2), 3, opacity=0.6))
    p.layer()
    pot = rounded_poly([(cx - pot_w / 2, top), (cx + pot_w / 2, top), (cx + pot_w * 0.36, y_bottom), (cx - pot_w * 0.36, y_bottom)], 8)
    p.part(pot, pot_color, shade=True)
    p.add(F(rrect(cx - pot_w / 2 - 4, top - 4, pot_w + 8, 18, 6), light(pot_color, 0.2)))
