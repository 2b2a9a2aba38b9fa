"""Splash pictures: the game's mark and six frames of a seed growing into a sprout."""

import random

import palette as P
import ui_parts as parts
from ui_svg import Svg, circle, ellipse, fmt, group, light, mix, outline_width, path, rect

SW = outline_width(64)


def logo():
    s = Svg(400, 400)
    sw = outline_width(64) * 1.6
    c = 200
    # badge: wooden rim, gold ring, sky disc
    s.add(parts.shaded_circle(c, c, 190, P.GOLD, sw, shade=P.GOLD_DARK, highlight=light(P.YELLOW)))
    sky = s.vertical_gradient("badge", [(0.1, P.SKY_TOP), (0.8, P.SKY_BOTTOM)])
    s.add(circle(c, c, 160, fill=sky, stroke=P.OUTLINE, sw=sw))
    s.add(parts.sun(282, 118, 22, SW, halo=False))
    rng = random.Random(5)
    s.add(parts.cloud_layer([parts.cumulus(112, 126, 86, 42, rng),
                             parts.cumulus(300, 190, 62, 30, rng)], SW))
    s.add(parts.island(c, 262, 250, 84, sw, rng=random.Random(9)))
    s.add(parts.sprout(c + 4, 256, 124, sw))
    s.add(parts.flower(c - 80, 250, 9, P.PINK, SW * 0.7))
    s.add(parts.flower(c + 78, 251, 8, P.YELLOW, SW * 0.7))
    return s


def mound(s):
    """A dome of tilled soil; its top is at y 108."""
    dome = "M18,140 C22,100 138,100 142,140 C120,150 40,150 18,140 Z"
    s.add(path(dome, fill=P.SOIL_DARK))
    s.add(path("M22,136 C26,104 134,104 138,136 C116,142 44,142 22,136 Z", fill=P.SOIL))
    s.add(ellipse(54, 116, 14, 4, fill=P.SOIL_LIGHT))
    s.add(circle(110, 128, 2.5, fill=P.SOIL_DARK))
    s.add(circle(40, 132, 2, fill=P.SOIL_DARK))
    s.add(path(dome, stroke=P.OUTLINE, sw=SW))


def seed(s, cx, cy, rot, cracked=False):
    g = [ellipse(0, 0, 11, 7.5, fill=P.WOOD_DARK),
         ellipse(-1, -1.2, 9.5, 5.8, fill=P.WOOD_LIGHT),
         ellipse(-4, -2.5, 3.2, 1.4, fill=light(P.WOOD_LIGHT, 0.5)),
         ellipse(0, 0, 11, 7.5, stroke=P.OUTLINE, sw=SW)]
    if cracked:
        g.append(path("M2,-7 L-1,-2 L3,1", stroke=P.OUTLINE, sw=SW * 0.7))
    s.add(group(g, transform=f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(rot)}) scale(1.35)"))


def stem(s, d, width):
    s.add(path(d, stroke=P.OUTLINE, sw=width + 2 * SW))
    s.add(path(d, stroke=P.GRASS_DARK, sw=width))
    s.add(path(d, stroke=P.GRASS, sw=max(1.0, width * 0.4)))


def sprout_frame(stage):
    s = Svg(160, 160)
    ground = 112
    if stage == 0:
        mound(s)
        seed(s, 80, ground - 2, -12)
    elif stage == 1:
        mound(s)
        stem(s, f"M84,{ground - 4} Q92,{ground - 14} 90,{ground - 20}", 6)
        seed(s, 78, ground - 1, -12, cracked=True)
    elif stage == 2:
        mound(s)
        # a hooked shoot still bent over
        stem(s, f"M80,{ground + 2} C80,{ground - 26} 96,{ground - 34} 98,{ground - 20}", 7)
        s.add(parts.leaf(98, ground - 20, 12, 1, SW, angle=80))
    elif stage == 3:
        mound(s)
        stem(s, f"M80,{ground + 2} C78,{ground - 24} 84,{ground - 36} 81,{ground - 46}", 7)
        s.add(parts.leaf(81, ground - 46, 16, -1, SW, angle=-110))
        s.add(parts.leaf(81, ground - 46, 15, 1, SW, angle=-70))
    elif stage == 4:
        mound(s)
        stem(s, f"M80,{ground + 2} C78,{ground - 26} 84,{ground - 44} 80,{ground - 56}", 9)
        s.add(parts.leaf(80, ground - 56, 32, -1, SW, angle=-140))
        s.add(parts.leaf(80, ground - 56, 30, 1, SW, angle=-40))
    else:
        mound(s)
        stem(s, f"M80,{ground + 2} C77,{ground - 30} 85,{ground - 52} 80,{ground - 66}", 10)
        s.add(parts.leaf(80, ground - 66, 52, -1, SW, angle=-150))
        s.add(parts.leaf(80, ground - 66, 48, 1, SW, angle=-28))
    return s


def build(writer):
    writer.save("UI/Splash/Logo.svg", logo(), "the game's mark: a sprout on a floating island in a "
                "round gold badge")
    what = ["a seed on a soil mound", "the seed cracks, a shoot peeks out", "a hooked shoot",
            "the stem straightens, two folded leaves", "two small leaves open",
            "a full two-leaf sprout"]
    for i in range(6):
        writer.save(f"UI/Splash/Sprout{i}.svg", sprout_frame(i), f"splash frame {i}: {what[i]}")
