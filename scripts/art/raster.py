"""A small anti-aliased rasteriser for convex shapes and a PNG writer (standard library only)."""
import math
import struct
import zlib

SUB = 4  # sub-scanlines per pixel row


class Canvas:
    """RGBA pixels, rows from the top."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.px = bytearray(bytes(fill) * (width * height))

    def fill_rows(self, top, bottom, color_at):
        """Fills whole rows with an opaque colour per row (gradients)."""
        for y in range(max(0, top), min(self.height, bottom)):
            self.px[y * self.width * 4:(y + 1) * self.width * 4] = bytes(color_at(y)) * self.width

    def blend(self, x, y, color, cover):
        a = color[3] / 255.0 * cover
        if a <= 0.0:
            return
        i = (y * self.width + x) * 4
        p = self.px
        da = p[i + 3] / 255.0
        oa = a + da * (1.0 - a)
        if oa <= 0.0:
            return
        for k in range(3):
            p[i + k] = round((color[k] * a + p[i + k] * da * (1.0 - a)) / oa)
        p[i + 3] = round(oa * 255.0)

    def convex(self, points, color):
        """Fills a convex polygon (points in pixels, any winding)."""
        if len(points) < 3:
            return
        ys = [p[1] for p in points]
        top = max(0, int(math.floor(min(ys))))
        bottom = min(self.height, int(math.ceil(max(ys))))
        n = len(points)
        edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
        edges = [(a, b) if a[1] <= b[1] else (b, a) for a, b in edges if a[1] != b[1]]
        opaque = bytes(color[:3]) + b"\xff" if color[3] == 255 else None
        w = self.width
        for y in range(top, bottom):
            spans = []
            for s in range(SUB):
                sy = y + (s + 0.5) / SUB
                xs = [a[0] + (sy - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) for a, b in edges if a[1] <= sy < b[1]]
                if len(xs) >= 2:
                    lo, hi = max(0.0, min(xs)), min(float(w), max(xs))
                    if hi > lo:
                        spans.append((lo, hi))
            if not spans:
                continue
            left = int(math.floor(min(s[0] for s in spans)))
            right = int(math.ceil(max(s[1] for s in spans)))
            inner_l, inner_r = right, right
            if len(spans) == SUB:
                inner_l = int(math.ceil(max(s[0] for s in spans)))
                inner_r = int(math.floor(min(s[1] for s in spans)))
                if inner_r <= inner_l:
                    inner_l, inner_r = right, right
            for x in list(range(left, inner_l)) + list(range(inner_r, right)):
                cover = sum(max(0.0, min(x + 1.0, hi) - max(float(x), lo)) for lo, hi in spans) / SUB
                self.blend(x, y, color, cover)
            if inner_r > inner_l:
                if opaque is not None:
                    self.px[(y * w + inner_l) * 4:(y * w + inner_r) * 4] = opaque * (inner_r - inner_l)
                else:
                    for x in range(inner_l, inner_r):
                        self.blend(x, y, color, 1.0)

    def paste(self, other, x0, y0):
        """Copies another canvas with its top left corner at (x0, y0)."""
        for y in range(other.height):
            d = ((y0 + y) * self.width + x0) * 4
            s = y * other.width * 4
            self.px[d:d + other.width * 4] = other.px[s:s + other.width * 4]

    def png(self):
        stride = self.width * 4
        rows = b"".join(b"\0" + bytes(self.px[y * stride:(y + 1) * stride]) for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


class Pen:
    """Draws shapes in a local frame: scale, rotation (degrees) and offset applied to every point."""

    def __init__(self, canvas, ox=0.0, oy=0.0, scale=1.0, angle=0.0, flip=False):
        self.canvas = canvas
        self.ox, self.oy, self.scale = ox, oy, scale
        self.cos, self.sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        self.flip = flip

    def at(self, x, y):
        if self.flip:
            x = -x
        return (self.ox + (x * self.cos - y * self.sin) * self.scale, self.oy + (x * self.sin + y * self.cos) * self.scale)

    def poly(self, points, color):
        self.canvas.convex([self.at(x, y) for x, y in points], color)

    def ellipse(self, cx, cy, rx, ry, color, angle=0.0, steps=28):
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        pts = []
        for i in range(steps):
            t = 2 * math.pi * i / steps
            ex, ey = rx * math.cos(t), ry * math.sin(t)
            pts.append((cx + ex * c - ey * s, cy + ex * s + ey * c))
        self.poly(pts, color)

    def limb(self, x0, y0, x1, y1, w0, w1, color):
        """A tapered bar from (x0, y0) to (x1, y1) with round ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        self.poly([(x0 + nx * w0, y0 + ny * w0), (x1 + nx * w1, y1 + ny * w1),
                   (x1 - nx * w1, y1 - ny * w1), (x0 - nx * w0, y0 - ny * w0)], color)
        self.ellipse(x0, y0, w0, w0, color, steps=16)
        self.ellipse(x1, y1, w1, w1, color, steps=16)


def shade(color, f):
    """A lighter (f > 1) or darker (f < 1) tone of an opaque colour."""
    if f >= 1.0:
        return tuple(round(c + (255 - c) * (f - 1.0)) for c in color[:3]) + (color[3] if len(color) > 3 else 255,)
    return tuple(round(c * f) for c in color[:3]) + (color[3] if len(color) > 3 else 255,)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))
