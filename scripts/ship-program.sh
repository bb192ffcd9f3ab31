#!/usr/bin/env bash
# The program as it is shipped: stripped, with its debug information split into a file of its
# own beside it, as Debian's -dbgsym packages keep it.
#   ship-program.sh PROGRAM OUT_DIR
# writes OUT_DIR/<name> (stripped, linked to its debug file by name and build id) and
# OUT_DIR/<name>.debug. A debugger finds the debug file beside the program, or by build id once
# it is placed under /usr/lib/debug/.build-id.
set -euo pipefail
program=$1
out=$2
name=$(basename "$program")
mkdir -p "$out"
objcopy --only-keep-debug --compress-debug-sections=zlib "$program" "$out/$name.debug.tmp"
mv "$out/$name.debug.tmp" "$out/$name.debug"
objcopy --strip-all --remove-section=.comment --add-gnu-debuglink="$out/$name.debug" \
  "$program" "$out/$name.tmp"
mv "$out/$name.tmp" "$out/$name"
