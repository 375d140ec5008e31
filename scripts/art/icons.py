"""Icons: items, foods, rods, ranks and pendants as badges with a small glyph."""
import math
import zlib

from art import symbols
from art.raster import Canvas, Pen, shade

COLORS = ((220, 70, 60), (240, 170, 40), (80, 170, 80), (60, 130, 220), (150, 90, 200), (230, 110, 160),
          (60, 180, 180), (170, 120, 70))
DARK = (40, 30, 30, 255)


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def glyph(pen, kind, color):
    """One of a few item shapes, centred on the origin, about 60 units wide."""
    if kind == 0:  # fruit
        pen.ellipse(0, 4, 22, 20, color)
        pen.limb(0, -14, 6, -26, 2.5, 2, (110, 76, 44, 255))
        pen.ellipse(12, -22, 9, 4, (80, 170, 80, 255), angle=-30)
    elif kind == 1:  # potion
        pen.ellipse(0, 8, 20, 20, color)
        pen.poly([(-7, -24), (7, -24), (7, -8), (-7, -8)], (230, 240, 250, 255))
        pen.poly([(-9, -30), (9, -30), (9, -24), (-9, -24)], (150, 100, 60, 255))
    elif kind == 2:  # book
        pen.poly([(-22, -24), (22, -24), (22, 24), (-22, 24)], color)
        pen.poly([(-16, -20), (20, -20), (20, 20), (-16, 20)], (250, 246, 230, 255))
        pen.poly([(-22, -24), (-14, -24), (-14, 24), (-22, 24)], shade(color, 0.7))
    elif kind == 3:  # gem
        pen.poly([(-20, -8), (-10, -20), (10, -20), (20, -8), (0, 24)], color)
        pen.poly([(-10, -20), (10, -20), (6, -8), (-6, -8)], shade(color, 1.5))
    else:  # coin
        pen.ellipse(0, 0, 22, 22, (240, 196, 60, 255))
        pen.ellipse(0, 0, 15, 15, (250, 220, 110, 255))


def badge(w, h, seed):
    c = Canvas(w, h)
    color = COLORS[seed % len(COLORS)]
    pen = Pen(c, w / 2, h / 2, min(w, h) / 70.0)
    pen.ellipse(0, 0, 33, 33, rgba(shade(color, 0.6)))
    pen.ellipse(0, 0, 30, 30, rgba(shade(color, 1.5)))
    return c, pen, color


# Breeder skills without a status of their own: their glyphs.
SKILLS = {"abi": symbols.book, "auto": symbols.gear, "dest": symbols.flag, "event": symbols.exclaim,
          "multi": symbols.two, "share": symbols.arrows, "shop": symbols.bag, "sp": symbols.flame,
          "tap": symbols.tap, "tutorial": symbols.flag}
# Specials by their hundreds: fire, water, wind, earth, light, guard, healing.
SPECIALS = (symbols.flame, symbols.drop, symbols.wing, symbols.leaf, symbols.star5, symbols.shield, symbols.heart)
ABILITIES = (symbols.heart, symbols.sword, symbols.target, symbols.shield, symbols.wing, symbols.bolt,
             symbols.star5, symbols.gear)
# Map categories and their seals; levels bronze, silver, gold.
MAPS = {"cave": symbols.cave, "special": symbols.star5, "ability": symbols.book}
METALS = ((196, 128, 70), (200, 206, 216), (240, 196, 60))


def treasure_map(w, h, category, level):
    c = Canvas(w, h)
    pen = Pen(c, w / 2, h / 2, min(w, h) / 70.0)
    metal = rgba(METALS[max(0, min(2, level - 1))])
    pen.poly([(-28, -22), (28, -26), (30, 24), (-26, 26)], shade(metal, 0.6))
    pen.poly([(-25, -19), (25, -22), (27, 21), (-23, 23)], (244, 226, 184, 255))
    for x0, y0, x1, y1 in ((-18, 14, -8, 4), (-8, 4, 4, 8), (4, 8, 12, -4)):
        pen.limb(x0, y0, x1, y1, 1.2, 1.2, (190, 90, 60, 255))
    pen.limb(12, -12, 20, -4, 2, 2, (200, 50, 50, 255))
    pen.limb(20, -12, 12, -4, 2, 2, (200, 50, 50, 255))
    pen.ellipse(-14, -10, 13, 13, metal)
    MAPS[category](Pen(c, *pen.at(-14, -10), min(w, h) / 190.0), rgba(shade(metal, 0.55)))
    return c


def team_member(race, w, h):
    """A team dragon's round face for the PvP round display: its head on a disc of its own colours."""
    from art.dragons import PALETTES, head
    palette = PALETTES[race]
    c = Canvas(w, h)
    pen = Pen(c, w / 2, h / 2, min(w, h) / 70.0)
    pen.ellipse(0, 0, 34, 34, DARK)
    pen.ellipse(0, 0, 31, 31, rgba(shade(palette[0], 0.55)))
    pen.ellipse(0, 0, 27, 27, rgba(shade(palette[1], 1.3)))
    head(Pen(c, *pen.at(-9, 10), min(w, h) / 92.0), 0, 0, 0, 0.0, 1.0, palette)
    return c


def symbol_badge(w, h, draw, color):
    c, pen, _ = badge(w, h, 0)
    pen.ellipse(0, 0, 30, 30, (250, 246, 236, 255))
    draw(Pen(c, w / 2, h / 2, min(w, h) / 95.0), rgba(color))
    return c


def named_icon(name, w, h):
    """Icons named after what they stand for; none for the numbered items."""
    kind = name.split("_")
    if name.startswith("icon_npc_"):
        from art.people import portrait
        return portrait({"name": name, "rect": [0, 0, w, h]})
    if name.startswith("icon_dragon_"):
        from art.dragons import race_icon
        return race_icon(kind[2], w, h)
    if name.startswith("icon_pvpdra_"):
        return team_member(kind[2], w, h)
    if name.startswith("icon_map_"):
        return treasure_map(w, h, kind[2].rstrip("0123456789"), int(kind[2][-1]))
    if name.startswith(("icon_adv_", "icon_bs_")):
        stat = kind[2]
        if stat in symbols.STATS:
            return symbol_badge(w, h, symbols.STATS[stat], symbols.STAT_COLORS[stat])
        if stat.startswith("rare"):
            return symbol_badge(w, h, symbols.cave, (120 + 40 * int(stat[-1]), 110, 90))
        return symbol_badge(w, h, SKILLS[stat], COLORS[zlib.crc32(stat.encode()) % len(COLORS)])
    if name.startswith("icon_sp_"):
        n = int(kind[2])
        return symbol_badge(w, h, SPECIALS[(n // 100 - 1) % len(SPECIALS)], COLORS[(n // 10) % len(COLORS)])
    if name.startswith("icon_abi_"):
        n = int(kind[2]) - 1
        return symbol_badge(w, h, ABILITIES[n % len(ABILITIES)], COLORS[(n // len(ABILITIES)) % len(COLORS)])
    if name.startswith("medal_"):
        c = Canvas(w, h)
        n = int(kind[1])
        symbols.medal(Pen(c, w / 2, h / 2, min(w, h) / 64.0), rgba(METALS[n % 3] if n < 100 else COLORS[n % 8]))
        return c
    return None


def icon(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    seed = zlib.crc32(name.encode())
    named = named_icon(name, w, h)
    if named is not None:
        return named
    if name.startswith("rod_"):
        c = Canvas(w, h)
        pen = Pen(c)
        pen.limb(w / 2, h * 0.25, w / 2, h * 0.95, w * 0.1, w * 0.08, (130, 90, 50, 255))
        pen.ellipse(w / 2, h * 0.14, w * 0.3, w * 0.3, rgba(COLORS[seed % len(COLORS)]))
        pen.ellipse(w * 0.44, h * 0.12, w * 0.1, w * 0.1, (255, 255, 255, 200))
        return c
    if name.startswith("btn_color_"):
        c = Canvas(w, h)
        from art.dragons import PALETTES
        race = PALETTES[name.split("_")[2]]
        pen = Pen(c, w / 2, h / 2, min(w, h) / 70.0)
        pen.ellipse(0, 0, 32, 32, DARK)
        pen.ellipse(0, 0, 29, 29, rgba(race[0] if name.endswith("01") else race[2]))
        pen.ellipse(-8, -8, 10, 8, (255, 255, 255, 120))
        return c
    if w >= 2 * h:  # a banner or plate
        c = Canvas(w, h)
        pen = Pen(c)
        pen.poly([(h * 0.3, h * 0.1), (w - h * 0.3, h * 0.1), (w - h * 0.05, h * 0.5), (w - h * 0.3, h * 0.9),
                  (h * 0.3, h * 0.9), (h * 0.05, h * 0.5)], (150, 60, 50, 255))
        pen.poly([(h * 0.35, h * 0.2), (w - h * 0.35, h * 0.2), (w - h * 0.18, h * 0.5), (w - h * 0.35, h * 0.8),
                  (h * 0.35, h * 0.8), (h * 0.18, h * 0.5)], (220, 170, 70, 255))
        return c
    c, pen, color = badge(w, h, seed)
    if name.startswith("icon_dra_rank_"):
        n = int(name.rsplit("_", 1)[1])
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            b = math.radians(-90 + 72 * k + 36)
            pen.poly([(0, 0), (24 * math.cos(a), 24 * math.sin(a)), (10 * math.cos(b), 10 * math.sin(b))],
                     (250, 220, 80, 255))
            pen.poly([(0, 0), (10 * math.cos(b), 10 * math.sin(b)), (24 * math.cos(a + math.radians(72)),
                                                                     24 * math.sin(a + math.radians(72)))],
                     (250, 220, 80, 255))
        for k in range(n):
            pen.ellipse(-21 + 6 * k, 26, 2.5, 2.5, DARK)
    elif name.startswith("pendant_"):
        pen.limb(-18, -26, 0, -4, 1.5, 1.5, (200, 200, 210, 255))
        pen.limb(18, -26, 0, -4, 1.5, 1.5, (200, 200, 210, 255))
        glyph(Pen(c, w / 2, h * 0.6, min(w, h) / 110.0), 3, rgba(color))
    elif name in ("icon_gold",):
        glyph(pen, 4, rgba(color))
    elif name == "icon_dp":
        pen.ellipse(0, 0, 20, 20, (80, 200, 240, 255))
        pen.poly([(-6, -14), (10, -2), (-2, 2), (6, 14), (-10, 0), (2, -4)], (255, 255, 255, 255))
    else:
        glyph(pen, (seed >> 8) % 4, rgba(color))
    return c
