"""Hairstyles. Each is a back piece (behind the body, order 5) and a front piece (over the face
and clothes, order 65); ties, bows and buns are cuts of their own inside those pieces."""
import math

from common import poly as g
import figure as F
from common.colour import PAL, light, shade
from paper import Cut, Piece, fill, stroke

HC = (300.0, 256.0)   # centre of the hair dome
RX, RY = 122.0, 132.0  # head radii the dome is measured from


def arc(vt, vs, a0, a1, step=10.0, cx=300.0):
    """Points on the dome around the head, from angle a0 to a1 (degrees; 270 is the top,
    180 the viewer's left side, 360 the right side)."""
    rx, ry = RX + vs, RY + vt
    n = max(2, int(abs(a1 - a0) / step))
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), HC[1] + ry * math.sin(a)))
    return out


def waves(p0, p1, amp, n, phase=0.0):
    """Points from p0 to p1 swinging sideways n half-waves (for wavy hair edges)."""
    out = []
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    steps = n * 4
    for i in range(steps + 1):
        t = i / steps
        s = math.sin(t * n * math.pi + phase) * amp
        out.append((p0[0] + dx * t + nx * s, p0[1] + dy * t + ny * s))
    return out


def bumps(poly_pts, r, closed=True):
    """Scalloped (curly) outline: a bump of radius about r between each pair of points."""
    out = []
    n = len(poly_pts)
    segs = n if closed else n - 1
    for i in range(segs):
        a, b = poly_pts[i], poly_pts[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = dy / ln, -dx / ln
        out.append((a[0], a[1], 1))
        out.append((mx + nx * r, my + ny * r))
    if not closed:
        out.append((poly_pts[-1][0], poly_pts[-1][1], 1))
    return out


def shine(poly, color, r0=150, r1=132, a0=205, a1=250, cy=HC[1], cx=300):
    band = g.arc_band(cx, cy, r0, r1, a0, a1)
    return fill(g.intersect(band, poly), light(color, 0.42), 0.85)


def strands(poly, color, lines, width=3.0):
    out = []
    for ln in lines:
        c = g.spline(ln, False)
        out += g.clip_segments(c, g.offset(poly, -5))
    return stroke(out, shade(color, 0.28), width) if out else None


def hair_cut(poly, color, lines=(), shine_args=None, depth=14, over=()):
    extra = list(over)
    s = strands(poly, color, lines)
    if s:
        extra.append(s)
    if shine_args is not None:
        extra.append(shine(poly, color, **shine_args))
    return Cut(poly, color, depth=depth, over=extra, shade_amt=0.14)


def pair(item, back_parts, front_parts, back_order=5, front_order=65):
    out = []
    if back_parts:
        out.append(Piece("Hair_%d_back" % item, back_order).add(*back_parts))
    if front_parts:
        out.append(Piece("Hair_%d_front" % item, front_order).add(*front_parts))
    return out


def msym(half):
    return g.spline(F.sym(half))


def mirror_lines(lines):
    return list(lines) + [[(F.m(p[0]), p[1]) + tuple(p[2:]) for p in ln] for ln in lines]


def bow(cx, cy, s, color, rot=0.0):
    """Ribbon bow: two loops, two tails and a knot, as cuts."""
    def tr(pts):
        return g.rotate([(cx + x * s, cy + y * s) + tuple(p[2:]) for p in pts for x, y in [p[:2]]], cx, cy, rot)
    loop_l = g.spline(tr([(0, 0, 1), (-0.7, -0.75), (-1.15, -0.35), (-1.1, 0.4), (-0.6, 0.55)]))
    loop_r = g.spline(tr([(0, 0, 1), (0.6, 0.55), (1.1, 0.4), (1.15, -0.35), (0.7, -0.75)]))
    tail_l = g.spline(tr([(-0.1, 0.1, 1), (-0.45, 0.7), (-0.7, 1.25, 1), (-0.38, 1.12), (-0.2, 1.3, 1), (0.12, 0.2)]))
    tail_r = g.spline(tr([(0.1, 0.1, 1), (-0.12, 0.2), (0.2, 1.3, 1), (0.38, 1.12), (0.7, 1.25, 1), (0.45, 0.7)]))
    knot = g.spline(tr([(-0.22, -0.22), (0.22, -0.22), (0.25, 0.22), (-0.25, 0.22)]))
    dark = shade(color, 0.25)
    crease = [g.spline(tr([(-0.25, -0.05), (-0.7, -0.3)]), False), g.spline(tr([(0.25, -0.05), (0.7, -0.3)]), False)]
    return [Cut(tail_l, shade(color, 0.08), depth=6), Cut(tail_r, shade(color, 0.08), depth=6),
            Cut(loop_l, color, depth=8, details=[crease[0]], line_color=dark),
            Cut(loop_r, color, depth=8, details=[crease[1]], line_color=dark),
            Cut(knot, light(color, 0.1), depth=4)]


def scrunchie(cx, cy, rx, ry, color):
    poly = g.spline(bumps(g.ellipse(cx, cy, rx, ry, 0, 12), 4))
    return Cut(poly, color, depth=6, details=[g.spline([(cx - rx * 0.5, cy - ry * 0.2), (cx, cy + ry * 0.1), (cx + rx * 0.5, cy - ry * 0.2)], False)])


def braid(top, bottom, w, color, n=None):
    """A braid as overlapping plaits leaning left and right in turn, ending in a tuft."""
    length = math.dist(top, bottom)
    n = n or max(4, int(length / (w * 0.8)))
    ang = math.degrees(math.atan2(bottom[1] - top[1], bottom[0] - top[0])) - 90
    parts = []
    seg = length / n
    for i in range(n):
        t = (i + 0.5) / n
        cx, cy = g.lerp_pt(top, bottom, t)
        side = -1 if i % 2 else 1
        ww = w * (1 - 0.22 * t)
        ox = side * ww * 0.17
        plait = g.ellipse(cx + ox, cy, ww * 0.36, seg * 0.78, ang + side * 28, 28)
        col = color if i % 2 else shade(color, 0.07)
        crease = [(cx + ox - side * ww * 0.05, cy - seg * 0.35), (cx + ox + side * ww * 0.08, cy + seg * 0.3)]
        parts.append(Cut(plait, col, depth=6, shade_amt=0.12, details=[crease], width=4))
    bx, by = bottom
    tuft = g.spline([(bx - w * 0.3, by - 4), (bx + w * 0.3, by - 4), (bx + w * 0.45, by + w * 0.55), (bx + w * 0.15, by + w * 0.95, 1),
                     (bx, by + w * 0.65), (bx - w * 0.18, by + w * 1.0, 1), (bx - w * 0.45, by + w * 0.55)])
    parts.insert(0, Cut(tuft, color, depth=6))
    return parts


# ------------------------------------------------------------------ the styles

def style_0():
    """Neat default: shoulder length, centre part, tucked behind the ears."""
    c = "#8B5E48"
    back = msym([(300, 112)] + arc(22, 22, 270, 180)[1:] + [(158, 330), (156, 400), (164, 448), (186, 466), (230, 470), (300, 468)])
    front = msym([(300, 108)] + arc(20, 14, 270, 188)[1:] + [(172, 266), (182, 292, 1), (190, 262), (198, 228), (214, 200), (242, 182),
                                                            (274, 172), (300, 160, 1)])
    lines = mirror_lines([[(290, 130), (250, 150), (214, 190)], [(270, 124), (228, 140), (196, 180), (186, 230)]])
    blines = mirror_lines([[(172, 330), (174, 420), (186, 458)]])
    return pair(0, [hair_cut(back, shade(c, 0.06), blines)], [hair_cut(front, c, lines, {})])


def style_1():
    """Chin-length bob with full blunt bangs."""
    c = "#5E3B32"
    back = msym([(300, 104)] + arc(28, 30, 270, 180)[1:] + [(150, 320), (152, 372), (166, 400, 1), (210, 404), (300, 404)])
    front = msym([(300, 102)] + arc(26, 26, 270, 182)[1:] + [(150, 300), (154, 360), (168, 398, 1), (180, 380), (186, 330), (188, 262),
                                                            (190, 218, 1), (214, 224), (236, 217), (262, 222), (284, 216), (300, 221)])
    lines = mirror_lines([[(300, 110), (292, 170), (286, 214)], [(262, 114), (246, 170), (238, 212)], [(222, 128), (204, 176), (202, 214)],
                          [(180, 200), (166, 290), (170, 380)]])
    return pair(1, [hair_cut(back, shade(c, 0.08))], [hair_cut(front, c, lines, {"r0": 158, "r1": 140})])


def style_2():
    """Long straight hair with side-swept bangs and two locks in front of the shoulders."""
    c = "#6A4232"
    back = msym([(300, 108)] + arc(24, 24, 270, 180)[1:] + [(152, 330), (146, 460), (146, 600), (150, 690), (166, 712, 1), (196, 700), (222, 712, 1),
                                                           (300, 712)])
    right = arc(22, 18, 270, 360)
    left = arc(22, 18, 270, 180)
    front = g.spline([(300, 106)] + left[1:] + [(162, 300), (176, 330, 1), (184, 286), (192, 252), (204, 232), (226, 236), (256, 230), (290, 214),
                      (322, 194), (344, 174, 1), (364, 196), (396, 224), (410, 268), (438, 300, 1)] + list(reversed(right[1:])))
    lines = [[(340, 120), (300, 150), (240, 200), (200, 232)], [(360, 130), (320, 170), (270, 214)], [(380, 150), (400, 200), (414, 250)],
             [(220, 130), (196, 170), (180, 230)]]
    lock = g.spline([(184, 270), (204, 320), (220, 390), (240, 440), (250, 500), (250, 570), (240, 622, 1), (232, 570), (226, 500), (208, 450), (184, 400), (172, 320)])
    lock_r = F.mirror(lock)
    ll = [[(194, 330), (226, 440), (240, 580)]]
    return pair(2, [hair_cut(back, shade(c, 0.08), mirror_lines([[(170, 340), (166, 520), (170, 680)]]))],
                [hair_cut(lock, shade(c, 0.02), ll), hair_cut(lock_r, shade(c, 0.02), mirror_lines(ll)[1:]),
                 hair_cut(front, c, lines, {})])


def style_3():
    """High ponytail swinging to one side, with a scrunchie."""
    c = "#E8B45A"
    cap_back = msym([(300, 112)] + arc(18, 14, 270, 180)[1:] + [(168, 300), (184, 330), (230, 340), (300, 342)])
    tail = g.spline([(296, 96, 1), (330, 56), (390, 52), (436, 86), (462, 150), (470, 240), (462, 330), (446, 420), (448, 470), (424, 530, 1),
                     (428, 466), (420, 400), (432, 300), (430, 210), (414, 140), (380, 104), (340, 100)])
    front = msym([(300, 108)] + arc(14, 10, 270, 185)[1:] + [(174, 270), (182, 290, 1), (192, 250), (210, 206), (244, 178), (276, 166), (300, 164)])
    lines = mirror_lines([[(300, 110), (270, 130), (236, 170), (206, 220)], [(300, 112), (286, 140), (260, 166)]])
    tl = [[(340, 80), (410, 90), (448, 160), (452, 300), (436, 460)], [(360, 70), (430, 120), (448, 220)]]
    wisp = g.spline([(196, 222), (186, 262), (190, 300), (198, 328, 1), (198, 290), (202, 250)])
    return pair(3, [hair_cut(tail, shade(c, 0.04), tl, {"r0": 178, "r1": 160, "a0": 280, "a1": 320, "cx": 360, "cy": 250}),
                    hair_cut(cap_back, shade(c, 0.08))],
                [hair_cut(front, c, lines, {}), hair_cut(wisp, c), hair_cut(F.mirror(wisp), c),
                 scrunchie(300, 100, 26, 15, PAL["coral"])])


def style_4():
    """Twin tails with bows, wispy bangs."""
    c = "#F29BBE"
    back = msym([(300, 110)] + arc(20, 16, 270, 180)[1:] + [(170, 300), (190, 330), (240, 340), (300, 342)])
    tail = g.spline([(196, 214, 1), (160, 226), (128, 262), (112, 330), (110, 420), (122, 520), (112, 600), (132, 660, 1), (140, 600),
                     (156, 520), (150, 430), (160, 340), (184, 276)])
    tl = [[(170, 240), (130, 320), (130, 460), (136, 600)], [(188, 250), (150, 330), (146, 480)]]
    fb = [(300, 108)] + arc(16, 12, 270, 185)[1:] + [(176, 262), (186, 300, 1), (194, 260), (200, 226, 1), (214, 216), (222, 228, 1),
                                                    (238, 204), (256, 222, 1), (270, 200), (290, 214, 1), (300, 200)]
    front = msym(fb)
    lines = mirror_lines([[(290, 120), (268, 160), (256, 210)], [(250, 124), (226, 160), (216, 210)]])
    parts_back = [hair_cut(tail, c, tl, {"r0": 120, "r1": 106, "a0": 200, "a1": 240, "cx": 230, "cy": 330}),
                  hair_cut(F.mirror(tail), c, mirror_lines(tl)[2:]), hair_cut(back, shade(c, 0.08))]
    return pair(4, parts_back, [hair_cut(front, c, lines, {})] + bow(176, 224, 26, PAL["violet"], -15) + bow(424, 224, 26, PAL["violet"], 15))


def style_5():
    """Top bun with soft side-swept fringe."""
    c = "#9A6B4F"
    bun = g.spline(bumps(g.ellipse(300, 84, 50, 40, 0, 9), 5))
    back = msym([(300, 112)] + arc(16, 12, 270, 180)[1:] + [(170, 296), (190, 330), (240, 338), (300, 340)])
    front = g.spline([(300, 108)] + arc(14, 10, 270, 185)[1:] + [(176, 268), (184, 292, 1), (194, 250), (206, 226), (234, 222), (270, 210),
                      (306, 186), (336, 168, 1), (360, 176), (394, 206), (410, 256), (424, 292, 1)] + list(reversed(arc(14, 10, 270, 355)[1:])))
    lines = [[(332, 120), (290, 150), (240, 196)], [(350, 130), (380, 170), (404, 230)], [(260, 116), (214, 160), (192, 230)]]
    swirl = [[(268, 80), (290, 62), (320, 66), (330, 86), (312, 102), (288, 96)]]
    band = Cut(g.spline([(262, 108), (300, 116), (338, 108), (336, 120), (300, 128), (264, 120)]), PAL["rose"], depth=4)
    return pair(5, [hair_cut(bun, shade(c, 0.02), swirl, {"r0": 52, "r1": 40, "a0": 200, "a1": 260, "cx": 300, "cy": 90}),
                    hair_cut(back, shade(c, 0.1))],
                [hair_cut(front, c, lines, {}), band])


def style_6():
    """Big soft curls to the shoulders."""
    c = "#B5563E"
    outline_pts = [(300, 84), (236, 88), (184, 110), (148, 156), (128, 214), (122, 280), (126, 350), (120, 420), (136, 480), (170, 516),
                   (214, 520), (250, 500), (300, 496)]
    back = g.spline(F.sym(bumps(outline_pts, 12, False)[:-1]))
    front_pts = [(300, 92), (240, 96), (194, 118), (164, 160), (150, 216), (150, 270), (158, 320), (176, 356)]
    fp = bumps(front_pts, 10, False)
    edge = [(186, 330), (190, 280, 1), (204, 250), (214, 226), (232, 236, 1), (246, 212), (268, 222, 1), (282, 200), (300, 208, 1)]
    front = g.spline(F.sym(fp + edge))
    curls = []
    for cx, cy in ((186, 160), (236, 122), (292, 114), (170, 230), (164, 300), (150, 400), (180, 470), (142, 340)):
        curls.append([(cx - 8, cy + 6), (cx - 9, cy - 4), (cx, cy - 9), (cx + 8, cy - 2), (cx + 3, cy + 6)])
    front_curls = [q for q in curls if q[0][1] < 330]
    return pair(6, [hair_cut(back, shade(c, 0.08), mirror_lines(curls))],
                [hair_cut(front, c, mirror_lines(front_curls), {"r0": 158, "r1": 140})])


def style_7():
    """Tousled pixie cut with a swept fringe."""
    c = "#D8C8EE"
    back = msym([(300, 104)] + arc(24, 20, 270, 180)[1:] + [(160, 290), (172, 334, 1), (196, 330), (240, 340), (300, 346)])
    left = arc(26, 20, 270, 182)
    right = arc(26, 20, 270, 358)
    front = g.spline([(300, 98)] + left[1:] + [(160, 290), (176, 318, 1), (184, 284), (190, 246), (198, 226, 1), (214, 236), (236, 216, 1),
                      (256, 232), (282, 206, 1), (300, 222), (322, 196, 1), (340, 206), (372, 178, 1), (384, 214), (404, 238), (414, 270),
                      (426, 318, 1), (438, 288)] + list(reversed(right[1:])))
    spikes = g.spline([(212, 122, 1), (232, 84), (262, 98, 1), (286, 70), (318, 92, 1), (352, 74), (372, 112, 1), (330, 120), (270, 120)])
    lines = [[(370, 120), (320, 160), (268, 200)], [(330, 110), (290, 150), (240, 200)], [(240, 120), (206, 170), (192, 230)],
             [(390, 150), (410, 200), (420, 260)]]
    return pair(7, [hair_cut(back, shade(c, 0.1))], [hair_cut(spikes, shade(c, 0.04)), hair_cut(front, c, lines, {})])


def style_8():
    """Two braids over the shoulders, centre part."""
    c = "#E0A84F"
    back = msym([(300, 112)] + arc(18, 16, 270, 180)[1:] + [(170, 300), (190, 338), (240, 344), (300, 346)])
    front = msym([(300, 110)] + arc(16, 12, 270, 186)[1:] + [(174, 268), (186, 310, 1), (194, 262), (202, 222), (226, 186), (262, 160),
                                                            (300, 150, 1)])
    lines = mirror_lines([[(296, 122), (254, 152), (214, 200), (196, 250)], [(270, 120), (226, 144), (196, 190)]])
    parts = [hair_cut(front, c, lines, {})]
    for sgn in (-1, 1):
        top = (300 + sgn * 104, 300)
        bot = (300 + sgn * 66, 600)
        parts += braid(top, bot, 40, shade(c, 0.04))
        tie = g.ellipse(bot[0], bot[1] - 2, 13, 7)
        parts.append(Cut(tie, PAL["teal"], depth=3))
    return pair(8, [hair_cut(back, shade(c, 0.1))], parts)


def style_9():
    """Long soft waves with curtain bangs and locks on the shoulders."""
    c = "#F0C27A"
    side = waves((150, 300), (146, 720), 10, 5)
    back = g.spline(F.sym([(300, 100)] + arc(30, 28, 270, 182)[1:] + side + [(170, 744, 1), (200, 730), (232, 748, 1), (300, 740)]))
    front = msym([(300, 104)] + arc(22, 16, 270, 186)[1:] + [(170, 280), (178, 330), (190, 300), (192, 262), (206, 226), (232, 200), (264, 180),
                                                            (290, 160), (300, 148, 1)])
    lock = g.spline([(180, 290)] + waves((196, 330), (250, 640), 9, 4) + [(236, 676, 1)] + list(reversed(waves((180, 340), (226, 640), 9, 4)))[1:])
    ll = [[(200, 360), (216, 460), (232, 600)]]
    lines = mirror_lines([[(292, 114), (250, 150), (212, 200)], [(260, 112), (214, 140), (186, 200), (178, 250)]])
    bl = mirror_lines([[(166, 320), (160, 500), (170, 700)], [(190, 360), (190, 520)]])
    return pair(9, [hair_cut(back, shade(c, 0.08), bl)],
                [hair_cut(lock, shade(c, 0.03), ll), hair_cut(F.mirror(lock), shade(c, 0.03), mirror_lines(ll)[1:]),
                 hair_cut(front, c, lines, {})])


def style_10():
    """Side ponytail over the right shoulder with a big scrunchie."""
    c = "#5FC2B2"
    back = msym([(300, 108)] + arc(20, 16, 270, 180)[1:] + [(168, 300), (190, 336), (240, 342), (300, 344)])
    left = arc(18, 12, 270, 186)
    right = arc(18, 14, 270, 356)
    front = g.spline([(300, 104)] + left[1:] + [(174, 262), (186, 300, 1), (192, 252), (198, 218, 1), (222, 230), (252, 212, 1), (278, 224),
                      (306, 198, 1), (332, 206), (360, 180), (394, 196), (414, 236)] + list(reversed(right[1:])))
    tail = g.spline([(400, 240, 1), (436, 262), (456, 320), (448, 400), (430, 470), (436, 540), (414, 610, 1), (410, 540), (398, 470),
                     (414, 390), (418, 320), (396, 280)])
    tl = [[(424, 290), (432, 380), (416, 480), (420, 580)], [(440, 320), (436, 420)]]
    lines = [[(300, 116), (262, 160), (230, 210)], [(340, 120), (320, 160), (300, 196)], [(250, 118), (210, 160), (194, 220)],
             [(370, 130), (400, 170), (414, 220)]]
    return pair(10, [hair_cut(back, shade(c, 0.1))],
                [hair_cut(tail, shade(c, 0.03), tl), hair_cut(front, c, lines, {}), scrunchie(408, 252, 22, 22, PAL["butter"])])


def style_11():
    """Two big puffs with baby hairs."""
    c = "#5A3A2E"
    puff = g.spline(bumps(g.ellipse(198, 128, 64, 58, 0, 12), 7))
    back = g.spline(bumps(F.sym([(300, 110)] + arc(20, 18, 270, 180)[1:] + [(166, 300), (190, 334), (240, 344), (300, 346)])[:-1], 5, True))
    front = msym([(300, 112)] + arc(14, 12, 270, 186)[1:] + [(176, 264), (188, 292, 1), (194, 254), (204, 214), (226, 188), (262, 172), (300, 168)])
    baby = [[(206, 214), (198, 230), (208, 240), (214, 230)], [(246, 180), (256, 190), (268, 182)]]
    tex = []
    for cx, cy in ((180, 110), (210, 150), (230, 100), (160, 150)):
        tex.append([(cx - 7, cy + 4), (cx, cy - 6), (cx + 7, cy + 3)])
    band = Cut(g.spline([(240, 168), (238, 150), (250, 150), (262, 160)]), PAL["coral"], depth=0)
    return pair(11, [hair_cut(puff, c, tex, {"r0": 66, "r1": 54, "a0": 200, "a1": 250, "cx": 198, "cy": 128}),
                     hair_cut(F.mirror(puff), c, mirror_lines(tex)[len(tex):]), hair_cut(back, shade(c, 0.08))],
                [hair_cut(front, c, mirror_lines(baby), {}), Cut(g.ellipse(236, 150, 14, 9, -30), PAL["coral"], depth=3),
                 Cut(g.ellipse(364, 150, 14, 9, 30), PAL["coral"], depth=3)])


def style_12():
    """Half-up long hair with a bow on the crown."""
    c = "#C08A5B"
    side = waves((152, 310), (150, 640), 6, 3)
    back = g.spline(F.sym([(300, 106)] + arc(24, 22, 270, 182)[1:] + side + [(172, 664, 1), (210, 648), (240, 664, 1), (300, 660)]))
    front = g.spline([(300, 104)] + arc(18, 14, 270, 186)[1:] + [(172, 268), (184, 320, 1), (190, 270), (198, 236), (226, 226), (256, 214),
                      (290, 192), (318, 170), (334, 160, 1), (352, 176), (382, 200), (404, 240), (414, 270), (416, 320, 1), (428, 270)]
                     + list(reversed(arc(18, 14, 270, 354)[1:])))
    lines = [[(330, 116), (290, 150), (240, 200)], [(350, 124), (380, 170), (408, 240)], [(262, 114), (216, 150), (192, 220)]]
    bl = mirror_lines([[(170, 330), (168, 500), (176, 640)]])
    return pair(12, [hair_cut(back, shade(c, 0.08), bl)], [hair_cut(front, c, lines, {})] + bow(300, 104, 40, PAL["pink"]))


def style_13():
    """Space buns with straight bangs and loose ends."""
    c = "#B89AE6"
    back = msym([(300, 112)] + arc(18, 14, 270, 180)[1:] + [(168, 300), (188, 336), (240, 344), (300, 346)])
    bun = g.circle(212, 116, 42, 40)
    tailbits = g.spline([(186, 140, 1), (166, 170), (160, 220), (170, 270, 1), (176, 220), (190, 180)])
    front = msym([(300, 110)] + arc(16, 12, 270, 186)[1:] + [(176, 264), (186, 300, 1), (192, 260), (196, 222, 1), (230, 226), (264, 220),
                                                            (300, 224)])
    lines = mirror_lines([[(300, 118), (292, 170), (288, 218)], [(262, 118), (248, 170), (244, 218)], [(226, 130), (210, 180), (206, 220)]])
    wrap = [[(180, 100), (210, 90), (240, 104)], [(178, 124), (214, 134), (246, 122)]]
    return pair(13, [hair_cut(tailbits, shade(c, 0.06)), hair_cut(F.mirror(tailbits), shade(c, 0.06)), hair_cut(back, shade(c, 0.1))],
                [hair_cut(bun, c, wrap, {"r0": 44, "r1": 34, "a0": 200, "a1": 250, "cx": 212, "cy": 116}),
                 hair_cut(F.mirror(bun), c, mirror_lines(wrap)[2:]),
                 hair_cut(front, c, lines, {}),
                 Cut(g.star(248, 142, 11, 0.45), PAL["butter"], depth=3), Cut(g.star(352, 142, 11, 0.45), PAL["butter"], depth=3)])


def style_14():
    """Hime cut: blunt bangs, chin-length side locks, long straight back."""
    c = "#3A2A48"
    back = msym([(300, 104)] + arc(26, 26, 270, 180)[1:] + [(148, 320), (146, 500), (148, 700), (152, 730, 1), (300, 730)])
    front = msym([(300, 102)] + arc(24, 20, 270, 183)[1:] + [(160, 300), (162, 390), (166, 398, 1), (198, 398, 1), (196, 330), (194, 264),
                                                            (192, 228, 1), (300, 228)])
    lines = mirror_lines([[(300, 110), (298, 180), (298, 224)], [(256, 112), (252, 170), (252, 224)], [(214, 124), (206, 176), (206, 224)],
                          [(180, 240), (178, 320), (180, 392)]])
    bl = mirror_lines([[(166, 420), (166, 600), (168, 720)]])
    return pair(14, [hair_cut(back, shade(c, 0.05), bl)],
                [hair_cut(front, c, lines, {"r0": 160, "r1": 142})])


STYLES = {0: style_0, 1: style_1, 2: style_2, 3: style_3, 4: style_4, 5: style_5, 6: style_6, 7: style_7, 8: style_8, 9: style_9,
          10: style_10, 11: style_11, 12: style_12, 13: style_13, 14: style_14}


def draw_hair(n):
    f = STYLES.get(n)
    return f() if f else None
