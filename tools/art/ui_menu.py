"""Main menu pictures: the sky backdrop, four drifting cloud strips and the title."""

import math
import random

import palette as P
import ui_parts as parts
from ui_svg import Svg, circle, fmt, group, light, mix, outline_width, path, polygon, rect

W, H = 640, 1424


def haze(c, t):
    return mix(c, P.SKY_BOTTOM, t)


def sky():
    s = Svg(W, H)
    g = s.vertical_gradient("sky", [(0, mix(P.SKY_TOP, P.BLUE_BUTTON, 0.35)), (0.5, P.SKY_TOP),
                                    (0.82, P.SKY_BOTTOM), (1, light(P.SKY_BOTTOM, 0.3))])
    s.add(rect(0, 0, W, H, fill=g))
    s.add(parts.sun(470, 250, 64, outline_width(64)))
    # faint far islands in the lower third: no outline, washed toward the sky
    rng = random.Random(11)
    for cx, ty, w, d, t in ((120, 1000, 150, 90, 0.6), (520, 1080, 200, 120, 0.52),
                            (300, 1190, 120, 70, 0.48)):
        # a hazy copse behind each lid
        for dx, r in ((-w * 0.24, w * 0.1), (-w * 0.1, w * 0.07), (w * 0.2, w * 0.085)):
            s.add(circle(cx + dx, ty - r * 0.6, r, fill=haze(P.GRASS_DARK, t + 0.05)))
        s.add(parts.island(cx, ty, w, d, 0, grass=haze(P.GRASS, t), rock=haze(P.SOIL, t - 0.05),
                           outline=False, rng=rng))
    for base, peaks, t in ((1330, [(80, 120, 140), (330, 90, 160), (580, 140, 150)], 0.6),
                           (1400, [(200, 110, 180), (470, 80, 140), (700, 120, 160)], 0.45)):
        s.add(polygon(parts.hill_points(-10, W + 10, base, peaks), fill=haze(P.GRASS, t)))
    return s


def clouds(width, height, seed, count, size_range, y_range, aspect=(1.6, 2.6)):
    s = Svg(width, height)
    rng = random.Random(seed)
    shapes = parts.cloud_strip(width, height, rng, count, size_range, y_range, aspect)
    s.add(parts.cloud_layer(shapes, outline_width(64), wrap=width))
    return s


def clouds_small():
    return clouds(W, 160, 21, 7, (26, 40), (60, 150), (1.5, 2.4))


def clouds_medium():
    return clouds(W, 220, 22, 4, (55, 75), (110, 205), (1.7, 2.4))


def clouds_big():
    return clouds(W, 320, 23, 2, (120, 150), (230, 305), (1.9, 2.3))


def clouds_ground(height=260, seed=24, body=P.CLOUD, shade=P.CLOUD_SHADE, outline=True):
    """A dense bank: a far row of puffs, a near row, and a solid lower part to the bottom edge."""
    s = Svg(W, height)
    rng = random.Random(seed)
    n = 9
    back, front = [], []
    for i in range(n):
        r = rng.uniform(48, 70)
        x = W * (i + 0.5) / n + rng.uniform(-12, 12)
        back.append(("c", x, height * 0.36 + rng.uniform(-18, 18) + (70 - r) * 0.5, r))
    for i in range(n):
        r = rng.uniform(40, 55)
        x = W * (i + 1.0) / n + rng.uniform(-10, 10)
        front.append(("c", x, height * 0.6 + rng.uniform(-10, 10), r))
    top = height * 0.68
    # the solid part, wider than the picture so that no rim shows at the sides
    front.append(("p", -400, top, W + 800, height))
    # a core from puff centre to puff centre down into the solid part fills the chinks between
    # the puffs; it starts at the last puff's copy one width left so that the copies join up
    for row in (back, front):
        centres = [(c[1], c[2]) for c in row if c[0] == "c"]
        core = [(centres[-1][0] - W, centres[-1][1])] + centres
        row.append(("k", core + [(centres[-1][0], top + 20), (centres[-1][0] - W, top + 20)]))
    sw = outline_width(64) if outline else 0
    s.add(parts.cloud_layer([("back", back), front], sw, body=body, shade=shade,
                            outline=P.OUTLINE if outline else None, wrap=W))
    return s


# --- title: chunky stroked letters ---

# Letter skeletons in a box 0..w wide and 0..84 high; the strokes are drawn thick and round.
LETTERS = {
    "S": (46, ["M44,13 A20,19 0 1 0 24,40 A21,21 0 1 1 3,70"], (10, 10)),
    "K": (44, ["M4,2 V82", "M42,2 L10,44", "M18,36 L44,82"], (4, 8)),
    "Y": (50, ["M3,2 L25,40 L47,2", "M25,40 V82"], (4, 6)),
    "A": (54, ["M3,82 L27,2 L51,82", "M13,58 H41"], (24, 10)),
    "C": (46, ["M46,14 A28,40 0 1 0 46,70"], (12, 22)),
    "R": (48, ["M4,82 V2 H22 A20,20 0 0 1 22,42 H4", "M20,42 L46,82"], (4, 8)),
    "E": (40, ["M40,2 H4 V82 H40", "M4,42 H32"], (4, 10)),
}


def letter_layers(ch, x, y, scale, rot, stroke_w, sw):
    """Four passes of one letter: outline, gold shade, cream face, one highlight dot."""
    w, ds, hl = LETTERS[ch]
    t = f"translate({fmt(x)} {fmt(y)}) scale({fmt(scale)}) rotate({fmt(rot)} {fmt(w / 2)} 42)"
    lift = stroke_w * 0.16
    passes = [
        [path(d, stroke=P.OUTLINE, sw=stroke_w + 2 * sw / scale) for d in ds],
        [path(d, stroke=P.GOLD, sw=stroke_w) for d in ds],
        [group([path(d, stroke=P.CREAM, sw=stroke_w - 2 * lift) for d in ds],
               transform=f"translate(0 {fmt(-lift)})")],
        [circle(hl[0], hl[1], stroke_w * 0.14, fill=P.WHITE)],
    ]
    return [group(p, transform=t) for p in passes]


def title():
    s = Svg(560, 260)
    sw = outline_width(64) * 1.6
    word = "SKYACRE"
    stroke_w = 24
    gap = 5
    advances = [LETTERS[c][0] + stroke_w + gap for c in word]
    total = sum(advances) - gap
    scale = 526 / total
    x = (560 - total * scale) / 2 + stroke_w / 2 * scale
    # island under the word
    cx = 280
    s.add(parts.island(cx, 206, 250, 52, outline_width(64), rng=random.Random(3)))
    s.add(parts.barn(cx - 64, 202, 62, outline_width(64) * 0.9))
    s.add(parts.sprout(cx + 50, 202, 46, outline_width(64) * 0.9))
    s.add(parts.flower(cx - 92, 196, 7, P.PINK, 1.6))
    s.add(parts.flower(cx + 98, 197, 6, P.YELLOW, 1.6))
    layers = [[], [], [], []]
    for i, ch in enumerate(word):
        t = i / (len(word) - 1)
        bob = -math.sin(math.pi * t) * 10  # a gentle arch
        rot = (-4, 3, -3, 2, -2, 3, -4)[i]
        for k, part in enumerate(letter_layers(ch, x - stroke_w / 2 * scale, 28 + bob, scale, rot,
                                               stroke_w, sw)):
            layers[k].append(part)
        x += advances[i] * scale
    # letters after one another, each letter's passes together, so overlaps stay clean
    for i in range(len(word)):
        s.add(layers[0][i], layers[1][i], layers[2][i], layers[3][i])
    return s


def build(writer):
    writer.save("UI/Menu/Sky.svg", sky(), "main menu backdrop: bright sky, soft sun, faint far "
                "islands and hills in the lower third")
    writer.save("UI/Menu/CloudsSmall.svg", clouds_small(), "tileable strip of many small clouds")
    writer.save("UI/Menu/CloudsMedium.svg", clouds_medium(), "tileable strip of medium clouds")
    writer.save("UI/Menu/CloudsBig.svg", clouds_big(), "tileable strip of a few big cumulus")
    writer.save("UI/Menu/CloudsGround.svg", clouds_ground(), "tileable cloud bank, solid lower "
                "part; sits on the bottom edge of the screen")
    writer.save("UI/Menu/Title.svg", title(), "the word SKYACRE in chunky cream letters over a "
                "floating farm island with a barn and a sprout")
