#!/usr/bin/env bash
# The Debian 13 (trixie) tree in which the browser build is made and proven: Debian 13 ships the
# emscripten and the Qt 6.8 sources that the build uses, and the Chromium that the proof drives.
# Made once with debootstrap into a cache folder outside the clone, then reused; the packages
# below are added to it when missing.
#
# Usage: packaging/web/tree.sh                prints the tree's folder (making it if needed)
#        packaging/web/tree.sh run CMD [ARG…]  runs CMD in the tree, as root, with the project's
#                                              folder at the same path inside it
# Settings: POTEPERIA_CACHE (default ~/.cache/poteperia). Needs root (debootstrap, chroot).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
project="$(cd "$here/../.." && pwd)"
cache="${POTEPERIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/poteperia}"
tree="$cache/trixie-wasm"
source "$project/scripts/helpers.sh"

[ "$(id -u)" -eq 0 ] || { echo "Needs root: debootstrap and chroot." >&2; exit 2; }

# What building Qt for WebAssembly, the two programs and their page, and the page's proof need:
# emscripten with the host Qt of the same version (its tools: moc, rcc, uic), the source
# package tools, fonttools for the fonts' subsets, the three browser engines with Node.js and
# npm for their drivers (Chromium; Firefox; WebKitGTK's MiniBrowser with its WebDriver, in a
# virtual screen), a sound server with a null sink and GStreamer's sink for it, so that Web Audio
# runs without a sound device, the fonts that the desktop's pictures are compared in, and
# ImageMagick for the screenshots.
packages=(
  emscripten g++ cmake ninja-build pkg-config dpkg-dev perl python3 git ca-certificates xz-utils
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-translations-l10n
  fonttools fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk fonts-noto-color-emoji
  chromium chromium-headless-shell firefox-esr libwebkit2gtk-4.1-0 webkitgtk-webdriver xvfb
  pulseaudio gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  nodejs npm imagemagick curl procps
)

# Runs a command in the tree (in_tree, of helpers.sh), in the project's folder, in a mount
# namespace of its own, so that its mounts end with it and several commands can use the tree at
# once.
in_web_tree() {
  unshare --mount --propagation private -- bash -c '
    set -e
    tree=$1 project=$2; shift 2
    source "$project/scripts/helpers.sh"
    for m in proc sys dev dev/pts dev/shm; do
      mkdir -p "$tree/$m"; mount --bind "/$m" "$tree/$m"
    done
    mkdir -p "$tree$project" "$tree/root/.cache"
    mount --bind "$project" "$tree$project"
    cd "$tree"
    in_tree "$tree" ${POTEPERIA_JOBS:+POTEPERIA_JOBS=$POTEPERIA_JOBS} \
      bash -c "cd \"$project\" && exec \"\$@\"" bash "$@"
  ' bash "$tree" "$project" "$@"
}

if [ ! -f "$tree/etc/debian_version" ]; then
  command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
  mirror=$(grep -rhoE '(URIs:|^deb)[[:space:]]+https?://[^[:space:]]+/debian/?([[:space:]]|$)' \
    /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null | awk '{print $2}' | head -n 1 || true)
  mirror=${mirror:-http://deb.debian.org/debian}
  mirror=${mirror%/}
  step "debootstrap --variant=minbase trixie into $tree (a few minutes)"
  rm -rf "$tree.part"
  mkdir -p "$cache"
  debootstrap --variant=minbase trixie "$tree.part" "$mirror" >"$cache/trixie-wasm.log" 2>&1 ||
    { tail -n 20 "$cache/trixie-wasm.log" >&2; exit 1; }
  cat >"$tree.part/etc/apt/sources.list" <<EOF
deb $mirror trixie main
deb $mirror trixie-updates main
deb ${mirror%/debian}/debian-security trixie-security main
deb-src $mirror trixie main
deb-src $mirror trixie-updates main
EOF
  mv "$tree.part" "$tree"
fi
grep -q '^13' "$tree/etc/debian_version" || { echo "$tree is not Debian 13" >&2; exit 1; }
cp /etc/resolv.conf "$tree/etc/resolv.conf"
# npm inside the tree trusts what this machine trusts.
if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
  mkdir -p "$tree/usr/local/share/ca-certificates"
  cp /etc/ssl/certs/ca-certificates.crt "$tree/usr/local/share/ca-certificates/host.crt"
fi

need=()
for p in "${packages[@]}"; do
  installed "$p" "$tree" || need+=("$p")
done
if ((${#need[@]})); then
  step "installing into the tree: ${need[*]}"
  in_web_tree bash -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends $(printf '%q ' "${need[@]}") >/dev/null && update-ca-certificates >/dev/null"
fi

if [ "${1:-}" = run ]; then
  shift
  in_web_tree "$@"
else
  echo "$tree"
fi
