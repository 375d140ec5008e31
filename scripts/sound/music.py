"""The music, by the names the music table uses: short loops on a small step sequencer.

A piece is bars of chords with a bass, an arpeggio, a melody and drums, at a tempo whose loop is a
whole number of 50 ms blocks. In a loop every note that rings past the end folds onto the start.
"""
from .synth import buffer, fade_out, lowpass, noise, normalize, note, tone

TRIADS = {"maj": (0, 4, 7), "min": (0, 3, 7), "sus": (0, 5, 7)}


def transpose(name, semitones):
    return note(name) * 2.0 ** (semitones / 12.0)


def drums(b, spec, beat, bars, wrap):
    step = beat / 4.0
    for bar in range(bars):
        for kind, pattern in spec.items():
            for i, mark in enumerate(pattern):
                if mark == ".":
                    continue
                t = (bar * 16 + i) * step
                accent = 1.0 if mark == "x" else 0.5
                if kind == "kick":
                    tone(b, t, 0.2, 150.0, 0.7 * accent, "sine", to=45.0, decay=0.07, wrap=wrap)
                elif kind == "snare":
                    noise(b, t, 0.18, 0.45 * accent, 900 + bar * 16 + i, cutoff=5000.0, decay=0.05, wrap=wrap)
                    tone(b, t, 0.1, 210.0, 0.25 * accent, "triangle", decay=0.03, wrap=wrap)
                else:
                    noise(b, t, 0.05, 0.18 * accent, 500 + bar * 16 + i, cutoff=5000.0, decay=0.012,
                          highpass=True, wrap=wrap)


def piece(p):
    beat = 60.0 / p["bpm"]
    bars = len(p["chords"])
    loop = p.get("loop", True)
    b = buffer(p.get("seconds", bars * 4 * beat))
    bass_shape, arp_shape, lead_shape = p.get("shapes", ("triangle", "square", "triangle"))
    for bar, (root, kind) in enumerate(p["chords"]):
        start = bar * 4 * beat
        tones = TRIADS[kind]
        for i, at in enumerate(p.get("bass", (0, 2))):
            tone(b, start + at * beat, beat * 0.9, transpose(root + "2", tones[0] if i % 2 == 0 else tones[2]),
                 0.45, bass_shape, decay=beat, release=0.04, wrap=loop)
        arp = p.get("arp", 2)
        if arp:
            order = (0, 1, 2, 1)
            for i in range(4 * arp):
                tone(b, start + i * beat / arp, beat / arp * 1.5, transpose(root + "4", tones[order[i % 4]]),
                     0.12, arp_shape, decay=beat / arp, release=0.03, wrap=loop)
        if p.get("pad"):
            for semis in tones:
                tone(b, start, 4 * beat, transpose(root + "3", semis), 0.08, "sine", attack=0.3, release=0.4,
                     vibrato=0.004, vibrato_rate=5.0, wrap=loop)
    t = 0.0
    for name, beats in p["lead"]:
        if name is not None:
            tone(b, t, beats * beat * 0.95, note(name), p.get("lead_amp", 0.22), lead_shape,
                 decay=beats * beat * 1.2, release=0.05, vibrato=0.006, vibrato_rate=5.5, wrap=loop)
        t += beats * beat
    if "drums" in p:
        drums(b, p["drums"], beat, bars, loop)
    lowpass(b, p.get("cutoff", 4000.0), wrap=loop)
    if not loop:
        fade_out(b, 0.05)
    normalize(b, 0.8)
    return b


ROCK = {"kick": "x.......x.x.....", "snare": "....x.......x...", "hat": "x.o.x.o.x.o.x.o."}
DRIVE = {"kick": "x...x...x...x...", "snare": "....x.......x..o", "hat": "xoxoxoxoxoxoxoxo"}
MARCH = {"kick": "x.......x.......", "snare": "....x..o....x.oo", "hat": "x...x...x...x..."}

PIECES = {
    "garden": {
        "bpm": 96, "chords": [("F", "maj"), ("D", "min"), ("Bb", "maj"), ("C", "maj")], "bass": (0, 2), "arp": 2,
        "pad": True, "shapes": ("sine", "triangle", "triangle"), "cutoff": 3000.0,
        "lead": [("A5", 1.5), ("C6", 0.5), ("A5", 1), ("F5", 1), ("D5", 1.5), ("F5", 0.5), ("A5", 2),
                 ("Bb5", 1), ("A5", 1), ("G5", 1), ("F5", 1), ("E5", 2), ("G5", 2)],
        "drums": {"hat": "....o.......o..."},
    },
    "adv": {
        "bpm": 120, "chords": [("G", "maj"), ("E", "min"), ("C", "maj"), ("D", "maj")], "bass": (0, 1, 2, 3),
        "arp": 2, "cutoff": 4500.0,
        "lead": [("B5", 1), ("D6", 1), ("G5", 2), ("E5", 1), ("G5", 1), ("B5", 2), ("C6", 1), ("B5", 1),
                 ("A5", 1), ("G5", 1), ("F#5", 2), ("A5", 2)],
        "drums": ROCK,
    },
    "areana": {
        "bpm": 120, "chords": [("C", "maj"), ("F", "maj"), ("G", "maj"), ("C", "maj")], "bass": (0, 1, 2, 3),
        "arp": 1, "shapes": ("triangle", "square", "square"), "lead_amp": 0.16,
        "lead": [("C5", 1), ("E5", 1), ("G5", 1.5), ("E5", 0.5), ("F5", 1), ("A5", 1), ("C6", 2), ("B5", 1),
                 ("A5", 1), ("G5", 1), ("D5", 1), ("E5", 2), ("C5", 2)],
        "drums": MARCH,
    },
    "battle": {
        "bpm": 150, "chords": [("A", "min"), ("F", "maj"), ("G", "maj"), ("E", "maj")], "bass": (0, 1, 2, 3),
        "arp": 4, "shapes": ("saw", "square", "square"), "lead_amp": 0.15,
        "lead": [("A5", 1), ("E5", 1), ("A5", 1), ("C6", 1), ("A5", 1), ("F5", 1), ("C6", 2), ("B5", 1),
                 ("G5", 1), ("D6", 2), ("B5", 1), ("G#5", 1), ("E5", 2)],
        "drums": DRIVE,
    },
    "battle_climax": {
        "bpm": 160, "chords": [("D", "min"), ("Bb", "maj"), ("C", "maj"), ("A", "maj")], "bass": (0, 1, 2, 3),
        "arp": 4, "shapes": ("saw", "square", "saw"), "lead_amp": 0.14, "cutoff": 5000.0,
        "lead": [("D6", 0.5), ("D6", 0.5), ("A5", 1), ("F5", 1), ("D5", 1), ("F5", 1), ("Bb5", 1), ("D6", 2),
                 ("E6", 1), ("C6", 1), ("G5", 2), ("C#6", 1), ("E6", 1), ("A5", 2)],
        "drums": {"kick": "x.x.x.x.x.x.x.x.", "snare": "....x.......x.xo", "hat": "xoxoxoxoxoxoxoxo"},
    },
    "pvp_battle": {
        "bpm": 150, "chords": [("E", "min"), ("C", "maj"), ("D", "maj"), ("B", "maj")], "bass": (0, 1, 2, 3),
        "arp": 4, "shapes": ("saw", "pulse", "square"), "lead_amp": 0.15,
        "lead": [("E5", 1), ("G5", 1), ("B5", 2), ("C6", 1), ("B5", 1), ("G5", 2), ("A5", 1), ("F#5", 1),
                 ("D5", 2), ("D#5", 1), ("F#5", 1), ("B5", 2)],
        "drums": ROCK,
    },
    "battle_win_intro": {
        "bpm": 120, "chords": [("C", "maj"), ("C", "maj")], "loop": False, "seconds": 4.0, "bass": (0,),
        "arp": 0, "shapes": ("triangle", "square", "square"), "lead_amp": 0.2,
        "lead": [("G5", 0.33), ("G5", 0.33), ("G5", 0.34), ("C6", 1), ("G5", 0.5), ("C6", 0.5), ("E6", 4)],
        "drums": {"snare": "x.oooooox.......", "kick": "x...x...x......."},
    },
    "battle_win_loop": {
        "bpm": 120, "chords": [("C", "maj"), ("A", "min"), ("F", "maj"), ("G", "maj")], "bass": (0, 1, 2, 3),
        "arp": 2, "shapes": ("triangle", "square", "triangle"),
        "lead": [("E5", 1), ("G5", 1), ("C6", 2), ("A5", 1), ("C6", 1), ("E6", 2), ("F5", 1), ("A5", 1),
                 ("C6", 2), ("B5", 1), ("D6", 1), ("G5", 2)],
        "drums": ROCK,
    },
    "battle_lose": {
        "bpm": 100, "chords": [("A", "min"), ("F", "maj"), ("E", "min")], "loop": False, "seconds": 6.0,
        "bass": (0,), "arp": 1, "pad": True, "shapes": ("sine", "triangle", "triangle"), "cutoff": 2500.0,
        "lead": [("E5", 2), ("C5", 2), ("D5", 1), ("C5", 1), ("A4", 2), ("E4", 2)],
    },
}
