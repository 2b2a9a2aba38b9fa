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


if __name__ == "__main__":
    main()
