#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite through ctest: the normal build first, then
# the sanitizer build. Stops at the first failing stage with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
start=$SECONDS

stage() { printf '\n=== %s (%ds so far)\n' "$1" $((SECONDS - start)); }

stage "normal build"
./setup.sh
stage "normal tests"
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$jobs"
stage "sanitizer build"
./setup.sh --sanitize
stage "sanitizer tests"
ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel "$jobs"
printf '\nAll tests passed in both builds (%ds).\n' $((SECONDS - start))
