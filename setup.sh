#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Ostrivane needs, then
# builds. Quiet and quick when everything is already present.
#   ./setup.sh            normal build in build/
#   ./setup.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-qpa-plugins qt6-translations-l10n libgl-dev libxkbcommon-dev
  libxlsxwriter-dev libqrencode-dev zlib1g-dev
  fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-material-design-icons-iconfont fonts-font-awesome
  clang-14 libclang-rt-14-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build_dir=build
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-asan
  extra=(-DOSTRIVANE_SANITIZE=ON -DOSTRIVANE_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$build_dir" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
