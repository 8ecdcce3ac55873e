"""The make-up catalogue: default face (number 0) and every eye, lip, brow, blush and earring."""
import figure as F
from item_types import Item
from makeup import EyeStyle, BrowStyle, eyes_piece, brows_piece, lips_piece, blush_piece, earring_piece

EYES = {
    0: EyeStyle(w=50, h=52),
    # sparkling blue with pink shimmer
    1: EyeStyle(iris="#4F8FE0", w=52, h=54, shadow="#F7A8C4", shadow_h=14, lashes=3, sparkle="round"),
    # green cat eye with a sharp winged liner
    2: EyeStyle(iris="#4FA882", w=52, h=46, lift=0.9, wing=13, lash_w=4.8, lashes=0, shadow="#CDEBD9", shadow_h=10),
    # smoky violet evening eye with glitter
    3: EyeStyle(iris="#8E6CC8", w=50, h=50, shadow="#8E6CC8", shadow2="#5E4590", shadow_h=20, glitter="#ffffff", lashes=3, lash_w=5.2,
                liner_lower="#6D4F9E", wing=6),
    # sweet doe eyes: round, droopy, long lashes above and below
    4: EyeStyle(iris="#A0694A", w=54, h=58, droop=1.0, lashes=3, lower_lashes=3, shadow="#FFC9A3", shadow_h=12, lid_round=1.1),
    # golden glam: amber iris, gold lid, bold lashes
    5: EyeStyle(iris="#C7892E", w=52, h=50, shadow="#F5C04E", shadow2="#E59A3A", shadow_h=18, lash_w=5.4, lashes=3, wing=8, glitter="#FFF4C2"),
    # fresh mint and teal, soft and wide
    6: EyeStyle(iris="#3FA9A0", w=54, h=54, shadow="#9FDEC4", shadow2="#7FCFE0", shadow_h=16, lashes=2, sparkle="round"),
    # idol star eyes: pink iris with star sparkles
    7: EyeStyle(iris="#E8739A", w=56, h=58, shadow="#C3A6E8", shadow_h=14, sparkle="star", lashes=3, lower_lashes=2),
    # romantic heart sparkles, rose liner
    8: EyeStyle(iris="#C0506E", w=52, h=54, shadow="#F7A8C4", shadow2="#E8739A", shadow_h=16, sparkle="heart", lashes=3, wing=5,
                liner_lower="#E8739A"),
}

BROWS = {
    0: BrowStyle(),
    1: BrowStyle(color="#6B4436", arch=0.9, thick=3.0, length=42, y=-3),                    # thin high arch
    2: BrowStyle(color="#5E3B32", shape="straight", thick=5.2, length=44, y=2, tail=1.1),    # soft straight, full
    3: BrowStyle(color="#3A2A48", arch=0.7, thick=5.6, length=46, tail=2.0),                 # bold dark arch
    4: BrowStyle(color="#9A6B4F", arch=0.4, thick=5.0, length=28, y=-2, tail=1.0),           # short round and cute
    5: BrowStyle(color="#D9A55A", arch=0.5, thick=4.6, length=42, feather=True),             # fluffy feathered blonde
    6: BrowStyle(color="#7A4A3A", shape="angled", arch=1.0, thick=4.4, length=44, tilt=0.6), # sharp angled
}

LIPS = {
    0: ("smile", "#EE9AAE", {}),
    1: ("smile", "#F46FA0", {}),                 # glossy bubblegum pink
    2: ("full", "#D8324E", {}),                  # classic red carpet red
    3: ("open", "#FF7F6E", {}),                  # happy coral grin
    4: ("full", "#9A3E6E", {"gloss": False}),    # matte berry
    5: ("pout", "#E8507A", {}),                  # rose heart pout
    6: ("smile", "#D9967E", {}),                 # nude gloss
    7: ("cat", "#FF9E7A", {}),                   # peachy cat smile
    8: ("o", "#B35FD6", {}),                     # violet idol "oh"
}

BLUSH = {
    1: ("round", "#F7A0B8"),       # soft pink rounds
    2: ("wide", "#FF8A80"),        # sun-kissed coral
    3: ("freckles", "#FFB08A"),    # peach with freckles
    4: ("sweep", "#C9A0E8"),       # lavender contour sweep
    5: ("hearts", "#F27BA0"),      # heart stickers
    6: ("lines", "#F58DA8"),       # shy lines with a sparkle
}
EARRINGS = {1: "pearl", 2: "hoop", 3: "star", 4: "heart", 5: "drop", 6: "cherry"}


def draw_eyes(n):
    st = EYES.get(n)
    return [eyes_piece("Eyes_%d" % n, st)] if st else None


def draw_eyebrows(n):
    st = BROWS.get(n)
    return [brows_piece("Eyebrows_%d" % n, st)] if st else None


def draw_lip(n):
    if n not in LIPS:
        return None
    kind, color, kw = LIPS[n]
    return [lips_piece("Lip_%d" % n, kind, color, **kw)]


def draw_blush(n):
    if n not in BLUSH:
        return None
    kind, color = BLUSH[n]
    return [blush_piece("Blush_%d" % n, kind, color)]


def draw_earrings(n):
    if n not in EARRINGS:
        return None
    pc = earring_piece("Earrings_%d" % n, EARRINGS[n])
    # one picture on both ears: the right one is the left moved across the face
    return Item("Earrings", n, [pc], placements=[("left", pc, 0.0), ("right", pc, 2 * (F.CX - F.EAR["x"] - 1))])
