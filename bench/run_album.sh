#!/usr/bin/env bash
# Measures the album in a virtual screen with a window manager: the paints of each flight, the
# time from start to window on screen beside a bare Qt program, and the processor time used
# while the album waits for a button.
# Usage: bench/run_album.sh [BUILD_FOLDER]   (default build/release)
set -euo pipefail
source "$(dirname "$0")/virtual_screen.sh"
build=$(cd "${1:-build/release}" && pwd)
game="$build/poteperia-game"
trap stop_virtual_screen EXIT
start_virtual_screen

echo "== Flights"
"$build/bench/album_flight_bench" "$game" 2>/dev/null

# Milliseconds from starting program $1 (with argument $3, if any) in the game folder to a
# visible window titled $2.
startup_ms() {
  local start end pid
  start=$(date +%s%N)
  (cd "$game" && exec "$1" ${3:+"$3"}) >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

echo "== Start to window on screen (median of 10, ms)"
for _ in 1 2; do startup_ms "$game/ppAlbum" "^Poteperia Album Mode\$" >/dev/null; done  # warm
album=$(for _ in $(seq 10); do startup_ms "$game/ppAlbum" "^Poteperia Album Mode\$"; done | median)
bare=$(for _ in $(seq 10); do startup_ms "$build/bench/bare_qt_window" "^Bare Qt window\$"; done | median)
buttons=$(for _ in $(seq 10); do
  startup_ms "$build/bench/bare_qt_window" "^Bare Qt window\$" --buttons
done | median)
echo "ppAlbum $album; bare Qt window $bare, the same with the four Japanese buttons $buttons"

echo "== Processor time while the album waits for a button"
(cd "$game" && exec ./ppAlbum) >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --name "^Poteperia Album Mode\$" >/dev/null 2>&1; do sleep 0.05; done
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 20
after=$(ticks)
kill "$pid"
echo "$((after - before)) ticks of $(getconf CLK_TCK)/s in 20 s:" \
  "$(echo "scale=3; ($after - $before) * 100 / ($(getconf CLK_TCK) * 20)" | bc) % of a core"
