"""The farm level's interface: inventory tabs, floating button, wheel, slots, shop card, tips,
hearts, moods, plant buttons, rain and lightning."""

import json
import math
import os
import subprocess

import palette as P
import ui_icons as icons
import ui_panels
import ui_parts as parts
from ui_svg import (Svg, circle, ellipse, fmt, group, light, line, mix, outline_width, path,
                    poly_d, polygon, rect, star_points)

OUT = "GUI/Assets/"


def button_disc(s, size, base, shade, sw):
    c = size / 2
    s.add(parts.shaded_circle(c, c, c - sw, base, sw, shade=shade))


# --- inventory tabs (96 x 96; also rendered to PNG) ---

def tile_tab():
    s = Svg(96, 96)
    sw = outline_width(96)
    top = [(48, 12), (86, 30), (48, 48), (10, 30)]
    left = [(10, 30), (48, 48), (48, 86), (10, 68)]
    right = [(48, 48), (86, 30), (86, 68), (48, 86)]
    s.add(polygon(left, fill=P.SOIL))
    s.add(polygon(right, fill=P.SOIL_DARK))
    # grass skirts hanging over both faces
    s.add(polygon([(10, 30), (48, 48), (48, 60), (38, 56), (30, 58), (22, 50), (10, 46)],
                  fill=P.GRASS))
    s.add(polygon([(48, 48), (86, 30), (86, 44), (76, 48), (68, 46), (58, 56), (48, 60)],
                  fill=P.GRASS_DARK))
    s.add(polygon(top, fill=P.GRASS))
    s.add(polygon([(48, 18), (74, 30), (48, 42), (22, 30)], fill=P.GRASS_LIGHT, opacity=0.55))
    for x, y, r in ((22, 66, 2.6), (34, 72, 2), (62, 70, 2.4), (74, 60, 2)):
        s.add(circle(x, y, r, fill=P.SOIL_LIGHT if x < 48 else P.SOIL))
    s.add(polygon(top, stroke=P.OUTLINE, sw=sw))
    s.add(polygon([(10, 30), (10, 68), (48, 86), (86, 68), (86, 30)], stroke=P.OUTLINE, sw=sw))
    s.add(line(48, 48, 48, 86, P.OUTLINE, sw * 0.8))
    return s


def sack(s, x, y, w, h, base, sw, shade=None):
    """A tied burlap sack, its top-left at (x, y)."""
    shade = shade or mix(base, P.OUTLINE, 0.25)
    neck = y + h * 0.22
    body = (f"M{fmt(x + w * 0.3)},{fmt(neck)} C{fmt(x - w * 0.02)},{fmt(neck + h * 0.12)} "
            f"{fmt(x - w * 0.04)},{fmt(y + h)} {fmt(x + w * 0.14)},{fmt(y + h)} "
            f"H{fmt(x + w * 0.86)} C{fmt(x + w * 1.04)},{fmt(y + h)} {fmt(x + w * 1.02)},"
            f"{fmt(neck + h * 0.12)} {fmt(x + w * 0.7)},{fmt(neck)} Z")
    s.add(path(body, fill=shade))
    s.add(group([path(body, fill=base)], transform=f"translate({fmt(w * 0.04)} {fmt(-h * 0.05)}) "
                f"scale(0.94 0.97) translate({fmt(x * 0.0)} 0)"))
    s.add(ellipse(x + w * 0.24, y + h * 0.5, w * 0.06, h * 0.14, fill=light(base, 0.4)))
    s.add(path(body, stroke=P.OUTLINE, sw=sw))
    # the gathered top and its string
    top = (f"M{fmt(x + w * 0.3)},{fmt(neck)} L{fmt(x + w * 0.22)},{fmt(y)} L{fmt(x + w * 0.42)},"
           f"{fmt(y + h * 0.08)} L{fmt(x + w * 0.5)},{fmt(y - h * 0.02)} L{fmt(x + w * 0.6)},"
           f"{fmt(y + h * 0.08)} L{fmt(x + w * 0.78)},{fmt(y)} L{fmt(x + w * 0.7)},{fmt(neck)} Z")
    s.add(path(top, fill=base, stroke=P.OUTLINE, sw=sw))
    s.add(rect(x + w * 0.24, neck - h * 0.04, w * 0.52, h * 0.08, h * 0.04, fill=P.RED,
               stroke=P.OUTLINE, sw=sw * 0.8))


def seed_tab():
    s = Svg(96, 96)
    sw = outline_width(96)
    sack(s, 18, 10, 60, 76, P.SAND, sw, shade=P.SAND_DARK)
    # a label with a sprout on the bag
    s.add(rect(32, 46, 32, 28, 6, fill=P.CREAM, stroke=P.OUTLINE, sw=sw * 0.7))
    s.add(parts.sprout(48, 70, 20, sw * 0.45))
    for x, y, r in ((14, 84, -20), (82, 86, 30), (72, 90, 70)):
        s.add(group([ellipse(0, 0, 4, 2.6, fill=P.WOOD_LIGHT, stroke=P.OUTLINE, sw=sw * 0.5)],
                    transform=f"translate({x} {y}) rotate({r})"))
    return s


def animal_tab():
    """A cow's head: a white face with a brown patch, a pink muzzle, ears and little horns."""
    s = Svg(96, 96)
    sw = outline_width(96)
    for side in (-1, 1):
        s.add(group([ellipse(0, 0, 13, 7, fill=P.WHITE, stroke=P.OUTLINE, sw=sw),
                     ellipse(2, 1, 7, 3.5, fill=P.PINK)],
                    transform=f"translate({48 + side * 32} 36) rotate({side * 20}) scale({side} 1)"))
        horn = f"M{48 + side * 14},24 Q{48 + side * 22},18 {48 + side * 21},12"
        s.add(path(horn, stroke=P.OUTLINE, sw=8 + 2 * sw))
        s.add(path(horn, stroke=P.CREAM, sw=8))
    head = "M26,30 C26,12 70,12 70,30 L72,60 C72,70 24,70 24,60 Z"
    s.add(path(head, fill=P.CLOUD_SHADE))
    s.add(group([path(head, fill=P.WHITE)], transform="translate(48 44) scale(0.95) translate(-48 -46)"))
    s.add(path("M50,18 C62,16 70,22 70,32 C66,40 58,36 54,30 C50,26 46,22 50,18 Z", fill=P.WOOD))
    s.add(path(head, stroke=P.OUTLINE, sw=sw))
    s.add(circle(38, 40, 4.2, fill=P.OUTLINE))
    s.add(circle(58, 40, 4.2, fill=P.OUTLINE))
    s.add(circle(39.3, 38.6, 1.4, fill=P.WHITE))
    s.add(circle(59.3, 38.6, 1.4, fill=P.WHITE))
    s.add(parts.shaded_rrect(28, 54, 40, 26, 13, P.PINK, sw, shade=mix(P.PINK, P.RED, 0.35)))
    s.add(ellipse(40, 66, 3, 4, fill=mix(P.PINK, P.OUTLINE, 0.5)))
    s.add(ellipse(56, 66, 3, 4, fill=mix(P.PINK, P.OUTLINE, 0.5)))
    return s


def egg(s, cx, cy, rx, ry, sw):
    d = (f"M{fmt(cx)},{fmt(cy - ry)} C{fmt(cx + rx * 1.1)},{fmt(cy - ry)} {fmt(cx + rx)},"
         f"{fmt(cy + ry)} {fmt(cx)},{fmt(cy + ry)} C{fmt(cx - rx)},{fmt(cy + ry)} "
         f"{fmt(cx - rx * 1.1)},{fmt(cy - ry)} {fmt(cx)},{fmt(cy - ry)} Z")
    s.add(path(d, fill=P.SAND))
    s.add(group([path(d, fill=P.CREAM)], transform=f"translate({fmt(cx)} {fmt(cy)}) scale(0.86) "
                f"translate({fmt(-cx - rx * 0.06)} {fmt(-cy - ry * 0.1)})"))
    s.add(ellipse(cx - rx * 0.35, cy - ry * 0.35, rx * 0.18, ry * 0.22, fill=P.WHITE))
    s.add(path(d, stroke=P.OUTLINE, sw=sw))


def wheat(s, x, y, h, sw):
    s.add(line(x, y, x, y - h, P.WOOD_DARK, sw * 0.8))
    for i in range(4):
        yy = y - h * (0.35 + i * 0.17)
        for side in (-1, 1):
            s.add(group([ellipse(0, 0, h * 0.09, h * 0.05, fill=P.GOLD, stroke=P.OUTLINE,
                                 sw=sw * 0.45)],
                        transform=f"translate({fmt(x + side * h * 0.08)} {fmt(yy)}) rotate({-side * 40})"))


def resource_tab():
    s = Svg(96, 96)
    sw = outline_width(96)
    sack(s, 10, 8, 58, 74, P.WOOD_LIGHT, sw, shade=P.WOOD)
    wheat(s, 39, 74, 34, sw)
    egg(s, 70, 70, 16, 20, sw)
    return s


def lamp_post(s, cx, base_y, h, sw, lit=True):
    metal = mix(P.STONE_DARK, P.OUTLINE, 0.35)
    if lit:
        s.add(circle(cx, base_y - h * 0.78, h * 0.3, fill=P.YELLOW, opacity=0.25))
    s.add(parts.shaded_rrect(cx - h * 0.16, base_y - h * 0.1, h * 0.32, h * 0.1, h * 0.03, metal, sw,
                             shade=mix(metal, P.OUTLINE, 0.4), highlight=P.STONE))
    s.add(rect(cx - h * 0.045, base_y - h * 0.66, h * 0.09, h * 0.58, h * 0.03, fill=metal,
               stroke=P.OUTLINE, sw=sw))
    s.add(rect(cx - h * 0.03, base_y - h * 0.62, h * 0.025, h * 0.46, h * 0.01, fill=P.STONE))
    # the lantern: a glass body under a cap
    gx, gy, gw, gh = cx - h * 0.13, base_y - h * 0.9, h * 0.26, h * 0.22
    s.add(rect(gx, gy, gw, gh, h * 0.04, fill=P.YELLOW if lit else P.CLOUD_SHADE,
               stroke=P.OUTLINE, sw=sw))
    s.add(rect(gx + gw * 0.18, gy + gh * 0.14, gw * 0.22, gh * 0.5, gw * 0.1, fill=P.WHITE,
               opacity=0.8))
    s.add(line(cx, gy, cx, gy + gh, P.OUTLINE, sw * 0.7))
    s.add(polygon([(gx - h * 0.05, gy), (cx, gy - h * 0.1), (gx + gw + h * 0.05, gy)],
                  fill=metal, stroke=P.OUTLINE, sw=sw))
    s.add(circle(cx, gy - h * 0.11, h * 0.025, fill=metal, stroke=P.OUTLINE, sw=sw * 0.7))
    s.add(rect(gx - h * 0.01, gy + gh - h * 0.01, gw + h * 0.02, h * 0.04, h * 0.02, fill=metal,
               stroke=P.OUTLINE, sw=sw * 0.8))


def deco_tab():
    s = Svg(96, 96)
    lamp_post(s, 48, 90, 78, outline_width(96))
    return s


# --- floating button and wheel ---

def basket(s, cx, top, w, h, sw, produce=True, handle=True):
    x = cx - w / 2
    if handle:
        s.add(path(f"M{fmt(x + w * 0.16)},{fmt(top + h * 0.1)} Q{fmt(cx)},{fmt(top - h * 0.95)} "
                   f"{fmt(x + w * 0.84)},{fmt(top + h * 0.1)}", stroke=P.OUTLINE,
                   sw=w * 0.07 + 2 * sw))
        s.add(path(f"M{fmt(x + w * 0.16)},{fmt(top + h * 0.1)} Q{fmt(cx)},{fmt(top - h * 0.95)} "
                   f"{fmt(x + w * 0.84)},{fmt(top + h * 0.1)}", stroke=P.WOOD_DARK, sw=w * 0.07))
    if produce:
        # produce peeking over the rim
        s.add(parts.sprout(cx - w * 0.14, top + h * 0.08, h * 0.85, sw * 0.8))
        s.add(parts.shaded_circle(cx + w * 0.2, top - h * 0.12, h * 0.26, P.RED, sw * 0.8,
                                  shade=P.RED_DARK))
    body = [(x, top), (x + w, top), (x + w * 0.86, top + h), (x + w * 0.14, top + h)]
    s.add(polygon(body, fill=P.WOOD_DARK))
    s.add(polygon([(x + 2, top + 1), (x + w - 2, top + 1), (x + w * 0.9, top + h * 0.8),
                   (x + w * 0.1, top + h * 0.8)], fill=P.WOOD))
    for i in range(1, 4):
        y = top + h * i / 4
        k = (y - top) / h * 0.14
        s.add(line(x + w * k + 2, y, x + w * (1 - k) - 2, y, P.WOOD_DARK, sw * 0.7))
    for i in range(1, 5):
        t = i / 5
        s.add(line(x + w * t, top + 2, x + w * (0.14 + 0.72 * t), top + h - 2, P.WOOD_DARK,
                   sw * 0.5, opacity=0.7))
    s.add(polygon(body, stroke=P.OUTLINE, sw=sw))
    s.add(rect(x - w * 0.05, top - h * 0.1, w * 1.1, h * 0.2, h * 0.1, fill=P.WOOD_LIGHT,
               stroke=P.OUTLINE, sw=sw))


def floating_button():
    s = Svg(120, 120)
    sw = outline_width(120)
    button_disc(s, 120, P.GREEN_BUTTON, P.GREEN_BUTTON_DARK, sw)
    s.add(circle(60, 60, 45, stroke=light(P.GREEN_BUTTON, 0.35), sw=2.5))
    basket(s, 60, 64, 66, 34, sw * 0.8)
    return s


def satchel(s, sw):
    s.add(path("M32,34 Q48,8 64,34", stroke=P.OUTLINE, sw=7 + 2 * sw))
    s.add(path("M32,34 Q48,8 64,34", stroke=P.WOOD_DARK, sw=7))
    s.add(parts.shaded_rrect(14, 30, 68, 54, 14, P.WOOD, sw, shade=P.WOOD_DARK, band=8))
    flap = "M14,44 C14,30 82,30 82,44 L82,54 C70,62 26,62 14,54 Z"
    s.add(path(flap, fill=P.WOOD_LIGHT, stroke=P.OUTLINE, sw=sw))
    s.add(rect(41, 50, 14, 16, 3, fill=P.GOLD, stroke=P.OUTLINE, sw=sw))
    s.add(rect(45, 55, 6, 5, 1.5, fill=P.GOLD_DARK))
    for x in (24, 72):
        s.add(line(x, 62, x, 80, P.WOOD_DARK, sw))


def wheel_inventory():
    s = Svg(96, 96)
    satchel(s, outline_width(96))
    return s


def wheel_shop():
    s = Svg(96, 96)
    sw = outline_width(96)
    # posts, counter and a striped awning
    for x in (18, 78):
        s.add(rect(x - 3, 30, 6, 52, 2, fill=P.WOOD_DARK, stroke=P.OUTLINE, sw=sw))
    s.add(parts.shaded_rrect(10, 58, 76, 28, 5, P.WOOD, sw, shade=P.WOOD_DARK, band=6))
    s.add(line(14, 70, 82, 70, P.WOOD_DARK, sw * 0.7))
    for i, (cx, col) in enumerate(((30, P.RED), (48, P.GREEN_BUTTON), (64, P.ORANGE))):
        s.add(parts.shaded_circle(cx, 54, 7.5, col, sw * 0.8))
    stripes = 6
    x0, x1, y0, y1 = 8, 88, 14, 34
    for i in range(stripes):
        a = x0 + (x1 - x0) * i / stripes
        b = x0 + (x1 - x0) * (i + 1) / stripes
        col = P.RED if i % 2 == 0 else P.WHITE
        scallop = (f"M{fmt(a)},{fmt(y0)} H{fmt(b)} V{fmt(y1)} A{fmt((b - a) / 2)},"
                   f"{fmt((b - a) / 2.4)} 0 0 1 {fmt(a)},{fmt(y1)} Z")
        s.add(path(scallop, fill=col))
    outline = f"M{x0},{y0} H{x1} V{y1}"
    for i in range(stripes, 0, -1):
        a = x0 + (x1 - x0) * i / stripes
        b = x0 + (x1 - x0) * (i - 1) / stripes
        outline += f" A{fmt((a - b) / 2)},{fmt((a - b) / 2.4)} 0 0 1 {fmt(b)},{fmt(y1)}"
    outline += " Z"
    s.add(path(outline, stroke=P.OUTLINE, sw=sw))
    s.add(parts.shaded_rrect(4, 6, 88, 10, 5, P.RED_DARK, sw, shade=mix(P.RED_DARK, P.OUTLINE, 0.3),
                             band=3))
    return s


def wheel_settings():
    s = Svg(96, 96)
    icons.gear(s, 48, 49, 38, P.STONE, sw=outline_width(96))
    return s


def wheel_close():
    s = Svg(96, 96)
    s.add(parts.chunky("M26,26 L70,70 M70,26 L26,70", P.RED, outline_width(96), 9, filled=False,
                       lift=2.5))
    return s


def wheel_center():
    s = Svg(96, 96)
    sw = outline_width(96)
    s.add(ellipse(48, 80, 28, 9, fill=P.SOIL_DARK, stroke=P.OUTLINE, sw=sw))
    s.add(ellipse(48, 78.5, 24, 6, fill=P.SOIL))
    s.add(parts.sprout(48, 80, 70, sw))
    return s


# --- inventory slots and buttons ---

def slot(focused):
    s = Svg(110, 110)
    sw = outline_width(64) * 1.3
    o = sw / 2
    frame, frame_dark = (P.GOLD, P.GOLD_DARK) if focused else (P.WOOD, P.WOOD_DARK)
    s.add(parts.shaded_rrect(o, o, 110 - sw, 110 - sw, 20, frame, sw, shade=frame_dark, band=7,
                             highlight=light(frame, 0.5)))
    well = light(P.CREAM, 0.3) if focused else mix(P.CREAM, P.SAND, 0.55)
    inset = 11 if focused else 10
    s.add(rect(inset, inset, 110 - 2 * inset, 110 - 2 * inset - 3, 13,
               fill=mix(well, P.OUTLINE, 0.18)))
    s.add(rect(inset, inset + 5, 110 - 2 * inset, 110 - 2 * inset - 8, 12, fill=well))
    s.add(rect(inset, inset, 110 - 2 * inset, 110 - 2 * inset - 3, 13, stroke=P.OUTLINE, sw=sw * 0.8))
    if focused:
        for cx, cy, r in ((16, 16, 8), (95, 93, 6.5)):
            s.add(polygon(star_points(cx, cy, r, r * 0.42, n=4, rot=0), fill=P.WHITE,
                          stroke=P.OUTLINE, sw=sw * 0.6))
    return s


def round_button(size, base, shade):
    s = Svg(size, size)
    button_disc(s, size, base, shade, outline_width(size))
    return s


def cancel():
    s = round_button(96, P.RED, P.RED_DARK)
    s.add(parts.chunky("M34,34 L62,62 M62,34 L34,62", P.WHITE, outline_width(96) * 0.8, 6.5,
                       filled=False, shade=P.CLOUD_SHADE, lift=2))
    return s


def close():
    s = round_button(64, P.RED, P.RED_DARK)
    s.add(parts.chunky("M23,23 L41,41 M41,23 L23,41", P.WHITE, outline_width(64) * 0.8, 4.2,
                       filled=False, shade=P.CLOUD_SHADE, lift=1.3))
    return s


def sell():
    """A price tag with a coin: sell from the current slot."""
    s = Svg(64, 64)
    sw = outline_width(64)
    tag = [(6, 24), (17, 13), (40, 13), (40, 35), (17, 35)]
    s.add(group(parts.chunky(poly_d(tag), P.CREAM, sw, 2, shade=P.SAND,
                             highlight=(27, 18, 7, 1.6)), transform="rotate(-22 24 24)"))
    s.add(group([circle(15, 24, 3.4, fill=P.WOOD_DARK, stroke=P.OUTLINE, sw=sw * 0.7)],
                transform="rotate(-22 24 24)"))
    icons.coin(s, 42, 42, 17, sw)
    return s


def use():
    """A down arrow onto a ground block: place the current item."""
    s = round_button(64, P.GREEN_BUTTON, P.GREEN_BUTTON_DARK)
    sw = outline_width(64)
    s.add(parts.shaded_rrect(18, 40, 28, 10, 3, P.SOIL, sw * 0.8, shade=P.SOIL_DARK, band=2.5))
    s.add(rect(18, 40, 28, 4, 2, fill=P.GRASS_LIGHT))
    s.add(rect(18, 40, 28, 10, 3, stroke=P.OUTLINE, sw=sw * 0.8))
    arrow = [(28, 12), (36, 12), (36, 24), (42, 24), (32, 35), (22, 24), (28, 24)]
    s.add(parts.chunky(poly_d(arrow), P.WHITE, sw * 0.8, 1.2, shade=P.CLOUD_SHADE, lift=0.8))
    return s


# --- shop card, tips board, animal board ---

def shop_card():
    w, h = 180, 310
    s = Svg(w, h)
    sw = outline_width(64) * 1.3
    o = sw / 2
    s.add(parts.shaded_rrect(o, o, w - sw, h - sw, 20, P.WOOD, sw, shade=P.WOOD_DARK, band=8))
    s.add(rect(10, 10, w - 20, h - 22, 14, fill=P.CREAM, stroke=P.OUTLINE, sw=sw * 0.8))
    # the picture well and a strip for the price and buy button
    s.add(rect(22, 22, w - 44, 112, 12, fill=mix(P.SKY_BOTTOM, P.CREAM, 0.3)))
    s.add(rect(22, 116, w - 44, 18, 8, fill=mix(P.GRASS_LIGHT, P.CREAM, 0.35)))
    s.add(rect(22, 22, w - 44, 112, 12, stroke=P.OUTLINE, sw=sw * 0.7))
    s.add(rect(18, 246, w - 36, 44, 10, fill=P.SAND, stroke=P.OUTLINE, sw=sw * 0.7))
    return s


def tips_board():
    return ui_panels.wood_board(420, 220, 16, 24, 41)


def animal_board():
    """The pop-up over an animal: a small board with a pointer under it."""
    w, h, tail = 240, 130, 20
    s = Svg(w, h + tail)
    sw = outline_width(64) * 1.2
    o = sw / 2
    tail_d = f"M{w / 2 - 16},{h - 6} L{w / 2},{h + tail - o} L{w / 2 + 16},{h - 6} Z"
    s.add(path(tail_d, fill=P.WOOD_DARK, stroke=P.OUTLINE, sw=sw))
    s.add(parts.shaded_rrect(o, o, w - sw, h - sw, 20, P.WOOD, sw, shade=P.WOOD_DARK, band=7))
    s.add(path(f"M{w / 2 - 14},{h - o - 3} L{w / 2},{h + tail - sw * 1.5} L{w / 2 + 14},{h - o - 3} Z",
               fill=P.WOOD_DARK))
    s.add(rect(10, 10, w - 20, h - 24, 12, fill=P.CREAM, stroke=P.OUTLINE, sw=sw * 0.8))
    return s


def pet():
    """An open hand with a small heart: pet the animal."""
    s = Svg(64, 64)
    sw = outline_width(64)
    hand = ("M16,58 L14,36 C13,30 20,29 21,35 L22,40 L21,18 C21,12 28,12 28,18 L29,34 L30,14 "
            "C30,8 37,8 37,14 L37,34 L39,18 C39,12 46,12 46,18 L45,38 L49,30 C52,25 58,28 55,34 "
            "L47,50 C44,56 40,58 36,58 Z")
    s.add(parts.chunky(hand, P.SAND, sw, 0.6, shade=P.SAND_DARK, lift=1.5,
                       highlight=(25, 42, 2, 4)))
    s.add(group(heart_shapes(0, 0, 20, outline_width(20) * 1.4), transform="translate(40 2)"))
    return s


# --- hearts and moods ---

def heart_d(x, y, size):
    sz = size
    cx = x + sz / 2
    return (f"M{fmt(cx)},{fmt(y + sz * 0.9)} C{fmt(x + sz * 0.06)},{fmt(y + sz * 0.6)} "
            f"{fmt(x - sz * 0.04)},{fmt(y + sz * 0.26)} {fmt(x + sz * 0.2)},{fmt(y + sz * 0.12)} "
            f"C{fmt(x + sz * 0.36)},{fmt(y + sz * 0.02)} {fmt(cx - sz * 0.04)},{fmt(y + sz * 0.12)} "
            f"{fmt(cx)},{fmt(y + sz * 0.28)} C{fmt(cx + sz * 0.04)},{fmt(y + sz * 0.12)} "
            f"{fmt(x + sz * 0.64)},{fmt(y + sz * 0.02)} {fmt(x + sz * 0.8)},{fmt(y + sz * 0.12)} "
            f"C{fmt(x + sz * 1.04)},{fmt(y + sz * 0.26)} {fmt(x + sz * 0.94)},{fmt(y + sz * 0.6)} "
            f"{fmt(cx)},{fmt(y + sz * 0.9)} Z")


def heart_shapes(x, y, size, sw, full=True):
    base, shade = (P.RED, P.RED_DARK) if full else (mix(P.CREAM, P.STONE, 0.35),
                                                     mix(P.CREAM, P.STONE, 0.6))
    # inset so that the outline stays inside the picture
    m = sw + size * 0.04
    d = heart_d(x + m, y + m * 0.9, size - 2 * m)
    return parts.chunky(d, base, sw, size * 0.02, shade=shade, lift=size * 0.06,
                        highlight=(x + size * 0.3, y + size * 0.3, size * 0.07, size * 0.05)
                        if full else None)


def heart(full):
    s = Svg(40, 40)
    s.add(heart_shapes(0, 1, 40, outline_width(40), full))
    return s


def hearts_strip(full):
    """Five hearts of 17 units side by side; the board cuts the full strip's width to the mood."""
    s = Svg(85, 17)
    for i in range(5):
        s.add(heart_shapes(i * 17, 0, 17, outline_width(17) * 1.3, full))
    return s


def face(mood):
    s = Svg(48, 48)
    sw = outline_width(48)
    base, shade = (P.ORANGE, mix(P.ORANGE, P.RED, 0.4)) if mood == "hungry" else (P.YELLOW, P.GOLD)
    s.add(parts.shaded_circle(24, 24, 20.5, base, sw, shade=shade))
    eye_y = 20
    if mood == "happy":
        for x in (17, 31):
            s.add(path(f"M{x - 3.5},{eye_y + 1.5} Q{x},{eye_y - 4} {x + 3.5},{eye_y + 1.5}",
                       stroke=P.OUTLINE, sw=sw))
        s.add(path("M14.5,27 Q24,38 33.5,27 Z", fill=P.RED_DARK, stroke=P.OUTLINE, sw=sw))
        s.add(ellipse(24, 32.2, 4.5, 2.2, fill=P.PINK))
        for x in (11.5, 36.5):
            s.add(ellipse(x, 27, 3.2, 2, fill=P.PINK, opacity=0.9))
    elif mood == "okay":
        for x in (17, 31):
            s.add(circle(x, eye_y, 2.6, fill=P.OUTLINE))
        s.add(path("M17,31 Q24,34 31,31", stroke=P.OUTLINE, sw=sw))
    elif mood == "sad":
        for x, t in ((17, 1), (31, -1)):
            s.add(circle(x, eye_y + 1, 2.6, fill=P.OUTLINE))
            s.add(path(f"M{x - 4 * t},{eye_y - 5} L{x + 3 * t},{eye_y - 7}", stroke=P.OUTLINE,
                       sw=sw * 0.8))
        s.add(path("M16.5,34 Q24,27 31.5,34", stroke=P.OUTLINE, sw=sw))
        drop = "M34,25 C34,25 38,31 38,33 A4,4 0 0 1 30,33 C30,31 34,25 34,25 Z"
        s.add(path(drop, fill=P.WATER, stroke=P.OUTLINE, sw=sw * 0.7))
        s.add(ellipse(32.6, 32, 1, 1.5, fill=P.WHITE))
    else:
        for x in (17, 31):
            s.add(circle(x, eye_y - 1, 2.6, fill=P.OUTLINE))
        s.add(ellipse(24, 31, 6.5, 5.5, fill=P.RED_DARK, stroke=P.OUTLINE, sw=sw))
        s.add(ellipse(24, 34, 3.5, 2, fill=P.PINK))
        drool = "M29,34 C29,34 32,39 32,40.5 A3,3 0 0 1 26,40.5 C26,39 29,34 29,34 Z"
        s.add(path(drool, fill=P.WATER, stroke=P.OUTLINE, sw=sw * 0.6))
    return s


# --- the plant's buttons ---

def water_button():
    """A drop on a blue disc, in the middle of a strip 1.6 times as wide as high: the button
    lies in the band above the plant's picture, as wide as the picture."""
    disc = round_button(56, P.BLUE_BUTTON, P.BLUE_BUTTON_DARK)
    sw = outline_width(56)
    drop = "M28,12 C28,12 40,27 40,33 A12,12 0 0 1 16,33 C16,27 28,12 28,12 Z"
    disc.add(parts.chunky(drop, P.WATER, sw * 0.8, 0.5, shade=P.WATER_DARK, lift=1.5))
    disc.add(group([path(drop, fill=light(P.WATER, 0.3))],
                   transform="translate(28 34) scale(0.55) translate(-31 -35)"))
    disc.add(ellipse(22.5, 31, 2.2, 4, fill=P.WHITE))
    s = Svg(64, 40)
    s.add(group(disc.items, transform=f"translate(12 0) scale({fmt(40 / 56)})"))
    return s


def produce_bubble():
    """The face of an animal's produce button: a cream disc the produce picture sits on."""
    return round_button(32, P.CREAM, P.GOLD)


def write_mood_emoji(writer):
    """The mood emoji's animation set: one face per mood, as the animal plays them."""
    doc = {"animations": [{"name": name, "frames": [OUT + f"Mood{face}.svg"], "fps": 1,
                           "loop": True}
                          for name, face in (("Hungry", "Hungry"), ("Happy", "Happy"),
                                             ("Unhappy", "Sad"))]}
    rel = OUT + "MoodEmoji.anim.json"
    with open(os.path.join(writer.assets_dir, rel), "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=2) + "\n")


def harvest_button():
    """An empty basket low on a green disc: the crop's own picture goes in above its rim."""
    s = round_button(56, P.GREEN_BUTTON, P.GREEN_BUTTON_DARK)
    sw = outline_width(56)
    basket(s, 28, 33, 34, 13, sw * 0.8, produce=False, handle=False)
    return s


# --- weather ---

def rain_drop():
    s = Svg(6, 18)
    drop = "M3,0.6 C3,0.6 5.5,10 5.5,14.5 A2.5,2.5 0 0 1 0.5,14.5 C0.5,10 3,0.6 3,0.6 Z"
    s.add(path(drop, fill=P.WATER, stroke=P.WATER_DARK, sw=0.7))
    s.add(ellipse(2.1, 12, 0.6, 2, fill=P.WHITE, opacity=0.85))
    return s


def lightning():
    s = Svg(120, 400)
    sw = outline_width(64)
    bolt = [(72, 6), (12, 186), (56, 180), (26, 394), (110, 146), (68, 152), (112, 6)]
    s.add(polygon(bolt, fill=P.GOLD, stroke=P.OUTLINE, sw=sw * 2))
    s.add(polygon(bolt, fill=P.GOLD))
    core = [(78, 16), (28, 176), (68, 170), (40, 346), (96, 156), (54, 162), (100, 16)]
    s.add(polygon(core, fill=P.YELLOW))
    s.add(polygon([(84, 24), (46, 150), (56, 148), (92, 24)], fill=P.WHITE))
    return s


TABS = [("TileTabIcon", tile_tab, "tiles tab: a grass-topped block"),
        ("SeedTabIcon", seed_tab, "plants tab: a seed bag with a sprout label"),
        ("AnimalTabIcon", animal_tab, "animals tab: a cow's head"),
        ("ResourceTabIcon", resource_tab, "feed and produce tab: a feed sack with wheat and an egg"),
        ("DecoTabIcon", deco_tab, "decorations tab: a lit lamp post")]


def build(writer):
    for name, fn, what in TABS:
        svg_path = writer.save(OUT + name + ".svg", fn(), what + " (source of the PNG)")
        png = svg_path[:-4] + ".png"
        subprocess.run(["rsvg-convert", "-f", "png", "-w", "96", "-h", "96", "-o", png, svg_path],
                       check=True)
        writer.note(OUT + name + ".png", 96, 96, what)
    writer.save(OUT + "FloatingButton.svg", floating_button(), "the floating button: a basket with "
                "a sprout and a tomato on a green disc")
    writer.save(OUT + "WheelInventory.svg", wheel_inventory(), "wheel option Inventory: a satchel")
    writer.save(OUT + "WheelShop.svg", wheel_shop(), "wheel option Shop: a market stall")
    writer.save(OUT + "WheelSettings.svg", wheel_settings(), "wheel option Setting: a gear")
    writer.save(OUT + "WheelClose.svg", wheel_close(), "wheel option Exit (closes the layer): a "
                "red cross")
    writer.save(OUT + "WheelCenter.svg", wheel_center(), "wheel centre picture (no action): a "
                "sprout")
    writer.save(OUT + "Slot.svg", slot(False), "inventory slot frame: wooden rim, sunken well")
    writer.save(OUT + "SlotFocused.svg", slot(True), "the current slot: gold rim, bright well, "
                "two sparkles")
    writer.save(OUT + "Cancel.svg", cancel(), "cancel button of the use-mode control: white cross "
                "on a red disc")
    writer.save(OUT + "Sell.svg", sell(), "sell button: a price tag and a coin")
    writer.save(OUT + "Use.svg", use(), "use button: an arrow down onto a ground block")
    writer.save(OUT + "Close.svg", close(), "close button: white cross on a red disc")
    writer.save(OUT + "ShopCard.svg", shop_card(), "shop card frame: picture well at 22,22 136 x "
                "112, name, facts and held count below, price and buy strip at 18,246 144 x 44")
    writer.save(OUT + "TipsBoard.svg", tips_board(), "item tips board: wood with a paper sheet "
                "(inset 16)")
    writer.save(OUT + "AnimalBoard.svg", animal_board(), "animal pop-up board: a small board "
                "(240 x 130) with a pointer below it")
    writer.save(OUT + "Pet.svg", pet(), "pet button: an open hand with a heart")
    writer.save(OUT + "Heart.svg", heart(True), "a full red heart")
    writer.save(OUT + "HeartEmpty.svg", heart(False), "an empty heart")
    writer.save(OUT + "HeartsFull.svg", hearts_strip(True), "five full hearts, 17 units each, "
                "for the animal board (cut its width to show the happiness)")
    writer.save(OUT + "HeartsEmpty.svg", hearts_strip(False), "five empty hearts, drawn under "
                "HeartsFull")
    for mood, what in (("Happy", "smiling, rosy cheeks"), ("Okay", "calm, small smile"),
                       ("Sad", "frowning, a tear"), ("Hungry", "orange, open mouth, drooling")):
        writer.save(OUT + f"Mood{mood}.svg", face(mood.lower()), f"mood emoji: {what}")
    writer.save(OUT + "WaterButton.svg", water_button(), "plant's watering button: a drop on a "
                "blue disc, amid a strip 1.6 times as wide (drawn 32 x 20 above the plant)")
    writer.save(OUT + "HarvestButton.svg", harvest_button(), "plant's harvest button: an empty "
                "basket low on a green disc; the crop's picture goes above its rim")
    writer.save(OUT + "ProduceBubble.svg", produce_bubble(), "animal's produce button face: a "
                "cream disc (32 x 32) under the produce picture")
    write_mood_emoji(writer)
    writer.save(OUT + "RainDrop.svg", rain_drop(), "one rain drop")
    writer.save(OUT + "Lightning.svg", lightning(), "a lightning bolt")
