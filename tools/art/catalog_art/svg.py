"""A tiny SVG writer for the catalog pictures.

Only the subset SDL_image's nanosvg rasteriser draws well: paths, rects, circles, ellipses,
polygons, lines and groups with simple transforms, every style as a plain attribute.
"""

import math
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import palette  # noqa: E402

# World pictures are drawn at world scale, where a 32-unit tile carries this outline.
WORLD_OUTLINE = palette.OUTLINE_WIDTH_64 / 2.0
ICON_OUTLINE = palette.OUTLINE_WIDTH_64


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved towards b by t (0..1): the one way lighter and darker tones are made."""
    ra, ga, ba = _hex(a)
    rb, gb, bb = _hex(b)
    return "#%02x%02x%02x" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t),
                              round(ba + (bb - ba) * t))


def light(c, t=0.35):
    return mix(c, palette.WHITE, t)


def dark(c, t=0.25):
    return mix(c, palette.OUTLINE, t)


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


class Svg:
    """One picture: width x height user units, drawn at that size, with one outline weight."""

    def __init__(self, width, height, outline=WORLD_OUTLINE):
        self.width = width
        self.height = height
        self.ow = outline
        self.parts = []

    # --- styles -------------------------------------------------------------------------------
    def _style(self, fill, stroke, width=None, opacity=None):
        s = ['fill="%s"' % (fill if fill else "none")]
        if stroke:
            s.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                     'stroke-linecap="round"' % (palette.OUTLINE if stroke is True else stroke,
                                                 num(self.ow if width is None else width)))
        if opacity is not None:
            s.append('opacity="%s"' % num(opacity))
        return " ".join(s)

    # --- elements ------------------------------------------------------------------------------
    def path(self, d, fill, stroke=True, width=None, opacity=None):
        self.parts.append('<path d="%s" %s/>' % (d, self._style(fill, stroke, width, opacity)))

    def circle(self, cx, cy, r, fill, stroke=True, width=None, opacity=None):
        self.parts.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            num(cx), num(cy), num(r), self._style(fill, stroke, width, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, width=None, opacity=None):
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            num(cx), num(cy), num(rx), num(ry), self._style(fill, stroke, width, opacity)))

    def rect(self, x, y, w, h, fill, rx=0.0, stroke=True, width=None, opacity=None):
        r = ' rx="%s"' % num(rx) if rx else ""
        self.parts.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            num(x), num(y), num(w), num(h), r, self._style(fill, stroke, width, opacity)))

    def polygon(self, points, fill, stroke=True, width=None, opacity=None):
        self.parts.append('<polygon points="%s" %s/>' % (
            pts(points), self._style(fill, stroke, width, opacity)))

    def line(self, x1, y1, x2, y2, colour=None, width=None):
        self.parts.append(
            '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"/>' % (num(x1), num(y1), num(x2), num(y2),
                                         colour or palette.OUTLINE,
                                         num(self.ow if width is None else width)))

    def polyline(self, points, colour=None, width=None):
        d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
        self.parts.append(
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="round" stroke-linecap="round"/>' % (
                d, colour or palette.OUTLINE, num(self.ow if width is None else width)))

    def begin(self, transform):
        self.parts.append('<g transform="%s">' % transform)

    def end(self):
        self.parts.append("</g>")

    # --- shaded shapes ----------------------------------------------------------------------
    def shaded_ellipse(self, cx, cy, rx, ry, colour, rotate=0.0, shade=True, highlight=True,
                       stroke=True, highlight_colour=None, shade_colour=None):
        """An ellipse with one darker crescent low on the right and one lighter spot up left."""
        self.begin("translate(%s %s) rotate(%s)" % (num(cx), num(cy), num(rotate)))
        self.ellipse(0, 0, rx, ry, colour, stroke=False)
        if shade:
            self.path(crescent(rx, ry, 20, 200, 0.55), shade_colour or dark(colour), stroke=False)
        if highlight:
            self.ellipse(-rx * 0.38, -ry * 0.42, rx * 0.28, ry * 0.2,
                         highlight_colour or light(colour), stroke=False)
        if stroke:
            self.ellipse(0, 0, rx, ry, None)
        self.end()

    def shaded_circle(self, cx, cy, r, colour, **kw):
        self.shaded_ellipse(cx, cy, r, r, colour, **kw)

    def text(self):
        body = "\n  ".join(self.parts)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
                'viewBox="0 0 %s %s">\n  %s\n</svg>\n' % (
                    num(self.width), num(self.height), num(self.width), num(self.height), body))


def crescent(rx, ry, a_from, a_to, depth):
    """A crescent lying along the rim of the ellipse (0, 0, rx, ry), between the angles a_from
    and a_to in degrees (clockwise from +x, y down), `depth` (0..1) of the way to the centre."""
    a0 = math.radians(a_from)
    a1 = math.radians(a_to)
    p0 = (rx * math.cos(a0), ry * math.sin(a0))
    p1 = (rx * math.cos(a1), ry * math.sin(a1))
    mid = (a0 + a1) / 2.0
    # Inner edge: a curve through a point `depth` of the way in from the rim's middle.
    inner = (rx * (1.0 - depth) * math.cos(mid), ry * (1.0 - depth) * math.sin(mid))
    cx = 2 * inner[0] - (p0[0] + p1[0]) / 2.0
    cy = 2 * inner[1] - (p0[1] + p1[1]) / 2.0
    large = 1 if (a1 - a0) > math.pi else 0
    return "M%s %s A%s %s 0 %d 1 %s %s Q%s %s %s %s Z" % (
        num(p0[0]), num(p0[1]), num(rx), num(ry), large, num(p1[0]), num(p1[1]),
        num(cx), num(cy), num(p0[0]), num(p0[1]))


ALLOWED_TAGS = {"svg", "g", "path", "rect", "circle", "ellipse", "polygon", "line"}
FORBIDDEN_ATTRIBUTES = {"class", "style", "filter", "mask", "clip-path", "href"}


def check(text, name):
    """Refuses a picture that the game's rasteriser would draw wrongly or not at all."""
    root = ET.fromstring(text)
    for key in ("width", "height", "viewBox"):
        if key not in root.attrib:
            raise ValueError("%s: the svg element has no %s" % (name, key))
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED_TAGS:
            raise ValueError("%s: <%s> is not drawn by the game" % (name, tag))
        for attr in el.attrib:
            if attr.split("}")[-1] in FORBIDDEN_ATTRIBUTES:
                raise ValueError("%s: attribute %s on <%s>" % (name, attr, tag))


def write(root, rel_path, svg):
    text = svg.text()
    check(text, rel_path)
    path = os.path.join(root, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return rel_path
