#!/usr/bin/env bash
# Runs every test of the debug build once with JOBS jobs, the unit and integration tests first,
# then the end-to-end tests that drive real windows, X11 tools and shells. A test that fails
# fails the whole run: a failure is a fault to find, never one to run again until it passes.
set -uo pipefail
jobs=${1:?usage: run-tests.sh JOBS}
cd "$(dirname "$0")/.."

# The memory free now, less 2 GiB for the rest of the machine, is shared among the tests by what
# each declares it holds (ctest's "memory" resource, in 128 MiB units; cmake/vorn_targets.cmake),
# so that many jobs never start more sanitizer tests than fit. The heaviest test must always fit,
# or ctest would refuse to run it.
spec=$PWD/build/debug/Testing/memory.json
available_mib=$(( $(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / 1024 ))
slots=$(( (available_mib - 2048) / 128 ))
slots=$(( slots < 16 ? 16 : slots ))
mkdir -p build/debug/Testing
printf '{"version": {"major": 1, "minor": 0}, "local": [{"memory": [{"id": "0", "slots": %d}]}]}\n' \
  "$slots" >"$spec"
run() { ctest --preset debug -j "$jobs" --resource-spec-file "$spec" "$@"; }

run -LE e2e
units=$?

run -L e2e
e2e=$?
[ $units -eq 0 ] && [ $e2e -eq 0 ]
