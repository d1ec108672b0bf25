#!/usr/bin/env bash
# Runs the school-years benchmark beside the bare Qt day, each as a whole program in a virtual
# screen with a window manager, and prints their "@ NAME VALUE" figures.
# Usage: bench/run_school_years.sh [BUILD_FOLDER]   (default build/release)
set -euo pipefail
source "$(dirname "$0")/../scripts/helpers.sh"
build=${1:-build/release}
trap stop_virtual_screen EXIT
start_virtual_screen
"$build/bench/school_years_bench" "$build/poteperia-game"
"$build/bench/bare_school_day" "$build/poteperia-game"
