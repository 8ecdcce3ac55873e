"""Pinnet's body: legs, torso with arms and neck, ears and head, in one skin picture."""
from common import poly as g
import figure as F
from common.colour import SKIN, SKIN_SHADE
from paper import Cut, Piece, fill

SKIN_LINE = "#E9A98E"


def skin_cut(poly, details=(), depth=12, over=()):
    return Cut(poly, SKIN, shade_amt=0.55, shade_color=SKIN_SHADE, light_amt=0.22, depth=depth,
               details=details, line_color=SKIN_LINE, over=over)


def leg_poly(left=True):
    L = F.L
    outer = [(x, y) for y, x in L["leg_outer"]]
    inner = [(x, y) for y, x in L["leg_inner"]]
    foot = [(x, y) for y, x in L["foot"]]
    pts = outer[:-1] + foot[:-1] + list(reversed(inner))[:-1] + [(inner[0][0] - 6, 760), (250, 735)]
    poly = g.spline(pts)
    return poly if left else F.mirror(poly)


def torso_poly():
    L = F.L
    half = [(300, 346), (279, 348)]
    half += [tuple(p) for p in L["shoulder_line"]]
    half += [(x, y) for y, x in L["arm_outer"][1:]]
    half += [(x, y) for y, x in L["hand"][1:-1]]
    inner = [(x, y) for y, x in L["arm_inner"]]
    half += list(reversed(inner))[:-1]
    half += [(inner[0][0], inner[0][1], 1)]
    half += [(x, y) for y, x in L["torso_side"][1:]]
    half += [(300, F.CROTCH)]
    return g.spline(F.sym(half))


def ear_poly(left=True):
    e = F.EAR
    poly = g.spline([(e["x"] + 6, 274), (e["x"] - 8, 276), (e["x"] - 14, 292), (e["x"] - 9, 312), (e["x"] + 2, e["lobe_y"] + 4), (e["x"] + 14, 312)])
    return poly if left else F.mirror(poly)


def body_poly():
    L = F.L
    half = [(300, 346), (F.CX - F.NECK["half"], 348)]
    half += [tuple(p) for p in L["shoulder_line"]]
    half += [(x, y) for y, x in L["arm_outer"][1:]]
    half += [(x, y) for y, x in L["hand"][1:-1]]
    inner = [(x, y) for y, x in L["arm_inner"]]
    half += list(reversed(inner))[:-1]
    half += [(inner[0][0], inner[0][1], 1)]
    half += [(x, y) for y, x in L["torso_side"][1:6]]
    half += [(x, y) for y, x in L["leg_outer"] if y > 760][:-1]
    half += [(x, y) for y, x in L["foot"]][:-1]
    half += [(x, y) for y, x in reversed(L["leg_inner"])][:-1]
    half += [(300, L["crotch"] + 2, 1)]
    return g.spline(F.sym(half))


def bust_piece():
    """Head and shoulders only: the backdrop of hair and make-up thumbnails."""
    p = Piece("bust", 10)
    torso = g.intersect(body_poly(), g.rect(0, 300, 600, 520))
    nh = F.NECK["half"]
    chin_shade = fill(g.spline([(300 - nh, 352), (300, 368), (300 + nh, 352), (300 + nh, 392), (300, 402), (300 - nh, 392)]), SKIN_SHADE, 0.9)
    if torso:
        p.add(skin_cut(max(torso, key=lambda q: abs(g.area(q))), over=[chin_shade]))
    _add_head(p)
    return p


def _add_head(p):
    for left in (True, False):
        ear = ear_poly(left)
        e = F.EAR
        inner = [(e["x"] - 4, 284), (e["x"] - 7, 296), (e["x"] - 2, 308)]
        if not left:
            inner = [(F.m(x), y) for x, y in inner]
        p.add(skin_cut(ear, details=[g.spline(inner, False)], depth=6))
    head = F.head_outline()
    nose = g.spline([(296, F.NOSE[1] - 4), (300, F.NOSE[1] + 1), (305, F.NOSE[1] - 3)], False)
    cheeks = [fill(g.ellipse(F.CX + s * F.CHEEK_DX, F.CHEEK_Y, 20, 11), "#F9B9B4", 0.35) for s in (-1, 1)]
    p.add(skin_cut(head, details=[nose], depth=16, over=cheeks))


def body_piece():
    p = Piece("body", 10)
    knee = F.KNEE
    knees = []
    for left in (True, False):
        kx = F.leg_mid(knee) + (-2 if left else 2)
        knee_line = [(kx - 9, knee + 4), (kx - 2, knee + 9), (kx + 7, knee + 6)]
        if not left:
            knee_line = [(F.m(x), y) for x, y in knee_line]
        knees.append(g.spline(knee_line, False))
    # collarbones and a soft shade under the chin
    clav = [g.spline([(260, 446), (274, 452), (287, 450)], False), g.spline([(340, 446), (326, 452), (313, 450)], False)]
    nh = F.NECK["half"]
    chin_shade = fill(g.spline([(300 - nh, 352), (300, 368), (300 + nh, 352), (300 + nh, 392), (300, 402), (300 - nh, 392)]), SKIN_SHADE, 0.9)
    p.add(skin_cut(body_poly(), details=clav + knees, over=[chin_shade]))
    _add_head(p)
    return p


HAND_TOP = 806


def hands_piece():
    """The hands again, above skirts and trousers (order 57), so they stay in sight beside wide
    skirts; the cut edge at the wrist has no outline, so the join does not show."""
    from paper import El, OUTLINE_W
    poly = body_poly()
    out = []
    for left in (True, False):
        p = Piece("hand_left" if left else "hand_right", 57)
        out.append(p)
        region = g.rect(100, HAND_TOP, 206, 905) if left else g.rect(394, HAND_TOP, 500, 905)
        parts = g.intersect(poly, region)
        if not parts:
            continue
        hand = max(parts, key=lambda q: abs(g.area(q)))
        n = len(poly)
        # the body's own contour below the wrist, as one open line
        idx = [i for i in range(n) if poly[i][1] > HAND_TOP + 0.5 and (poly[i][0] < 206 if left else poly[i][0] > 394)]
        idx.sort()
        # rotate so the run is contiguous
        runs = []
        for i in idx:
            if runs and i == runs[-1][-1] + 1:
                runs[-1].append(i)
            else:
                runs.append([i])
        line = [poly[i] for r in runs for i in r]
        cut = Cut(hand, SKIN, shade_amt=0.55, shade_color=SKIN_SHADE, light=False, depth=12, width=0)
        p.add(cut)
        p.add(El("line", [line], stroke="#ffffff", stroke_width=OUTLINE_W))
    return out
