#!/usr/bin/env bash
# Builds the fuzzers with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) into
# build-fuzz/, makes their seed corpora and runs each for SECONDS (default 60) one after another.
# Prints each fuzzer's runs and coverage; exits non-zero on the first crash, leak or sanitizer
# report. Usage: tools/fuzz.sh [SECONDS] [FUZZER...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
tools/ensure-deps.sh --fuzz
[ -f build-fuzz/CMakeCache.txt ] ||
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARROW_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzzers --parallel "$(nproc 2>/dev/null || echo 2)"

corpus=build-fuzz/corpus
rm -rf "$corpus"
build-fuzz/tests/fuzz/make_seed_corpus "$corpus"
fuzzers=("$@")
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(pe_resources_fuzz cel_pictures_fuzz archive_fuzz character_file_fuzz
  item_files_fuzz item_record_fuzz coded_ears_fuzz panel_fuzz item_set_json_fuzz item_knowledge_fuzz game_saves_fuzz)
export QT_QPA_PLATFORM=offscreen
# Qt and the system's libraries keep some memory to the end; the fuzzers' own code may not.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for fuzzer in "${fuzzers[@]}"; do
  log="build-fuzz/$fuzzer.log"
  # The picture readers get inputs large enough to try to blow a frame up past the game's sizes.
  extra=()
  case "$fuzzer" in archive_fuzz|cel_pictures_fuzz|game_saves_fuzz) extra=(-max_len=262144) ;; esac
  if ! "build-fuzz/tests/fuzz/$fuzzer" "${extra[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -artifact_prefix="build-fuzz/$fuzzer-" "$corpus/$fuzzer" >"$log" 2>&1; then
    tail -40 "$log"
    echo "$fuzzer: FAILED (log in $log)"
    exit 1
  fi
  echo "$fuzzer: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 |
    sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+cov: ([0-9]+) ft: ([0-9]+).*/\1 runs, coverage \2 edges, \3 features/')"
done
