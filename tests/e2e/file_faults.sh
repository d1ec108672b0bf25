#!/usr/bin/env bash
# Spoiled files through the real programs, one representative row per kind of fault and per
# group of files: a picture gives the error box naming it and the folder when it is read, then
# status 1; a sound that cannot be played lets the game go on. No row may leave a crash or a
# sanitizer report in the program's log.
# Arguments: GAME_FOLDER OUTPUT_FOLDER RECORDING_BUILD (the game writing its sounds to stderr).
recording_build=$3
source "$(dirname "$0")/desktop.sh" "$1" "$2"

pristine="$out/pristine"
cp -r "$work" "$pristine"

# Puts the game folder back as shipped.
reset_folder() {
  chmod -R u+rwX "$work"
  rm -rf "$work"
  cp -r "$pristine" "$work"
}

# Spoils file $1 of the game folder in way $2.
spoil() { spoil_file "$work/$1" "$2"; }

no_sanitizer_report() {
  if grep -E "Sanitizer|runtime error:" "$out/game.log"; then
    fail "$1: a sanitizer report"
  fi
}

# Answers the error box titled $1, which must name file $2 and the folder, and checks status 1.
expect_error_box() {
  local box
  box=$(wait_window "^$1\$" 40)
  shot "error-$3"
  press "$box" Return
  expect_exit 10 1
  grep -q "$2 ($(folder_as_shown "$work"))" "$out/game.log" ||
    fail "$3: the report does not name $2 and the folder: $(cat "$out/game.log")"
  no_sanitizer_report "$3"
}

rows=()
row() { rows+=("$(printf '%-12s %-12s %-10s %s' "$1" "$2" "$3" "$4")"); note "$1 $2: $4"; }

start_desktop

# The game: the jingle is not a sound and the sound that cuts it off is a folder; Shift at the
# logo asks for the cut. The game (the build that also writes each sound it asks for to its
# log) goes on through the logo, the opening and the briefing, and the picture cut in its
# pixels ends it when the event pictures are read.
reset_folder
spoil PLDEMO.WAV not-a-file
spoil Dummy.wav folder
spoil EVE07.BMP data-cut
start_recording_game "$recording_build"
logo=$(wait_window "^Pelkano\$" 30)
sleep 1
press "$logo" shift
pass_opening
answer_briefing
expect_error_box "ぽてぺりあ" EVE07.BMP game-eve07
if $under_wine; then
  note "under Wine the sounds asked for are not logged (the recording build is Linux's): the" \
    "rows below show that the game went on"
else
  sounds=$(grep "^\[sound " "$out/game.log" | head -n 2 | tr '\n' ' ')
  [ "$sounds" = "[sound PLDEMO.WAV 0] [sound Dummy.wav 1] " ] ||
    fail "the game did not ask for the jingle and then, on Shift, the silent sound: $sounds"
fi
row game PLDEMO.WAV not-a-file "went on (alert in place of the jingle)"
row game Dummy.wav folder "went on (silence)"
row game EVE07.BMP data-cut "error box after the briefing, status 1"

# The game as an unprivileged user, so that no read permission means what it says, in a copy
# of the folder that user can reach. Not under Wine: Wine refuses a prefix that another user
# owns, and this play's prefix is made by the user who runs the tests.
if $under_wine; then
  note "under Wine the unreadable row is left out: it needs a Wine prefix of the unprivileged" \
    "user's own"
else
  reset_folder
  game_copy=$work
  prepare_unprivileged_run
  spoil EVE13.BMP unreadable
  runtime="$shared/runtime"
  mkdir -p "$runtime"
  if [ "$(id -u)" = 0 ]; then chown nobody "$runtime"; fi
  chmod 700 "$runtime"
  (cd "$work" && exec env XDG_RUNTIME_DIR="$runtime" HOME=/nonexistent "${as_user[@]}" ./poteperia) \
    >"$out/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  pass_opening
  answer_briefing
  expect_error_box "ぽてぺりあ" EVE13.BMP game-eve13
  row game EVE13.BMP unreadable "error box after the briefing, status 1"
  work=$game_copy
fi

# The album: each heroine's button reads her pictures; the spoiled one ends it when read.
album_row() {
  local file=$1 kind=$2 button_x=$3 album
  reset_folder
  spoil "$file" "$kind"
  start_game ppAlbum
  album=$(wait_window "^Poteperia Album Mode\$" 30)
  click "$album" "$button_x" 280
  expect_error_box "ぽてぺんアルバム" "$file" "album-$file"
  row album "$file" "$kind" "error box when its button read it, status 1"
}
album_row EVE00.BMP folder 48
album_row EVE01.BMP empty 128
album_row EVE02.BMP header-cut 215
album_row EVE03.BMP huge 300
album_row EVE04.BMP not-a-file 300
album_row EVE05.BMP missing 48

echo
echo "program      file         fault      what happened"
printf '%s\n' "${rows[@]}"
