#!/usr/bin/env bash
# The Windows build's way on a machine with nothing cached, as far as it goes without Qt: StormLib
# and GoogleTest built for Windows into an empty cache, the version, the zip's README and the
# installer script over stand-in programs. Then what the cache's stamps promise: a second run
# builds nothing again, and a part an older script made (another stamp, or none) is built anew.
# Usage: windows_fresh_machine.sh PROJECT VERSION
set -euo pipefail
project="$1" version="$2"
cache="$(mktemp -d)"
trap 'rm -rf "$cache"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
run() { QUILLMARROW_CACHE="$cache" "$project/tools/build-windows.sh" --without-qt >"$cache/log" 2>&1 || {
  cat "$cache/log" >&2
  # Without StormLib's tarball (third_party/, ../shared/third_party/ or STORMLIB_SOURCE) and
  # without Debian's source mirror there is nothing to build from: said, and skipped (ctest's 77).
  if grep -q "^StormLib's source is missing" "$cache/log"; then
    echo "SKIPPED: no StormLib source here; see third_party/README.md"
    exit 77
  fi
  fail "tools/build-windows.sh --without-qt failed"
}; }

run
grep -q '^== Building StormLib for Windows' "$cache/log" || fail "StormLib was not built in an empty cache"
for library in stormlib-9.22-mingw/lib/libstorm.a googletest-mingw/lib/libgtest.a; do
  [ -f "$cache/$library" ] || fail "no $library in the cache"
  x86_64-w64-mingw32-objdump -a "$cache/$library" >"$cache/members"
  grep -q 'file format pe-x86-64' "$cache/members" || fail "$library is not built for 64-bit Windows"
done
[ -f "$cache/stormlib-9.22-mingw/include/StormLib.h" ] || fail "StormLib's header is not in the cache"
[ -s "$cache/stormlib-9.22-mingw/.stamp" ] || fail "StormLib has no stamp"
[ -s "$cache/googletest-mingw/.stamp" ] || fail "GoogleTest has no stamp"
grep -q 'UNICODE' "$cache/stormlib-9.22-mingw/.stamp" || fail "StormLib's stamp does not hold its flags"
readme="$cache/stand-in/Quillmarrow/README.txt"
grep -q "$version" "$readme" || fail "the README does not carry version $version"
[ "$(head -n 1 "$readme" | od -An -c | grep -c '\\r')" = 1 ] || fail "the README has no Windows line ends"
setup="$cache/stand-in/quillmarrow-setup-x64.exe"
[ "$(head -c 2 "$setup")" = MZ ] || fail "no installer was built"

# Nothing changed: nothing is built again.
run
grep -q 'StormLib for Windows: up to date' "$cache/log" || fail "StormLib was built again with nothing changed"
grep -q 'GoogleTest for Windows: up to date' "$cache/log" || fail "GoogleTest was built again with nothing changed"

# A part an older script made: StormLib with another recipe's stamp, GoogleTest with none.
echo "made by an older script" >"$cache/stormlib-9.22-mingw/.stamp"
rm "$cache/googletest-mingw/.stamp"
touch "$cache/googletest-mingw/.complete"
run
grep -q '^== Building StormLib for Windows' "$cache/log" || fail "StormLib of another recipe was kept"
grep -q '^== Building GoogleTest for Windows' "$cache/log" || fail "GoogleTest without a stamp was kept"
echo "the fresh machine's way holds"
