#!/usr/bin/env python3
"""Fails on an include against the folder layering (see the README's folder table).

A file under src/<folder>/ may include a folder of a lower layer, its own folder, or, among the
subsystems, a peer. tests/engine/ may include only the engine. Exceptions are listed in
scripts/layer-exceptions.txt, one `file -> included header: reason` a line; an entry that no longer
matches an include is an error too, so the list only shrinks.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = [
    ["engine"],
    ["services"],
    ["foundation"],
    ["masterdata"],
    ["savedata"],
    ["ui"],
    ["app"],
    ["garden", "battle", "adventure", "arena", "story", "menu"],
    ["frontend"],
    ["main"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def load_exceptions(path):
    exceptions = {}
    problems = []
    if not path.exists():
        return exceptions, problems
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        match = re.fullmatch(r"(\S+)\s*->\s*(\S+)\s*:\s*(.*)", line)
        if not match or not match.group(3).strip():
            problems.append(f"{path.name}:{number}: expected 'file -> header: reason'")
            continue
        exceptions[(match.group(1), match.group(2))] = number
    return exceptions, problems


def allowed(source_folder, target_folder):
    if source_folder == target_folder or target_folder not in RANK:
        return True
    if source_folder == "services":
        return target_folder == "engine"
    source_rank, target_rank = RANK[source_folder], RANK[target_folder]
    if source_rank == RANK["garden"] and target_rank == source_rank:
        return True
    return target_rank < source_rank


def check_file(path, checked_folder, exceptions, used, problems):
    relative = path.relative_to(ROOT).as_posix()
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match or "/" not in match.group(1):
            continue
        header = match.group(1)
        target = header.split("/", 1)[0]
        ok = target == "engine" if checked_folder == "tests/engine" else allowed(checked_folder, target)
        if ok:
            continue
        if (relative, header) in exceptions:
            used.add((relative, header))
            continue
        problems.append(f"{relative}:{number}: {checked_folder} includes {header} of a higher layer")


def main():
    exceptions, problems = load_exceptions(ROOT / "scripts" / "layer-exceptions.txt")
    used = set()
    for folder in sorted((ROOT / "src").iterdir()):
        if not folder.is_dir():
            continue
        if folder.name not in RANK:
            problems.append(f"src/{folder.name}/ has no place in the layer order (scripts/check-layers.py)")
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix in (".h", ".cpp"):
                check_file(path, folder.name, exceptions, used, problems)
    for path in sorted((ROOT / "tests" / "engine").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            check_file(path, "tests/engine", exceptions, used, problems)
    for entry in sorted(set(exceptions) - used):
        problems.append(f"layer-exceptions.txt:{exceptions[entry]}: {entry[0]} -> {entry[1]} is no longer needed")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print("check-layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
