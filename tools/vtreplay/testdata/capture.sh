#!/usr/bin/env bash
# Regenerates the captured sessions in this folder (ls, vim, htop): real programs on a real
# PTY under `script`, 24 x 80, TERM=xterm-256color. The header and footer lines that `script`
# itself adds are cut off; the vim capture ends where vim had drawn its screen and shown the cursor,
# before its timer quits it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TERM=xterm-256color LC_ALL=C.UTF-8

strip_script_frame() {  # typescript -> bytes the program wrote
  python3 - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
data = data[data.index(b'\n') + 1:]
end = data.rfind(b'\nScript done on ')
open(sys.argv[2], 'wb').write(data[:end])
PY
}

mkdir -p "$work/demo/src" "$work/demo/docs"
touch "$work/demo/README.md" "$work/demo/notes.txt"
printf '#!/bin/sh\n' > "$work/demo/run.sh"
chmod +x "$work/demo/run.sh"
ln -s README.md "$work/demo/link"
(cd "$work" && script -q -O ls.typescript -c \
  "stty rows 24 cols 80; ls --color=always demo; ls --color=always -1F demo" \
  </dev/null >/dev/null)
strip_script_frame "$work/ls.typescript" "$here/ls_color.bytes"

printf 'first line\n\tindented with a tab\nwide: 日本語 and e\xcc\x81 combined\n' > "$work/file.txt"
(cd "$work" && script -q -O vim.typescript -c \
  "stty rows 24 cols 80; vim -u NONE -i NONE -N -n -c 'set laststatus=2 ruler' -c 'call timer_start(300, {-> execute(\"qa!\")})' file.txt" \
  </dev/null >/dev/null)
python3 - "$work/vim.typescript" "$here/vim_file.bytes" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
data = data[data.index(b'\n') + 1:]
show_cursor = b'\x1b[?25h'
data = data[:data.rindex(show_cursor) + len(show_cursor)]
open(sys.argv[2], 'wb').write(data)
PY

# htop (only where it is installed): cut where its last frame was drawn, before it clears the
# bottom line to quit.
if command -v htop >/dev/null; then
  (cd "$work" && timeout 10 script -q -O htop.typescript -c \
    "stty rows 24 cols 80; HTOPRC=/dev/null timeout -s INT 1.5 htop -d 5 --no-mouse" \
    </dev/null >/dev/null)
  python3 - "$work/htop.typescript" "$here/htop.bytes" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
data = data[data.index(b'\n') + 1:]
data = data[:data.rindex(b'\x1b[24;80H\r\x1b[J')]
open(sys.argv[2], 'wb').write(data)
PY
fi
