"""The tutorial pages' pictures: small scenes of what each page explains, without letters."""
import math

from art import backdrops, icons, people, symbols
from art.dragons import PALETTES, draw as draw_dragon, head, pose
from art.raster import Canvas, Pen, shade

W, H = 480, 320  # the drawing's own units; a sprite of another size scales them
WHITE = (255, 255, 255, 255)
DARK = (50, 36, 30, 255)
GOLD = (250, 204, 60, 255)
GREEN = (70, 190, 90, 255)
RED = (220, 70, 60, 255)


def over(dst, src, x0=0, y0=0, mirror=False):
    """Lays a picture with its own transparency over another, optionally mirrored left to right."""
    for y in range(src.height):
        dy = y0 + y
        if not 0 <= dy < dst.height:
            continue
        row = y * src.width * 4
        for x in range(src.width):
            i = row + 4 * (src.width - 1 - x if mirror else x)
            a = src.px[i + 3]
            dx = x0 + x
            if a == 0 or not 0 <= dx < dst.width:
                continue
            dst.blend(dx, dy, (src.px[i], src.px[i + 1], src.px[i + 2], a), 1.0)


def sprite(name, w, h):
    return {"name": name, "rect": [0, 0, w, h]}


class Picture:
    """A picture being drawn: its canvas, a pen in drawing units and helpers that place figures on it."""

    def __init__(self, w, h):
        self.c = Canvas(w, h)
        self.k = min(w / W, h / H)
        self.pen = Pen(self.c, 0, 0, self.k)

    def backdrop(self, draw, name=""):
        self.c.paste(draw(sprite(name, self.c.width, self.c.height)), 0, 0)

    def paper(self, top=(250, 240, 214), bottom=(232, 214, 176)):
        backdrops.sky(self.c, 0, self.c.height, top, bottom)

    def dim(self, alpha):
        self.pen.poly([(0, 0), (W, 0), (W, H), (0, H)], (10, 10, 30, alpha))

    def dragon(self, race, anim, x, y, size, i=0, count=4, hit=None, mirror=False):
        layer = Canvas(self.c.width, self.c.height)
        cx = x * self.k
        draw_dragon(layer, race, pose(anim, i, count, hit), cx, y * self.k, size * self.k)
        over(self.c, layer, mirror=mirror)

    def person(self, name, anim, x, base, size, i=0, mirror=False):
        layer = Canvas(self.c.width, self.c.height)
        cx = x * self.k
        people.figure(layer, name, anim, i, 4, cx, base * self.k, size * self.k)
        over(self.c, layer, mirror=mirror)

    def face(self, race, x, y, size, mirror=False):
        layer = Canvas(self.c.width, self.c.height)
        cx = x * self.k
        head(Pen(layer, cx, y * self.k, size * self.k), 0, 0, 0, 0.0, 1.0, PALETTES[race])
        over(self.c, layer, mirror=mirror)

    def icon(self, name, x, y, size):
        """An icon of the game's icon pages, centred on (x, y), `size` units across."""
        px = max(2, round(size * self.k))
        over(self.c, icons.icon(sprite(name, px, px)), round(x * self.k - px / 2), round(y * self.k - px / 2))

    def badge(self, draw, color, x, y, size):
        px = max(2, round(size * self.k))
        over(self.c, icons.symbol_badge(px, px, draw, color), round(x * self.k - px / 2), round(y * self.k - px / 2))

    def symbol(self, draw, color, x, y, size, angle=0.0):
        draw(Pen(self.c, x * self.k, y * self.k, size / 50.0 * self.k, angle), color)

    def glyph(self, kind, color, x, y, size):
        icons.glyph(Pen(self.c, x * self.k, y * self.k, size / 60.0 * self.k), kind, color)

    def tap(self, x, y, size=40):
        """The finger that taps, with its ripples."""
        self.symbol(symbols.tap, (255, 255, 255, 230), x, y, size)
        symbols.arc(self.pen, x, y - size * 0.12, size * 0.62, 200, 340, 1.6, (255, 255, 255, 160), 8)

    def arrow(self, x0, y0, x1, y1, color, width=6):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        ux, uy = dx / length, dy / length
        head_len = width * 2.6
        bx, by = x1 - ux * head_len, y1 - uy * head_len
        self.pen.limb(x0, y0, bx, by, width / 2, width / 2, color)
        self.pen.poly([(x1, y1), (bx - uy * width * 1.5, by + ux * width * 1.5),
                       (bx + uy * width * 1.5, by - ux * width * 1.5)], color)

    def up(self, x, y, size=24, color=GREEN):
        self.arrow(x, y + size / 2, x, y - size / 2, color, size / 4)

    def bar(self, x, y, length, fill, color=GOLD, height=14):
        symbols.rounded(self.pen, x - 3, y - 3, x + length + 3, y + height + 3, height / 2 + 3, DARK)
        symbols.rounded(self.pen, x, y, x + length, y + height, height / 2, (90, 80, 80, 255))
        if fill > 0:
            symbols.rounded(self.pen, x, y, x + length * fill, y + height, height / 2, color)

    def pips(self, x, y, count, filled, gap=26, r=9):
        for n in range(count):
            self.pen.ellipse(x + gap * n, y, r + 2, r + 2, DARK, steps=16)
            self.pen.ellipse(x + gap * n, y, r, r, GOLD if n < filled else (120, 110, 110, 255), steps=16)

    def flag(self, x, y, color, stars=0):
        self.pen.limb(x, y, x, y - 54, 2.2, 2.2, (110, 76, 44, 255))
        self.pen.poly([(x + 2, y - 54), (x + 34, y - 44), (x + 2, y - 32)], color)
        for n in range(stars):
            symbols.star(self.pen, x - 12 * (stars - 1) / 2 + 12 * n, y + 12, 7, 3, GOLD)

    def balloon(self, x, y, color):
        self.pen.limb(x, y + 24, x + 4, y + 52, 0.8, 0.8, (240, 240, 240, 255))
        self.pen.ellipse(x, y, 18, 23, color)
        self.pen.ellipse(x - 6, y - 8, 5, 7, (255, 255, 255, 140))

    def frame(self):
        """A thin dark edge so the picture stands off the window's plate."""
        w, h, e = self.c.width, self.c.height, max(2.0, 4 * self.k)
        pen = Pen(self.c)
        for points in (((0, 0), (w, 0), (w, e), (0, e)), ((0, h - e), (w, h - e), (w, h), (0, h)),
                       ((0, 0), (e, 0), (e, h), (0, h)), ((w - e, 0), (w, 0), (w, h), (w - e, h))):
            pen.poly(list(points), (70, 50, 40, 255))


def garden(p):
    p.backdrop(backdrops.garden)
    p.person("breeder_boy", "idle", 120, 300, 0.8)
    p.dragon("0101", "idle", 320, 200, 0.5)
    symbols.heart(Pen(p.c, 330 * p.k, 70 * p.k, 0.5 * p.k), (240, 90, 110, 255))


def feeding(p):
    p.backdrop(backdrops.garden)
    p.person("breeder_girl", "lattack", 100, 300, 0.75, i=3)
    p.dragon("0102", "delight", 300, 210, 0.5, i=1)
    p.glyph(0, (230, 60, 60, 255), 190, 170, 50)
    p.arrow(140, 200, 175, 178, WHITE, 5)
    for n, stat in enumerate(("hp", "pow")):
        p.badge(symbols.STATS[stat], symbols.STAT_COLORS[stat], 360 + 62 * n, 50, 56)
        p.up(392 + 62 * n, 34, 26)


def turns(p):
    p.paper()
    # The hourglass of the contract's turns, half run out.
    sand, glass = (236, 196, 110, 255), (210, 236, 250, 255)
    p.pen.poly([(60, 40), (180, 40), (180, 54), (60, 54)], (130, 90, 50, 255))
    p.pen.poly([(60, 246), (180, 246), (180, 260), (60, 260)], (130, 90, 50, 255))
    p.pen.poly([(74, 54), (166, 54), (124, 150), (116, 150)], glass)
    p.pen.poly([(116, 150), (124, 150), (166, 246), (74, 246)], glass)
    p.pen.poly([(98, 106), (142, 106), (122, 150), (118, 150)], sand)
    p.pen.poly([(120, 196), (150, 246), (90, 246)], sand)
    p.pen.limb(120, 150, 120, 196, 1.2, 1.2, sand)
    # One pip per turn: three used, the next one being spent.
    p.pips(230, 110, 8, 3)
    p.arrow(296, 140, 310, 122, RED, 5)
    p.face("0301", 330, 230, 1.0)


def world_map(p):
    p.backdrop(backdrops.world)
    p.dragon("0101", "fly", 250, 170, 0.3, i=1)
    p.pen.ellipse(330, 70, 13, 13, RED)
    p.pen.poly([(318, 76), (342, 76), (330, 100)], RED)
    p.pen.ellipse(330, 70, 5, 5, WHITE)
    p.tap(350, 120, 44)


def courses(p):
    p.backdrop(backdrops.world)
    p.dim(70)
    for n, (x, y) in enumerate(((110, 250), (240, 190), (370, 130))):
        p.pen.ellipse(x, y, 34, 12, (250, 240, 210, 200))
        p.flag(x, y, ((90, 190, 90, 255), (240, 190, 60, 255), RED)[n], n + 1)
    p.arrow(150, 236, 200, 206, WHITE, 5)
    p.arrow(280, 176, 330, 146, WHITE, 5)


def adventure(p):
    p.backdrop(backdrops.adv, "adv_sky")
    far = backdrops.adv(sprite("adv_far", p.c.width, round(p.c.height * 0.4)))
    near = backdrops.adv(sprite("adv_near", p.c.width, round(p.c.height * 0.3)))
    over(p.c, far, 0, round(p.c.height * 0.45))
    over(p.c, near, 0, p.c.height - near.height)
    p.dragon("0201", "fly", 210, 150, 0.45, i=1)
    for x, y, color in ((380, 90, (240, 90, 100, 255)), (430, 130, (90, 160, 240, 255))):
        p.balloon(x, y, color)
    p.glyph(4, GOLD, 405, 40, 30)
    p.tap(330, 250, 48)


def arena(p):
    p.backdrop(backdrops.areana)
    p.dragon("0101", "gidle", 130, 210, 0.42)
    p.dragon("0301", "gidle", 130, 210, 0.42, mirror=True)
    p.symbol(symbols.sword, (230, 70, 60, 255), 240, 120, 90, angle=45)
    p.symbol(symbols.sword, (60, 110, 220, 255), 240, 120, 90, angle=-45)


def specials(p):
    p.backdrop(backdrops.battle)
    p.dragon("0202", "damage", 120, 190, 0.4, mirror=True)
    p.dragon("0101", "special", 140, 190, 0.45, i=2, count=4, hit=2)
    p.bar(150, 270, 180, 1.0)
    p.badge(symbols.flame, (240, 120, 40), 390, 270, 70)
    p.tap(420, 290, 40)


def retire(p):
    p.backdrop(backdrops.battle)
    p.dragon("0101", "idle", 130, 200, 0.4)
    p.dragon("0301", "idle", 130, 200, 0.4, mirror=True)
    p.dim(130)
    symbols.rounded(p.pen, 190, 80, 290, 180, 18, (250, 246, 236, 255))
    for x in (222, 250):
        p.pen.poly([(x, 104), (x + 10, 104), (x + 10, 156), (x, 156)], DARK)
    p.pen.limb(330, 250, 330, 120, 2.5, 2.5, (200, 190, 170, 255))
    p.pen.poly([(333, 122), (392, 132), (384, 150), (396, 170), (333, 164)], WHITE)


def rank_up(p):
    p.backdrop(backdrops.areana)
    confetti(p, 20)
    p.icon("icon_dra_rank_2", 110, 90, 90)
    p.icon("icon_dra_rank_3", 370, 90, 110)
    p.arrow(170, 90, 300, 90, GOLD, 10)
    p.dragon("0102", "win", 240, 240, 0.38)


def confetti(p, count):
    for n in range(count):
        x, y = (n * 97) % W, 20 + (n * 53) % 140
        color = ((240, 90, 100), (90, 160, 240), (250, 210, 60), (90, 200, 120))[n % 4] + (255,)
        p.pen.poly([(x, y), (x + 8, y + 3), (x + 6, y + 10), (x - 2, y + 7)], color)


def breeder_level(p):
    p.backdrop(backdrops.garden)
    p.person("breeder_boy", "delight", 240, 300, 0.9, i=1)
    p.bar(110, 34, 260, 0.85, (90, 200, 240, 255), 18)
    symbols.star(p.pen, 410, 44, 28, 12, GOLD)
    p.up(410, 100, 40)
    confetti(p, 8)


def breeder_skills(p):
    p.paper()
    p.person("breeder_girl", "idle", 90, 300, 0.85)
    skills = (symbols.book, symbols.gear, symbols.flag, symbols.bag, symbols.arrows, symbols.tap)
    for n, draw in enumerate(skills):
        x, y = 220 + 90 * (n % 3), 90 + 110 * (n // 3)
        p.badge(draw, icons.COLORS[n % len(icons.COLORS)], x, y, 76)
        if n >= 4:
            p.pen.ellipse(x, y, 38, 38, (40, 40, 50, 190))
            p.symbol(symbols.lock, (120, 124, 140, 255), x, y, 34)
    p.pips(196, 290, 3, 3, gap=20, r=7)
    p.arrow(250, 286, 296, 236, GREEN, 6)


def stall(p, x, y, width, stripes):
    """A market stall: its posts, counter and striped awning."""
    for px in (x + 6, x + width - 6):
        p.pen.limb(px, y, px, y + 120, 3, 3, (130, 90, 50, 255))
    p.pen.poly([(x - 4, y + 80), (x + width + 4, y + 80), (x + width + 4, y + 130), (x - 4, y + 130)],
               (170, 120, 70, 255))
    p.pen.poly([(x - 4, y + 80), (x + width + 4, y + 80), (x + width + 4, y + 88), (x - 4, y + 88)],
               (130, 90, 50, 255))
    step = (width + 20) / stripes
    for n in range(stripes):
        x0 = x - 10 + step * n
        color = (220, 70, 60, 255) if n % 2 == 0 else WHITE
        p.pen.poly([(x0, y - 30), (x0 + step, y - 30), (x0 + step, y), (x0, y)], color)
        p.pen.ellipse(x0 + step / 2, y, step / 2, 8, color)


def shop(p):
    p.backdrop(backdrops.garden)
    stall(p, 170, 90, 240, 8)
    for n, (kind, color) in enumerate(((0, (230, 60, 60, 255)), (1, (120, 90, 200, 255)), (2, (60, 130, 220, 255)))):
        p.glyph(kind, color, 215 + 75 * n, 146, 44)
    p.glyph(4, GOLD, 290, 200, 34)
    p.person("breeder_boy", "idle", 90, 300, 0.8)


def rod_at(p, x, y, size, name="rod_0002"):
    over(p.c, icons.icon(sprite(name, round(size * 0.25 * p.k), round(size * p.k))), round(x * p.k),
         round(y * p.k))


def rods(p):
    p.backdrop(backdrops.battle)
    p.person("breeder_boy", "special", 110, 300, 0.8, i=1)
    rod_at(p, 118, 150, 90)
    p.dragon("0101", "idle", 330, 200, 0.45)
    for n in range(6):
        a = math.radians(60 * n)
        symbols.star(p.pen, 330 + 110 * math.cos(a), 150 + 70 * math.sin(a), 10, 4, (255, 246, 170, 255))


def hat(p, x, y, color, s):
    pen = Pen(p.c, x * p.k, y * p.k, s * p.k)
    pen.ellipse(0, 0, 34, 9, shade(color, 0.7))
    pen.poly([(-20, 0), (-16, -36), (16, -36), (20, 0)], color)
    pen.poly([(-19, -8), (19, -8), (18.5, -14), (-18.5, -14)], GOLD)


def accessories(p):
    p.backdrop(backdrops.garden)
    p.dragon("0202", "idle", 220, 200, 0.55)
    hat(p, 266, 146, (120, 80, 160, 255), 0.7)
    for n, color in enumerate(((230, 110, 160), (60, 180, 180), (240, 170, 40))):
        x, y = 410, 70 + 80 * n
        p.pen.ellipse(x, y, 34, 34, (250, 246, 236, 255))
        p.pen.ellipse(x, y, 22, 16, color + (255,))
        p.pen.ellipse(x, y - 3, 11, 7, shade(color + (255,), 1.4))
    p.arrow(374, 76, 300, 120, WHITE, 5)


def maps(p):
    p.backdrop(backdrops.world)
    p.dim(60)
    px = round(180 * p.k)
    over(p.c, icons.treasure_map(px, px, "special", 3), round(40 * p.k), round(70 * p.k))
    p.arrow(230, 160, 320, 120, WHITE, 7)
    p.pen.ellipse(360, 100, 16, 16, RED)
    p.pen.poly([(345, 108), (375, 108), (360, 136)], RED)
    p.pen.ellipse(360, 100, 6, 6, WHITE)


def map_sharing(p):
    p.backdrop(backdrops.garden)
    p.dim(40)
    p.person("breeder_boy", "idle", 70, 300, 0.7)
    p.person("npc_sunny", "delight", 70, 300, 0.7, i=1, mirror=True)
    px = round(130 * p.k)
    over(p.c, icons.treasure_map(px, px, "ability", 2), round(175 * p.k), round(30 * p.k))
    p.symbol(symbols.envelope, (250, 240, 220, 255), 240, 230, 70)
    p.arrow(140, 180, 200, 220, WHITE, 6)
    p.arrow(280, 220, 340, 180, WHITE, 6)


def awards(p):
    p.paper((60, 70, 120), (120, 110, 160))
    symbols.trophy(Pen(p.c, 240 * p.k, 130 * p.k, 3.2 * p.k), GOLD)
    for x, metal in ((80, icons.METALS[0]), (400, icons.METALS[1])):
        symbols.medal(Pen(p.c, x * p.k, 120 * p.k, 1.5 * p.k), metal + (255,))
    p.bar(120, 260, 240, 0.6, (90, 200, 120, 255), 18)
    p.symbol(symbols.check, GREEN, 400, 268, 44)


def planning(p):
    p.backdrop(backdrops.world)
    p.dim(50)
    stops = ((90, 250), (200, 130), (330, 210), (420, 100))
    for (x0, y0), (x1, y1) in zip(stops, stops[1:]):
        for n in range(1, 8):
            t = n / 8
            p.pen.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 3.5, 3.5, WHITE, steps=10)
    p.face("0101", 70, 240, 0.6)
    for n, (x, y) in enumerate(stops[1:]):
        p.flag(x, y, ((240, 190, 60, 255), (90, 160, 240, 255), RED)[n])
        p.pips(x - 13 * n, y + 16, n + 1, n + 1, gap=13, r=5)


def pvp(p):
    p.backdrop(backdrops.battle)
    p.dim(60)
    for n, (mine, theirs) in enumerate((("0101", "0102"), ("0201", "0202"), ("0301", "0302"))):
        p.face(mine, 70, 70 + 90 * n, 0.75)
        p.face(theirs, 70, 70 + 90 * n, 0.75, mirror=True)
    symbols.globe(Pen(p.c, 240 * p.k, 120 * p.k, 1.6 * p.k), (120, 200, 110, 255))
    p.symbol(symbols.bolt, GOLD, 240, 240, 70)


def auto_battle(p):
    p.backdrop(backdrops.battle)
    p.dragon("0101", "lattack", 120, 210, 0.35, i=2)
    p.dragon("0201", "idle", 120, 210, 0.35, mirror=True)
    p.symbol(symbols.gear, (230, 230, 240, 255), 240, 90, 80)
    symbols.arc(p.pen, 240, 90, 62, 200, 330, 4, GOLD, 12)
    symbols.arc(p.pen, 240, 90, 62, 20, 150, 4, GOLD, 12)
    for a in (330, 150):
        x, y = 240 + 62 * math.cos(math.radians(a)), 90 + 62 * math.sin(math.radians(a))
        t = math.radians(a + 90)
        p.arrow(x - 8 * math.cos(t), y - 8 * math.sin(t), x + 6 * math.cos(t), y + 6 * math.sin(t), GOLD, 8)


def events(p):
    p.backdrop(backdrops.garden)
    p.person("npc_sunny", "idle", 300, 300, 0.8)
    p.pen.poly([(289, 100), (311, 100), (305, 150), (295, 150)], (250, 210, 60, 255))
    p.pen.ellipse(300, 164, 8, 8, (250, 210, 60, 255))
    p.person("breeder_girl", "idle", 110, 300, 0.8)
    p.tap(370, 250, 44)


def present(p, x, y, size, color):
    """A wrapped present with its ribbon and bow."""
    h = size * 0.8
    p.pen.poly([(x - size / 2, y - h), (x + size / 2, y - h), (x + size / 2, y), (x - size / 2, y)], color)
    p.pen.poly([(x - size / 2 - 3, y - h - 10), (x + size / 2 + 3, y - h - 10), (x + size / 2 + 3, y - h),
                (x - size / 2 - 3, y - h)], shade(color, 1.2))
    p.pen.poly([(x - 4, y - h - 10), (x + 4, y - h - 10), (x + 4, y), (x - 4, y)], GOLD)
    for side in (-1, 1):
        p.pen.ellipse(x + side * 9, y - h - 16, 10, 6, GOLD, angle=side * 25)


def farewell(p):
    p.backdrop(backdrops.garden)
    p.person("breeder_girl", "delight", 110, 300, 0.8, i=1)
    p.dragon("0101", "fly", 350, 110, 0.32, i=1)
    p.arrow(300, 170, 360, 120, WHITE, 5)
    symbols.heart(Pen(p.c, 250 * p.k, 90 * p.k, 0.4 * p.k), (240, 90, 110, 255))
    present(p, 230, 290, 56, (220, 70, 60, 255))
    present(p, 300, 296, 44, (90, 160, 240, 255))


def medals(p):
    p.paper((236, 232, 250), (210, 204, 236))
    symbols.rounded(p.pen, 40, 40, 340, 280, 18, (250, 246, 236, 255))
    for n in range(8):
        x, y = 85 + 70 * (n % 4), 105 + 110 * (n // 4)
        if n < 5:
            symbols.medal(Pen(p.c, x * p.k, y * p.k, 1.1 * p.k), icons.METALS[n % len(icons.METALS)] + (255,))
        else:
            p.pen.ellipse(x, y + 10, 24, 24, (120, 116, 130, 255))
            p.symbol(symbols.lock, (200, 200, 210, 255), x, y + 10, 26)
    p.arrow(350, 160, 392, 160, GREEN, 6)
    p.badge(symbols.exclaim, (240, 170, 40), 425, 160, 70)


def rod_burst(p):
    p.backdrop(backdrops.battle)
    p.dim(40)
    for ray in range(16):
        a = math.radians(22.5 * ray)
        p.pen.limb(130 + 40 * math.cos(a), 150 + 40 * math.sin(a), 130 + 95 * math.cos(a), 150 + 95 * math.sin(a),
                   3, 1, (255, 240, 150, 220))
    p.person("breeder_boy", "special", 110, 300, 0.8, i=1)
    rod_at(p, 118, 150, 90)
    p.dragon("0101", "special", 320, 200, 0.45, i=2, count=4, hit=2)
    p.bar(150, 276, 200, 1.0, (240, 120, 200, 255))
    p.tap(380, 286, 40)


def daily_points(p):
    p.paper((200, 230, 250), (250, 246, 220))
    p.icon("icon_dp", 90, 110, 120)
    for ray in range(12):
        a = math.radians(30 * ray)
        p.pen.limb(90 + 70 * math.cos(a), 110 + 70 * math.sin(a), 90 + 86 * math.cos(a), 110 + 86 * math.sin(a),
                   2.5, 1.5, GOLD)
    stall(p, 220, 110, 220, 7)
    for n, name in enumerate(("icon_bs_abi", "icon_map_special2", "icon_bs_shop")):
        p.icon(name, 255 + 75 * n, 170, 56)
    p.arrow(140, 200, 210, 200, (80, 170, 230, 255), 7)


PICTURES = (garden, feeding, turns, world_map, courses, adventure, arena, specials, retire, rank_up, breeder_level,
            breeder_skills, shop, rods, accessories, maps, map_sharing, awards, farewell, planning, auto_battle, medals,
            pvp, events, rod_burst, daily_points)


def picture(sprite_):
    """The sprite `tutorial_NNN`: page NNN's picture."""
    w, h = sprite_["rect"][2], sprite_["rect"][3]
    p = Picture(w, h)
    PICTURES[int(sprite_["name"].rsplit("_", 1)[1]) - 1](p)
    p.frame()
    return p.c
