#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian 13's own source package of Qt 6.8, with Debian 13's
# emscripten and its host Qt of the same version as the build tools. Run inside the Debian 13
# tree (packaging/web/tree.sh run bash packaging/web/build-qt-wasm.sh); the result goes into a
# cache folder outside the clone and is reused when it is already there.
#
# Usage: packaging/web/build-qt-wasm.sh        prints the folder Qt is installed in
# Settings: POTEPERIA_CACHE (default ~/.cache/poteperia), POTEPERIA_JOBS (default: all cores).
set -euo pipefail
source "$(dirname "$0")/../../scripts/helpers.sh"
cache="${POTEPERIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/poteperia}"
jobs="${POTEPERIA_JOBS:-$(nproc)}"

grep -q '^13' /etc/debian_version 2>/dev/null ||
  { step "run this in the Debian 13 tree: packaging/web/tree.sh run bash $0"; exit 2; }
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version="${host_version%%+*}"
qt_version="${qt_version%%-*}"
prefix="$cache/qt-$qt_version-wasm"
stamp="$prefix/.built-from-$host_version"
if [ -f "$stamp" ]; then
  step "Qt $qt_version for WebAssembly is ready in $prefix"
  echo "$prefix"
  exit 0
fi

src_root="$cache/src"
source_dir=$(find "$src_root" -maxdepth 1 -type d -name "qt6-base-$qt_version*" 2>/dev/null |
  head -n 1 || true)
if [ -z "$source_dir" ]; then
  step "fetching Debian's source of qt6-base $host_version"
  mkdir -p "$src_root"
  apt-get update -qq
  (cd "$src_root" && apt-get source -qq "qt6-base=$host_version" >/dev/null)
  source_dir=$(find "$src_root" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)
fi
step "source: $source_dir"

# Qt for WebAssembly is static and without threads. What the two programs do not use is left
# out (network, SQL, D-Bus, printing, XML, the test library); OpenGL stays, as the platform
# plugin needs it. Qt names the emscripten it was tested with (3.1.56); Debian's is 3.1.69.
build_dir="$cache/build-qt-$qt_version-wasm"
mkdir -p "$build_dir"
step "configuring into $build_dir"
(cd "$build_dir" && EMSDK=/usr/share/emscripten "$source_dir/configure" \
  -platform wasm-emscripten -qt-host-path /usr -prefix "$prefix" -static -release \
  -no-feature-thread -nomake examples -nomake tests -no-sql-sqlite -no-feature-sql \
  -no-feature-network -no-dbus -no-feature-printsupport -no-feature-concurrent \
  -no-feature-xml -no-feature-testlib -no-feature-zstd \
  -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_GENERATE_SBOM=OFF \
  >"$build_dir/configure.log" 2>&1) || {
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
step "Qt $qt_version for WebAssembly is ready in $prefix"
echo "$prefix"
