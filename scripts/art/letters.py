"""The game's name drawn as strokes: Latin letters and katakana on a small grid of their own.

A Latin letter stands on the baseline y = 0 with the x-height at -50 and capitals at -72; a katakana sits
in a square from (0, -86) to (86, 0). Each glyph is an advance and strokes: polylines of points or arcs
("arc", cx, cy, r, a0, a1) in degrees, clockwise on screen from +x.
"""
from art.symbols import arc

LATIN = {
    "S": (44, [("arc", 22, -55, 17, -20, -270), ("arc", 22, -18, 19, -90, 150)]),
    "c": (42, [("arc", 22, -25, 22, -45, -315)]),
    "a": (46, [("arc", 21, -25, 21, 0, 360), [(42, -48), (42, 0)]]),
    "l": (18, [[(9, -76), (9, 0)]]),
    "e": (44, [[(1, -25), (43, -25)], ("arc", 22, -25, 21, 0, -315)]),
    "g": (46, [("arc", 21, -25, 21, 0, 360), [(42, -48), (42, 10)], ("arc", 21, 10, 21, 0, 150)]),
    "r": (34, [[(6, -48), (6, 0)], ("arc", 28, -26, 22, -180, -80)]),
    "o": (46, [("arc", 23, -25, 22, 0, 360)]),
    "v": (44, [[(0, -48), (22, 0), (44, -48)]]),
}

KANA = {
    "ス": [[(16, -74), (66, -74), (40, -38), (8, -4)], [(40, -38), (80, -4)]],
    "ケ": [[(30, -84), (8, -46)], [(22, -62), (82, -62)], [(56, -62), (50, -32), (24, -2)]],
    "イ": [[(64, -84), (10, -36)], [(44, -56), (44, -2)]],
    "ル": [[(26, -70), (26, -34), (8, -4)], [(54, -78), (54, -8), (84, -28)]],
    "グ": [[(34, -84), (8, -48)], [(26, -66), (74, -66), (62, -32), (28, -2)], [(74, -86), (80, -74)],
          [(84, -90), (90, -78)]],
    "ロ": [[(14, -68), (72, -68), (72, -10), (14, -10), (14, -68)]],
    "ー": [[(6, -40), (80, -40)]],
    "ブ": [[(10, -68), (72, -68), (62, -32), (26, -2)], [(76, -86), (82, -74)], [(86, -90), (92, -78)]],
}
KANA_ADVANCE = 96


def glyphs(text):
    """Each glyph of the text with its pen position along the line and its strokes."""
    x, out = 0.0, []
    for ch in text:
        if ch in KANA:
            out.append((x, KANA[ch]))
            x += KANA_ADVANCE
        else:
            advance, strokes = LATIN[ch]
            out.append((x, strokes))
            x += advance + 12
    return out, x - (12 if text and text[-1] not in KANA else 0)


def width(text):
    return glyphs(text)[1]


def stroke(pen, x0, strokes, w, color):
    for s in strokes:
        if isinstance(s, tuple):
            _, cx, cy, r, a0, a1 = s
            arc(pen, x0 + cx, cy, r, a0, a1, w, color, max(6, int(abs(a1 - a0) / 12)))
        else:
            for (xa, ya), (xb, yb) in zip(s, s[1:]):
                pen.limb(x0 + xa, ya, x0 + xb, yb, w, w, color)


def wordmark(pen, text, fill, outline, weight=6.0, edge=3.0):
    """The text from the pen's origin along its baseline, each stroke edged in `outline`."""
    placed, _ = glyphs(text)
    for x0, strokes in placed:
        stroke(pen, x0, strokes, weight + edge, outline)
    for x0, strokes in placed:
        stroke(pen, x0, strokes, weight, fill)
