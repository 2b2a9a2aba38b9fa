"""The nine harvested crops, each drawn in a 64 x 64 design box centred on (32, 32).

Every function draws with the picture's current outline weight, so the same crop serves the
64-unit icon, the 32-unit pickup and the fruit hanging on a mature plant (see `placed`)."""

import math

import palette
from catalog_art.shapes import leaf, round_leaf, stalk
from catalog_art.svg import crescent, dark, light, num

POTATO = "#d6a865"
GRAPE = palette.PURPLE
TOMATO = "#e9503f"
PUMPKIN = "#f08a2c"


class placed:
    """Draws inside a group moved to (x, y) and scaled by k, keeping the outline weight the
    picture uses at its own scale (or the given `outline`)."""

    def __init__(self, s, x, y, k, rotate=0.0, outline=None):
        self.s, self.x, self.y, self.k, self.rotate = s, x, y, k, rotate
        self.outline = outline

    def __enter__(self):
        self.saved = self.s.ow
        self.s.begin("translate(%s %s) rotate(%s) scale(%s)" % (
            num(self.x), num(self.y), num(self.rotate), num(self.k)))
        self.s.ow = (self.outline or self.saved) / self.k
        return self.s

    def __exit__(self, *exc):
        self.s.ow = self.saved
        self.s.end()


def carrot(s):
    s.begin("rotate(-28 32 36)")
    for a, ln in ((-38, 20), (-12, 25), (14, 22), (38, 17)):
        leaf(s, 32, 21, a, ln, 5.5, palette.GRASS)
    body = "M20 24 C20 16 44 16 44 24 C44 36 36 52 32 62 C28 52 20 36 20 24 Z"
    shade = "M44 24 C44 36 36 52 32 62 C34 50 38 36 36 22 C40 21 44 22 44 24 Z"
    s.path(body, palette.ORANGE, stroke=False)
    s.path(shade, dark(palette.ORANGE), stroke=False)
    s.ellipse(26, 27, 3, 5, light(palette.ORANGE), stroke=False)
    s.path(body, None)
    for x1, y1, x2 in ((23, 33, 29), (33, 40, 39), (26, 47, 31)):
        s.line(x1, y1, x2, y1, dark(palette.ORANGE, 0.45), s.ow * 0.7)
    s.end()


def lettuce(s):
    for a in (-62, 62, -30, 30):
        round_leaf(s, 32, 56, a, 34, 12, palette.GRASS)
    s.shaded_ellipse(32, 38, 17, 16, palette.GRASS_LIGHT)
    for d in ("M22 34 Q27 44 32 52", "M42 34 Q37 44 32 52"):
        s.path(d, None, width=s.ow * 0.7)
    round_leaf(s, 32, 56, 0, 22, 11, palette.GRASS)


def pumpkin(s):
    s.path("M33 18 Q34 10 40 8", None, width=s.ow * 2.6)
    s.path("M33 18 Q34 10 40 8", palette.WOOD_DARK, stroke=palette.WOOD_DARK, width=s.ow * 1.2)
    s.shaded_ellipse(19, 38, 13, 18, PUMPKIN, shade=False, highlight=False)
    s.shaded_ellipse(45, 38, 13, 18, PUMPKIN, shade=True, highlight=False)
    s.shaded_ellipse(32, 38, 15, 19, PUMPKIN)
    round_leaf(s, 36, 20, 60, 14, 6, palette.GRASS)


def strawberry(s):
    body = "M32 58 C18 50 10 36 14 26 C18 18 46 18 50 26 C54 36 46 50 32 58 Z"
    shade = "M32 58 C40 50 46 40 46 30 C48 28 50 26 50 26 C54 36 46 50 32 58 Z"
    s.path(body, palette.RED, stroke=False)
    s.path(shade, palette.RED_DARK, stroke=False)
    s.ellipse(22, 30, 4, 6, light(palette.RED), stroke=False, opacity=None)
    s.path(body, None)
    for x, y in ((24, 38), (32, 34), (40, 38), (28, 46), (36, 46), (32, 52), (20, 30), (44, 30)):
        s.ellipse(x, y, 1.3, 2, palette.YELLOW, stroke=False)
    for a in (-70, -30, 30, 70):
        leaf(s, 32, 22, a, 13, 4, palette.GRASS)
    s.rect(30.5, 10, 3, 11, palette.GRASS_DARK, rx=1.5)


def potato(s):
    body = "M12 36 C10 24 24 16 36 18 C50 20 56 30 54 40 C52 50 40 54 28 52 C18 50 13 44 12 36 Z"
    s.path(body, POTATO, stroke=False)
    s.path("M54 40 C52 50 40 54 28 52 C20 51 16 47 14 44 C24 48 40 48 48 38 C52 34 54 32 54 30 "
           "C55 33 55 37 54 40 Z", dark(POTATO), stroke=False)
    s.ellipse(24, 27, 6, 3.5, light(POTATO), stroke=False)
    s.path(body, None)
    for x, y in ((22, 38), (34, 30), (42, 42), (46, 28)):
        s.path("M%s %s q2 -2 4 0" % (num(x - 2), num(y)), None, width=s.ow * 0.8)


def tomato(s):
    s.shaded_ellipse(32, 38, 22, 19, TOMATO)
    for a in range(0, 360, 72):
        r = math.radians(a - 90)
        x, y = 32 + math.cos(r) * 4, 21 + math.sin(r) * 2.5
        leaf(s, x, y, a, 10, 3.5, palette.GRASS, highlight=False)
    s.rect(30.5, 11, 3, 10, palette.GRASS_DARK, rx=1.5)


def grape(s):
    stalk(s, [(32, 20), (32, 8), (38, 4)], 2.5, palette.WOOD_DARK)
    round_leaf(s, 33, 14, 60, 14, 6, palette.GRASS)
    rows = ((20, (22, 32, 42)), (29, (17, 27, 37, 47)), (38, (22, 32, 42)), (47, (27, 37)),
            (55, (32,)))
    for y, xs in rows:
        for x in xs:
            s.shaded_circle(x, y, 6.5, GRAPE)


def corn(s):
    s.begin("rotate(-30 32 32)")
    cob = "M32 8 C42 8 44 22 43 34 C42 46 38 56 32 58 C26 56 22 46 21 34 C20 22 22 8 32 8 Z"
    s.path(cob, palette.YELLOW, stroke=False)
    s.path("M32 8 C42 8 44 22 43 34 C42 46 38 56 32 58 C36 50 38 40 38 30 C38 20 36 12 32 8 Z",
           palette.GOLD, stroke=False)
    s.path(cob, None)
    for y in range(16, 54, 7):
        s.line(25, y, 39, y, palette.GOLD_DARK, s.ow * 0.6)
    for x in (28, 32, 36):
        s.line(x, 12, x, 54, palette.GOLD_DARK, s.ow * 0.6)
    husk_l = "M32 62 C18 56 14 40 18 24 C22 36 26 48 32 62 Z"
    husk_r = "M32 62 C46 56 50 40 46 24 C42 36 38 48 32 62 Z"
    s.path(husk_l, palette.GRASS, stroke=False)
    s.path(husk_r, palette.GRASS_DARK, stroke=False)
    s.path(husk_l, None)
    s.path(husk_r, None)
    s.end()


def wheat(s):
    for angle in (-22, 0, 22):
        s.begin("rotate(%s 32 56)" % angle)
        stalk(s, [(32, 58), (32, 24)], 1.6, palette.GOLD_DARK)
        for i, y in enumerate((10, 16, 22)):
            for side in (-1, 1):
                s.begin("translate(%s %s) rotate(%s)" % (num(32 + side * 3.2), num(y + i * 0.5),
                                                         num(side * 25)))
                s.ellipse(0, 0, 2.8, 4.6, palette.GOLD, stroke=False)
                s.path(crescent(2.8, 4.6, -40, 140, 0.5), palette.GOLD_DARK, stroke=False)
                s.ellipse(0, 0, 2.8, 4.6, None)
                s.end()
        s.ellipse(32, 6, 2.3, 4, palette.GOLD)
        s.end()
    s.rect(24, 40, 16, 6, palette.RED, rx=2)
    s.rect(24, 43, 16, 3, palette.RED_DARK, rx=1.5, stroke=False)
    s.rect(24, 40, 16, 6, None, rx=2)


DRAW = {
    "Carrot": carrot,
    "Lettuce": lettuce,
    "Pumpkin": pumpkin,
    "Strawberry": strawberry,
    "Potato": potato,
    "Tomato": tomato,
    "Grape": grape,
    "Corn": corn,
    "Wheat": wheat,
}
