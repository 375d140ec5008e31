#!/usr/bin/env bash
# Runs the art and sound generators into a scratch folder and compares every file they write with the
# committed one.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
python3 scripts/gen_art.py "$scratch"
python3 scripts/gen_sound.py "$scratch"
status=0
while IFS= read -r -d '' file; do
  rel="${file#"$scratch"/}"
  if ! cmp -s "$file" "assets/$rel"; then
    echo "assets/$rel differs from what scripts/gen_art.py or scripts/gen_sound.py makes"
    status=1
  fi
done < <(find "$scratch" -type f -print0)
exit "$status"
