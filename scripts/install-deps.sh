#!/usr/bin/env bash
# Installs the Debian packages Vorn builds and tests against; with --bench also the terminals and
# the terminal library the benchmarks compare Vorn with, which tests never need. Idempotent: it
# asks dpkg first and only touches apt when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache lld pkg-config git
  clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev
  libepoxy-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libfreetype-dev libharfbuzz-dev libfontconfig-dev libunibreak-dev
  libxkbcommon-dev libxkbcommon-x11-dev libx11-dev libxtst-dev
  libpng-dev libjpeg-dev librsvg2-dev
  libnotify-dev libsecret-1-dev libglib2.0-dev
  nlohmann-json3-dev libyaml-cpp-dev
  libsqlite3-dev libsqlitecpp-dev
  libgit2-dev libcurl4-openssl-dev libre2-dev libidn2-dev
  libspdlog-dev libfmt-dev libexpected-dev libutf8proc-dev
  libhowardhinnant-date-dev libcpp-httplib-dev libboost-dev
  fonts-hack fonts-roboto-unhinted fonts-lato fonts-dejavu-core fonts-noto-color-emoji
  fonts-wqy-microhei fonts-symbola
  libarchive-dev libsodium-dev
  zsh fish bsdutils vim htop xdg-utils procps tmux man-db cargo
  curl wget openssh-client rsync jq zip unzip less python3-pip gh googler rbenv lastpass-cli fzf
  xvfb xauth xclip xdotool xterm openbox gdb
  dbus dbus-x11 gnome-keyring
)
if [ "${1:-}" = --bench ]; then
  packages+=(alacritty libvterm-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# An install cut off half way leaves dpkg refusing every later one until it is finished.
$sudo dpkg --configure -a
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
