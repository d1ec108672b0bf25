#!/usr/bin/env bash
# Never stops time: nobody's degree passes 10, so the gag character confesses, and the click
# on the confession ends the game at once with status 0, with no staff roll.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

album_stand_in

start_desktop
start_game
pass_opening
answer_briefing
answer_graduation
confession=$(sit_through_scroll)
check_confession "$confession" gag-confession
# Watched while the game still runs: after the end no window of it could be found anyway.
note_windows
click "$confession" 120 60
expect_nothing_more_until_end 20
expect_exit 20 0
expect_album_not_started "the album was started"
note "gag ending: the click ended the game with status 0"
