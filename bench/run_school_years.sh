#!/usr/bin/env bash
# Runs the school-years benchmark in a virtual screen with a window manager.
# Usage: bench/run_school_years.sh [BUILD_FOLDER]   (default build/release)
set -euo pipefail
build=${1:-build/release}
n=$(for n in $(seq 91 160); do [ -e "/tmp/.X$n-lock" ] || { echo "$n"; break; }; done)
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$n"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
  sleep 0.1
done
"$build/bench/school_years_bench" "$build/poteperia-game" 2>/dev/null
