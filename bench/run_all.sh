#!/usr/bin/env bash
# Every benchmark in one run: makes a release build, starts a virtual screen with a window
# manager, then repeats ROUNDS times each figure beside its floor measured in the same round
# (interleaved, so that both see the same machine), and prints each figure's median over the
# rounds with its spread, the ratio to its floor and the goal.
# Usage: bash bench/run_all.sh [ROUNDS]   (default 5; one round takes about 3 minutes)
set -euo pipefail
source "$(dirname "$0")/virtual_screen.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
cd "$root"

cmake --preset release >/dev/null
cmake --build --preset release -j2 --target poteperia ppAlbum game_run_bench wait_bench \
  album_flight_bench bare_qt_window bare_logo bare_logo_multimedia startup_probe >/dev/null
build="$root/build/release"
game="$build/poteperia-game"

results=$(mktemp)
trap 'kill $probed 2>/dev/null || true; stop_virtual_screen; rm -f "$results" "$results.pid"' EXIT
start_virtual_screen

round=0
record() { echo "$round $1 $2" >>"$results"; }

# Starts a program through the probe in the game folder, waiting (at most 30 s) for a window
# titled $1; leaves the milliseconds to its window on screen in $probed_ms and the process id
# in $probed.
probed="" probed_ms=""
probe() {
  local title=$1
  shift
  probed_ms=$(cd "$game" && timeout 30 "$build/bench/startup_probe" "$title" "$@" 2>"$results.pid" ||
    true)
  probed=$(head -n 1 "$results.pid")
}
end_probed() {
  kill "$probed" 2>/dev/null || true
  while kill -0 "$probed" 2>/dev/null; do sleep 0.05; done
}
# Records the start-up of a program as figure $1.
startup() {
  local name=$1
  shift
  probe "$@"
  end_probed
  [ -z "$name" ] || record "$name" "$probed_ms"
}
peak_mb() { awk '/^VmHWM:/ {printf "%.4f", $2 / 1024}' "/proc/$1/status"; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

wav=PLDEMO.WAV  # the logo's sound

# Warm the file cache once.
startup "" BareLogo "$build/bench/bare_logo"
startup "" Pelkano "$game/poteperia"
startup "" "Poteperia Album Mode" "$game/ppAlbum"

for round in $(seq "$rounds"); do
  echo "-- round $round of $rounds" >&2
  for _ in 1 2 3; do
    startup startup_bare_logo_ms BareLogo "$build/bench/bare_logo"
    startup startup_bare_logo_sound_ms BareLogo "$build/bench/bare_logo_multimedia"
    startup startup_logo_ms Pelkano "$game/poteperia"
    startup startup_bare_buttons_ms "Bare Qt window" "$build/bench/bare_qt_window" --buttons
    startup startup_album_ms "Poteperia Album Mode" "$game/ppAlbum"
  done

  # The floor for memory: the bare logo program playing one sound.
  probe BareLogo "$build/bench/bare_logo_multimedia" --sound "$game/$wav"
  sleep 2
  record peak_rss_bare_sound_mb "$(peak_mb "$probed")"
  end_probed

  # The album waiting for a button.
  probe "Poteperia Album Mode" "$game/ppAlbum"
  sleep 1
  before=$(ticks "$probed")
  sleep 10
  after=$(ticks "$probed")
  record cpu_album_pct "$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN {printf "%.4f", 100 * t / hz / 10}')"
  end_probed

  "$build/bench/wait_bench" --spin 2>/dev/null | awk '/^@ / {print $2, $3}' |
    while read -r name value; do record "$name" "$value"; done
  "$build/bench/game_run_bench" "$game" 2>/dev/null | awk '/^@ / {print $2, $3}' |
    while read -r name value; do record "$name" "$value"; done
  "$build/bench/album_flight_bench" "$game" --heroines 2>/dev/null | awk '/^@ / {print $2, $3}' |
    while read -r name value; do record "$name" "$value"; done
done

echo
echo "$(uname -srm); $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
  "$(nproc) cores; Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6); $rounds rounds; $(date -u +%F)"
python3 "$root/bench/summarise.py" "$results" "$rounds"
