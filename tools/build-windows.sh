#!/usr/bin/env bash
# Builds the Windows programs on Debian 12 by cross-compiling with MinGW-w64, and writes
# build-windows/quillmarrow-windows-x64.zip (quillmarrow.exe, quillmarrow-cli.exe,
# quillmarrow-pictures.exe, the licence and a README for Windows users) and the installer
# build-windows/quillmarrow-setup-x64.exe (NSIS) of the same programs.
#
#   tools/build-windows.sh            the programs and the zip
#   tools/build-windows.sh --tests    also the test programs (./test --windows runs them under Wine)
#
# Debian has no Qt for MinGW, so the first run builds a static Qt 6.4 (qtbase only) from Debian's
# own qt6-base source: about 1100 build steps, 40 to 70 minutes on two cores. It lands in a cache
# outside the tree, keyed by Qt's version and the options below; later runs reuse it, and
# StormLib and GoogleTest too.
#   QUILLMARROW_CACHE  the cache (default ~/.cache/quillmarrow)
#   STORMLIB_SOURCE    StormLib's 9.22 release tarball (default: third_party/StormLib-9.22.tar.gz
#                      in the project, else ../shared/third_party/ beside it). Without one, Debian's
#                      own stormlib source package of the same release is fetched, as Qt's is.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="$(nproc 2>/dev/null || echo 2)"
with_tests=OFF
[ "${1:-}" = --tests ] && with_tests=ON

cache="${QUILLMARROW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmarrow}"
stormlib_source="${STORMLIB_SOURCE:-}"
if [ -z "$stormlib_source" ]; then
  stormlib_source="$root/third_party/StormLib-9.22.tar.gz"
  [ -f "$stormlib_source" ] || [ ! -f "$root/../shared/third_party/StormLib-9.22.tar.gz" ] ||
    stormlib_source="$root/../shared/third_party/StormLib-9.22.tar.gz"
fi
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
qt_version=6.4.2

step() { printf '\n== %s\n' "$*"; }
# Fetches and unpacks one of Debian's own source packages into a folder, through a deb-src list
# kept only while it is fetched; false when it cannot be had.
debian_source() {
  local package="$1" into="$2" list=/etc/apt/sources.list.d/quillmarrow-deb-src.sources fetched=0
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    $sudo tee "$list" >/dev/null
  trap '$sudo rm -f "$list"' EXIT
  $sudo apt-get update -qq
  (cd "$into" && apt-get source -qq "$package") && fetched=1
  $sudo rm -f "$list"
  $sudo apt-get update -qq || true
  trap - EXIT
  [ "$fetched" = 1 ]
}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# --- What the cross build needs from Debian -------------------------------------------------------
step "Checking the tools"
tools/ensure-deps.sh --windows
host_qt="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
case "$host_qt" in
  "$qt_version"*) ;;
  *) echo "The host's Qt is $host_qt; the Windows Qt is built from the same source, $qt_version." >&2
     exit 1 ;;
esac

# --- Qt, static, for MinGW ------------------------------------------------------------------------
# Only what the programs and their tests use. OpenGL stays on: the Windows platform plugin of 6.4.2
# does not compile without it. Tablet events are off because Debian's source leaves out the header
# the Windows plugin needs for them.
qt_options=(
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib_selfcover=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)
qt_key="$(printf '%s\n' "$qt_version" "${qt_options[@]}" | sha256sum | cut -c1-10)"
qt_prefix="$cache/qt-$qt_version-mingw-static-$qt_key"
if [ ! -f "$qt_prefix/.complete" ]; then
  step "Building Qt $qt_version for Windows into $qt_prefix (once; 40 to 70 minutes on two cores)"
  work="$cache/qt-$qt_version-work"
  mkdir -p "$work"
  source_dir="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
  if [ -z "$source_dir" ]; then
    debian_source "qt6-base=$host_qt" "$work"
    source_dir="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
  fi
  cmake -S "$source_dir" -B "$work/build-$qt_key" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}"
  # Ninja's own progress line ([n/1100]) is the progress report.
  cmake --build "$work/build-$qt_key" --parallel "$jobs"
  cmake --install "$work/build-$qt_key" >/dev/null
  touch "$qt_prefix/.complete"
fi

# --- StormLib, with wide (UNICODE) paths ----------------------------------------------------------
storm_prefix="$cache/stormlib-9.22-mingw"
if [ ! -f "$storm_prefix/.complete" ]; then
  step "Building StormLib for Windows"
  work="$cache/stormlib-work"
  rm -rf "$work" && mkdir -p "$work"
  if [ -f "$stormlib_source" ]; then
    tar -xzf "$stormlib_source" -C "$work"
  elif ! debian_source "stormlib=$(dpkg-query -W -f='${Version}' libstorm-dev)" "$work"; then
    # Debian's source of the same release is the other way to it; this one can do without.
    echo "StormLib's source is missing: neither $stormlib_source nor Debian's stormlib source" >&2
    echo "package could be had. Put StormLib's 9.22 release tarball (MIT licence, the version" >&2
    echo "Debian 12 ships as libstorm-dev) there, or point STORMLIB_SOURCE at it: see" >&2
    echo "third_party/README.md." >&2
    exit 1
  fi
  src="$(find "$work" -maxdepth 1 -type d \( -name 'StormLib*' -o -name 'stormlib-*' \) | head -n1)"
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-DUNICODE -D_UNICODE" -DCMAKE_CXX_FLAGS="-DUNICODE -D_UNICODE" >/dev/null
  cmake --build "$work/build" --target storm --parallel "$jobs"
  mkdir -p "$storm_prefix/include" "$storm_prefix/lib"
  cp "$src/src/StormLib.h" "$src/src/StormPort.h" "$storm_prefix/include/"
  cp "$work/build/libstorm.a" "$storm_prefix/lib/"
  touch "$storm_prefix/.complete"
fi

# --- GoogleTest from Debian's source; CLI11 and nlohmann-json are headers -------------------------
gtest_prefix="$cache/googletest-mingw"
if [ "$with_tests" = ON ] && [ ! -f "$gtest_prefix/.complete" ]; then
  step "Building GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$cache/googletest-work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF \
    -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$cache/googletest-work" --parallel "$jobs"
  cmake --install "$cache/googletest-work" >/dev/null
  touch "$gtest_prefix/.complete"
fi
headers_prefix="$cache/headers"
rm -rf "$headers_prefix" && mkdir -p "$headers_prefix/include" "$headers_prefix/share/cmake"
cp -r /usr/include/CLI /usr/include/nlohmann "$headers_prefix/include/"
cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$headers_prefix/share/cmake/"

# --- The programs ---------------------------------------------------------------------------------
# Wine runs the test programs (and lists their tests at build time) in a prefix of its own.
export WINEDEBUG="${WINEDEBUG:--all}" WINEPREFIX="${WINEPREFIX:-$cache/wine}"
# A program that crashes ends at once, as on Windows without its error dialog, instead of waiting
# in Wine's debugger: the picture reader's crash must reach the editor as a crash.
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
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
version="$(sed -n 's/^#define QUILLMARROW_VERSION_TEXT "\(.*\)"$/\1/p' build-windows/generated/app_version.h)"
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' data/windows/README-Windows.txt >"$stage/README.txt"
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
makensis -V2 -DVERSION="$version" -DSTAGE="$root/$stage" -DSOURCE="$root" \
  -DOUTFILE="$root/build-windows/quillmarrow-setup-x64.exe" data/windows/quillmarrow.nsi
ls -l build-windows/quillmarrow-setup-x64.exe
