#!/usr/bin/env bash
# Builds the web folder: both programs for the browser, with their pages, files and fonts, into
# build/web. Everything is made in the Debian 13 tree (tree.sh), whose emscripten and Qt 6.8
# sources the browser's build uses; Qt for WebAssembly is made there once (build-qt-wasm.sh,
# half an hour or more) and cached outside the clone.
# Usage: packaging/web/build.sh      prints the web folder. Needs root (the tree).
# Settings: POTEPERIA_JOBS (default: the build tool's own, all cores).
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$SECONDS
say() { printf '[%4d s] %s\n' "$((SECONDS - start))" "$*" >&2; }

bash packaging/web/tree.sh >/dev/null
say "Qt for WebAssembly"
bash packaging/web/tree.sh run bash packaging/web/build-qt-wasm.sh >/dev/null
say "building the programs for the browser (build/wasm)"
bash packaging/web/tree.sh run bash -c '
  set -e
  cmake --preset wasm >build/wasm-configure.log 2>&1 || { tail -n 30 build/wasm-configure.log; exit 1; }
  cmake --build --preset wasm ${POTEPERIA_JOBS:+-j "$POTEPERIA_JOBS"}
  rm -rf build/web
  cmake --install build/wasm --prefix build/web >/dev/null
' >&2
say "the web folder is build/web"
echo "$PWD/build/web"
