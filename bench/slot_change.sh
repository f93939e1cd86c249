#!/usr/bin/env bash
# Runs the slot-change benchmark over (a) the example file and (b) 40 named inventory records,
# from (c) an empty working folder and (d) one holding 3000 files, and prints a table. Where
# valgrind is present it also counts the instructions of one change with callgrind.
# Usage: bench/slot_change.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rounds="${2:-40}"
bench="$build/bench/bench_slot_change"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty" "$work/crowded"
for i in $(seq 1 3000); do : >"$work/crowded/file$i.txt"; done

printf '%-16s %-14s %s\n' "character" "folder" "result"
for file in "$root/examples/hero.CHA" --full-inventory; do
  for folder in empty crowded; do
    name=$([ "$file" = --full-inventory ] && echo "40 records" || echo "hero.CHA")
    line=$(cd "$work/$folder" && "$bench" "$file" "$rounds" 2>/dev/null)
    if command -v valgrind >/dev/null 2>&1; then
      out="$work/callgrind.out"
      (cd "$work/$folder" && valgrind --tool=callgrind --callgrind-out-file="$out" \
        --toggle-collect='*StepThroughAllSlots*' "$bench" "$file" 1 >/dev/null 2>&1)
      total=$(grep -E '^(summary|totals):' "$out" | head -1 | awk '{print $2}')
      # Two passes of 55 changes were collected: the warm-up and the one round.
      line="$line, $((total / 110)) instructions per change"
    fi
    printf '%-16s %-14s %s\n' "$name" "$folder" "$line"
  done
done
