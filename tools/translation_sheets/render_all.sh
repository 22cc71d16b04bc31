#!/bin/sh
# Builds the sheet tool and renders one page per translation table into <out folder>.
# Usage: [SHEET_BUILD=dir] tools/translation_sheets/render_all.sh [out folder] [fonts folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${SHEET_BUILD:-$repo/build-sheet}
out=${1:-$build/pages}
fonts=${2:-$repo/build/out/fonts}
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$out"
status=0
for table in "$repo"/assets/translations/*.json; do
  code=$(basename "$table" .json)
  QT_QPA_PLATFORM=offscreen "$build/translation_sheets" \
    --locale "$code" --fonts "$fonts" --out "$out/$code.png" || status=1
done
exit $status
