"""Postcards of the four farm maps for the create-farm view, and the frame of the chosen one."""

import random

import palette as P
import ui_parts as parts
from ui_svg import (Svg, circle, clip_polygon, ellipse, fmt, group, light, mix, outline_width,
                    path, polygon, rect, rounded_rect_d, star_points)

W, H = 260, 170
BORDER = 10
SW = outline_width(64)
# scene content is cut to this box; the postcard border hides the rest
BOX = (BORDER - 3, BORDER - 3, W - BORDER + 3, H - BORDER + 3)


def clipped(points, **kw):
    return polygon(clip_polygon(points, *BOX), **kw)


def card(scene_items, sky_stops):
    s = Svg(W, H)
    g = s.vertical_gradient("sky", sky_stops)
    s.add(rect(BOX[0], BOX[1], BOX[2] - BOX[0], BOX[3] - BOX[1], fill=g))
    s.add(scene_items)
    frame = rounded_rect_d(SW / 2, SW / 2, W - SW, H - SW, 16) + " " + \
        rounded_rect_d(BORDER, BORDER, W - 2 * BORDER, H - 2 * BORDER, 8)
    s.add(path(frame, fill=P.CREAM, evenodd=True))
    s.add(rect(BORDER, H - BORDER, W - 2 * BORDER, BORDER - SW / 2 - 1, 2, fill=P.SAND))
    s.add(rect(SW / 2, SW / 2, W - SW, H - SW, 16, stroke=P.OUTLINE, sw=SW))
    s.add(rect(BORDER, BORDER, W - 2 * BORDER, H - 2 * BORDER, 8, stroke=P.OUTLINE, sw=SW * 0.8))
    return s


def small_cloud(cx, cy, w, seed):
    return parts.cloud_layer([parts.cumulus(cx, cy, w, w * 0.45, random.Random(seed))], SW * 0.7)


def sea(top, color=P.WATER, dark=P.WATER_DARK):
    deep = top + (BOX[3] - top) * 0.55
    items = [rect(BOX[0], top, BOX[2] - BOX[0], BOX[3] - top, fill=color),
             rect(BOX[0], deep, BOX[2] - BOX[0], BOX[3] - deep, fill=dark)]
    for i, y in enumerate((top + 8, top + 20, top + 34)):
        for x in range(20 + (i % 2) * 22, 250, 44):
            items.append(path(f"M{x},{y} q5,-4 10,0 q5,4 10,0", stroke=light(color, 0.55), sw=2))
    items.append(rect(BOX[0], top - 1, BOX[2] - BOX[0], 3, fill=light(color, 0.4)))
    return items


def ocean_view():
    items = []
    items += parts.sun(196, 50, 17, SW * 0.8, halo=True)
    items += small_cloud(70, 58, 66, 1)
    items += small_cloud(150, 36, 40, 2)
    items += sea(104)
    # a far island on the horizon and a little floating farm above the sea
    items.append(ellipse(214, 104, 26, 7, fill=mix(P.GRASS, P.SKY_BOTTOM, 0.45)))
    items += parts.island(96, 96, 86, 30, SW * 0.7, rng=random.Random(4))
    items += parts.barn(78, 94, 22, SW * 0.6)
    items += parts.sprout(112, 94, 18, SW * 0.5)
    # a sail on the sea
    items.append(polygon([(174, 136), (196, 136), (192, 143), (178, 143)], fill=P.WOOD,
                         stroke=P.OUTLINE, sw=SW * 0.6))
    items.append(polygon([(185, 134), (185, 114), (197, 132)], fill=P.WHITE, stroke=P.OUTLINE,
                         sw=SW * 0.6))
    return card(items, [(0, mix(P.SKY_TOP, P.BLUE_BUTTON_DARK, 0.45)), (1, P.SKY_BOTTOM)])


def villa(x, ground, sw):
    items = []
    items += parts.shaded_rrect(x, ground - 34, 62, 34, 2, P.CREAM, sw, shade=P.SAND, band=5)
    items.append(polygon([(x - 6, ground - 32), (x + 31, ground - 52), (x + 68, ground - 32)],
                         fill=P.RED, stroke=P.OUTLINE, sw=sw))
    items.append(polygon([(x + 4, ground - 35), (x + 31, ground - 48), (x + 40, ground - 43)],
                         fill=light(P.RED, 0.3)))
    items.append(rect(x + 25, ground - 20, 12, 20, 2, fill=P.WOOD, stroke=P.OUTLINE, sw=sw))
    for wx in (x + 8, x + 44):
        items.append(rect(wx, ground - 25, 10, 9, 2, fill=P.WATER, stroke=P.OUTLINE, sw=sw))
    return items


def beach_villa():
    items = []
    items += parts.sun(58, 46, 15, SW * 0.8)
    items += small_cloud(180, 48, 58, 3)
    items += sea(86, color=mix(P.WATER, P.GRASS_LIGHT, 0.25), dark=P.WATER)
    sand = [(BOX[0], 118), (60, 108), (130, 104), (200, 110), (BOX[2], 104), (BOX[2], BOX[3]),
            (BOX[0], BOX[3])]
    items.append(clipped(sand, fill=P.SAND_DARK))
    items.append(clipped([(x, y + 5) for x, y in sand[:5]] + sand[5:], fill=P.SAND))
    items += villa(96, 124, SW * 0.7)
    items += parts.palm(44, 140, 58, SW * 0.6, lean=1)
    items += parts.palm(222, 142, 52, SW * 0.6, lean=-1)
    for x, y in ((170, 140), (190, 150)):
        items.append(ellipse(x, y, 5, 2.5, fill=P.PINK, stroke=P.OUTLINE, sw=SW * 0.5))
    return card(items, [(0, mix(P.SKY_TOP, P.GRASS_LIGHT, 0.35)), (0.6, light(P.SKY_BOTTOM, 0.1))])


def nature_field():
    items = []
    items += parts.sun(206, 44, 14, SW * 0.8)
    items += small_cloud(80, 46, 60, 5)
    far = parts.hill_points(0, W, 104, [(40, 30, 60), (150, 22, 70), (240, 34, 50)])
    items.append(clipped(far, fill=mix(P.GRASS, P.SKY_BOTTOM, 0.45)))
    near = parts.hill_points(0, W, 130, [(70, 22, 90), (210, 14, 80)])
    items.append(clipped(near, fill=P.GRASS_DARK))
    items.append(clipped([(x, y + 5) for x, y in near], fill=P.GRASS))
    # field rows across the near slope
    for i, y in enumerate((132, 142, 152)):
        items.append(path(f"M{40 + i * 6},{y} Q130,{y - 6} {222 - i * 6},{y}",
                          stroke=P.GRASS_LIGHT, sw=3))
    items += parts.tree(40, 118, 42, SW * 0.6)
    items += parts.tree(214, 120, 36, SW * 0.6, crown=P.GRASS_DARK)
    for x, y, c in ((80, 148, P.PINK), (104, 156, P.YELLOW), (160, 150, P.RED),
                    (186, 156, P.PINK), (132, 158, P.YELLOW)):
        items += parts.flower(x, y, 5, c, SW * 0.45)
    return card(items, [(0, P.SKY_TOP), (1, light(P.SKY_BOTTOM, 0.3))])


def mountain_green():
    items = []
    items += small_cloud(200, 40, 54, 7)
    back = parts.mountain_points(BOX[0], BOX[2], 118, [(70, 86, 60), (170, 70, 56)])
    items.append(clipped(back, fill=mix(P.STONE, P.SKY_BOTTOM, 0.3), stroke=P.OUTLINE, sw=SW * 0.6))
    # snow caps
    for px, ph, pw in ((70, 86, 60), (170, 70, 56)):
        top = 118 - ph
        items.append(polygon([(px - pw * 0.28, top + ph * 0.26), (px - pw * 0.14, top + ph * 0.06),
                              (px, top), (px + pw * 0.1, top + ph * 0.06),
                              (px + pw * 0.3, top + ph * 0.28), (px + pw * 0.1, top + ph * 0.2),
                              (px - pw * 0.06, top + ph * 0.3)], fill=P.SNOW,
                             stroke=P.OUTLINE, sw=SW * 0.5))
    slope = parts.hill_points(0, W, 132, [(40, 36, 70), (200, 24, 90)])
    items.append(clipped(slope, fill=P.GRASS_DARK, stroke=P.OUTLINE, sw=SW * 0.6))
    items.append(clipped([(x, y + 5) for x, y in slope], fill=P.GRASS))
    front = parts.hill_points(0, W, 156, [(170, 22, 80)])
    items.append(clipped(front, fill=mix(P.GRASS, P.GRASS_LIGHT, 0.5), stroke=P.OUTLINE,
                         sw=SW * 0.6))
    for x, y, h in ((36, 104, 30), (56, 110, 24), (224, 126, 26)):
        items.append(polygon([(x, y - h), (x + h * 0.36, y), (x - h * 0.36, y)],
                             fill=mix(P.GRASS_DARK, P.OUTLINE, 0.2), stroke=P.OUTLINE, sw=SW * 0.5))
    return card(items, [(0, mix(P.SKY_TOP, P.STONE, 0.25)), (1, P.SKY_BOTTOM)])


def map_selected():
    s = Svg(270, 180)
    sw = SW
    # the postcard sits centred, 5 units in; the ring overlaps its rim by 3
    frame = rounded_rect_d(sw / 2, sw / 2, 270 - sw, 180 - sw, 20) + " " + \
        rounded_rect_d(8, 8, 254, 164, 14)
    s.add(path(frame, fill=P.GOLD_DARK, evenodd=True))
    top = rounded_rect_d(sw / 2, sw / 2, 270 - sw, 180 - sw - 3, 20) + " " + \
        rounded_rect_d(8, 6, 254, 164, 14)
    s.add(path(top, fill=P.GOLD, evenodd=True))
    s.add(rect(30, 3.5, 110, 2.5, 1.2, fill=light(P.YELLOW, 0.5)))
    s.add(rect(sw / 2, sw / 2, 270 - sw, 180 - sw, 20, stroke=P.OUTLINE, sw=sw))
    s.add(rect(8, 8, 254, 164, 14, stroke=P.OUTLINE, sw=sw * 0.8))
    # little stars on the corners
    for cx, cy in ((14, 14), (256, 14), (14, 166), (256, 166)):
        s.add(polygon(star_points(cx, cy, 9, 4), fill=P.YELLOW, stroke=P.OUTLINE, sw=sw * 0.7))
    return s


def build(writer):
    out = "UI/Maps/"
    writer.save(out + "OceanView.svg", ocean_view(), "postcard of Ocean View: deep sky, open sea, "
                "a little floating farm and a sail")
    writer.save(out + "BeachVilla.svg", beach_villa(), "postcard of Beach Villa: turquoise sky, "
                "beach, a villa and palms")
    writer.save(out + "NatureField.svg", nature_field(), "postcard of Nature Field: green fields, "
                "trees and flowers")
    writer.save(out + "MountainGreen.svg", mountain_green(), "postcard of Mountain Green: snowy "
                "peaks over green slopes and pines")
    writer.save(out + "MapSelected.svg", map_selected(), "gold frame drawn around the chosen "
                "postcard (the postcard sits centred, 5 units in)")
