#!/usr/bin/env bash
# Sets up, builds and starts the game on the sample data; options pass on to the executable.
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
exec build/release/scalegrove --assets assets --data-dir "$data_dir" "$@"
