"""2-D affine matrices (a, b, c, d, e, f), as in SVG: x' = a x + c y + e, y' = b x + d y + f."""
import math

IDENTITY = (1, 0, 0, 1, 0, 0)


def translate(dx, dy):
    return (1, 0, 0, 1, dx, dy)


def scale(sx, sy=None, cx=0, cy=0):
    """Scaling about (cx, cy)."""
    sy = sx if sy is None else sy
    return (sx, 0, 0, sy, cx - sx * cx, cy - sy * cy)


def rotate(deg, cx=0, cy=0):
    """Rotation about (cx, cy); y points down, so positive degrees turn clockwise on screen."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)


def mul(m, n):
    """m after n."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
            a * E + c * F + e, b * E + d * F + f)


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def scale_of(m):
    """How much the matrix scales lengths (the square root of its area factor)."""
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
