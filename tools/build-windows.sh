#!/usr/bin/env bash
# Builds the Windows programs on Debian 12 by cross-compiling with MinGW-w64, and writes
# build-windows/quillmarrow-windows-x64.zip (quillmarrow.exe, quillmarrow-cli.exe,
# quillmarrow-pictures.exe, the licence and a README for Windows users) and the installer
# build-windows/quillmarrow-setup-x64.exe (NSIS) of the same programs.
#
#   tools/build-windows.sh              the programs, the zip and the installer
#   tools/build-windows.sh --tests      also the test programs (./test --windows runs them under Wine)
#   tools/build-windows.sh --without-qt every step a fresh machine takes that needs no Qt: StormLib
#                                       and GoogleTest for Windows, the version, the zip's README
#                                       and the installer script (built over stand-in programs into
#                                       the cache); ./test runs it in an empty cache
#
# Debian has no Qt for MinGW, so the first run builds a static Qt 6.4 (qtbase only) from Debian's
# own qt6-base source: about 1100 build steps, 60 to 120 minutes on two cores. It lands in a cache
# outside the tree; later runs reuse it, and StormLib and GoogleTest too. Each part in the cache is
# stamped with what made it (its source's version and its step of this script, flags included):
# a part whose stamp differs from what this script would make now is built again.
#   QUILLMARROW_CACHE  the cache (default ~/.cache/quillmarrow)
#   STORMLIB_SOURCE    StormLib's 9.22 release tarball (default: third_party/StormLib-9.22.tar.gz
#                      in the project, else ../shared/third_party/ beside it). Without one, Debian's
#                      own stormlib source package of the same release is fetched, as Qt's is.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="$(nproc 2>/dev/null || echo 2)"
with_tests=OFF
with_qt=ON
case "${1:-}" in
  "") ;;
  --tests) with_tests=ON ;;
  --without-qt) with_qt=OFF with_tests=ON ;;
  *) echo "usage: tools/build-windows.sh [--tests | --without-qt]" >&2; exit 2 ;;
esac

cache="${QUILLMARROW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmarrow}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
stormlib_source="${STORMLIB_SOURCE:-}"
if [ -z "$stormlib_source" ]; then
  stormlib_source="$root/third_party/StormLib-9.22.tar.gz"
  [ -f "$stormlib_source" ] || [ ! -f "$root/../shared/third_party/StormLib-9.22.tar.gz" ] ||
    stormlib_source="$root/../shared/third_party/StormLib-9.22.tar.gz"
fi
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
qt_version=6.4.2

# Where the script is, and on failure which step failed and how to go on from there.
current_step="starting"
step() {
  current_step="$*"
  printf '\n== %s\n' "$*"
}
on_failure() {
  local status=$1
  {
    printf '\n== tools/build-windows.sh stopped: the step "%s" failed (exit %s).\n' "$current_step" "$status"
    printf 'What it printed above says why. Mend that and run the same command again: the parts\n'
    printf 'finished before it are kept in %s and are not built again.\n' "$cache"
  } >&2
}
trap 'status=$?; [ "$status" = 0 ] || on_failure "$status"' EXIT

# A part of the cache is current when its stamp says it was made from exactly what this script
# would make it from now; a part without a stamp (or an older script's) is built again.
stamp_is() { [ -f "$1/.stamp" ] && [ "$(cat "$1/.stamp")" = "$2" ]; }
# What a step is made from: its inputs, the compiler, the toolchain file and the step's own text.
recipe() {
  local function_name="$1"
  shift
  printf '%s\n' "$@"
  x86_64-w64-mingw32-g++-posix --version | head -n 1
  sha256sum <"$toolchain" | cut -c1-64
  declare -f "$function_name"
}

# Fetches and unpacks one of Debian's own source packages into a folder, through a deb-src list
# kept only while it is fetched; false when it cannot be had.
debian_source() {
  local package="$1" into="$2" list=/etc/apt/sources.list.d/quillmarrow-deb-src.sources fetched=0
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq || true
  (cd "$into" && apt-get source -qq "$package") && fetched=1
  $sudo rm -f "$list"
  $sudo apt-get update -qq || true
  [ "$fetched" = 1 ]
}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# The one folder directly inside a work folder whose name matches, never the work folder itself.
unpacked() { find "$1" -mindepth 1 -maxdepth 1 -type d \( "${@:2}" \) | sort | head -n 1; }

# --- What the cross build needs from Debian -------------------------------------------------------
step "Checking the tools"
if [ "$with_qt" = ON ]; then
  tools/ensure-deps.sh --windows
  host_qt="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
  case "$host_qt" in
    "$qt_version"*) ;;
    *) echo "The host's Qt is $host_qt; the Windows Qt is built from the same source, $qt_version." >&2
       exit 1 ;;
  esac
else
  tools/ensure-deps.sh --cross
fi

# --- Qt, static, for MinGW ------------------------------------------------------------------------
# Only what the programs and their tests use. OpenGL stays on: the Windows platform plugin of 6.4.2
# does not compile without it. Tablet events are off because Debian's source leaves out the header
# the Windows plugin needs for them.
build_qt() {
  local work="$cache/qt-work" source_dir
  rm -rf "$qt_prefix" "$work/build"
  mkdir -p "$work"
  source_dir="$(unpacked "$work" -name 'qt6-base-*')"
  if [ -z "$source_dir" ]; then
    debian_source "qt6-base=$host_qt" "$work"
    source_dir="$(unpacked "$work" -name 'qt6-base-*')"
  fi
  cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib_selfcover=OFF \
    -DFEATURE_sql_sqlite=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  # Ninja's own progress line ([n/1100]) is the progress report.
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build" >/dev/null
  rm -rf "$work/build"
}
qt_prefix="$cache/qt-$qt_version-mingw-static"
if [ "$with_qt" = ON ]; then
  qt_stamp="$(recipe build_qt "qt6-base $host_qt")"
  if stamp_is "$qt_prefix" "$qt_stamp"; then
    echo "Qt $qt_version for Windows: up to date in $qt_prefix"
  else
    step "Building Qt $qt_version for Windows into $qt_prefix (once; 60 to 120 minutes on two cores)"
    build_qt
    printf '%s\n' "$qt_stamp" >"$qt_prefix/.stamp"
  fi
fi

# --- StormLib, with wide (UNICODE) paths ----------------------------------------------------------
build_stormlib() {
  local work="$cache/stormlib-work" src
  rm -rf "$work" "$storm_prefix" && mkdir -p "$work"
  if [ -f "$stormlib_source" ]; then
    tar -xzf "$stormlib_source" -C "$work"
  elif ! debian_source "stormlib=$(dpkg-query -W -f='${Version}' libstorm-dev)" "$work"; then
    # Debian's source of the same release is the other way to it; this one can do without.
    echo "StormLib's source is missing: neither $stormlib_source nor Debian's stormlib source" >&2
    echo "package could be had. Put StormLib's 9.22 release tarball (MIT licence, the version" >&2
    echo "Debian 12 ships as libstorm-dev) there, or point STORMLIB_SOURCE at it: see" >&2
    echo "third_party/README.md." >&2
    return 1
  fi
  src="$(unpacked "$work" -name 'StormLib*' -o -name 'stormlib-*')"
  if [ ! -f "$src/CMakeLists.txt" ]; then
    echo "No StormLib source with a CMakeLists.txt was unpacked into $work." >&2
    return 1
  fi
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-DUNICODE -D_UNICODE" -DCMAKE_CXX_FLAGS="-DUNICODE -D_UNICODE" >/dev/null
  cmake --build "$work/build" --target storm --parallel "$jobs"
  mkdir -p "$storm_prefix/include" "$storm_prefix/lib"
  cp "$src/src/StormLib.h" "$src/src/StormPort.h" "$storm_prefix/include/"
  cp "$work/build/libstorm.a" "$storm_prefix/lib/"
  rm -rf "$work"
}
storm_prefix="$cache/stormlib-9.22-mingw"
if [ -f "$stormlib_source" ]; then
  storm_from="StormLib tarball $(sha256sum <"$stormlib_source" | cut -c1-64)"
else
  storm_from="Debian stormlib $(dpkg-query -W -f='${Version}' libstorm-dev)"
fi
storm_stamp="$(recipe build_stormlib "$storm_from")"
if stamp_is "$storm_prefix" "$storm_stamp"; then
  echo "StormLib for Windows: up to date in $storm_prefix"
else
  step "Building StormLib for Windows into $storm_prefix"
  build_stormlib
  printf '%s\n' "$storm_stamp" >"$storm_prefix/.stamp"
fi

# --- GoogleTest from Debian's source; CLI11 and nlohmann-json are headers -------------------------
build_googletest() {
  local work="$cache/googletest-work"
  rm -rf "$work" "$gtest_prefix"
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF \
    -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$work" --parallel "$jobs"
  cmake --install "$work" >/dev/null
  rm -rf "$work"
}
gtest_prefix="$cache/googletest-mingw"
if [ "$with_tests" = ON ]; then
  gtest_stamp="$(recipe build_googletest "googletest $(dpkg-query -W -f='${Version}' googletest)")"
  if stamp_is "$gtest_prefix" "$gtest_stamp"; then
    echo "GoogleTest for Windows: up to date in $gtest_prefix"
  else
    step "Building GoogleTest for Windows into $gtest_prefix"
    build_googletest
    printf '%s\n' "$gtest_stamp" >"$gtest_prefix/.stamp"
  fi
fi
headers_prefix="$cache/headers"
rm -rf "$headers_prefix" && mkdir -p "$headers_prefix/include" "$headers_prefix/share/cmake"
cp -r /usr/include/CLI /usr/include/nlohmann "$headers_prefix/include/"
cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$headers_prefix/share/cmake/"

# --- What the zip and the installer hold beside the programs --------------------------------------
step "Reading the version"
# The project's one version, as CMake gives it to the programs.
version="$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)"
if [ -z "$version" ]; then
  echo "No version in CMakeLists.txt's project()." >&2
  exit 1
fi
echo "Version $version"
# The zip's README for Windows users, with the version and Windows' line ends.
write_readme() { sed -e "s/@VERSION@/$version/" -e 's/$/\r/' data/windows/README-Windows.txt >"$1/README.txt"; }
# The installer of the programs in a folder.
write_installer() {
  makensis -V2 -DVERSION="$version" -DSTAGE="$1" -DSOURCE="$root" -DOUTFILE="$2" data/windows/quillmarrow.nsi
}

if [ "$with_qt" = OFF ]; then
  # The installer script and the README over stand-ins for the programs: what a fresh machine's
  # build would pack, checked before two hours of Qt.
  step "Building the installer over stand-in programs"
  stage="$cache/stand-in/Quillmarrow"
  rm -rf "$cache/stand-in" && mkdir -p "$stage"
  for exe in quillmarrow quillmarrow-cli quillmarrow-pictures; do printf 'MZ' >"$stage/$exe.exe"; done
  cp LICENSE "$stage/LICENSE.txt"
  write_readme "$stage"
  write_installer "$stage" "$cache/stand-in/quillmarrow-setup-x64.exe"
  ls -l "$cache/stand-in/quillmarrow-setup-x64.exe"
  exit 0
fi

# --- The programs ---------------------------------------------------------------------------------
# Wine runs the test programs (and lists their tests at build time) in a prefix of its own.
export WINEDEBUG="${WINEDEBUG:--all}" WINEPREFIX="${WINEPREFIX:-$cache/wine}"
# A program that crashes ends at once, as on Windows without its error dialog, instead of waiting
# in Wine's debugger: the picture reader's crash must reach the editor as a crash.
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
step "Preparing Wine in $WINEPREFIX"
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d false /f >/dev/null
step "Building Quillmarrow for Windows"
prefixes="$qt_prefix;$storm_prefix;$gtest_prefix;$headers_prefix"
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DQUILLMARROW_WINDOWS_PREFIXES="$prefixes" -DCMAKE_PREFIX_PATH="$prefixes" \
  -DQUILLMARROW_BUILD_TESTS="$with_tests" -DQUILLMARROW_BUILD_BENCH=OFF >/dev/null
cmake --build build-windows --parallel "$jobs"

step "Packing build-windows/quillmarrow-windows-x64.zip"
stage=build-windows/zip/Quillmarrow
rm -rf build-windows/zip && mkdir -p "$stage"
cp build-windows/quillmarrow.exe build-windows/quillmarrow-cli.exe build-windows/quillmarrow-pictures.exe "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe
cp LICENSE "$stage/LICENSE.txt"
write_readme "$stage"
rm -f build-windows/quillmarrow-windows-x64.zip
(cd build-windows/zip && zip -q -r ../quillmarrow-windows-x64.zip Quillmarrow)
# The programs stand alone: nothing but Windows' own DLLs may be imported.
for exe in "$stage"/*.exe; do
  foreign="$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' |
    grep -viE '^(dwrite|shcore|d2d1|kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|uuid|comdlg32|winmm|imm32|ws2_32|version|dwmapi|uxtheme|shlwapi|netapi32|userenv|wtsapi32|setupapi|winspool\.drv|wininet|mpr|opengl32|d3d9|d3d11|dxgi|dxguid|authz|rpcrt4|crypt32|bcrypt|msvcrt|api-ms-win-.*)\.dll$' || true)"
  if [ -n "$foreign" ]; then
    echo "$(basename "$exe") needs DLLs that are not part of Windows: $foreign" >&2
    exit 1
  fi
done
ls -l build-windows/quillmarrow-windows-x64.zip

step "Building the installer build-windows/quillmarrow-setup-x64.exe"
write_installer "$root/$stage" "$root/build-windows/quillmarrow-setup-x64.exe"
ls -l build-windows/quillmarrow-setup-x64.exe
