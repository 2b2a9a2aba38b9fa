"""The six growth stages of each crop: 32 units wide, standing on the bottom edge.

Stage pictures are world pictures (a 32-unit tile's outline). Each stage is a little taller than
the one before; the last shows the crop ripe, drawn by the crop's own icon function."""

import math

import palette
from catalog_art import crops
from catalog_art.shapes import leaf, mound, round_leaf, stalk
from catalog_art.svg import Svg, dark

STAGES = ("Stage0", "Stage1", "Stage2", "Stage3", "Stage4", "Stage5")

# Picture height of each stage; the first two stages are alike for every crop.
HEIGHTS = {
    "Carrot": (14, 18, 24, 30, 36, 44),
    "Lettuce": (14, 18, 20, 24, 28, 34),
    "Pumpkin": (14, 18, 22, 26, 32, 38),
    "Strawberry": (14, 18, 22, 28, 32, 36),
    "Potato": (14, 18, 24, 32, 38, 42),
    "Tomato": (14, 18, 24, 34, 44, 54),
    "Grape": (14, 18, 26, 36, 46, 56),
    "Corn": (14, 18, 26, 36, 48, 62),
    "Wheat": (14, 18, 20, 28, 38, 46),
}

ROUND_LEAVES = {"Lettuce", "Pumpkin", "Strawberry", "Grape"}


def flower(s, x, y, r, petal=palette.WHITE, heart=palette.YELLOW):
    for a in range(0, 360, 72):
        t = math.radians(a)
        s.circle(x + math.cos(t) * r * 0.75, y + math.sin(t) * r * 0.75, r * 0.55, petal,
                 width=s.ow * 0.7)
    s.circle(x, y, r * 0.45, heart, width=s.ow * 0.7)


def seedling(s, crop, h, size):
    """Stages 0 and 1: a shoot with two seed leaves."""
    base = h - 3
    top = base - size
    stalk(s, [(16, base), (16, top)], 1.6, palette.GRASS_DARK)
    draw = round_leaf if crop in ROUND_LEAVES else leaf
    draw(s, 16, top + 1, -55, size * 0.9, size * 0.38, palette.GRASS)
    draw(s, 16, top + 1, 55, size * 0.9, size * 0.38, palette.GRASS)


def carrot(s, stage, h):
    base = h - 3
    n, ln = {2: (3, 13), 3: (5, 18), 4: (6, 23), 5: (7, 28)}[stage]
    if stage >= 4:
        r = 4.5 if stage == 4 else 6.5
        s.begin("translate(16 %s)" % (base - 1))
        s.path("M%s 0 C%s %s %s %s 0 %s C%s %s %s %s %s 0 Z" % (
            -r, -r, -r * 0.9, -r * 0.5, -r * 1.2, -r * 1.25, r * 0.5, -r * 1.2, r, -r * 0.9, r),
            palette.ORANGE)
        s.path("M%s 0 C%s %s %s %s %s %s Z" % (r, r, -r * 0.9, r * 0.3, -r * 1.1, 0, -r * 0.2),
               dark(palette.ORANGE), stroke=False)
        s.end()
    for i in range(n):
        a = -60 + 120 * i / (n - 1)
        leaf(s, 16, base - (5 if stage >= 4 else 1), a * 0.8, ln * (1 - abs(a) / 240), 3.2,
             palette.GRASS)


def lettuce(s, stage, h):
    base = h - 3
    if stage == 5:
        with crops.placed(s, 16, base - 13, 0.5):
            s.begin("translate(-32 -36)")
            crops.lettuce(s)
            s.end()
        return
    n, ln, w = {2: (3, 9, 4), 3: (5, 12, 5), 4: (5, 15, 6)}[stage]
    for i in range(n):
        a = -70 + 140 * i / (n - 1)
        round_leaf(s, 16, base, a, ln, w, palette.GRASS)
    if stage == 4:
        s.shaded_ellipse(16, base - 6, 7, 6, palette.GRASS_LIGHT)


def pumpkin(s, stage, h):
    base = h - 3
    stalk(s, [(4, base - 1), (16, base - 2), (28, base - 1)], 1.4, palette.GRASS_DARK)
    leaves = {2: ((16, -20, 12),), 3: ((12, -35, 13), (20, 30, 13)),
              4: ((10, -40, 15), (22, 35, 15), (16, 0, 13)),
              5: ((6, -45, 14), (26, 45, 14), (16, -5, 12))}[stage]
    for x, a, ln in leaves:
        round_leaf(s, x, base - 2, a, ln, ln * 0.45, palette.GRASS)
    if stage == 3:
        s.path("M24 %s q3 -3 1 -6 q-2 -2 -3 1" % (base - 3), None, width=s.ow * 0.8)
    if stage == 4:
        flower(s, 8, base - 16, 3.5, palette.YELLOW, palette.ORANGE)
    if stage == 5:
        with crops.placed(s, 16, base - 9, 0.42):
            s.begin("translate(-32 -38)")
            crops.pumpkin(s)
            s.end()


def trefoil(s, x, y, ln, colour=palette.GRASS):
    for a in (-40, 0, 40):
        round_leaf(s, x, y, a, ln, ln * 0.4, colour)


def strawberry(s, stage, h):
    base = h - 3
    tops = {2: ((16, 12, 9),), 3: ((10, 16, 9), (22, 18, 9)),
            4: ((9, 20, 10), (23, 22, 10), (16, 26, 9)),
            5: ((8, 22, 10), (24, 24, 10), (16, 30, 9))}[stage]
    for x, t, ln in tops:
        stalk(s, [(16, base), (x, base - t + 6)], 1.2, palette.GRASS_DARK)
    for x, t, ln in tops:
        trefoil(s, x, base - t + 6, ln)
    if stage == 4:
        flower(s, 5, base - 6, 3)
        flower(s, 26, base - 8, 3)
    if stage == 5:
        for x, y in ((6, base - 5), (26, base - 6), (16, base - 8)):
            with crops.placed(s, x, y, 0.2):
                s.begin("translate(-32 -40)")
                crops.strawberry(s)
                s.end()


def potato(s, stage, h):
    base = h - 3
    n, ln = {2: (3, 12), 3: (5, 16), 4: (6, 19), 5: (6, 20)}[stage]
    colour = palette.GRASS if stage < 5 else "#8fb846"
    stalk(s, [(16, base), (16, base - ln * 0.8)], 1.6, palette.GRASS_DARK)
    for i in range(n):
        a = -75 + 150 * i / (n - 1)
        leaf(s, 16, base - ln * 0.3 - (i % 2) * 4, a, ln * (0.75 + 0.25 * (i % 2)), 4.5, colour)
    leaf(s, 16, base - ln * 0.7, 0, ln * 0.6, 4, colour)
    if stage == 4:
        for x, y in ((9, base - ln), (23, base - ln + 2), (16, base - ln * 1.3)):
            flower(s, x, y, 2.6, palette.WHITE, palette.YELLOW)
    if stage == 5:
        for x, y, k in ((7, base - 3, 0.2), (24, base - 2, 0.22)):
            with crops.placed(s, x, y, k):
                s.begin("translate(-32 -36)")
                crops.potato(s)
                s.end()


def stake(s, base, top, x=24):
    s.rect(x - 1.6, top, 3.2, base - top, palette.WOOD, rx=1.2)
    s.rect(x, top + 1, 1.6, base - top - 2, palette.WOOD_DARK, stroke=False)
    s.rect(x - 1.6, top, 3.2, base - top, None, rx=1.2)


def tomato(s, stage, h):
    base = h - 3
    height = {2: 14, 3: 24, 4: 35, 5: 44}[stage]
    top = base - height
    if stage >= 3:
        stake(s, base, top - 2)
    stalk(s, [(16, base), (15, base - height * 0.5), (16, top)], 1.8, palette.GRASS_DARK)
    for i, y in enumerate(range(int(base - height * 0.25), int(top), -7)):
        side = -1 if i % 2 == 0 else 1
        leaf(s, 16, y, side * 60, 10, 4, palette.GRASS)
    leaf(s, 16, top + 1, 0, 8, 3.5, palette.GRASS)
    if stage == 4:
        flower(s, 9, top + 12, 2.6, palette.YELLOW, palette.ORANGE)
        s.shaded_circle(22, top + 20, 3.4, palette.GRASS_LIGHT)
        s.shaded_circle(9, top + 26, 3.4, palette.GRASS_LIGHT)
    if stage == 5:
        for x, y in ((9, top + 14), (23, top + 21), (10, top + 30), (21, top + 34)):
            with crops.placed(s, x, y, 0.16):
                s.begin("translate(-32 -38)")
                crops.tomato(s)
                s.end()


def grape(s, stage, h):
    base = h - 3
    height = {2: 16, 3: 28, 4: 38, 5: 48}[stage]
    top = base - height
    if stage >= 3:
        stake(s, base, top, x=16)
    if stage >= 4:
        s.rect(3, top + 2, 26, 3.2, palette.WOOD, rx=1.2)
        s.rect(3, top + 3.6, 26, 1.6, palette.WOOD_DARK, stroke=False)
        s.rect(3, top + 2, 26, 3.2, None, rx=1.2)
    vine = [(16, base), (12, base - height * 0.35), (19, base - height * 0.65), (9, top + 3)]
    stalk(s, vine, 1.4, palette.WOOD_DARK)
    if stage >= 4:
        stalk(s, [(16, top + 4), (25, top + 3)], 1.2, palette.WOOD_DARK)
    leaves = {2: ((12, base - 8, -50), (18, base - 13, 45)),
              3: ((12, base - 10, -55), (19, base - 18, 50), (10, top + 5, -30)),
              4: ((7, top + 4, -70), (25, top + 4, 70), (12, base - 12, -50), (20, base - 22, 50)),
              5: ((6, top + 4, -70), (26, top + 4, 70), (12, base - 14, -50),
                  (20, base - 26, 50))}[stage]
    for x, y, a in leaves:
        round_leaf(s, x, y, a, 9, 4, palette.GRASS)
    if stage == 4:
        for x in (9, 23):
            for dx, dy in ((0, 0), (-2.5, 3), (2.5, 3), (0, 6)):
                s.circle(x + dx, top + 10 + dy, 2, palette.GRASS_LIGHT, width=s.ow * 0.7)
    if stage == 5:
        for x, y in ((9, top + 14), (24, top + 16)):
            with crops.placed(s, x, y, 0.28):
                s.begin("translate(-32 -34)")
                crops.grape(s)
                s.end()


def corn(s, stage, h):
    base = h - 3
    height = {2: 18, 3: 28, 4: 40, 5: 54}[stage]
    top = base - height
    if stage >= 3:
        stalk(s, [(16, base), (16, top + 4)], 2.4, palette.GRASS_DARK)
    n = {2: 3, 3: 4, 4: 6, 5: 7}[stage]
    for i in range(n):
        side = -1 if i % 2 == 0 else 1
        y = base - 2 - i * (height - 6) / n
        ln = 16 if stage >= 4 else 13
        leaf(s, 16, y, side * (40 + i * 4), ln, 3.2, palette.GRASS)
    if stage >= 4:
        for a in (-25, 0, 25):
            leaf(s, 16, top + 6, a, 8, 1.8, palette.GOLD if stage == 5 else palette.SAND_DARK,
                 highlight=False)
    if stage == 5:
        with crops.placed(s, 21, base - 22, 0.3, rotate=10):
            s.begin("translate(-32 -36)")
            crops.corn(s)
            s.end()


def wheat(s, stage, h):
    base = h - 3
    height = {2: 14, 3: 22, 4: 32, 5: 40}[stage]
    colour = palette.GOLD if stage == 5 else palette.GRASS
    stem = palette.GOLD_DARK if stage == 5 else palette.GRASS_DARK
    xs = (7, 11.5, 16, 20.5, 25)
    for i, x in enumerate(xs):
        lean = (x - 16) * 0.35
        tip = (x + lean, base - height + abs(i - 2) * 3)
        if stage <= 3:
            if i % 2 == 0:
                leaf(s, x, base, lean * 3, height - abs(i - 2) * 3, 3.2, palette.GRASS,
                     highlight=False)
            continue
        stalk(s, [(x, base), tip], 1.1, stem)
        droop = 2 if stage == 5 else 0
        s.begin("translate(%s %s) rotate(%s)" % (tip[0], tip[1], lean * 4 + droop * (i - 2)))
        for k in range(3):
            for side in (-1, 1):
                s.ellipse(side * 1.6, -k * 3.4, 1.5, 2.4, colour, width=s.ow * 0.7)
        s.ellipse(0, -10.5, 1.3, 2.2, colour, width=s.ow * 0.7)
        s.end()
    if stage >= 4:
        leaf(s, 10, base, -35, 12, 2.2, palette.GRASS, highlight=False)
        leaf(s, 22, base, 35, 12, 2.2, palette.GRASS, highlight=False)


GROW = {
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


def stage_picture(crop, stage):
    h = HEIGHTS[crop][stage]
    s = Svg(32, h)
    if stage == 0:
        seedling(s, crop, h, 5)
    elif stage == 1:
        seedling(s, crop, h, 7)
    else:
        GROW[crop](s, stage, h)
    mound(s, 16, h, 10 if stage < 3 else 12, 1.6)
    return s
