#!/usr/bin/env bash
# Runs every test of the debug build with JOBS jobs. Unit and integration tests run once. The
# end-to-end tests drive real windows, X11 tools and shells; one that fails gets one more run,
# and every such test is named at the end with its first failure's output above, so a retry is
# never silent. Any test that fails its last run fails the whole run.
set -uo pipefail
jobs=${1:?usage: run-tests.sh JOBS}
cd "$(dirname "$0")/.."

ctest --preset debug -j "$jobs" -LE e2e
units=$?

ctest --preset debug -j "$jobs" -L e2e
e2e=$?
retried=""
if [ $e2e -ne 0 ]; then
  retried=$(cat build/debug/Testing/Temporary/LastTestsFailed.log 2>/dev/null)
  echo "run-tests: running the failed end-to-end tests once more"
  ctest --preset debug -j "$jobs" -L e2e --rerun-failed
  e2e=$?
fi

if [ -n "$retried" ]; then
  echo "run-tests: these end-to-end tests failed once (their output is above) and were run again:"
  echo "$retried" | sed 's/^/  /'
fi
[ $units -eq 0 ] && [ $e2e -eq 0 ]
