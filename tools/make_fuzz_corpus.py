#!/usr/bin/env python3
"""Writes the hostile inputs of the fuzz regression corpus (tests/fuzz/corpus/).

Each file stands for one kind of attack on a parser that reads outside data, made as small
as still shows the attack: floods the DOM parser handles in quadratic time, node and text
floods, damaged container headers, font files and pictures. The seeds (valid files) are committed
beside them by hand; this script only writes the files whose names start with "hostile-".
Running it again reproduces the same bytes.
"""
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CORPUS = os.path.join(ROOT, "tests", "fuzz", "corpus")
HEAD = b'<?xml version="1.0"?>\n'
VEXA = b'<tovi instrument="Vexa" model="I">'


def project(body):
    return HEAD + VEXA + body + b"<panel/><aliens/></tovi>\n"


def label(text, x=10, y=10):
    return b"<string><x>%d</x><y>%d</y><text>" % (x, y) + text + b"</text></string>"


def projects():
    attrs = b"".join(b' a%d="1"' % i for i in range(5000))
    namespaces = b"".join(b' xmlns:n%d="u%d"' % (i, i) for i in range(5000))
    attlists = b"".join(b'<!ATTLIST tovi a%d CDATA "1">' % i for i in range(5000))
    return {
        "hostile-attribute-flood.fcp": HEAD + b"<tovi" + attrs + b"/>",
        "hostile-namespace-flood.fcp": HEAD + b"<tovi" + namespaces + b"/>",
        "hostile-attlist-flood.fcp": HEAD + b"<!DOCTYPE tovi [" + attlists + b"]><tovi/>",
        "hostile-entity-bomb.fcp": HEAD
        + b'<!DOCTYPE tovi [<!ENTITY a "aaaaaaaaaa">'
        + b"".join(b'<!ENTITY %c "&%c;&%c;&%c;&%c;&%c;&%c;&%c;&%c;&%c;&%c;">'
                   % ((c,) + (c - 1,) * 10) for c in range(ord("b"), ord("k")))
        + b"]>" + VEXA + b"<panel>" + label(b"&j;") + b"</panel></tovi>",
        "hostile-deep-nesting.fcp": HEAD + b"<a>" * 5000 + b"</a>" * 5000,
        "hostile-long-label.fcp": project(b"<panel>" + label(b"W" * 200000) + b"</panel>"),
        "hostile-label-below-text-limit.fcp": project(
            b"<panel>" + label(b"W" * 60000) + b"</panel>"),
        "hostile-many-long-labels.fcp": project(
            b"<panel>" + b"".join(label(b"M" * 1000, i % 400, i % 250)
                                  for i in range(1000)) + b"</panel>"),
        "hostile-character-references.fcp": project(
            b"<panel>" + label(b"&#87;" * 100000) + b"</panel>"),
        "hostile-attribute-references.fcp": HEAD + b'<tovi a="' + b"&#87;" * 100000 + b'"/>',
        "hostile-empty-element-flood.fcp": HEAD + VEXA + b"<a/>" * 40000 + b"</tovi>",
        "hostile-entry-node-flood.fcp": project(
            b"<panel><string>" + b"<q/>" * 5000 + b"</string></panel>"),
        "hostile-comment-flood.fcp": HEAD + VEXA + b"<!---->" * 40000 + b"</tovi>",
        "hostile-instruction-flood.fcp": HEAD + VEXA + b"<?p?>" * 40000 + b"</tovi>",
        "hostile-element-count.fcp": project(b"<panel>" + b"<value/>" * 10001 + b"</panel>"),
        "hostile-huge-sizes.fcp": project(
            b"<panel><bar-fuel><x>1</x><y>1</y><width>2147483647</width>"
            b"<height>2147483647</height></bar-fuel></panel>"),
        "hostile-truncated.fcp": (HEAD + VEXA + b"<panel><value><x>1</x><y"),
        "hostile-binary.fcp": bytes(range(256)) * 4,
        # Shapes that take the other reading paths: the outline and its elements one at a
        # time, and the whole tree for a document the parts cannot take.
        "seed-texts-and-comments.fcp": project(
            b"<!-- c --><panel>stray" + label(b" ") + b"<?pi x?>" + label(b"a<!-- c -->b", y=30)
            + label(b"<![CDATA[<x>]]>", y=50) + b"<gizmo/></panel><scale><b> </b></scale>"),
        "seed-aliens-before-panel.fcp": HEAD + VEXA + b"<aliens>" + label(b"A", 900)
        + b"</aliens><panel>" + label(b"B") + b"</panel></tovi>\n",
        "seed-undeclared-prefix.fcp": project(b"<p:panel/><panel>" + label(b"C") + b"</panel>"),
    }


def crc(data):
    return ~zlib.crc32(data, ~0x0FFFFFFF & 0xFFFFFFFF) & 0xFFFFFFFF


def checked(payload, magic=b"TOVISBIN", total=None, checksum=None):
    total = 16 + len(payload) if total is None else total
    checksum = crc(payload) if checksum is None else checksum
    return magic + struct.pack("<II", total, checksum) + payload


def containers():
    payload = bytes(range(200))
    return {
        "seed-checked.fxb": checked(payload),
        "hostile-length-beyond-file.fxb": checked(payload, total=0xFFFFFFF0),
        "hostile-length-below-header.fxb": checked(payload, total=3),
        "hostile-bad-checksum.fxb": checked(payload, checksum=0x12345678),
        "hostile-truncated-header.fxb": checked(payload)[:11],
        "hostile-empty.fxb": b"",
    }


def panel_files():
    panel = 720
    # Every record of a panel with a type byte no table knows and every other byte set, so
    # that each field decodes an out-of-table number.
    strange = b"".join(bytes([t]) + b"\xff" * 71 for t in (0, 16, 99, 255, 1, 2, 6, 13, 14, 15))
    return {
        "hostile-unknown-numbers.fxb": checked(strange),
        "hostile-part-of-a-panel.fxb": checked(b"\x02" * 100),
        "hostile-panel-length-beyond-file.fxb": checked(bytes(panel), total=0xFFFFFFF0),
        "hostile-panel-bad-checksum.fxb": checked(bytes(panel), checksum=0x12345678),
        "hostile-panel-wrong-magic.fxb": checked(bytes(panel), magic=b"TOVISBI\x00"),
        "hostile-no-panels.fxb": checked(b""),
    }


def lzo_literal(data):
    """An LZO1X stream of one literal run (4..238 bytes) and the end marker."""
    return bytes([len(data) + 17]) + data + b"\x11\x00\x00"


def compressed(payload_len, stream, magic=b"OPM16.1\x00", checksum=None):
    checksum = crc(stream) if checksum is None else checksum
    return magic + struct.pack("<III", payload_len, checksum, len(stream)) + stream


def compressed_files():
    data = bytes(range(64, 164))
    stream = lzo_literal(data)
    return {
        "seed-compressed.opm": compressed(len(data), stream),
        "hostile-uncompressed-length-too-large.opm": compressed(0x7FFFFFFF, stream),
        "hostile-uncompressed-length-too-small.opm": compressed(10, stream),
        "hostile-stream-overrun.opm": compressed(len(data), stream[:-3] + b"\xff" * 8),
        "hostile-compressed-length-beyond-file.opm":
            compressed(len(data), stream)[:16] + struct.pack("<I", 0xFFFFFF00) + stream,
    }


def fonts():
    with open(os.path.join(ROOT, "src", "resources", "fonts", "LX12"), "rb") as f:
        font = f.read()
    damaged = bytearray(font)
    # Every glyph offset and size word pointed far beyond the file.
    for i in range(64, min(len(damaged), 1088), 4):
        damaged[i:i + 4] = b"\xf0\xff\xff\x7f"
    return {
        "seed-lx12.fnt": font,
        "hostile-truncated-font.fnt": font[:len(font) // 3],
        "hostile-header-only.fnt": font[:40],
        "hostile-offsets-beyond-file.fnt": bytes(damaged),
    }


def picture(magic, width, height, runs):
    return magic + struct.pack("<HHH", 1, width, height) + runs


def pictures():
    pixmap = b"OPM16.1\0"
    image = b"OIM32.1\0"
    return {
        # Stated sizes far beyond what the file holds, or beyond any screen.
        "hostile-huge-pixmap.opm": picture(pixmap, 0xFFFF, 0xFFFF,
                                           struct.pack("<HH", 0xFFFF, 0) * 4),
        "hostile-huge-image.oim": picture(image, 0xFFFF, 0xFFFF, struct.pack("<HI", 0xFFFF, 0)),
        "hostile-zero-width.opm": picture(pixmap, 0, 100, b""),
        # Runs that end before the pixels are covered, or pass their end.
        "hostile-truncated-runs.opm": picture(pixmap, 40, 40, struct.pack("<HH", 0x8100, 7)),
        "hostile-literal-past-end.oim": picture(image, 2, 2, struct.pack("<H", 0x7FFF)
                                                + struct.pack("<I", 0xFF00FF00) * 5),
        "hostile-empty-literals.opm": picture(pixmap, 4, 4, struct.pack("<H", 0) * 4000),
    }


def write(folder, files):
    path = os.path.join(CORPUS, folder)
    os.makedirs(path, exist_ok=True)
    for name, data in sorted(files.items()):
        with open(os.path.join(path, name), "wb") as f:
            f.write(data)


def main():
    write("project", projects())
    write("checked", containers())
    write("compressed", compressed_files())
    write("font", fonts())
    write("picture", pictures())
    write("panel", panel_files())
    return 0


if __name__ == "__main__":
    sys.exit(main())
