#!/usr/bin/env python3
"""Writes every picture of the item catalog under assets/.

    python3 tools/art/make_catalog_art.py [--assets DIR] [--preview FILE.png]

Plants/<Crop>/Stage0..5.svg (32 wide, standing on the bottom edge), Seed.svg and Crop.svg
(64 x 64 icons), CropSmall.svg (32 x 32: the harvest button and the crop pickup);
Animals/<Animal>/Idle*.svg and Walking*.svg (facing left, the size of the animal's body box;
the duck's twice it),
Icon.svg (64 x 64); Produce/<Name>.svg (64) and <Name>Small.svg (32); Feed/..., Tools/...,
Tiles/... icons; Decorations/<Name>/On*.svg, Off*.svg and Icon.svg; and beside each animal's
and decoration's frames its animation set, <Name>.anim.json.

--preview renders a contact sheet of everything with rsvg-convert, for looking at the art.
"""

import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalog_art import animals, crops, decorations, plants, things  # noqa: E402
from catalog_art.svg import ICON_OUTLINE, WORLD_OUTLINE, Svg, write  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def icon(draw, size=64, outline=ICON_OUTLINE):
    """A picture drawn in the 64-unit design box, at `size` units."""
    s = Svg(size, size, outline)
    k = size / 64.0
    with crops.placed(s, 0, 0, k):
        draw(s)
    return s


def fitted(picture_draw, w, h, size=64, margin=4):
    """A 64 x 64 icon showing a world picture of w x h, scaled to fit and standing centred."""
    s = Svg(size, size, ICON_OUTLINE)
    k = min((size - 2 * margin) / w, (size - 2 * margin) / h)
    x = (size - w * k) / 2
    y = size - margin - h * k
    with crops.placed(s, x, y, k):
        picture_draw(s)
    return s


# Frames per second of each animation.
FPS = {"Idle": 2, "Walking": 8, "ON": 2, "OFF": 1}


def file_name(name):
    return name.replace(" ", "")


def write_animation_set(out, rel_path, animations):
    """An animation set: [(name, [frame paths])] in the order the game takes them."""
    doc = {"animations": [{"name": name, "frames": frames, "fps": FPS[name], "loop": True}
                          for name, frames in animations]}
    with open(os.path.join(out, rel_path), "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=2) + "\n")


def plant_pictures(out):
    files = []
    for crop in plants.HEIGHTS:
        base = "Plants/%s/" % crop
        for stage, stage_name in enumerate(plants.STAGES):
            files.append(write(out, base + stage_name + ".svg", plants.stage_picture(crop, stage)))
        files.append(write(out, base + "Seed.svg", icon(lambda s, c=crop: things.seed_packet(s, c))))
        files.append(write(out, base + "Crop.svg", icon(crops.DRAW[crop])))
        files.append(write(out, base + "CropSmall.svg",
                           icon(crops.DRAW[crop], 32, WORLD_OUTLINE)))
    return files


def animal_pictures(out):
    files = []
    for animal in animals.SIZES:
        base = "Animals/%s/" % animal
        sets = []
        for anim, poses in animals.ANIMATIONS.items():
            frames = [write(out, "%s%s%d.svg" % (base, anim, i), animals.frame(animal, pose))
                      for i, pose in enumerate(poses)]
            files += frames
            sets.append((anim, frames))
        write_animation_set(out, base + animal + ".anim.json", sets)
        w, h = animals.DRAWN_AT.get(animal, animals.SIZES[animal])
        files.append(write(out, base + "Icon.svg", fitted(
            lambda s, a=animal: animals.DRAW[a](s, animals.IDLE[0]), w, h)))
    return files


def produce_pictures(out):
    files = []
    for name, draw in things.PRODUCE.items():
        large = things.LARGE_PRODUCE[name]

        def big(s, d=large):
            d(s)
            things.large_badge(s)

        for title, d in ((name, draw), ("Large " + name, big)):
            base = "Produce/%s" % file_name(title)
            files.append(write(out, base + ".svg", icon(d)))
            files.append(write(out, base + "Small.svg", icon(d, 32, WORLD_OUTLINE)))
    return files


def feed_and_tool_pictures(out):
    files = []
    for base, draw in (("Feed/ChickenFeed", things.feed_sack), ("Feed/HayBale", things.hay_bale)):
        files.append(write(out, base + ".svg", icon(draw)))
        files.append(write(out, base + "Small.svg", icon(draw, 32, WORLD_OUTLINE)))
    for base, draw in (("Tools/Pickaxe", things.pickaxe), ("Tools/PlantSlasher", things.sickle),
                       ("Tools/Hammer", things.hammer), ("Tiles/MudTiles", things.mud_block),
                       ("Tiles/WallBackground", things.wall_block)):
        files.append(write(out, base + ".svg", icon(draw)))
    return files


def decoration_pictures(out):
    files = []
    for name in decorations.SIZES:
        base = "Decorations/%s/" % file_name(name)
        sets = []
        for anim, frame_names in decorations.FRAMES.items():
            frames = [write(out, base + frame_name + ".svg", decorations.frame(name, anim == "ON", i))
                      for i, frame_name in enumerate(frame_names)]
            files += frames
            sets.append((anim, frames))
        write_animation_set(out, base + file_name(name) + ".anim.json", sets)
        w, h = decorations.SIZES[name]
        files.append(write(out, base + "Icon.svg", fitted(
            lambda s, n=name: decorations.DRAW[n](s, True, 0), w, h)))
    return files


def preview(out, files, png):
    """A contact sheet of the written pictures, grouped by folder, each in a labelled cell."""
    cell, pad, per_row = 84, 6, 12
    rows, y, parts = {}, 0, []
    for f in files:
        rows.setdefault(os.path.dirname(f), []).append(f)
    for folder, group in rows.items():
        for i, f in enumerate(group):
            if i and i % per_row == 0:
                y += cell + pad
            with open(os.path.join(out, f), encoding="utf-8") as fh:
                text = fh.read()
            inner = text[text.index(">") + 1:text.rindex("</svg>")]
            head = text[:text.index(">")]
            w = float(head.split('width="')[1].split('"')[0])
            h = float(head.split('height="')[1].split('"')[0])
            k = min(1.0, (cell - 4) / max(w, h))
            x = (i % per_row) * (cell + pad)
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#ffffff" '
                         'fill-opacity="0.5"/>' % (x, y, cell, cell))
            parts.append('<g transform="translate(%s %s) scale(%s)">%s</g>' % (
                x + (cell - w * k) / 2, y + cell - h * k - 2, k, inner))
        y += cell + pad
    sheet = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
             '<rect width="100%%" height="100%%" fill="#d8f1ff"/>%s</svg>' % (
                 per_row * (cell + pad), y, "".join(parts)))
    tmp = png + ".svg"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(sheet)
    subprocess.run(["rsvg-convert", tmp, "-o", png], check=True)
    os.remove(tmp)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--preview", help="also render a contact sheet to this PNG")
    args = ap.parse_args()
    files = (plant_pictures(args.assets) + animal_pictures(args.assets)
             + produce_pictures(args.assets) + feed_and_tool_pictures(args.assets)
             + decoration_pictures(args.assets))
    if args.preview:
        preview(args.assets, files, args.preview)
    print("wrote %d pictures under %s" % (len(files), args.assets))


if __name__ == "__main__":
    main()
