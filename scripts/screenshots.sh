#!/usr/bin/env bash
# Takes the README's pictures (docs/*.png) in the window, each on a fresh sample save (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/dev/scalegrove
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
shot() {
  local out=$1
  shift
  rm -rf "$scratch/data"
  "$game" sample-save --data-dir "$scratch/data" >/dev/null
  "$game" --window --lang EN --seed 1 --data-dir "$scratch/data" --screenshot "docs/$out" "$@" >/dev/null
}
# At six seconds the footer shows its turn text between two of its fades.
shot garden.png --scene Garden --frames 360
# The world map opens on its planning tutorial: two pages to read first.
next=InfoMessage/UIRoot/Canvas/Tutorial/NextButton
printf 'wait 3\ntap %s\nwait 2\ntap %s\nwait 2\n' "$next" "$next" >"$scratch/world.txt"
shot world-map.png --scene World --script "$scratch/world.txt" --frames 900
printf 'wait 1\nbattle enemy:2\nwait 9\n' >"$scratch/battle.txt"
shot battle.png --scene BattlePrepare --script "$scratch/battle.txt" --frames 1000
