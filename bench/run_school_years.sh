#!/usr/bin/env bash
# Runs the school-years benchmark in a virtual screen with a window manager.
# Usage: bench/run_school_years.sh [BUILD_FOLDER]   (default build/release)
set -euo pipefail
source "$(dirname "$0")/virtual_screen.sh"
build=${1:-build/release}
trap stop_virtual_screen EXIT
start_virtual_screen
"$build/bench/school_years_bench" "$build/poteperia-game" 2>/dev/null
