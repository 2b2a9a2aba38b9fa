#!/usr/bin/env python3
"""Rasterises the game's icon (assets/UI/Icons/Skyacre.svg, made by tools/art) into the PNG icons
of the web app manifest: web/icon-192.png and web/icon-512.png.

Knows the subset of SVG that our art writer emits: rect (rx), ellipse, and paths of M, L, C and Z
with fill, stroke, stroke-width and opacity. Plain Python, no imaging library.
    tools/web/make_icons.py
"""
import math
import os
import re
import struct
import xml.etree.ElementTree as ET
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE = os.path.join(ROOT, "assets", "UI", "Icons", "Skyacre.svg")
SAMPLES = 3  # per side of a pixel


def colour(text):
    if not text or text == "none":
        return None
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def rounded_rect(x, y, w, h, r, steps=8):
    r = min(r, w / 2, h / 2)
    points = []
    for cx, cy, start in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0),
                          (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def ellipse(cx, cy, rx, ry, steps=32):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def path(d):
    """Polylines of a path: [(points, closed)]."""
    words = re.findall(r"[MLCZ]|-?\d+(?:\.\d+)?", d)
    out, points, at, command = [], [], 0, None
    while at < len(words):
        if words[at] in "MLCZ":
            command = words[at]
            at += 1
            if command == "Z":
                out.append((points, True))
                points = []
                continue
        numbers = [float(v) for v in words[at:at + (6 if command == "C" else 2)]]
        at += len(numbers)
        if command == "M" and points:
            out.append((points, False))
            points = []
        if command in "ML":
            points.append(tuple(numbers))
        else:
            (x0, y0), (x1, y1, x2, y2, x3, y3) = points[-1], numbers
            for i in range(1, 13):
                t = i / 12
                u = 1 - t
                points.append((u**3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t**3 * x3,
                               u**3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t**3 * y3))
    if points:
        out.append((points, False))
    return out


def shapes(svg):
    for e in ET.parse(svg).getroot():
        tag = e.tag.split("}")[-1]
        a = {k: e.get(k) for k in e.keys()}
        f = lambda k, default=0.0: float(a.get(k, default))
        if tag == "rect":
            lines = [(rounded_rect(f("x"), f("y"), f("width"), f("height"), f("rx")), True)]
        elif tag == "ellipse":
            lines = [(ellipse(f("cx"), f("cy"), f("rx"), f("ry")), True)]
        elif tag == "path":
            lines = path(a["d"])
        else:
            continue
        yield {"lines": lines, "fill": colour(a.get("fill", "#000000")),
               "stroke": colour(a.get("stroke")), "width": f("stroke-width", 1.0),
               "opacity": f("opacity", 1.0)}


def inside(lines, x, y):
    hit = False
    for points, closed in lines:
        if not closed and len(points) < 3:
            continue
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
    return hit


def near(lines, x, y, half):
    for points, closed in lines:
        n = len(points)
        for i in range(n if closed else n - 1):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            dx, dy = x1 - x0, y1 - y0
            t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            if (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= half * half:
                return True
    return False


def bounds(shape):
    xs = [p[0] for points, _ in shape["lines"] for p in points]
    ys = [p[1] for points, _ in shape["lines"] for p in points]
    pad = shape["width"] if shape["stroke"] else 0
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def render(size, view=128.0):
    """RGBA rows; the outside of the icon stays transparent."""
    all_shapes = list(shapes(SOURCE))
    boxes = [bounds(s) for s in all_shapes]
    scale = view / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    c, alpha = (0, 0, 0), 0.0
                    for s, (x0, y0, x1, y1) in zip(all_shapes, boxes):
                        if x < x0 or x > x1 or y < y0 or y > y1:
                            continue
                        paint = None
                        if s["stroke"] and near(s["lines"], x, y, s["width"] / 2):
                            paint = s["stroke"]
                        elif s["fill"] and inside(s["lines"], x, y):
                            paint = s["fill"]
                        if paint:
                            o = s["opacity"]
                            c = tuple(c[i] * (1 - o) + paint[i] * o for i in range(3))
                            alpha = alpha + (1 - alpha) * o
                    r, g, b, a = r + c[0] * alpha, g + c[1] * alpha, b + c[2] * alpha, a + alpha
            n = SAMPLES * SAMPLES
            if a > 0:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(file, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + row for row in rows)
    with open(file, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    for size in (192, 512):
        target = os.path.join(ROOT, "web", f"icon-{size}.png")
        write_png(target, size, render(size))
        print("wrote", os.path.relpath(target, ROOT))
