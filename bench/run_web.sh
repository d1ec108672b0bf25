#!/usr/bin/env bash
# The browser's figures (bench/web.js), each beside its floor in the same round: the game's page
# against a bare Qt for WebAssembly page with one window and one picture (transfer and time to
# the logo), the school years against the bare Qt day built for the browser, and the processor
# time while the title waits. Builds the `wasm-bench` preset in the Debian 13 tree
# (packaging/web/tree.sh; Qt for WebAssembly as packaging/web/build.sh makes it), packs the bench's
# site as the game's web folder is packed (packaging/web/pack_web.py: gzip copies and build.json,
# which every page's loader reads, so that the floors fetch their programs as the game does),
# serves it on this machine only and runs the pages in the tree's engines: Chromium, headless, by
# playwright-core, with JSPI and with it taken away; Firefox ESR and WebKitGTK's MiniBrowser as the
# browser proof opens them (packaging/web/proof/engines.js). One table per engine.
# Usage: bash bench/run_web.sh [ROUNDS]   (default 3). Needs root (the tree).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
site=build/web-bench
source scripts/helpers.sh

bash packaging/web/tree.sh >/dev/null
bash packaging/web/tree.sh run bash -c "
  set -e
  bash packaging/web/build-qt-wasm.sh >/dev/null
  cmake --preset wasm-bench >/dev/null
  cmake --build --preset wasm-bench ${POTEPERIA_JOBS:+-j $POTEPERIA_JOBS} >/dev/null
  rm -rf $site
  cmake --install build/wasm-bench --prefix $site >/dev/null
  cp build/wasm-bench/bench/pages/*.html $site/
  for p in school_years_bench bare_school_day bare_logo; do
    for b in \$p \$p-jspi; do
      cp build/wasm-bench/poteperia-game/\$b.js build/wasm-bench/poteperia-game/\$b.wasm $site/ 2>/dev/null ||
        cp build/wasm-bench/bench/\$b.js build/wasm-bench/bench/\$b.wasm $site/
    done
  done
  # The empty page that a second visit comes from (bench/web.js).
  printf '<!doctype html>\\n<title>between visits</title>\\n' >$site/between.html
  python3 packaging/web/pack_web.py $site >/dev/null"
modules=$(web_driver_modules "$PWD")

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
until python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null; do
  sleep 0.2
done
versions=$(bash packaging/web/tree.sh run dpkg-query -W -f '${Version} ' firefox-esr libwebkit2gtk-4.1-0)
read -r firefox webkit <<<"$versions"
echo "$(uname -srm); $(nproc) cores; Chromium $(bash packaging/web/tree.sh run chromium --version 2>/dev/null |
  awk '{print $2}'); Firefox ESR $firefox; WebKitGTK $webkit; $rounds rounds; $(date -u '+%Y-%m-%d %H:%M UTC'); load average $(cut -d' ' -f1-3 /proc/loadavg)"
# The machine's load is told at the end also when a probe failed.
status=0
bash packaging/web/tree.sh run env NODE_PATH="$modules" \
  node bench/web.js "http://127.0.0.1:$port/" "$rounds" || status=$?
echo "load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
