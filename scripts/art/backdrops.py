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


def mountain(pen, x, base, width, height, color, snow=True):
    pen.poly([(x - width, base), (x, base - height), (x + width, base)], color)
    pen.poly([(x - width * 0.5, base), (x, base - height), (x + width * 0.1, base)], shade(color, 0.8))
    if snow:
        pen.poly([(x - width * 0.25, base - height * 0.75), (x, base - height), (x + width * 0.25, base - height * 0.75),
                  (x, base - height * 0.68)], (245, 248, 252, 255))


def stars(pen, w, h, count, seed, color=(255, 255, 240, 220)):
    for k in range(count):
        x = (seed * (k + 1) * 7919) % w
        y = (seed * (k + 3) * 104729) % int(h)
        r = 0.6 + (k % 3) * 0.4
        pen.ellipse(x, y, r, r, color, steps=8)


# The world map's places, in the picture's pixels: where the map layout puts each destination.
PLACES = {"meadow": (180, 145), "crag": (330, 145), "lake": (480, 145), "forest": (630, 145), "dunes": (780, 145),
          "heights": (180, 260), "ruins": (330, 260), "moon": (480, 260), "cave": (630, 260), "field": (780, 260)}


def place(pen, kind, x, y):
    """The landmark under a destination's icon."""
    if kind == "meadow":
        pen.ellipse(x, y + 10, 70, 34, (150, 196, 96, 255))
        for k in range(14):
            pen.ellipse(x - 56 + 8.5 * k, y + 2 + 12 * ((k * 5) % 3), 3, 3, (220, 50, 60, 255), steps=8)
    elif kind == "crag":
        for dx, hh in ((-40, 60), (0, 86), (40, 66)):
            mountain(pen, x + dx, y + 40, 40, hh, (130, 124, 130, 255))
        pen.poly([(x + 52, y - 62), (x + 40, y - 40), (x + 48, y - 40), (x + 38, y - 18), (x + 58, y - 46),
                  (x + 50, y - 46)], (250, 230, 90, 255))
    elif kind == "lake":
        pen.ellipse(x, y + 10, 74, 38, (210, 190, 140, 255))
        pen.ellipse(x, y + 10, 66, 32, (70, 140, 210, 255))
        pen.ellipse(x - 14, y + 2, 30, 10, (160, 210, 245, 255))
    elif kind == "forest":
        for k in range(9):
            tree(pen, x - 64 + 16 * k, y + 34 - 10 * (k % 2), 40 + 6 * (k % 3))
    elif kind == "dunes":
        for dx, dy, rx in ((-30, 18, 50), (30, 24, 56), (0, 2, 44)):
            hill(pen, x + dx, y + dy + 20, rx, 28, (236, 206, 130, 255))
        pen.limb(x - 60, y + 40, x + 70, y + 36, 1.5, 1.5, (200, 170, 100, 255))
    elif kind == "heights":
        for dx, hh in ((-36, 40), (20, 56)):
            hill(pen, x + dx, y + 40, 50, hh, (120, 176, 110, 255))
        # The wind blows past the hills' far side, clear of the dragon standing on the place.
        for k in range(3):
            pen.limb(x + 52 + 6 * k, y - 14 + 12 * k, x + 88 + 4 * k, y - 18 + 12 * k, 1.2, 1.2, (255, 255, 255, 200))
    elif kind == "ruins":
        pen.ellipse(x, y + 36, 64, 14, (150, 140, 120, 255))
        for k, hh in enumerate((50, 34, 56, 20)):
            px = x - 42 + 28 * k
            pen.poly([(px - 7, y + 36), (px - 7, y + 36 - hh), (px + 7, y + 36 - hh), (px + 7, y + 36)],
                     (214, 206, 190, 255))
        pen.poly([(x - 52, y - 16), (x - 4, y - 16), (x - 4, y - 8), (x - 52, y - 8)], (200, 192, 176, 255))
    elif kind == "moon":
        pen.ellipse(x, y + 12, 70, 34, (60, 90, 110, 255))
        for k in range(10):
            pen.ellipse(x - 50 + 11 * k, y + 4 + 12 * ((k * 7) % 3), 4, 4, (230, 236, 255, 255), steps=10)
        pen.ellipse(x + 48, y - 30, 12, 12, (250, 246, 210, 255))
    elif kind == "cave":
        hill(pen, x, y + 40, 70, 70, (120, 104, 90, 255))
        hill(pen, x, y + 40, 26, 36, (30, 24, 28, 255))
        for dx in (-48, 40):
            pen.poly([(x + dx - 5, y + 30), (x + dx, y + 14), (x + dx + 5, y + 30)], (140, 220, 240, 255))
    else:
        pen.ellipse(x, y + 14, 70, 30, (176, 150, 100, 255))
        for k in range(9):
            px = x - 60 + 15 * k
            pen.poly([(px - 1.5, y - 4), (px + 1.5, y - 4), (px + 1.5, y + 14), (px - 1.5, y + 14)],
                     (130, 90, 50, 255))
        pen.limb(x - 60, y, x + 60, y, 1.2, 1.2, (130, 90, 50, 255))
        pen.limb(x + 50, y - 50, x + 50, y + 10, 1.5, 1.5, (110, 76, 44, 255))
        pen.poly([(x + 52, y - 50), (x + 78, y - 42), (x + 52, y - 34)], (220, 60, 60, 255))


def world(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    sky(c, 0, h, (90, 150, 200), (40, 90, 160))
    pen = Pen(c, 0, 0, w / 960.0)
    for cx, cy, rx, ry in ((480, 200, 470, 170), (200, 230, 200, 130), (760, 230, 200, 130), (480, 90, 360, 80)):
        pen.ellipse(cx, cy, rx + 10, ry + 10, (226, 212, 160, 255), steps=48)
    for cx, cy, rx, ry in ((480, 200, 470, 170), (200, 230, 200, 130), (760, 230, 200, 130), (480, 90, 360, 80)):
        pen.ellipse(cx, cy, rx, ry, (132, 182, 104, 255), steps=48)
    for k in range(7):
        pen.ellipse(120 + 120 * k, 40 + 14 * (k % 2), 40, 14, (118, 168, 96, 255))
    # Paths between the places, dotted.
    order = ("meadow", "crag", "lake", "forest", "dunes", "field", "cave", "moon", "ruins", "heights", "meadow")
    for a, b in zip(order, order[1:]):
        (x0, y0), (x1, y1) = PLACES[a], PLACES[b]
        for k in range(1, 10):
            t = k / 10
            pen.ellipse(x0 + (x1 - x0) * t, y0 + 40 + (y1 - y0) * t, 2.2, 2.2, (150, 110, 70, 255), steps=8)
    for kind, (x, y) in PLACES.items():
        place(pen, kind, x, y)
    for x, y in ((60, 420), (900, 430), (470, 470)):
        pen.ellipse(x, y, 26, 8, (120, 180, 230, 255))
    # A compass in the sea.
    from art.symbols import star
    star(pen, 60, 480, 26, 7, (250, 240, 210, 255), points=4)
    pen.ellipse(60, 480, 5, 5, (200, 60, 60, 255))
    return c


def areana(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    sky(c, 0, h, (100, 150, 210), (230, 220, 200))
    pen = Pen(c, 0, 0, w / 640.0)
    cloud(pen, 120, 40, 18)
    cloud(pen, 500, 30, 14)
    # The stands: a wall of arches, people as dots, banners on poles.
    pen.poly([(0, 70), (640, 70), (640, 230), (0, 230)], (190, 160, 120, 255))
    for k in range(16):
        x = 20 + 40 * k
        pen.ellipse(x, 150, 13, 18, (120, 96, 70, 255))
        pen.poly([(x - 13, 150), (x + 13, 150), (x + 13, 176), (x - 13, 176)], (120, 96, 70, 255))
    for row in range(3):
        for k in range(40):
            x = 8 + 16 * k + 8 * (row % 2)
            pen.ellipse(x, 84 + 14 * row, 4, 5, ((220, 80, 80), (80, 120, 220), (240, 200, 80), (90, 170, 110))
                        [(k * 3 + row) % 4] + (255,), steps=10)
    pen.poly([(0, 124), (640, 124), (640, 130), (0, 130)], (150, 120, 90, 255))
    for k, color in enumerate(((200, 60, 60), (60, 100, 200), (240, 190, 60), (60, 160, 90))):
        x = 80 + 160 * k
        pen.limb(x, 30, x, 74, 1.5, 1.5, (90, 70, 50, 255))
        pen.poly([(x + 1, 30), (x + 30, 38), (x + 1, 46)], color + (255,))
    c.fill_rows(230, h, lambda y: mix((226, 196, 140), (200, 166, 110), (y - 230) / max(1, h - 230)) + (255,))
    pen.ellipse(320, 290, 260, 50, (214, 182, 126, 255), steps=48)
    pen.ellipse(320, 290, 250, 46, (232, 206, 150, 255), steps=48)
    pen.ellipse(320, 290, 60, 12, (214, 182, 126, 255))
    return c


def result(sprite):
    """The results' stage: a sunburst over far hills and a round floor where the dragon stands."""
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    sky(c, 0, 230, (250, 196, 120), (255, 236, 196))
    pen = Pen(c, 0, 0, w / 640.0)
    for k in range(18):
        a0, a1 = math.radians(180 + 10 * k), math.radians(184 + 10 * k)
        pen.poly([(320, 200), (320 + 700 * math.cos(a0), 200 + 700 * math.sin(a0)),
                  (320 + 700 * math.cos(a1), 200 + 700 * math.sin(a1))], (255, 248, 226, 90))
    cloud(pen, 110, 60, 16)
    cloud(pen, 540, 44, 13)
    for k in range(6):
        hill(pen, 20 + 120 * k, 232, 90, 30 + 14 * (k % 2), (206, 168, 120, 255))
    c.fill_rows(230, h, lambda y: mix((150, 110, 84), (96, 66, 52), (y - 230) / max(1, h - 230)) + (255,))
    pen.ellipse(320, 262, 230, 40, (112, 80, 62, 255), steps=48)
    pen.ellipse(320, 258, 220, 36, (236, 204, 140, 255), steps=48)
    pen.ellipse(320, 256, 200, 30, (248, 222, 164, 255), steps=48)
    return c


def battle(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    pen = Pen(c, 0, 0, w / 640.0)
    if sprite["name"] == "battle_cave":
        c.fill_rows(0, h, lambda y: mix((40, 34, 44), (70, 60, 60), y / (h - 1)) + (255,))
        for k in range(14):
            x = 20 + 46 * k
            pen.poly([(x - 14, 0), (x + 14, 0), (x, 30 + 26 * ((k * 7) % 3))], (56, 48, 56, 255))
        for k in range(6):
            hill(pen, 60 + 110 * k, 250, 70, 60 + 20 * (k % 2), (60, 52, 58, 255))
        for x, y, s in ((90, 200, 1.0), (540, 190, 1.3), (300, 130, 0.8), (430, 120, 0.7)):
            pen.poly([(x - 6 * s, y), (x, y - 22 * s), (x + 6 * s, y), (x, y + 6 * s)], (120, 220, 240, 255))
            pen.ellipse(x, y - 6 * s, 14 * s, 14 * s, (120, 220, 240, 50))
        c.fill_rows(250, h, lambda y: mix((90, 78, 70), (60, 50, 46), (y - 250) / max(1, h - 250)) + (255,))
        for k in range(8):
            pen.ellipse(40 + 80 * k, 300 + 20 * (k % 2), 18, 6, (110, 96, 84, 255))
        return c
    sky(c, 0, 250, (110, 170, 230), (220, 236, 240))
    cloud(pen, 140, 50, 20)
    cloud(pen, 470, 80, 16)
    for k in range(5):
        mountain(pen, 70 + 130 * k, 220, 110, 70 + 30 * (k % 2), (130, 150, 180, 255))
    hill(pen, 160, 250, 240, 60, (120, 170, 96, 255))
    hill(pen, 520, 250, 220, 50, (110, 160, 90, 255))
    c.fill_rows(248, h, lambda y: mix((128, 186, 92), (90, 146, 66), (y - 248) / max(1, h - 248)) + (255,))
    for k in range(10):
        pen.ellipse(30 + 64 * k, 300 + 30 * (k % 3), 14, 4, (104, 160, 76, 255))
    for x in (60, 590):
        tree(pen, x, 256, 70)
    return c


def night(c, w, h):
    sky(c, 0, h, (10, 16, 40), (40, 50, 90))
    pen = Pen(c, 0, 0, w / 640.0)
    stars(pen, 640, 250, 80, 37)
    pen.ellipse(520, 70, 26, 26, (250, 246, 220, 255))
    pen.ellipse(510, 64, 22, 22, mix((10, 16, 40), (40, 50, 90), 64 / 360) + (255,))
    for k in range(6):
        mountain(pen, 50 + 120 * k, 360, 120, 90 + 40 * (k % 2), (26, 34, 60, 255), snow=False)
    c.fill_rows(330, h, lambda y: (20, 26, 46, 255))
    return pen


def emblem(pen, x, y, s):
    """The game's crest: a dragon's head on a shield between two wings."""
    from art.dragons import PALETTES, head
    for side in (-1, 1):
        for k in range(4):
            pen.ellipse(x + side * (70 + 22 * k) * s, y + (-20 + 12 * k) * s, 44 * s, 12 * s, (214, 70, 50, 255),
                        angle=side * (-24 + 10 * k))
    pen.poly([(x - 70 * s, y - 80 * s), (x + 70 * s, y - 80 * s), (x + 70 * s, y + 10 * s), (x, y + 90 * s),
              (x - 70 * s, y + 10 * s)], (240, 196, 60, 255))
    pen.poly([(x - 60 * s, y - 70 * s), (x + 60 * s, y - 70 * s), (x + 60 * s, y + 6 * s), (x, y + 76 * s),
              (x - 60 * s, y + 6 * s)], (40, 90, 70, 255))
    head(Pen(pen.canvas, *pen.at(x - 8 * s, y), pen.scale * s * 1.5), 0, 0, 0, 0.0, 1.0, PALETTES["0101"])


def logo(sprite):
    from art import letters
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    pen = Pen(c, 0, 0, w / 1000.0)
    if sprite["name"] == "boot_logo":
        emblem(pen, 500, 215, 1.6)
        name = "Scalegrove"
        size = 1.1
        letters.wordmark(Pen(c, *pen.at(500 - letters.width(name) * size / 2, 480), pen.scale * size), name,
                         (250, 210, 70, 255), (70, 34, 24, 255), 6.5, 4.0)
        return c
    emblem(pen, 500, 118, 1.25)
    # The banner across the middle carries the title in the logo's own language.
    japanese = sprite["name"].endswith("_jp")
    half = 420 if japanese else 320
    for side in (-1, 1):
        pen.poly([(500 + side * (half - 20), 250), (500 + side * (half + 60), 230), (500 + side * (half + 30), 290),
                  (500 + side * (half + 60), 350), (500 + side * (half - 20), 330)], (150, 40, 40, 255))
    pen.poly([(500 - half, 220), (500 + half, 220), (500 + half, 340), (500 - half, 340)], (200, 60, 50, 255))
    pen.poly([(500 - half + 10, 230), (500 + half - 10, 230), (500 + half - 10, 330), (500 - half + 10, 330)],
             (220, 80, 60, 255))
    name, size, base = ("スケイルグローブ", 0.92, 322) if japanese else ("Scalegrove", 0.84, 300)
    letters.wordmark(Pen(c, *pen.at(500 - letters.width(name) * size / 2, base), pen.scale * size), name,
                     (255, 242, 204, 255), (90, 26, 20, 255), 6.0, 3.5)
    return c


def scene_backdrop(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    night(c, w, h)
    return c


DRAWERS["WorldBG"] = (world, None)
DRAWERS["AreanaBG"] = (areana, None)
DRAWERS["ResultBG"] = (result, None)
DRAWERS["BattleBG"] = (battle, None)
DRAWERS["Logo"] = (lambda s: scene_backdrop(s) if s["name"] == "night_bg" else logo(s), None)
