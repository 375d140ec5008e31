#!/usr/bin/env bash
# Sets up, builds and starts the game on the sample data; options pass on to the executable. With a
# display (X11 or Wayland) the game opens in a window unless --headless is given; without one it runs
# in the text front end unless --window is given (then drawn offscreen, for --screenshot). The local
# match server runs beside the game on the sample deployment's PvP host (127.0.0.1:8787) and stops
# with it; its log and state are in the data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
stage "setup: Debian packages"
bash scripts/setup.sh
configure release
build release --target scalegrove --target match-server
data_dir="${SCALEGROVE_DATA_DIR:-build/run-data}"
mkdir -p "$data_dir"
stage "run: data folder $data_dir (see the README for its files)"
front=()
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]] && [[ " $* " != *" --headless "* ]] && [[ " $* " != *" --window "* ]]; then
  front=(--window)
fi
build/release/tools/match-server/match-server --port "${SCALEGROVE_MATCH_PORT:-8787}" \
  --state "$data_dir/match-server.json" --master-data assets/Data/MasterData >"$data_dir/match-server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
status=0
build/release/scalegrove --assets assets --data-dir "$data_dir" "${front[@]}" "$@" || status=$?
exit "$status"
