#!/usr/bin/env bash
# Sets up, builds and runs every test: first in the dev build, then under ASan + UBSan, then (when
# clang is there) the fuzz build, each fuzzer a few seconds on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
stage "setup: Debian packages"
bash scripts/setup.sh
stage "layer check"
python3 scripts/check-layers.py
stage "format check"
bash scripts/check-format.sh
stage "art check: the generator rebuilds the committed pictures"
bash scripts/check-art.sh
jobs="$(nproc)"
for preset in dev asan; do
  configure "$preset"
  build "$preset"
  stage "test $preset"
  ctest --preset "$preset" -j "$jobs"
done
if command -v clang++ >/dev/null; then
  configure fuzz
  build fuzz
  fuzz_seconds="${SCALEGROVE_FUZZ_SECONDS:-5}"
  stage "fuzz: each target ${fuzz_seconds} s on its corpus"
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p build/fuzz-artifacts
  for target in build/fuzz/fuzz/fuzz_*; do
    name="${target##*/fuzz_}"
    # New inputs go to the scratch folder; the committed corpus is only read.
    mkdir -p "$scratch/$name"
    if ! "$target" -seed=1 -timeout=30 -max_total_time="$fuzz_seconds" -artifact_prefix="build/fuzz-artifacts/$name-" "$scratch/$name" \
      "fuzz/corpus/$name" >"$scratch/$name.log" 2>&1; then
      tail -n 40 "$scratch/$name.log"
      echo "== fuzz $name failed: its input is in build/fuzz-artifacts/; add it under fuzz/corpus/$name/ with the fix"
      exit 1
    fi
    echo "   $name: $(grep -o 'Done [0-9]* runs' "$scratch/$name.log" | tail -1)"
  done
else
  stage "fuzz: skipped (no clang++)"
fi
