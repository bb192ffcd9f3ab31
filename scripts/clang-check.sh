#!/usr/bin/env bash
# Checks that clang takes every source the gcc build compiles: each compile command of BUILD
# (default build/debug, which must be built, so its generated sources exist) runs again under
# clang 14 with the same flags and -fsyntax-only. Clang parses, instantiates and warns as in a
# full compile (with -Werror) but emits no code, so a line only gcc takes fails here in a few
# minutes instead of a second whole build. JOBS commands run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/debug}
jobs=${JOBS:-$(nproc)}
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "clang-check: $commands is missing: build $build first" >&2; exit 1; }

# One line per source the build compiled (targets built only on request are left out): the
# directory, then the command, with the compiler swapped for clang's, gcc's own warning switches
# dropped and the output replaced by -fsyntax-only.
python3 - "$commands" >"$build/clang-check.commands" <<'EOF'
import json, os, shlex, sys

GCC_ONLY = {"-Wno-subobject-linkage", "-Wno-maybe-uninitialized"}
for entry in json.load(open(sys.argv[1])):
    words = shlex.split(entry["command"])
    if not os.path.exists(os.path.join(entry["directory"], words[words.index("-o") + 1])):
        continue
    source = entry["file"]
    compiler = "clang-14" if source.endswith(".c") else "clang++-14"
    out, skip = [compiler], False
    for word in words[1:]:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word not in GCC_ONLY:
            out.append(word)
    out.insert(1, "-fsyntax-only")
    print(entry["directory"] + "\t" + shlex.join(out))
EOF

check_one() {
  local directory=${1%%$'\t'*} command=${1#*$'\t'} output
  if ! output=$(cd "$directory" && eval "$command" 2>&1); then
    printf 'clang-check: FAILED: %s\n%s\n' "$command" "$output" >&2
    return 1
  fi
}
export -f check_one

count=$(wc -l <"$build/clang-check.commands")
if tr '\n' '\0' <"$build/clang-check.commands" | xargs -0 -P "$jobs" -n 1 bash -c 'check_one "$1"' _; then
  echo "clang-check: clang 14 takes all $count sources"
else
  echo "clang-check: clang 14 rejects sources above" >&2
  exit 1
fi
