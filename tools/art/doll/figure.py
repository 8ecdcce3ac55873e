"""The doll's landmarks (landmarks.json) and contour look-ups that every item is drawn against."""
import json
import os

from common import poly as g

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "landmarks.json"), encoding="utf-8") as f:
    L = json.load(f)

CX = L["cx"]
W, H = L["canvas"]


def _interp(table, y):
    if y <= table[0][0]:
        return table[0][1]
    for (y0, x0), (y1, x1) in zip(table, table[1:]):
        if y <= y1:
            t = (y - y0) / (y1 - y0) if y1 != y0 else 0
            return x0 + (x1 - x0) * t
    return table[-1][1]


def side(y):
    """Torso side (left) below the armpit."""
    return _interp(L["torso_side"], y)


def arm_out(y):
    return _interp(L["arm_outer"], y)


def arm_in(y):
    return _interp(L["arm_inner"], y)


def leg_out(y):
    return _interp(L["leg_outer"], y)


def leg_in(y):
    return _interp(L["leg_inner"], y)


def leg_mid(y):
    return (leg_out(y) + leg_in(y)) / 2


def leg_half(y):
    return (leg_in(y) - leg_out(y)) / 2


def m(x):
    """Mirror an x coordinate about the doll's axis."""
    return 2 * CX - x


def mirror(poly):
    """The polygon mirrored about the doll's axis."""
    return g.mirror_poly(poly, CX)


def sym(half):
    """A closed outline from its left half, symmetric about the doll's axis (see poly.sym)."""
    return g.sym(half, CX)


def head_outline():
    half = [tuple(p) for p in L["head"]["outline"]]
    return g.spline(sym(half))


def shoulder_pts():
    return [tuple(p) for p in L["shoulder_line"]]


HEAD = L["head"]
EYE_Y = L["eyes"]["y"]
EYE_DX = L["eyes"]["dx"]
BROW_Y = L["brows"]["y"]
BROW_DX = L["brows"]["dx"]
MOUTH = tuple(L["mouth"])
NOSE = tuple(L["nose"])
CHEEK_Y = L["cheeks"]["y"]
CHEEK_DX = L["cheeks"]["dx"]
EAR = L["ears"]
NECK = L["neck"]
SHOULDER = L["shoulder"]
ARMPIT = L["armpit"]
BUST = L["bust"]
WAIST = L["waist"]
HIP = L["hip"]
CROTCH = L["crotch"]
KNEE = L["knee"]
ANKLE = L["ankle"]
SOLE = L["sole"]
SLOTS = {k: tuple(v) for k, v in L["slots"].items()}
