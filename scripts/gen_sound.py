#!/usr/bin/env python3
"""Makes the sample deployment's sounds: every sound effect and piece of music the master data names,
as WAVE files under Audio/SE and Audio/BGM (byte for byte the same each run).

`gen_sound.py [OUT]` writes under OUT (default: the assets folder), reading the names from the assets
folder's master data. A clip written here replaces the length-only clip of the same name.
"""
import json
import multiprocessing
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from sound import effects, music, wav  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def names(table):
    rows = json.loads((ASSETS / "Data/MasterData" / (table + ".json")).read_text())["recoards"]
    return sorted({row["path_"] for row in rows if row["path_"]})


def write(out, folder, name, samples):
    path = out / "Audio" / folder / (name + ".wav")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(wav.encode(samples))
    path.with_suffix(".json").unlink(missing_ok=True)


def run(job):
    out, folder, name = job
    write(out, folder, name, effects.effect(name) if folder == "SE" else music.piece(music.PIECES[name]))


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ASSETS
    jobs = [(out, "BGM", name) for name in names("BGM")] + [(out, "SE", name) for name in names("SoundEffect")]
    with multiprocessing.Pool(3) as pool:
        pool.map(run, jobs)


if __name__ == "__main__":
    main()
