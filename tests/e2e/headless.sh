#!/usr/bin/env bash
# Without a display both programs say so on standard error and end with status 1.
set -euo pipefail
game_folder=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
for program in poteperia ppAlbum; do
  [ -x "$game_folder/$program" ] || { echo "FAIL: no $program in $game_folder" >&2; exit 1; }
  status=0
  (cd "$game_folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "./$program") \
    >"$out/$program.out" 2>"$out/$program.err" || status=$?
  [ "$status" = 1 ] || { echo "FAIL: $program ended with status $status" >&2; exit 1; }
  # A sanitizer's report must not pass for the programs' own error, whatever its status.
  if grep -E "Sanitizer|runtime error:" "$out/$program.err" >&2; then
    echo "FAIL: $program left a sanitizer report" >&2
    exit 1
  fi
  grep -q "no display" "$out/$program.err" ||
    { echo "FAIL: $program did not say why: $(cat "$out/$program.err")" >&2; exit 1; }
  echo "-- $program: status 1, $(cat "$out/$program.err")"
done
