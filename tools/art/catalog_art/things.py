"""Seed packets, produce, feed, tools and tile items, each drawn in a 64 x 64 design box."""

import math

import palette
from catalog_art import crops
from catalog_art.shapes import sparkle
from catalog_art.svg import dark, light, num

CROP_COLOUR = {
    "Carrot": palette.ORANGE,
    "Lettuce": palette.GRASS_LIGHT,
    "Pumpkin": crops.PUMPKIN,
    "Strawberry": palette.RED,
    "Potato": crops.POTATO,
    "Tomato": crops.TOMATO,
    "Grape": crops.GRAPE,
    "Corn": palette.YELLOW,
    "Wheat": palette.GOLD,
}

DUCK_EGG = "#cfe9e4"
MILK_CAP = palette.BLUE_BUTTON
GOAT_CAP = palette.GREEN_BUTTON
TRUFFLE = "#7a5238"
METAL = palette.STONE
IRON = "#5c636b"


def seed_packet(s, crop):
    body = "M12 12 L52 12 L54 56 Q54 60 50 60 L14 60 Q10 60 10 56 Z"
    s.path(body, palette.CREAM, stroke=False)
    s.path("M44 12 L52 12 L54 56 Q54 60 50 60 L46 60 Q48 40 44 12 Z", palette.SAND, stroke=False)
    band = CROP_COLOUR[crop]
    s.path("M10.6 46 L53.4 46 L54 56 Q54 60 50 60 L14 60 Q10 60 10 56 Z", band, stroke=False)
    s.path("M46 46 L53.4 46 L54 56 Q54 60 50 60 L46 60 Z", dark(band), stroke=False)
    s.path(body, None)
    s.line(10.6, 46, 53.4, 46)
    zig = "M12 12 " + " ".join("L%s %s" % (num(12 + i * 5), 7 if i % 2 else 12)
                                for i in range(1, 9)) + " Z"
    s.path(zig, palette.SAND_DARK)
    s.circle(32, 29, 15, palette.WHITE)
    with crops.placed(s, 32, 29, 0.42, outline=s.ow * 0.5):
        s.begin("translate(-32 -34)")
        crops.DRAW[crop](s)
        s.end()
    for x, a in ((22, -30), (32, 10), (42, 40)):
        s.begin("translate(%d 53) rotate(%d)" % (x, a))
        s.path("M0 -3.6 C2.6 -1.6 2.6 2.6 0 3.4 C-2.6 2.6 -2.6 -1.6 0 -3.6 Z", palette.CREAM,
               width=s.ow * 0.6)
        s.end()


def star(s, x, y, r):
    p = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.48
        p.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    s.polygon(p, palette.GOLD)
    sparkle(s, x - r * 0.25, y - r * 0.2, r * 0.3, light(palette.GOLD, 0.7))


def large_badge(s):
    star(s, 50, 14, 11)


def egg(s, colour=palette.WHITE, shade=palette.CLOUD_SHADE, spots=False):
    d = "M32 8 C46 8 52 30 52 40 C52 52 44 58 32 58 C20 58 12 52 12 40 C12 30 18 8 32 8 Z"
    s.path(d, colour, stroke=False)
    s.path("M52 40 C52 52 44 58 32 58 C24 58 18 55 15 50 C28 54 44 50 47 34 C47 28 46 22 44 18 "
           "C49 26 52 34 52 40 Z", shade, stroke=False)
    s.ellipse(24, 24, 4, 7, palette.WHITE if colour != palette.WHITE else light(shade, 0.9),
              stroke=False)
    if spots:
        for x, y, r in ((36, 24, 2), (26, 40, 2.4), (40, 44, 1.6)):
            s.circle(x, y, r, dark(colour, 0.25), stroke=False)
    s.path(d, None)


def bottle(s, cap):
    glass = "M24 18 L40 18 L40 24 C46 28 48 32 48 38 L48 54 Q48 58 44 58 L20 58 Q16 58 16 54 " \
            "L16 38 C16 32 18 28 24 24 Z"
    s.path(glass, palette.WHITE, stroke=False)
    s.path("M40 24 C46 28 48 32 48 38 L48 54 Q48 58 44 58 L38 58 C42 50 42 34 36 24 Z",
           palette.CLOUD_SHADE, stroke=False)
    s.rect(21, 26, 4, 18, light(palette.CLOUD_SHADE, 0.8), rx=2, stroke=False)
    s.path(glass, None)
    s.rect(22, 9, 20, 10, cap, rx=3)
    s.rect(34, 9, 8, 10, dark(cap), rx=2, stroke=False)
    s.rect(22, 9, 20, 10, None, rx=3)
    s.rect(16, 40, 32, 10, palette.SKY_TOP if cap == MILK_CAP else palette.GRASS_LIGHT,
           stroke=False)
    s.line(16, 40, 48, 40)
    s.line(16, 50, 48, 50)


def churn(s, cap):
    can = "M18 22 L46 22 L50 56 Q50 60 46 60 L18 60 Q14 60 14 56 Z"
    s.path(can, METAL, stroke=False)
    s.path("M38 22 L46 22 L50 56 Q50 60 46 60 L40 60 Q44 40 38 22 Z", palette.STONE_DARK,
           stroke=False)
    s.rect(20, 26, 4, 26, light(METAL, 0.6), rx=2, stroke=False)
    s.path(can, None)
    s.rect(14.5, 40, 35, 6, dark(METAL, 0.1))
    s.rect(24, 12, 16, 10, METAL)
    s.rect(20, 7, 24, 7, cap, rx=3)
    s.path("M16 28 Q8 30 9 36 Q10 40 15 40", None, width=s.ow * 1.3)
    s.path("M48 28 Q56 30 55 36 Q54 40 49 40", None, width=s.ow * 1.3)


def truffle(s):
    d = "M14 40 C10 30 18 18 30 18 C42 16 54 26 52 38 C54 50 42 58 32 56 C20 58 16 50 14 40 Z"
    s.path(d, TRUFFLE, stroke=False)
    s.path("M52 38 C54 50 42 58 32 56 C26 57 21 55 18 52 C30 54 44 50 46 32 C48 30 50 30 51 30 "
           "C52 33 52 36 52 38 Z", dark(TRUFFLE, 0.3), stroke=False)
    s.ellipse(26, 26, 6, 3.5, light(TRUFFLE, 0.3), stroke=False)
    s.path(d, None)
    for x, y in ((24, 36), (34, 30), (40, 42), (30, 46), (44, 32)):
        s.circle(x, y, 1.6, dark(TRUFFLE, 0.45), stroke=False)


def wool(s, colour=palette.CREAM, shade=palette.SAND, strand=palette.SAND_DARK):
    s.shaded_circle(32, 34, 22, colour, shade_colour=shade)
    for d in ("M16 26 Q30 19 44 15", "M12 37 Q32 27 51 24", "M16 48 Q34 38 54 35",
              "M27 55 Q40 49 50 46"):
        s.path(d, None, stroke=strand, width=s.ow * 0.8)
    s.path("M50 48 Q58 54 56 60", None, width=s.ow * 1.4)
    s.path("M50 48 Q58 54 56 60", None, stroke=colour, width=s.ow * 0.5)


def wool_bundle(s):
    with crops.placed(s, 18, 8, 0.55):
        wool(s, palette.WHITE, palette.CLOUD_SHADE, palette.STONE)
    with crops.placed(s, 4, 14, 0.75):
        wool(s)


def feed_sack(s):
    sack = "M16 20 C14 34 12 48 14 56 Q16 60 22 60 L42 60 Q48 60 50 56 C52 48 50 34 48 20 Z"
    s.path(sack, palette.SAND, stroke=False)
    s.path("M40 20 L48 20 C50 34 52 48 50 56 Q48 60 42 60 L38 60 C44 48 44 32 40 20 Z",
           palette.SAND_DARK, stroke=False)
    s.rect(19, 28, 4, 20, light(palette.SAND, 0.6), rx=2, stroke=False)
    s.path(sack, None)
    s.path("M16 20 C20 12 26 16 32 12 C38 16 44 12 48 20 C42 24 22 24 16 20 Z", palette.SAND)
    s.path("M18 21 Q32 26 46 21", None, stroke=palette.WOOD_DARK, width=s.ow * 1.2)
    s.circle(32, 40, 10, palette.YELLOW)
    s.line(32, 47, 32, 33, palette.GOLD_DARK, s.ow * 0.6)
    for y in (35, 39, 43):
        for side in (-1, 1):
            s.begin("translate(%s %s) rotate(%s)" % (num(32 + side * 2.4), y, side * 30))
            s.ellipse(0, 0, 1.6, 2.6, palette.GOLD, width=s.ow * 0.4)
            s.end()
    for x, y in ((10, 58), (56, 57), (52, 60)):
        s.ellipse(x, y, 2, 2.8, palette.GOLD, width=s.ow * 0.5)


def hay_bale(s):
    d = "M10 24 Q10 18 16 18 L48 18 Q54 18 54 24 L54 54 Q54 58 48 58 L16 58 Q10 58 10 54 Z"
    s.path(d, palette.GOLD, stroke=False)
    s.path("M46 18 L48 18 Q54 18 54 24 L54 54 Q54 58 48 58 L44 58 Q48 38 46 18 Z",
           palette.GOLD_DARK, stroke=False)
    s.rect(14, 22, 20, 4, palette.YELLOW, rx=2, stroke=False)
    s.path(d, None)
    for y in (30, 40, 50):
        s.path("M14 %d q6 -3 12 0 q6 3 12 0" % y, None, stroke=palette.GOLD_DARK,
               width=s.ow * 0.7)
    for x in (22, 42):
        s.rect(x - 2.5, 17, 5, 42, palette.WOOD, rx=1.5)
    for x, a in ((12, -30), (30, 10), (50, 30)):
        s.begin("translate(%s 18) rotate(%s)" % (x, a))
        s.line(0, 0, 0, -7, palette.GOLD_DARK, s.ow * 0.9)
        s.end()


def tool_handle(s, x1, y1, x2, y2):
    s.line(x1, y1, x2, y2, palette.OUTLINE, 7 + s.ow * 2)
    s.line(x1, y1, x2, y2, palette.WOOD, 7)
    s.line(x1 + 1.5, y1 + 1.5, x2 + 1.5, y2 + 1.5, palette.WOOD_DARK, 2.5)


def pickaxe(s):
    s.begin("rotate(35 32 34)")
    tool_handle(s, 32, 60, 32, 16)
    head = "M4 28 C14 10 50 10 60 28 C48 20 16 20 4 28 Z"
    s.path(head, METAL, stroke=False)
    s.path("M60 28 C48 20 16 20 4 28 C8 24 12 22 16 21 C30 18 46 19 60 28 Z",
           palette.STONE_DARK, stroke=False)
    s.path("M12 20 C20 15 28 14 34 14", None, stroke=light(METAL, 0.6), width=s.ow * 0.8)
    s.path(head, None)
    s.rect(26, 12, 12, 11, IRON, rx=2)
    s.end()


def sickle(s):
    tool_handle(s, 14, 58, 24, 40)
    blade = "M24 40 C10 26 16 8 34 6 C50 6 58 18 54 30 C50 20 42 14 34 15 C24 17 22 30 28 37 Z"
    s.path(blade, METAL, stroke=False)
    s.path("M54 30 C50 20 42 14 34 15 C28 16 25 20 24 25 C28 19 36 18 44 22 C48 24 52 27 54 30 Z",
           palette.STONE_DARK, stroke=False)
    s.path("M22 24 C22 14 28 10 36 9", None, stroke=light(METAL, 0.6), width=s.ow * 0.8)
    s.path(blade, None)
    s.rect(20, 36, 9, 7, IRON, rx=2)


def hammer(s):
    tool_handle(s, 20, 58, 36, 26)
    s.begin("rotate(27 38 20)")
    s.rect(20, 10, 36, 16, IRON, rx=3, stroke=False)
    s.rect(20, 19, 36, 7, dark(IRON, 0.3), rx=2, stroke=False)
    s.rect(24, 13, 16, 3, light(IRON, 0.4), rx=1.5, stroke=False)
    s.rect(20, 10, 36, 16, None, rx=3)
    s.rect(14, 12, 7, 12, METAL, rx=2)
    s.end()


def mud_block(s):
    """The mud terrain of the levels' tile set, as one block."""
    s.rect(8, 10, 48, 46, palette.MUD, rx=7, stroke=False)
    s.rect(8, 10, 48, 7, palette.MUD_LIGHT, rx=5, stroke=False)
    s.rect(8, 48, 48, 8, palette.MUD_DARK, rx=6, stroke=False)
    for y in (24, 34, 44):
        s.line(12, y - 2.2, 52, y - 2.2, palette.MUD_LIGHT, s.ow * 0.6)
        s.line(12, y, 52, y, palette.MUD_DARK, s.ow * 1.1)
    for x, y in ((18, 29), (40, 39), (30, 19)):
        s.circle(x, y, 1.5, palette.SAND_DARK, stroke=False)
    s.rect(8, 10, 48, 46, None, rx=7)


def wall_block(s):
    """The plank wall terrain of the levels' tile set, as one block."""
    s.rect(8, 10, 48, 46, palette.WOOD, rx=7, stroke=False)
    for x in (8, 32):
        s.rect(x + 3, 13, 4, 40, palette.WOOD_LIGHT, rx=2, stroke=False)
        s.rect(x + 18, 13, 4, 40, palette.WOOD_DARK, rx=2, stroke=False)
        s.path("M%d 30 q3 4 0 8" % (x + 14), None, stroke=palette.WOOD_DARK, width=s.ow * 0.6)
        for nx, ny in ((x + 6, 16), (x + 18, 16), (x + 6, 50), (x + 18, 50)):
            s.circle(nx, ny, 1.4, palette.OUTLINE, stroke=False)
    s.rect(8, 10, 48, 46, None, rx=7)
    s.line(32, 11, 32, 55)


PRODUCE = {
    "Egg": lambda s: egg(s),
    "Duck Egg": lambda s: egg(s, DUCK_EGG, dark(DUCK_EGG, 0.15), spots=True),
    "Milk": lambda s: bottle(s, MILK_CAP),
    "Goat Milk": lambda s: bottle(s, GOAT_CAP),
    "Truffle": truffle,
    "Wool": wool,
}

LARGE_PRODUCE = {
    "Egg": lambda s: egg(s, palette.GOLD, palette.GOLD_DARK),
    "Duck Egg": lambda s: egg(s, light(DUCK_EGG, 0.2), DUCK_EGG, spots=True),
    "Milk": lambda s: churn(s, MILK_CAP),
    "Goat Milk": lambda s: churn(s, GOAT_CAP),
    "Truffle": truffle,
    "Wool": wool_bundle,
}
