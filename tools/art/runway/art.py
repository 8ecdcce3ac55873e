"""The runway's own pictures (assets/art/runway/): the stage over the theme's backdrop (a
lighting truss, spotlight beams, the catwalk in perspective, the audience in silhouette), the
pools of light the dolls stand in, and the audience's reaction faces.

Paper cut-out style: flat pastel pieces, a white edge round every piece, one soft plum shadow
offset down and right, light from the top left. The audience is cut from dark paper, its edge
a thin lilac rim. SVG units are reference canvas units, y down.
"""
import math

from common import cutout
from common.colour import BUTTER, GOLD, PLUM, ROSE, SHADOW, SKY, WHITE
from common.cutout import fill, stroke
from common.path import circle, ellipse, heart, polygon, rrect, smooth, star
from common.svg import Document, path_d

W = 720            # the stage pictures span a screen's width
CATWALK_H = 820    # the floor picture: stage platform at the back, catwalk towards the viewer
AUDIENCE_W, AUDIENCE_H = 780, 250
BEAM_H = 1120
TRUSS_H = 110
LAMPS = (170, 550)            # the spotlights over the dolls, from the left edge
TARGETS = (210, 510)          # where their beams land: the dolls' centres
FACE = 96

CARPET, CARPET_LIGHT = "#F48FB6", "#FFC2D9"
STAGE, STAGE_EDGE = "#B79BE0", "#9B7FD0"
SEAT_BACK, SEAT_FRONT, RIM = "#5B3F78", "#3B2752", "#C9B4F2"


def sticker(pieces, outline=8, offset=(4, 6)):
    """The stage's cut-outs: thinner edges and shorter shadows than the tutorial's."""
    return cutout.sticker(pieces, outline, offset)


# ---------------------------------------------------------------- the stage

def truss():
    """The lighting bar across the top: a lattice beam with the two spotlights over the dolls and
    a smaller lamp at each end."""
    doc = Document(W, TRUSS_H)
    beam = rrect(-20, 8, W + 40, 30, 11)
    doc.add(sticker([(beam, "#8A78B8")], outline=6))
    for i in range(19):
        x = 10 + i * 40
        doc.add(stroke("M%d 12L%d 34" % (x, x + 20), "#6C5A9C", 4))
        doc.add(stroke("M%d 34L%d 12" % (x + 20, x + 40), "#6C5A9C", 4))
    doc.add(stroke("M-10 12H730M-10 34H730", WHITE, 3, 0.55))
    for x, size in ((40, 0.7), (LAMPS[0], 1.0), (W / 2, 0.7), (LAMPS[1], 1.0), (W - 40, 0.7)):
        body = rrect(x - 28 * size, 40, 56 * size, 44 * size, 16 * size)
        lens = ellipse(x, 40 + 46 * size, 24 * size, 12 * size)
        doc.add(sticker([(rrect(x - 6, 30, 12, 14, 4), "#6C5A9C"), (body, "#4F3F78"), (lens, BUTTER)], outline=6))
        doc.add(fill(ellipse(x - 7 * size, 40 + 43 * size, 9 * size, 4 * size), WHITE, 0.8))
    return doc.svg()


def beams():
    """Both spotlights' beams, from their lamps on the truss down to the dolls on the catwalk: soft
    cones, bright at the lamp and fading to nothing on the floor. Drawn slanted here, so the
    screen never turns a picture this large."""
    doc = Document(W, BEAM_H)
    top = 80
    for lamp, target in zip(LAMPS, TARGETS):
        for spread, opacity in ((1.0, 0.18), (0.72, 0.2), (0.42, 0.24)):
            paint = doc.linear(0, top, 0, BEAM_H, [(0, "#FFF6D8", opacity * 2.2), (0.55, BUTTER, opacity), (1, BUTTER, 0)])
            cone = polygon([(lamp - 22 * spread, top), (lamp + 22 * spread, top),
                            (target + 170 * spread, BEAM_H), (target - 170 * spread, BEAM_H)])
            doc.add(fill(cone, paint))
    return doc.svg()


def pool():
    """The pool of light on the floor round a doll's feet: stacked translucent ovals."""
    doc = Document(360, 110)
    for i in range(6):
        t = i / 5.0
        doc.add(fill(ellipse(180, 55, 176 - 110 * t, 52 - 30 * t), "#FFF3C4", 0.16))
    doc.add(fill(ellipse(180, 62, 80, 18), SHADOW, 0.18))
    return doc.svg()


def catwalk():
    """The floor: a lilac stage platform across the back with a row of footlights, and the pink
    catwalk running from it towards the audience, widening with the perspective, white-edged,
    with stripes of light across it and a runway light every few steps along both edges."""
    doc = Document(W, CATWALK_H)
    back = 150
    # The platform: its top face and the front edge below it.
    doc.add(sticker([(polygon([(-20, 40), (W + 20, 40), (W + 20, back), (-20, back)]), STAGE),
                     (polygon([(-20, back), (W + 20, back), (W + 20, back + 34), (-20, back + 34)]), STAGE_EDGE)],
                    outline=6))
    doc.add(fill(polygon([(-20, 40), (W + 20, 40), (W + 20, 60), (-20, 60)]), WHITE, 0.35))
    for i in range(13):
        x = 30 + i * 55
        doc.add(fill(circle(x, back + 17, 7), BUTTER), fill(circle(x - 2, back + 15, 3), WHITE, 0.9))
    # The catwalk: from the platform's edge down to the bottom of the picture.
    top_half, bottom_half = 170, 330
    cx = W / 2
    walk = polygon([(cx - top_half, back + 30), (cx + top_half, back + 30), (cx + bottom_half, CATWALK_H + 20),
                    (cx - bottom_half, CATWALK_H + 20)])
    side_l = polygon([(cx - bottom_half, CATWALK_H + 20), (cx - top_half, back + 30), (cx - top_half - 14, back + 34),
                      (cx - bottom_half - 34, CATWALK_H + 20)])
    side_r = polygon([(cx + bottom_half, CATWALK_H + 20), (cx + top_half, back + 30), (cx + top_half + 14, back + 34),
                      (cx + bottom_half + 34, CATWALK_H + 20)])
    doc.add(sticker([(side_l, "#D9679A"), (side_r, "#D9679A"), (walk, CARPET)], outline=8, offset=(0, 8)))
    # Stripes of light across the carpet, closer together towards the back.
    for k in range(1, 7):
        t = (k / 7.0) ** 1.6
        y0 = back + 30 + (CATWALK_H - back - 30) * t
        y1 = y0 + 10 + 26 * t
        h0 = top_half + (bottom_half - top_half) * (y0 - back - 30) / (CATWALK_H - back - 10)
        h1 = top_half + (bottom_half - top_half) * (y1 - back - 30) / (CATWALK_H - back - 10)
        doc.add(fill(polygon([(cx - h0, y0), (cx + h0, y0), (cx + h1, y1), (cx - h1, y1)]), CARPET_LIGHT, 0.55))
    # A bright centre line fading towards the back.
    paint = doc.linear(0, back + 30, 0, CATWALK_H, [(0, WHITE, 0.15), (1, WHITE, 0.55)])
    doc.add(fill(polygon([(cx - 6, back + 30), (cx + 6, back + 30), (cx + 16, CATWALK_H + 20), (cx - 16, CATWALK_H + 20)]), paint))
    # Runway lights along both edges.
    for k in range(9):
        t = (k + 0.5) / 9.0
        y = back + 40 + (CATWALK_H - back - 40) * t
        h = top_half + (bottom_half - top_half) * (y - back - 30) / (CATWALK_H - back - 10)
        r = 4 + 5 * t
        for x in (cx - h + 14 + 4 * t, cx + h - 14 - 4 * t):
            doc.add(fill(circle(x, y, r * 2.2), BUTTER, 0.25), fill(circle(x, y, r), "#FFF6D8"))
    return doc.svg()


def _person(x, base, size, seed):
    """One member of the audience seen from behind: head and shoulders, some with a bun or a
    bow, some with a raised hand or phone."""
    head_r = 26 * size
    shoulders = smooth([(x - 58 * size, base), (x - 52 * size, base - 44 * size), (x - 24 * size, base - 70 * size),
                        (x + 24 * size, base - 70 * size), (x + 52 * size, base - 44 * size), (x + 58 * size, base),
                        (x, base + 10)], closed=True)
    parts = [shoulders, circle(x, base - 92 * size, head_r)]
    kind = seed % 5
    if kind == 1:
        parts.append(circle(x + 4 * size, base - 124 * size, 12 * size))  # a bun
    elif kind == 3:
        parts.append(heart(x - 18 * size, base - 116 * size, 26 * size))  # a bow
    extra = None
    if seed % 4 == 2:  # a raised phone, its screen alight
        arm = polygon([(x + 30 * size, base - 60 * size), (x + 44 * size, base - 66 * size), (x + 62 * size, base - 150 * size),
                       (x + 50 * size, base - 156 * size)])
        parts.append(arm)
        parts.append(rrect(x + 40 * size, base - 196 * size, 34 * size, 50 * size, 6 * size))
        extra = rrect(x + 44 * size, base - 191 * size, 26 * size, 38 * size, 4 * size)
    elif seed % 6 == 5:  # a hand waving
        arm = polygon([(x - 30 * size, base - 60 * size), (x - 44 * size, base - 66 * size), (x - 70 * size, base - 150 * size),
                       (x - 56 * size, base - 156 * size)])
        parts += [arm, circle(x - 64 * size, base - 162 * size, 14 * size)]
    return parts, extra


def audience():
    """Two rows of the audience in silhouette along the bottom edge, the back row lighter."""
    doc = Document(AUDIENCE_W, AUDIENCE_H)
    rows = [(SEAT_BACK, 160, 0.86, 34, 0), (SEAT_FRONT, AUDIENCE_H + 6, 1.05, 0, 3)]
    for color, base, size, shift, seed0 in rows:
        shapes, screens = [], []
        x, i = -20 + shift, seed0
        while x < AUDIENCE_W + 60:
            parts, screen = _person(x, base, size * (0.94 + 0.12 * ((i * 7) % 3) / 2), i)
            shapes += parts
            if screen:
                screens.append(screen)
            x += 92 * size + ((i * 13) % 5) * 4
            i += 1
        d = "".join(path_d(s) for s in shapes)
        doc.add(stroke(d, RIM, 5, 0.8), fill(d, color))
        for s in screens:
            doc.add(fill(s, "#BFE6FF"), fill(s, WHITE, 0.35))
    # The front row's floor: the bottom edge stays dark even where shoulders part.
    doc.add(fill(polygon([(0, AUDIENCE_H - 14), (AUDIENCE_W, AUDIENCE_H - 14), (AUDIENCE_W, AUDIENCE_H), (0, AUDIENCE_H)]), SEAT_FRONT))
    return doc.svg()


# ---------------------------------------------------------------- the audience's reactions

def _face(extra):
    """A round butter face with a white edge; `extra` draws the expression."""
    c = FACE / 2
    out = sticker([(circle(c, c, 40), BUTTER)], outline=7, offset=(3, 4))
    out.append(fill(ellipse(c - 14, c - 18, 14, 8, -30), WHITE, 0.45))
    return out + extra(c)


def face_love():
    def eyes(c):
        return [fill(heart(c - 15, c - 8, 20), ROSE), fill(heart(c + 15, c - 8, 20), ROSE),
                stroke("M%g %gQ%g %g %g %g" % (c - 16, c + 12, c, c + 26, c + 16, c + 12), PLUM, 5)]
    return Document(FACE).add(_face(eyes)).svg()


def face_wow():
    def eyes(c):
        return [fill(ellipse(c - 14, c - 8, 6, 9), PLUM), fill(ellipse(c + 14, c - 8, 6, 9), PLUM),
                fill(ellipse(c, c + 17, 9, 11), PLUM), fill(ellipse(c, c + 20, 5, 5), "#E8739A")]
    return Document(FACE).add(_face(eyes)).svg()


def face_stars():
    def eyes(c):
        return [fill(star(c - 15, c - 8, 12, 5.5), GOLD), fill(star(c + 15, c - 8, 12, 5.5), GOLD),
                fill("M%g %gQ%g %g %g %gZ" % (c - 17, c + 10, c, c + 32, c + 17, c + 10), PLUM),
                fill(ellipse(c, c + 19, 7, 3), "#F48FB6")]
    return Document(FACE).add(_face(eyes)).svg()


def face_cry():
    def eyes(c):
        return [stroke("M%g %gQ%g %g %g %g" % (c - 22, c - 6, c - 14, c - 14, c - 6, c - 6), PLUM, 5),
                stroke("M%g %gQ%g %g %g %g" % (c + 6, c - 6, c + 14, c - 14, c + 22, c - 6), PLUM, 5),
                fill(smooth([(c - 16, c - 2), (c - 10, c + 14), (c - 16, c + 24), (c - 22, c + 14)]), SKY),
                stroke("M%g %gQ%g %g %g %g" % (c - 12, c + 22, c, c + 12, c + 12, c + 22), PLUM, 5)]
    return Document(FACE).add(_face(eyes)).svg()


def pictures():
    return {"truss": truss(), "beams": beams(), "pool": pool(), "catwalk": catwalk(), "audience": audience(),
            "face_love": face_love(), "face_wow": face_wow(), "face_stars": face_stars(), "face_cry": face_cry()}
