"""The six animals, facing left, each frame the size of the animal's body box (the duck's twice
that, so a 12-unit duck can be seen on a phone; the game stands it on its body's bottom edge).

A pose says where the legs swing, how far the body bobs, where the head dips and the tail
points; the "Idle" frames breathe and look about, the "Walking" frames step in a diagonal gait."""

from collections import namedtuple

import palette
from catalog_art.shapes import eye
from catalog_art.svg import Svg, crescent, dark, light, num

Pose = namedtuple("Pose", "legs bob head tail")

# legs: swing in degrees of the near-front/far-back pair (the other pair swings the other way).
IDLE = (Pose(0, 0, 0, 0), Pose(0, 0.8, 1.2, 12))
WALK = (Pose(20, 0, 0, 0), Pose(0, -1.2, -0.6, 8), Pose(-20, 0, 0, 0), Pose(0, -1.2, -0.6, -8))

HOOF = dark(palette.STONE_DARK, 0.5)
COW_PATCH = dark(palette.WOOD_DARK, 0.2)
GOAT = "#efe6d4"
SHEEP_FACE = "#6b5a50"
CHICKEN_LEG = palette.ORANGE
BEAK = palette.ORANGE
DUCK = palette.YELLOW

# Canvas of each animal, close to its body box.
SIZES = {
    "Chicken": (32, 34),
    "Duck": (24, 24),
    "Cow": (80, 80),
    "Pig": (70, 80),
    "Goat": (70, 80),
    "Sheep": (80, 80),
}


def leg(s, x, y, length, width, angle, colour, hoof=HOOF):
    s.begin("translate(%s %s) rotate(%s)" % (num(x), num(y), num(angle)))
    s.rect(-width / 2, -2, width, length + 2, colour, rx=width / 2, stroke=False)
    s.rect(0, 0, width / 2, length, dark(colour), stroke=False)
    if hoof:
        s.rect(-width / 2, length - 3.5, width, 3.5, hoof, rx=1.2, stroke=False)
    s.rect(-width / 2, -2, width, length + 2, None, rx=width / 2)
    s.end()


def legs4(s, pose, front, back, hip_y, length, width, colour, hoof=HOOF, far=None):
    """Far legs first, darker; `front` and `back` are the hip x of each pair."""
    far_colour = far or dark(colour, 0.15)
    leg(s, front + 5, hip_y, length, width, -pose.legs * 0.8, far_colour, hoof)
    leg(s, back + 5, hip_y, length, width, pose.legs * 0.8, far_colour, hoof)


def legs4_near(s, pose, front, back, hip_y, length, width, colour, hoof=HOOF):
    leg(s, front, hip_y, length, width, pose.legs, colour, hoof)
    leg(s, back, hip_y, length, width, -pose.legs, colour, hoof)


def body(s, cx, cy, rx, ry, colour, shade=None):
    s.ellipse(cx, cy, rx, ry, colour, stroke=False)
    s.begin("translate(%s %s)" % (num(cx), num(cy)))
    s.path(crescent(rx, ry, 10, 170, 0.4), shade or dark(colour, 0.15), stroke=False)
    s.ellipse(-rx * 0.1, -ry * 0.55, rx * 0.45, ry * 0.18, light(colour, 0.5), stroke=False)
    s.end()
    s.ellipse(cx, cy, rx, ry, None)


def face_eyes(s, x, y, gap, r):
    eye(s, x - gap / 2, y, r)
    eye(s, x + gap / 2, y, r)


def cow(s, pose):
    b = pose.bob
    legs4(s, pose, 24, 60, 60 + b, 17, 8, palette.WHITE)
    # Tail with its tuft.
    tail = "M70 %s Q%s %s %s %s" % (num(46 + b), num(78 + pose.tail * 0.2), num(52 + b),
                                    num(76 + pose.tail * 0.3), num(64 + b))
    s.path(tail, None, width=s.ow * 2.4)
    s.path(tail, None, stroke=palette.WHITE, width=s.ow * 0.8)
    s.ellipse(76 + pose.tail * 0.3, 66 + b, 3, 4, COW_PATCH)
    body(s, 45, 50 + b, 30, 17, palette.WHITE, palette.CLOUD_SHADE)
    for d in ("M52 %s C60 %s 66 %s 64 %s C60 %s 54 %s 52 %s Z",
              "M30 %s C36 %s 40 %s 36 %s C32 %s 28 %s 30 %s Z"):
        ys = (36, 34, 44, 52, 56, 50, 36) if d.startswith("M52") else (38, 36, 42, 50, 52, 46, 38)
        s.path(d % tuple(num(y + b) for y in ys), COW_PATCH, width=s.ow * 0.8)
    s.ellipse(58, 65 + b, 7, 4, palette.PINK)
    legs4_near(s, pose, 24, 60, 60 + b, 17, 8, palette.WHITE)
    # Head, looking out of the picture, turned left.
    h = pose.head + b
    s.begin("translate(3 %s)" % num(h))
    for side in (-1, 1):
        s.ellipse(19 + side * 15, 27, 6, 3.4, palette.WHITE, width=s.ow)
        s.ellipse(19 + side * 15, 27, 3, 1.5, palette.PINK, stroke=False)
    for side in (-1, 1):
        s.path("M%s 20 Q%s 12 %s 10 Q%s 16 %s 22 Z" % (
            num(19 + side * 7), num(19 + side * 9), num(19 + side * 13), num(19 + side * 11),
            num(19 + side * 10)), palette.CREAM)
    s.path("M6 30 C6 16 32 16 32 30 C32 36 30 40 28 42 L10 42 C8 40 6 36 6 30 Z",
           palette.WHITE, stroke=False)
    s.path("M32 30 C32 36 30 40 28 42 L24 42 C28 36 28 28 26 20 C30 22 32 26 32 30 Z",
           palette.CLOUD_SHADE, stroke=False)
    s.path("M6 30 C6 16 32 16 32 30 C32 36 30 40 28 42 L10 42 C8 40 6 36 6 30 Z", None)
    s.path("M10 20 C14 17 18 18 19 21 C16 24 12 25 9 24 Z", COW_PATCH, width=s.ow * 0.8)
    face_eyes(s, 19, 30, 10, 2.2)
    s.ellipse(19, 43, 12, 7.5, palette.PINK, stroke=False)
    s.begin("translate(19 43)")
    s.path(crescent(12, 7.5, 10, 170, 0.4), dark(palette.PINK, 0.12), stroke=False)
    s.end()
    s.ellipse(15, 41, 4, 1.8, light(palette.PINK), stroke=False)
    s.ellipse(19, 43, 12, 7.5, None)
    s.ellipse(14.5, 44, 1.6, 2.2, dark(palette.PINK, 0.5), stroke=False)
    s.ellipse(23.5, 44, 1.6, 2.2, dark(palette.PINK, 0.5), stroke=False)
    s.end()


def pig(s, pose):
    b = pose.bob
    pink = palette.PINK
    legs4(s, pose, 24, 54, 64 + b, 13, 9, pink, hoof=dark(pink, 0.45))
    tail = "M66 %s q7 -3 4 -8 q-4 -3 -5 2 q0 5 6 4" % num(48 + b + pose.tail * 0.1)
    s.path(tail, None, width=s.ow * 2.6)
    s.path(tail, None, stroke=pink, width=s.ow * 1.0)
    body(s, 42, 54 + b, 26, 18, pink)
    legs4_near(s, pose, 24, 54, 64 + b, 13, 9, pink, hoof=dark(pink, 0.45))
    h = pose.head + b
    s.begin("translate(0 %s)" % num(h))
    for side in (-1, 1):
        s.path("M%s 30 L%s 16 L%s 28 Z" % (num(20 + side * 6), num(20 + side * 15),
                                           num(20 + side * 15)), pink)
        s.path("M%s 29 L%s 19 L%s 27 Z" % (num(20 + side * 8), num(20 + side * 13),
                                           num(20 + side * 13)), dark(pink, 0.2), stroke=False)
    s.shaded_circle(20, 40, 16, pink)
    face_eyes(s, 20, 35, 12, 2.2)
    s.ellipse(20, 45, 7.5, 5.5, light(pink, 0.3))
    s.ellipse(17.5, 45, 1.6, 2.4, dark(pink, 0.55), stroke=False)
    s.ellipse(22.5, 45, 1.6, 2.4, dark(pink, 0.55), stroke=False)
    s.ellipse(9, 42, 3, 1.8, light(palette.RED, 0.4), stroke=False, opacity=0.8)
    s.ellipse(31, 42, 3, 1.8, light(palette.RED, 0.4), stroke=False, opacity=0.8)
    s.end()


def goat(s, pose):
    b = pose.bob
    legs4(s, pose, 22, 52, 56 + b, 21, 6.5, GOAT)
    tail = "M62 %s l7 %s" % (num(42 + b), num(-6 + pose.tail * 0.2))
    s.path(tail, None, width=s.ow * 3)
    s.path(tail, None, stroke=GOAT, width=s.ow * 1.3)
    body(s, 40, 48 + b, 25, 14, GOAT, palette.SAND_DARK)
    legs4_near(s, pose, 22, 52, 56 + b, 21, 6.5, GOAT)
    h = pose.head + b
    s.begin("translate(0 %s)" % num(h))
    # Horns sweep back over the head.
    for x in (13, 24):
        horn = "M%s 14 C%s 4 %s 2 %s 6" % (num(x), num(x + 2), num(x + 9), num(x + 11))
        s.path(horn, None, width=s.ow * 3.2)
        s.path(horn, None, stroke=palette.STONE, width=s.ow * 1.5)
    for side in (-1, 1):
        s.ellipse(18 + side * 13, 19, 7, 3, GOAT, width=s.ow)
        s.ellipse(18 + side * 13, 19, 3.4, 1.3, palette.PINK, stroke=False)
    face = "M7 20 C7 10 29 10 29 20 C29 30 24 38 18 38 C12 38 7 30 7 20 Z"
    s.path(face, GOAT, stroke=False)
    s.path("M29 20 C29 30 24 38 18 38 C22 32 25 24 23 13 C27 14 29 17 29 20 Z",
           palette.SAND_DARK, stroke=False)
    s.ellipse(13, 16, 3, 2, palette.WHITE, stroke=False)
    s.path(face, None)
    s.path("M15 37 L18 46 L21 37 Z", dark(GOAT, 0.35), width=s.ow * 0.8)
    face_eyes(s, 18, 22, 9, 2)
    s.ellipse(15.5, 31, 1.2, 1.6, palette.OUTLINE, stroke=False)
    s.ellipse(20.5, 31, 1.2, 1.6, palette.OUTLINE, stroke=False)
    s.end()


def sheep(s, pose):
    b = pose.bob
    legs4(s, pose, 26, 58, 62 + b, 16, 6, SHEEP_FACE, hoof=dark(SHEEP_FACE, 0.5))
    puffs = ((26, 42, 11), (38, 36, 12), (52, 36, 12), (64, 42, 11), (68, 54, 10),
             (58, 62, 11), (42, 64, 11), (28, 58, 10))
    for x, y, r in puffs:
        s.circle(x, y + b, r + s.ow * 0.5, palette.OUTLINE, stroke=False)
    s.ellipse(46, 50 + b, 22, 14, palette.WHITE, stroke=False)
    for x, y, r in puffs:
        s.circle(x, y + b, r, palette.WHITE, stroke=False)
    for x, y, r in puffs[4:]:
        s.circle(x + 1, y + b + 1.5, r * 0.65, palette.CLOUD_SHADE, stroke=False)
    for x, y, r in puffs[:3]:
        s.circle(x - 2, y + b - 3, r * 0.35, palette.WHITE, stroke=False)
    s.ellipse(46, 52 + b, 18, 10, palette.WHITE, stroke=False)
    s.ellipse(40, 42 + b, 8, 3.5, light(palette.CLOUD_SHADE, 0.9), stroke=False)
    legs4_near(s, pose, 26, 58, 62 + b, 16, 6, SHEEP_FACE, hoof=dark(SHEEP_FACE, 0.5))
    h = pose.head + b
    s.begin("translate(0 %s)" % num(h))
    for side in (-1, 1):
        s.ellipse(18 + side * 13, 33, 7, 3.4, SHEEP_FACE)
    face = "M9 32 C9 22 27 22 27 32 C27 42 23 48 18 48 C13 48 9 42 9 32 Z"
    s.path(face, SHEEP_FACE, stroke=False)
    s.path("M27 32 C27 42 23 48 18 48 C22 42 24 34 22 25 C25 26 27 29 27 32 Z",
           dark(SHEEP_FACE, 0.3), stroke=False)
    s.path(face, None)
    for x, y, r in ((12, 24, 5), (18, 21, 6), (24, 24, 5)):
        s.circle(x, y, r, palette.WHITE)
    s.ellipse(17, 21, 3, 1.6, palette.WHITE, stroke=False)
    eye(s, 14, 34, 2)
    eye(s, 22, 34, 2)
    s.circle(13.4, 33.4, 0.9, palette.WHITE, stroke=False)
    s.path("M15.5 42 Q18 44 20.5 42", None, stroke=dark(SHEEP_FACE, 0.6), width=s.ow * 0.8)
    s.end()


def chicken(s, pose):
    b = pose.bob
    for sign, x in ((1, 16), (-1, 20)):
        a = sign * pose.legs
        s.begin("translate(%s %s) rotate(%s)" % (num(x), num(26 + b), num(a)))
        s.line(0, 0, 0, 7, palette.OUTLINE, 2.6 + s.ow)
        s.line(0, 0, 0, 7, CHICKEN_LEG, 1.6)
        s.path("M-3 7.5 L3 7.5", None, stroke=palette.OUTLINE, width=2.6 + s.ow * 0.5)
        s.path("M-3 7.5 L3 7.5", None, stroke=CHICKEN_LEG, width=1.4)
        s.end()
    tail = "M26 %s L31 %s L30 %s L28 %s Z" % (num(14 + b), num(8 + b + pose.tail * 0.1),
                                            num(16 + b), num(20 + b))
    s.path(tail, palette.WHITE)
    body(s, 19, 20 + b, 10.5, 8.5, palette.WHITE, palette.CLOUD_SHADE)
    s.path("M16 %s Q22 %s 26 %s Q22 %s 16 %s Z" % (num(19 + b), num(17 + b), num(20 + b),
                                                   num(26 + b), num(19 + b)),
           palette.CLOUD_SHADE, width=s.ow * 0.8)
    h = pose.head + b
    s.begin("translate(0 %s)" % num(h))
    s.path("M7 6 Q8 1 10 4 Q11 0 13 4 Q15 2 14.5 7 Z", palette.RED, width=s.ow * 0.8)
    s.path("M4 11 L0.5 12.5 L4 14.5 Z", BEAK, width=s.ow * 0.8)
    s.ellipse(5.5, 16, 1.6, 2.2, palette.RED, width=s.ow * 0.7)
    s.shaded_circle(9.5, 11, 6, palette.WHITE, shade_colour=palette.CLOUD_SHADE)
    s.path("M4 11 L0.5 12.5 L4 14.5 Z", BEAK, width=s.ow * 0.8)
    eye(s, 7.5, 9.5, 1.3)
    s.end()


def duck(s, pose):
    b = pose.bob * 0.5
    for sign, x in ((1, 8), (-1, 10.5)):
        s.begin("translate(%s %s) rotate(%s)" % (num(x), num(13 + b), num(sign * pose.legs)))
        s.path("M-1.6 2.2 L1.6 2.2", None, stroke=palette.OUTLINE, width=2.2)
        s.path("M-1.6 2.2 L1.6 2.2", None, stroke=BEAK, width=1.0)
        s.end()
    s.path("M13 %s L15.5 %s L14 %s Z" % (num(7.5 + b), num(6 + b + pose.tail * 0.05),
                                         num(10 + b)), DUCK, width=1.1)
    s.ellipse(9.5, 10 + b, 5.5, 4, DUCK, stroke=False)
    s.path("M9.5 %s A5.5 4 0 0 0 15 %s Q11 %s 9.5 %s Z" % (num(14 + b), num(10 + b),
                                                            num(12 + b), num(14 + b)),
           palette.GOLD, stroke=False)
    s.ellipse(9.5, 10 + b, 5.5, 4, None, width=1.1)
    h = pose.head * 0.6 + b
    s.begin("translate(0 %s)" % num(h))
    s.circle(5.5, 5.5, 3.6, DUCK, width=1.1)
    s.ellipse(4.6, 4.2, 1.3, 0.8, light(DUCK, 0.6), stroke=False)
    s.path("M2.5 5.6 Q0.2 5.8 0.6 7.2 Q2 7.8 3.2 7 Z", BEAK, width=0.9)
    s.circle(4.4, 4.8, 0.75, palette.OUTLINE, stroke=False)
    s.end()


DRAW = {
    "Chicken": chicken,
    "Duck": duck,
    "Cow": cow,
    "Pig": pig,
    "Goat": goat,
    "Sheep": sheep,
}

# Frame names of each animation, in order.
ANIMATIONS = {"Idle": IDLE, "Walking": WALK}


# Animals drawn on a larger grid than their box, then scaled down to it.
DRAWN_AT = {"Duck": (16, 16)}


def frame(animal, pose):
    w, h = SIZES[animal]
    s = Svg(w, h)
    dw, dh = DRAWN_AT.get(animal, (w, h))
    if (dw, dh) != (w, h):
        s.begin("scale(%s %s)" % (num(w / dw), num(h / dh)))
    DRAW[animal](s, pose)
    if (dw, dh) != (w, h):
        s.end()
    return s
