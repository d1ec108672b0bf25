#!/usr/bin/env bash
# Never stops time: nobody's degree passes 10, so the gag character confesses, and the click
# on the confession ends the game at once with status 0, with no staff roll.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

album_log="$out/album.log"
printf '#!/bin/sh\necho ran >"%s"\n' "$album_log" >"$work/ppAlbum"
chmod +x "$work/ppAlbum"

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
expect_nothing_more_until_end 3
expect_exit 3 0
sleep 0.5  # an album started just before the end has written its line by now
[ ! -e "$album_log" ] || fail "the album was started"
note "gag ending: the click ended the game with status 0"
