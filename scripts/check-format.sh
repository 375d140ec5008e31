#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it, and names the files.
# A table laid out in columns keeps its layout between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$clang_format" >/dev/null; then
  echo "format: $clang_format not found (scripts/setup.sh installs it)" >&2
  exit 2
fi

report="$(mktemp)"
files="$(mktemp)"
trap 'rm -f "$report" "$files"' EXIT
git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' >"$files"
# Batches in parallel; one batch's failure must not stop the others, so the status is read from the report.
xargs -0 -r -n 40 -P "$(nproc)" "$clang_format" --dry-run --Werror <"$files" 2>"$report" || true

mapfile -t drifting < <(sed -n 's/^\([^:[:space:]]*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*/\1/p' "$report" |
  sort -u)
if ((${#drifting[@]})); then
  echo "format: ${#drifting[@]} file(s) differ from .clang-format:"
  printf '  %s\n' "${drifting[@]}"
  echo "format: fix your changed lines with 'git clang-format', a new file with 'clang-format -i FILE'"
  exit 1
fi
if grep -q 'error' "$report"; then
  cat "$report" >&2
  exit 2
fi
echo "format: clean"
