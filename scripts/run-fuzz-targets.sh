#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang with the sanitizers and libFuzzer's coverage)
# and runs each for SECONDS (default 60) on its seed corpus under tests/fuzz/corpus/, with its
# dictionary tests/fuzz/<name>.dict where it has one; fails when any target crashes, leaks,
# hangs or runs out of memory. The inputs a run finds go to build/fuzz/runs/<target>/, never
# into the committed corpus; a failing input is kept there as crash-*, leak-*, timeout-* or
# oom-*. JOBS targets build and run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=${JOBS:-$(nproc)}

runs=build/fuzz/runs
targets=()
for source in tests/fuzz/*_fuzz.cc; do
  name=$(basename "$source" _fuzz.cc)
  if [ ! -d "tests/fuzz/corpus/$name" ]; then
    echo "tests/fuzz/corpus/$name is missing: every fuzz target needs seed inputs" >&2
    exit 1
  fi
  targets+=("$name")
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target "${targets[@]/%/_fuzz}"

rm -rf "$runs"
for name in "${targets[@]}"; do mkdir -p "$runs/$name/found"; done

# One target: the first corpus folder takes what the run finds, the second is only read. A hang
# inside the allocator can keep libFuzzer's own timeout from firing, so the run is also killed
# a minute after its time.
run_target() {
  local name=$1 seconds=$2 runs=$3 dict=()
  if [ -f "tests/fuzz/$name.dict" ]; then dict=(-dict="tests/fuzz/$name.dict"); fi
  if timeout --signal=KILL $((seconds + 60)) build/fuzz/tests/fuzz/"${name}_fuzz" "${dict[@]}" \
      -max_total_time="$seconds" -rss_limit_mb=2048 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$runs/$name/" \
      "$runs/$name/found" "tests/fuzz/corpus/$name" >"$runs/$name/log" 2>&1; then
    echo "fuzz $name: ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
      "$runs/$name/log" | grep -o '[0-9]*$') inputs)"
  else
    echo "fuzz $name: FAILED, see $runs/$name/log"
    tail -n 40 "$runs/$name/log"
    return 1
  fi
}
export -f run_target

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$runs"
