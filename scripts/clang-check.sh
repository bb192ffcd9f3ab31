#!/usr/bin/env bash
# Checks that clang takes every source the gcc build compiles: each compile command of BUILD
# (default build/debug, which must be built, so its generated sources exist) runs again under
# clang 14 with the same flags and -fsyntax-only. Clang parses, instantiates and warns as in a
# full compile (with -Werror) but emits no code, so a line only gcc takes fails here in a few
# minutes instead of a second whole build. JOBS commands run at once.
#
# CLANG_BUILD (optional, `make test` gives build/fuzz) is a clang build of the same tree: a
# source it has compiled with the same defines, include paths and warning switches (only
# optimisation, debug information and sanitizers may differ) has passed clang's -Werror there
# and is not parsed again; where that object is out of date, it is built again first.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/debug}
clang_build=${2:-}
jobs=${JOBS:-$(nproc)}
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "clang-check: $commands is missing: build $build first" >&2; exit 1; }

# One line per source the build compiled (targets built only on request are left out) that the
# clang build did not: the directory, then the command, with the compiler swapped for clang's,
# gcc's own warning switches dropped and the output replaced by -fsyntax-only.
python3 - "$build" "$clang_build" "$jobs" >"$build/clang-check.commands" <<'EOF'
import json, os, re, shlex, subprocess, sys

GCC_ONLY = {"-Wno-subobject-linkage", "-Wno-maybe-uninitialized"}
build, clang_build, jobs = sys.argv[1:4]


def output_of(words):
    return words[words.index("-o") + 1]


def what_the_source_sees(entry, root):
    """The words of a command that decide what it parses and warns about, with its build
    folder's own paths made alike and the output, optimisation, debug information and
    sanitizers left out. Unity sources are compared by what they include."""
    root = os.path.abspath(root)
    words, seen, skip = shlex.split(entry["command"])[1:], [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = True
        elif word in GCC_ONLY or re.match(r"-(O|g|fsanitize|fno-sanitize|fno-omit-frame-pointer)", word):
            continue
        else:
            seen.append(word.replace(root, "@"))
    source = entry["file"]
    if source.startswith(root + "/"):
        source = os.path.relpath(source, root) + "\n" + open(source).read().replace(root, "@")
    return source, seen


def compiled_by_clang():
    """The outputs of BUILD whose source the clang build has compiled alike and holds up to
    date."""
    if not clang_build:
        return set()
    path = os.path.join(clang_build, "compile_commands.json")
    if not os.path.exists(path):
        sys.exit(f"clang-check: {path} is missing: build {clang_build} first")
    theirs = {}
    for entry in json.load(open(path)):
        output = output_of(shlex.split(entry["command"]))
        if os.path.exists(os.path.join(entry["directory"], output)):
            theirs[repr(what_the_source_sees(entry, clang_build))] = output
    alike = {}
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        theirs_output = theirs.get(repr(what_the_source_sees(entry, build)))
        if theirs_output:
            alike.setdefault(theirs_output, []).append(output_of(shlex.split(entry["command"])))
    if alike:
        # Those out of date are compiled again, with clang's -Werror, so that each one counts for
        # the source as it is now. (A dry run cannot tell: it stops at the check of the globs.)
        subprocess.run(["ninja", "-C", clang_build, "-j", jobs, *alike], stdout=sys.stderr,
                       check=True)
    return {ours for outputs in alike.values() for ours in outputs}


done = compiled_by_clang()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    words = shlex.split(entry["command"])
    if output_of(words) in done or not os.path.exists(os.path.join(entry["directory"], output_of(words))):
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
  echo "clang-check: clang 14 takes all $count sources${clang_build:+ that $clang_build did not compile}"
else
  echo "clang-check: clang 14 rejects sources above" >&2
  exit 1
fi
