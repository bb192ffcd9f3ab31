#!/usr/bin/env bash
# How many jobs a build or test run can take on this machine: one per core, but no more than
# the available memory allows at 2.5 GiB a job (a sanitizer compile of one file takes up to 2 GB).
set -euo pipefail
cores=$(nproc)
available_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
by_memory=$(( available_kib * 2 / (5 * 1024 * 1024) ))
jobs=$(( cores < by_memory ? cores : by_memory ))
echo $(( jobs < 1 ? 1 : jobs ))
