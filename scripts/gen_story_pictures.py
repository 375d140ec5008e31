#!/usr/bin/env python3
"""Writes the sample story pictures assets/StoryPicture/story_NN_Page.png (byte for byte the same each run).

Each picture is a small landscape drawn from a few bands and a sun; the asset story_NN.json names the
file and its size. The picture has a name of its own: a resource path names one file.
"""
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "StoryPicture"
WIDTH, HEIGHT = 320, 180

# sky top, sky bottom, hills, ground, sun
PICTURES = {
    1: ((40, 70, 140), (150, 190, 230), (60, 120, 70), (90, 70, 40), (250, 220, 120)),
    2: ((30, 20, 60), (200, 110, 90), (70, 60, 100), (40, 40, 60), (255, 180, 90)),
}


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def pixel(colors, x, y):
    sky_top, sky_bottom, hills, ground, sun = colors
    if (x - 230) ** 2 + (y - 55) ** 2 < 22 ** 2:
        return sun
    hill = 120 - 18 * ((x * 7 // WIDTH) % 2) - abs((x % 80) - 40) // 3
    if y > 150:
        return ground
    if y > hill:
        return hills
    return mix(sky_top, sky_bottom, y / HEIGHT)


def png(colors):
    rows = b"".join(b"\0" + bytes(c for x in range(WIDTH) for c in pixel(colors, x, y)) for y in range(HEIGHT))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    ROOT.mkdir(parents=True, exist_ok=True)
    for number, colors in PICTURES.items():
        (ROOT / f"story_{number:02d}_Page.png").write_bytes(png(colors))


if __name__ == "__main__":
    main()
