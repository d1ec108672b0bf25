#!/usr/bin/env bash
# Builds the web folder: both programs for the browser, with their pages, files and fonts, into
# build/web. Everything is made in the Debian 13 tree (tree.sh), whose emscripten and Qt 6.8
# sources the browser's build uses; Qt for WebAssembly is made there once (build-qt-wasm.sh)
# and cached outside the clone.
# The web folder is also packed as one zip for game hosts, build/poteperia-web.zip.
# Usage: packaging/web/build.sh      prints the web folder. Needs root (the tree).
# Settings: POTEPERIA_JOBS (default: the build tool's own, all cores).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/helpers.sh

bash packaging/web/tree.sh >/dev/null
step "Qt for WebAssembly"
bash packaging/web/tree.sh run bash packaging/web/build-qt-wasm.sh >/dev/null
step "building the programs for the browser (build/wasm)"
bash packaging/web/tree.sh run bash -c '
  set -eo pipefail
  mkdir -p build
  cmake --preset wasm >build/wasm-configure.log 2>&1 || { tail -n 30 build/wasm-configure.log; exit 1; }
  cmake --build --preset wasm ${POTEPERIA_JOBS:+-j "$POTEPERIA_JOBS"}
  rm -rf build/web
  cmake --install build/wasm --prefix build/web | { grep -v "^-- " || true; }
  python3 packaging/web/pack_web.py zip build/web build/poteperia-web.zip
' >&2
step "the web folder is build/web"
echo "$PWD/build/web"
