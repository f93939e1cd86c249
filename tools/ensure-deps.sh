#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, when it is missing.
# On systems without apt-get it only checks that the tools are on the PATH.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libcli11-dev nlohmann-json3-dev libstorm-dev
  desktop-file-utils shared-mime-info)
# --fuzz: also clang with its sanitizer and libFuzzer runtimes.
[ "${1:-}" = --fuzz ] && packages+=(clang libclang-rt-dev)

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
