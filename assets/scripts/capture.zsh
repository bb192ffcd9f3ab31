#!/usr/bin/env zsh
# Runs one command line and prints what it wrote, framed by markers that carry its exit
# status, so the output can be told apart from the rest of a session:
#   capture.zsh 'ls -la'
emulate -L zsh
if (( $# != 1 )); then
  print -u2 "usage: capture.zsh COMMAND-LINE"
  exit 2
fi
print -r -- "--- capture begin ---"
eval "$1"
local status_code=$?
print -r -- "--- capture end (status ${status_code}) ---"
exit $status_code
