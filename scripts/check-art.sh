#!/usr/bin/env bash
# Runs the art generator into a scratch folder and compares every file it writes with the committed one.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
python3 scripts/gen_art.py "$scratch"
status=0
while IFS= read -r -d '' file; do
  rel="${file#"$scratch"/}"
  if ! cmp -s "$file" "assets/$rel"; then
    echo "assets/$rel differs from what scripts/gen_art.py draws"
    status=1
  fi
done < <(find "$scratch" -type f -print0)
exit "$status"
