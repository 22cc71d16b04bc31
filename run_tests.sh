#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the normal build first, then the sanitizer
# build. Each runs through ctest.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
./setup.sh
ctest --test-dir build --output-on-failure --parallel "$jobs"
./setup.sh --sanitize
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
