#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Ostrivane needs, then
# builds. Quiet and quick when everything is already present.
#   ./setup.sh            normal build in build/
#   ./setup.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   ./setup.sh --list-packages   prints the package list, one a line, and does nothing else
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  # tool chain
  build-essential cmake ninja-build pkg-config git
  clang-14 libclang-rt-14-dev          # the box store's fuzzer (tools/fuzz)
  # Qt 6.4 and what its modules need at run time
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libgl-dev libxkbcommon-dev
  # libraries of our own choosing
  libxlsxwriter-dev libqrencode-dev zlib1g-dev
  libicu-dev                           # date and number formats (platform/l10n)
  libbenchmark-dev                     # bench/
  # fonts copied beside the program, with their licences
  fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-material-design-icons-iconfont fonts-font-awesome
  base-files
  # screenshots under a virtual display
  xvfb xauth
)

if [ "${1:-}" = "--list-packages" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# One query for the whole list; a package dpkg has never heard of is simply not in the answer.
installed=" $(dpkg-query -W -f='${Package}:${db:Status-Status} ' "${packages[@]}" 2>/dev/null || true) "
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p:installed "* ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup.sh: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build_dir=build
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-asan
  extra=(-DOSTRIVANE_SANITIZE=ON -DOSTRIVANE_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$build_dir" -G Ninja "${extra[@]}" >/dev/null
# What configure found must come from the list above by Depends alone, or a fresh machine fails.
# Both builds share one record of what the list brings in.
mkdir -p build
cmake/check_packages.sh --cache build/setup-package-closure.txt "$build_dir/CMakeCache.txt" "${packages[@]}"
cmake --build "$build_dir" --parallel "$(nproc)"
