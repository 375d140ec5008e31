"""Window plates, buttons, marks and menu icons in the colours of the shared dialog (CommonUI)."""
import math

from art import symbols
from art.raster import Canvas, Pen, shade
from art.symbols import rounded

PLATE = (30, 42, 68, 255)
RIM = (200, 210, 230, 255)
BLUE = (63, 111, 181, 255)
GREEN = (60, 154, 90, 255)
RED = (168, 69, 60, 255)
CREAM = (250, 240, 214, 255)
GOLD = (240, 196, 60, 255)
BUTTONS = {"btn_yes": GREEN, "btn_no": RED, "btn_ok": GREEN}
# The menu's pictures by number: album, sound on and off, records, tips, credits, language, support, transfer.
MENU = {1: "album", 2: "sound_on", 3: "sound_off", 4: "records", 5: "tips", 6: "credits", 7: "language",
        8: "support", 9: "transfer"}
# Status gauges in the order of the status rows: HP, power, hit, defence, avoidance, speed.
GAUGES = ("hp", "pow", "hit", "def", "avo", "spd")


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def plate_radius(w, h):
    return min(w, h) * 0.12


def button_radius(h):
    return h * 0.3


def plate(w, h, title=False):
    """A window plate: a light rim around the dark panel, a lighter band across the top for a title."""
    c = Canvas(w, h)
    pen = Pen(c)
    r = plate_radius(w, h)
    rounded(pen, 1, 1, w - 1, h - 1, r, RIM)
    rounded(pen, 6, 6, w - 6, h - 6, r * 0.8, PLATE)
    if title:
        rounded(pen, 14, 12, w - 14, h * 0.3, r * 0.5, shade(PLATE, 1.25))
    return c


def button(w, h, color):
    """A raised button: a darker lip below the face."""
    c = Canvas(w, h)
    pen = Pen(c)
    r = button_radius(h)
    rounded(pen, 1, 4, w - 1, h - 1, r, shade(color, 0.7))
    rounded(pen, 1, 1, w - 1, h - 7, r, color)
    rounded(pen, r * 0.6, 4, w - r * 0.6, h * 0.35, r * 0.5, shade(color, 1.15))
    return c


def badge(w, h, back):
    c = Canvas(w, h)
    pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
    pen.ellipse(0, 0, 31, 31, shade(back, 0.6))
    pen.ellipse(0, 0, 28, 28, back)
    return c, pen


def menu_icon(w, h, kind):
    c = Canvas(w, h)
    rounded(Pen(c), 2, 2, w - 2, h - 2, w * 0.18, RIM)
    rounded(Pen(c), 6, 6, w - 6, h - 6, w * 0.15, CREAM)
    pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
    if kind == "album":
        symbols.book(pen, (200, 90, 70, 255))
        pen.ellipse(3, -2, 7, 7, (90, 160, 230, 255))
    elif kind.startswith("sound"):
        symbols.speaker(pen, BLUE, kind == "sound_on")
    elif kind == "records":
        symbols.trophy(pen, GOLD)
    elif kind == "tips":
        symbols.question(pen, (70, 150, 90, 255))
    elif kind == "credits":
        symbols.star(pen, 0, 0, 26, 11, GOLD)
    elif kind == "language":
        symbols.globe(pen, (90, 170, 90, 255))
    elif kind == "support":
        symbols.envelope(pen, (230, 210, 170, 255))
    else:
        symbols.arrows(pen, BLUE)
    return c


def gauge(w, h, stat):
    c = Canvas(w, h)
    color = rgba(symbols.STAT_COLORS[stat])
    pen = Pen(c)
    rounded(pen, 0, 0, w, h, h / 2, shade(color, 0.65))
    rounded(pen, 2, 2, w - 2, h - 2, h / 2 - 2, color)
    rounded(pen, h / 3, 4, w - h / 3, h * 0.42, h / 5, shade(color, 1.35))
    return c


def gauge_base(w, h):
    """The track a gauge fills: a sunken dark bar with a light lower edge."""
    c = Canvas(w, h)
    pen = Pen(c)
    rounded(pen, 0, 0, w, h, h / 2, shade(RIM, 0.55))
    rounded(pen, 2, 2, w - 2, h - 2, h / 2 - 2, (14, 20, 36, 255))
    rounded(pen, h / 3, 3, w - h / 3, h * 0.3, h / 6, (36, 46, 70, 255))
    return c


def border(sprite):
    """Slice borders [left, bottom, right, top] of a plate or button: its round corners, rim, lip and shine
    stay whole on a panel of any size. None for a picture that only stretches."""
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    if name in ("Window", "window_frame", "dialog_base", "window_title"):
        side = math.ceil(plate_radius(w, h)) + 8
        top = math.ceil(h * 0.3) + 4 if name == "window_title" else side
        return [side, side, side, top]
    if name.startswith("btn_") or name.startswith("Button"):
        r = math.ceil(button_radius(h))
        return [r + 2, r + 8, r + 2, max(r, math.ceil(h * 0.35)) + 2]
    return None


def common_ui(sprite):
    """A sprite of the shared dialog's atlas: its window plate and buttons."""
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    if name == "Window":
        return plate(w, h)
    return button(w, h, {"ButtonYes": GREEN, "ButtonNo": RED}.get(name, BLUE))


def common(sprite):
    """A sprite of the common atlas."""
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    if name.startswith("btn_"):
        return button(w, h, BUTTONS.get(name, BLUE))
    if name in ("window_frame", "dialog_base"):
        return plate(w, h)
    if name == "window_title":
        return plate(w, h, title=True)
    if name.startswith("icon_pict_book_"):
        return menu_icon(w, h, MENU[int(name.rsplit("_", 1)[1])])
    if name == "st_gauge_base":
        return gauge_base(w, h)
    if name.startswith("st_gauge_bar_"):
        return gauge(w, h, GAUGES[int(name.rsplit("_", 1)[1]) - 1])
    if name.startswith("gold_"):
        c, pen = badge(w, h, (250, 220, 110, 255))
        pen.ellipse(0, 0, 18, 18, GOLD)
        symbols.star(pen, 0, 0, 11, 5, (255, 240, 170, 255))
        return c
    if name.startswith("dp_"):
        c, pen = badge(w, h, (80, 200, 240, 255))
        symbols.bolt(Pen(c, w / 2, h / 2, min(w, h) / 80.0), (255, 255, 255, 255))
        return c
    if name == "icon_glow":  # lights an icon that can be raised: a bright ring, the icon seen through it
        c = Canvas(w, h)
        pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
        for inner, outer, a in ((29, 32, 90), (26, 29, 230)):
            for k in range(48):
                t0, t1 = 2 * math.pi * k / 48, 2 * math.pi * (k + 1) / 48
                pen.poly([(inner * math.cos(t0), inner * math.sin(t0)), (outer * math.cos(t0), outer * math.sin(t0)),
                          (outer * math.cos(t1), outer * math.sin(t1)), (inner * math.cos(t1), inner * math.sin(t1))],
                         (255, 236, 120, a))
        return c
    if name == "icon_new":
        c = Canvas(w, h)
        symbols.star(Pen(c, w / 2, h / 2, min(w, h) / 64.0), 0, 0, 30, 20, (230, 60, 60, 255), points=10)
        Pen(c, w / 2, h / 2, min(w, h) / 64.0).ellipse(0, 0, 9, 9, (255, 240, 170, 255))
        return c
    if name == "mark_band":  # a ribbon under a mark's word, its ends notched
        c = Canvas(w, h)
        pen = Pen(c)
        n = h * 0.3
        for x0, x1 in ((0, n), (w, w - n)):  # each end in two halves, as the rasteriser fills convex shapes
            pen.poly([(x0, 2), (w / 2, 2), (w / 2, h / 2), (x1, h / 2)], shade(RED, 0.75))
            pen.poly([(x1, h / 2), (w / 2, h / 2), (w / 2, h - 2), (x0, h - 2)], shade(RED, 0.75))
        pen.poly([(n + 4, 4), (w - n - 4, 4), (w - n - 4, h - 4), (n + 4, h - 4)], (220, 70, 60, 255))
        pen.poly([(n + 4, 4), (w - n - 4, 4), (w - n - 4, h * 0.35), (n + 4, h * 0.35)], (236, 110, 96, 255))
        return c
    if name == "icon_lock":
        c = Canvas(w, h)
        symbols.lock(Pen(c, w / 2, h / 2, min(w, h) / 64.0), (200, 160, 60, 255))
        return c
    if name == "icon_exclam":  # the mark on a menu button with something new behind it
        c, pen = badge(w, h, RED)
        symbols.exclaim(Pen(c, w / 2, h / 2 - 2, min(w, h) / 64.0), (255, 255, 255, 255))
        return c
    if name == "icon_check":
        c, pen = badge(w, h, GREEN)
        symbols.check(Pen(c, w / 2, h / 2, min(w, h) / 80.0), (255, 255, 255, 255))
        return c
    if name == "cursor":
        c = Canvas(w, h)
        pen = Pen(c, w / 2, h / 2, min(w, h) / 64.0)
        pen.poly([(-22, -16), (22, -16), (0, 20)], shade(GOLD, 0.7))
        pen.poly([(-16, -12), (16, -12), (0, 14)], GOLD)
        return c
    if name.startswith("equ_mark"):
        back = {"equ_mark_01": BLUE, "equ_mark_02": (220, 100, 150, 255)}.get(name, GREEN)
        c, pen = badge(w, h, back)
        symbols.check(Pen(c, w / 2, h / 2, min(w, h) / 90.0), (255, 255, 255, 255))
        return c
    # Accessory types: worn on the head, round the neck, carried.
    c, pen = badge(w, h, CREAM)
    kind = name.rsplit("_", 1)[1]
    if kind == "01":
        pen.poly([(-18, 8), (18, 8), (10, -14), (-10, -14)], RED)
        pen.poly([(-24, 8), (24, 8), (24, 14), (-24, 14)], shade(RED, 0.7))
    elif kind == "02":
        symbols.arc(pen, 0, -8, 16, 20, 160, 2.5, GOLD, 8)
        symbols.drop(Pen(c, w / 2, h / 2 + h * 0.1, min(w, h) / 128.0), (90, 160, 230, 255))
    else:
        symbols.bag(Pen(c, w / 2, h / 2, min(w, h) / 80.0), (170, 120, 70, 255))
    return c
