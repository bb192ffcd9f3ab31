#!/usr/bin/env bash
# How many jobs a build or test run can take on this machine: one per core, but no more than
# the available memory allows at 3 GiB a job (a sanitizer compile of one unity batch of four
# files takes up to 2.7 GB).
set -euo pipefail
cores=$(nproc)
available_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
by_memory=$(( available_kib / (3 * 1024 * 1024) ))
jobs=$(( cores < by_memory ? cores : by_memory ))
echo $(( jobs < 1 ? 1 : jobs ))
