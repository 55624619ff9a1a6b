#!/usr/bin/python3
"""Generates the editor's embedded resources into src/resources.

Everything is drawn here from geometry, so the output is reproducible byte for byte:
  - the icons of the actions, the layout tools and the element palette, and the window
    icon, as SVG; the window icon also as PNG in the sizes of the desktop's icon theme;
  - the Vexa I face mask as PNG (a bezel whose window shows the 480 x 272 screen);
  - the application font "Certa Sans", made from DejaVu Sans (fonts-dejavu-core) by
    renaming and subsetting it with fontTools, with the DejaVu licence beside it;
  - the about and help pages;
  - app.qrc, listing all of them under their resource names.

Run: /usr/bin/python3 tools/make_resources.py [--out DIR]   (needs python3-fonttools, fonts-dejavu-core)
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Output folder; "--out DIR" writes elsewhere, e.g. to compare a fresh run with the commit.
OUT = os.path.join(ROOT, "src", "resources")

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_COPYRIGHT = "/usr/share/doc/fonts-dejavu-core/copyright"

INK = "#2f3b45"
ACCENT = "#1f7fd1"
ACCENT_LIGHT = "#d3e6f8"
PAPER = "#ffffff"
SCREEN = "#14191e"
FRAME = "#8a949c"
WHITE = "#f4f6f8"
GREEN = "#2ead4b"
YELLOW = "#f2c230"
RED = "#d9412b"
GREY = "#6b747b"


def write(path, data):
    full = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(full, mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": "\n"})) as f:
        f.write(data)


def fmt(v):
    """Shortest stable text of a coordinate."""
    text = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# ---------------------------------------------------------------------------------------
# Icons
# ---------------------------------------------------------------------------------------

def svg(size, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s</svg>\n' % (size, size, size, size, body))


def stroke(width=1.8, color=INK):
    return ('fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"' % (color, fmt(width)))


def line(x1, y1, x2, y2, width=1.8, color=INK):
    return '  <path d="M%s %sL%s %s" %s/>\n' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2),
                                              stroke(width, color))


def rect(x, y, w, h, fill="none", color=INK, width=1.8, rx=0):
    outline = 'stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (color, fmt(width)) \
        if color else 'stroke="none"'
    return '  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s/>\n' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), fill, outline)


def circle(cx, cy, r, fill="none", color=INK, width=1.8):
    outline = 'stroke="%s" stroke-width="%s"' % (color, fmt(width)) if color else 'stroke="none"'
    return '  <circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (fmt(cx), fmt(cy), fmt(r), fill,
                                                                 outline)


def path(d, fill="none", color=INK, width=1.8):
    outline = ('stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"'
               % (color, fmt(width))) if color else 'stroke="none"'
    return '  <path d="%s" fill="%s" %s/>\n' % (d, fill, outline)


def polygon(points):
    return "M" + "L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points) + "Z"


def arc_path(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, 0 = right, counter-clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy - r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy - r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 0 if a1 > a0 else 1
    return "M%s %sA%s %s 0 %d %d %s %s" % (fmt(x0), fmt(y0), fmt(r), fmt(r), large, sweep,
                                           fmt(x1), fmt(y1))


# Seven-segment digits, as the instrument shows numbers: segments a..g.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg",
    "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def digits(text, x, y, w, h, color=WHITE, width=2.0, gap=None):
    gap = w * 0.45 if gap is None else gap
    out = ""
    for ch in text:
        if ch == ".":
            out += circle(x - gap * 0.35, y + h, width * 0.6, fill=color, color=None)
            continue
        seg = SEGMENTS[ch]
        m = y + h / 2
        lines = {
            "a": (x, y, x + w, y), "b": (x + w, y, x + w, m), "c": (x + w, m, x + w, y + h),
            "d": (x, y + h, x + w, y + h), "e": (x, m, x, y + h), "f": (x, y, x, m),
            "g": (x, m, x + w, m),
        }
        for s in "abcdefg":
            if s in seg:
                out += line(*lines[s], width=width, color=color)
        x += w + gap
    return out


def gear_path(cx, cy, r_out, r_in, teeth):
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4) + math.pi / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return polygon(points)


def magnifier(inner):
    return (circle(10, 10, 6.2, fill=ACCENT_LIGHT) + line(14.6, 14.6, 20.5, 20.5, width=3)
            + inner)


def floppy(scale=1.0, dx=0.0, dy=0.0):
    def p(x, y):
        return "%s %s" % (fmt(dx + x * scale), fmt(dy + y * scale))
    body = "M%sL%sL%sL%sL%sZ" % (p(4, 3.5), p(16.5, 3.5), p(20.5, 7.5), p(20.5, 20.5),
                                 p(3.5, 20.5))
    return (path(body, fill=ACCENT_LIGHT)
            + rect(dx + 7.5 * scale, dy + 3.5 * scale, 8 * scale, 5 * scale, fill=PAPER)
            + rect(dx + 6.5 * scale, dy + 13 * scale, 11 * scale, 7.5 * scale, fill=PAPER))


def action_icons():
    icons = {}
    icons["Open"] = path("M3 7V18.5H19.5L21.5 10H8L5.5 18.5M3 7V5.5H9.5L11 7.5H18V10",
                         fill=ACCENT_LIGHT)
    icons["Save"] = floppy()
    icons["SaveAs"] = (floppy(0.8, 0, 0)
                       + path(polygon([(13, 21), (13.6, 18), (20.5, 11.1), (22.9, 13.5),
                                       (16, 20.4)]), fill=ACCENT, color=INK, width=1.2))
    icons["New"] = (path("M5 3.5H14L19 8.5V20.5H5Z", fill=PAPER) + path("M14 3.5V8.5H19")
                    + line(12, 11.5, 12, 17.5, color=ACCENT, width=2.2)
                    + line(9, 14.5, 15, 14.5, color=ACCENT, width=2.2))
    icons["ZoomIn"] = magnifier(line(7.2, 10, 12.8, 10) + line(10, 7.2, 10, 12.8))
    icons["ZoomOut"] = magnifier(line(7.2, 10, 12.8, 10))
    icons["ZoomDefault"] = magnifier(rect(7.6, 7.6, 4.8, 4.8, width=1.4))
    icons["Gears"] = (path(gear_path(12, 12, 9.5, 7.2, 8), fill=ACCENT_LIGHT, width=1.5)
                      + circle(12, 12, 3.2, fill=PAPER, width=1.5))
    icons["Clear"] = (path(polygon([(3.5, 15.5), (12.5, 6.5), (19.5, 13.5), (13.5, 19.5),
                                    (7.5, 19.5)]), fill=ACCENT_LIGHT)
                      + line(8, 11, 15, 18) + line(13.5, 19.5, 21, 19.5))
    icons["Close"] = line(6, 6, 18, 18, width=2.4) + line(18, 6, 6, 18, width=2.4)
    icons["Screenshot"] = (path("M3 8.5H7L8.8 5.5H15.2L17 8.5H21V19H3Z", fill=ACCENT_LIGHT)
                           + circle(12, 13.5, 3.6, fill=PAPER))
    icons["Info"] = (circle(12, 12, 9, fill=ACCENT, color=None)
                     + circle(12, 7.6, 1.4, fill=PAPER, color=None)
                     + line(12, 11, 12, 17, width=2.6, color=PAPER))
    chip = rect(6.5, 6.5, 11, 11, fill=ACCENT_LIGHT, rx=1.5)
    for k in (9, 12, 15):
        chip += line(k, 3, k, 6.5, width=1.4) + line(k, 17.5, k, 21, width=1.4)
        chip += line(3, k, 6.5, k, width=1.4) + line(17.5, k, 21, k, width=1.4)
    icons["FXB"] = chip + line(12, 9, 12, 14.5, color=ACCENT, width=1.8) + \
        path("M9.8 12.5L12 14.8L14.2 12.5", color=ACCENT, width=1.8)
    icons["SVG"] = (line(5, 18, 10, 7, width=1, color=GREY) + line(19, 6, 14, 17, width=1,
                                                                    color=GREY)
                    + path("M5 18C10 7 14 17 19 6", color=ACCENT, width=2)
                    + rect(3.5, 16.5, 3, 3, fill=PAPER, width=1.3)
                    + rect(17.5, 4.5, 3, 3, fill=PAPER, width=1.3)
                    + circle(10, 7, 1.4, fill=INK, color=None)
                    + circle(14, 17, 1.4, fill=INK, color=None))
    icons["Trash"] = (path("M6 7.5L7 20.5H17L18 7.5", fill=ACCENT_LIGHT) + line(4, 7.5, 20, 7.5)
                      + path("M9.5 7.5V4.5H14.5V7.5") + line(10, 10.5, 10, 17.5, width=1.4)
                      + line(14, 10.5, 14, 17.5, width=1.4))
    return {name: svg(24, body) for name, body in icons.items()}


def tool_icons():
    icons = {}
    bar = 'fill="%s" stroke="%s" stroke-width="1.2"' % (ACCENT_LIGHT, INK)

    def box(x, y, w, h):
        return '  <rect x="%s" y="%s" width="%s" height="%s" %s/>\n' % (fmt(x), fmt(y), fmt(w),
                                                                         fmt(h), bar)
    icons["AlignTop"] = line(3, 3.5, 21, 3.5, width=2) + box(5, 6, 5.5, 13) + box(13.5, 6, 5.5, 8)
    icons["AlignBottom"] = (line(3, 20.5, 21, 20.5, width=2) + box(5, 5, 5.5, 13)
                            + box(13.5, 10, 5.5, 8))
    icons["AlignLeft"] = line(3.5, 3, 3.5, 21, width=2) + box(6, 5, 13, 5.5) + box(6, 13.5, 8, 5.5)
    icons["AlignRight"] = (line(20.5, 3, 20.5, 21, width=2) + box(5, 5, 13, 5.5)
                           + box(10, 13.5, 8, 5.5))
    icons["CenterVer"] = (box(4, 4, 6, 16) + box(14, 8, 6, 8)
                          + line(2, 12, 22, 12, width=1.6, color=ACCENT))
    icons["CenterHor"] = (box(4, 4, 16, 6) + box(8, 14, 8, 6)
                          + line(12, 2, 12, 22, width=1.6, color=ACCENT))
    icons["DistributeVer"] = (box(6, 2.5, 12, 4) + box(6, 10, 12, 4) + box(6, 17.5, 12, 4)
                              + line(3, 4.5, 3, 19.5, width=1.4, color=ACCENT))
    icons["DistributeHor"] = (box(2.5, 6, 4, 12) + box(10, 6, 4, 12) + box(17.5, 6, 4, 12)
                              + line(4.5, 21, 19.5, 21, width=1.4, color=ACCENT))
    return {name: svg(24, body) for name, body in icons.items()}


def element_icons():
    def screen(body):
        return rect(1.5, 1.5, 45, 45, fill=SCREEN, color=FRAME, width=1.5, rx=6) + body

    icons = {}
    icons["Label"] = screen(path("M13 35L24 12L35 35M17.3 26.5H30.7", color=WHITE, width=3.2))
    icons["Value"] = screen(digits("123", 9, 15, 7, 18, color=WHITE, width=2.4, gap=4.5))
    icons["Time"] = screen(circle(24, 24, 14, color=WHITE, width=2.4)
                           + line(24, 24, 24, 14, color=WHITE, width=2.4)
                           + line(24, 24, 31, 28, color=GREEN, width=2.4)
                           + circle(24, 24, 1.8, fill=WHITE, color=None))
    icons["Box"] = screen(rect(7, 12, 34, 24, fill="none", color=GREY, width=2)
                          + rect(9.5, 14.5, 29, 19, fill="none", color=WHITE, width=1.4)
                          + digits("88", 16, 18, 6, 11, color=WHITE, width=2, gap=4))
    arc_body = ""
    for a0, a1, colour in ((205, 120, GREEN), (120, 70, YELLOW), (70, -25, RED)):
        arc_body += path(arc_path(24, 28, 15, a0, a1), color=colour, width=5)
    arc_body += line(24, 28, 34, 17, color=WHITE, width=2.4) + circle(24, 28, 2.6, fill=WHITE,
                                                                        color=None)
    icons["Arc"] = screen(arc_body)

    def band_bar(y, fill_to, height=5):
        return (rect(8, y, 32, height, fill="none", color=GREY, width=1.2)
                + rect(8.6, y + 0.6, fill_to, height - 1.2, fill=GREEN, color=None))
    icons["HorBarComp"] = screen(band_bar(11, 24) + band_bar(21.5, 15) + band_bar(32, 28))
    gyg = (rect(8.6, 20.6, 10, 6.8, fill=GREEN, color=None)
           + rect(18.6, 20.6, 10.8, 6.8, fill=YELLOW, color=None)
           + rect(29.4, 20.6, 10, 6.8, fill=GREEN, color=None)
           + rect(8, 20, 32, 8, fill="none", color=GREY, width=1.2)
           + path(polygon([(24, 19), (20.5, 13), (27.5, 13)]), fill=WHITE, color=None)
           + path(polygon([(24, 29), (20.5, 35), (27.5, 35)]), fill=WHITE, color=None))
    icons["GYGBar"] = screen(gyg)
    comp = ""
    for i, length in enumerate((26, 18, 30, 12)):
        y = 10 + i * 7.5
        comp += rect(8, y, 32, 4, fill="none", color=GREY, width=1)
        comp += rect(8.5, y + 0.5, length, 3, fill=GREEN if i != 2 else YELLOW, color=None)
    icons["CompBar"] = screen(comp)
    icons["FuelBar"] = screen(rect(8, 26, 32, 8, fill="none", color=GREY, width=1.2)
                              + rect(8.6, 26.6, 5, 6.8, fill=RED, color=None)
                              + rect(13.6, 26.6, 15, 6.8, fill=GREEN, color=None)
                              + path("M24 9C24 9 18.5 15.5 18.5 18.5A5.5 5.5 0 0 0 29.5 18.5C29.5 "
                                     "15.5 24 9 24 9Z", fill=WHITE, color=None))
    slider_h = line(7, 24, 41, 24, color=GREY, width=3)
    for x in (7, 15.5, 24, 32.5, 41):
        slider_h += line(x, 30, x, 34, color=WHITE, width=1.5)
    slider_h += path(polygon([(29, 26), (24, 16), (34, 16)]), fill=WHITE, color=None)
    icons["SliderHor"] = screen(slider_h)
    slider_v = line(24, 7, 24, 41, color=GREY, width=3)
    for y in (7, 15.5, 24, 32.5, 41):
        slider_v += line(30, y, 34, y, color=WHITE, width=1.5)
    slider_v += path(polygon([(26, 19), (16, 14), (16, 24)]), fill=WHITE, color=None)
    icons["SliderVer"] = screen(slider_v)
    icons["ThrottleBox"] = screen(rect(16, 7, 16, 34, fill="none", color=WHITE, width=1.6)
                                  + rect(18, 17, 12, 22, fill=GREEN, color=None)
                                  + line(13, 17, 35, 17, color=WHITE, width=2))
    icons["ThrottleValue"] = screen(line(14, 38, 24, 15, color=GREY, width=3)
                                    + circle(24, 13.5, 4, fill=WHITE, color=None)
                                    + circle(14, 38, 2.4, fill=GREY, color=None)
                                    + digits("75", 27, 26, 5, 10, color=WHITE, width=1.8, gap=3))
    icons["Status"] = screen(circle(15, 17, 6, fill=GREEN, color=None)
                             + circle(13.3, 15.3, 1.8, fill="#b9f0c6", color=None)
                             + circle(33, 17, 6, fill=GREY, color=None)
                             + circle(31.3, 15.3, 1.8, fill="#a3aaaf", color=None)
                             + line(9, 31, 39, 31, color=WHITE, width=2.4)
                             + line(9, 37, 28, 37, color=WHITE, width=2.4))
    return {name: svg(48, body) for name, body in icons.items()}


# The window icon, one list of shapes drawn both as SVG and as PNG for the desktop's icon
# theme, so the two cannot drift apart. Coordinates are on a 64 x 64 grid.
APP_ICON_GRID = 64
APP_ICON_CENTRE = (32, 32)
APP_ICON_SHAPES = [
    ("disc", 29, "#3a4650"), ("ring", 29, 3, "#1d252b"), ("disc", 24, SCREEN),
    ("arc", 19, 225, 100, 5, GREEN), ("arc", 19, 100, 45, 5, YELLOW),
    ("arc", 19, 45, -45, 5, RED),
    ("segment", (32, 32), (44, 19), 3, WHITE), ("disc", 3.5, WHITE),
]
# Sizes of the PNG icons the hicolor theme is given beside the scalable one.
APP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
DESKTOP_ID = "si.orvalis.facetra"


def application_icon():
    cx, cy = APP_ICON_CENTRE
    body = circle(cx, cy, 29, fill="#3a4650", color="#1d252b", width=3)
    for shape in APP_ICON_SHAPES[2:]:
        if shape[0] == "disc":
            body += circle(cx, cy, shape[1], fill=shape[2], color=None)
        elif shape[0] == "arc":
            _, r, a0, a1, width, colour = shape
            body += path(arc_path(cx, cy, r, a0, a1), color=colour, width=width)
        else:
            _, (x1, y1), (x2, y2), width, colour = shape
            body += line(x1, y1, x2, y2, color=colour, width=width)
    return svg(APP_ICON_GRID, body)


def segment_distance(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    t = min(max(((px - x1) * dx + (py - y1) * dy) / float(dx * dx + dy * dy), 0.0), 1.0)
    return math.hypot(px - x1 - t * dx, py - y1 - t * dy)


def shape_distance(shape, px, py):
    """Signed distance in grid units from a point to a shape (negative inside)."""
    cx, cy = APP_ICON_CENTRE
    radius = math.hypot(px - cx, py - cy)
    kind = shape[0]
    if kind == "disc":
        return radius - shape[1]
    if kind == "ring":
        return abs(radius - shape[1]) - shape[2] / 2.0
    if kind == "segment":
        (x1, y1), (x2, y2), width = shape[1], shape[2], shape[3]
        return segment_distance(px, py, x1, y1, x2, y2) - width / 2.0
    # An arc drawn clockwise on screen from a0 down to a1, with round caps.
    _, r, a0, a1, width, _ = shape
    angle = math.degrees(math.atan2(cy - py, px - cx))
    if (angle - a1) % 360.0 <= a0 - a1:
        return abs(radius - r) - width / 2.0
    ends = [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))
            for a in (a0, a1)]
    return min(math.hypot(px - x, py - y) for x, y in ends) - width / 2.0


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def application_icon_png(size):
    """The window icon rasterised at size x size: each shape covers a pixel by its distance
    from the pixel centre, composited front over back; straight (not premultiplied) alpha."""
    scale = APP_ICON_GRID / float(size)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            px, py = (x + 0.5) * scale, (y + 0.5) * scale
            r = g = b = a = 0.0
            for shape in APP_ICON_SHAPES:
                coverage = min(max(0.5 - shape_distance(shape, px, py) / scale, 0.0), 1.0)
                if coverage == 0.0:
                    continue
                sr, sg, sb = rgb(shape[-1])
                out = coverage + a * (1.0 - coverage)
                keep = a * (1.0 - coverage)
                r = (sr * coverage + r * keep) / out
                g = (sg * coverage + g * keep) / out
                b = (sb * coverage + b * keep) / out
                a = out
            row += bytes((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))
        rows.append(row)
    return png(size, size, rows)


# ---------------------------------------------------------------------------------------
# Face mask
# ---------------------------------------------------------------------------------------

MASK_SCREEN = (480, 272)
MASK_OFFSET = (33, 28)          # the screen's top-left corner in the picture
MASK_SIZE = (546, 372)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def rounded_rect_distance(x, y, left, top, right, bottom, radius):
    """Signed distance from a pixel centre to a rounded rectangle (negative inside)."""
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    dx, dy = x - cx, y - cy
    if left + radius <= x <= right - radius or top + radius <= y <= bottom - radius:
        return max(left - x, x - right, top - y, y - bottom)
    return math.hypot(dx, dy) - radius


def face_mask():
    width, height = MASK_SIZE
    sx, sy = MASK_OFFSET
    sw, sh = MASK_SCREEN
    buttons = [(sx + sw * (i + 1) / 5.0, sy + sh + 36) for i in range(4)]
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            if sx <= x < sx + sw and sy <= y < sy + sh:
                row += b"\x00\x00\x00\x00"      # the window onto the screen
                continue
            outer = rounded_rect_distance(px, py, 0, 0, width, height, 26)
            alpha = min(max(0.5 - outer, 0.0), 1.0)
            # Body: dark metal with a soft vertical light.
            shade = 52 + 22 * (1 - py / height)
            r, g, b = shade, shade + 4, shade + 9
            # Raised rim along the outer edge.
            if -4 < outer <= 0:
                r, g, b = r + 26, g + 26, b + 26
            # Bevel framing the window.
            d_window = max(sx - px, px - (sx + sw), sy - py, py - (sy + sh))
            if 0 < d_window <= 3:
                r, g, b = 18, 20, 23
            elif 3 < d_window <= 5:
                r, g, b = r + 30, g + 30, b + 30
            for bx, by in buttons:
                d = math.hypot(px - bx, py - by)
                if d <= 13:
                    light = 1.0 - (py - by + 13) / 26.0
                    r, g, b = 70 + 60 * light, 74 + 60 * light, 80 + 60 * light
                    if d > 11.5:
                        r, g, b = 24, 26, 30
            for cx, cy in ((13, 13), (width - 13, 13), (13, height - 13),
                           (width - 13, height - 13)):
                d = math.hypot(px - cx, py - cy)
                if d <= 4.5:
                    r, g, b = (120, 124, 130) if abs(px - cx) > 1 else (30, 32, 36)
            row += bytes((int(r), int(g), int(b), int(round(alpha * 255))))
        rows.append(row)
    return png(width, height, rows)


# ---------------------------------------------------------------------------------------
# Font
# ---------------------------------------------------------------------------------------

FONT_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x370, 0x3FF), (0x400, 0x4FF), (0x2000, 0x206F),
               (0x20A0, 0x20CF), (0x2100, 0x214F), (0x2190, 0x21FF), (0x2200, 0x22FF),
               (0x25A0, 0x25FF), (0xFFFD, 0xFFFD)]


def certa_sans():
    from fontTools import subset
    from fontTools.ttLib import TTFont

    font = TTFont(DEJAVU, recalcTimestamp=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.glyph_names = False
    options.hinting = True
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for lo, hi in FONT_RANGES for c in range(lo, hi + 1)])
    subsetter.subset(font)
    for record in font["name"].names:
        text = record.toUnicode()
        renamed = text.replace("DejaVu Sans", "Certa Sans").replace("DejaVuSans", "CertaSans")
        if renamed != text:
            record.string = renamed
    import io
    buffer = io.BytesIO()
    font.save(buffer, reorderTables=True)
    return buffer.getvalue()


def font_licence():
    with open(DEJAVU_COPYRIGHT, encoding="utf-8") as f:
        original = f.read()
    return ("Certa Sans is DejaVu Sans (Debian package fonts-dejavu-core), renamed to the\n"
            "family \"Certa Sans\" and reduced to the Latin, Greek, Cyrillic and symbol ranges\n"
            "the editor uses, by tools/make_resources.py. It is distributed under the licence\n"
            "of DejaVu Sans, reproduced below from /usr/share/doc/fonts-dejavu-core/copyright.\n"
            "\n" + original)


# ---------------------------------------------------------------------------------------
# Pages
# ---------------------------------------------------------------------------------------

PAGE_STYLE = ("<style>body { font-family: 'Certa Sans'; font-size: 10pt; } "
              "h1 { font-size: 15pt; } h2 { font-size: 12pt; margin-top: 12px; } "
              "td { padding-right: 10px; }</style>")


def page(title, body):
    return ('<!DOCTYPE html>\n<html>\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n%s\n'
            '</head>\n<body>\n%s</body>\n</html>\n' % (title, PAGE_STYLE, body))


def about_page():
    return page("Facetra", """<h1>Facetra %1</h1>
<p>The editor for the faces of aircraft engine and flight instruments: the Vexa digital
display and the Tovi round instruments.</p>
<p>Every element is drawn on the page as the instrument draws it, with the instrument's
own colours and bitmap fonts. Projects are stored as XML files; a saved project is
exported for the instrument as a compact binary file with a checksum.</p>
<p>Copyright &copy; %3 %2. All rights reserved.</p>
<p>The user interface font Certa Sans is derived from DejaVu Sans; see its licence,
shipped with the program.</p>
""")


def help_page():
    return page("Help", """<h1>Using Facetra</h1>
<h2>Projects</h2>
<p><b>New</b> asks for a project name and the instrument: the Vexa I display or one of the
Tovi round instruments (57, 80, Altimeter 80). <b>Open</b> reads a saved project
(<i>.fcp</i>, also <i>.xml</i>). <b>Save</b> writes the project; a new project first asks
for a file name. <b>Save As</b> always asks. <b>Close</b> ends the project. When a command
would lose unsaved changes the editor asks first: <i>Discard</i> goes on, <i>Cancel</i>
keeps everything. The title bar shows the instrument, its screen size and the file;
an asterisk after it means there are unsaved changes.</p>
<h2>Placing elements</h2>
<p>The palette on the left lists the elements the instrument can show: labels, values,
times, boxes, arcs, bar groups, sliders, throttle boxes and the engine status. Drag an
entry onto the page, or double-click it to place the element in the middle of the
screen. A Vexa screen shows up to 20 elements; elements outside the screen are kept in
the project but not shown by the instrument.</p>
<h2>Arranging</h2>
<p>Click an element to select it; hold Ctrl to add to the selection or drag a rubber band
around several. Drag to move, drag a corner or edge handle to resize. The arrow keys move
the selection by one pixel, with Ctrl by ten. Ctrl+A selects everything, Delete removes
the selection, Ctrl+D duplicates it, Ctrl+G groups and Ctrl+Shift+G ungroups.</p>
<p>The tools under the page align the selection to its edges or centres, either to the
selection itself or to the screen, distribute three or more elements evenly, show a grid
and snap to it. X and Y set the position of a single selected element.</p>
<h2>Properties</h2>
<p>The panel on the right shows the properties of the selection: the measured function,
the label and its size, the alignment, the limits of the green, yellow and red bands,
the alarms and a test value that is drawn on the page. Changes apply at once and can be
undone with Ctrl+Z and redone with Ctrl+Shift+Z. An element whose settings contradict each
other is marked on the page and its tooltip says why. Ctrl+C and Ctrl+V copy the
properties of one element to the selected ones.</p>
<h2>Units and engine</h2>
<p><b>Units</b> chooses the display unit of every group (speed, altitude, temperature,
pressure ...); <i>Save Defaults</i> keeps the choice for new projects. The engine box on
the toolbar selects the engine whose default limits <i>Load defaults</i> fills in.</p>
<h2>Zoom and pictures</h2>
<p><b>Zoom In</b>, <b>Zoom Out</b> and <b>Default</b> change the page scale between half and
four times the size; Ctrl with the mouse wheel zooms around the pointer.
<b>Screenshot</b> saves the screen of the page as a PNG picture and places it on the
clipboard. <b>Clear</b> removes every element from the page.</p>
<h2>Export</h2>
<p>With administrator rights (the setting <i>Permissions/admin</i>) the toolbar also offers
<b>Export</b>, which saves the project and writes the binary panel file (<i>.fxb</i>) for
the instrument next to it, and, for Tovi projects, <b>Export Scale</b>, which writes the
round scale as an SVG drawing.</p>
""")


def qt_page():
    return page("Qt", """<h1>Qt %1</h1>
<p>Facetra is built with the Qt toolkit, version %1, used under the terms of the GNU Lesser
General Public License version 3 (LGPLv3). The Qt libraries are linked dynamically and can
be replaced by the user with a compatible version.</p>
<p>Qt is copyright &copy; %2 The Qt Company Ltd. and other contributors.</p>
<p>Licensing terms and the source code of Qt are available from the Qt Company:
<a href="%3">%3</a>.</p>
""")


# ---------------------------------------------------------------------------------------
# Resource collection
# ---------------------------------------------------------------------------------------

def qrc(entries):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    for alias, filename in entries:
        lines.append('    <file alias="%s">%s</file>' % (alias, filename))
    lines += ['</qresource>', '</RCC>', '']
    return "\n".join(lines)


def main():
    global OUT
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        OUT = os.path.abspath(sys.argv[2])
    entries = []
    write("icons/app.svg", application_icon())
    entries.append(("Icon", "icons/app.svg"))
    # The same icon for the desktop's icon theme, installed under share/icons.
    write("icons/hicolor/scalable/apps/%s.svg" % DESKTOP_ID, application_icon())
    for size in APP_ICON_SIZES:
        write("icons/hicolor/%dx%d/apps/%s.png" % (size, size, DESKTOP_ID),
              application_icon_png(size))
    for group, icons in (("Action", action_icons()), ("Tools", tool_icons()),
                         ("Element", element_icons())):
        for name in sorted(icons):
            filename = "icons/%s/%s.svg" % (group.lower(), name)
            write(filename, icons[name])
            entries.append(("%s/%s" % (group, name), filename))
    write("masks/VexaI.png", face_mask())
    entries.append(("Mask/VexaI", "masks/VexaI.png"))
    write("fonts/CertaSans.ttf", certa_sans())
    write("fonts/LICENSE-CertaSans.txt", font_licence())
    entries.append(("Fonts/CertaSans", "fonts/CertaSans.ttf"))
    for name, text in (("FCT.html", about_page()), ("Help.html", help_page()),
                       ("QT.html", qt_page())):
        write("pages/" + name, text)
        entries.append((name, "pages/" + name))
    write("app.qrc", qrc(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
