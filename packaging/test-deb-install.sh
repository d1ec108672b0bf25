#!/usr/bin/env bash
# Proves that the Debian package installs on a clean Debian 12 and that the game starts from its
# launcher: builds the package, makes a fresh Debian 12 tree with debootstrap (or copies the one
# given), installs the package there with apt, and starts the game's desktop entry in a virtual
# screen inside the tree. Needs root (debootstrap, chroot, mounts) and the network to Debian's
# mirror.
# Usage: packaging/test-deb-install.sh [CLEAN_DEBIAN_12_TREE]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
out="$top/build/deb-test"
rm -rf "$out"
mkdir -p "$out/shots"

bash scripts/setup deb
for p in debootstrap desktop-file-utils appstream; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p"
done
cmake --build --preset deb
(cd build/deb && cpack -G DEB >/dev/null)
deb=$(ls build/deb/poteperia_*.deb | head -n 1)
echo "-- package: $deb"
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --contents "$deb" | awk '{print $6}' >"$out/contents.txt"
desktop-file-validate build/deb/packaging/poteperia.desktop build/deb/packaging/ppalbum.desktop
appstreamcli validate --no-net build/deb/packaging/net.poteperia.Poteperia.metainfo.xml

tree="$out/debian12"
if [ -n "${1:-}" ]; then
  cp -a "$1" "$tree"
else
  debootstrap --variant=minbase bookworm "$tree" http://deb.debian.org/debian >"$out/debootstrap.log"
fi
grep -q '^12' "$tree/etc/debian_version" || { echo "FAIL: not a Debian 12 tree" >&2; exit 1; }

mounts=()
unmount() { for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done; }
trap unmount EXIT
for m in proc sys dev dev/pts; do
  mount --bind "/$m" "$tree/$m"
  mounts=("$tree/$m" "${mounts[@]}")
done
cp /etc/resolv.conf "$tree/etc/resolv.conf"
cp "$deb" "$tree/tmp/"

in_tree() { chroot "$tree" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

in_tree apt-get update -qq
# The package with what it depends on, and nothing else of the game's build.
in_tree env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >"$out/apt.log"
echo "-- installed: $(in_tree dpkg-query -W -f='${Package} ${Version} ${Status}' poteperia)"
# A screen, a window manager and a launcher of desktop entries, to start it as a desktop does.
in_tree env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  xvfb openbox x11-utils xdotool libglib2.0-bin imagemagick >>"$out/apt.log"

cat >"$tree/tmp/start.sh" <<'INNER'
set -eu
Xvfb :77 -screen 0 1024x768x24 -nolisten tcp -noreset >/tmp/xvfb.log 2>&1 &
screen=$!
wm=""
trap 'kill $screen $wm 2>/dev/null || true' EXIT
export DISPLAY=:77
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/tmp/openbox.log 2>&1 &
wm=$!
sleep 1
gio launch /usr/share/applications/poteperia.desktop
for _ in $(seq 200); do
  id=$(xdotool search --onlyvisible --class poteperia 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] || { echo "FAIL: no window of the game appeared" >&2; exit 1; }
pid=$(xdotool getwindowpid "$id")
echo "-- the game runs (pid $pid) in $(readlink /proc/$pid/cwd), window: $(xdotool getwindowname "$id")"
sleep 1
import -window root /tmp/started.png
kill "$pid"
INNER
in_tree bash /tmp/start.sh
cp "$tree/tmp/started.png" "$out/shots/started.png"
echo "-- the Debian package installs on Debian 12 and the game starts from its launcher"
echo "-- screenshot: $out/shots/started.png"
