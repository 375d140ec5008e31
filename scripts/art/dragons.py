"""Dragon pictures: one silhouette per category, tinted per race, posed per animation frame."""
import math

from art.raster import Canvas, Pen, shade

# body, belly, wing membrane, horns and claws, eyes
PALETTES = {
    "0101": ((206, 58, 40), (250, 196, 92), (150, 36, 30), (70, 40, 30), (255, 230, 80)),
    "0102": ((232, 128, 36), (255, 226, 140), (180, 80, 28), (90, 50, 30), (120, 240, 255)),
    "0103": ((150, 40, 110), (240, 170, 200), (96, 26, 80), (40, 20, 40), (255, 120, 60)),
    "0201": ((48, 110, 200), (180, 226, 250), (30, 70, 150), (230, 240, 250), (250, 250, 120)),
    "0202": ((40, 164, 150), (200, 246, 220), (24, 110, 110), (240, 230, 200), (255, 140, 180)),
    "0301": ((78, 160, 60), (210, 232, 140), (48, 110, 40), (120, 90, 50), (255, 200, 40)),
    "0302": ((140, 100, 60), (230, 200, 150), (96, 66, 40), (60, 50, 40), (140, 255, 140)),
}
EYE_DARK = (20, 16, 24, 255)
WHITE = (255, 255, 255, 255)


def rgba(c):
    return tuple(c) + (255,)


def pose(anim, i, count, hit):
    """How a frame moves the dragon: body lift, tilt, head turn, mouth, wing beat, eyes, size."""
    t = i / max(1, count - 1)
    wave = math.sin(2 * math.pi * i / max(1, count))
    p = {"lift": 0.0, "tilt": 0.0, "head": 0.0, "mouth": 0.0, "wing": 10 * wave, "eyes": 1.0, "size": 1.0,
         "lean": 0.0, "flash": None}
    if anim in ("idle", "gidle", "specialloop", "win"):
        p["lift"] = 3 * wave
        p["head"] = 4 * wave
    if anim in ("lattack", "hattack", "special", "specialself", "specialbuff"):
        peak = hit if hit is not None else count // 2
        k = 1.0 - min(1.0, abs(i - peak) / max(1.0, peak or 1.0))
        back = 1.0 if i < peak else 0.0
        p["lean"] = 14 * k - 8 * back * (1 - k)
        p["head"] = -12 * back * (1 - k) + 10 * k
        p["mouth"] = k
        p["wing"] = -25 * k + 20 * back
        if anim.startswith("special"):
            p["flash"] = (255, 240, 160)
    if anim == "hattack":
        p["lift"] = -10 * math.sin(math.pi * t)
    if anim in ("damage", "dyingdamage"):
        p["lean"] = -12
        p["head"] = -18
        p["eyes"] = 0.2
        if i == 0:
            p["flash"] = (255, 255, 255)
    if anim == "guard":
        p["head"] = -25
        p["wing"] = 40
        p["lean"] = -6
    if anim == "dead":
        p["tilt"] = 70 * t
        p["lift"] = -12 * t
        p["size"] = 1.0 - 0.15 * t
        p["eyes"] = 0.0 if i > 0 else 0.3
        p["wing"] = -30 * t
    if anim == "appear":
        p["size"] = 0.35 + 0.65 * t
        p["lift"] = 40 * (1 - t)
    if anim == "yawn":
        p["mouth"] = math.sin(math.pi * t)
        p["head"] = 15 * math.sin(math.pi * t)
        p["eyes"] = 1.0 - 0.8 * math.sin(math.pi * t)
    if anim == "sleep":
        p["eyes"] = 0.0
        p["lift"] = -14 + wave
        p["head"] = -20
        p["wing"] = -30
    if anim == "delight":
        p["lift"] = 12 * abs(wave)
        p["head"] = 12
        p["mouth"] = 0.6
        p["eyes"] = 0.1
        p["wing"] = 30 * wave
    if anim == "win":
        p["mouth"] = 0.5
        p["wing"] = 35 + 10 * wave
    if anim == "fly":
        p["wing"] = 45 * wave
        p["lift"] = 6 * wave
    return p


def eye(pen, x, y, r, openness, palette):
    if openness <= 0.15:
        pen.limb(x - r, y, x + r, y, 1.6, 1.6, EYE_DARK)
        return
    pen.ellipse(x, y, r, r * openness, WHITE)
    pen.ellipse(x + r * 0.25, y, r * 0.6, r * 0.6 * openness, rgba(palette[4]))
    pen.ellipse(x + r * 0.35, y, r * 0.28, r * 0.45 * openness, EYE_DARK)


def wing(pen, root, angle, length, color, bone):
    a = math.radians(-60 + angle)
    tip = (root[0] - math.cos(a) * length * 0.4, root[1] - math.sin(-a) * length)
    mid = (root[0] - length * 0.9, root[1] - length * 0.35 + angle * 0.4)
    pen.poly([root, tip, (tip[0] - length * 0.35, tip[1] + length * 0.45), mid], color)
    pen.poly([root, mid, (root[0] - length * 0.3, root[1] + length * 0.25)], color)
    pen.limb(root[0], root[1], tip[0], tip[1], 3, 1.5, bone)


def head(pen, x, y, angle, mouth, eyes, palette, horns=True):
    body, belly, _, horn, _ = (rgba(c) for c in palette)
    hp = Pen(pen.canvas, *pen.at(x, y), pen.scale, math.degrees(math.atan2(pen.sin, pen.cos)) + angle,
             pen.flip)
    if horns:
        hp.poly([(-10, -14), (-26, -40), (-2, -18)], horn)
        hp.poly([(2, -16), (-6, -44), (10, -18)], shade(horn, 1.3))
    hp.poly([(8, 2 + 8 * mouth), (38, 8 + 10 * mouth), (36, 14 + 12 * mouth), (6, 14)], shade(body, 0.75))
    hp.ellipse(0, 0, 20, 16, body)
    hp.poly([(6, -10), (40, -2), (40, 8), (6, 10)], body)
    hp.ellipse(39, 3, 4, 5, body)
    hp.ellipse(34, -1, 1.8, 1.5, EYE_DARK)
    if mouth > 0.3:
        hp.poly([(22, 9), (26, 9 + 5 * mouth), (28, 9)], WHITE)
    hp.ellipse(-2, 8, 12, 6, belly)
    eye(hp, 6, -4, 6, eyes, palette)


def drake(pen, p, palette):
    body, belly, membrane, horn, _ = (rgba(c) for c in palette)
    w = p["wing"]
    wing(pen, (-6, -24), w + 12, 74, shade(membrane, 0.7), shade(body, 0.6))
    pen.limb(-40, 10, -76, 4 - p["lift"] * 0.5, 16, 10, body)
    pen.limb(-76, 4 - p["lift"] * 0.5, -104, -18, 10, 4, body)
    pen.poly([(-104, -18), (-120, -28), (-110, -8)], horn)
    pen.limb(-26, 18, -30, 52, 9, 7, shade(body, 0.75))
    pen.limb(20, 18, 22, 52, 9, 7, shade(body, 0.75))
    pen.ellipse(-4, 4, 46, 30, body)
    pen.ellipse(2, 14, 34, 16, belly)
    for k in range(4):
        pen.poly([(-34 + 16 * k, -22), (-28 + 16 * k, -36), (-22 + 16 * k, -24)], horn)
    pen.limb(-18, 22, -20, 54, 10, 8, body)
    pen.limb(28, 20, 32, 54, 10, 8, body)
    pen.ellipse(-18, 56, 12, 5, horn)
    pen.ellipse(34, 56, 12, 5, horn)
    pen.limb(30, -6, 50, -40, 16, 12, body)
    pen.limb(34, 0, 52, -34, 9, 7, belly)
    wing(pen, (4, -20), w, 84, membrane, shade(body, 0.8))
    head(pen, 56, -48, p["head"], p["mouth"], p["eyes"], palette)


def serpent(pen, p, palette):
    body, belly, membrane, horn, _ = (rgba(c) for c in palette)
    phase = p["wing"] / 45.0
    points = []
    for k in range(12):
        x = -96 + k * 15
        y = 30 + 18 * math.sin(k * 0.9 + phase) - k * 5
        points.append((x, y))
    for k in range(len(points) - 1):
        r0, r1 = 7 + k * 1.3, 7 + (k + 1) * 1.3
        (x0, y0), (x1, y1) = points[k], points[k + 1]
        pen.limb(x0, y0, x1, y1, r0, r1, body)
        pen.poly([(x0, y0 - r0), (x0 + 5, y0 - r0 - 10), (x0 + 9, y0 - r0 + 1)], membrane)
    for k in range(1, len(points) - 1, 2):
        x, y = points[k]
        pen.ellipse(x, y + 4 + k * 0.3, 5 + k * 0.6, 3 + k * 0.3, belly)
    pen.poly([(-96, 30), (-122, 14), (-116, 40)], membrane)
    hx, hy = points[-1]
    pen.limb(hx - 8, hy - 4, hx + 8, hy - 26, 22, 18, body)
    pen.limb(hx + 4, hy - 20, hx - 30, hy - 30 + 8 * math.sin(phase * 3), 2, 1, horn)
    pen.limb(hx + 10, hy - 12, hx - 24, hy + 2 + 8 * math.cos(phase * 3), 2, 1, horn)
    head(pen, hx + 14, hy - 34, p["head"], p["mouth"], p["eyes"], palette)


def beast(pen, p, palette):
    body, belly, membrane, horn, _ = (rgba(c) for c in palette)
    w = p["wing"]
    pen.limb(-44, 20, -96, 28, 22, 8, body)
    pen.poly([(-96, 20), (-118, 14), (-104, 38)], horn)
    pen.limb(-30, 24, -34, 56, 14, 12, shade(body, 0.75))
    pen.limb(30, 24, 32, 56, 14, 12, shade(body, 0.75))
    wing(pen, (-8, -22), w * 0.6 + 20, 46, membrane, shade(body, 0.7))
    pen.ellipse(0, 8, 56, 42, body)
    pen.ellipse(6, 20, 40, 24, belly)
    for k in range(5):
        x = -44 + 17 * k
        pen.poly([(x - 8, -26 + abs(k - 2) * 4), (x + 2, -50 + abs(k - 2) * 6), (x + 10, -28 + abs(k - 2) * 4)],
                 horn)
    pen.limb(-14, 30, -16, 58, 15, 13, body)
    pen.limb(40, 28, 44, 58, 15, 13, body)
    pen.ellipse(-14, 60, 16, 6, horn)
    pen.ellipse(46, 60, 16, 6, horn)
    head(pen, 52, -22, p["head"], p["mouth"], p["eyes"], palette)


SILHOUETTES = {"01": drake, "02": serpent, "03": beast}


def draw(canvas, race, p, cx, cy, scale):
    palette = PALETTES[race]
    size = scale * p["size"]
    pen = Pen(canvas, cx + p["lean"] * scale, cy - p["lift"] * scale, size, p["tilt"] + p["lean"] * 0.3)
    SILHOUETTES[race[:2]](pen, p, palette)
    if p["flash"] is not None:
        glow = tuple(p["flash"]) + (90,)
        Pen(canvas, cx, cy, scale).ellipse(80, -40, 26, 26, glow)
        Pen(canvas, cx, cy, scale).ellipse(80, -40, 12, 12, tuple(p["flash"]) + (200,))


def race_icon(race, width, height):
    """A race's icon: the head alone."""
    canvas = Canvas(width, height)
    pen = Pen(canvas, width * 0.45, height * 0.62, min(width, height) / 90.0)
    head(pen, 0, 0, 0, 0.0, 1.0, PALETTES[race])
    return canvas


def frame(race, name, anim, index, count, hit, width, height):
    """The picture of one sprite of a dragon's atlas."""
    canvas = Canvas(width, height)
    if anim is None:  # the front wing the flight draws over the rider, its root at the shoulder
        body, _, membrane, _, _ = (rgba(c) for c in PALETTES[race])
        pen = Pen(canvas, width * 0.5, height * 0.5, min(width / 90.0, height / 70.0))
        wing(pen, (0, 26), 20, 46, membrane, shade(body, 0.8))
        return canvas
    p = pose(anim, index, count, hit)
    small = name.startswith("min_")
    scale = (min(width, height) / 300.0) if not small else min(width, height) / 260.0
    if small:
        p["size"] *= 0.9
    draw(canvas, race, p, width * 0.5, height * 0.62, scale)
    return canvas
