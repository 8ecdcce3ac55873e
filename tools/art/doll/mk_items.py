"""The make-up catalogue: default face (number 0) and every eye, lip, brow, blush and earring."""
from makeup import EyeStyle, BrowStyle, eyes_piece, brows_piece, lips_piece, blush_piece, earring_piece
from paper import PAL

EYES = {
    0: EyeStyle(w=50, h=52),
}

BROWS = {
    0: BrowStyle(),
}

LIPS = {
    0: ("smile", "#EE9AAE", {}),
}

BLUSH = {}
EARRINGS = {}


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
    from gen import Item
    import figure as F
    pc = earring_piece("Earrings_%d" % n, EARRINGS[n])
    # one picture on both ears: the right one is the left moved across the face
    return Item("Earrings", n, [pc], placements=[("left", pc, 0.0), ("right", pc, 2 * (F.CX - F.EAR["x"] - 1))])
