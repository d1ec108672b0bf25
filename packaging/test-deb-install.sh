#!/usr/bin/env bash
# Proves on a fresh Debian 12 (bookworm) or Debian 13 (trixie) what a newcomer does, each step
# in a fresh minimal tree (debootstrap --variant=minbase) entered with chroot:
#   1. a clone of the project in root's home folder; `bash scripts/play` with no display ends
#      with the no-display message and the game folder ready, having installed none of the
#      test tools;
#   2. `bash scripts/test` passes there;
#   3. the Debian package built there passes lintian (no error), desktop-file-validate and
#      appstreamcli;
#   4. installed with apt into a second fresh tree of the same release, it starts the game from
#      its desktop entry in a virtual screen, in the game folder.
# Needs root (debootstrap, chroot, mounts) and Debian's mirror. The clone is of the committed
# HEAD. The fresh trees are kept as tarballs in POTEPERIA_CHROOT_CACHE (default: the folder
# chroot-cache beside the project's folder) so that reruns skip debootstrap.
# Usage: packaging/test-deb-install.sh bookworm|trixie [--no-tests]
# Settings: CMAKE_BUILD_PARALLEL_LEVEL (the builds' jobs in the tree; default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
source "$top/scripts/helpers.sh"
source "$top/packaging/deb-checks.sh"

release=${1:-}
case "$release" in
  bookworm) number=12 ;;
  trixie) number=13 ;;
  *) echo "Usage: $0 bookworm|trixie [--no-tests]" >&2; exit 2 ;;
esac
run_tests=yes
[ "${2:-}" = --no-tests ] && run_tests=no
[ "$(id -u)" -eq 0 ] || { echo "Needs root: debootstrap, chroot and mounts." >&2; exit 2; }

out="$top/build/debian-$release"
cache=${POTEPERIA_CHROOT_CACHE:-$(dirname "$top")/chroot-cache}
rm -rf "$out"
mkdir -p "$out/shots" "$cache"

for p in debootstrap git; do
  command -v "$p" >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends "$p"
done

# The mirror this machine's apt uses, if it names one of Debian's.
mirror=$(grep -rhoE '(URIs:|^deb)[[:space:]]+https?://[^[:space:]]+/debian/?([[:space:]]|$)' \
  /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null | awk '{print $2}' | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}

# Every tree, with what is mounted in it, is taken down on the way out, even after a failure.
trees=()
mounts=()
teardown() {
  local t p m
  for t in "${trees[@]}"; do
    # Programs still running inside a tree (a screen left by a failed step) hold its mounts.
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$t" ] && kill -9 "${p#/proc/}" 2>/dev/null || true
    done
  done
  for m in "${mounts[@]}"; do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  for t in "${trees[@]}"; do
    if findmnt -rno TARGET | grep -q "^$t/"; then
      echo "WARNING: still mounted under $t; not removed" >&2
    else
      rm -rf "$t"
    fi
  done
}
trap teardown EXIT

# Makes a fresh minimal tree at $1: from the cached tarball, or with debootstrap (then cached).
fresh_tree() {
  local tree=$1 tarball="$cache/$release-minbase.tar.gz"
  trees+=("$tree")
  rm -rf "$tree"
  mkdir -p "$tree"
  if [ ! -s "$tarball" ]; then
    step "debootstrap --variant=minbase $release from $mirror"
    debootstrap --variant=minbase "$release" "$tree" "$mirror" >"$out/debootstrap.log" 2>&1 ||
      { tail -n 20 "$out/debootstrap.log" >&2; exit 1; }
    tar -C "$tree" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
  else
    tar -C "$tree" -xzf "$tarball"
  fi
  grep -q "^$number" "$tree/etc/debian_version" ||
    { echo "FAIL: $tree is not Debian $number" >&2; exit 1; }
  local m
  for m in proc sys dev dev/pts dev/shm; do
    mkdir -p "$tree/$m"
    mount --bind "/$m" "$tree/$m"
    mounts=("$tree/$m" "${mounts[@]}")
  done
  cp /etc/resolv.conf "$tree/etc/resolv.conf"
  # As an installed system has them: the point releases' updates and the security updates.
  cat >"$tree/etc/apt/sources.list" <<EOF
deb $mirror $release main
deb $mirror $release-updates main
deb ${mirror%/debian}/debian-security $release-security main
EOF
}

# Runs a command in tree $1 as root with a login's plain environment (in_tree, of helpers.sh)
# and the builds' jobs.
in_release_tree() {
  local tree=$1
  shift
  in_tree "$tree" \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL"} "$@"
}

# 1. The newcomer's tree: the clone and `bash scripts/play` with no display.
build_tree="$out/build-tree"
step "fresh Debian $number tree for the clone"
fresh_tree "$build_tree"
git clone -q "$top" "$build_tree/root/poteperia"
step "clone of $(git -C "$top" log -1 --format='%h %s') in /root/poteperia"
t0=$SECONDS
status=0
in_release_tree "$build_tree" bash -c 'cd /root/poteperia && bash scripts/play' >"$out/play.log" 2>&1 ||
  status=$?
step "bash scripts/play: status $status in $((SECONDS - t0)) s; its last lines:"
tail -n 2 "$out/play.log" | sed 's/^/   /'
[ "$status" = 1 ] && grep -q "^No display: " "$out/play.log" ||
  { echo "FAIL: scripts/play did not end with the no-display message" >&2; exit 1; }
for f in poteperia ppAlbum poteperia_sound.so EVE23.BMP PLDEMO.WAV readme.txt; do
  [ -s "$build_tree/root/poteperia/build/play/installed/$f" ] ||
    { echo "FAIL: the game folder lacks $f" >&2; exit 1; }
done
# Playing sets up the build and the game only: the test tools come with scripts/test.
for p in libgtest-dev xvfb orca imagemagick shellcheck; do
  ! installed "$p" "$build_tree" || { echo "FAIL: scripts/play installed $p" >&2; exit 1; }
done
step "the game folder is ready, and no test tool was installed"

# 2. The tests.
failed=no
if [ "$run_tests" = yes ]; then
  t0=$SECONDS
  status=0
  in_release_tree "$build_tree" bash -c 'cd /root/poteperia && bash scripts/test' >"$out/test.log" 2>&1 ||
    status=$?
  step "bash scripts/test: status $status in $((SECONDS - t0)) s; its last lines:"
  grep -E "tests passed|tests failed|\(Failed\)|\(Timeout\)|Total Test time" "$out/test.log" |
    sed 's/^/   /'
  mkdir -p "$out/e2e"
  cp -r "$build_tree/root/poteperia/build/asan/tests/e2e/." "$out/e2e/" 2>/dev/null || true
  # The package steps still run: their result is worth having when a test failed.
  [ "$status" = 0 ] || { echo "FAIL: scripts/test (log: $out/test.log)" >&2; failed=yes; }
fi

# 3. The package, and Debian's checks of it.
t0=$SECONDS
in_release_tree "$build_tree" bash -c 'cd /root/poteperia && bash scripts/setup deb &&
  cmake --build --preset deb && cpack --preset deb' >"$out/package.log" 2>&1 ||
  { tail -n 20 "$out/package.log" >&2; echo "FAIL: building the package" >&2; exit 1; }
deb=$(cd "$build_tree/root/poteperia/build/deb" && ls poteperia_*.deb | head -n 1)
cp "$build_tree/root/poteperia/build/deb/$deb" "$out/"
step "package $deb built in $((SECONDS - t0)) s"
dpkg-deb --field "$out/$deb" Package Version Depends | sed 's/^/   /'
# Each check's output and status are kept and judged by packaging/deb-checks.sh: a check that
# did not run, or printed nothing of what it prints when it runs, fails like one with errors.
# lintian warns that it runs as root; its report is the same.
checked=0
in_release_tree "$build_tree" bash -c "cd /root/poteperia/build/deb && lintian --version &&
  lintian --info --fail-on error $deb" >"$out/lintian.txt" 2>&1 || checked=$?
grep -v "running with root privileges" "$out/lintian.txt" | sed 's/^/   lintian: /' || :
verdict=$(lintian_verdict "$out/lintian.txt" "$checked") || { echo "$verdict" >&2; exit 1; }
step "$verdict"
checked=0
in_release_tree "$build_tree" bash -c 'cd /root/poteperia/build/deb/packaging &&
  desktop-file-validate poteperia.desktop ppalbum.desktop' >"$out/desktop-file-validate.txt" 2>&1 ||
  checked=$?
control=0
in_release_tree "$build_tree" bash -c 'printf "[Desktop Entry]\nName=control\n" >/tmp/control.desktop &&
  desktop-file-validate /tmp/control.desktop' >"$out/desktop-file-validate-control.txt" 2>&1 ||
  control=$?
sed 's/^/   /' "$out/desktop-file-validate.txt"
verdict=$(desktop_verdict "$out/desktop-file-validate.txt" "$checked" \
  "$out/desktop-file-validate-control.txt" "$control") || { echo "$verdict" >&2; exit 1; }
step "$verdict"
checked=0
in_release_tree "$build_tree" bash -c 'cd /root/poteperia/build/deb/packaging &&
  appstreamcli validate --no-net net.poteperia.poteperia.metainfo.xml' >"$out/appstream.txt" 2>&1 ||
  checked=$?
sed 's/^/   /' "$out/appstream.txt"
verdict=$(appstream_verdict "$out/appstream.txt" "$checked") || { echo "$verdict" >&2; exit 1; }
step "$verdict"
teardown
trees=()
mounts=()

# 4. A second fresh tree: the package with what apt brings for it, and a desktop to start it.
install_tree="$out/install-tree"
step "fresh Debian $number tree for the package"
fresh_tree "$install_tree"
cp "$out/$deb" "$install_tree/tmp/"
in_release_tree "$install_tree" apt-get update -qq >"$out/apt.log" 2>&1
in_release_tree "$install_tree" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends "/tmp/$deb" >>"$out/apt.log" 2>&1 ||
  { tail -n 20 "$out/apt.log" >&2; echo "FAIL: apt could not install $deb" >&2; exit 1; }
installed_line=$(in_release_tree "$install_tree" dpkg-query -W -f='${Package} ${Version} ${Status}' poteperia)
step "installed: $installed_line"
# A screen, a window manager and a launcher of desktop entries, to start it as a desktop does.
in_release_tree "$install_tree" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends xvfb openbox x11-utils xdotool libglib2.0-bin imagemagick \
  >>"$out/apt.log" 2>&1

cat >"$install_tree/tmp/start.sh" <<'INNER'
set -eu
pids=""
trap 'kill $pids 2>/dev/null || true' EXIT
# A display free here and on the machine, whose X sockets are shared with this tree: the server
# picks it itself and says its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>/tmp/display >/tmp/xvfb.log 2>&1 &
pids="$!"
for _ in $(seq 300); do
  grep -sqx '[0-9][0-9]*' /tmp/display && break
  sleep 0.1
done
export DISPLAY=":$(cat /tmp/display)"
openbox >/tmp/openbox.log 2>&1 &
pids="$pids $!"
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
  sleep 0.1
done
gio launch /usr/share/applications/poteperia.desktop
id=""
for _ in $(seq 200); do
  id=$(xdotool search --onlyvisible --class poteperia 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] || { echo "FAIL: no window of the game appeared" >&2; exit 1; }
pid=$(xdotool getwindowpid "$id")
echo "   the game runs (pid $pid, $(readlink /proc/$pid/exe)) in $(readlink /proc/$pid/cwd)," \
  "window: $(xdotool getwindowname "$id")"
[ "$(readlink /proc/$pid/cwd)" = /usr/share/games/poteperia ] ||
  { echo "FAIL: the game does not run in its folder" >&2; exit 1; }
sleep 1
import -window root /tmp/started.png
kill "$pid"
INNER
in_release_tree "$install_tree" bash /tmp/start.sh
cp "$install_tree/tmp/started.png" "$out/shots/started.png"
step "Debian $number: the package installs and the game starts from its desktop entry"
echo "-- screenshot: $out/shots/started.png"
if [ "$failed" = yes ]; then
  echo "FAIL: Debian $number: scripts/test failed (log: $out/test.log)" >&2
  exit 1
fi
step "Debian $number: every step passed"
