"""The sound effects, by the names the sound-effect table uses.

Short effects last 0.4 s, dragon voices 1.2 s, jingles 2.5 s and the audience's loop 8 s, the lengths
the game has always timed them by.
"""
import re

from .synth import buffer, fade_out, lowpass, noise, normalize, note, seed_of, tone

VOICE = re.compile(r"^se_dragon_voice(\d+)_(\d+)$")


def length_of(name):
    if name == "se_audience":
        return 8.0
    if VOICE.match(name):
        return 1.2
    if name.startswith("se_jingle_"):
        return 2.5
    return 0.4


def blips(b, notes, step, shape="square", amp=0.3, length=None, decay=0.08, start=0.0):
    for i, n in enumerate(notes):
        tone(b, start + i * step, length or step * 1.6, note(n), amp, shape, decay=decay)


def hit(b, seed, thump, crack, amp=1.0):
    tone(b, 0.0, 0.25, thump, 0.9 * amp, "sine", to=thump * 0.4, decay=0.07)
    noise(b, 0.0, 0.2, 0.8 * amp, seed, cutoff=crack, to=crack * 0.2, decay=0.04)


def whoosh(b, start, length, low, high, amp=0.6, seed=3):
    noise(b, start, length, amp, seed, cutoff=low, to=high, attack=length * 0.4, release=length * 0.5)


def sparkle(b, notes, step, start=0.0, amp=0.25):
    for i, n in enumerate(notes):
        tone(b, start + i * step, 0.35, note(n), amp, "sine", decay=0.09)
        tone(b, start + i * step, 0.2, note(n) * 2.0, amp * 0.3, "sine", decay=0.05)


def bell(b, start, freq, amp=0.4, decay=0.4, length=1.2):
    for ratio, part in ((1.0, 1.0), (2.76, 0.4), (5.4, 0.2)):
        tone(b, start, length, freq * ratio, amp * part, "sine", decay=decay / ratio)


def fanfare(b, melody, step, shape="square", amp=0.22, start=0.0):
    """A melody of (note, beats) with a soft fifth below; None rests."""
    t = start
    for n, beats in melody:
        if n is not None:
            length = beats * step
            tone(b, t, length, note(n), amp, shape, decay=length * 1.5, release=0.05)
            tone(b, t, length, note(n) / 1.5, amp * 0.5, "triangle", decay=length * 1.5, release=0.05)
        t += beats * step


def dragon_voice(b, kind, variant, seed):
    """A growl or cry: larger kinds sit lower; each variant a different contour."""
    base = 70.0 + (kind * 37) % 160
    contours = {1: (1.0, 1.6, 0.55), 2: (1.3, 0.8, 0.9), 3: (0.9, 1.2, 1.1)}
    rise, fall, length = contours.get(variant, contours[1])
    tone(b, 0.0, length * 0.45, base, 0.5, "saw", to=base * rise * 1.4, attack=0.04, release=0.05, vibrato=0.03,
         vibrato_rate=9.0 + kind % 5)
    tone(b, length * 0.4, length * 0.6, base * rise * 1.4, 0.5, "saw", to=base * fall, release=length * 0.4,
         vibrato=0.04, vibrato_rate=7.0 + kind % 3)
    tone(b, 0.0, length, base * 0.5, 0.25, "square", to=base * 0.5 * fall, attack=0.05, release=length * 0.5)
    noise(b, 0.0, length, 0.35, seed, cutoff=900.0 + kind * 40, to=300.0, attack=0.03, release=length * 0.5)
    lowpass(b, 1400.0 + kind * 60)


JINGLES = {
    "se_jingle_adv_finish": ([("G4", 1), ("C5", 1), ("E5", 1), ("G5", 3)], 0.13),
    "se_jingle_get_contract_item": ([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 3)], 0.12),
    "se_jingle_event_open": ([("D5", 2), ("A4", 1), ("D5", 1), ("F#5", 2), ("A5", 4)], 0.11),
    "se_jingle_medal_get": ([("E5", 1), ("G5", 1), ("B5", 1), ("E6", 4)], 0.1),
    "se_jingle_breeder_level_up": ([("C5", 1), ("D5", 1), ("E5", 1), ("G5", 1), ("C6", 4)], 0.1),
    "se_jingle_abi_level_up": ([("F4", 1), ("A4", 1), ("C5", 1), ("F5", 4)], 0.11),
    "se_jingle_sp_level_up": ([("G4", 1), ("B4", 1), ("D5", 1), ("G5", 1), ("B5", 4)], 0.09),
    "se_jingle_areana_rank_up": ([("C5", 2), ("C5", 1), ("C5", 1), ("G5", 2), ("C6", 4)], 0.1),
    "se_jingle_abi_learn": ([("A4", 1), ("C#5", 1), ("E5", 1), ("A5", 3)], 0.12),
    "se_jingle_sp_learn": ([("Bb4", 1), ("D5", 1), ("F5", 1), ("Bb5", 3)], 0.12),
    "se_jingle_get_item_dialog": ([("E5", 1), ("G#5", 1), ("B5", 1), ("E6", 3)], 0.09),
    "se_jingle_get_item_ui": ([("G5", 1), ("C6", 1), ("E6", 3)], 0.08),
    "se_jingle_food_limit_dialog": ([("E5", 1), ("C5", 1), ("A4", 1), ("C5", 3)], 0.14),
    "se_jingle_new_dest_dialog": ([("D5", 1), ("G5", 1), ("A5", 1), ("D6", 3)], 0.12),
    "se_jingle_story_dialog": ([("A4", 2), ("E5", 2), ("D5", 1), ("C#5", 1), ("A4", 4)], 0.12),
}


def audience(b):
    # Murmur: low noise swelling in waves; claps: short bright bursts. Both wrap for a seamless loop.
    for i in range(16):
        noise(b, i * 0.5, 1.4, 0.35, 100 + i, cutoff=500.0, to=700.0, attack=0.5, release=0.6, wrap=True)
    for i in range(90):
        at = (i * 0.0891 + (i * 7 % 11) * 0.013) % 8.0
        noise(b, at, 0.05, 0.25, 300 + i, cutoff=3000.0, decay=0.015, wrap=True)


def effect(name):
    b = buffer(length_of(name))
    s = seed_of(name)
    voice = VOICE.match(name)
    if voice:
        dragon_voice(b, int(voice.group(1)), int(voice.group(2)), s)
    elif name in JINGLES:
        melody, step = JINGLES[name]
        fanfare(b, melody, step)
        bell(b, sum(beats for _, beats in melody[:-1]) * step, note(melody[-1][0]), 0.2, decay=0.5, length=1.5)
    elif name == "se_audience":
        audience(b)
    else:
        SHORT[name](b, s)
    if name != "se_audience":
        fade_out(b, 0.02)
    normalize(b, 0.85)
    return b


def _special(b, s, kind):
    if kind == 1:  # fire: a roaring burst
        noise(b, 0.0, 0.4, 0.9, s, cutoff=300.0, to=2500.0, attack=0.05, release=0.2)
        tone(b, 0.0, 0.4, 90.0, 0.4, "saw", to=60.0, release=0.2)
    elif kind == 2:  # water: bubbles
        for i in range(6):
            tone(b, i * 0.055, 0.08, 500.0 + i * 90, 0.4, "sine", to=1100.0 + i * 120, decay=0.03)
    elif kind == 3:  # thunder: a crack and a buzz
        noise(b, 0.0, 0.12, 1.0, s, cutoff=6000.0, decay=0.03)
        tone(b, 0.02, 0.35, 120.0, 0.4, "square", to=80.0, decay=0.12, vibrato=0.2, vibrato_rate=30.0)
    elif kind == 4:  # wind: a rising gust
        whoosh(b, 0.0, 0.4, 400.0, 3500.0, 0.9, s)
    elif kind == 5:  # earth: a rumble
        tone(b, 0.0, 0.4, 60.0, 0.8, "triangle", to=40.0, attack=0.02, decay=0.2)
        noise(b, 0.0, 0.4, 0.6, s, cutoff=250.0, decay=0.2)
    else:  # light: a shimmering chord
        for i, n in enumerate(("E5", "G#5", "B5", "E6")):
            tone(b, i * 0.03, 0.37, note(n), 0.25, "sine", vibrato=0.01, vibrato_rate=12.0, release=0.15)


SHORT = {
    "se_decide": lambda b, s: blips(b, ["A5", "E6"], 0.06, "square", 0.25, decay=0.05),
    "se_back": lambda b, s: blips(b, ["E5", "A4"], 0.06, "square", 0.25, decay=0.05),
    "se_text": lambda b, s: tone(b, 0.0, 0.03, 1500.0, 0.2, "square", release=0.01),
    "se_page_next": lambda b, s: (whoosh(b, 0.0, 0.15, 1500.0, 5000.0, 0.5, s),
                                  tone(b, 0.1, 0.05, 1200.0, 0.15, "triangle", decay=0.02)),
    "se_buy_item": lambda b, s: blips(b, ["B5", "E6"], 0.07, "square", 0.25, length=0.3, decay=0.1),
    "se_use_item": lambda b, s: sparkle(b, ["C6", "E6", "G6"], 0.05),
    "se_item_equip": lambda b, s: (tone(b, 0.0, 0.3, 1500.0, 0.4, "sine", decay=0.06),
                                   tone(b, 0.0, 0.3, 2310.0, 0.3, "sine", decay=0.04),
                                   noise(b, 0.0, 0.03, 0.4, s, cutoff=6000.0, decay=0.01)),
    "se_box_fall_off": lambda b, s: (whoosh(b, 0.0, 0.35, 2000.0, 400.0, 0.5, s),
                                     tone(b, 0.0, 0.35, 700.0, 0.25, "triangle", to=200.0, release=0.1)),
    "se_box_landing": lambda b, s: hit(b, s, 130.0, 900.0, 0.8),
    "se_treasure_box_bounds": lambda b, s: (hit(b, s, 160.0, 1400.0, 0.6),
                                            tone(b, 0.12, 0.2, 180.0, 0.3, "sine", to=90.0, decay=0.05)),
    "se_count_up": lambda b, s: tone(b, 0.0, 0.05, 1400.0, 0.25, "square", release=0.02),
    "se_count_down": lambda b, s: tone(b, 0.0, 0.06, 700.0, 0.25, "square", release=0.02),
    "se_dragon_landing": lambda b, s: hit(b, s, 80.0, 500.0),
    "se_dragon_landing_wing": lambda b, s: (whoosh(b, 0.0, 0.12, 300.0, 900.0, 0.6, s),
                                            whoosh(b, 0.14, 0.12, 300.0, 900.0, 0.6, s + 1),
                                            hit(b, s, 90.0, 500.0, 0.6)),
    "se_attack1": lambda b, s: hit(b, s, 150.0, 3000.0),
    "se_attack2": lambda b, s: (whoosh(b, 0.0, 0.08, 1000.0, 4000.0, 0.5, s), hit(b, s + 1, 120.0, 2500.0)),
    "se_attack3": lambda b, s: (hit(b, s, 100.0, 2000.0), hit(b, s + 2, 140.0, 4000.0, 0.5)),
    "se_critical_hit": lambda b, s: (noise(b, 0.0, 0.06, 1.0, s, cutoff=8000.0, decay=0.02),
                                     hit(b, s + 1, 90.0, 3500.0), bell(b, 0.0, 1200.0, 0.2, 0.1, 0.4)),
    "se_guard_attack": lambda b, s: (bell(b, 0.0, 700.0, 0.45, 0.3, 0.4), hit(b, s, 200.0, 3000.0, 0.4)),
    "se_special_ready_to_use": lambda b, s: sparkle(b, ["E6", "B6", "E7"], 0.06, amp=0.2),
    "se_special_perform": lambda b, s: (tone(b, 0.0, 0.4, 200.0, 0.35, "saw", to=1200.0, release=0.1),
                                        whoosh(b, 0.0, 0.4, 500.0, 5000.0, 0.4, s), lowpass(b, 3000.0)),
    "se_ability_perform": lambda b, s: (sparkle(b, ["G5", "D6"], 0.07), bell(b, 0.0, 1568.0, 0.15, 0.2, 0.4)),
    "se_rod_perform": lambda b, s: (tone(b, 0.0, 0.35, 600.0, 0.3, "triangle", to=1800.0, vibrato=0.02,
                                         vibrato_rate=15.0, release=0.1), sparkle(b, ["A6"], 0.1, 0.2)),
    "se_rod_burst_perform": lambda b, s: (tone(b, 0.0, 0.4, 300.0, 0.3, "saw", to=2000.0, release=0.15),
                                          hit(b, s, 70.0, 1500.0, 0.8), lowpass(b, 3500.0)),
    "se_good_status_effect": lambda b, s: sparkle(b, ["C5", "E5", "G5", "C6"], 0.06),
    "se_bad_status_effect": lambda b, s: blips(b, ["F#4", "C4", "F#3"], 0.09, "saw", 0.25, decay=0.1),
    "se_hp_heal": lambda b, s: (sparkle(b, ["G5", "B5", "D6", "G6"], 0.07, amp=0.2),
                                tone(b, 0.0, 0.4, 400.0, 0.15, "sine", to=800.0, release=0.2)),
    "se_todome": lambda b, s: (noise(b, 0.0, 0.08, 1.0, s, cutoff=9000.0, decay=0.03),
                               tone(b, 0.0, 0.4, 70.0, 1.0, "sine", to=30.0, decay=0.15),
                               noise(b, 0.0, 0.4, 0.6, s + 1, cutoff=700.0, to=150.0, decay=0.15)),
    "se_battle_start": lambda b, s: (fanfare(b, [("C4", 1), ("G4", 1), ("C5", 4)], 0.06, "saw", 0.25),
                                     lowpass(b, 2500.0)),
    "se_battle_clear": lambda b, s: fanfare(b, [("G4", 1), ("C5", 1), ("E5", 1), ("G5", 3)], 0.05),
    "se_battle_death_light_in": lambda b, s: (tone(b, 0.0, 0.4, 300.0, 0.3, "sine", to=1500.0, attack=0.2,
                                                   release=0.1), whoosh(b, 0.0, 0.4, 500.0, 4000.0, 0.3, s)),
    "se_battle_death_light_out": lambda b, s: (tone(b, 0.0, 0.4, 1500.0, 0.3, "sine", to=200.0, release=0.2),
                                               whoosh(b, 0.0, 0.4, 4000.0, 400.0, 0.3, s)),
    "se_adv_tap": lambda b, s: tone(b, 0.0, 0.06, 900.0, 0.3, "sine", to=1300.0, decay=0.02),
    "se_adv_balloon_burst": lambda b, s: (noise(b, 0.0, 0.08, 1.0, s, cutoff=5000.0, decay=0.015),
                                          tone(b, 0.0, 0.1, 1800.0, 0.3, "sine", to=600.0, decay=0.03),
                                          sparkle(b, ["C7", "G6"], 0.05, 0.06, 0.1)),
    "se_open_rare_adv_dest": lambda b, s: sparkle(b, ["D6", "F#6", "A6", "D7"], 0.05, amp=0.22),
    "se_bskill_level_up": lambda b, s: blips(b, ["C5", "E5", "G5", "C6"], 0.06, "triangle", 0.35, decay=0.1),
    "se_use_adv_item": lambda b, s: (tone(b, 0.0, 0.3, 500.0, 0.25, "triangle", to=1500.0, vibrato=0.03,
                                          vibrato_rate=20.0, release=0.1), sparkle(b, ["E6", "A6"], 0.08, 0.15)),
    "se_event_title_appear": lambda b, s: (bell(b, 0.0, 220.0, 0.6, 0.5, 0.4), whoosh(b, 0.0, 0.3, 800.0, 3000.0,
                                                                                     0.3, s)),
    "se_sway_back": lambda b, s: whoosh(b, 0.0, 0.25, 2500.0, 600.0, 0.7, s),
    "se_balloon_appear": lambda b, s: tone(b, 0.0, 0.25, 400.0, 0.4, "sine", to=900.0, vibrato=0.05,
                                           vibrato_rate=18.0, release=0.08),
    "se_camera_shutter": lambda b, s: (noise(b, 0.0, 0.03, 0.8, s, cutoff=7000.0, decay=0.008),
                                       noise(b, 0.09, 0.05, 0.7, s + 1, cutoff=4000.0, decay=0.015),
                                       tone(b, 0.09, 0.05, 2500.0, 0.15, "square", decay=0.01)),
    "se_result_pvp_star_get": lambda b, s: sparkle(b, ["A5", "E6", "A6"], 0.06),
    "se_result_pvp_star_lose": lambda b, s: blips(b, ["E5", "C5", "A4"], 0.08, "triangle", 0.35, decay=0.12),
    "se_result_pvp_rank_up": lambda b, s: blips(b, ["C5", "G5", "C6", "E6"], 0.05, "square", 0.22),
    "se_result_pvp_rank_down": lambda b, s: blips(b, ["A4", "F4", "D4", "A3"], 0.07, "triangle", 0.35),
}
SHORT.update({"se_special%d" % k: (lambda k: lambda b, s: _special(b, s, k))(k) for k in range(1, 7)})
