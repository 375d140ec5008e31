#!/usr/bin/env python3
"""Fails on an include against the folder layering (see the README's folder table).

A file under src/<folder>/ may include a folder of a lower layer, its own folder, or, among the
subsystems, a peer. A subsystem folder that has a view/ subfolder keeps its rules apart from its
screens: its rules never include its own view/, app/ or ui/ (nor a peer's view/); its view/ may include
its rules and any peer's rules. tests/engine/ may include only the engine. Exceptions are listed in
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
    ["garden", "battle", "adventure", "arena", "pvp", "story", "menu"],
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


SCREEN_FOLDERS = ("app", "ui")


def has_view(folder):
    return RANK.get(folder) == RANK["garden"] and (ROOT / "src" / folder / "view").is_dir()


def split_allowed(relative, source_folder, header):
    """The rules-and-screens split of a subsystem folder that has a view/ subfolder."""
    parts = header.split("/")
    in_view = relative.startswith(f"src/{source_folder}/view/")
    if not in_view and has_view(source_folder) and parts[0] in SCREEN_FOLDERS:
        return f"{source_folder}'s rules include {header} of the screens"
    if RANK.get(source_folder) != RANK["garden"]:
        return None
    if len(parts) > 2 and parts[1] == "view" and has_view(parts[0]):
        if parts[0] != source_folder:
            return f"{source_folder} includes {header} of a peer's screens"
        if not in_view:
            return f"{source_folder}'s rules include {header} of its own screens"
    return None


def check_file(path, checked_folder, exceptions, used, problems):
    relative = path.relative_to(ROOT).as_posix()
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match or "/" not in match.group(1):
            continue
        header = match.group(1)
        target = header.split("/", 1)[0]
        if checked_folder == "tests/engine":
            problem = None if target == "engine" else f"{checked_folder} includes {header} of a higher layer"
        elif not allowed(checked_folder, target):
            problem = f"{checked_folder} includes {header} of a higher layer"
        else:
            problem = split_allowed(relative, checked_folder, header)
        if problem is None:
            continue
        if (relative, header) in exceptions:
            used.add((relative, header))
            continue
        problems.append(f"{relative}:{number}: {problem}")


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
