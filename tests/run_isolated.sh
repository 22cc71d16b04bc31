#!/bin/sh
# Runs one test executable with a fresh HOME and XDG folders and the offscreen platform, so
# that no test reads or writes the developer's own settings. The folder is removed afterwards.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/ostrivane-test.XXXXXX") || exit 1
trap 'rm -rf "$dir"' EXIT INT TERM
mkdir -p "$dir/home" "$dir/data" "$dir/config" "$dir/cache" "$dir/runtime"
chmod 700 "$dir/runtime"
HOME="$dir/home" XDG_DATA_HOME="$dir/data" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" \
XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  "$@"
