#!/usr/bin/env bash
# The command line's list over many character files against cat of the same files, side by side
# in one run (alternating, medians). Usage: bench/cli_list.sh [BUILD_DIR] [FILES] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
files="${2:-10000}"
runs="${3:-9}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_make_characters" "$work/chars" "$files"
cd "$work/chars"
list=(*.CHA)
cat "${list[@]}" >/dev/null # into the page cache for both
now() { date +%s%N; }
cli=() plain=()
for ((r = 0; r < runs; r++)); do
  t0=$(now); "$build/quillmarrow-cli" list "${list[@]}" >/dev/null; t1=$(now)
  cat "${list[@]}" >/dev/null; t2=$(now)
  cli+=($(((t1 - t0) / 1000))) plain+=($(((t2 - t1) / 1000)))
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
c=$(median "${cli[@]}") p=$(median "${plain[@]}")
echo "list over $files files: quillmarrow-cli $((c / 1000)) ms, cat $((p / 1000)) ms (medians of $runs), ratio $(awk "BEGIN{printf \"%.2f\", $c/$p}")"
