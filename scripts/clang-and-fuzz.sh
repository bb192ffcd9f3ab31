#!/usr/bin/env bash
# What CI checks beside the gcc suite: every target compiles warning-free with clang (the clang
# preset; nothing of it runs), then each fuzz target runs for 30 seconds on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
cmake --preset clang >/dev/null
cmake --build --preset clang -j "$jobs"
JOBS=$jobs bash scripts/run-fuzz-targets.sh 30
