#!/usr/bin/env python3
"""Writes every interface picture of Skyacre under assets/ and the list of them in assets/UI/README.md.

Usage: tools/art/make_ui_art.py [--only GROUP ...] [--preview DIR]
  --only     build only the named groups (menu, icons, splash, panels, maps, gui, levels)
  --preview  also render each written picture to PNG in DIR, plus a contact sheet per group
The PNG assets (the inventory tab pictures) are rendered with rsvg-convert (librsvg2-bin).
"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ui_gui  # noqa: E402
import ui_icons  # noqa: E402
import ui_levels  # noqa: E402
import ui_maps  # noqa: E402
import ui_menu  # noqa: E402
import ui_panels  # noqa: E402
import ui_splash  # noqa: E402
from ui_svg import Writer  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")

GROUPS = [("menu", ui_menu), ("icons", ui_icons), ("splash", ui_splash),
          ("panels", ui_panels), ("maps", ui_maps), ("gui", ui_gui),
          ("levels", ui_levels)]


def render_png(svg_path, png_path, width=None, height=None):
    cmd = ["rsvg-convert", "-f", "png", "-o", png_path]
    if width:
        cmd += ["-w", str(width), "-h", str(height)]
    subprocess.run(cmd + [svg_path], check=True)


def contact_sheet(writer, items, out_png, cell=200):
    """One picture of many: each asset scaled into a cell on a checkered ground."""
    cols = 6
    rows = (len(items) + cols - 1) // cols
    w, h = cols * cell, rows * (cell + 20)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">',
             f'<rect width="{w}" height="{h}" fill="#8a8f99"/>']
    for i, (rel, pw, ph, _) in enumerate(items):
        x, y = (i % cols) * cell, (i // cols) * (cell + 20)
        parts.append(f'<rect x="{x + 4}" y="{y + 4}" width="{cell - 8}" height="{cell - 8}" '
                     'fill="#b8bcc4"/>')
        with open(os.path.join(writer.assets_dir, rel), encoding="utf-8") as f:
            body = f.read()
        k = min((cell - 12) / pw, (cell - 12) / ph)
        body = body.replace("<svg ", f'<svg x="{x + 6}" y="{y + 6}" ', 1)
        body = body.replace(f'width="{pw}" height="{ph}"',
                            f'width="{pw * k:.1f}" height="{ph * k:.1f}"', 1)
        # gradient ids must stay unique inside one sheet
        body = body.replace('id="', f'id="s{i}').replace("url(#", f"url(#s{i}")
        parts.append(body)
    parts.append("</svg>")
    sheet = out_png[:-4] + ".svg"
    with open(sheet, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    render_png(sheet, out_png)


README_HEAD = """# Interface pictures

Every picture of the game's screens and interface: the splash, the main menu, the farm list and
its panels, the map postcards, the farm level's sky backdrops and cloud strips, and the farm
level's controls. (The item catalog's pictures and the level tile set live elsewhere.)

All of them are written by `tools/art/make_ui_art.py` (Python 3, standard library; the PNG tab
pictures are rendered from their SVGs with `rsvg-convert` from librsvg2-bin). Do not edit them by
hand: change the generator and run it again; it rewrites every file and this list.

Style: flat vector SVG in the one palette of `tools/art/palette.py`; a dark-brown outline, 3 units
on a 64-unit picture, scaled with the size of small pictures and held at about 4 to 5 units on
screen-sized panels; one highlight and one shade per fill; gradients only in skies. Far scenery
in the sky backdrops has no outline and is washed toward the sky, so the farm reads in front.
Every SVG has its width, height and viewBox and uses only paths, rects, circles, ellipses,
polygons, lines, groups, simple transforms and (skies) linear gradients.

Cloud strips are 640 wide and repeat seamlessly left to right. Paths below are relative to
`assets/`. Sizes are width x height in logical units.
"""


def write_readme(writer):
    sections = {}
    for rel, w, h, what in writer.written:
        sections.setdefault(os.path.dirname(rel), []).append((os.path.basename(rel), w, h, what))
    lines = [README_HEAD]
    for folder in sorted(sections):
        lines.append(f"\n## {folder}/\n")
        lines.append("| File | Size | Shows |")
        lines.append("|---|---|---|")
        for name, w, h, what in sections[folder]:
            lines.append(f"| `{name}` | {w} x {h} | {what} |")
    with open(os.path.join(ASSETS, "UI", "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", nargs="*", default=None)
    ap.add_argument("--preview", default=None)
    args = ap.parse_args()
    writer = Writer(ASSETS)
    for name, module in GROUPS:
        if args.only and name not in args.only:
            continue
        start = len(writer.written)
        module.build(writer)
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            items = [it for it in writer.written[start:] if it[0].endswith(".svg")]
            for rel, _, _, _ in items:
                render_png(os.path.join(ASSETS, rel),
                           os.path.join(args.preview, rel.replace("/", "_")[:-4] + ".png"))
            contact_sheet(writer, items, os.path.join(args.preview, f"sheet_{name}.png"))
    if not args.only:
        write_readme(writer)


if __name__ == "__main__":
    main()
