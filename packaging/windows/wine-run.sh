#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, finding Qt's and MinGW's libraries without
# copying them: the cross build names this script as its emulator, so that the tests (and
# their listing at build time) run through it.
#
# Usage: packaging/windows/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#        packaging/windows/wine-run.sh --make-prefix     makes the prefix only (scripts/setup)
# Settings: POTEPERIA_QT_MINGW (Qt for MinGW), WINEPREFIX (default: a prefix of the project's
# own in the cache folder, made on first use).
set -euo pipefail
cache="${POTEPERIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/poteperia}"
if [ -z "${POTEPERIA_QT_MINGW:-}" ]; then
  POTEPERIA_QT_MINGW=$(find "$cache" -maxdepth 1 -type d -name 'qt-*-mingw' 2>/dev/null | sort | tail -n 1)
fi
export WINEPREFIX="${WINEPREFIX:-$cache/wine-prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# Wine's own dialogs about Mono and Gecko would wait for an answer.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# The prefix is made once, by the first run; runs started meanwhile (tests run side by side)
# wait for it under a lock instead of making it over each other, which left Wine hanging.
if [ ! -f "$WINEPREFIX/.made" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.made" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.made"
  fi
  exec 9>&-
fi
[ "${1:-}" = --make-prefix ] && exit 0
runtime=$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)
runtime=$(dirname "$runtime")
to_windows() { printf 'Z:%s' "${1//\//\\}"; }
WINEPATH="$(to_windows "$POTEPERIA_QT_MINGW/bin");$(to_windows "$runtime");$(to_windows /usr/x86_64-w64-mingw32/lib)"
QT_PLUGIN_PATH=$(to_windows "$POTEPERIA_QT_MINGW/plugins")
export WINEPATH QT_PLUGIN_PATH
exec wine "$@"
