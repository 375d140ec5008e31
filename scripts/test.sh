#!/usr/bin/env bash
# Sets up, builds and runs every test: first in the dev build, then under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
stage "setup: Debian packages"
bash scripts/setup.sh
stage "layer check"
python3 scripts/check-layers.py
stage "format check"
bash scripts/check-format.sh
jobs="$(nproc)"
for preset in dev asan; do
  configure "$preset"
  build "$preset"
  stage "test $preset"
  ctest --preset "$preset" -j "$jobs"
done
