"""Decorations standing on a mud tile, each with a lit ("ON") and a dark ("OFF") look."""

import palette
from catalog_art.shapes import sparkle
from catalog_art.svg import Svg, dark, light, num

IRON = "#4d545c"
GLASS_OFF = "#b9cbd8"
GLOW = palette.YELLOW
BULB_OFF = "#c9c2b4"

# Canvas of each decoration, standing on its bottom edge.
SIZES = {"Lamp Post": (32, 64), "Wooden Fence": (32, 32), "Garden Bench": (48, 32)}

# Frame names of each animation: the lit look flickers between two glows.
FRAMES = {"ON": ("On0", "On1"), "OFF": ("Off0",)}


def halo(s, x, y, r):
    s.circle(x, y, r, GLOW, stroke=False, opacity=0.3)
    s.circle(x, y, r * 0.68, light(GLOW, 0.4), stroke=False, opacity=0.45)


def lantern(s, x, y, w, h, lit, glow):
    """A small iron lantern whose glass box has its top-left corner at (x, y)."""
    if lit:
        halo(s, x + w / 2, y + h / 2, glow)
    glass = light(GLOW, 0.35) if lit else GLASS_OFF
    s.rect(x, y, w, h, glass, rx=1.5, stroke=False)
    s.rect(x + w * 0.6, y, w * 0.4, h, GLOW if lit else dark(GLASS_OFF, 0.15), stroke=False)
    if lit:
        s.ellipse(x + w / 2, y + h * 0.55, w * 0.18, h * 0.28, palette.WHITE, stroke=False)
    s.rect(x, y, w, h, None, rx=1.5)
    s.line(x + w / 2, y, x + w / 2, y + h, IRON, s.ow * 0.8)
    s.polygon([(x - 2, y), (x + w / 2, y - h * 0.45), (x + w + 2, y)], IRON)
    s.rect(x - 1, y + h, w + 2, 2.4, IRON, rx=1)


def lamp_post(s, lit, flicker):
    s.rect(10, 56, 12, 8, IRON, rx=2)
    s.rect(16, 56, 6, 8, dark(IRON, 0.3), rx=2, stroke=False)
    s.rect(10, 56, 12, 8, None, rx=2)
    s.rect(14, 20, 4, 37, IRON, rx=1.5)
    s.rect(16, 21, 2, 35, dark(IRON, 0.3), stroke=False)
    s.rect(12, 22, 8, 3, IRON, rx=1)
    lantern(s, 9, 8, 14, 12, lit, 15 if flicker == 0 else 13.5)
    s.circle(16, 3.2, 1.8, IRON)
    if lit:
        sparkle(s, 12.5, 12, 2, palette.WHITE)


def fence(s, lit, flicker):
    for y in (12, 21):
        s.rect(0, y, 32, 5, palette.WOOD_LIGHT, stroke=False)
        s.rect(0, y + 3, 32, 2, palette.WOOD, stroke=False)
        s.line(0, y, 32, y)
        s.line(0, y + 5, 32, y + 5)
    for x in (3, 23):
        post = "M%s 32 L%s 8 L%s 4 L%s 8 L%s 32 Z" % (num(x), num(x), num(x + 3), num(x + 6),
                                                    num(x + 6))
        s.path(post, palette.WOOD, stroke=False)
        s.rect(x + 4, 8, 2, 24, palette.WOOD_DARK, stroke=False)
        s.path(post, None)
    wire = "M6 9 Q16 15 26 9"
    s.path(wire, None, width=s.ow * 0.7)
    bulbs = ((10, 11.4), (16, 12.2), (22, 11.4))
    for i, (x, y) in enumerate(bulbs):
        if lit:
            s.circle(x, y + 1.5, 3.6 if (i + flicker) % 2 == 0 else 2.8, GLOW, stroke=False,
                     opacity=0.35)
        colour = (palette.YELLOW, palette.PINK, palette.SKY_TOP)[i] if lit else BULB_OFF
        s.ellipse(x, y + 1.5, 1.5, 2, colour, width=s.ow * 0.6)


def bench(s, lit, flicker):
    for x in (6, 38):
        s.rect(x, 20, 4, 12, IRON, rx=1)
    s.rect(4, 4, 5, 16, palette.WOOD_DARK, rx=1.5)
    s.rect(39, 4, 5, 16, palette.WOOD_DARK, rx=1.5)
    for y in (5, 11):
        s.rect(2, y, 44, 4.5, palette.WOOD, rx=1.5, stroke=False)
        s.rect(2, y + 2.5, 44, 2, palette.WOOD_DARK, stroke=False)
        s.rect(2, y, 44, 4.5, None, rx=1.5)
    s.rect(0, 18, 48, 5, palette.WOOD_LIGHT, rx=2, stroke=False)
    s.rect(0, 21, 48, 2, palette.WOOD, stroke=False)
    s.rect(4, 18.8, 14, 1.4, light(palette.WOOD_LIGHT, 0.5), rx=0.7, stroke=False)
    s.rect(0, 18, 48, 5, None, rx=2)
    lantern(s, 36, 10.5, 7, 6.5, lit, 9 if flicker == 0 else 8)


DRAW = {"Lamp Post": lamp_post, "Wooden Fence": fence, "Garden Bench": bench}


def frame(name, lit, flicker=0):
    w, h = SIZES[name]
    s = Svg(w, h)
    DRAW[name](s, lit, flicker)
    return s
