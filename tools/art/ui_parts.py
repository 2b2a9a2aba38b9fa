"""Motifs shared by several interface pictures: shaded bodies, clouds, islands, sprouts, barns."""

import math
import random

import palette as P
from ui_svg import (arc_points, circle, ellipse, group, light, mix, path, poly_d, polygon, rect,
                    rounded_rect_d, fmt)


# --- shaded bodies: a dark base, the lit fill above it, one highlight, the outline on top ---

def shaded_circle(cx, cy, r, base, sw, shade=None, highlight=None, outline=True):
    shade = shade or mix(base, P.OUTLINE, 0.28)
    highlight = highlight or light(base, 0.5)
    k = r * 0.12
    out = [circle(cx, cy, r, fill=shade),
           circle(cx - k * 0.5, cy - k, r - k * 1.15, fill=base),
           ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.26, r * 0.16, fill=highlight)]
    out[-1] = group([out[-1]], transform=f"rotate(-35 {fmt(cx - r * 0.38)} {fmt(cy - r * 0.42)})")
    if outline:
        out.append(circle(cx, cy, r, stroke=P.OUTLINE, sw=sw))
    return out


def shaded_rrect(x, y, w, h, rx, base, sw, shade=None, highlight=None, band=None, outline=True):
    """A rounded box lit from above: its lower band in the shade colour."""
    shade = shade or mix(base, P.OUTLINE, 0.28)
    highlight = highlight or light(base, 0.45)
    band = band if band is not None else max(2.0, h * 0.14)
    out = [rect(x, y, w, h, rx, fill=shade),
           rect(x, y, w, h - band, rx, fill=base)]
    hx, hh = x + max(rx * 0.7, w * 0.08), max(1.5, min(h * 0.09, 10))
    out.append(rect(hx, y + hh * 0.9, max(1.0, w * 0.45), hh, hh / 2, fill=highlight))
    if outline:
        out.append(rect(x, y, w, h, rx, stroke=P.OUTLINE, sw=sw))
    return out


def chunky(d, base, sw, rad, shade=None, highlight=None, lift=None, filled=True):
    """A shape (path data) fattened by round strokes of `rad`: outline, shade, lit face.

    The lit face is the shape drawn thinner and lifted, so the shade shows along its lower rim
    and the top edges stay flush. `highlight` is (cx, cy, rx, ry) of one light dab. With
    `filled` False the shape is a thick line (a check mark, a letter stroke).
    """
    shade = shade or mix(base, P.OUTLINE, 0.28)
    k = lift if lift is not None else max(0.8, rad * 0.35)
    fill = (lambda c: c) if filled else (lambda c: None)
    out = [path(d, fill=fill(P.OUTLINE), stroke=P.OUTLINE, sw=2 * rad + 2 * sw),
           path(d, fill=fill(shade), stroke=shade, sw=2 * rad),
           group([path(d, fill=fill(base), stroke=base, sw=max(0.5, 2 * rad - 2 * k))],
                 transform=f"translate(0 {fmt(-k)})")]
    if highlight:
        hx, hy, hrx, hry = highlight
        out.append(ellipse(hx, hy, hrx, hry, fill=light(base, 0.55)))
    return out


# --- clouds: unions of circles and flat-bottomed pills, outlined as one shape ---

def cumulus(cx, base_y, width, height, rng):
    """The circles and bottom pill of one cloud, as ('c', x, y, r) and ('p', x, y, w, h)."""
    shapes = []
    n = max(3, round(width / (height * 0.62)))
    for i in range(n):
        t = (i + 0.5) / n
        # tallest a little off the middle, uneven puffs
        bump = math.sin(math.pi * min(1.0, t * 1.1)) ** 0.7
        r = height * (0.24 + 0.3 * bump) * rng.uniform(0.85, 1.12)
        x = cx - width / 2 + width * t + rng.uniform(-0.08, 0.08) * width / n
        y = base_y - height * 0.3 - r * 0.7
        shapes.append(("c", x, y, r))
    # a few crown puffs on top of the middle ones
    for i in range(max(1, n // 3)):
        t = rng.uniform(0.3, 0.7)
        r = height * rng.uniform(0.26, 0.34)
        shapes.append(("c", cx - width / 2 + width * t, base_y - height + r, r))
    ph = height * 0.4
    first, last = shapes[0], shapes[n - 1]
    x0 = first[1] - first[3] * 0.75
    x1 = last[1] + last[3] * 0.75
    shapes.append(("p", x0, base_y - ph, x1 - x0, ph))
    # the core joins the puff centres down to the pill and fills the chinks between them
    core = [(c[1], c[2]) for c in shapes[:n]] + [(last[1], base_y - ph / 2), (first[1], base_y - ph / 2)]
    shapes.append(("k", core))
    return shapes


def _shape_svg(s, fill, stroke=None, sw=None, lift=0.0):
    if s[0] == "k":
        return polygon(s[1], fill=fill)
    if s[0] == "c":
        _, x, y, r = s[:4]
        return circle(x, y, r, fill=fill, stroke=stroke, sw=sw)
    _, x, y, w, h = s[:5]
    return rect(x, y, w, h - lift, (h - lift) / 2, fill=fill, stroke=stroke, sw=sw)


def _shift(s, dx):
    if s[0] == "k":
        return ("k", [(x + dx, y) for x, y in s[1]])
    return (s[0], s[1] + dx) + tuple(s[2:])


def cloud_layer(clouds, sw, body=P.CLOUD, shade=P.CLOUD_SHADE, outline=P.OUTLINE, wrap=None):
    """Draws clouds back to front; each cloud is a union of shapes with one outer outline.

    A cloud's circles are its lit body; its pills (flat bottoms) carry the shade band. A cloud
    given as ("back", shapes) is drawn all in the shade colour (a far row of puffs).
    `wrap` (a width) repeats every cloud one width left and right, so a strip tiles seamlessly.
    """
    out = []
    for cloud in clouds:
        tone, shapes = cloud if isinstance(cloud[0], str) else ("front", cloud)
        if wrap:
            shapes = [_shift(s, d) for s in shapes for d in (-wrap, 0, wrap)]
        if outline:
            out += [_shape_svg(s, outline, stroke=outline, sw=sw * 2) for s in shapes
                    if s[0] != "k"]
        fill = shade if tone == "back" else body
        # pills first: the circles then hide the seam along each pill's top edge
        for s in shapes:
            if s[0] == "p":
                out.append(_shape_svg(s, shade))
                out.append(_shape_svg(s, fill, lift=max(2.0, s[4] * 0.22)))
        out += [_shape_svg(s, fill) for s in shapes if s[0] != "p"]
    return out


def cloud_strip(width, height, rng, count, size_range, y_range, aspect=(1.6, 2.6)):
    """`count` clouds spread across a strip, each its own list of shapes."""
    clouds = []
    step = width / count
    for i in range(count):
        h = rng.uniform(*size_range)
        w = h * rng.uniform(*aspect)
        cx = step * (i + 0.5) + rng.uniform(-0.3, 0.3) * step
        by = rng.uniform(*y_range)
        clouds.append(cumulus(cx, by, w, h, rng))
    # far ones (higher up) first, so nearer, lower clouds overlap them
    clouds.sort(key=lambda c: next(s[2] for s in c if s[0] == "p"))
    return clouds


# --- sky and scenery ---

def sun(cx, cy, r, sw, halo=True):
    out = []
    if halo:
        for k, op in ((2.2, 0.10), (1.7, 0.16), (1.35, 0.22)):
            out.append(circle(cx, cy, r * k, fill=P.YELLOW, opacity=op))
    out += shaded_circle(cx, cy, r, P.YELLOW, sw, shade=P.GOLD, highlight=light(P.YELLOW, 0.6))
    return out


def hill_points(x0, x1, base_y, peaks, rng=None, samples=48):
    """A smooth ridge through (x, height) control peaks, closed down to base_y."""
    pts = []
    for i in range(samples + 1):
        x = x0 + (x1 - x0) * i / samples
        y = base_y
        best = 0.0
        for px, ph, pw in peaks:
            v = ph * math.exp(-((x - px) / pw) ** 2)
            best = max(best, v)
        pts.append((x, base_y - best))
    return [(x0, base_y + 2000)] + pts + [(x1, base_y + 2000)]


def mountain_points(x0, x1, base_y, peaks):
    """Angular peaks (x, height, half width), rounded later by the round joins."""
    pts = [(x0, base_y)]
    for px, ph, pw in sorted(peaks):
        pts += [(px - pw, base_y), (px - pw * 0.18, base_y - ph * 0.92), (px, base_y - ph),
                (px + pw * 0.2, base_y - ph * 0.9), (px + pw, base_y)]
    pts.append((x1, base_y))
    return pts


def island(cx, top_y, w, depth, sw, grass=P.GRASS, rock=P.SOIL, outline=True, rng=None):
    """A floating island: grassy lid over a rocky cone that tapers to a point."""
    rng = rng or random.Random(7)
    out = []
    hw = w / 2
    # rocky underside: a lumpy cone
    cone = [(cx - hw, top_y + depth * 0.08)]
    steps = 6
    for i in range(1, steps):
        t = i / steps
        x = cx - hw + w * t
        # taper: deepest in the middle, a little off-centre
        d = depth * (1 - abs(2 * t - 1.1) ** 1.6) * rng.uniform(0.9, 1.05)
        cone.append((x, top_y + max(depth * 0.15, d)))
    cone.append((cx + hw, top_y + depth * 0.08))
    cone_dark = mix(rock, P.OUTLINE, 0.3)
    stroke = P.OUTLINE if outline else None
    out.append(polygon(cone, fill=cone_dark))
    lit = [(x - (x - cx) * 0.12, top_y + (y - top_y) * 0.82) for x, y in cone]
    out.append(polygon(lit, fill=rock))
    out.append(polygon([(cx - hw * 0.55, top_y + depth * 0.2), (cx - hw * 0.3, top_y + depth * 0.45),
                        (cx - hw * 0.2, top_y + depth * 0.2)], fill=light(rock, 0.3)))
    if outline:
        out.append(polygon(cone, stroke=stroke, sw=sw))
    # grass lid
    lid_h = max(6.0, depth * 0.3)
    out.append(rect(cx - hw - 2, top_y - lid_h * 0.55, w + 4, lid_h, lid_h / 2,
                    fill=mix(grass, P.OUTLINE, 0.25)))
    out.append(rect(cx - hw - 2, top_y - lid_h * 0.55, w + 4, lid_h * 0.7, lid_h * 0.35, fill=grass))
    out.append(rect(cx - hw * 0.7, top_y - lid_h * 0.4, w * 0.35, lid_h * 0.2, lid_h * 0.1,
                    fill=light(grass, 0.4)))
    if outline:
        out.append(rect(cx - hw - 2, top_y - lid_h * 0.55, w + 4, lid_h, lid_h / 2,
                        stroke=stroke, sw=sw))
    return out


def sprout(cx, ground_y, size, sw, stage=5):
    """A two-leaf sprout standing on ground_y; size is its full height."""
    out = []
    h = size
    stem_top = ground_y - h * 0.62
    out.append(path(f"M{fmt(cx)},{fmt(ground_y)} C{fmt(cx - h * 0.04)},{fmt(ground_y - h * 0.25)} "
                    f"{fmt(cx + h * 0.05)},{fmt(stem_top + h * 0.15)} {fmt(cx)},{fmt(stem_top)}",
                    stroke=P.OUTLINE, sw=h * 0.13 + 2 * sw))
    out.append(path(f"M{fmt(cx)},{fmt(ground_y)} C{fmt(cx - h * 0.04)},{fmt(ground_y - h * 0.25)} "
                    f"{fmt(cx + h * 0.05)},{fmt(stem_top + h * 0.15)} {fmt(cx)},{fmt(stem_top)}",
                    stroke=P.GRASS_DARK, sw=h * 0.13))
    out += leaf(cx, stem_top, h * 0.56, -1, sw)
    out += leaf(cx, stem_top, h * 0.52, 1, sw)
    return out


def leaf(x, y, length, side, sw, angle=None, color=P.GRASS):
    """One leaf from (x, y) toward `side` (-1 left, 1 right), tipped upward."""
    a = math.radians(angle if angle is not None else (-150 if side < 0 else -30))
    tx, ty = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a), math.cos(a)
    wdt = length * 0.55
    mx, my = (x + tx) / 2, (y + ty) / 2
    c1 = (mx + nx * wdt, my + ny * wdt)
    c2 = (mx - nx * wdt, my - ny * wdt)
    d = (f"M{fmt(x)},{fmt(y)} Q{fmt(c1[0])},{fmt(c1[1])} {fmt(tx)},{fmt(ty)} "
         f"Q{fmt(c2[0])},{fmt(c2[1])} {fmt(x)},{fmt(y)} Z")
    # the shade: the lower half of the leaf
    lower = c1 if c1[1] > c2[1] else c2
    dshade = (f"M{fmt(x)},{fmt(y)} Q{fmt(lower[0])},{fmt(lower[1])} {fmt(tx)},{fmt(ty)} "
              f"Q{fmt(mx)},{fmt(my)} {fmt(x)},{fmt(y)} Z")
    upper = c2 if lower is c1 else c1
    hx, hy = (mx + upper[0]) / 2 * 0.5 + mx * 0.5, (my + upper[1]) / 2 * 0.5 + my * 0.5
    return [path(d, fill=color),
            path(dshade, fill=mix(color, P.OUTLINE, 0.28)),
            ellipse(hx, hy, length * 0.12, length * 0.05, fill=light(color, 0.45)),
            path(d, stroke=P.OUTLINE, sw=sw)]


def barn(x, ground_y, w, sw):
    """A little red barn, its bottom-left corner at (x, ground_y)."""
    h = w * 0.72
    roof_h = w * 0.42
    body_top = ground_y - h
    out = []
    out += shaded_rrect(x, body_top, w, h, w * 0.04, P.RED, sw, shade=P.RED_DARK, band=h * 0.16)
    # roof: a pitched cap over the body
    roof = [(x - w * 0.1, body_top + w * 0.06), (x + w / 2, body_top - roof_h),
            (x + w * 1.1, body_top + w * 0.06)]
    out.append(polygon(roof, fill=P.WOOD_DARK))
    inner = [(x - w * 0.02, body_top), (x + w / 2, body_top - roof_h * 0.78),
             (x + w * 1.02, body_top)]
    out.append(polygon(inner, fill=P.WOOD))
    out.append(polygon(roof, stroke=P.OUTLINE, sw=sw))
    # door with the white cross brace
    dw, dh = w * 0.44, h * 0.58
    dx, dy = x + (w - dw) / 2, ground_y - dh
    out.append(rect(dx, dy, dw, dh, w * 0.02, fill=P.CREAM, stroke=P.OUTLINE, sw=sw))
    out.append(rect(dx + dw * 0.14, dy + dh * 0.12, dw * 0.72, dh * 0.8, 0, fill=P.RED_DARK))
    out.append(polygon([(dx + dw * 0.14, dy + dh * 0.12), (dx + dw * 0.28, dy + dh * 0.12),
                        (dx + dw * 0.86, dy + dh * 0.92), (dx + dw * 0.72, dy + dh * 0.92)],
                       fill=P.CREAM))
    out.append(polygon([(dx + dw * 0.86, dy + dh * 0.12), (dx + dw * 0.72, dy + dh * 0.12),
                        (dx + dw * 0.14, dy + dh * 0.92), (dx + dw * 0.28, dy + dh * 0.92)],
                       fill=P.CREAM))
    # loft window
    out.append(circle(x + w / 2, body_top - roof_h * 0.22, w * 0.09, fill=P.CREAM,
                      stroke=P.OUTLINE, sw=sw))
    return out


def tree(cx, ground_y, h, sw, crown=P.GRASS):
    tw = h * 0.16
    out = [rect(cx - tw / 2, ground_y - h * 0.5, tw, h * 0.5, tw * 0.3, fill=P.WOOD,
                stroke=P.OUTLINE, sw=sw)]
    out += shaded_circle(cx, ground_y - h * 0.62, h * 0.36, crown, sw)
    return out


def flower(cx, cy, r, petal, sw):
    out = []
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        out.append(circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.45,
                          fill=petal, stroke=P.OUTLINE, sw=sw))
    out.append(circle(cx, cy, r * 0.42, fill=P.YELLOW, stroke=P.OUTLINE, sw=sw))
    return out


def palm(x, ground_y, h, sw, lean=1):
    """A palm: curved trunk and a crown of drooping fronds."""
    top = (x + lean * h * 0.25, ground_y - h)
    trunk = (f"M{fmt(x)},{fmt(ground_y)} Q{fmt(x + lean * h * 0.02)},{fmt(ground_y - h * 0.6)} "
             f"{fmt(top[0])},{fmt(top[1])}")
    out = [path(trunk, stroke=P.OUTLINE, sw=h * 0.1 + sw),
           path(trunk, stroke=P.WOOD, sw=h * 0.1)]
    for ang in (-170, -135, -100, -60, -20, 15, 165):
        out += frond(top[0], top[1], h * 0.42, ang, sw)
    out.append(circle(top[0], top[1] + h * 0.03, h * 0.05, fill=P.WOOD_DARK, stroke=P.OUTLINE, sw=sw))
    return out


def frond(x, y, length, angle, sw):
    a = math.radians(angle)
    tx = x + length * math.cos(a)
    ty = y + length * math.sin(a) + length * 0.35  # fronds droop at the tip
    mx = x + length * 0.55 * math.cos(a)
    my = y + length * 0.55 * math.sin(a) - length * 0.12
    w = length * 0.16
    d = (f"M{fmt(x)},{fmt(y)} Q{fmt(mx)},{fmt(my - w)} {fmt(tx)},{fmt(ty)} "
         f"Q{fmt(mx)},{fmt(my + w)} {fmt(x)},{fmt(y)} Z")
    return [path(d, fill=P.GRASS, stroke=P.OUTLINE, sw=sw)]


def waves(x0, x1, y, amp, period, color, sw):
    pts = []
    n = int((x1 - x0) / period * 8) + 1
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y + amp * math.sin((x - x0) / period * 2 * math.pi)))
    return path(poly_d(pts, closed=False), stroke=color, sw=sw)
