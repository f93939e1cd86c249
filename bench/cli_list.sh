#!/usr/bin/env bash
# The command line's list over many character files against cat of the same files, side by side
# in one run (alternating, medians); then dump over the same files, streamed, with its peak memory.
# Usage: bench/cli_list.sh [BUILD_DIR] [FILES] [RUNS]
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

# dump streams one object a file: its peak memory does not grow with the number of files.
dumped=$("$build/bench/bench_peak_of" "$build/quillmarrow-cli" dump "${list[@]}" 2>&1 >/dev/null | tail -1)
few=$("$build/bench/bench_peak_of" "$build/quillmarrow-cli" dump "${list[@]:0:10}" 2>&1 >/dev/null | tail -1)
echo "dump over $files files: $dumped (over 10 files: $few)"
