"""Breeders, event characters, persons and speakers: one figure, coloured from the person's name."""
import math
import zlib

from art.raster import Canvas, Pen, shade

SKINS = ((250, 214, 180), (232, 186, 148), (196, 140, 100), (150, 200, 140), (180, 170, 230))
HAIRS = ((60, 40, 30), (230, 190, 90), (200, 70, 40), (40, 50, 90), (230, 230, 230), (120, 60, 140))
CLOTHES = ((60, 110, 200), (200, 60, 70), (70, 150, 90), (230, 160, 50), (120, 80, 160), (90, 90, 100))
FIXED = {"breeder_boy": (0, 0, 0), "breeder_girl": (0, 2, 1)}
REFEREE = "npc_referee"  # the battle's referee: a striped shirt, black trousers and cap, a whistle
DARK = (30, 24, 30, 255)
WHITE = (255, 255, 255, 255)


def rgba(c):
    return tuple(c) + (255,)


def person_of(name):
    """The person's key in a sprite name: `npc_sunny_idle_0` -> `npc_sunny`."""
    parts = name.split("_")
    for prefix in ("album_", "face_", "icon_"):
        if name.startswith(prefix):
            parts = parts[1:]
    return "_".join(parts[:2])


def palette(person):
    if person == "npc_shadow":  # the black figures
        return (58, 56, 70, 255), (30, 28, 38, 255), (40, 38, 50, 255)
    if person == REFEREE:
        return rgba(SKINS[1]), rgba(HAIRS[0]), (244, 244, 240, 255)
    skin, hair, cloth = FIXED.get(person, None) or [zlib.crc32(person.encode()) // d for d in (1, 7, 49)]
    return rgba(SKINS[skin % len(SKINS)]), rgba(HAIRS[hair % len(HAIRS)]), rgba(CLOTHES[cloth % len(CLOTHES)])


def face(pen, person, eyes=1.0, mouth=0.0):
    skin, hair, _ = palette(person)
    girl = person.endswith("girl") or (person != REFEREE and zlib.crc32(person.encode()) % 2 == 1)
    if girl:
        pen.ellipse(0, 6, 27, 30, hair)
    pen.ellipse(0, 0, 22, 24, skin)
    pen.ellipse(0, -14, 24, 13, hair)
    pen.poly([(-24, -12), (-18, 6), (-12, -10)], hair)
    pen.poly([(24, -12), (18, 6), (12, -10)], hair)
    for x in (-8, 8):
        if eyes > 0.2:
            pen.ellipse(x, 2, 3.2, 4.5 * eyes, DARK)
            pen.ellipse(x + 1, 0.5, 1.2, 1.4, WHITE)
        else:
            pen.limb(x - 4, 3, x + 4, 3, 1.2, 1.2, DARK)
    pen.ellipse(-14, 9, 3.5, 2, (250, 150, 150, 180))
    pen.ellipse(14, 9, 3.5, 2, (250, 150, 150, 180))
    if mouth > 0.2:
        pen.ellipse(0, 13, 4, 3 * mouth + 1, (170, 60, 60, 255))
    else:
        pen.limb(-3, 13, 3, 13, 1.2, 1.2, (170, 60, 60, 255))


ARMS = {"idle": (20, 20), "gidle": (20, 20), "lattack": (-70, 30), "special": (-150, -30), "win": (-150, -150),
        "damage": (50, 50), "delight": (-130, -130), "dead": (80, 80)}


def figure(canvas, person, anim, i, count, cx, base, scale):
    skin, hair, cloth = palette(person)
    t = i / max(1, count - 1)
    wave = math.sin(2 * math.pi * i / max(1, count))
    lift = 3 * wave if anim in ("idle", "gidle", "delight", "win") else 0.0
    if anim == "delight":
        lift = 8 * abs(wave)
    tilt = {"damage": -12, "dead": 80 * t}.get(anim, 0.0)
    arm_r, arm_l = ARMS.get(anim, (20, 20))
    if anim == "lattack":
        arm_r = -70 + 90 * t
    # A yawn stretches the arms up with the mouth wide; a sleeper stands slumped, eyes shut.
    stretch = (0.0, 0.6, 1.0, 0.5)[i % 4] if anim == "yawn" else 0.0
    if anim == "yawn":
        arm_r = arm_l = 20 - 170 * stretch
    if anim == "sleep":
        tilt = 6.0
        lift = -2 - wave
    striped = person == REFEREE
    if striped and anim == "lattack":  # the round's start: the arm comes down from high to level
        arm_r = 170 - 80 * t
    elif striped and anim == "win":  # the winner pointed out at arm's length
        arm_r, arm_l = 95, 20
    pen = Pen(canvas, cx, base - lift * scale, scale, tilt)
    legs = (40, 40, 46, 255) if striped else shade(cloth, 0.55)
    pen.limb(-9, -40, -11, -4, 7, 6, legs)
    pen.limb(9, -40, 11, -4, 7, 6, legs)
    pen.ellipse(-12, -2, 9, 5, DARK)
    pen.ellipse(12, -2, 9, 5, DARK)
    for side, angle in ((-1, arm_l), (1, arm_r)):
        a = math.radians(90 - angle * side)
        hx, hy = side * 18 + side * math.cos(a) * 30, -72 + math.sin(a) * 30
        pen.limb(side * 17, -74, hx, hy, 6, 5, DARK if striped else shade(cloth, 0.8))
        pen.ellipse(hx, hy, 5, 5, skin)
    pen.poly([(-20, -84), (20, -84), (26, -34), (-26, -34)], cloth)
    if striped:
        for k in range(-3, 4, 2):
            u0, u1 = k / 7.0, (k + 1) / 7.0
            pen.poly([(20 * u0, -84), (20 * u1, -84), (26 * u1, -34), (26 * u0, -34)], DARK)
        pen.limb(-6, -84, 0, -66, 0.8, 0.8, (200, 40, 40, 255))
        pen.limb(6, -84, 0, -66, 0.8, 0.8, (200, 40, 40, 255))
        pen.ellipse(0, -64, 4, 3, (210, 210, 220, 255))
    else:
        pen.poly([(-4, -84), (4, -84), (2, -60), (-2, -60)], shade(cloth, 1.4))
    eyes = 0.1 if anim in ("delight", "dead", "sleep") else (0.5 if anim == "damage" else 1.0 - 0.9 * stretch)
    mouth = 0.7 if anim in ("win", "delight") else 1.2 * stretch
    face(Pen(canvas, *pen.at(0, -110), scale, tilt), person, eyes, mouth)
    if striped:
        cap = Pen(canvas, *pen.at(0, -110), scale, tilt)
        cap.ellipse(0, -16, 23, 11, DARK)
        cap.poly([(-23, -16), (23, -16), (23, -10), (-23, -10)], DARK)
        cap.poly([(6, -12), (34, -9), (30, -5), (6, -6)], DARK)
    if anim == "sleep":
        for k, size in enumerate((5, 7)):
            x, y = pen.at(24 + 12 * k, -140 - 14 * k - 4 * wave)
            z = Pen(canvas, x, y, scale)
            for x0, y0, x1, y1 in ((-size, -size, size, -size), (size, -size, -size, size), (-size, size, size, size)):
                z.limb(x0, y0, x1, y1, 1.4, 1.4, (90, 110, 170, 255))


def shadow(canvas, w, h):
    Pen(canvas).ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, (0, 0, 0, 90))


def character_sprite(sprite):
    w, h = sprite["rect"][2], sprite["rect"][3]
    name = sprite["name"]
    c = Canvas(w, h)
    parts = name.split("_")
    pen = Pen(c)
    if parts[0] == "shadow":
        shadow(c, w, h)
    elif parts[0] == "exclam":
        color = (230, 50, 50, 255) if "red" in name else (250, 210, 60, 255)
        pen.poly([(w * 0.3, h * 0.05), (w * 0.7, h * 0.05), (w * 0.58, h * 0.68), (w * 0.42, h * 0.68)], color)
        pen.ellipse(w * 0.5, h * 0.85, w * 0.16, w * 0.16, color)
    elif parts[0] == "nav":
        if parts[1] == "bubble":
            pen.ellipse(w / 2, h * 0.45, w * 0.45, h * 0.36, WHITE)
            pen.poly([(w * 0.4, h * 0.75), (w * 0.6, h * 0.75), (w * 0.35, h * 0.95)], WHITE)
        else:
            pen.poly([(w * 0.2, h * 0.2), (w * 0.8, h * 0.2), (w * 0.5, h * 0.85)], (250, 200, 40, 255))
    elif parts[0] == "acc":
        hue = zlib.crc32(name.encode())
        pen.ellipse(w / 2, h / 2, w * 0.38, h * 0.3, rgba(CLOTHES[hue % len(CLOTHES)]))
        pen.ellipse(w / 2, h * 0.45, w * 0.2, h * 0.14, rgba(shade(CLOTHES[hue % len(CLOTHES)], 1.4)))
    else:
        anim = parts[-2] if parts[-1].isdigit() and len(parts) > 2 else "idle"
        index = int(parts[-1]) if parts[-1].isdigit() else 0
        figure(c, person_of(name), anim, index, 4, w / 2, h * 0.97, min(w / 90.0, h / 150.0))
    return c


def portrait(sprite):
    """A person's album picture or a speaker's face."""
    w, h = sprite["rect"][2], sprite["rect"][3]
    c = Canvas(w, h)
    person = person_of(sprite["name"])
    skin, hair, cloth = palette(person)
    pen = Pen(c, w / 2, h * 0.5, min(w, h) / 100.0)
    pen.ellipse(0, 0, 48, 48, shade(cloth, 1.6))
    pen.ellipse(0, 52, 40, 22, cloth)
    face(Pen(c, w / 2, h * 0.45, min(w, h) / 80.0), person)
    return c
