#!/usr/bin/env python3
"""Draws the sample deployment's pictures into the atlas pages (byte for byte the same each run).

Every picture is made of anti-aliased vector shapes; the atlases keep their sprite names and sizes and
only gain the page file they name. `gen_art.py [OUT]` writes under OUT (default: the assets folder),
reading the atlases from the assets folder.
"""
import json
import multiprocessing
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from art import backdrops, dragons, hud, icons, people, tutorial, ui  # noqa: E402
from art.raster import Canvas  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
FRAME = re.compile(r"^(drg|min)_(\d{4})_([a-z]+)_(\d+)$")


def hit_frames(race):
    """The frame index carrying the hit flag, per sprite animation name prefix."""
    hits = {}
    for kind in ("Dragon/drg_", "Minion/min_"):
        path = ASSETS / "SPA" / (kind + race + ".json")
        if not path.exists():
            continue
        for key, anim in json.loads(path.read_text()).items():
            if not key.startswith("_anim_"):
                continue
            for i, f in enumerate(anim.get("_frames", [])):
                if f.get("_flags", 0) & 1:
                    hits[f["_sprite"].split("#")[-1].rsplit("_", 1)[0]] = i
    return hits


def dragon_sprite(race, sprite, counts, hits):
    w, h = sprite["rect"][2], sprite["rect"][3]
    m = FRAME.match(sprite["name"])
    if not m:
        return dragons.frame(race, sprite["name"], None, 0, 1, None, w, h)
    prefix = sprite["name"].rsplit("_", 1)[0]
    return dragons.frame(race, sprite["name"], m.group(3), int(m.group(4)), counts[prefix], hits.get(prefix), w, h)


def draw_page(atlas, draw_sprite):
    width, height = atlas["textureSize"]
    page = Canvas(width, height)
    for sprite in atlas["sprites"]:
        x, y, w, h = sprite["rect"]
        picture = draw_sprite(sprite)
        if picture is not None:
            # Rectangles count from the page's bottom.
            page.paste(picture, x, height - y - h)
    return page.png()


def pack(atlas, width):
    """Shelf-packs the sprites on a page `width` wide: their places and the page's height."""
    places, x, y, shelf = {}, 0, 0, 0
    for sprite in sorted(atlas["sprites"], key=lambda s: (-s["rect"][3], s["name"])):
        w, h = sprite["rect"][2], sprite["rect"][3]
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        places[sprite["name"]] = [x, y]
        x, shelf = x + w, max(shelf, h)
    return places, y + shelf


def shared_places(atlas):
    """The names of sprites whose rectangles overlap another's: the later picture would paint over the earlier."""
    rects = sorted((s["rect"], s["name"]) for s in atlas["sprites"])
    names = []
    for i, ((x0, y0, w0, h0), a) in enumerate(rects):
        for (x1, y1, w1, h1), b in rects[i + 1:]:
            if x1 >= x0 + w0:
                break
            if y0 < y1 + h1 and y1 < y0 + h0:
                names.append(a + "/" + b)
    return names


def write_atlas(out, rel, page_rel, draw_sprite, places=None, repack=0, borders=None):
    """Draws an atlas's page; the atlas names the page, `places` moves sprites apart on it, and `borders`
    gives a sprite its slice borders."""
    text = (ASSETS / rel).read_text()
    atlas = json.loads(text)
    sliced = False
    for sprite in atlas["sprites"] if borders else ():
        border = borders(sprite)
        if border is not None and sprite.get("border") != border:
            sprite["border"], sliced = border, True
    if repack:
        # The page is too tall to load: the sprites keep their sizes on a wider, lower page.
        places, height = pack(atlas, repack)
        atlas["textureSize"] = [repack, height]
    for sprite in atlas["sprites"]:
        if places and sprite["name"] in places:
            sprite["rect"][:2] = places[sprite["name"]]
    overlapping = shared_places(atlas)
    if overlapping:
        raise SystemExit(rel + ": sprites share a place on the page: " + ", ".join(overlapping))
    (out / page_rel).parent.mkdir(parents=True, exist_ok=True)
    (out / page_rel).write_bytes(draw_page(atlas, draw_sprite))
    if atlas.get("texture") != page_rel or places or repack or sliced:
        atlas["texture"] = page_rel
        text = json.dumps(atlas, indent=2, ensure_ascii=False) + "\n"
    (out / rel).parent.mkdir(parents=True, exist_ok=True)
    (out / rel).write_text(text)


def dragon_job(args):
    out, race = args
    rel = "SpriteAtlas/Dragon/drg_" + race + ".json"
    atlas = json.loads((ASSETS / rel).read_text())
    counts = {}
    for s in atlas["sprites"]:
        counts[s["name"].rsplit("_", 1)[0]] = counts.get(s["name"].rsplit("_", 1)[0], 0) + 1
    hits = hit_frames(race)
    write_atlas(out, rel, "SpriteAtlas/Dragon/drg_" + race + "_Page.png",
                lambda s: dragon_sprite(race, s, counts, hits), places=loose_places(atlas))


def loose_places(atlas):
    """Places for the sprites outside the animation frames, side by side after the frames' top row: where
    the sample atlas put them the frames lie too, and one picture would paint over the other."""
    frames = [s["rect"] for s in atlas["sprites"] if FRAME.match(s["name"])]
    loose = [s for s in atlas["sprites"] if not FRAME.match(s["name"])]
    if not frames or not loose:
        return None
    top = max(y for _, y, _, _ in frames)
    x = max(fx + fw for fx, fy, fw, _ in frames if fy == top)
    places = {}
    for sprite in loose:
        places[sprite["name"]] = [x, top]
        x += sprite["rect"][2]
    return places


def backdrop_job(args):
    out, name = args
    rel = "SpriteAtlas/" + name + ".json"
    draw, places = backdrops.DRAWERS[name]
    write_atlas(out, rel, "SpriteAtlas/" + name + "_Page.png", draw, places)


def people_job(args):
    out, name = args
    draw = people.character_sprite if name == "Character" else people.portrait
    write_atlas(out, "SpriteAtlas/" + name + ".json", "SpriteAtlas/" + name + "_Page.png", draw,
                repack=4096 if name == "Character" else 0)


def icons_job(args):
    out, name = args
    draw = {"00_Common": ui.common, "02_MISC": hud.misc, "06_BattleB": hud.battle_b, "06_BattleP": hud.battle_p,
            "Numbers": hud.number}.get(name, icons.icon)
    # Packed afresh: the atlases gain the icons the game asks for, and no two icons share a place.
    write_atlas(out, "SpriteAtlas/" + name + ".json", "SpriteAtlas/" + name + "_Page.png", draw, repack=2048,
                borders=ui.border if name == "00_Common" else None)


def common_ui_job(out):
    write_atlas(out, "SpriteAtlas/CommonUI.json", "SpriteAtlas/CommonUI_Page.png", ui.common_ui, borders=ui.border)


def tutorial_job(out):
    write_atlas(out, "SpriteAtlas/Tutorial.json", "SpriteAtlas/Tutorial_Page.png", tutorial.picture, repack=4096)


def run(job):
    job[0](job[1])


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ASSETS
    jobs = [(dragon_job, (out, race)) for race in sorted(dragons.PALETTES)]
    jobs += [(people_job, (out, name)) for name in ("Character", "Person", "Speaker")]
    jobs += [(icons_job, (out, name)) for name in ("00_Common", "02_MISC", "05_AreanaP", "06_BattleB", "06_BattleP", "IconsB", "IconsP",
                                               "Numbers", "Pendant")]
    jobs += [(backdrop_job, (out, name)) for name in sorted(backdrops.DRAWERS)]
    jobs.append((tutorial_job, out))
    jobs.append((common_ui_job, out))
    with multiprocessing.Pool(3) as pool:
        pool.map(run, jobs)


if __name__ == "__main__":
    main()
