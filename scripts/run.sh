#!/usr/bin/env bash
# Sets up, builds and starts the game on the sample data; options pass on to the executable. With a
# display (X11 or Wayland) the game opens in a window unless --headless is given; without one it runs
# in the text front end unless --window is given (then drawn offscreen, for --screenshot).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
stage "setup: Debian packages"
bash scripts/setup.sh
configure release
build release --target scalegrove
data_dir="${SCALEGROVE_DATA_DIR:-build/run-data}"
mkdir -p "$data_dir"
stage "run: data folder $data_dir (see the README for its files)"
front=()
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && [[ " $* " != *" --headless "* ]] && [[ " $* " != *" --window "* ]]; then
  front=(--window)
fi
exec build/release/scalegrove --assets assets --data-dir "$data_dir" "${front[@]}" "$@"
