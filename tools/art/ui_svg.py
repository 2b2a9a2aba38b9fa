"""Small SVG writing kit for the interface art: shapes as text, the house outline, shading helpers.

Everything here stays inside what the game's SVG rasteriser draws: paths, rects, circles,
ellipses, polygons, lines, groups with simple transforms and linear gradients (skies only).
"""

import math
import os
import xml.etree.ElementTree as ET

import palette


def fmt(v):
    """A number as short SVG text (no trailing zeros, no '-0')."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def outline_width(size):
    """Outline weight for a picture whose smaller side is `size` units.

    Small pictures scale the 64-unit weight with their size (they are drawn small or shrunk);
    screen-sized panels keep a fixed on-screen weight, as a 600-unit board drawn at its own size
    would otherwise get a 28-unit rim.
    """
    return palette.OUTLINE_WIDTH_64 * max(0.1, min(size / 64.0, 1.6))


def mix(a, b, t):
    """Colour a blended toward colour b by t (0..1); used for haze and for light variants."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def light(c, t=0.45):
    return mix(c, palette.WHITE, t)


def dark(c, t=0.3):
    return mix(c, palette.OUTLINE, t)


def _attrs(fill=None, stroke=None, sw=None, opacity=None, extra=""):
    out = []
    out.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        out.append(f'stroke="{stroke}" stroke-width="{fmt(sw)}" '
                   'stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        out.append(f'opacity="{fmt(opacity)}"')
    if extra:
        out.append(extra)
    return " ".join(out)


def rect(x, y, w, h, rx=0, fill=None, stroke=None, sw=None, opacity=None):
    r = f' rx="{fmt(rx)}" ry="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} '
            f'{_attrs(fill, stroke, sw, opacity)}/>')


def circle(cx, cy, r, fill=None, stroke=None, sw=None, opacity=None):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" '
            f'{_attrs(fill, stroke, sw, opacity)}/>')


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, opacity=None):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'{_attrs(fill, stroke, sw, opacity)}/>')


def path(d, fill=None, stroke=None, sw=None, opacity=None, evenodd=False):
    extra = 'fill-rule="evenodd"' if evenodd else ""
    return f'<path d="{d}" {_attrs(fill, stroke, sw, opacity, extra)}/>'


def polygon(points, fill=None, stroke=None, sw=None, opacity=None):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {_attrs(fill, stroke, sw, opacity)}/>'


def polyline(points, stroke, sw, opacity=None):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polyline points="{pts}" {_attrs(None, stroke, sw, opacity)}/>'


def line(x1, y1, x2, y2, stroke, sw, opacity=None):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
            f'{_attrs(None, stroke, sw, opacity)}/>')


def group(children, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{fmt(opacity)}"'
    return f"<g{attrs}>" + "".join(children) + "</g>"


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def rounded_rect_d(x, y, w, h, r):
    """A rounded rectangle as path data (for even-odd frames)."""
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} "
            f"H{fmt(x + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} "
            f"V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_points(cx, cy, rx, ry, a0, a1, n=24):
    """Points along an ellipse arc, angles in degrees (screen: y down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def clip_polygon(points, x0, y0, x1, y1):
    """Clips a polygon to an axis-aligned box (Sutherland-Hodgman): the rasteriser has no clip paths."""
    def clip(pts, inside, cross):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    def at_y(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    pts = list(points)
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    return pts


class Svg:
    """One picture: explicit size, a viewBox of the same size, optional gradient defs."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.items = []

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.items.extend(it)
            else:
                self.items.append(it)
        return self

    def vertical_gradient(self, gid, stops):
        """A top-to-bottom gradient over the whole picture; stops are (offset 0..1, colour)."""
        s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'x1="0" y1="0" x2="0" y2="{fmt(self.height)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + defs + "\n".join(self.items) + "\n</svg>\n"


ALLOWED_TAGS = {"svg", "defs", "linearGradient", "stop", "g", "path", "rect", "circle", "ellipse",
                "polygon", "polyline", "line"}
FORBIDDEN_ATTRS = {"class", "style", "filter", "mask", "clip-path", "href"}


def check_svg(text, name):
    """Refuses a picture the game's rasteriser would draw wrongly or not at all."""
    root = ET.fromstring(text)
    for key in ("width", "height", "viewBox"):
        if key not in root.attrib:
            raise ValueError(f"{name}: the svg element has no {key}")
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED_TAGS:
            raise ValueError(f"{name}: <{tag}> is not drawn by the game")
        for attr in el.attrib:
            if attr.split("}")[-1] in FORBIDDEN_ATTRS:
                raise ValueError(f"{name}: attribute {attr} on <{tag}>")


class Writer:
    """Writes pictures under the assets folder and remembers them for the README."""

    def __init__(self, assets_dir):
        self.assets_dir = assets_dir
        self.written = []  # (relative path, width, height, description)

    def save(self, rel, svg, description):
        full = os.path.join(self.assets_dir, rel)
        text = svg.text()
        check_svg(text, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        self.written.append((rel, svg.width, svg.height, description))
        return full

    def note(self, rel, width, height, description):
        self.written.append((rel, width, height, description))
