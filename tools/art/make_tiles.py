#!/usr/bin/env python3
"""Writes the levels' shared tile set: the atlas picture (SVG, rendered to PNG with rsvg-convert)
and the Tiled tile set assets/GameLevel/Tiles/FarmTiles.tsj.

Every terrain is a Tiled edge wang set of sixteen tiles, one per combination of the four sides
that join a neighbour of the same terrain. Row r of the atlas is terrain set r; the tile in
column m is joined on the sides of mask m (top 1, right 2, bottom 4, left 8), so its id is
16 * r + m. Tiles are 32 x 32 with a margin of 1 and a spacing of 2; the gaps repeat each tile's
edge colour, so a scaled, filtered screen shows no seams between neighbours.

Run from anywhere: python3 tools/art/make_tiles.py
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette as P  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "GameLevel", "Tiles")
NAME = "FarmTiles"

T = 32                                  # tile side
W = P.OUTLINE_WIDTH_64 * T / 64         # outline weight, 1.5 for a tile
MARGIN, SPACING = 1, 2
COLUMNS = 16
TOP, RIGHT, BOTTOM, LEFT = 1, 2, 4, 8
R = 6                                   # radius of a corner open on both sides

# (wang set name, terrain name, style, solid, can_place_plants); the order is the set index.
TERRAINS = [
    ("Mud", "Mud", "mud", True, True),
    ("Wall Background", "Plank Wall", "planks", False, False),
    ("Grass Soil", "Grass Soil", "grass_soil", True, False),
    ("Sand", "Sand", "sand", True, False),
    ("Meadow", "Meadow", "meadow", True, False),
    ("Mountain Rock", "Mountain Rock", "rock", True, False),
]
WANG_COLOURS = ["#7a4a2b", "#c98b4e", "#6cc04a", "#f2d9a0", "#9be07a", "#9aa3ad"]


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def open_sides(mask):
    return {s: not (mask & s) for s in (TOP, RIGHT, BOTTOM, LEFT)}


def rounded(mask):
    o = open_sides(mask)
    return {"tl": o[TOP] and o[LEFT], "tr": o[TOP] and o[RIGHT],
            "br": o[BOTTOM] and o[RIGHT], "bl": o[BOTTOM] and o[LEFT]}


def body_path(mask, inset=0.0):
    """The tile's filled outline: the full square, with round corners where two open sides meet.
    `inset` pulls the open sides in (for inner bands)."""
    o = open_sides(mask)
    c = rounded(mask)
    x0 = inset if o[LEFT] else 0.0
    y0 = inset if o[TOP] else 0.0
    x1 = T - (inset if o[RIGHT] else 0.0)
    y1 = T - (inset if o[BOTTOM] else 0.0)
    r = max(R - inset, 0.5)
    d = []
    d.append("M%s %s" % (f(x0 + (r if c["tl"] else 0)), f(y0)))
    d.append("L%s %s" % (f(x1 - (r if c["tr"] else 0)), f(y0)))
    if c["tr"]:
        d.append("A%s %s 0 0 1 %s %s" % (f(r), f(r), f(x1), f(y0 + r)))
    d.append("L%s %s" % (f(x1), f(y1 - (r if c["br"] else 0))))
    if c["br"]:
        d.append("A%s %s 0 0 1 %s %s" % (f(r), f(r), f(x1 - r), f(y1)))
    d.append("L%s %s" % (f(x0 + (r if c["bl"] else 0)), f(y1)))
    if c["bl"]:
        d.append("A%s %s 0 0 1 %s %s" % (f(r), f(r), f(x0), f(y1 - r)))
    d.append("L%s %s" % (f(x0), f(y0 + (r if c["tl"] else 0))))
    if c["tl"]:
        d.append("A%s %s 0 0 1 %s %s" % (f(r), f(r), f(x0 + r), f(y0)))
    d.append("Z")
    return " ".join(d)


def outline(mask):
    """Strokes along the open sides only, half a line inside the tile; joined sides stay open
    so neighbours read as one block."""
    o = open_sides(mask)
    c = rounded(mask)
    h = W / 2
    r = R - h
    parts = []
    if o[TOP]:
        a = h + r if c["tl"] else 0
        b = T - h - r if c["tr"] else T
        parts.append("M%s %s L%s %s" % (f(a), f(h), f(b), f(h)))
    if o[RIGHT]:
        a = h + r if c["tr"] else 0
        b = T - h - r if c["br"] else T
        parts.append("M%s %s L%s %s" % (f(T - h), f(a), f(T - h), f(b)))
    if o[BOTTOM]:
        a = h + r if c["bl"] else 0
        b = T - h - r if c["br"] else T
        parts.append("M%s %s L%s %s" % (f(a), f(T - h), f(b), f(T - h)))
    if o[LEFT]:
        a = h + r if c["tl"] else 0
        b = T - h - r if c["bl"] else T
        parts.append("M%s %s L%s %s" % (f(h), f(a), f(h), f(b)))
    arcs = {"tl": (h, h + r, h + r, h), "tr": (T - h - r, h, T - h, h + r),
            "br": (T - h, T - h - r, T - h - r, T - h), "bl": (h + r, T - h, h, T - h - r)}
    for k, (x0, y0, x1, y1) in arcs.items():
        if c[k]:
            parts.append("M%s %s A%s %s 0 0 1 %s %s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1)))
    if not parts:
        return ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (" ".join(parts), P.OUTLINE, f(W)))


def rect(x, y, w, h, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (f(x), f(y), f(w), f(h), fill, extra)


def circle(x, y, r, fill):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(r), fill)


def ellipse(x, y, rx, ry, fill):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(x), f(y), f(rx), f(ry), fill)



def body_band(mask, y0, y1):
    """A horizontal band of the body from y0 to y1 that follows the rounded corners at the top
    or bottom when the band touches them."""
    o = open_sides(mask)
    c = rounded(mask)
    x0 = 0.0
    x1 = float(T)
    d = []
    top_round_l = c["tl"] and y0 <= 0
    top_round_r = c["tr"] and y0 <= 0
    bot_round_l = c["bl"] and y1 >= T
    bot_round_r = c["br"] and y1 >= T
    d.append("M%s %s" % (f(x0 + (R if top_round_l else 0)), f(y0)))
    d.append("L%s %s" % (f(x1 - (R if top_round_r else 0)), f(y0)))
    if top_round_r:
        d.append("A%s %s 0 0 1 %s %s" % (f(R), f(R), f(x1), f(y0 + R)))
    d.append("L%s %s" % (f(x1), f(y1 - (R if bot_round_r else 0))))
    if bot_round_r:
        d.append("A%s %s 0 0 1 %s %s" % (f(R), f(R), f(x1 - R), f(y1)))
    d.append("L%s %s" % (f(x0 + (R if bot_round_l else 0)), f(y1)))
    if bot_round_l:
        d.append("A%s %s 0 0 1 %s %s" % (f(R), f(R), f(x0), f(y1 - R)))
    d.append("L%s %s" % (f(x0), f(y0 + (R if top_round_l else 0))))
    if top_round_l:
        d.append("A%s %s 0 0 1 %s %s" % (f(R), f(R), f(x0 + R), f(y0)))
    d.append("Z")
    del o
    return " ".join(d)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def side_bands(mask, light, dark, width=3.0):
    """The one lighter highlight (under an open top) and one darker shade (over an open bottom
    and along an open right side) that every fill carries."""
    o = open_sides(mask)
    out = []
    if o[TOP]:
        out.append(path(body_band(mask, 0, 1.5 + width), light))
    if o[BOTTOM]:
        out.append(path(body_band(mask, T - 1.5 - width, T), dark))
    if o[RIGHT]:
        y0 = R if rounded(mask)["tr"] else 0
        y1 = T - R if rounded(mask)["br"] else T
        out.append(rect(T - 1.5 - width * 0.8, y0, width * 0.8, y1 - y0, dark, ' fill-opacity="0.55"'))
    return out


def cap_path(mask, depth, amp):
    """A band over the top of the body whose lower edge is scalloped every 8 pixels, so joined
    neighbours' caps run on as one; it follows the body's rounded top corners."""
    c = rounded(mask)
    d = ["M%s 0" % f(R if c["tl"] else 0), "L%s 0" % f(T - (R if c["tr"] else 0))]
    if c["tr"]:
        d.append("A%s %s 0 0 1 %s %s" % (f(R), f(R), f(T), f(R)))
    d.append("L%s %s" % (f(T), f(depth)))
    x = float(T)
    while x > 0:
        d.append("Q%s %s %s %s" % (f(x - 4), f(depth + amp), f(x - 8), f(depth)))
        x -= 8
    d.append("L0 %s" % f(R if c["tl"] else 0))
    if c["tl"]:
        d.append("A%s %s 0 0 1 %s 0" % (f(R), f(R), f(R)))
    d.append("Z")
    return " ".join(d)


def grass_cap(mask, depth, base, light, dark, flowers=()):
    """A grass top over an open top side: a dark fringe, the grass, and a light rim."""
    if mask & TOP:
        return []
    out = [path(cap_path(mask, depth, 4.0), dark),
           path(cap_path(mask, depth - 2.5, 2.5), base),
           path(body_band(mask, 0, 4.0), light)]
    for (fx, fy, colour) in flowers:
        out.append(circle(fx, fy, 1.6, colour))
        out.append(circle(fx, fy, 0.6, P.YELLOW if colour != P.YELLOW else P.WHITE))
    return out


def clear_of_corners(mask, x, y0, y1):
    """The part of a vertical run at x that stays inside the body's rounded corners."""
    c = rounded(mask)
    near_left, near_right = x < R, x > T - R
    if (near_left and c["tl"]) or (near_right and c["tr"]):
        y0 = max(y0, R)
    if (near_left and c["bl"]) or (near_right and c["br"]):
        y1 = min(y1, T - R)
    return y0, y1


def tile_content(style, mask):
    o = open_sides(mask)
    body = body_path(mask)
    out = []
    if style == "mud":
        # Farmland: a dark, loose earth with clods and roots, no straight lines (which read as
        # crates), under a grass top where nothing lies above.
        out.append(path(body, P.MUD_DARK))
        for (x, y, rx, ry) in ((8, 15, 3.6, 2.2), (21, 12, 3.0, 1.8), (25, 24, 3.8, 2.3),
                               (12, 26, 2.8, 1.7)):
            out.append(ellipse(x, y, rx, ry, P.MUD))
            out.append(ellipse(x - 0.8, y - 0.7, rx * 0.5, ry * 0.45, P.MUD_LIGHT))
        for (x, y, r) in ((16, 19, 1.1), (4, 22, 0.9), (28, 17, 0.9), (19, 29, 0.8)):
            out.append(circle(x, y, r, P.SOIL_DARK))
        out.append(ellipse(5.5, 29, 1.6, 1.0, P.STONE))
        out.append('<path d="M14 8 q1.5 3 -0.5 5 M27 6 q-1 2.5 0.5 4" fill="none" stroke="%s" '
                   'stroke-width="0.9" stroke-linecap="round"/>' % P.SOIL_LIGHT)
        out.extend(side_bands(mask, P.MUD, P.OUTLINE, 2.0) if mask & TOP else
                   side_bands(mask | TOP, P.MUD, P.OUTLINE, 2.0))
        out.extend(grass_cap(mask, 8, P.GRASS, P.GRASS_LIGHT, P.GRASS_DARK))
    elif style == "planks":
        out.append(path(body, P.WOOD))
        for x in (2.5, 18.5):
            y0, y1 = clear_of_corners(mask, x, 0, T)
            out.append(rect(x, y0, 3.0, y1 - y0, P.WOOD_LIGHT))
        for x in (0.6, 16, 31.4):
            y0, y1 = clear_of_corners(mask, x, 0, T)
            out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1.2"/>'
                       % (f(x), f(y0), f(x), f(y1), P.WOOD_DARK))
        # Nails and a grain mark per plank, away from the edges so joins stay clean.
        for (x, y) in ((8, 6), (24, 6), (8, 26), (24, 26)):
            out.append(circle(x, y, 1.0, P.WOOD_DARK))
        out.append('<path d="M10 13 Q12 16 10 19 M26 11 Q28 14 26 17" fill="none" stroke="%s" '
                   'stroke-width="1" stroke-linecap="round"/>' % P.WOOD_DARK)
        # A background wall sits behind things: a veil of shade over the wood.
        out.append(path(body, P.OUTLINE, ' fill-opacity="0.12"'))
        o_frame = []
        if o[TOP]:
            o_frame.append(path(body_band(mask, 0, 4.5), P.WOOD_DARK))
        if o[BOTTOM]:
            o_frame.append(path(body_band(mask, T - 4.5, T), P.WOOD_DARK))
        out.extend(o_frame)
    elif style == "grass_soil":
        out.append(path(body, P.SOIL))
        out.append(ellipse(8, 19, 3.0, 2.0, P.SOIL_LIGHT))
        out.append(ellipse(23, 27, 2.6, 1.6, P.STONE))
        out.append(ellipse(22.6, 26.5, 1.4, 0.8, P.STONE_LIGHT))
        out.append(circle(15, 24, 1.1, P.SOIL_DARK))
        out.append(circle(27, 15, 1.0, P.SOIL_DARK))
        out.append(circle(5, 28, 0.9, P.SOIL_DARK))
        out.extend(side_bands(mask, P.SOIL_LIGHT, P.SOIL_DARK, 2.0) if mask & TOP else
                   side_bands(mask | TOP, P.SOIL_LIGHT, P.SOIL_DARK, 2.0))
        out.extend(grass_cap(mask, 11, P.GRASS, P.GRASS_LIGHT, P.GRASS_DARK))
    elif style == "sand":
        out.append(path(body, P.SAND))
        for (x, y) in ((6, 12), (14, 20), (25, 9), (21, 26), (9, 27), (28, 19)):
            out.append(circle(x, y, 0.9, P.SAND_DARK))
        out.append('<path d="M3 17 Q8 14.5 13 17 M18 14 Q23 11.5 28 14" fill="none" stroke="%s" '
                   'stroke-width="1.1" stroke-linecap="round"/>' % P.SAND_DARK)
        out.append(ellipse(17, 22, 2.2, 1.3, P.SAND_LIGHT))
        out.extend(side_bands(mask, P.SAND_LIGHT, P.SAND_DARK, 2.6))
        if not mask & TOP:
            out.append('<path d="M4 5.5 Q6 4 8 5.5 M20 6 Q22 4.5 24 6" fill="none" stroke="%s" '
                       'stroke-width="1" stroke-linecap="round"/>' % P.SAND_DARK)
    elif style == "meadow":
        out.append(path(body, P.GRASS))
        for (x, y) in ((7, 16), (22, 22), (13, 27), (27, 13)):
            out.append('<path d="M%s %s l-2 -3 M%s %s l0 -3.5 M%s %s l2 -3" fill="none" stroke="%s" '
                       'stroke-width="1.1" stroke-linecap="round"/>'
                       % (f(x), f(y), f(x), f(y), f(x), f(y), P.GRASS_DARK))
        out.append(circle(17, 18, 1.3, P.PINK))
        out.append(circle(5, 25, 1.1, P.YELLOW))
        out.append(circle(26, 28, 1.1, P.WHITE))
        out.extend(side_bands(mask, P.GRASS_LIGHT, P.GRASS_DARK, 2.2) if mask & TOP else
                   side_bands(mask | TOP, P.GRASS_LIGHT, P.GRASS_DARK, 2.2))
        out.extend(grass_cap(mask, 10, P.GRASS_LIGHT, P.WHITE, P.GRASS_DARK,
                             flowers=((6, 4.5, P.PINK), (18, 3.5, P.YELLOW), (27, 5, P.WHITE))))
    elif style == "rock":
        out.append(path(body, P.STONE))
        # Block seams, offset per row like laid stone; they meet the next tile's seams.
        seams = "M0 16 L32 16 M12 16 L12 32 M25 16 L25 32 M20 0 L20 16 M8 0 L8 16"
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.2"/>' % (seams, P.STONE_DARK))
        out.append(rect(5.5, 2, 12, 2, P.STONE_LIGHT))
        out.append(rect(13.5, 18, 10, 2, P.STONE_LIGHT))
        out.append(circle(8, 25, 1.2, P.STONE_DARK))
        out.append(circle(29, 8, 1.0, P.STONE_DARK))
        out.extend(side_bands(mask, P.STONE_LIGHT, P.STONE_DARK, 2.2) if mask & TOP else
                   side_bands(mask | TOP, P.STONE_LIGHT, P.STONE_DARK, 2.2))
        out.extend(grass_cap(mask, 9, P.GRASS, P.GRASS_LIGHT, P.GRASS_DARK))
    return out


def edge_colours(style):
    return {"mud": P.MUD_DARK, "planks": P.WOOD, "grass_soil": P.SOIL, "sand": P.SAND,
            "meadow": P.GRASS, "rock": P.STONE}[style]


def bleed(style, mask, x, y):
    """One-pixel strips in the gap around a tile, in the colour of the tile's edge there."""
    o = open_sides(mask)
    fill = edge_colours(style)
    c = rounded(mask)
    out = []
    top_colour = P.OUTLINE if o[TOP] else fill
    bottom_colour = P.OUTLINE if o[BOTTOM] else fill
    left_colour = P.OUTLINE if o[LEFT] else fill
    right_colour = P.OUTLINE if o[RIGHT] else fill
    out.append(rect(x + (R if c["tl"] else 0), y - 1, T - (R if c["tl"] else 0) - (R if c["tr"] else 0), 1, top_colour))
    out.append(rect(x + (R if c["bl"] else 0), y + T, T - (R if c["bl"] else 0) - (R if c["br"] else 0), 1, bottom_colour))
    out.append(rect(x - 1, y + (R if c["tl"] else 0), 1, T - (R if c["tl"] else 0) - (R if c["bl"] else 0), left_colour))
    out.append(rect(x + T, y + (R if c["tr"] else 0), 1, T - (R if c["tr"] else 0) - (R if c["br"] else 0), right_colour))
    return out



def atlas_svg():
    width = MARGIN * 2 + COLUMNS * T + (COLUMNS - 1) * SPACING
    height = MARGIN * 2 + len(TERRAINS) * T + (len(TERRAINS) - 1) * SPACING
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (width, height, width, height)]
    for row, (_, _, style, _, _) in enumerate(TERRAINS):
        for mask in range(16):
            x = MARGIN + mask * (T + SPACING)
            y = MARGIN + row * (T + SPACING)
            parts.extend(bleed(style, mask, x, y))
            parts.append('<g transform="translate(%d %d)">' % (x, y))
            parts.extend(tile_content(style, mask))
            parts.append(outline(mask))
            parts.append('</g>')
    parts.append('</svg>')
    return "\n".join(parts) + "\n", width, height


def wangid(mask, colour):
    w = [0] * 8
    for bit, index in ((TOP, 0), (RIGHT, 2), (BOTTOM, 4), (LEFT, 6)):
        if mask & bit:
            w[index] = colour
    return w


def tileset_json(width, height):
    tiles = []
    solid_group = {"draworder": "index", "id": 2, "name": "", "objects": [
        {"height": T, "id": 1, "name": "", "rotation": 0, "type": "", "visible": True,
         "width": T, "x": 0, "y": 0}], "opacity": 1, "type": "objectgroup", "visible": True,
        "x": 0, "y": 0}
    wangsets = []
    for row, (set_name, terrain_name, _, solid, plants) in enumerate(TERRAINS):
        for mask in range(16):
            tile = {"id": row * 16 + mask,
                    "properties": [{"name": "can_place_plants", "type": "bool", "value": plants}]}
            if solid:
                tile["objectgroup"] = solid_group
            tiles.append(tile)
        wangsets.append({
            "colors": [{"color": WANG_COLOURS[row], "name": terrain_name, "probability": 1,
                        "tile": row * 16}],
            "name": set_name, "tile": row * 16 + 15, "type": "edge",
            "wangtiles": [{"tileid": row * 16 + m, "wangid": wangid(m, 1)} for m in range(16)],
        })
    return {
        "columns": COLUMNS, "image": NAME + ".png", "imageheight": height, "imagewidth": width,
        "margin": MARGIN, "name": NAME, "spacing": SPACING, "tilecount": COLUMNS * len(TERRAINS),
        "tiledversion": "1.10.2", "tileheight": T, "tilewidth": T, "type": "tileset",
        "version": "1.10", "tiles": tiles, "wangsets": wangsets,
    }


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    svg, width, height = atlas_svg()
    svg_path = os.path.join(OUT_DIR, NAME + ".svg")
    png_path = os.path.join(OUT_DIR, NAME + ".png")
    with open(svg_path, "w") as out:
        out.write(svg)
    subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True)
    with open(os.path.join(OUT_DIR, NAME + ".tsj"), "w") as out:
        json.dump(tileset_json(width, height), out, indent=1)
        out.write("\n")
    print("wrote", svg_path, png_path)


if __name__ == "__main__":
    main()
