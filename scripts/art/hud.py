"""The battle's marks, gauges, balloons and digits, and the menu's tabs and bars, in the shared dialog's colours."""
import math

from art import symbols
from art.raster import Canvas, Pen, shade
from art.symbols import rounded
from art.ui import BLUE, GOLD, GREEN, PLATE, RED, RIM, button, gauge

# Digits as strokes in a box 10 wide and 14 high.
STROKES = {
    "0": [[(2, 1), (8, 1), (9, 3), (9, 11), (8, 13), (2, 13), (1, 11), (1, 3), (2, 1)]],
    "1": [[(3, 3), (5, 1), (5, 13)], [(3, 13), (7, 13)]],
    "2": [[(1, 3), (3, 1), (7, 1), (9, 3), (9, 5), (1, 13), (9, 13)]],
    "3": [[(1, 2), (3, 1), (7, 1), (9, 3), (9, 5), (7, 7), (4, 7)], [(7, 7), (9, 9), (9, 11), (7, 13), (3, 13), (1, 12)]],
    "4": [[(7, 13), (7, 1), (1, 9), (9, 9)]],
    "5": [[(9, 1), (2, 1), (1, 6), (6, 6), (9, 8), (9, 11), (7, 13), (3, 13), (1, 12)]],
    "6": [[(8, 1), (4, 1), (1, 5), (1, 11), (3, 13), (7, 13), (9, 11), (9, 9), (7, 7), (1, 7)]],
    "7": [[(1, 1), (9, 1), (4, 13)]],
    "8": [[(3, 1), (7, 1), (9, 3), (9, 5), (7, 7), (3, 7), (1, 5), (1, 3), (3, 1)],
          [(3, 7), (7, 7), (9, 9), (9, 11), (7, 13), (3, 13), (1, 11), (1, 9), (3, 7)]],
    "9": [[(9, 7), (3, 7), (1, 5), (1, 3), (3, 1), (7, 1), (9, 3), (9, 9), (6, 13), (2, 13)]],
    ",": [[(5, 11), (4, 14)]],
    "+": [[(5, 4), (5, 12)], [(1, 8), (9, 8)]],
    "-": [[(2, 7), (8, 7)]],
}
# Status effects by number: the status they raise or lower, else a glyph of their own.
SE_STATS = {1: "pow", 2: "hit", 3: "def", 4: "avo", 5: "spd", 6: "cri"}
SE_GLYPHS = {7: symbols.target, 8: symbols.shield, 9: symbols.heart, 10: symbols.check, 17: symbols.lock,
             18: symbols.arrows, 19: symbols.arrows, 20: symbols.shield, 21: symbols.heart, 22: symbols.question,
             23: symbols.two, 24: symbols.wing, 25: symbols.flame, 26: symbols.sword, 27: symbols.two,
             28: symbols.bulb, 29: symbols.sword, 30: symbols.gear, 31: symbols.star5, 32: symbols.target,
             33: symbols.bolt}
ST = {"poison": (symbols.drop, (150, 80, 200)), "sleep": (symbols.question, (90, 110, 170)),
      "stun": (symbols.star5, (240, 200, 60)), "burn": (symbols.flame, (230, 90, 50)),
      "powup": (symbols.sword, (240, 150, 50)), "defup": (symbols.shield, (80, 130, 220)),
      "spdup": (symbols.bolt, (80, 200, 230)), "avoup": (symbols.wing, (90, 190, 120))}
BALLOONS = {"attack": (symbols.sword, RED), "guard": (symbols.shield, BLUE), "special": (symbols.star5, GOLD),
            "heal": (symbols.heart, GREEN)}


def digit(w, h, char, fill, rim):
    c = Canvas(w, h)
    s = min(w / 12.0, h / 16.0)
    pen = Pen(c, (w - 10 * s) / 2, (h - 14 * s) / 2, s)
    for width, color in ((1.9, rim), (1.0, fill)):
        for line in STROKES[char]:
            for (x0, y0), (x1, y1) in zip(line, line[1:]):
                pen.limb(x0, y0, x1, y1, width, width, color)
    return c


def number(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    if name.startswith("font_"):
        # Damage in white on red, healing in pale green on green; the last of the damage row is the hyphen.
        row, n = int(name[5:7]), int(name[7:9])
        char = "-" if n == 11 else str((n - 1) % 10)
        fill, rim = ((255, 250, 235, 255), (170, 30, 30, 255)) if row == 1 else ((210, 255, 200, 255), (30, 120, 50, 255))
        return digit(w, h, char, fill, rim)
    key = name.rsplit("_", 1)[1]
    char = {"comma": ",", "plus": "+", "minus": "-"}.get(key, key)
    return digit(w, h, char, (255, 255, 255, 255), (40, 42, 60, 255))


def mark(w, h, draw, color, arrows=0, up=True):
    c = Canvas(w, h)
    pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
    pen.ellipse(0, 0, 31, 31, shade(color, 0.55))
    pen.ellipse(0, 0, 28, 28, color)
    draw(Pen(c, w / 2 - (w * 0.08 if arrows else 0), h / 2, min(w, h) / 90.0), (255, 255, 255, 255))
    for k in range(arrows):
        y = -8 + 14 * k
        tip, base = (y - 6, y + 6) if up else (y + 6, y - 6)
        pen.poly([(14, base), (28, base), (21, tip)], (255, 240, 120, 255) if up else (255, 200, 200, 255))
    return c


def battle_b(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    if name.startswith("icon_se_"):
        n, level = int(name[8:10]), int(name[11:13])
        good = n not in (11, 12, 13, 14, 15, 16, 17, 18, 21, 22)
        color = (70, 120, 200, 255) if good else (190, 60, 60, 255)
        stat = SE_STATS.get(n if n <= 6 else n - 10)
        if stat is not None and (n <= 6 or 11 <= n <= 16):
            draw = symbols.star5 if stat == "cri" else symbols.STATS[stat]
            return mark(w, h, draw, color, arrows=level, up=n <= 6)
        return mark(w, h, SE_GLYPHS.get(n, symbols.star5), color)
    if name.startswith("st_"):
        draw, color = ST[name[3:]]
        return mark(w, h, draw, color + (255,))
    if name == "hp_gauge_base":
        c = Canvas(w, h)
        rounded(Pen(c), 0, 0, w, h, h / 2, RIM)
        rounded(Pen(c), 3, 3, w - 3, h - 3, h / 2 - 3, PLATE)
        return c
    if name.endswith("gauge_fill"):
        return gauge(w, h, "hp" if name.startswith("hp") else "spd")
    if name == "btn_speed":
        # The shared button with a fast-forward mark behind the speed's label.
        c = button(w, h, BLUE)
        pen = Pen(c, w / 2, h / 2 - 3, min(w, h) / 64.0)
        for dx in (-14, 8):
            pen.poly([(dx - 8, -14), (dx + 14, 0), (dx - 8, 14)], shade(BLUE, 1.2))
        return c
    if name.startswith("btn_page_"):
        # The pause dialog's page arrows: the shared button standing up, with a white arrow.
        c = button(w, h, BLUE)
        side = -1 if name.endswith("left") else 1
        Pen(c, w / 2, h / 2 - 3, min(w, h) / 64.0).poly([(-12 * side, -22), (16 * side, 0), (-12 * side, 22)],
                                                        (255, 255, 255, 255))
        return c
    # The special button's parts are white, tinted by their nodes: the gauge's disc, the ready ring and the
    # sealed cross.
    c = Canvas(w, h)
    pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
    white = (255, 255, 255, 255)
    if name == "btn_skill_guage":
        pen.ellipse(0, 0, 31, 31, white, steps=48)
        return c
    if name == "btn_skill_frame":
        symbols.arc(pen, 0, 0, 28, 0, 360, 3.5, white, steps=48)
        return c
    if name == "btn_skill_seal":
        for x0, y0, x1, y1 in ((-20, -20, 20, 20), (-20, 20, 20, -20)):
            pen.limb(x0, y0, x1, y1, 5, 5, white)
        return c
    # The special buttons: a round plate, empty when no special sits on it.
    pen.ellipse(0, 0, 31, 31, RIM)
    pen.ellipse(0, 0, 28, 28, PLATE if name.endswith("blank") else shade(BLUE, 0.9))
    pen.ellipse(0, -8, 20, 12, (255, 255, 255, 40))
    return c


def balloon(w, h, draw, color):
    c = Canvas(w, h)
    pen = Pen(c)
    edge = shade(color, 0.7)
    pen.poly([(w * 0.27, h * 0.7), (w * 0.48, h * 0.7), (w * 0.25, h * 0.99)], edge)
    rounded(pen, 4, 4, w - 4, h * 0.8, h * 0.3, edge)
    rounded(pen, 8, 8, w - 8, h * 0.8 - 4, h * 0.26, (255, 255, 255, 255))
    pen.poly([(w * 0.3, h * 0.75), (w * 0.44, h * 0.75), (w * 0.28, h * 0.93)], (255, 255, 255, 255))
    draw(Pen(c, w / 2, h * 0.42, h / 100.0), color)
    return c


def battle_p(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    if name.startswith("balloon_"):
        draw, color = BALLOONS[name[8:]]
        return balloon(w, h, draw, color)
    if name.startswith("bal_"):
        from art.icons import COLORS
        color = COLORS[int(name[4:6]) % len(COLORS)] + (255,)
        return balloon(w, h, symbols.exclaim, color)
    if name.endswith("_banner"):
        c = Canvas(w, h)
        pen = Pen(c)
        color = RED if name.startswith("turn") else BLUE
        for x0, x1 in ((0, w * 0.15), (w * 0.85, w)):
            pen.poly([(x0, h * 0.3), (x1, h * 0.3), (x1, h * 0.85), (x0, h * 0.85)], shade(color, 0.6))
        pen.poly([(w * 0.08, h * 0.1), (w * 0.92, h * 0.1), (w * 0.92, h * 0.7), (w * 0.08, h * 0.7)], color)
        pen.poly([(w * 0.1, h * 0.16), (w * 0.9, h * 0.16), (w * 0.9, h * 0.3), (w * 0.1, h * 0.3)],
                 shade(color, 1.2))
        return c
    if name == "icon_rodburst":
        c = Canvas(w, h)
        pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
        symbols.star(pen, 0, 0, 31, 16, (250, 160, 40, 255), points=12)
        pen.ellipse(0, 0, 18, 18, (255, 230, 120, 255))
        symbols.bolt(Pen(c, w / 2, h / 2, min(w, h) / 110.0), (200, 70, 30, 255))
        return c
    # The full-screen flash: plain white, tinted by the game.
    c = Canvas(w, h, (255, 255, 255, 255))
    return c


def misc(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    if name == "tab_on":
        return button(w, h, BLUE)
    if name == "tab_off":
        return button(w, h, shade(PLATE, 1.4))
    if name == "bar_base":
        c = Canvas(w, h)
        rounded(Pen(c), 0, h * 0.25, w, h * 0.75, h * 0.25, RIM)
        rounded(Pen(c), 3, h * 0.25 + 3, w - 3, h * 0.75 - 3, h * 0.25 - 3, PLATE)
        return c
    if name == "bar_fill":
        c = Canvas(w, h)
        rounded(Pen(c), 3, h * 0.25 + 3, w - 3, h * 0.75 - 3, h * 0.25 - 3, GOLD)
        return c
    c = Canvas(w, h)
    pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
    if name == "clock_face":
        # The adventure's clock: light, tinted by its node, with a rim and the hours marked.
        pen.ellipse(0, 0, 31, 31, (150, 150, 150, 255), steps=48)
        pen.ellipse(0, 0, 28, 28, (255, 255, 255, 255), steps=48)
        for k in range(12):
            a = math.radians(30 * k)
            inner = 21 if k % 3 else 18
            pen.limb(inner * math.cos(a), inner * math.sin(a), 25 * math.cos(a), 25 * math.sin(a), 1.2, 1.2,
                     (110, 110, 110, 255))
        return c
    if name == "present_box":
        # The farewell's gift box: a red box under its lid, tied with a gold ribbon and bow.
        red = (200, 60, 70, 255)
        pen.poly([(-24, -6), (24, -6), (24, 30), (-24, 30)], red)
        pen.poly([(-28, -16), (28, -16), (28, -4), (-28, -4)], shade(red, 1.2))
        pen.poly([(-28, -4), (28, -4), (24, 0), (-24, 0)], shade(red, 0.7))
        pen.poly([(-5, -16), (5, -16), (5, 30), (-5, 30)], GOLD)
        pen.ellipse(-10, -22, 10, 6, shade(GOLD, 0.85), angle=-25)
        pen.ellipse(10, -22, 10, 6, shade(GOLD, 0.85), angle=25)
        pen.ellipse(0, -18, 5, 5, GOLD)
        return c
    if name == "icon_gear":  # the auto battle's turning gear
        symbols.gear(pen, (205, 210, 220, 255))
        return c
    if name == "heart":
        symbols.heart(Pen(c, w / 2, h / 2, min(w, h) / 56.0), (230, 80, 100, 255))
    else:
        symbols.star(pen, 0, 2, 30, 13, shade(GOLD, 0.7) if name == "star_on" else (120, 124, 140, 255))
        symbols.star(pen, 0, 2, 25, 10, GOLD if name == "star_on" else (170, 176, 190, 255))
    return c
