#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, when it is missing.
# On systems without apt-get it only checks that the tools are on the PATH.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libgtest-dev libcli11-dev
  nlohmann-json3-dev libstorm-dev
  desktop-file-utils shared-mime-info
  # a virtual X display and xdotool: a window test drags an item with the mouse, through X
  xvfb xauth xdotool)
for option in "$@"; do
  case "$option" in
    # also clang with its sanitizer and libFuzzer runtimes
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    # also the cross build for Windows and Wine to test it. Wine draws through X even for programs
    # that show no window (Qt's event loop on Windows uses hidden windows): its X driver's libraries
    # and a virtual display for the tests. The window tests draw with the DejaVu fonts, as on Linux.
    # NSIS builds the installer; xdotool finds the editor's window when the installer's test
    # opens a character through the association.
    # also what builds the Windows programs' third-party parts and the installer, without Wine:
    # ./test checks a fresh machine's way to them (tools/build-windows.sh --without-qt)
    --cross) packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools nsis googletest) ;;
    --windows)
      packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 dpkg-dev zip nsis googletest xvfb xauth xdotool
        libx11-6 libxext6 libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1
        libxfixes3 libfreetype6 libfontconfig1 fonts-dejavu-core) ;;
    *) echo "ensure-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

if command -v dpkg-query >/dev/null 2>&1 && command -v apt-get >/dev/null 2>&1; then
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
else
  for tool in cmake ninja; do
    command -v "$tool" >/dev/null 2>&1 || { echo "Please install $tool, Qt 6 and GoogleTest." >&2; exit 1; }
  done
fi
