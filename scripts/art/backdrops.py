"""Backdrops: skies, hills and strips drawn from bands and shapes."""
import math

from art.raster import Canvas, Pen, mix, shade


def sky(canvas, top, bottom, start, end):
    canvas.fill_rows(top, bottom, lambda y: mix(start, end, (y - top) / max(1, bottom - top - 1)) + (255,))


def cloud(pen, x, y, size):
    white = (252, 252, 255, 235)
    for dx, dy, r in ((0, 0, 1.0), (-0.9, 0.25, 0.7), (0.9, 0.25, 0.75), (0.4, -0.35, 0.7)):
        pen.ellipse(x + dx * size, y + dy * size, r * size * 1.2, r * size * 0.8, white)


def hill(pen, cx, base, width, height, color):
    """A hill as a half ellipse standing on `base`."""
    pts = [(cx + width * math.cos(math.pi * k / 24), base - height * math.sin(math.pi * k / 24)) for k in range(25)]
    pen.poly(pts, color)


def tree(pen, x, base, size):
    pen.poly([(x - size * 0.12, base), (x - size * 0.08, base - size), (x + size * 0.08, base - size),
              (x + size * 0.12, base)], (110, 76, 44, 255))
    for dx, dy, r in ((0, -1.15, 0.5), (-0.35, -0.9, 0.4), (0.35, -0.9, 0.42), (0, -0.75, 0.4)):
        pen.ellipse(x + dx * size, base + dy * size, r * size, r * size * 0.9, (58 + int(30 * dx), 140, 62, 255))


def garden(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    sky(c, 0, h, (120, 182, 236), (214, 236, 246))
    pen = Pen(c)
    pen.ellipse(w * 0.82, h * 0.16, h * 0.07, h * 0.07, (255, 236, 150, 255))
    cloud(pen, w * 0.22, h * 0.16, h * 0.05)
    cloud(pen, w * 0.6, h * 0.1, h * 0.04)
    hill(pen, w * 0.2, h * 0.62, w * 0.4, h * 0.2, (120, 176, 96, 255))
    hill(pen, w * 0.75, h * 0.62, w * 0.45, h * 0.26, (104, 164, 88, 255))
    c.fill_rows(int(h * 0.6), h, lambda y: mix((132, 196, 96), (96, 160, 70), (y - h * 0.6) / (h * 0.4)) + (255,))
    pen.ellipse(w * 0.72, h * 0.8, w * 0.14, h * 0.06, (80, 150, 210, 255))
    pen.ellipse(w * 0.72, h * 0.79, w * 0.1, h * 0.035, (140, 196, 236, 255))
    for k in range(12):
        x = w * (0.02 + k * 0.05)
        pen.poly([(x - 1.5, h * 0.58), (x - 1.5, h * 0.7), (x + 1.5, h * 0.7), (x + 1.5, h * 0.58)],
                 (170, 130, 80, 255))
    pen.poly([(0, h * 0.61), (w * 0.58, h * 0.61), (w * 0.58, h * 0.625), (0, h * 0.625)], (170, 130, 80, 255))
    pen.poly([(0, h * 0.66), (w * 0.58, h * 0.66), (w * 0.58, h * 0.675), (0, h * 0.675)], (170, 130, 80, 255))
    tree(pen, w * 0.9, h * 0.64, h * 0.3)
    tree(pen, w * 0.08, h * 0.6, h * 0.22)
    for k in range(9):
        x, y = w * (0.1 + 0.09 * k), h * (0.84 + 0.04 * (k % 3))
        pen.ellipse(x, y, 3, 3, ((250, 110, 120), (255, 220, 90), (250, 250, 250))[k % 3] + (255,))
    return c


def adv(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    pen = Pen(c)
    name = sprite["name"]
    if name == "adv_sky":
        sky(c, 0, h, (70, 120, 200), (236, 214, 190))
        pen.ellipse(w * 0.75, h * 0.3, 60, 60, (255, 240, 190, 255))
        for k in range(7):
            cloud(pen, w * (0.08 + 0.14 * k), h * (0.12 + 0.08 * (k % 3)), 40 + 10 * (k % 2))
    elif name == "adv_far":
        # The strip repeats side by side: every peak stays inside its width.
        for k in range(9):
            x = w * (0.06 + 0.11 * k)
            peak = h * (0.15 + 0.25 * ((k * 5) % 3) / 2)
            base = (120 - 8 * (k % 2), 130, 170, 255)
            pen.poly([(x - 150, h), (x, peak), (x + 150, h)], base)
            pen.poly([(x - 34, peak + 0.226 * (h - peak)), (x, peak), (x + 34, peak + 0.226 * (h - peak)),
                      (x, peak + 0.16 * (h - peak))], (240, 244, 250, 255))
    else:
        for k in range(8):
            hill(pen, w * (0.0625 + 0.125 * k), h, w * 0.075, h * (0.55 + 0.15 * (k % 2)),
                 (84 + 8 * (k % 3), 150, 72, 255))
        c.fill_rows(int(h * 0.7), h, lambda y: (76, 136, 64, 255))
        for k in range(12):
            tree(pen, w * (0.04 + 0.08 * k), h * 0.75, h * (0.3 + 0.08 * (k % 3)))
    return c


DRAWERS = {
    "GardenBG": (garden, None),
    "ADVBG": (adv, {"adv_sky": [0, 0], "adv_far": [0, 1080], "adv_near": [0, 1440]}),
}
