#!/usr/bin/env python3
"""Draws the constant pictures of the display elements and writes them as C++ source.

The pictures are the four left halves of the arc dial (one per low-end band layout) and the
two status lights of the engine status block. They are computed here from plain geometry
(supersampled, so edges are anti-aliased against the black screen) and stored in the
program in the 16-bit run-length picture format:

    control byte n >= 128: one RGB565 value (low byte first) repeated n - 128 times;
                           the value 0 leaves its pixels transparent;
    control byte n < 128:  n literal RGB565 values follow, each painted opaque.

Usage:
    makepictures.py                 rewrite src/vexa/generated/elementpictures.cpp
    makepictures.py --stdout        print the source instead of writing it
    makepictures.py --png DIR [-s N]  also save every picture as a PNG enlarged N times

Only the Python standard library is used, and the output is a pure function of this file,
so running it again reproduces the committed source byte for byte.
"""

import argparse
import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUTPUT = os.path.join(ROOT, "src", "vexa", "generated", "elementpictures.cpp")

SUPERSAMPLING = 8  # sub-samples per pixel side

# ---------------------------------------------------------------------------------------------
# Arc dial halves
# ---------------------------------------------------------------------------------------------

ARC_WIDTH = 67
ARC_HEIGHT = 91
# The needle turns around pixel (67, 84) of the element, and the dial half is drawn at
# (0, 18): in the picture that is the left edge of column 67 and the middle of row 66.
# The right half is the mirror image about the same column edge.
ARC_CX = 67.0
ARC_CY = 66.5
ARC_INNER = 47.5
ARC_OUTER = 63.5
ARC_START = 90.0  # straight up, where the two halves meet
ARC_END = 200.0  # the low end of the scale, 20 degrees below the horizontal
RIM = 1.25  # width of the dark rim along the band's outline, in pixels
RIM_SHADE = 0.38  # brightness of the rim relative to its zone colour

RED = (255, 0, 0)
YELLOW = (255, 255, 0)
GREEN = (0, 255, 0)

# Zones of each low-end layout as (from angle, to angle, colour), measured counter-clockwise
# from the right-pointing horizontal. The borders are where the needle points at the limits:
# 200 - 220 * 0.082 (about 182) and 200 - 220 * 0.182 (about 160).
RED_BORDER = 200.0 - 220.0 * 0.082
YELLOW_BORDER = 200.0 - 220.0 * 0.182
ARC_LAYOUTS = {
    0: [(ARC_START, YELLOW_BORDER, GREEN), (YELLOW_BORDER, RED_BORDER, YELLOW),
        (RED_BORDER, ARC_END, RED)],
    1: [(ARC_START, YELLOW_BORDER, GREEN), (YELLOW_BORDER, ARC_END, YELLOW)],
    2: [(ARC_START, RED_BORDER, GREEN), (RED_BORDER, ARC_END, RED)],
    4: [(ARC_START, ARC_END, GREEN)],
}


def zone_colour(zones, angle):
    for start, end, colour in zones:
        if start <= angle < end:
            return colour
    return zones[-1][2]


def arc_sample(zones, x, y):
    """Colour of one sub-sample of the dial half, or None outside the band."""
    dx = x - ARC_CX
    dy = ARC_CY - y
    r = math.hypot(dx, dy)
    if r < ARC_INNER or r > ARC_OUTER:
        return None
    angle = math.degrees(math.atan2(dy, dx))
    if angle < 0.0:
        angle += 360.0
    if angle < ARC_START or angle > ARC_END:
        return None
    # Distance to the band's outline: the two circles and the straight low end. The top end
    # is open; the mirrored half continues the band there.
    edge = min(r - ARC_INNER, ARC_OUTER - r, r * math.sin(math.radians(ARC_END - angle)))
    colour = zone_colour(zones, angle)
    if edge < RIM:
        return tuple(c * RIM_SHADE for c in colour)
    return colour


def render(width, height, sample):
    """Averages SUPERSAMPLING^2 sub-samples per pixel; uncovered samples count as black.

    Returns rows of (r, g, b, coverage) with channels 0..255 and coverage 0..1.
    """
    n = SUPERSAMPLING
    pixels = []
    for py in range(height):
        row = []
        for px in range(width):
            total = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    colour = sample(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    if colour is None:
                        continue
                    covered += 1
                    for i in range(3):
                        total[i] += colour[i]
            count = n * n
            row.append((total[0] / count, total[1] / count, total[2] / count, covered / count))
        pixels.append(row)
    return pixels


# ---------------------------------------------------------------------------------------------
# Status lights
# ---------------------------------------------------------------------------------------------

LIGHT_SIZE = 24
LIGHT_CENTRE = 12.0
LIGHT_RADIUS = 11.5
LIGHT_RIM = 1.5
# Highlight: a soft oval up and to the left of the centre, as if lit from above.
HIGHLIGHT_X = 9.0
HIGHLIGHT_Y = 7.5
HIGHLIGHT_RX = 5.0
HIGHLIGHT_RY = 3.5

LIGHTS = {
    # name: (body colour at the centre, body colour at the edge, rim colour, highlight strength)
    "on": ((90, 255, 90), (0, 150, 0), (0, 70, 0), 0.85),
    "off": ((150, 150, 150), (80, 80, 80), (40, 40, 40), 0.55),
}


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def light_sample(style):
    centre_colour, edge_colour, rim_colour, strength = style

    def sample(x, y):
        r = math.hypot(x - LIGHT_CENTRE, y - LIGHT_CENTRE)
        if r > LIGHT_RADIUS:
            return None
        if r > LIGHT_RADIUS - LIGHT_RIM:
            return rim_colour
        colour = mix(centre_colour, edge_colour, (r / (LIGHT_RADIUS - LIGHT_RIM)) ** 2)
        hx = (x - HIGHLIGHT_X) / HIGHLIGHT_RX
        hy = (y - HIGHLIGHT_Y) / HIGHLIGHT_RY
        h = hx * hx + hy * hy
        if h < 1.0:
            colour = mix(colour, (255, 255, 255), strength * (1.0 - h) ** 1.5)
        return colour

    return sample


# ---------------------------------------------------------------------------------------------
# 16-bit run-length format
# ---------------------------------------------------------------------------------------------

def to_rgb565(pixel):
    """A rendered pixel as RGB565; 0 stands for 'nothing here' (transparent)."""
    r, g, b, coverage = pixel
    if coverage <= 0.0:
        return 0
    r5 = min(31, int(r * 31.0 / 255.0 + 0.5))
    g6 = min(63, int(g * 63.0 / 255.0 + 0.5))
    b5 = min(31, int(b * 31.0 / 255.0 + 0.5))
    return (r5 << 11) | (g6 << 5) | b5


def encode(values):
    """Run-length codes a list of RGB565 values.

    Zero is always stored as a run, so it stays transparent; other values repeat as runs
    from three equal values on and are otherwise stored as literals.
    """
    out = bytearray()
    i = 0
    count = len(values)

    def run_length(at):
        n = 1
        while at + n < count and values[at + n] == values[at] and n < 127:
            n += 1
        return n

    while i < count:
        n = run_length(i)
        if values[i] == 0 or n >= 3:
            out.append(128 + n)
            out += struct.pack("<H", values[i])
            i += n
            continue
        start = i
        while i < count and i - start < 127:
            if values[i] == 0 or run_length(i) >= 3:
                break
            i += 1
        out.append(i - start)
        for v in values[start:i]:
            out += struct.pack("<H", v)
    return bytes(out)


def decode(data, width, height):
    """Decodes a picture into a list of RGB565 values, None where transparent."""
    total = width * height
    pixels = []
    pos = 0
    while len(pixels) < total:
        n = data[pos]
        if n >= 128:
            (v,) = struct.unpack_from("<H", data, pos + 1)
            pixels += [v if v != 0 else None] * (n - 128)
            pos += 3
        else:
            for k in range(n):
                (v,) = struct.unpack_from("<H", data, pos + 1 + 2 * k)
                pixels.append(v)
            pos += 1 + 2 * n
    if len(pixels) != total or pos != len(data):
        raise ValueError("picture stream does not cover its size exactly")
    return pixels


def rgb565_to_rgb(v):
    return ((v >> 8) & 0xF8, (v >> 3) & 0xFC, (v << 3) & 0xF8)


# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------

def write_png(path, width, height, pixels, scale):
    """Saves decoded pixels as an RGBA PNG, each pixel enlarged to scale x scale."""
    raw = bytearray()
    for y in range(height):
        line = bytearray()
        for x in range(width):
            v = pixels[y * width + x]
            rgba = (0, 0, 0, 0) if v is None else rgb565_to_rgb(v) + (255,)
            line += bytes(rgba) * scale
        for _ in range(scale):
            raw.append(0)
            raw += line

    def chunk(tag, body):
        return (struct.pack(">I", len(body)) + tag + body
                + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width * scale, height * scale, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def c_array(name, data):
    lines = ["const unsigned char %s[%d] = {" % (name, len(data))]
    for i in range(0, len(data), 16):
        lines.append("    " + ", ".join("0x%02X" % b for b in data[i:i + 16]) + ",")
    lines.append("};")
    return "\n".join(lines)


def make_pictures():
    """Returns (name, width, height, encoded data) for every picture, in source order."""
    pictures = []
    for layout in sorted(ARC_LAYOUTS):
        zones = ARC_LAYOUTS[layout]
        rendered = render(ARC_WIDTH, ARC_HEIGHT, lambda x, y, z=zones: arc_sample(z, x, y))
        values = [to_rgb565(p) for row in rendered for p in row]
        pictures.append(("ArcHalf%d" % layout, ARC_WIDTH, ARC_HEIGHT,
                         checked(values, ARC_WIDTH, ARC_HEIGHT)))
    for name in ("on", "off"):
        rendered = render(LIGHT_SIZE, LIGHT_SIZE, light_sample(LIGHTS[name]))
        values = [to_rgb565(p) for row in rendered for p in row]
        pictures.append(("StatusLight" + name.capitalize(), LIGHT_SIZE, LIGHT_SIZE,
                         checked(values, LIGHT_SIZE, LIGHT_SIZE)))
    return pictures


def checked(values, width, height):
    """Encodes the values and makes sure that decoding gives them back."""
    data = encode(values)
    if [v or 0 for v in decode(data, width, height)] != values:
        raise AssertionError("run-length coding does not round-trip")
    return data


def source(pictures):
    parts = [
        "// Generated by tools/makepictures.py; do not edit. Run the tool to regenerate.",
        "",
        '#include "vexa/elementpictures.h"',
        "",
        "namespace gui",
        "{",
        "namespace vexa",
        "{",
        "",
        "namespace",
        "{",
        "",
    ]
    for name, _, _, data in pictures:
        parts.append(c_array("k" + name, data))
        parts.append("")
    parts += [
        "} // namespace",
        "",
        "Picture565 ElementPictures::ArcHalf(int layout)",
        "{",
        "    switch (layout)",
        "    {",
    ]
    for layout in sorted(ARC_LAYOUTS):
        if layout == 0:
            continue
        parts += [
            "    case %d:" % layout,
            "        return {%d, %d, kArcHalf%d, sizeof(kArcHalf%d)};"
            % (ARC_WIDTH, ARC_HEIGHT, layout, layout),
        ]
    parts += [
        "    default:",
        "        return {%d, %d, kArcHalf0, sizeof(kArcHalf0)};" % (ARC_WIDTH, ARC_HEIGHT),
        "    }",
        "}",
        "",
    ]
    for name in ("On", "Off"):
        parts += [
            "Picture565 ElementPictures::StatusLight%s()" % name,
            "{",
            "    return {%d, %d, kStatusLight%s, sizeof(kStatusLight%s)};"
            % (LIGHT_SIZE, LIGHT_SIZE, name, name),
            "}",
            "",
        ]
    parts += [
        "} // namespace vexa",
        "} // namespace gui",
        "",
    ]
    return "\n".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--stdout", action="store_true", help="print the source")
    parser.add_argument("--png", metavar="DIR", help="also save the pictures as PNG files")
    parser.add_argument("-s", "--scale", type=int, default=1, help="PNG enlargement")
    args = parser.parse_args()

    pictures = make_pictures()
    text = source(pictures)
    if args.stdout:
        sys.stdout.write(text)
    else:
        with open(OUTPUT, "w", newline="\n") as f:
            f.write(text)
    if args.png:
        os.makedirs(args.png, exist_ok=True)
        for name, width, height, data in pictures:
            write_png(os.path.join(args.png, name.lower() + ".png"), width, height,
                      decode(data, width, height), max(1, args.scale))


if __name__ == "__main__":
    main()
