#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with MinGW-w64, from Debian's own source package of the Qt that
# this Debian ships (6.4.2 on Debian 12), with Debian's host Qt as the build tools. The result
# goes into a cache folder outside the clone and is reused when it is already there.
#
# Usage: packaging/windows/build-qt-mingw.sh        prints the folder Qt is installed in
# Settings: POTEPERIA_CACHE (default ~/.cache/poteperia), POTEPERIA_JOBS (default: all cores).
# Needs root for the packages it installs (as scripts/setup does).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
project="$(cd "$here/../.." && pwd)"
source "$project/scripts/helpers.sh"
cache="${POTEPERIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/poteperia}"
jobs="${POTEPERIA_JOBS:-$(nproc)}"

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$host_version" ]; then
  step "Debian's qt6-base-dev is not installed: run scripts/setup first"
  exit 1
fi
# 6.4.2+dfsg-10 -> 6.4.2: the cross build must match the host tools' version.
qt_version="${host_version%%+*}"
qt_version="${qt_version%%-*}"
prefix="$cache/qt-$qt_version-mingw"
stamp="$prefix/.built-from-$host_version"

ready() {
  [ -f "$stamp" ] || return 1
  step "Qt $qt_version for MinGW is ready in $prefix"
  echo "$prefix"
}
ready && exit 0
# One build at a time into the cache: another proof started meanwhile waits for this one's Qt.
mkdir -p "$cache"
exec 9>"$cache/qt-mingw.lock"
flock 9
ready && exit 0

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev qt6-base-dev-tools
  cmake ninja-build perl)
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if ((${#missing[@]})); then
  step "installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Installing ${missing[*]} needs root: su -c 'apt-get install ${missing[*]}'" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The source comes through apt with a private list of Debian's source archives, made from the
# system's own archive lines, so the system's apt configuration is left as it is.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
: >"$apt_dir/sources.list.d/debian-src.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$f" >>"$apt_dir/sources.list.d/debian-src.list"
done
rm -f "$apt_dir/sources.list.d/"*.sources
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed 's/^Types:.*$/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list.d/debian-src.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::srcpkgcache=" -o "Dir::Cache::pkgcache=")

src_root="$cache/src"
source_dir=$(find "$src_root" -maxdepth 1 -type d -name "qtbase-everywhere-src-$qt_version*" \
  2>/dev/null | head -n 1 || true)
[ -n "$source_dir" ] || source_dir=$(find "$src_root" -maxdepth 1 -type d \
  -name "qt6-base-$qt_version*" 2>/dev/null | head -n 1 || true)
if [ -z "$source_dir" ]; then
  step "fetching Debian's source of qt6-base $host_version"
  apt-get "${apt_options[@]}" update -qq
  mkdir -p "$src_root"
  (cd "$src_root" && apt-get "${apt_options[@]}" source -qq "qt6-base=$host_version" >/dev/null)
  source_dir=$(find "$src_root" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)
fi
step "source: $source_dir"

# The features the two programs and their tests do not use are left out; they would only
# lengthen the build. Two settings are needed for Debian's repacked source: it drops wintab.h
# (tablet events) and the zstd sources. Without Direct2D the toolkit builds no DirectWrite font
# database, which the Windows platform plugin would still name unless DirectWrite 3 is off too.
build_dir="$cache/build-qt-$qt_version-mingw"
mkdir -p "$build_dir"
step "configuring into $build_dir"
cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_GENERATE_SBOM=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_openssl=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_accessibility=ON \
  >"$build_dir/configure.log" 2>&1 || {
  tail -n 40 "$build_dir/configure.log" >&2
  step "configure failed (whole log: $build_dir/configure.log)"
  exit 1
}
step "building with $jobs jobs"
build_showing_progress "$build_dir" "$jobs" || {
  step "build failed (log: $build_dir/build.log)"
  exit 1
}
step "installing into $prefix"
cmake --install "$build_dir" >"$build_dir/install.log"
touch "$stamp"
step "Qt $qt_version for MinGW is ready in $prefix"
echo "$prefix"
