#!/usr/bin/env python3
"""Writes the master id enumerations whose members follow a numbering rule.

Each rule below lists an enumeration's members in declaration order; the headers under
src/foundation/MasterEnum/ are generated from them and committed. Edit a rule, run
`python3 scripts/gen_master_enums.py`, and commit the changed headers. `--check` only reports
headers that differ from their rule (exit 1), for use before committing.
"""

import argparse
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "src" / "foundation" / "MasterEnum"


def codes(prefix, numbers, digits=4):
    """Members named by their code, each valued at its code."""
    return [(f"{prefix}{n:0{digits}d}", n) for n in numbers]


def counted(prefix, code_list, digits=4, start=1):
    """Members named by their code, valued in declaration order from `start`."""
    return [(f"{prefix}{c:0{digits}d}", start + i) for i, c in enumerate(code_list)]


def span(first, last):
    return list(range(first, last + 1))


def per_level(*counts):
    """Map content ids: thousands digit = map level, last three digits = the row in the level."""
    return [level * 1000 + n for level, count in enumerate(counts, start=1) for n in span(1, count)]


# Levels per achievement kind, kinds 1..15 in value order.
ACHIEVEMENT_LEVELS = [7, 10, 10, 9, 9, 9, 9, 11, 11, 1, 1, 8, 11, 11, 7]

# The foods that code names; the other food values come from the data.
NAMED_FOODS = [("Item_0011", 1), ("Item_0081", 22), ("Item_0082", 23), ("Item_0091", 24),
               ("Item_0131", 30), ("Item_0132", 31)]


def system_flags():
    members = [("SystemFlag_GameInit", 0), ("SystemFlag_PrivacyPolicy", 1), ("SystemFlag_TreasureLot", 2)]
    members += codes("SystemFlag_", span(3, 63), 3)
    members += [(f"SystemFlag_Event{e:02d}", 63 + e) for e in span(1, 128)]
    members += [(f"SystemFlag_Tutorial{t:02d}", 191 + t) for t in span(1, 32)]
    members += [(f"SystemFlag_Episode{p:02d}", 223 + p) for p in span(1, 895)]
    return members + [("SystemFlag_End", 1119)]


def items():
    members = list(NAMED_FOODS)
    members += codes("Item_", span(401, 441))  # dragon treasures: race sequence number + 400
    members += codes("Item_", [501, 502])  # money, daily points
    members += codes("Item_", span(601, 699))  # breeder accessories: accessory id + 600
    members += codes("Item_", span(701, 723))  # contract items
    members += codes("Item_", span(801, 803) + span(811, 813) + span(821, 823))  # treasure maps
    members += codes("Item_", [900, 950])  # the present, the pendant
    return members


def areana():
    swapped = {10: 11, 11: 10, 12: 14, 14: 12}
    return [(f"Areana_{c:04d}", swapped.get(c, c)) for c in span(1, 16)]


ADV_CODES = [101, 102, 103, 201, 202, 203, 301, 302, 303, 401, 402, 403, 501, 502, 503, 601, 602, 603, 701, 702,
             703, 801, 901, 1001]

# Enumerations whose listed members do not reach MaxNum: the data holds the rest.
PARTIAL = {"Item"}

# name -> (comment, members, has None, MaxNum)
ENUMS = {
    "Accessory": ("Item id = accessory id + 600.", codes("Accessory_", span(1, 99)), True, 100),
    "Achievement": ("Kind x 100 + level.",
                    codes("Achievement_", [k * 100 + lv for k, n in enumerate(ACHIEVEMENT_LEVELS, 1)
                                           for lv in span(1, n)]), True, 1508),
    "ADV": ("Adventure_ + LLCC (location, course), numbered in declaration order (not by the code).",
            counted("Adventure_", ADV_CODES), True, 25),
    "ADVRareCave": ("", codes("ADVRareCave_", [101, 201, 301]), True, 302),
    "Areana": ("The value is the code except for Areana_0010, 0011, 0012 and 0014.", areana(), True, 17),
    "ChampionShip": ("", codes("ChampionShip_", span(1, 51)), True, 52),
    "DragonPersonality": ("", codes("Personality_", span(1, 25)), True, 26),
    "DragonRaceCategory": ("", codes("RaceCategory_", span(1, 17)), True, 18),
    "EventBattle": ("", codes("EventBattle_", span(1, 922)), True, 923),
    "EventReward": ("", codes("EventReward_", span(1, 143)), True, 144),
    "ExAreana": ("", codes("ExAreana_", span(1, 18)), True, 19),
    "Item": ("Foods are 1..31 in declaration order, not their codes; only the foods that code names have\n"
             "members. Book ids (1000 + special, 2000 + ability) come from the category table's block start.",
             items(), True, 2944),
    "MapAbility": ("Map level x 1000 + row in the level.", codes("MapAbility_", per_level(24, 33, 27)), True, 3028),
    "MapBalloon": ("Category x 100 + map level.", codes("MapBalloon_", [c * 100 + lv for c in span(1, 3)
                                                                        for lv in span(1, 3)]), True, 304),
    "MapCave": ("Map level x 1000 + row in the level; the adventure result treats the named cave specially.",
                codes("MapCave_", per_level(7, 14))
                + [("MapCave_Morshmydeath", 3001)] + codes("MapCave_", span(3002, 3028)), True, 3029),
    "MapItem": ("Map level x 1000 + row in the level.", codes("MapItem_", per_level(20, 21, 27)), True, 3028),
    "MapSpecial": ("Map level x 1000 + row in the level.", codes("MapSpecial_", per_level(21, 30, 21)), True, 3022),
    "MapStatus": ("Map level x 1000 + row in the level.", codes("MapStatus_", per_level(20, 20, 20)), True, 3021),
    "Person": ("Person_001 is the boy breeder and Person_002 the girl breeder.", codes("Person_", span(1, 38), 3),
               True, 39),
    "PersonHelp": ("", codes("PersonHelp_", span(1, 157)), True, 158),
    "PvPRankReward": ("One row per PvP rank; no None: row 0 is the reward of rank 0.",
                      codes("PvPRankReward_", span(0, 7)), False, 8),
    "PvPReward": ("", codes("PvPReward_", span(1, 1504)), True, 1505),
    "Rod": ("Rod_0201..Rod_0226 are 41..66; the others are their code.",
            codes("Rod_", span(1, 40)) + counted("Rod_", span(201, 226), start=41) + codes("Rod_", [9998, 9999]),
            True, 10000),
    "RodEffect": ("", codes("RodEffect_", span(1, 62)), True, 63),
    "RodSmithEventReward": ("No None; the rod-smith steps are read by position, not by id.",
                            codes("RodSmithEventReward_", [1]), False, 2),
    "StComment": ("", codes("StComment_", span(1, 75)), True, 76),
    "SystemFlag": ("The bits of the saved flag buffer: system flags 0..63, event e at 63 + e, tutorial t at\n"
                   "191 + t, episode p at 223 + p. No None.", system_flags(), False, 1120),
    "Tips": ("Kind x 100 + number.",
             codes("Tips_", span(1, 34) + span(101, 119) + span(201, 233) + span(301, 319)), True, 320),
    "TreasureEffect": ("", codes("TreasureEffect_", span(1, 4)), True, 5),
    "TreasureLotTable": ("", codes("TreasureLotTable_", span(1, 30)), True, 31),
    "Tutorial": ("", codes("Tutorial_", span(1, 26), 3), True, 27),
}


def header(name, comment, members, has_none, max_num):
    values = [v for _, v in members]
    assert len(set(values)) == len(values), f"{name}: two members share a value"
    assert len({n for n, _ in members}) == len(members), f"{name}: two members share a name"
    if name in PARTIAL:
        assert max_num > max(values), f"{name}: a member lies at or past MaxNum"
    else:
        assert max_num == max(values) + 1, f"{name}: MaxNum is not the largest value plus one"
    lines = ["#pragma once",
             "// Generated by scripts/gen_master_enums.py; edit its rule there, not this file.",
             "#include <cstdint>", "", "namespace MasterEnum {", ""]
    lines += [f"// {line}" for line in comment.splitlines()]
    lines.append(f"enum class {name} : int32_t {{")
    if has_none:
        lines.append("  None = 0,")
    lines += [f"  {n} = {v}," for n, v in members]
    lines += [f"  MaxNum = {max_num},", "};", "", "}  // namespace MasterEnum", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report stale headers, write nothing")
    args = parser.parse_args()
    texts = {OUT / f"{name}.h": header(name, *rule) for name, rule in ENUMS.items()}
    stale = []
    for path, text in texts.items():
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        stale.append(path.relative_to(ROOT))
        if not args.check:
            path.write_text(text, encoding="utf-8")
    for path in stale:
        print(("stale: " if args.check else "wrote: ") + str(path))
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
