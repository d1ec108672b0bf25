#!/usr/bin/env bash
# A game folder without "EVE13.BMP": the briefing, then the error report, and the end of the
# program with status 1 before the main window is ever shown.
source "$(dirname "$0")/desktop.sh" "$@"

rm "$work/EVE13.BMP"
start_desktop
start_game
pass_opening
answer_briefing

box=$(wait_window "^ぽてぺりあ\$")
shot error-box
if xdotool search --onlyvisible --name "メイン画面" >/dev/null 2>&1; then
  fail "the main window was shown"
fi
press "$box" Return
expect_exit 10 1
grep -q "EVE13.BMP" "$out/game.log" || fail "standard error does not name EVE13.BMP"
grep -q "$work" "$out/game.log" || fail "standard error does not name the folder"
note "the missing picture was reported and the game ended with status 1"
