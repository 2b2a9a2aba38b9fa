#!/usr/bin/env python3
"""Writes the four farm levels as Tiled maps (assets/GameLevel/Levels/*.tmj).

Each level paints its own ground terrain on layer 0 ("Ground") across the lower part of the
640 x 1424 portrait screen (20 x 45 cells of 32); layer 1 ("Blocks") starts empty and takes the
player's mud and wall tiles. The ground's tiles are chosen from the tile set's own wang data the
way the game's terrain painting chooses them (each side joined to a neighbour of the same
terrain), so opening a level in Tiled and painting on shows the same joins.

Run after tools/art/make_tiles.py: python3 tools/levels/make_levels.py
"""

import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TILESET = os.path.join(ROOT, "assets", "GameLevel", "Tiles", "FarmTiles.tsj")
OUT_DIR = os.path.join(ROOT, "assets", "GameLevel", "Levels")
WIDTH, HEIGHT = 20, 45
TOP, RIGHT, BOTTOM, LEFT = 1, 2, 4, 8
WANG_EDGES = ((0, TOP), (2, RIGHT), (4, BOTTOM), (6, LEFT))

# name, file, terrain set, top row of the ground per column (rows below it are ground too),
# day-night gradient: the colour the world is multiplied by, from midnight (0) through dusk and
# dawn (0.5, 06:00 and 18:00) to noon (1), as "OFFSET:#RRGGBB" stops
LEVELS = [
    ("Ocean View", "OceanView", "Grass Soil",
     [36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 37, 37, 37, 37, 38, 38, 38, 38],
     "0:#4a5ca0 0.3:#5a64a8 0.44:#a06c98 0.5:#f09a6c 0.58:#ffd2a0 0.75:#fff4e4 1:#ffffff"),
    ("Beach Villa", "BeachVilla", "Sand",
     [37, 37, 36, 36, 36, 37, 37, 38, 38, 38, 38, 38, 37, 37, 37, 38, 38, 39, 39, 39],
     "0:#4c5c9c 0.3:#5e62a4 0.44:#b06a8c 0.5:#ff9060 0.58:#ffcc90 0.75:#fff2da 1:#fffaf0"),
    ("Nature Field", "NatureField", "Meadow",
     [38, 38, 38, 37, 37, 36, 35, 35, 35, 35, 36, 36, 37, 37, 38, 38, 38, 38, 38, 38],
     "0:#46609a 0.3:#56669e 0.44:#9a7088 0.5:#f0a060 0.58:#ffd898 0.75:#fbf6df 1:#f8fff2"),
    ("Mountain Green", "MountainGreen", "Mountain Rock",
     [33, 33, 33, 34, 34, 34, 35, 35, 35, 36, 36, 36, 37, 37, 37, 37, 38, 38, 38, 38],
     "0:#44549e 0.3:#5660aa 0.44:#9c6aa6 0.5:#ec8e80 0.58:#ffd0b4 0.75:#f4f2f6 1:#f4f8ff"),
]


def tiles_by_mask(tileset, set_name):
    """mask -> tile id of the set's single terrain, from its wang tiles."""
    wangset = next(w for w in tileset["wangsets"] if w["name"] == set_name)
    out = {}
    for wt in wangset["wangtiles"]:
        mask = 0
        for index, bit in WANG_EDGES:
            if wt["wangid"][index] == 1:
                mask |= bit
        out.setdefault(mask, wt["tileid"])
    return out


def ground_layer(tiles, profile):
    cells = {(x, y) for x in range(WIDTH) for y in range(profile[x], HEIGHT)}
    data = [0] * (WIDTH * HEIGHT)
    for (x, y) in cells:
        mask = 0
        for (dx, dy, bit) in ((0, -1, TOP), (1, 0, RIGHT), (0, 1, BOTTOM), (-1, 0, LEFT)):
            if (x + dx, y + dy) in cells:
                mask |= bit
        data[y * WIDTH + x] = tiles[mask] + 1  # the tile set's first gid is 1
    return data


def tile_layer(layer_id, name, data):
    return {"data": data, "height": HEIGHT, "id": layer_id, "name": name, "opacity": 1,
            "type": "tilelayer", "visible": True, "width": WIDTH, "x": 0, "y": 0}


def main():
    with open(TILESET) as f:
        tileset = json.load(f)
    os.makedirs(OUT_DIR, exist_ok=True)
    for (name, file_name, set_name, profile, gradient) in LEVELS:
        assert len(profile) == WIDTH
        level = {
            "compressionlevel": -1, "height": HEIGHT, "infinite": False,
            "layers": [tile_layer(1, "Ground", ground_layer(tiles_by_mask(tileset, set_name), profile)),
                       tile_layer(2, "Blocks", [0] * (WIDTH * HEIGHT))],
            "nextlayerid": 3, "nextobjectid": 1, "orientation": "orthogonal",
            "properties": [{"name": "day_night_gradient", "type": "string", "value": gradient},
                           {"name": "type", "type": "string", "value": name}],
            "renderorder": "right-down", "tiledversion": "1.10.2", "tileheight": 32,
            "tilesets": [{"firstgid": 1, "source": "../Tiles/FarmTiles.tsj"}],
            "tilewidth": 32, "type": "map", "version": "1.10", "width": WIDTH,
        }
        path = os.path.join(OUT_DIR, file_name + ".tmj")
        with open(path, "w") as f:
            json.dump(level, f, indent=1)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
