"""Small glyphs drawn on icons and menu plates, centred on the origin, about 50 units across."""
import math

from art.raster import shade

WHITE = (255, 255, 255, 255)
DARK = (40, 30, 30, 255)
GOLD = (250, 210, 70, 255)


def arc(pen, cx, cy, r, a0, a1, width, color, steps=10):
    """A stroked arc from angle a0 to a1 (degrees, clockwise from +x in screen space)."""
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
            cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        pen.limb(x0, y0, x1, y1, width, width, color)


def rounded(pen, x0, y0, x1, y1, r, color, steps=6):
    """A rectangle with round corners of radius r."""
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, start in ((x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180), (x1 - r, y0 + r, 270)):
        for k in range(steps + 1):
            a = math.radians(start + 90 * k / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    pen.poly(pts, color)


def star(pen, cx, cy, outer, inner, color, points=5):
    for k in range(points):
        a = math.radians(-90 + 360 * k / points)
        b = math.radians(-90 + 360 * (k + 0.5) / points)
        c = math.radians(-90 + 360 * (k + 1) / points)
        tip = (cx + outer * math.cos(a), cy + outer * math.sin(a))
        pen.poly([(cx, cy), tip, (cx + inner * math.cos(b), cy + inner * math.sin(b))], color)
        pen.poly([(cx, cy), (cx + inner * math.cos(b), cy + inner * math.sin(b)),
                  (cx + outer * math.cos(c), cy + outer * math.sin(c))], color)


def star5(pen, color):
    star(pen, 0, 2, 26, 11, color)


def heart(pen, color):
    pen.ellipse(-10, -6, 13, 13, color)
    pen.ellipse(10, -6, 13, 13, color)
    pen.poly([(-22.5, -1), (22.5, -1), (0, 24)], color)
    pen.ellipse(-12, -10, 4, 3, (255, 255, 255, 150))


def sword(pen, color):
    pen.poly([(-4, 10), (-4, -20), (0, -28), (4, -20), (4, 10)], (225, 232, 240, 255))
    pen.poly([(0, -28), (4, -20), (4, 10), (0, 10)], (180, 190, 205, 255))
    pen.poly([(-14, 10), (14, 10), (14, 15), (-14, 15)], color)
    pen.poly([(-3, 15), (3, 15), (3, 26), (-3, 26)], (120, 80, 50, 255))
    pen.ellipse(0, 28, 4.5, 4.5, color)


def target(pen, color):
    for r, c in ((24, color), (18, WHITE), (12, color), (6, WHITE)):
        pen.ellipse(0, 0, r, r, c)
    pen.ellipse(0, 0, 3, 3, DARK)


def shield(pen, color):
    pen.poly([(-20, -22), (20, -22), (20, 0), (12, 16), (0, 26), (-12, 16), (-20, 0)], shade(color, 0.7))
    pen.poly([(-15, -17), (15, -17), (15, -1), (9, 12), (0, 20), (-9, 12), (-15, -1)], color)
    pen.poly([(-2, -17), (2, -17), (2, 20), (-2, 20)], shade(color, 1.4))


def wing(pen, color):
    for k in range(4):
        pen.ellipse(-6 + 5 * k, -8 + 9 * k, 22 - 3 * k, 6, shade(color, 1.0 + 0.15 * k), angle=-30 + 8 * k)


def bolt(pen, color):
    pen.poly([(4, -28), (-14, 4), (0, 4), (-6, 28)], color)
    pen.poly([(-6, 28), (16, -6), (2, -6), (4, -28)], color)
    pen.poly([(4, -28), (-14, 4), (-6, 4)], shade(color, 1.3))


def flame(pen, color):
    pen.ellipse(0, 8, 18, 18, color)
    pen.poly([(-17, 4), (0, -28), (17, 4)], color)
    pen.ellipse(0, 12, 9, 11, (255, 236, 140, 255))
    pen.poly([(-8, 8), (0, -10), (8, 8)], (255, 236, 140, 255))


def drop(pen, color):
    pen.ellipse(0, 8, 17, 17, color)
    pen.poly([(-15, 0), (0, -26), (15, 0)], color)
    pen.ellipse(-6, 6, 4, 6, (255, 255, 255, 170))


def leaf(pen, color):
    pen.ellipse(2, -2, 24, 12, color, angle=-45)
    pen.limb(-16, 18, 16, -16, 1.5, 1, shade(color, 0.6))


def book(pen, color):
    pen.poly([(-20, -22), (20, -22), (20, 24), (-20, 24)], color)
    pen.poly([(-14, -18), (18, -18), (18, 20), (-14, 20)], (250, 246, 230, 255))
    pen.poly([(-20, -22), (-12, -22), (-12, 24), (-20, 24)], shade(color, 0.7))
    for y in (-10, -2, 6):
        pen.poly([(-8, y), (12, y), (12, y + 2.5), (-8, y + 2.5)], shade(color, 0.8))


def gear(pen, color):
    for k in range(8):
        a = 45 * k
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        pts = [(-5, -27), (5, -27), (5, -14), (-5, -14)]
        pen.poly([(x * c - y * s, x * s + y * c) for x, y in pts], color)
    pen.ellipse(0, 0, 19, 19, color)
    pen.ellipse(0, 0, 7, 7, WHITE)


def flag(pen, color):
    pen.limb(-14, -26, -14, 26, 2.5, 2.5, (120, 80, 50, 255))
    pen.poly([(-12, -24), (20, -16), (-12, -4)], color)


def bag(pen, color):
    pen.ellipse(0, 8, 20, 18, color)
    pen.poly([(-8, -16), (8, -16), (12, -6), (-12, -6)], shade(color, 0.8))
    pen.limb(-8, -20, 8, -20, 3, 3, shade(color, 0.6))
    pen.ellipse(0, 10, 7, 7, GOLD)


def envelope(pen, color):
    pen.poly([(-24, -16), (24, -16), (24, 18), (-24, 18)], color)
    pen.poly([(-24, -16), (24, -16), (0, 4)], shade(color, 0.8))


def globe(pen, color):
    pen.ellipse(0, 0, 24, 24, (90, 160, 230, 255))
    pen.ellipse(-8, -6, 9, 12, color, angle=20)
    pen.ellipse(10, 8, 8, 10, color, angle=-30)
    arc(pen, 0, 0, 24, 0, 360, 1.5, shade(color, 0.6), 24)


def trophy(pen, color):
    arc(pen, -16, -10, 8, 90, 270, 2.5, color)
    arc(pen, 16, -10, 8, -90, 90, 2.5, color)
    pen.poly([(-16, -22), (16, -22), (12, 0), (4, 6), (-4, 6), (-12, 0)], color)
    pen.poly([(-3, 6), (3, 6), (4, 16), (-4, 16)], color)
    pen.poly([(-12, 16), (12, 16), (12, 24), (-12, 24)], shade(color, 0.7))
    pen.poly([(-10, -18), (-5, -18), (-6, -2), (-9, -4)], (255, 255, 255, 140))


def bulb(pen, color):
    pen.ellipse(0, -6, 18, 18, color)
    pen.poly([(-9, 8), (9, 8), (7, 18), (-7, 18)], color)
    pen.poly([(-7, 18), (7, 18), (7, 26), (-7, 26)], (170, 170, 180, 255))
    pen.ellipse(-6, -12, 5, 6, (255, 255, 255, 170))


def speaker(pen, color, on):
    pen.poly([(-22, -8), (-12, -8), (-12, 8), (-22, 8)], color)
    pen.poly([(-12, -8), (2, -20), (2, 20), (-12, 8)], color)
    if on:
        arc(pen, 2, 0, 10, -45, 45, 2.5, color, 6)
        arc(pen, 2, 0, 19, -45, 45, 2.5, color, 8)
    else:
        pen.limb(8, -10, 24, 10, 3, 3, (230, 70, 60, 255))
        pen.limb(8, 10, 24, -10, 3, 3, (230, 70, 60, 255))


def arrows(pen, color):
    pen.limb(-20, -8, 12, -8, 3.5, 3.5, color)
    pen.poly([(10, -18), (24, -8), (10, 2)], color)
    pen.limb(20, 10, -12, 10, 3.5, 3.5, shade(color, 0.8))
    pen.poly([(-10, 0), (-24, 10), (-10, 20)], shade(color, 0.8))


def lock(pen, color):
    arc(pen, 0, -6, 12, 180, 360, 3.5, (180, 184, 196, 255))
    pen.poly([(-17, -6), (17, -6), (17, 22), (-17, 22)], color)
    pen.ellipse(0, 6, 4, 4, DARK)
    pen.poly([(-1.5, 6), (1.5, 6), (2, 15), (-2, 15)], DARK)


def check(pen, color):
    pen.limb(-18, 2, -6, 16, 4.5, 4.5, color)
    pen.limb(-6, 16, 20, -16, 4.5, 4.5, color)


def cave(pen, color):
    pen.ellipse(0, 6, 26, 22, color)
    pen.poly([(-26, 6), (26, 6), (26, 26), (-26, 26)], color)
    pen.ellipse(0, 12, 13, 14, (25, 20, 28, 255))
    pen.poly([(-13, 12), (13, 12), (13, 26), (-13, 26)], (25, 20, 28, 255))
    pen.poly([(-4, 16), (0, 9), (4, 16), (0, 22)], (120, 230, 250, 255))


def tap(pen, color):
    for r in (22, 15):
        arc(pen, 0, 0, r, 200, 340, 2, color, 8)
    pen.ellipse(0, 6, 7, 7, color)
    pen.limb(0, 6, 0, 26, 6, 6, color)


def two(pen, color):
    pen.ellipse(-9, 2, 14, 14, shade(color, 0.8))
    pen.ellipse(9, -2, 14, 14, color)


def exclaim(pen, color):
    pen.poly([(-6, -24), (6, -24), (3, 8), (-3, 8)], color)
    pen.ellipse(0, 18, 5, 5, color)


def question(pen, color):
    arc(pen, 0, -10, 11, 180, 405, 4, color, 10)
    pen.limb(7.8, -2.2, 0, 6, 4, 4, color)
    pen.ellipse(0, 20, 4.5, 4.5, color)


def medal(pen, color):
    pen.poly([(-16, -28), (-4, -28), (4, -4), (-6, -2)], (200, 60, 60, 255))
    pen.poly([(16, -28), (4, -28), (-4, -4), (6, -2)], (60, 90, 200, 255))
    pen.ellipse(0, 10, 17, 17, shade(color, 0.7))
    pen.ellipse(0, 10, 14, 14, color)
    star(pen, 0, 10, 10, 4.5, shade(color, 1.4))


STATS = {"hp": heart, "pow": sword, "hit": target, "def": shield, "avo": wing, "spd": bolt}
STAT_COLORS = {"hp": (230, 80, 90), "pow": (240, 150, 50), "hit": (240, 200, 60), "def": (80, 130, 220),
               "avo": (90, 190, 120), "spd": (80, 200, 230)}
