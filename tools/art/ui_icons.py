"""Interface icons: menu buttons, farm list actions, coins, yes/no, sound and the social links."""

import math

import palette as P
import ui_parts as parts
from ui_svg import (Svg, circle, ellipse, fmt, group, light, line, mix, outline_width, path,
                    poly_d, polygon, rect, rounded_rect_d, star_points)

SW = outline_width(64)


def icon(size=64):
    return Svg(size, size)


def play_triangle(s, cx, cy, r, color, sw=SW, shade=None):
    pts = [(cx - r * 0.55, cy - r * 0.85), (cx + r * 0.85, cy), (cx - r * 0.55, cy + r * 0.85)]
    s.add(parts.chunky(poly_d(pts), color, sw, r * 0.16, shade=shade,
                       highlight=(cx - r * 0.3, cy - r * 0.45, r * 0.1, r * 0.16)))


def start():
    # light, so that it reads on the green button face as well as on the sky
    s = icon()
    play_triangle(s, 34, 32, 24, P.CREAM, shade=P.SAND_DARK)
    return s


def gear_d(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 2):
        a0 = 2 * math.pi * i / (teeth * 2)
        r = r_out if i % 2 == 0 else r_in
        for da in (-0.17, 0.17):
            a = a0 + da * math.pi / teeth * 1.6
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def gear(s, cx, cy, r, color, sw=SW):
    s.add(parts.chunky(gear_d(cx, cy, r, r * 0.74, 8), color, sw, r * 0.06,
                       highlight=(cx - r * 0.42, cy - r * 0.5, r * 0.14, r * 0.08)))
    s.add(circle(cx, cy, r * 0.32, fill=mix(color, P.OUTLINE, 0.45), stroke=P.OUTLINE, sw=sw))
    s.add(circle(cx + r * 0.05, cy + r * 0.06, r * 0.18, fill=mix(color, P.OUTLINE, 0.65)))


def settings():
    s = icon()
    gear(s, 32, 33, 26, P.STONE)
    return s


def door(s, x, y, w, h, sw, open_side=None):
    """A wooden door in its frame; open_side 'right' swings the leaf toward the viewer."""
    s.add(rect(x - 3, y - 3, w + 6, h + 3, 4, fill=P.WOOD_DARK, stroke=P.OUTLINE, sw=sw))
    s.add(rect(x, y, w, h, 2, fill=mix(P.OUTLINE, P.WOOD_DARK, 0.4)))
    if open_side:
        leaf = [(x, y), (x + w * 0.62, y + h * 0.08), (x + w * 0.62, y + h * 0.96), (x, y + h)]
        s.add(polygon(leaf, fill=P.WOOD))
        s.add(polygon([(x + w * 0.44, y + h * 0.06), (x + w * 0.62, y + h * 0.08),
                       (x + w * 0.62, y + h * 0.96), (x + w * 0.44, y + h * 0.97)], fill=P.WOOD_DARK))
        s.add(rect(x + w * 0.08, y + h * 0.1, w * 0.1, h * 0.3, w * 0.05, fill=P.WOOD_LIGHT))
        s.add(polygon(leaf, stroke=P.OUTLINE, sw=sw))
        s.add(circle(x + w * 0.48, y + h * 0.55, sw * 0.9, fill=P.GOLD, stroke=P.OUTLINE, sw=sw * 0.6))
    else:
        s.add(parts.shaded_rrect(x, y, w, h, 2, P.WOOD, sw, shade=P.WOOD_DARK))
        s.add(circle(x + w * 0.78, y + h * 0.55, sw * 0.9, fill=P.GOLD, stroke=P.OUTLINE, sw=sw * 0.6))


def arrow_d(x0, y, x1, head, shaft):
    """A right-pointing arrow from x0 to x1 (tip) around the line y; flip by swapping ends."""
    d = 1 if x1 > x0 else -1
    hx = x1 - d * head
    pts = [(x0, y - shaft), (hx, y - shaft), (hx, y - head * 0.95), (x1, y), (hx, y + head * 0.95),
           (hx, y + shaft), (x0, y + shaft)]
    return poly_d(pts)


def exit_icon():
    s = icon()
    door(s, 10, 12, 26, 44, SW, open_side="right")
    # yellow, so that it reads on the red button face
    s.add(parts.chunky(arrow_d(30, 34, 58, 12, 4.5), P.YELLOW, SW, 1.5, shade=P.GOLD_DARK,
                       highlight=(40, 31, 5, 1.4)))
    return s


def enter_icon():
    s = icon()
    door(s, 30, 12, 26, 44, SW, open_side="right")
    s.add(parts.chunky(arrow_d(4, 34, 34, 12, 4.5), P.GREEN_BUTTON, SW, 1.5,
                       highlight=(12, 31, 5, 1.4)))
    return s


def back():
    s = icon()
    s.add(parts.chunky(arrow_d(54, 32, 8, 20, 8), P.BLUE_BUTTON, SW, 3,
                       highlight=(38, 26, 9, 2.4)))
    return s


def coin(s, cx, cy, r, sw=SW):
    s.add(parts.shaded_circle(cx, cy, r, P.GOLD, sw, shade=P.GOLD_DARK,
                              highlight=light(P.YELLOW, 0.5)))
    s.add(circle(cx - r * 0.05, cy - r * 0.08, r * 0.66, stroke=P.GOLD_DARK, sw=sw * 0.8))
    star = star_points(cx - r * 0.05, cy - r * 0.06, r * 0.42, r * 0.2)
    s.add(polygon(star, fill=P.GOLD_DARK, stroke=P.GOLD_DARK, sw=sw * 0.6))
    s.add(polygon([(x - r * 0.04, y - r * 0.05) for x, y in star], fill=P.YELLOW,
                  stroke=P.YELLOW, sw=sw * 0.3))


def coin_icon():
    s = icon()
    coin(s, 32, 32, 26)
    return s


def tile_square(s, size, color, sw):
    m = size * 0.06
    s.add(parts.shaded_rrect(m, m, size - 2 * m, size - 2 * m, size * 0.2, color, sw,
                             band=size * 0.07))


def tiktok():
    s = icon(96)
    sw = outline_width(96)
    tile_square(s, 96, P.PURPLE, sw)

    # a pair of beamed notes in our own flat style, drawn as one union in three passes
    def note(color, grow):
        heads = [group([ellipse(0, 0, 11 + grow / 2, 8.5 + grow / 2, fill=color)],
                       transform=f"translate({cx} {cy}) rotate(-20)") for cx, cy in ((31, 64), (59, 58))]
        return [path("M38,31 V62 M66,25 V56", stroke=color, sw=6 + grow),
                path("M38,27 L66,21 L66,28 L38,34 Z", fill=color, stroke=color, sw=3 + grow)] + heads

    s.add(note(P.OUTLINE, 2 * sw))
    s.add(note(P.CLOUD_SHADE, 0))
    s.add(group(note(P.WHITE, -2.4), transform="translate(0 -1.2)"))
    return s


def x_site():
    s = icon(96)
    sw = outline_width(96)
    tile_square(s, 96, mix(P.OUTLINE, P.STONE_DARK, 0.2), sw)
    s.add(parts.chunky("M30,28 L66,66 M66,28 L30,66", P.WHITE, sw, 6.5, filled=False,
                       shade=P.CLOUD_SHADE, lift=2))
    return s


def outward_link():
    """A badge for a link that leaves the game: an arrow out of a box, up and to the right."""
    s = icon()
    s.add(parts.shaded_circle(32, 32, 27, P.BLUE_BUTTON, SW, shade=P.BLUE_BUTTON_DARK))
    s.add(parts.chunky("M28,20 H20 V44 H44 V36", P.WHITE, SW * 0.8, 3.5, filled=False,
                       shade=P.CLOUD_SHADE, lift=1))
    s.add(parts.chunky("M30,34 L46,18 M35,18 H46 V29", P.WHITE, SW * 0.8, 3.5, filled=False,
                       shade=P.CLOUD_SHADE, lift=1))
    return s


def plus():
    s = icon()
    s.add(parts.shaded_circle(32, 32, 27, P.GREEN_BUTTON, SW, shade=P.GREEN_BUTTON_DARK))
    s.add(parts.chunky("M32,19 V45 M19,32 H45", P.WHITE, SW * 0.8, 4.5, filled=False,
                       shade=P.CLOUD_SHADE, lift=1.2))
    return s


def trash():
    s = icon()
    body = [(16, 22), (48, 22), (45, 57), (19, 57)]
    s.add(parts.chunky(poly_d(body), P.RED, SW, 1.5, shade=P.RED_DARK,
                       highlight=(22, 30, 1.6, 4)))
    for x in (26, 32, 38):
        s.add(line(x, 28, x - (x - 32) * 0.12, 50, P.RED_DARK, 3))
    s.add(parts.shaded_rrect(11, 13, 42, 8, 3, P.RED, SW, shade=P.RED_DARK, band=2.5))
    s.add(rect(26, 7, 12, 7, 3, stroke=P.OUTLINE, sw=SW))
    return s


def check_mark(s, pts_d, color, sw, rad):
    s.add(parts.chunky(pts_d, color, sw, rad, filled=False, lift=rad * 0.3))


def check():
    s = icon()
    check_mark(s, "M12,34 L26,47 L52,17", P.GREEN_BUTTON, SW, 6)
    return s


def cross():
    s = icon()
    check_mark(s, "M16,16 L48,48 M48,16 L16,48", P.RED, SW, 6)
    return s


def speaker_shape(s, x, cy, h, color, sw):
    body = [(x, cy - h * 0.2), (x + h * 0.26, cy - h * 0.2), (x + h * 0.62, cy - h * 0.5),
            (x + h * 0.62, cy + h * 0.5), (x + h * 0.26, cy + h * 0.2), (x, cy + h * 0.2)]
    s.add(parts.chunky(poly_d(body), color, sw, h * 0.04,
                       highlight=(x + h * 0.5, cy - h * 0.22, h * 0.03, h * 0.1)))


def speaker():
    s = icon()
    speaker_shape(s, 8, 32, 40, P.BLUE_BUTTON, SW)
    for r in (9, 17):
        d = (f"M{fmt(36 + r * math.cos(math.radians(-45)))},{fmt(32 + r * math.sin(math.radians(-45)))} "
             f"A{r},{r} 0 0 1 {fmt(36 + r * math.cos(math.radians(45)))},{fmt(32 + r * math.sin(math.radians(45)))}")
        s.add(parts.chunky(d, P.BLUE_BUTTON, SW * 0.8, 2.4, filled=False, lift=0.8))
    return s


def farm_list():
    """Three ruled lines with round bullets: the list of farms."""
    s = icon()
    s.add(parts.shaded_rrect(8, 6, 48, 52, 6, P.CREAM, SW, shade=P.SAND))
    for i, y in enumerate((20, 32, 44)):
        s.add(circle(17, y, 3.4, fill=(P.GRASS, P.GOLD, P.RED)[i], stroke=P.OUTLINE, sw=SW * 0.6))
        s.add(line(25, y, 48, y, P.WOOD_DARK, 3.5))
    return s


def pointing_hand():
    """The guide's hand: a white glove whose index finger points up and to the left, its tip at
    the picture's top-left corner (about 6, 6)."""
    s = Svg(96, 96)
    sw = outline_width(96)
    # The finger, from the palm up to the tip.
    s.add(parts.chunky("M44,44 L12,12", P.WHITE, sw, 9, shade=P.CLOUD_SHADE, lift=2))
    # The fist: a rounded body with the folded fingers' creases.
    s.add(parts.shaded_rrect(36, 34, 48, 48, 18, P.WHITE, sw, shade=P.CLOUD_SHADE, band=8))
    for y in (50, 62):
        s.add(line(56, y, 78, y, P.CLOUD_SHADE, 3))
    # The cuff.
    s.add(parts.shaded_rrect(66, 70, 26, 22, 6, P.GOLD, sw, shade=P.GOLD_DARK, band=4))
    return s


def app_icon():
    """The game's own icon for the window and the desktop: a floating acre of soil under a
    sprout, on the sky."""
    s = Svg(128, 128)
    sw = outline_width(128)
    s.add(rect(4, 4, 120, 120, rx=26, fill=P.SKY_TOP, stroke=P.OUTLINE, sw=sw))
    s.add(rect(10, 62, 108, 56, rx=20, fill=P.SKY_BOTTOM, opacity=0.6))
    s.add(ellipse(34, 34, 16, 9, fill=P.CLOUD))
    s.add(ellipse(46, 30, 12, 9, fill=P.CLOUD))
    # The island: a soil body narrowing downwards under a grass cap.
    s.add(path("M18 70 L110 70 L92 100 L72 112 L54 110 L34 98 Z", fill=P.SOIL, stroke=P.OUTLINE,
               sw=sw))
    s.add(path("M40 84 L88 84 L78 100 L56 102 Z", fill=P.SOIL_DARK))
    s.add(rect(14, 60, 100, 16, rx=8, fill=P.GRASS, stroke=P.OUTLINE, sw=sw))
    s.add(rect(22, 62, 40, 4, rx=2, fill=P.GRASS_LIGHT))
    # The sprout.
    s.add(path("M64 62 C64 52 64 46 64 40", stroke=P.GRASS_DARK, sw=5))
    s.add(path("M64 46 C52 46 44 38 42 28 C54 28 62 34 64 46 Z", fill=P.GRASS, stroke=P.OUTLINE,
               sw=sw * 0.8))
    s.add(path("M64 42 C74 40 82 32 86 22 C72 22 66 30 64 42 Z", fill=P.GRASS_LIGHT,
               stroke=P.OUTLINE, sw=sw * 0.8))
    return s


def build(writer):
    out = "UI/Icons/"
    writer.save(out + "Skyacre.svg", app_icon(), "the game's icon (window and desktop entry)")
    writer.save(out + "Start.svg", start(), "cream play triangle (Start)")
    writer.save(out + "Settings.svg", settings(), "gear (Settings)")
    writer.save(out + "Exit.svg", exit_icon(), "open door with a yellow arrow out (Exit)")
    writer.save(out + "Back.svg", back(), "left arrow (back)")
    writer.save(out + "Coin.svg", coin_icon(), "gold coin with a star")
    writer.save(out + "TikTok.svg", tiktok(), "our own glyph for the TikTok link: a musical note "
                "in a rounded square")
    writer.save(out + "X.svg", x_site(), "our own glyph for the X link: a bold X in a rounded square")
    writer.save(out + "OutwardLink.svg", outward_link(), "an arrow out of a box in a blue disc: "
                "the badge of a link that opens outside the game")
    writer.save(out + "Plus.svg", plus(), "plus in a green disc (new farm)")
    writer.save(out + "Trash.svg", trash(), "red bin (delete a farm)")
    writer.save(out + "Enter.svg", enter_icon(), "arrow into a door (enter a farm)")
    writer.save(out + "Check.svg", check(), "green check mark (yes, apply, create)")
    writer.save(out + "Cross.svg", cross(), "red cross (no)")
    writer.save(out + "Speaker.svg", speaker(), "speaker with sound waves (volume)")
    writer.save(out + "FarmList.svg", farm_list(), "a ruled list card (Farm list button of the "
                "in-game settings)")
    writer.save(out + "Hand.svg", pointing_hand(), "the guide's pointing hand, 96 x 96, the "
                "finger's tip at the top-left corner")
