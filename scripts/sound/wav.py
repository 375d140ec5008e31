"""Writes a mono buffer as a WAVE file of IMA ADPCM (four bits a sample, a quarter of plain 16-bit PCM).

A block of 512 bytes holds 1017 samples; at 20340 samples a second that is 10240 bytes a second
exactly, so the length read from the header (data bytes over byte rate) is the buffer's own length.
"""
import struct

from .synth import RATE

BLOCK_BYTES = 512
BLOCK_SAMPLES = (BLOCK_BYTES - 4) * 2 + 1
BYTE_RATE = RATE * BLOCK_BYTES // BLOCK_SAMPLES

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97,
    107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724, 796,
    876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428,
    4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350,
    22385, 24623, 27086, 29794, 32767,
]
INDEX_SHIFT = [-1, -1, -1, -1, 2, 4, 6, 8]


def pcm16(buf):
    return [round(max(-1.0, min(1.0, x)) * 32767.0) for x in buf]


def encode_block(samples, index):
    """One block: the first sample as it is, then a nibble per sample. Returns the bytes and the index."""
    predictor = samples[0]
    out = bytearray(struct.pack("<hBB", predictor, index, 0))
    nibbles = []
    for s in samples[1:]:
        step = STEPS[index]
        diff = s - predictor
        code = 0
        if diff < 0:
            code, diff = 8, -diff
        delta = step >> 3
        for bit, part in ((4, step), (2, step >> 1), (1, step >> 2)):
            if diff >= part:
                code |= bit
                diff -= part
                delta += part
        predictor = max(-32768, min(32767, predictor - delta if code & 8 else predictor + delta))
        index = max(0, min(88, index + INDEX_SHIFT[code & 7]))
        nibbles.append(code)
    for i in range(0, len(nibbles), 2):
        out.append(nibbles[i] | (nibbles[i + 1] << 4))
    return bytes(out), index


def encode(buf):
    if len(buf) % BLOCK_SAMPLES:
        raise ValueError("a sound's length must be a whole number of 50 ms blocks")
    samples = pcm16(buf)
    data = bytearray()
    index = 0
    for at in range(0, len(samples), BLOCK_SAMPLES):
        block, index = encode_block(samples[at:at + BLOCK_SAMPLES], index)
        data += block
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, RATE, BYTE_RATE, BLOCK_BYTES, 4, 2, BLOCK_SAMPLES)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt
    chunks += b"fact" + struct.pack("<II", 4, len(samples))
    chunks += b"data" + struct.pack("<I", len(data)) + bytes(data)
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks
