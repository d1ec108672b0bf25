#!/usr/bin/env bash
# Proves the web pages in a real browser, from a fresh clone: builds the web folder
# (packaging/web/build.sh: the Debian 13 tree, Qt for WebAssembly, both programs), serves it on
# this machine only, and plays it in Debian 13's Chromium, headless, driven by playwright-core
# (packaging/web/proof/proof.js) with keys and clicks as a player sends them:
#   - layouts: every window of both programs, each text inside its control in the page's fonts;
#   - builds: each page checked to have been given, and to have fetched, only the build for its
#     engine: the one linked with JSPI in Chromium, the asyncify one where JSPI is taken away;
#   - play: the logo with its jingle in Web Audio, the opening and R's replay, the title, the
#     briefing, a stop of time with the day's event, the phone, the school years stopped on as
#     many days as can be, graduation, the scroll, the confession, the staff roll and the album
#     opened in the game's place, with the page's own timers running while the days sleep; once
#     in Chromium as it is and once without JSPI (play-asyncify);
#   - late: the pictures held back on their way, which a program waits for;
#   - faults: spoiled files in copies of the web folder give their error boxes and status 1 (a
#     sound that would not play gives the alert in its place);
#   - size: what the page transfers, whole and as a host that compresses sends it.
# Prints each step's time and verdict, keeps the screenshots in build/web-proof/shots, and exits
# non-zero on any failure. Too long for CI (the first run makes Qt for WebAssembly). Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/helpers.sh
top=$PWD
out=build/web-proof
started=$SECONDS
failures=0
step() { echo "[$((SECONDS - started)) s] $*"; }

# Runs step $1 (the command after it), printing its verdict and length.
run_step() {
  local name=$1 t0=$SECONDS status=0
  shift
  "$@" >"$out/$name.log" 2>&1 || status=$?
  sed 's/^/    /' "$out/$name.log" | grep -v '^    \[[0-9/]*\] ' | tail -n 40
  if [ "$status" -eq 0 ]; then
    step "$name: passed in $((SECONDS - t0)) s"
  else
    step "$name: FAILED (status $status) in $((SECONDS - t0)) s"
    failures=$((failures + 1))
  fi
  return "$status"
}

[ "$(id -u)" -eq 0 ] || { echo "Needs root: the Debian 13 tree (chroot)." >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out/sites" "$out/shots"

run_step build bash packaging/web/build.sh || exit 1

# The driver, installed from the lock file into the cache outside the clone.
modules=""
install_driver() { modules=$(web_driver_modules "$top"); }
run_step driver install_driver || exit 1

# One server on this machine only for every site below: the web folder as built, and its spoiled
# copies.
cp -r build/web "$out/sites/game"
# The layout check's page beside the game's, in the proof's copy only.
cp build/wasm/packaging/web/proof/layout_check.html \
  build/wasm/packaging/web/proof-program/layout_check{,-jspi}.{js,wasm} "$out/sites/game/"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$out/sites" "$port" >"$out/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
base="http://127.0.0.1:$port"
until curl -sf "$base/game/index.html" >/dev/null; do sleep 0.2; done

drive() {
  bash packaging/web/tree.sh run env NODE_PATH="$modules" \
    POTEPERIA_PROOF_NO_JSPI="${POTEPERIA_PROOF_NO_JSPI:-}" node packaging/web/proof/proof.js "$@"
}

run_step layouts drive layouts "$base/game/" "$out/shots/layouts" || true
run_step play drive play "$base/game/" "$out/shots/play" || true
# The same game where the engine has no JSPI (taken away before the page's scripts run): the
# page gives it the asyncify build.
play_without_jspi() { POTEPERIA_PROOF_NO_JSPI=1 drive play "$base/game/" "$out/shots/play-asyncify"; }
run_step play-asyncify play_without_jspi || true
run_step late drive late "$base/game/" "$out/shots/late" || true

# Each row spoils one file of a copy of the web folder.
fault_row() {
  local program=$1 file=$2 kind=$3 site="$out/sites/$1-$2-$3"
  cp -r build/web "$site"
  spoil_file "$site/files/$file" "$kind"
  drive fault "$base/${site#"$out/sites/"}/" "$out/shots/faults" "$program" "$file" "$kind"
}
faults() {
  local status=0
  fault_row game PLDEMO.WAV not-a-file || status=1
  fault_row game EVE07.BMP data-cut || status=1
  fault_row album EVE01.BMP empty || status=1
  fault_row album EVE02.BMP header-cut || status=1
  fault_row album EVE03.BMP huge || status=1
  fault_row album EVE05.BMP missing || status=1
  return "$status"
}
run_step faults faults || true

# What a player's browser fetches for the game's page, as served and as a compressing host
# sends it (gzip -9 stands for the host's compression), with each of the two builds.
size() {
  local build program files total packed f
  for build in jspi asyncify; do
    program=poteperia-jspi
    [ "$build" = jspi ] || program=poteperia
    files=$(cd build/web && ls index.html qtloader.js loader.js page.css frames.css "$program.js" \
      "$program.wasm" ppAlbum.html files/* fonts/*.ttf translations/*)
    total=0 packed=0
    for f in $files; do
      total=$((total + $(stat -c %s "build/web/$f")))
      packed=$((packed + $(gzip -9c "build/web/$f" | wc -c)))
    done
    echo "with the $build build the game's page fetches $(echo "$files" | wc -w) files:" \
      "$((total / 1024)) KB, $((packed / 1024)) KB compressed"
    echo "  $program.wasm $(($(stat -c %s "build/web/$program.wasm") / 1024)) KB" \
      "($(($(gzip -9c "build/web/$program.wasm" | wc -c) / 1024)) KB compressed)"
  done
  echo "  fonts $(($(cat build/web/fonts/*.ttf | wc -c) / 1024)) KB," \
    "pictures and sounds $(($(cat build/web/files/* | wc -c) / 1024)) KB"
  echo "  the web folder: $(du -sk build/web | cut -f1) KB in $(find build/web -type f | wc -l) files"
}
run_step size size || true

if [ "$failures" -eq 0 ]; then
  step "PASS: the web pages passed in a real browser"
else
  step "FAIL: $failures steps failed"
  exit 1
fi
