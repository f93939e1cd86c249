#!/usr/bin/env bash
# The picture reader's peak memory over archives of growing size, the largest of the game's own
# size (520 MB, its tables at its end, made here and sparse where the file system allows): it
# stays the same whatever the archive's size.
# Usage: bench/archive_memory.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for megabytes in 1 64 520; do
  "$build/bench/bench_make_large_archive" "$work/DIABDAT.MPQ" "$megabytes"
  peak=$("$build/bench/bench_peak_of" "$build/quillmarrow-pictures" "$work/DIABDAT.MPQ" 2>&1 >/dev/null | tail -1)
  echo "archive of $megabytes MB: quillmarrow-pictures $peak"
done
