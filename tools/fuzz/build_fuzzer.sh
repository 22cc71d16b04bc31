#!/bin/sh
# Builds the libFuzzer target for box opening with clang-14 (Debian: clang-14, libclang-rt-14-dev).
# Output: tools/fuzz/out/box_open_fuzzer (or $1).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-"$here/out/box_open_fuzzer"}
cxx=${CXX_FUZZ:-clang++-14}
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "build_fuzzer: $cxx not found (apt-get install clang-14 libclang-rt-14-dev)" >&2
    exit 1
fi
mkdir -p "$(dirname "$out")"
# shellcheck disable=SC2046
"$cxx" -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/platform/boxstore/include" -I"$here" $(pkg-config --cflags Qt6Core) \
    "$here/box_open_fuzzer.cpp" "$root"/platform/boxstore/src/*.cpp \
    $(pkg-config --libs Qt6Core) -o "$out"
echo "$out"
