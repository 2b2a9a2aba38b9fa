"""Sky backdrops of the four farm levels and the cloud strips that drift over them.

The far scenery has no dark outline and is washed toward the sky, so that the farm's own tiles
and objects, outlined and saturated, always read in front of it.
"""

import math
import random

import palette as P
import ui_menu
import ui_parts as parts
from ui_svg import Svg, circle, ellipse, light, mix, outline_width, path, polygon, rect

W, H = 640, 1424
OUT = "GameLevel/Background/"
HORIZON = 900  # where the far scenery meets the sky; the farm's ground lies over what is below


def sky_svg(stops):
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.vertical_gradient("sky", stops)))
    return s


def sea_bands(s, top, near, far):
    """Flat bands of sea from the horizon down, with a few glints."""
    bands = 6
    for i in range(bands):
        y = top + (H - top) * (i / bands) ** 1.4
        s.add(rect(0, y, W, H - y, fill=mix(far, near, i / (bands - 1))))
    rng = random.Random(8)
    for _ in range(40):
        y = rng.uniform(top + 8, top + 420)
        depth = (y - top) / 420
        x = rng.uniform(0, W)
        w = 10 + 26 * depth
        s.add(path(f"M{x:.1f},{y:.1f} q{w / 2:.1f},-{2 + 3 * depth:.1f} {w:.1f},0",
                   stroke=light(far, 0.45), sw=1.5 + 2 * depth, opacity=0.8))
    s.add(rect(0, top - 2, W, 4, fill=light(far, 0.5)))


def ocean_view():
    sky_top = mix(P.SKY_TOP, P.BLUE_BUTTON_DARK, 0.55)
    s = sky_svg([(0, sky_top), (0.35, mix(P.SKY_TOP, P.BLUE_BUTTON_DARK, 0.2)),
                 (HORIZON / H, P.SKY_BOTTOM), (1, P.SKY_BOTTOM)])
    sea_bands(s, HORIZON, near=P.WATER_DARK, far=mix(P.WATER, P.SKY_BOTTOM, 0.35))
    # two far islets on the horizon
    haze = mix(P.GRASS_DARK, P.SKY_BOTTOM, 0.55)
    s.add(ellipse(120, HORIZON, 70, 16, fill=haze))
    s.add(ellipse(150, HORIZON - 6, 30, 12, fill=haze))
    s.add(ellipse(520, HORIZON, 44, 10, fill=haze))
    return s


def beach_villa():
    turquoise = mix(P.SKY_TOP, P.GRASS_LIGHT, 0.35)
    warm = mix(P.SKY_BOTTOM, P.SAND, 0.45)
    s = sky_svg([(0, mix(turquoise, P.WATER_DARK, 0.25)), (0.4, turquoise),
                 (HORIZON / H, warm), (1, warm)])
    sea_bands(s, HORIZON, near=mix(P.WATER, P.GRASS, 0.2), far=mix(turquoise, P.WATER, 0.5))
    # hazy palm islets
    haze = mix(P.GRASS, warm, 0.5)
    trunk = mix(P.WOOD, warm, 0.5)
    for cx, w in ((140, 90), (500, 70)):
        s.add(ellipse(cx, HORIZON + 2, w, 14, fill=mix(P.SAND, warm, 0.4)))
        for dx, h in ((-w * 0.3, 70), (w * 0.2, 56)):
            x = cx + dx
            s.add(path(f"M{x:.1f},{HORIZON} q6,-{h * 0.6:.1f} 14,-{h:.1f}", stroke=trunk, sw=5))
            for ang in (-160, -120, -60, -20):
                a = math.radians(ang)
                tx, ty = x + 14 + 26 * math.cos(a), HORIZON - h + 26 * math.sin(a) + 10
                s.add(path(f"M{x + 14:.1f},{HORIZON - h:.1f} Q{(x + 14 + tx) / 2:.1f},"
                           f"{HORIZON - h - 10:.1f} {tx:.1f},{ty:.1f}", stroke=haze, sw=7))
    return s


def nature_field():
    s = sky_svg([(0, P.SKY_TOP), (HORIZON / H, light(P.SKY_BOTTOM, 0.2)), (1, P.SKY_BOTTOM)])
    for base, peaks, t in (
            (HORIZON - 20, [(60, 110, 120), (300, 70, 150), (560, 130, 130)], 0.62),
            (HORIZON + 40, [(180, 110, 160), (440, 90, 140), (700, 120, 150)], 0.48),
            (HORIZON + 110, [(-20, 100, 150), (330, 80, 170), (620, 90, 150)], 0.34)):
        s.add(polygon(parts.hill_points(-20, W + 20, base, peaks), fill=mix(P.GRASS, P.SKY_BOTTOM, t)))
        # a few hazy bushes sitting on each ridge
        rng = random.Random(base)
        for _ in range(5):
            x = rng.uniform(0, W)
            ridge = base - max(ph * math.exp(-((x - px) / pw) ** 2) for px, ph, pw in peaks)
            r = rng.uniform(12, 20) * (1.4 - t)
            col = mix(P.GRASS_DARK, P.SKY_BOTTOM, t)
            for dx, k in ((-r * 0.8, 0.7), (r * 0.7, 0.75), (0, 1.0)):
                s.add(circle(x + dx, ridge + r * 0.45 - r * k * 0.5, r * k, fill=col))
    return s


def mountain_green():
    cool = mix(P.SKY_TOP, P.STONE, 0.3)
    s = sky_svg([(0, mix(cool, P.BLUE_BUTTON_DARK, 0.3)), (0.4, cool),
                 (HORIZON / H, light(P.SKY_BOTTOM, 0.1)), (1, P.SKY_BOTTOM)])
    blue = mix(P.BLUE_BUTTON, P.STONE, 0.45)
    for base, peaks, t in ((HORIZON + 20, [(90, 330, 150), (330, 420, 170), (560, 300, 150)], 0.55),
                           (HORIZON + 90, [(-10, 240, 140), (220, 280, 150), (470, 330, 160),
                                           (700, 250, 140)], 0.35)):
        col = mix(blue, P.SKY_BOTTOM, t)
        s.add(polygon(parts.mountain_points(-40, W + 40, base, peaks) + [(W + 40, H), (-40, H)],
                      fill=col))
        snow = mix(P.SNOW, P.SKY_BOTTOM, t * 0.5)
        for px, ph, pw in peaks:
            top = base - ph
            s.add(polygon([(px - pw * 0.18 * 0.92 - pw * 0.05, top + ph * 0.2),
                           (px - pw * 0.18 * 0.6, top + ph * 0.07), (px, top),
                           (px + pw * 0.2 * 0.6, top + ph * 0.07), (px + pw * 0.22, top + ph * 0.22),
                           (px + pw * 0.06, top + ph * 0.15), (px - pw * 0.06, top + ph * 0.24)],
                          fill=snow))
    # green foothills in front of the blue range
    s.add(polygon(parts.hill_points(-20, W + 20, HORIZON + 170,
                                    [(120, 110, 170), (470, 140, 190)]),
                  fill=mix(P.GRASS, P.SKY_BOTTOM, 0.35)))
    return s


def ground_clouds():
    """A low, hazy cloud bank with no outline: the farthest layer, just above the ground."""
    return ui_menu.clouds_ground(height=260, seed=64, body=mix(P.CLOUD, P.SKY_BOTTOM, 0.35),
                                 shade=mix(P.CLOUD_SHADE, P.SKY_TOP, 0.3), outline=False)


def build(writer):
    writer.save(OUT + "SkyOceanView.svg", ocean_view(), "Ocean View backdrop: deep blue sky over "
                f"a far sea horizon at y {HORIZON}, two hazy islets")
    writer.save(OUT + "SkyBeachVilla.svg", beach_villa(), "Beach Villa backdrop: warm turquoise "
                "sky, far sea, hazy palm islets")
    writer.save(OUT + "SkyNatureField.svg", nature_field(), "Nature Field backdrop: fresh light "
                "sky over three ranges of far green hills")
    writer.save(OUT + "SkyMountainGreen.svg", mountain_green(), "Mountain Green backdrop: cool "
                "sky, far blue mountains with snow, green foothills")
    writer.save(OUT + "CloudsSmall.svg", ui_menu.clouds(W, 160, 61, 6, (24, 38), (60, 150),
                                                        (1.5, 2.4)),
                "tileable strip of small clouds (the small clouds layer)")
    writer.save(OUT + "CloudsMedium.svg", ui_menu.clouds(W, 220, 62, 3, (55, 75), (110, 205),
                                                         (1.8, 2.5)),
                "tileable strip of medium clouds (the medium clouds layer)")
    writer.save(OUT + "CloudsBig.svg", ui_menu.clouds(W, 320, 63, 2, (110, 140), (220, 305),
                                                      (2.0, 2.6)),
                "tileable strip of big cumulus (the cloud band layer)")
    writer.save(OUT + "CloudsGround.svg", ground_clouds(), "tileable hazy cloud bank, solid lower "
                "part, no outline (the ground clouds layer, sinking behind the ground)")
