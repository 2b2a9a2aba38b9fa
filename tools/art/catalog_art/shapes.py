"""Shapes the catalog pictures share: leaves, stalks, soil mounds, sparkles."""

import palette
from catalog_art.svg import dark, light, num


def leaf(s, x, y, angle, length, width, colour, highlight=True):
    """A pointed leaf growing from (x, y), `angle` degrees clockwise from straight up."""
    s.begin("translate(%s %s) rotate(%s)" % (num(x), num(y), num(angle)))
    full = "M0 0 Q%s %s 0 %s Q%s %s 0 0 Z" % (
        num(width), num(-length * 0.45), num(-length), num(-width), num(-length * 0.45))
    half = "M0 0 Q%s %s 0 %s Q%s %s 0 0 Z" % (
        num(width), num(-length * 0.45), num(-length), num(width * 0.2), num(-length * 0.5))
    s.path(full, colour, stroke=False)
    s.path(half, dark(colour), stroke=False)
    if highlight and length >= 9:
        s.ellipse(-width * 0.35, -length * 0.5, width * 0.16, length * 0.16, light(colour),
                  stroke=False)
    s.path(full, None)
    s.end()


def round_leaf(s, x, y, angle, length, width, colour):
    """A broad, blunt leaf (lettuce, pumpkin, grape) growing from (x, y)."""
    s.begin("translate(%s %s) rotate(%s)" % (num(x), num(y), num(angle)))
    full = "M0 0 C%s %s %s %s 0 %s C%s %s %s %s 0 0 Z" % (
        num(width * 1.2), num(-length * 0.15), num(width * 1.1), num(-length * 1.05), num(-length),
        num(-width * 1.1), num(-length * 1.05), num(-width * 1.2), num(-length * 0.15))
    half = "M0 0 C%s %s %s %s 0 %s C%s %s %s %s 0 0 Z" % (
        num(width * 1.2), num(-length * 0.15), num(width * 1.1), num(-length * 1.05), num(-length),
        num(width * 0.3), num(-length * 0.7), num(width * 0.2), num(-length * 0.3))
    s.path(full, colour, stroke=False)
    s.path(half, dark(colour), stroke=False)
    s.ellipse(-width * 0.45, -length * 0.6, width * 0.22, length * 0.16, light(colour),
              stroke=False)
    s.path(full, None)
    s.end()


def stalk(s, points, width, colour=palette.GRASS_DARK):
    """A stem along `points`: an outlined band of `width` units."""
    s.polyline(points, palette.OUTLINE, width + 2 * s.ow)
    s.polyline(points, colour, width)


def mound(s, cx, base_y, rx, ry):
    """The little heap of soil a plant grows out of, resting on base_y."""
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(cx - rx), num(base_y), num(cx - rx * 0.6), num(base_y - ry * 2.0), num(cx),
        num(base_y - ry * 2.0), num(cx + rx * 0.6), num(base_y - ry * 2.0), num(cx + rx),
        num(base_y))
    shade = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(cx), num(base_y), num(cx + rx * 0.2), num(base_y - ry * 1.2), num(cx + rx * 0.5),
        num(base_y - ry * 1.45), num(cx + rx * 0.8), num(base_y - ry * 0.9), num(cx + rx),
        num(base_y))
    s.path(d, palette.SOIL, stroke=False)
    s.path(shade, palette.SOIL_DARK, stroke=False)
    s.ellipse(cx - rx * 0.45, base_y - ry * 1.1, rx * 0.18, ry * 0.35, palette.SOIL_LIGHT,
              stroke=False)
    s.path(d, None)


def sparkle(s, x, y, r, colour=palette.WHITE):
    """A four-pointed glint."""
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(x), num(y - r), num(x + r * 0.2), num(y - r * 0.2), num(x + r), num(y),
        num(x + r * 0.2), num(y + r * 0.2), num(x), num(y + r),
        num(x - r * 0.2), num(y + r * 0.2), num(x - r), num(y),
        num(x - r * 0.2), num(y - r * 0.2), num(x), num(y - r))
    s.path(d, colour, stroke=False)


def eye(s, x, y, r):
    """A round dark eye with a white glint."""
    s.circle(x, y, r, palette.OUTLINE, stroke=False)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.4, palette.WHITE, stroke=False)
