#!/usr/bin/env bash
# The Windows build's figures under Wine, each beside a bare Qt program built the same way and
# run under the same Wine in the same round: start-up to the logo and of the album, CPU while
# the title waits, the school years against the bare Qt day, and the album's paints per flight
# pass. The programs run from the game folder as the zip lays it out (the bare ones copied in
# beside them, so that both load the same libraries), in a virtual screen with a window manager
# and a Wine prefix of the run's own. Failed probes are counted as in run_all.sh.
# Usage: bash bench/run_wine.sh [ROUNDS]   (default 3; needs `bash scripts/setup windows-mingw`)
set -euo pipefail
source "$(dirname "$0")/../scripts/helpers.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-3}
cd "$root"

# The Windows programs, laid out by the install rules; the probe for this machine.
cmake --preset windows-mingw >/dev/null
cmake --build --preset windows-mingw --target poteperia ppAlbum school_years_bench \
  album_flight_bench bare_qt_window bare_school_day bare_logo >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target startup_probe >/dev/null
probe_program="$root/build/release/bench/startup_probe"
wine=$(command -v wine)  # the probe starts a program by its path
work=$(mktemp -d)
game="$work/game"
cmake --install build/windows-mingw --prefix "$game" >/dev/null
for program in school_years_bench album_flight_bench bare_qt_window bare_school_day bare_logo; do
  cp "build/windows-mingw/bench/$program.exe" "$game/"
done

export WINEPREFIX="$work/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
results="$work/results"
probed=""
end_wine_benchmarks() {
  wineserver -k 2>/dev/null || true
  stop_virtual_screen
  rm -rf "$work"
}
trap end_wine_benchmarks EXIT
start_virtual_screen
wineboot -i >/dev/null 2>&1
wineserver -w
# Wine's server stays up between programs, as it does while a player's desktop runs.
wineserver -p
server=$(pgrep -n -f "wineserver" || true)

round=0
# The hooks of startup (helpers.sh). Starts Windows program $2 of the game folder under Wine
# (with the arguments after it), waiting (at most $probe_limit s, default 30) for a window titled
# $1; leaves the milliseconds in $probed_ms (empty if none came).
probe() {
  local title=$1 program=$2
  shift 2
  probed_ms=$(cd "$game" && timeout "${probe_limit:-30}" "$probe_program" "$title" "$wine" \
    "$program" "$@" 2>/dev/null) || probed_ms=""
  probed=$(wine_process "$program" || true)
}
# Ends every Windows program; fails if the probed one had already ended on its own.
end_probed() {
  local ok=0
  alive "$probed" || ok=1
  (cd "$game" && wine taskkill /f /im "$1" >/dev/null 2>&1) || true
  while alive "$probed"; do sleep 0.05; done
  probed=""
  return $ok
}
figures_folder=$game  # the benchmark programs are run there, under Wine

# Warm the file cache and Wine once.
startup "" BareLogo bare_logo.exe
startup "" Pelkano poteperia.exe
startup "" "Poteperia Album Mode" ppAlbum.exe

for round in $(seq "$rounds"); do
  echo "-- round $round of $rounds" >&2
  for _ in 1 2 3; do
    startup startup_bare_logo_ms BareLogo bare_logo.exe
    startup startup_logo_ms Pelkano poteperia.exe
    startup startup_bare_logo_window_ms BareLogo bare_logo.exe --window
    startup startup_bare_buttons_ms "Bare Qt window" bare_qt_window.exe
    startup startup_album_ms "Poteperia Album Mode" ppAlbum.exe
  done

  # The title waiting for a click, after the logo and the opening: the game's process and
  # Wine's server, which works for it.
  probe_limit=180 probe "左クリックでスタート、右クリックで…" poteperia.exe
  pct=""
  if [ -n "$probed_ms" ]; then
    sleep 1
    before=$(($(ticks "$probed") + $(ticks "$server"))) || before=""
    sleep 10
    after=$(($(ticks "$probed") + $(ticks "$server"))) || after=""
    if [ -n "$before" ] && [ -n "$after" ]; then
      pct=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
        'BEGIN {printf "%.4f", 100 * t / hz / 10}')
    fi
  fi
  end_probed poteperia.exe || pct=""
  record_figure cpu_title_pct "$pct"

  if [ $((round % 2)) -eq 1 ]; then
    run_figures 180 wine school_years_bench.exe .
    run_figures 180 wine bare_school_day.exe .
  else
    run_figures 180 wine bare_school_day.exe .
    run_figures 180 wine school_years_bench.exe .
  fi
  run_figures 300 wine album_flight_bench.exe .
done

echo
echo "$(uname -srm); $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
  "$(nproc) cores; $(wine --version); Qt for MinGW $(basename "$(find "${POTEPERIA_CACHE:-$HOME/.cache/poteperia}" \
  -maxdepth 1 -name 'qt-*-mingw' | sort | tail -n 1)"); $rounds rounds;" \
  "$(date -u '+%F %H:%M UTC'); load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$root/bench/summarise.py" "$results" "$rounds" wine
