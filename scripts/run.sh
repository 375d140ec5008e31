#!/usr/bin/env bash
# Sets up, builds and starts the game on the sample data; options pass on to the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
log=build/release-build.log
if ! cmake --build --preset release --target scalegrove >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
data_dir="${SCALEGROVE_DATA_DIR:-build/run-data}"
mkdir -p "$data_dir"
[ -f "$data_dir/settings.json" ] || install -m 600 scripts/sample-settings.json "$data_dir/settings.json"
exec build/release/scalegrove --assets assets --data-dir "$data_dir" "$@"
