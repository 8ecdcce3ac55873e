"""Avatars: round portraits (256 x 256) of the same doll-like girl with twelve hairstyles,
colours and accessories on a soft round backdrop. Everything is cut to the disc, so the
picture is round without clip paths."""
import math

from common.colour import PLUM, SKIN, SKIN_SHADE, dark, light
from common import poly
from common.path import Path, circle, clip, ellipse, heart, line, rounded_poly, rrect, smooth, sparkle, star
from common.svg import Document
from sticker import fill, stroke

S = 256
CX, CY, R = 128, 128, 114
DISC = poly.circle(CX, CY, R, 120)


def cut(p):
    """The piece limited to the disc; pieces already inside keep their curves."""
    pts = [q for pl in p.flatten(8) for q in pl]
    if all(math.hypot(q[0] - CX, q[1] - CY) <= R for q in pts):
        return p
    return clip(p, DISC, 8)


class Portrait:
    """Layers of paper pieces inside the disc, each layer with its own white edge."""

    def __init__(self):
        self.els = []

    def layer(self, parts, outline=4.0):
        """parts: list of (path, colour) cut to the disc; drawn over one shared white edge."""
        cutp = [(cut(p), c) for p, c in parts]
        edge = Path()
        for p, _ in cutp:
            edge = edge + p
        if outline:
            self.els.append(stroke(edge, "white", 2 * outline))
        for p, c in cutp:
            self.els.append(fill(p, c))
        return self

    def add(self, *els):
        self.els.extend(e for e in els if e)
        return self


# ------------------------------------------------------------ the face

def face_path():
    return smooth([(128, 62), (168, 68), (190, 100), (190, 142), (172, 178), (128, 196), (84, 178), (66, 142),
                   (66, 100), (88, 68)])


def eye(cx, cy, iris, flip=False, w=36, h=40):
    s = 1 if flip else -1  # towards the outer corner
    white = Path().M(cx - w / 2, cy).C(cx - w / 2, cy - h * 0.62, cx + w / 2, cy - h * 0.62, cx + w / 2, cy) \
        .C(cx + w / 2, cy + h * 0.55, cx - w / 2, cy + h * 0.55, cx - w / 2, cy).Z()
    els = [fill(white, "white"),
           fill(ellipse(cx, cy + 1, w * 0.38, h * 0.44), iris),
           fill(ellipse(cx, cy + 5, w * 0.3, h * 0.3), dark(iris, 0.18)),
           fill(ellipse(cx, cy + 2, w * 0.16, h * 0.2), PLUM),
           fill(circle(cx + 6 * s, cy - 6, 5), "white"),
           fill(circle(cx - 5 * s, cy + 9, 2.5), "white"),
           stroke(Path().M(cx - w / 2 - 2, cy + 1).C(cx - w / 2 + 2, cy - h * 0.64, cx + w / 2 - 2, cy - h * 0.64, cx + w / 2 + 2, cy - 1), PLUM, 5.5)]
    # outer lash flick
    ox = cx + (w / 2 + 1) * s
    els.append(stroke(Path().M(ox - 3 * s, cy - 6).Q(ox + 5 * s, cy - 10, ox + 8 * s, cy - 15), PLUM, 4))
    return els


def face(p, look):
    iris = look.get("eyes", "#B07A5A")
    p.layer([(face_path(), SKIN), (circle(66, 138, 11), SKIN), (circle(190, 138, 11), SKIN)])
    p.add(fill(ellipse(66, 140, 5, 6), SKIN_SHADE), fill(ellipse(190, 140, 5, 6), SKIN_SHADE),
          fill(cut(smooth([(186, 112), (190, 142), (172, 178), (128, 196), (150, 180), (174, 150)])), SKIN_SHADE, opacity=0.6))
    brow = dark(look["hair"], 0.15)
    p.add(stroke(Path().M(86, 104).Q(100, 96, 114, 101), brow, 5), stroke(Path().M(142, 101).Q(156, 96, 170, 104), brow, 5))
    p.add(*eye(100, 134, iris), *eye(156, 134, iris, flip=True))
    p.add(fill(ellipse(88, 162, 13, 7), "#F7A8C4", opacity=0.55), fill(ellipse(168, 162, 13, 7), "#F7A8C4", opacity=0.55))
    p.add(stroke(Path().M(125, 154).Q(128, 157, 131, 154), SKIN_SHADE, 3))
    if look.get("mouth") == "open":
        m = Path().M(114, 168).Q(128, 170, 142, 168).Q(140, 184, 128, 184).Q(116, 184, 114, 168).Z()
        p.add(fill(m, "#D0587F"), fill(Path().M(120, 178).Q(128, 172, 136, 178).Q(132, 184, 128, 184).Q(124, 184, 120, 178).Z(), "#F7A8C4"))
    else:
        p.add(stroke(Path().M(116, 168).Q(128, 178, 140, 168), "#D0587F", 4.5))


def body(p, look):
    top = look.get("top", "pink")
    p.layer([(rrect(114, 182, 28, 34, 8), SKIN_SHADE)], outline=0)
    sh = Path().M(30, 260).C(36, 226, 70, 212, 110, 208).Q(128, 222, 146, 208).C(186, 212, 220, 226, 226, 260).Z()
    p.layer([(sh, top)])
    p.add(fill(cut(Path().M(110, 208).Q(128, 232, 146, 208).Q(128, 216, 110, 208).Z()), dark(top, 0.15)))
    if look.get("collar"):
        c = look["collar"]
        p.layer([(Path().M(110, 208).Q(96, 224, 100, 236).Q(118, 232, 128, 218).Z(), c),
                 (Path().M(146, 208).Q(160, 224, 156, 236).Q(138, 232, 128, 218).Z(), c)], outline=2.5)


def backdrop(d, look):
    bg = look["bg"]
    d.add(fill(circle(CX + 4, CY + 6, R + 6), "shadow", opacity=0.14))
    d.add(fill(circle(CX, CY, R), bg))
    d.add(fill(cut(circle(CX - 30, CY - 40, 90)), light(bg, 0.35)))
    motif = look.get("motif", "dots")
    col = light(bg, 0.55)
    pts = [(62, 70), (196, 64), (40, 140), (214, 138), (70, 200), (190, 204), (128, 30), (100, 52), (160, 46)]
    for i, (x, y) in enumerate(pts):
        if motif == "hearts":
            d.add(fill(heart(x, y, 16), col, opacity=0.8))
        elif motif == "stars":
            d.add(fill(star(x, y, 10, 4.5, round_out=2, round_in=1), col, opacity=0.85))
        elif motif == "sparkles":
            d.add(fill(sparkle(x, y, 9), col, opacity=0.9))
        else:
            d.add(fill(circle(x, y, 6 if i % 2 else 4), col, opacity=0.8))


def rim(d, look):
    d.add(stroke(circle(CX, CY, R + 2), "white", 8))


# ------------------------------------------------------------ hair styles

def cap_back(top=36, side=60, bottom=170):
    """The hair mass behind the head."""
    return smooth([(128, top), (178, top + 10), (200 + (side - 60), 80), (206 + (side - 60), 130), (200, bottom),
                   (128, 150), (56, bottom), (50 - (side - 60), 130), (56 - (side - 60), 80), (78, top + 10)])


def bangs_soft(h):
    """Rounded fringe swept to one side."""
    return smooth([(62, 132), (60, 92), (84, 54), (128, 40), (176, 52), (198, 92), (196, 132), (184, 104),
                   (168, 90), (146, 98), (132, 84), (108, 100), (86, 96), (74, 110)])


def bangs_blunt():
    return Path().M(62, 134).C(56, 78, 88, 42, 128, 42).C(168, 42, 200, 78, 194, 134).L(182, 110).L(178, 100) \
        .Q(128, 108, 78, 100).L(74, 110).Z()


def bangs_part():
    """Middle parting with curtain bangs."""
    return Path().M(60, 150).C(52, 86, 84, 44, 128, 44).C(172, 44, 204, 86, 196, 150).C(188, 118, 168, 92, 134, 80) \
        .Q(130, 90, 128, 92).Q(126, 90, 122, 80).C(88, 92, 68, 118, 60, 150).Z()


def bangs_pixie():
    return Path().M(62, 126).C(54, 76, 90, 38, 136, 40).C(178, 42, 204, 80, 196, 126).C(190, 104, 178, 94, 164, 90) \
        .C(150, 100, 120, 104, 92, 96).C(80, 104, 70, 112, 62, 126).Z()


def inside(path, color, w, opacity=None):
    """Stroke only the runs of a line that stay inside the disc."""
    pts = path.flatten(12)
    if not pts:
        return ""
    runs, cur = [], []
    for q in pts[0] if len(pts) == 1 else [q for pl in pts for q in pl]:
        if math.hypot(q[0] - CX, q[1] - CY) <= R - w / 2 - 1:
            cur.append(q)
        else:
            if len(cur) > 1:
                runs.append(cur)
            cur = []
    if len(cur) > 1:
        runs.append(cur)
    out = Path()
    for r in runs:
        out = out + line(*r)
    return stroke(out, color, w, opacity=opacity) if out.cmds else ""


def strand(p, hair, pts, w=3.5):
    p.add(inside(smooth(pts, closed=False), light(hair, 0.35), w, opacity=0.9))


def bow_at(p, x, y, s, col):
    lo = Path().M(x, y).C(x - 8 * s, y - 14 * s, x - 24 * s, y - 10 * s, x - 20 * s, y + 2 * s).C(x - 16 * s, y + 10 * s, x - 6 * s, y + 6 * s, x, y).Z()
    p.layer([(lo, col), (lo.mirror_x(x), col), (circle(x, y, 5 * s), dark(col, 0.15))], outline=3.5)


def style_bob(p, L):
    h = L["hair"]
    p.layer([(smooth([(128, 34), (184, 48), (208, 100), (210, 180), (188, 196), (170, 160), (128, 150), (86, 160),
                      (68, 196), (46, 180), (48, 100), (72, 48)]), h)])
    return lambda: (p.layer([(bangs_blunt(), h)]), strand(p, h, [(86, 64), (110, 52), (140, 50)]),
                    bow_at(p, 176, 60, 1.3, "rose"))


def style_long(p, L):
    h = L["hair"]
    p.layer([(Path().M(128, 36).C(190, 36, 212, 90, 214, 150).C(216, 200, 224, 240, 230, 262).L(26, 262)
              .C(32, 240, 40, 200, 42, 150).C(44, 90, 66, 36, 128, 36).Z(), h)])
    def front():
        p.layer([(bangs_part(), h)])
        p.layer([(Path().M(60, 110).C(54, 86, 70, 58, 102, 48).C(132, 40, 172, 44, 192, 72).C(196, 80, 198, 92, 196, 100)
                  .C(170, 60, 110, 52, 74, 86).C(68, 94, 64, 102, 60, 110).Z(), L.get("acc", "gold"))], outline=3)
        strand(p, h, [(140, 58), (164, 70), (180, 96)])
    return front


def style_ponytail(p, L):
    h = L["hair"]
    tail = smooth([(170, 50), (214, 40), (236, 90), (224, 150), (206, 190), (212, 140), (200, 100), (180, 80)])
    p.layer([(tail, h)])
    p.layer([(cap_back(38, 58, 150), h)])
    def front():
        p.layer([(bangs_soft(h), h)])
        p.layer([(ellipse(178, 58, 12, 16, 30), L.get("acc", "mint"))], outline=3)
        strand(p, h, [(90, 70), (112, 56), (140, 52)])
        strand(p, h, [(214, 70), (226, 100), (220, 130)])
    return front


def style_twintails(p, L):
    h = L["hair"]
    lt = smooth([(72, 70), (40, 80), (22, 140), (30, 210), (48, 250), (52, 200), (62, 150), (80, 110)])
    rt = lt.mirror_x(128)
    p.layer([(lt, h), (rt, h)])
    p.layer([(cap_back(38, 60, 150), h)])
    def front():
        p.layer([(bangs_blunt(), h)])
        for x in (70, 186):
            p.layer([(heart(x, 70, 26), L.get("acc", "rose"))], outline=3.5)
        strand(p, h, [(30, 150), (36, 190), (46, 230)])
        strand(p, h, [(226, 150), (220, 190), (210, 230)])
    return front


def style_topbun(p, L):
    h = L["hair"]
    p.layer([(circle(128, 30, 30), h)])
    p.layer([(cap_back(40, 56, 140), h)])
    def front():
        p.layer([(bangs_soft(h), h)])
        p.add(stroke(Path().arc(128, 30, 18, 18, 200, 330, move=True), light(h, 0.35), 4))
        p.layer([(rrect(100, 52, 56, 10, 5), L.get("acc", "pink"))], outline=3)
        # round glasses
        for x in (100, 156):
            p.add(stroke(circle(x, 136, 23), PLUM, 4))
        p.add(stroke(line((123, 132), (133, 132)), PLUM, 4))
    return front


def style_curly(p, L):
    h = L["hair"]
    blobs = []
    for i in range(13):
        a = math.radians(180 + i * 15 - 10)
        blobs.append((circle(128 + 92 * math.cos(a), 128 + 88 * math.sin(a) - 6, 30 - abs(i - 6) * 0.8), h))
    for x, y in ((44, 150), (212, 150), (52, 188), (204, 188)):
        blobs.append((circle(x, y, 26), h))
    p.layer(blobs + [(cap_back(36, 62, 170), h)])
    def front():
        fr = []
        ring = [(70, 104), (80, 84), (98, 70), (118, 64), (140, 64), (160, 70), (178, 84), (188, 104)]
        for x, y in ring:
            fr.append((circle(x, y, 17), h))
        p.layer(fr)
        for x, y in ring:
            p.add(stroke(Path().arc(x, y, 9, 9, 200, 300, move=True), light(h, 0.3), 3.5))
        for x in (62, 194):
            p.layer([(star(x, 168, 11, 5, round_out=2, round_in=1), L.get("acc", "gold"))], outline=2.5)
    return front


def style_pixie(p, L):
    h = L["hair"]
    p.layer([(cap_back(36, 56, 132), h)])
    def front():
        p.layer([(bangs_pixie(), h)])
        beret = smooth([(52, 74), (70, 34), (128, 14), (196, 28), (214, 62), (196, 74), (128, 66)])
        p.layer([(beret, L.get("acc", "rose")), (circle(134, 14, 7), dark(L.get("acc", "rose"), 0.1))], outline=4)
        p.add(stroke(Path().M(72, 60).Q(128, 48, 196, 62), dark(L.get("acc", "rose"), 0.12), 4))
    return front


def style_braids(p, L):
    h = L["hair"]
    parts = [(cap_back(38, 58, 150), h)]
    for side in (-1, 1):
        x0 = 128 + side * 70
        for k in range(5):
            parts.append((ellipse(x0 + side * (4 + k * 2), 162 + k * 22, 15, 14), h))
    p.layer(parts)
    def front():
        p.layer([(bangs_part(), h)])
        for side in (-1, 1):
            x0 = 128 + side * 70
            for k in range(5):
                cx, cy = x0 + side * (4 + k * 2), 162 + k * 22
                p.add(inside(Path().M(cx - 10, cy - 4).Q(cx, cy + 6, cx + 10, cy - 4), dark(h, 0.15), 3))
        flowers = []
        for i, x in enumerate((68, 94, 122, 150, 178)):
            y = 62 - 14 * math.sin(math.pi * (i + 0.5) / 5)
            col = ("#FFFFFF", "#FFC9A3", "#F7A8C4", "#FFE49A", "#C3A6E8")[i]
            for a in range(5):
                r = math.radians(a * 72 - 90)
                flowers.append((circle(x + 8 * math.cos(r), y + 8 * math.sin(r), 7), col))
        p.layer(flowers, outline=3)
        for i, x in enumerate((68, 94, 122, 150, 178)):
            y = 62 - 14 * math.sin(math.pi * (i + 0.5) / 5)
            p.add(fill(circle(x, y, 5), "gold"))
    return front


def style_waves(p, L):
    h = L["hair"]
    wave = Path().M(128, 34).C(196, 34, 214, 96, 206, 140).C(200, 170, 226, 190, 214, 220).C(206, 240, 224, 250, 230, 262) \
        .L(26, 262).C(32, 250, 50, 240, 42, 220).C(30, 190, 56, 170, 50, 140).C(42, 96, 60, 34, 128, 34).Z()
    p.layer([(wave, h)])
    def front():
        p.layer([(bangs_soft(h).mirror_x(128), h)])
        strand(p, h, [(46, 150), (38, 180), (50, 210)])
        strand(p, h, [(210, 150), (218, 180), (206, 210)])
        shell = Path().M(84, 70).C(74, 52, 88, 40, 100, 46).C(112, 40, 122, 54, 112, 70).Q(98, 78, 84, 70).Z()
        p.layer([(shell, L.get("acc", "pink"))], outline=3)
        for a in (-30, 0, 30):
            p.add(stroke(line((98, 72), (98 + 14 * math.sin(math.radians(a)), 72 - 22 * math.cos(math.radians(a)))),
                         dark(L.get("acc", "pink"), 0.15), 2.5))
    return front


def style_sidetail(p, L):
    h = L["hair"]
    tail = smooth([(64, 96), (30, 120), (20, 180), (34, 236), (54, 200), (60, 160), (80, 130)])
    p.layer([(tail, h)])
    p.layer([(cap_back(40, 56, 140), h)])
    def front():
        p.layer([(bangs_soft(h).mirror_x(128), h)])
        cap = L.get("acc", "blue")
        crown = Path().M(60, 92).C(56, 40, 96, 18, 132, 20).C(172, 22, 198, 50, 196, 92).Q(128, 76, 60, 92).Z()
        brim = Path().M(130, 84).C(170, 74, 214, 78, 236, 94).C(220, 104, 180, 100, 136, 98).Z()
        p.layer([(crown, cap), (brim, dark(cap, 0.12)), (circle(130, 22, 6), dark(cap, 0.15))], outline=4)
        p.add(fill(star(112, 52, 13, 6, round_out=2, round_in=1), "white"))
        p.layer([(ellipse(60, 108, 10, 13, -30), L.get("acc2", "pink"))], outline=3)
    return front


def style_spacebuns(p, L):
    h = L["hair"]
    p.layer([(circle(70, 50, 28), h), (circle(186, 50, 28), h)])
    p.layer([(cap_back(46, 58, 150), h)])
    def front():
        p.layer([(bangs_blunt(), h)])
        for x in (70, 186):
            p.add(stroke(Path().arc(x, 50, 17, 17, 200, 300 if x < 128 else 250, move=True), light(h, 0.35), 4))
        for (x, y) in ((52, 76), (204, 76), (100, 26), (156, 26)):
            p.layer([(star(x, y, 10, 4.5, round_out=2, round_in=1), L.get("acc", "gold"))], outline=2.5)
    return front


def style_princess(p, L):
    h = L["hair"]
    p.layer([(Path().M(128, 38).C(194, 38, 214, 100, 212, 160).C(210, 210, 222, 240, 228, 262).L(28, 262)
              .C(34, 240, 46, 210, 44, 160).C(42, 100, 62, 38, 128, 38).Z(), h)])
    def front():
        p.layer([(bangs_part(), h)])
        strand(p, h, [(56, 170), (50, 210), (56, 240)])
        strand(p, h, [(200, 170), (206, 210), (200, 240)])
        tiara = rounded_poly([(82, 62), (96, 40), (110, 52), (128, 22), (146, 52), (160, 40), (174, 62), (128, 54)],
                             [3, 3, 2, 3, 2, 3, 3, 8])
        p.layer([(tiara, "gold")], outline=3.5)
        p.add(fill(circle(128, 42, 6), "sky"), fill(circle(104, 52, 3.5), "pink"), fill(circle(152, 52, 3.5), "pink"),
              fill(circle(126, 40, 2), "white"))
    return front


LOOKS = [
    dict(style=style_bob, hair="#B9805C", eyes="#8E6CC8", bg="#F7A8C4", top="#FFFFFF", collar="#F7A8C4", motif="hearts"),
    dict(style=style_long, hair="#5A3A52", eyes="#B07A5A", bg="#C3A6E8", top="#FFE49A", acc="#F5C04E", mouth="open", motif="stars"),
    dict(style=style_ponytail, hair="#F5C86A", eyes="#5C9CE6", bg="#A9D4F5", top="#FF8A80", acc="#9FDEC4", motif="dots"),
    dict(style=style_twintails, hair="#F39BBE", eyes="#8E6CC8", bg="#9FDEC4", top="#C3A6E8", acc="#E8739A", mouth="open", motif="hearts"),
    dict(style=style_topbun, hair="#C0684A", eyes="#4FB6A8", bg="#FFC9A3", top="#9FDEC4", acc="#F7A8C4", motif="dots"),
    dict(style=style_curly, hair="#6B4433", eyes="#B07A5A", bg="#FFE49A", top="#E8739A", acc="#F5C04E", mouth="open", motif="sparkles"),
    dict(style=style_pixie, hair="#B49AE0", eyes="#8E6CC8", bg="#BFE8D8", top="#FFF4EA", collar="#C3A6E8", acc="#E8739A", motif="dots"),
    dict(style=style_braids, hair="#8A5A40", eyes="#4FB6A8", bg="#FFB8B0", top="#A9D4F5", motif="sparkles"),
    dict(style=style_waves, hair="#6CCBB6", eyes="#5C9CE6", bg="#D7C6F2", top="#F7A8C4", acc="#FFC9A3", mouth="open", motif="stars"),
    dict(style=style_sidetail, hair="#E8904E", eyes="#B07A5A", bg="#B9DCF8", top="#FFE49A", acc="#5C9CE6", acc2="#F7A8C4", motif="stars"),
    dict(style=style_spacebuns, hair="#6E9EE8", eyes="#E8739A", bg="#FFC2D8", top="#FFFFFF", collar="#A9D4F5", acc="#F5C04E", mouth="open", motif="sparkles"),
    dict(style=style_princess, hair="#FFE7B0", eyes="#8E6CC8", bg="#B79AE0", top="#F7A8C4", motif="sparkles"),
]


def avatar(n):
    L = LOOKS[n - 1]
    d = Document(S)
    backdrop(d, L)
    p = Portrait()
    front = L["style"](p, L)
    body(p, L)
    face(p, L)
    front()
    d.add(p.els)
    rim(d, L)
    return d


PIECES = {"avatar_%d" % n: (lambda n: (lambda: avatar(n)))(n) for n in range(1, 13)}
