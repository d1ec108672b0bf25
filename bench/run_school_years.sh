#!/usr/bin/env bash
# Runs the school-years benchmark beside the bare Qt day, each as a whole program in a virtual
# screen with a window manager, and prints their "@ NAME VALUE" figures.
# Usage: bench/run_school_years.sh [BUILD_FOLDER]   (default: the release build, made first)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/helpers.sh
build=${1:-}
if [ -z "$build" ]; then
  # The two programs and the game folder whose pictures they show.
  cmake --preset release >/dev/null
  cmake --build --preset release --target poteperia school_years_bench bare_school_day >/dev/null
  build=build/release
fi
trap stop_virtual_screen EXIT
start_virtual_screen
"$build/bench/school_years_bench" "$build/poteperia-game"
"$build/bench/bare_school_day" "$build/poteperia-game"
