#!/usr/bin/env bash
# Checks the README's first command on a fresh Debian 12: a bookworm chroot with only git, make
# and sudo added, where an ordinary user with sudo clones this repository and runs `make run`.
# The window is driven from this host under Xvfb: `echo hello` must give a finished block with
# "hello" in the session database, and `exit` in the last pane must close the window and end
# `make run` with status 0. A screenshot of the finished block is kept beside the log.
#
# Run as root on a Debian host: scripts/fresh-debian-check.sh [folder for the chroot]
# The chroot is kept, so a second run skips debootstrap and the package downloads.
set -euo pipefail

root=${1:-/var/tmp/vorn-fresh-debian}
repository=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
display=:93
out=${VORN_CHECK_OUT:-$root.out}
mkdir -p "$out"
log=$out/make-run.log

say() { echo "fresh-debian-check: $*"; }
fail() { say "FAILED: $*"; exit 1; }

# What the check itself needs on the host (not what Vorn needs: that is the point of the check).
host_tools=(debootstrap xvfb xdotool x11-apps sqlite3 imagemagick)
missing=()
for p in "${host_tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -e "$root/etc/debian_version" ]; then
  say "building a bookworm system in $root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi

mounted=()
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mount_into() {  # mount_into <fs type or --bind> <source> <target inside the chroot>
  mkdir -p "$root$3"
  if [ "$1" = --bind ]; then mount --bind "$2" "$root$3"; else mount -t "$1" "$2" "$root$3"; fi
  mounted+=("$root$3")
}
mount_into proc proc /proc
mount_into sysfs sys /sys
mount_into --bind /dev /dev
mount_into devpts devpts /dev/pts
mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
mount_into --bind /tmp/.X11-unix /tmp/.X11-unix
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_chroot() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
in_chroot apt-get update -qq
DEBIAN_FRONTEND=noninteractive in_chroot apt-get install -y -qq git make sudo >/dev/null
if ! in_chroot id dev >/dev/null 2>&1; then
  in_chroot useradd --create-home --shell /bin/bash dev
  echo 'dev ALL=(ALL) NOPASSWD:ALL' > "$root/etc/sudoers.d/dev"
  chmod 0440 "$root/etc/sudoers.d/dev"
fi

# A clone of what is committed here, as a user would clone it.
rm -rf "$root/home/dev/vorn" "$root/home/dev/.local/share/vorn"
git clone --quiet --no-local "$repository" "$root/home/dev/vorn"
in_chroot chown -R dev:dev /home/dev

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

say "make run (installs, builds the release preset, starts Vorn); log in $log"
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/home/dev \
  su dev -c "mkdir -p -m 0700 /tmp/run-dev && cd ~/vorn && \
    DISPLAY=$display XDG_RUNTIME_DIR=/tmp/run-dev SHELL=/bin/bash VORN_INTEGRATION=1 make run" \
  >"$log" 2>&1 &
make_run=$!

window=""
for _ in $(seq 3600); do
  window=$(xdotool search --onlyvisible --class vorn 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$make_run" 2>/dev/null || { tail -n 40 "$log"; fail "make run ended before a window opened"; }
  sleep 1
done
[ -n "$window" ] || fail "no window within an hour"
say "window $window is open"

database=$root/home/dev/.local/share/vorn/vorn.sqlite
hello_block() {
  [ -e "$database" ] || return 1
  sqlite3 -readonly "$database" "SELECT COUNT(*) FROM blocks WHERE instr(CAST(stylized_command AS TEXT), 'echo hello') > 0 AND instr(CAST(stylized_output AS TEXT), 'hello') > 0;" 2>/dev/null | grep -qv '^0$'
}
# The first keys can come before the shell's first prompt: type again until the block is stored.
for _ in $(seq 10); do
  xdotool windowfocus --sync "$window" type --delay 30 'echo hello'
  xdotool key Return
  for _ in $(seq 50); do hello_block && break 2; sleep 0.1; done
done
hello_block || { tail -n 40 "$log"; fail "no finished block of echo hello"; }
xwd -root -silent -display "$display" | convert xwd:- "$out/hello.png"
say "a finished block holds hello (screenshot $out/hello.png)"

xdotool windowfocus --sync "$window" type --delay 30 'exit'
xdotool key Return
status=0
for _ in $(seq 60); do kill -0 "$make_run" 2>/dev/null || break; sleep 0.5; done
kill -0 "$make_run" 2>/dev/null && fail "Vorn still runs 30 s after exit"
wait "$make_run" || status=$?
[ "$status" -eq 0 ] || { tail -n 40 "$log"; fail "make run ended with status $status"; }
xdotool search --onlyvisible --class vorn >/dev/null 2>&1 && fail "the window is still shown"
say "exit closed the window and make run ended with status 0"
say "passed"
