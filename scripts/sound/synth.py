"""Simple synthesis into float buffers: tones with slides and envelopes, filtered noise, mixing.

A buffer is a list of floats at RATE samples a second. Everything is computed in a fixed order from
fixed seeds, so the same call gives the same samples on every run.
"""
import math

# 1017 samples make one compressed block (see wav.py): 20 blocks a second, a block every 50 ms.
RATE = 20340
TAU = 2.0 * math.pi


def buffer(seconds):
    return [0.0] * round(seconds * RATE)


def note(name):
    """The frequency of a note name such as "A4", "C#5" or "Eb3"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        steps, rest = steps + 1, rest[1:]
    elif rest[0] == "b":
        steps, rest = steps - 1, rest[1:]
    return 440.0 * 2.0 ** ((steps + 12 * (int(rest) - 4)) / 12.0)


class Noise:
    """A 32-bit xorshift generator: white noise in -1..1 from a seed."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def seed_of(text):
    """A seed from a name, the same on every run (unlike hash())."""
    s = 0
    for c in text.encode():
        s = (s * 131 + c) & 0xFFFFFFFF
    return s


def wave(shape, phase, dt):
    """One sample of a wave. Square and saw are rounded (a soft edge, few harmonics): they stay clear
    through the four-bit coding, which smears a hard edge into noise."""
    x = TAU * (phase - math.floor(phase))
    if shape == "sine":
        return math.sin(x)
    if shape == "triangle":
        p = x / TAU
        return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
    if shape == "square":
        return math.tanh(3.0 * math.sin(x)) * 1.005
    if shape == "pulse":
        return math.tanh(3.0 * (math.sin(x) + 0.5 * math.sin(2.0 * x)))
    if shape == "saw":
        harmonics = max(1, min(6, int(0.2 / dt)))
        return -0.55 * sum(math.sin(k * x) / k for k in range(1, harmonics + 1))
    raise ValueError(shape)


def envelope(t, length, attack, decay, release):
    """Rises over `attack`, falls by e every `decay` seconds (None: holds), fades over the last `release`."""
    level = min(1.0, t / attack) if attack > 0.0 else 1.0
    if decay:
        level *= math.exp(-t / decay)
    if release > 0.0 and length - t < release:
        level *= max(0.0, (length - t) / release)
    return level


def tone(buf, start, length, freq, amp=0.5, shape="sine", to=None, attack=0.004, decay=None, release=0.02,
         vibrato=0.0, vibrato_rate=6.0, wrap=False):
    """Adds a tone gliding from `freq` to `to` (exponentially). `wrap` folds what passes the end onto
    the start, so a loop's last notes ring into its first."""
    n = round(length * RATE)
    first = round(start * RATE)
    end_freq = to if to is not None else freq
    phase = 0.0
    total = len(buf)
    for i in range(n):
        t = i / RATE
        f = freq * (end_freq / freq) ** (i / n) if end_freq != freq else freq
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * t)
        phase += f / RATE
        k = first + i
        if k >= total:
            if not wrap:
                break
            k -= total
        buf[k] += amp * envelope(t, length, attack, decay, release) * wave(shape, phase, f / RATE)


def noise(buf, start, length, amp=0.5, seed=1, cutoff=4000.0, to=None, attack=0.002, decay=None, release=0.02,
          highpass=False, wrap=False):
    """Adds white noise through a one-pole filter whose cutoff glides from `cutoff` to `to`; `highpass`
    keeps what the low-pass takes away."""
    n = round(length * RATE)
    first = round(start * RATE)
    end_cut = to if to is not None else cutoff
    gen = Noise(seed)
    low = 0.0
    total = len(buf)
    for i in range(n):
        t = i / RATE
        c = cutoff * (end_cut / cutoff) ** (i / n) if end_cut != cutoff else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        x = gen.next()
        low += a * (x - low)
        y = x - low if highpass else low
        k = first + i
        if k >= total:
            if not wrap:
                break
            k -= total
        buf[k] += amp * envelope(t, length, attack, decay, release) * y


def lowpass(buf, cutoff, wrap=False):
    """A one-pole low-pass over the whole buffer (softens square and saw tones); `wrap` starts it from
    the state the buffer's end leaves, so a loop has no seam."""
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    if wrap:
        for x in buf:
            y += a * (x - y)
    for i, x in enumerate(buf):
        y += a * (x - y)
        buf[i] = y


def normalize(buf, peak):
    top = max((abs(x) for x in buf), default=0.0)
    if top > 0.0:
        scale = peak / top
        for i, x in enumerate(buf):
            buf[i] = x * scale


def fade_out(buf, seconds):
    """Ends a sound that does not loop at silence, whatever still rings at its end."""
    n = min(len(buf), round(seconds * RATE))
    for i in range(n):
        buf[len(buf) - n + i] *= (n - 1 - i) / n
