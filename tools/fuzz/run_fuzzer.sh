#!/bin/sh
# Long fuzzing run of box opening. Usage: run_fuzzer.sh [seconds] [jobs]
# Starts from the committed seed corpus and keeps what it finds in tools/fuzz/work/corpus;
# crashes land in tools/fuzz/work/artifacts. Add a finding to the committed corpus
# (tests/platform/boxstore/corpus) once it is fixed, so every test run replays it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-3600}
jobs=${2:-1}
bin=$("$here/build_fuzzer.sh")
work="$here/work"
# Opening writes and truncates files: a memory file system keeps the runs fast.
[ -d /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
mkdir -p "$work/corpus" "$work/artifacts"
cd "$work"  # libFuzzer writes its per-job logs into the current folder
exec "$bin" -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" -max_len=4096 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$root/tests/platform/boxstore/corpus"
