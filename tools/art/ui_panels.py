"""Panels of the front end: notice boards, farm entry cards, the loading panel, bars and knobs."""

import random

import palette as P
import ui_parts as parts
from ui_svg import Svg, circle, ellipse, light, line, mix, outline_width, path, rect


def wood_board(w, h, margin, radius, seed):
    """A board of wooden planks with a cream paper sheet set into it."""
    s = Svg(w, h)
    sw = outline_width(min(w, h))
    o = sw / 2
    s.add(rect(o, o, w - sw, h - sw, radius, fill=P.WOOD_DARK))
    s.add(rect(o, o, w - sw, h - sw - max(6, margin * 0.22), radius, fill=P.WOOD))
    # plank seams and a little grain; the paper hides them in the middle
    rng = random.Random(seed)
    plank = 58 if h > 400 else 50
    y = plank
    while y < h - margin * 0.5:
        s.add(line(sw, y, w - sw, y, P.WOOD_DARK, 3))
        s.add(line(sw + 4, y + 3, w - sw - 4, y + 3, P.WOOD_LIGHT, 1.6, opacity=0.6))
        y += plank
    for _ in range(int(w * h / 9000)):
        gx = rng.uniform(radius, w - radius)
        gy = rng.uniform(margin * 0.2, h - margin * 0.6)
        gl = rng.uniform(14, 34)
        s.add(path(f"M{gx:.1f},{gy:.1f} q{gl / 2:.1f},-3 {gl:.1f},0", stroke=P.WOOD_DARK, sw=1.8,
                   opacity=0.7))
    s.add(rect(radius, o + 6, w * 0.5, 6, 3, fill=P.WOOD_LIGHT))
    s.add(rect(o, o, w - sw, h - sw, radius, stroke=P.OUTLINE, sw=sw))
    # the paper: an inset shadow along its top, a lighter body, a warm shade at the bottom
    px, py, pw, ph = margin, margin, w - 2 * margin, h - 2 * margin
    pr = max(8, radius * 0.55)
    s.add(rect(px, py, pw, ph, pr, fill=P.SAND))
    s.add(rect(px, py + 7, pw, ph - 7 - 6, pr, fill=P.CREAM))
    s.add(rect(px + pr, py + ph - 10, pw * 0.3, 3, 1.5, fill=P.SAND, opacity=0.8))
    s.add(rect(px, py, pw, ph, pr, stroke=P.OUTLINE, sw=sw))
    # nails at the corners of the paper
    for nx in (px + 14, px + pw - 14):
        for ny in (py + 16, py + ph - 14):
            s.add(parts.shaded_circle(nx, ny, 5.5, P.STONE, sw * 0.6, shade=P.STONE_DARK))
    return s


def entry_card():
    w, h = 560, 150
    s = Svg(w, h)
    sw = outline_width(64) * 1.3
    o = sw / 2
    s.add(parts.shaded_rrect(o, o, w - sw, h - sw, 22, P.WHITE, sw, shade=P.SAND, band=10,
                             highlight=P.WHITE))
    # a green tab on the left edge, like the spine of a seed packet
    s.add(path(f"M{o + 22},{o} H{o + 30} V{h - o} H{o + 22} "
               f"A22,22 0 0 1 {o},{h - o - 22} V{o + 22} A22,22 0 0 1 {o + 22},{o} Z",
               fill=P.GRASS))
    s.add(path(f"M{o + 30},{h - o - 10} V{h - o} H{o + 22} A22,22 0 0 1 {o},{h - o - 22} "
               f"V{h - o - 10} Z", fill=P.GRASS_DARK))
    s.add(rect(o + 8, o + 18, 6, 40, 3, fill=P.GRASS_LIGHT))
    s.add(line(o + 30, o, o + 30, h - o, P.OUTLINE, sw))
    s.add(rect(o, o, w - sw, h - sw, 22, stroke=P.OUTLINE, sw=sw))
    return s


def loading_panel():
    return wood_board(480, 200, 26, 24, 31)


def bar_back():
    w, h = 400, 36
    s = Svg(w, h)
    sw = outline_width(64)
    o = sw / 2
    r = (h - sw) / 2
    s.add(rect(o, o, w - sw, h - sw, r, fill=P.SOIL_DARK))
    s.add(rect(o, o + 5, w - sw, h - sw - 5, r - 2, fill=mix(P.SOIL_DARK, P.SOIL, 0.45)))
    s.add(rect(o + r, h - o - 8, w * 0.6, 3, 1.5, fill=P.SOIL, opacity=0.8))
    s.add(rect(o, o, w - sw, h - sw, r, stroke=P.OUTLINE, sw=sw))
    return s


def bar_fill():
    w, h = 400, 36
    s = Svg(w, h)
    sw = outline_width(64)
    o = sw / 2
    r = (h - sw) / 2
    s.add(rect(o, o, w - sw, h - sw, r, fill=P.GREEN_BUTTON_DARK))
    s.add(rect(o, o, w - sw, h - sw - 7, r - 3, fill=P.GREEN_BUTTON))
    s.add(rect(o + 12, o + 5, w - sw - 24, 6, 3, fill=light(P.GREEN_BUTTON, 0.5)))
    s.add(rect(o, o, w - sw, h - sw, r, stroke=P.OUTLINE, sw=sw))
    return s


def slider_knob():
    s = Svg(48, 48)
    sw = outline_width(48)
    s.add(parts.shaded_circle(24, 24, 21, P.GOLD, sw, shade=P.GOLD_DARK,
                              highlight=light(P.YELLOW, 0.5)))
    s.add(circle(23.5, 23, 9, fill=P.GOLD_DARK, stroke=P.OUTLINE, sw=sw * 0.7))
    s.add(circle(22.5, 21.8, 5.5, fill=P.YELLOW))
    return s


def button_plate(base, shade):
    """A blank button face for a label or an icon."""
    w, h = 240, 80
    s = Svg(w, h)
    sw = outline_width(64) * 1.2
    o = sw / 2
    s.add(parts.shaded_rrect(o, o, w - sw, h - sw, 24, base, sw, shade=shade, band=11))
    return s


def text_field():
    w, h = 440, 72
    s = Svg(w, h)
    sw = outline_width(64) * 1.2
    o = sw / 2
    s.add(rect(o, o, w - sw, h - sw, 18, fill=P.SAND))
    s.add(rect(o, o + 6, w - sw, h - sw - 6, 18, fill=P.WHITE))
    s.add(rect(o, o, w - sw, h - sw, 18, stroke=P.OUTLINE, sw=sw))
    return s


def build(writer):
    out = "UI/Panels/"
    writer.save(out + "Board.svg", wood_board(600, 760, 18, 30, 1), "wooden notice board with a "
                "cream paper sheet (inset 18 on every side, 564 x 724, room for the 560-wide "
                "entry cards): farm list and settings menu body")
    writer.save(out + "BoardTall.svg", wood_board(600, 800, 18, 30, 3), "the same board, 600 x "
                "800 (paper inset 18): the inventory, drawn at its own size")
    writer.save(out + "BoardWide.svg", wood_board(600, 300, 18, 30, 2), "the same board, low and "
                "wide (paper inset 18): confirmation, selling and create-farm panels")
    writer.save(out + "EntryCard.svg", entry_card(), "card of one farm entry: white card with a "
                "green spine on the left 32 units; text and buttons go right of it")
    writer.save(out + "Loading.svg", loading_panel(), "small wooden board for the loading bar "
                "(paper inset 26)")
    writer.save(out + "BarBack.svg", bar_back(), "track of the loading bar and the volume sliders")
    writer.save(out + "BarFill.svg", bar_fill(), "green fill of the loading bar and sliders")
    writer.save(out + "SliderKnob.svg", slider_knob(), "gold slider knob")
    writer.save(out + "ButtonGreen.svg", button_plate(P.GREEN_BUTTON, P.GREEN_BUTTON_DARK),
                "blank green button face (go, create, apply)")
    writer.save(out + "ButtonBlue.svg", button_plate(P.BLUE_BUTTON, P.BLUE_BUTTON_DARK),
                "blank blue button face (neutral actions)")
    writer.save(out + "ButtonRed.svg", button_plate(P.RED, P.RED_DARK),
                "blank red button face (delete, exit, no)")
    writer.save(out + "TextField.svg", text_field(), "frame of a one-line text entry (farm name, "
                "selling amount)")
