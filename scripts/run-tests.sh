#!/usr/bin/env bash
# Runs every test of the debug build with JOBS jobs. Unit and integration tests run once. The
# end-to-end tests drive real windows, X11 tools and shells; one that fails gets one more run,
# and every such test is named at the end with its first failure's output above, so a retry is
# never silent. Any test that fails its last run fails the whole run.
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
retried=""
if [ $e2e -ne 0 ]; then
  retried=$(cat build/debug/Testing/Temporary/LastTestsFailed.log 2>/dev/null)
  echo "run-tests: running the failed end-to-end tests once more"
  run -L e2e --rerun-failed
  e2e=$?
fi

if [ -n "$retried" ]; then
  echo "run-tests: these end-to-end tests failed once (their output is above) and were run again:"
  echo "$retried" | sed 's/^/  /'
fi
[ $units -eq 0 ] && [ $e2e -eq 0 ]
