#!/usr/bin/env bash
# Proves the web pages in a real browser, from a fresh clone: builds the web folder
# (packaging/web/build.sh: the Debian 13 tree, Qt for WebAssembly, both programs), serves it on
# this machine only, and plays it in the three browser engines of Debian 13 (Chromium, headless,
# by playwright-core; Firefox, headless, by puppeteer-core over WebDriver BiDi; WebKitGTK's
# MiniBrowser by selenium-webdriver through WebKitWebDriver, in a virtual screen; the last two with
# a null sound sink of their own: packaging/web/proof/engines.js), driven by
# packaging/web/proof/proof.js with keys and clicks as a player sends them, each step once per
# engine ("play (firefox)"):
#   - layouts: every window of both programs, each text inside its control in the page's fonts;
#   - builds: each page checked to have been given, and to have fetched, only the build for its
#     engine: the one linked with JSPI in Chromium, the asyncify one where JSPI is taken away;
#   - play: the logo with its jingle in Web Audio, the opening and R's replay, the title, the
#     briefing, a stop of time with the day's event, the phone, the school years stopped on as
#     many days as can be, graduation, the scroll, the confession, the staff roll and the album
#     opened in the game's place, with the page's own timers running while the days sleep; in
#     Chromium once more without JSPI (play-asyncify);
#   - late: the pictures cut off once and held back on their way, which a program waits for;
#   - tree: a whole game read from Chromium's accessibility tree as a screen reader finds it
#     (each window a dialog by its name, its buttons, the focused one, the event told), buttons
#     pressed through the tree;
#   - screen-reader: a whole game and the album from the keyboard in Firefox with a window, with
#     the desktop's screen reader, Orca (packaging/web/proof/screen_reader.sh): the windows and
#     buttons by name as the focus comes to them, each event as the message window shows it;
#   - faults: spoiled files in copies of the web folder give their error boxes and status 1 (a
#     sound that would not play gives the alert in its place);
#   - touch (packaging/web/proof/touch.js): a whole game by taps alone in the emulation of a
#     phone held sideways (from the host zip, unpacked as a host serves it), of a phone held
#     upright (which asks to be turned, and is), of a tablet both ways, and by the mouse on a
#     small laptop; every tap on a control inside the viewport, the long press on the title
#     replaying the opening, a cancelled touch clicking nothing, no scrolling;
#   - cover: the progress bar, a file that cannot be fetched and its retry by a tap, a key and
#     a click, what the page downloads from a host that does not compress, then the same from a
#     host that sends the gzip copies as compressed (compressing_host.py), and a key pressed
#     while the files come, which starts the game, sound and all, once they have come;
#   - offline: the service worker's cache of the whole build, a start with no network, a new
#     build replacing the old, the favicon and the manifest's icons;
#   - host zip: build/poteperia-web.zip as game hosts take it;
#   - size: what the page transfers, whole and as a host that compresses sends it.
# Prints each step's time and verdict, keeps the screenshots in build/web-proof/shots/ENGINE, and
# exits non-zero on any failure. POTEPERIA_ENGINES (default "chromium firefox webkit") chooses
# the engines. Too long for CI (the first run makes Qt for WebAssembly). Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/helpers.sh
top=$PWD
out=build/web-proof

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

# The engine that drive's plays run in (engine_steps sets another for its steps), and where their
# screenshots go.
engine=chromium
shots="$out/shots/chromium"
drive() {
  bash packaging/web/tree.sh run env NODE_PATH="$modules" \
    POTEPERIA_PROOF_NO_JSPI="${POTEPERIA_PROOF_NO_JSPI:-}" \
    node packaging/web/proof/proof.js --engine="$engine" "$@"
}

# Each row spoils one file of a copy of the web folder.
fault_row() {
  local program=$1 file=$2 kind=$3 site="$out/sites/$1-$2-$3"
  # The page would fetch the file's gzip copy, made before the file was spoiled.
  [ -d "$site" ] || {
    cp -r build/web "$site" && spoil_file "$site/files/$file" "$kind" && rm -f "$site/files/$file.gz"
  }
  drive fault "$base/${site#"$out/sites/"}/" "$shots/faults" "$program" "$file" "$kind"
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

# The steps that every engine runs, named after it.
engine_steps() {
  local engine=$1 shots="$out/shots/$1"
  run_step "layouts ($engine)" drive layouts "$base/game/" "$shots/layouts" || true
  run_step "play ($engine)" drive play "$base/game/" "$shots/play" || true
  run_step "faults ($engine)" faults || true
}
engines=${POTEPERIA_ENGINES:-chromium firefox webkit}
for e in $engines; do engine_steps "$e"; done

# The same game where the engine has no JSPI (taken away before the page's scripts run): the
# page gives it the asyncify build. Then pictures that come late.
play_without_jspi() { POTEPERIA_PROOF_NO_JSPI=1 drive play "$base/game/" "$out/shots/chromium/play-asyncify"; }
run_step play-asyncify play_without_jspi || true
run_step late drive late "$base/game/" "$out/shots/chromium/late" || true

# The accessibility tree, in Chromium, whose DevTools protocol reads it as a screen reader finds it.
run_step tree drive tree "$base/game/" "$out/shots/tree" || true

# A whole game with the desktop's screen reader, Orca, and Firefox with a window on a virtual
# screen, on this machine (not in the tree): what they need, installed from Debian when missing.
reader_packages=(firefox-esr orca at-spi2-core python3-pyatspi dbus libglib2.0-bin
  gsettings-desktop-schemas xvfb xauth openbox xdotool x11-utils imagemagick util-linux curl)
reader_setup() {
  local missing=() p
  for p in "${reader_packages[@]}"; do installed "$p" || missing+=("$p"); done
  ((${#missing[@]} == 0)) && return 0
  echo "installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
if run_step reader-setup reader_setup; then
  run_step screen-reader bash packaging/web/proof/screen_reader.sh build/web "$out/screen-reader" ||
    true
fi

# The host zip, unpacked as a host serves it; the touch plays, the first of them from it.
host_zip() {
  python3 - build/poteperia-web.zip <<'EOF_ZIP'
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
for wanted in ("index.html", "ppAlbum.html", "service-worker.js", "manifest.webmanifest", "favicon.ico"):
    if wanted not in names:
        sys.exit(f"the zip has no {wanted} at its root")
if len(names) > 1000 or max(len(n) for n in names) > 240:
    sys.exit(f"the zip is beyond a host's limits: {len(names)} files")
print(f"the zip: {len(names)} files, index.html and ppAlbum.html at its root")
EOF_ZIP
  mkdir -p "$out/sites/zip"
  (cd "$out/sites/zip" && python3 -m zipfile -e "$top/build/poteperia-web.zip" .)
  echo "  $(du -k "$top/build/poteperia-web.zip" | cut -f1) KB, unpacked into $out/sites/zip"
}
run_step host-zip host_zip || true
touch_play() { drive_touch play "$base/$1/" "$out/shots/touch-$2" "$2"; }
drive_touch() {
  bash packaging/web/tree.sh run env NODE_PATH="$modules" \
    node packaging/web/proof/touch.js "$@"
}
run_step touch-phone-landscape touch_play zip phone-landscape || true
run_step touch-phone-portrait touch_play game phone-portrait || true
run_step touch-tablet-portrait touch_play game tablet-portrait || true
run_step touch-tablet-landscape touch_play game tablet-landscape || true
run_step mouse-laptop touch_play game laptop || true
run_step cover drive_touch cover "$base/game/" "$out/shots/cover" || true
# A host that sends the gzip copies with Content-Encoding, which the browser then unpacks itself.
compressed_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 packaging/web/proof/compressing_host.py "$compressed_port" "$out/sites" >"$out/compressing-host.log" 2>&1 &
compressing=$!
trap 'kill $server $compressing 2>/dev/null || true' EXIT
until curl -sf "http://127.0.0.1:$compressed_port/game/index.html" >/dev/null; do sleep 0.2; done
run_step cover-compressing-host drive_touch cover "http://127.0.0.1:$compressed_port/game/" \
  "$out/shots/cover-compressing-host" || true
cp -r build/web "$out/sites/offline"
run_step offline drive_touch offline "$base/offline/" "$out/shots/offline" "$out/sites/offline" || true

# What a player's browser fetches for the game's page, as served and as a compressing host
# sends it (gzip -9 stands for the host's compression), with each of the two builds.
size() {
  local build program files total packed sent f
  for build in jspi asyncify; do
    program=poteperia-jspi
    [ "$build" = jspi ] || program=poteperia
    files=$(cd build/web && for f in index.html qtloader.js loader.js readers.js page.css frames.css \
      build.json "$program.js" "$program.wasm" ppAlbum.html files/* fonts/*.ttf translations/*; do
      [ "${f%.gz}" = "$f" ] && echo "$f"; done)
    total=0 packed=0 sent=0
    for f in $files; do
      total=$((total + $(stat -c %s "build/web/$f")))
      packed=$((packed + $(gzip -9c "build/web/$f" | wc -c)))
      if [ -f "build/web/$f.gz" ]; then
        sent=$((sent + $(stat -c %s "build/web/$f.gz")))
      else
        sent=$((sent + $(stat -c %s "build/web/$f")))
      fi
    done
    echo "with the $build build the game's page fetches $(echo "$files" | wc -w) files:" \
      "$((total / 1024)) KB unpacked, $((sent / 1024)) KB from a host that does not compress" \
      "(the gzip copies), $((packed / 1024)) KB from a host that compresses everything"
    echo "  $program.wasm $(($(stat -c %s "build/web/$program.wasm") / 1024)) KB" \
      "($(($(stat -c %s "build/web/$program.wasm.gz") / 1024)) KB as its gzip copy)"
    # Budgets about a tenth over what the page fetched in January 2027 (23186 KB, 7900 KB
    # compressed): a page that grows past them is looked at before a budget is raised. What a
    # player downloads from either kind of host is held to the compressed budget.
    local budget=25600 packed_budget=8700
    if ((total / 1024 > budget || packed / 1024 > packed_budget || sent / 1024 > packed_budget)); then
      echo "FAIL: with the $build build the game's page is over its budget of $budget KB," \
        "$packed_budget KB compressed"
      return 1
    fi
  done
  echo "  fonts $(($(cat build/web/fonts/*.ttf | wc -c) / 1024)) KB," \
    "pictures and sounds $(($(cat build/web/files/*.[BbWw][MmAa][PpVv] | wc -c) / 1024)) KB"
  echo "  the web folder: $(du -sk build/web | cut -f1) KB in $(find build/web -type f | wc -l) files;" \
    "the host zip $(($(stat -c %s build/poteperia-web.zip) / 1024)) KB"
  echo "  within the budget of 25600 KB, 8700 KB compressed, with each build"
}
run_step size size || true

if [ "$failures" -eq 0 ]; then
  step "PASS: the web pages passed in $engines"
else
  step "FAIL: $failures steps failed"
  exit 1
fi
