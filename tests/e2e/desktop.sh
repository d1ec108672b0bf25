# shellcheck shell=bash
# Whole-program test helpers: a virtual screen with a window manager, the game folder laid out
# as a player gets it, and a person's actions through xdotool.
# Usage in a test script: source desktop.sh GAME_FOLDER OUTPUT_FOLDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/helpers.sh"

game_folder=$1
out=$2
rm -rf "$out"
mkdir -p "$out/shots"
# E2E_GAME_FOLDER_NAME names the folder (under the output folder) that the game is copied into,
# for a play from a folder whose name has spaces and characters outside ASCII.
work="$out/${E2E_GAME_FOLDER_NAME:-game}"
mkdir -p "$(dirname "$work")"
cp -r "$game_folder" "$work"
# The scale of the display: clicks are given in the layouts' pixels and multiplied by it.
e2e_scale=1

# The Windows build of the game folder (poteperia.exe in it) is played under Wine, in a Wine
# prefix of the play's own: fresh, so without the Japanese Windows fonts, as on a Windows from
# outside Japan. The programs run from the game folder alone, as a player has it.
# The programs show real windows here, whatever platform the caller's environment names.
unset QT_QPA_PLATFORM
under_wine=false
exe=""
launcher=()
if [ -e "$game_folder/poteperia.exe" ]; then
  under_wine=true
  exe=.exe
  launcher=(wine)
  WINEPREFIX="$(cd "$out" && pwd)/wine-prefix"  # Wine wants it absolute
  export WINEPREFIX
  export WINEDEBUG=-all
  # Wine's own dialogs about Mono and Gecko would wait for an answer.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  unset WINEPATH
  echo "-- the Windows build under Wine (prefix $WINEPREFIX); no sanitizer runs there (MinGW" \
    "has none): their checks stay in the Linux plays"
fi

# The window logger is built beside the tests' output folders.
window_maps=$(cd "$(dirname "$out")" && pwd)/window_maps
window_log="$out/window-maps.tsv"

screen_width=1024
screen_height=768
pids=()
temp_folders=()

end_play() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if $under_wine && [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  for folder in "${temp_folders[@]}"; do
    chmod -R u+rwX "$folder" 2>/dev/null || true
    rm -rf "$folder"
  done
}
trap end_play EXIT
failure_shot="$out/shots/failure.png"  # what fail keeps

# A sound server of the play's own with a silent sink, started before the programs: Wine plays
# the Windows build's sounds through it, and `sound_streams` lists what plays.
start_sound_server() {
  XDG_RUNTIME_DIR="$(cd "$out" && pwd)/sound-runtime" || return 1  # absolute, as its clients want
  export XDG_RUNTIME_DIR
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --load="module-null-sink sink_name=silent" \
    --load="module-native-protocol-unix" >"$out/pulseaudio.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl set-default-sink silent >/dev/null 2>&1 ||
    fail "the sound server did not start: $(cat "$out/pulseaudio.log")"
}

# The streams the sound server plays now, one a line.
sound_streams() {
  pactl list short sink-inputs || fail "cannot ask the sound server for its streams"
}

# Makes the play's Wine prefix, away from the virtual screen so that no window of Wine's own
# set-up is seen there, and waits until its set-up processes have ended.
start_wine() {
  local began=$SECONDS
  env -u DISPLAY wineboot -i >"$out/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n 5 "$out/wineboot.log")"
  wineserver -w
  # Wine draws a tool window's caption itself, in the font that Windows links to its caption
  # font for Japanese, "MS UI Gothic"; a Windows outside Japan may lack it as this prefix
  # does, and the IPA font that Debian has stands in for it, as on Linux.
  env -u DISPLAY wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' \
    /d IPAPGothic /f >>"$out/wineboot.log" 2>&1 || fail "cannot give Wine a Japanese caption font"
  wineserver -w
  note "Wine prefix made in $((SECONDS - began)) s"
}

start_desktop() {
  if $under_wine; then start_wine; fi
  # A display of its own, which the server picks among the free ones, so that test runs side
  # by side never share a screen.
  start_xvfb "${screen_width}x${screen_height}" "$out/xvfb.log" ||
    fail "the virtual screen did not start"
  pids+=("$xvfb_pid")
  openbox >"$out/openbox.log" 2>&1 &
  pids+=($!)
  wait_for_window_manager || fail "the window manager did not start"
  # Every window the programs show from now on, logged from the server's events (polling
  # misses a window shown for a moment); read through mark_windows and windows_shown_since.
  [ -x "$window_maps" ] || fail "no window logger at $window_maps (build the tests first)"
  "$window_maps" >"$window_log" 2>"$out/window-maps.err" &
  pids+=($!)
  for _ in $(seq 100); do
    grep -q $'\tready$' "$window_log" 2>/dev/null && break
    sleep 0.05
  done
  grep -q $'\tready$' "$window_log" || fail "the window logger did not start: $(cat "$out/window-maps.err")"
}

# Sets a mark in the window log and waits until the logger has written it; prints its line
# number. The server orders the mark among the windows' events: the lines after it came after
# this point, and once it is written every earlier event is too.
mark_windows() {
  local mark="${BASHPID}-${EPOCHREALTIME}" line _
  xprop -root -f _POTEPERIA_E2E_MARK 8s -set _POTEPERIA_E2E_MARK "$mark"
  for _ in $(seq 200); do
    line=$(awk -F'\t' -v m="$mark" '$2 == "mark" && $3 == m { print NR; exit }' "$window_log")
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.05
  done
  fail "the window logger did not log mark $mark within 10 s"
}

# The windows shown since the mark at line $1 until now, one "window<TAB>pid<TAB>title" a line.
windows_shown_since() {
  local until
  until=$(mark_windows)
  awk -F'\t' -v from="$1" -v to="$until" 'NR > from && NR < to && $2 == "map" {
    print $3 "\t" $4 "\t" $5 }' "$window_log"
}

# When the server last reported a $1 event (map or unmap) of a window whose title matches /$2/,
# in milliseconds on the window logger's clock: the times of two events, unlike those of two
# polls, do not depend on how soon a busy machine lets a test look.
logged_at() {
  mark_windows >/dev/null  # every earlier event is in the log once the mark is
  awk -F'\t' -v what="$1" -v title="$2" '$2 == what && $5 ~ title { at = $1 }
    END { if (at == "") exit 1; print at }' "$window_log" ||
    fail "the window log holds no $1 of a window titled /$2/"
}

# Fails, saying $3, when a window whose title matches /$2/ was shown since the mark at line $1.
expect_not_shown_since() {
  local shown
  shown=$(windows_shown_since "$1" | awk -F'\t' -v title="$2" '$3 ~ title' | head -n 1)
  [ -z "$shown" ] || fail "$3: window $(echo "$shown" | tr '\t' ' ')"
}

# Starts poteperia (or the program $1 of the game folder, named without .exe) from its folder,
# as a double-click would; its output goes to the file $2 (default game.log), appended.
start_game() {
  local program=${1:-poteperia} log=${2:-$out/game.log}
  [ -n "${2:-}" ] || : >"$log"
  (cd "$work" && exec "${launcher[@]}" "./$program$exe") >>"$log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

# Starts the game whose sounds the play can tell: on Linux the test build $1, which writes the
# sounds asked for to its log, copied into the game folder; under Wine the real game, whose
# sounds the play's sound server hears.
start_recording_game() {
  if $under_wine; then
    start_game
  else
    cp "$1" "$work/"
    start_game "$(basename "$1")"
  fi
}

# Waits up to $1 seconds for the album that the game started, as a process of its own; sets
# `album` (its window) and `album_pid`, which end_play ends.
wait_started_album() {
  album=$(wait_window "^Poteperia Album Mode\$" "$1")
  album_pid=$(xdotool getwindowpid "$album")
  pids+=("$album_pid")
}

# The folder $1 as the programs name it: under Wine its Windows path as Qt writes it
# (Z:/work/...).
folder_as_shown() {
  local folder
  folder=$(cd "$1" && pwd)
  if $under_wine; then echo "Z:$folder"; else echo "$folder"; fi
}

# Prints the id of the visible window whose title matches the regular expression $1, waiting
# up to $2 seconds (default 10).
wait_window() {
  find_window "$1" "${2:-10}" || fail "no window titled /$1/ within ${2:-10} s"
}

# Waits until no visible window's title matches /$1/, up to $2 seconds (default 10); fails
# otherwise, or, as wait_gone_quietly, returns 1.
wait_gone() { wait_gone_quietly "$1" "${2:-10}" || fail "window /$1/ still open after ${2:-10} s"; }
wait_gone_quietly() {
  local deadline=$((SECONDS + ${2:-10}))
  while ((SECONDS < deadline)); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

# Client area "x y width height" of window $1, in screen pixels.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Frame extents "left right top bottom" that the window manager put around window $1.
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$extents" ] || fail "window $1 has no frame extents from the window manager (is it running?)"
  echo "$extents"
}

expect_client_size() {
  local x y w h
  if $under_wine; then
    read -r w h _ < <(windows_geometry "$1")
  else
    read -r x y w h < <(client_geometry "$1")
  fi
  [ "$w" = "$2" ] && [ "$h" = "$3" ] || fail "window $1 client area ${w}x$h, expected $2x$3"
}

# The title of window $1 as hexadecimal UTF-8, as the Windows tool takes and gives titles.
title_hex() {
  local title
  title=$(xdotool getwindowname "$1") || fail "window $1 has no title"
  printf '%s' "$title" | od -An -tx1 | tr -d ' \n'
}

# Under Wine, window $1 as Windows reports it: "width height" of its client area, the "left top
# right bottom" edges of its outer frame on the screen, its window style, and the "x y" where
# its client area begins on the screen. Wine draws a tool window's
# frame itself inside the X window, which the X server then counts as client; around the other
# windows the window manager draws a frame of its own, not as wide as Windows' frame.
windows_geometry() {
  local title size
  title=$(title_hex "$1")
  size=$(wine "$(dirname "$window_maps")/client_area.exe" "$title" 2>&1 | tr -d '\r') ||
    fail "Windows tells no client area of window $1: $size"
  echo "$size"
}

# The outer frame of window $1, "left top right bottom" on the screen: as the window manager
# framed it; under Wine the Windows frame that the program placed (the window manager's frame
# around it is drawn to other measures).
outer_edges() {
  local x y w h l r t b
  if $under_wine; then
    read -r _ _ l t r b _ < <(windows_geometry "$1")
    echo "$l $t $r $b"
  else
    read -r x y w h < <(client_geometry "$1")
    read -r l r t b < <(frame_extents "$1")
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
  fi
}

# Checks that window $1's outer frame is centred on the screen within $2 pixels.
expect_centred() {
  local left top right bottom tolerance=${2:-1}
  read -r left top right bottom < <(outer_edges "$1")
  local want_left=$(((screen_width - (right - left)) / 2))
  local want_top=$(((screen_height - (bottom - top)) / 2))
  ((${left#-} - want_left <= tolerance && want_left - left <= tolerance)) ||
    fail "window $1 left $left, centred would be $want_left"
  ((top - want_top <= tolerance && want_top - top <= tolerance)) ||
    fail "window $1 top $top, centred would be $want_top"
}

# Checks that window $1 is the active one, which keys go to; $2 says what fails otherwise. Under
# Wine, as Windows has it: Wine does not tell the window manager when a program activates a
# window of its own.
expect_active() {
  if $under_wine; then
    local want have
    want=$(title_hex "$1")
    have=$(wine "$(dirname "$window_maps")/client_area.exe" --foreground 2>&1 | tr -d '\r') ||
      fail "Windows tells no foreground window: $have"
    [ "$have" = "$want" ] ||
      fail "$2 (the foreground window is titled $(printf '%b' "$(sed 's/../\\x&/g' <<<"$have")"))"
  else
    local active
    active=$(xdotool getactivewindow)
    [ "$active" = "$1" ] || fail "$2 (active: $active)"
  fi
}

# Makes window $1 the active one. Activation goes through the window manager; a busy one may
# need asking again.
activate() {
  for _ in $(seq 30); do
    xdotool windowactivate "$1" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && break
    sleep 0.1
  done
}

# Presses a key in window $1.
press() {
  activate "$1"
  xdotool key "$2"
}

# A length $1 in the layouts' pixels on the screen at e2e_scale, rounded.
scaled() {
  awk -v n="$1" -v s="$e2e_scale" 'BEGIN { printf "%d", n * s + 0.5 }'
}

# Clicks at client position ($2, $3) of window $1, in the layouts' pixels.
click() {
  local x y
  x=$(scaled "$2") y=$(scaled "$3")
  if $under_wine; then
    client_offset "$1"
    x=$((x + ${client_offsets[$1]% *})) y=$((y + ${client_offsets[$1]#* }))
  fi
  xdotool mousemove --window "$1" "$x" "$y" click 1
}

# Under Wine, where the Windows client area of window $1 begins within its X window, "x y" in
# client_offsets[$1]: a frame that Wine draws itself lies inside the X window. Asked once per
# window, as each question starts a Windows program.
declare -A client_offsets=()
client_offset() {
  [ -n "${client_offsets[$1]:-}" ] && return 0
  local wx wy cx cy
  read -r wx wy _ < <(client_geometry "$1")
  read -r _ _ _ _ _ _ _ cx cy < <(windows_geometry "$1")
  [ -n "$cy" ] || fail "Windows tells no client area of window $1"
  client_offsets[$1]="$((cx - wx)) $((cy - wy))"
}

# The frame functions (Motif hints) that window $1 offers the window manager.
frame_functions() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f2 | tr -d ' '
}

# Checks whether window $1 offers a close box: $2 is yes or no. Under Wine, as its Windows style
# says (the system menu brings the close box; Wine offers the window manager a close function
# for every window, which the window then refuses or not).
expect_close_box() {
  local functions style
  if $under_wine; then
    read -r _ _ _ _ _ _ style _ < <(windows_geometry "$1")
    # WS_SYSMENU 0x80000, WS_MINIMIZEBOX 0x20000, WS_MAXIMIZEBOX 0x10000; the same bits as the
    # frame functions below.
    functions=$(((style & 0x80000 ? 32 : 0) | (style & 0x20000 ? 8 : 0) | (style & 0x10000 ? 16 : 0)))
  else
    functions=$(frame_functions "$1")
  fi
  if [ "$2" = yes ]; then
    (( (functions & 32) != 0 )) || fail "window $1 offers no close box (functions $functions)"
  else
    (( (functions & 32) == 0 )) || fail "window $1 offers a close box (functions $functions)"
  fi
  (( (functions & 24) == 0 )) || fail "window $1 offers minimise or maximise (functions $functions)"
}

shot() { import -window root "$out/shots/$1.png"; }

# A shot of window $1 alone. Given a window that has gone, import would wait for a click on a
# window to shoot instead: the bound ends that wait.
window_shot() { timeout 60 import -window "$1" "$out/shots/$2.png"; }

# Whether shots $1 and $2 differ in more than $4 pixels (default 0), within region $3
# (WxH+X+Y; the whole shot when empty). Sets `changed` to the number of differing pixels. Shots
# that cannot be compared end the test: an error must never count as a change.
shots_differ() {
  local a="$out/shots/$1.png" b="$out/shots/$2.png" status=0
  if [ -n "${3:-}" ]; then
    a+="[$3]"
    b+="[$3]"
  fi
  # compare ends with 0 when the pictures agree, 1 when they differ and 2 on an error.
  changed=$(compare -metric AE "$a" "$b" null: 2>&1) || status=$?
  if ((status > 1)) || ! [[ $changed =~ ^[0-9]+(\.[0-9]+)?(e\+?[0-9]+)?$ ]]; then
    fail "cannot compare shots $1 and $2${3:+ in $3}: $changed"
  fi
  changed=$(awk -v n="$changed" 'BEGIN { printf "%d", n }')
  ((changed > ${4:-0}))
}

# Waits until window $1 stands still ($4 = still) or changes ($4 = changing) between two shots
# $2 seconds apart, named $3-1 and $3-2; returns 1 when it has not within 30 s. A program that
# a busy machine holds up only delays the answer: a window that has stopped stays still, and
# one that runs goes on changing, so the verdict does not hang on how fast the shots come.
window_becomes() {
  local deadline=$((SECONDS + 30)) still
  while ((SECONDS < deadline)); do
    xwininfo -id "$1" >/dev/null 2>&1 || return 1  # the window has gone
    window_shot "$1" "$3-1" || return 1
    sleep "$2"
    window_shot "$1" "$3-2" || return 1
    still=changing
    shots_differ "$3-1" "$3-2" || still=still
    [ "$still" = "$4" ] && return 0
  done
  return 1
}
window_settles() { window_becomes "$1" "$2" "$3" still; }

# The album as a test build whose clock can be held (tests/e2e/HeldAlbum.cpp), for the plays
# that act on it in a state that lasts a moment. Starts the build $1 in the game folder, with
# its clock held $3 seconds into its wait number $2 when they are given; the log of its waits
# is $held_log, its output goes to album.log.
held_runs=0
start_held_album() {
  local build=$1
  shift
  held_runs=$((held_runs + 1))
  held_log="$work/held-$held_runs.log"
  cp "$build" "$work/"
  (cd "$work" && exec "${launcher[@]}" "./$(basename "$build")" "held-$held_runs.log" "$@") \
    >>"$out/album.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

# Waits until the held album's clock has stopped, so that it stays in the state meant.
wait_held() {
  local deadline=$((SECONDS + 60))
  until grep -qx '\[held\]' "$held_log" 2>/dev/null; do
    kill -0 "$game_pid" 2>/dev/null || fail "the album ended before its clock stopped"
    ((SECONDS < deadline)) || fail "the album's clock did not stop within 60 s"
    sleep 0.05
  done
}

# Checks from the held album's log that the last wait it began was number $1 (0: none): a close
# ends it at once, so no later wait may begin.
expect_last_wait() {
  local last want=""
  last=$(grep -o '^\[wait [0-9]*\]' "$held_log" 2>/dev/null | tail -n 1 || true)
  (($1 == 0)) || want="[wait $1]"
  [ "$last" = "$want" ] || fail "the album's last wait was ${last:-none}, expected ${want:-none}"
}

# The number of colours in region $2 (WxH+X+Y) of shot $1.
colours() {
  convert "$out/shots/$1.png" -crop "$2" +repage -format %k info: ||
    fail "cannot read the colours of shot $1"
}

# What an exit status means beyond the programs' own 0 and 1: the sanitizers' statuses are set
# in the test preset (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS).
status_meaning() {
  case $1 in
    41) echo " (an AddressSanitizer report)" ;;
    42) echo " (an UndefinedBehaviorSanitizer report)" ;;
    43) echo " (a LeakSanitizer report)" ;;
    44) echo " (a fatal error of the sanitizers' own runtime)" ;;
    *) ((${1} > 128)) && echo " (signal $(($1 - 128)))" || true ;;
  esac
}

# Waits up to $1 seconds for the game to end and checks its exit status is $2, and that no log
# holds a sanitizer report: a report's status must never pass for the programs' own.
expect_exit() {
  local deadline=$((SECONDS + $1)) status waited=${EPOCHREALTIME/./}
  while ((SECONDS < deadline)) && kill -0 "$game_pid" 2>/dev/null; do sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game still runs after $1 s"
  # How long the end took, so that a slow end is seen long before it reaches the bound.
  note "the program ended $(((${EPOCHREALTIME/./} - waited) / 1000)) ms into a wait of $1 s"
  status=0
  wait "$game_pid" || status=$?
  [ "$status" = "$2" ] ||
    fail "the game ended with status $status$(status_meaning "$status"), expected $2"
  expect_no_sanitizer_report
}

# Marks the window log for expect_nothing_more_until_end: called before the action whose
# outcome it watches, as the program may answer before the next command runs.
note_windows() {
  windows_mark=$(mark_windows)
}

# Waits up to $1 seconds for the game to end, then fails if since note_windows it showed a
# window (or, with $2, if any window whose title matches /$2/ was shown, wherever it comes
# from). The windows are read from the log of the server's events after the end, so that a
# window shown for a moment just before the end is seen too. The status is left to
# expect_exit. Sets ended_at (seconds since the epoch) to when the end was seen.
expect_nothing_more_until_end() {
  local deadline=$((SECONDS + $1)) shown watched=${EPOCHREALTIME/./}
  while ((SECONDS < deadline)) && kill -0 "$game_pid" 2>/dev/null; do sleep 0.01; done
  ended_at=${EPOCHREALTIME}
  if kill -0 "$game_pid" 2>/dev/null; then
    note "the program still runs after a watch of $1 s"
  else
    note "the program ended $(((${ended_at/./} - watched) / 1000)) ms into a watch of $1 s"
  fi
  # A window whose program never said its process id counts as the game's.
  shown=$(windows_shown_since "$windows_mark" |
    awk -F'\t' -v pid="$game_pid" -v title="${2:-}" '
      (title != "" && $3 ~ title) || (title == "" && ($2 == pid || $2 == "?"))' | head -n 1)
  [ -z "$shown" ] || fail "window $(echo "$shown" | tr '\t' ' ') came before the end"
}

# A row of a play's table of results, kept in $table.
table_row() { printf '%-28s %-4s %s\n' "$1" "$2" "$3" | tee -a "${table:?}"; }

# The title of the title window at the end of the opening.
title_window="^左クリックでスタート、右クリックで…\$"

# Lets the logo and the opening play, then left-clicks the title window to start the game.
pass_opening() {
  local title
  title=$(wait_window "$title_window" 60)
  click "$title" 150 110
  wait_gone "$title_window"
}

# Answers the four briefing boxes with Enter, checking their titles in order.
answer_briefing() {
  local title id
  for title in "説明なのねん \\(1/3\\)" "説明なのねん \\(2/3\\)" "説明なのねん \\(3/3\\)" "Here we GO!"; do
    id=$(wait_window "^$title\$" 20)
    shot "briefing-$(echo "$title" | tr -cd '0-9A-Za-z')"
    press "$id" Return
    wait_gone "^$title\$"
  done
}

# Asks the window manager to close window $1 as its close box does (wm), or presses Alt+F4 in
# it (key).
ask_close() {
  case $2 in
    wm) wmctrl -i -c "$1" ;;
    key) timeout 5 xdotool windowactivate --sync "$1" key alt+F4 2>/dev/null ||
      xdotool key alt+F4 ;;
    *) fail "ask_close: unknown way $2" ;;
  esac
}

# Prepares a run as an unprivileged user, so that a missing read or write permission means what
# it says (the super-user reads and writes whatever the permissions say). Copies the game folder
# into a fresh folder `shared` under the system's temporary folder and sets `work` to the copy:
# the build may lie where that user cannot reach it (a clone in /root, mode 700), and the game
# would then report a missing file in place of the fault meant. The leak checker's suppressions
# go there too. Sets `as_user` to the command prefix that runs as the user `nobody` (empty when
# this does not run as the super-user). Ends the test, saying why, when that user cannot be used
# or cannot reach the copy: that says nothing about the game.
prepare_unprivileged_run() {
  as_user=()
  shared=$(mktemp -d "${TMPDIR:-/tmp}/poteperia-e2e.XXXXXX")
  temp_folders+=("$shared")
  chmod 755 "$shared"
  cp -r "$work" "$shared/game"
  work="$shared/game"
  if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
    cp "$(dirname "${BASH_SOURCE[0]}")/../lsan.supp" "$shared/lsan.supp"
    chmod 644 "$shared/lsan.supp"
    LSAN_OPTIONS=$(echo "$LSAN_OPTIONS" | sed "s|suppressions=[^:]*|suppressions=$shared/lsan.supp|")
    export LSAN_OPTIONS
  fi
  [ "$(id -u)" = 0 ] || return 0
  setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null ||
    fail "cannot run as the unprivileged user nobody here (setpriv refused): this test cannot be made"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  local need
  for need in "$work/poteperia" "$work/ppAlbum" "$work/EVE00.BMP" "${shared}/lsan.supp"; do
    [ -e "$need" ] || continue
    "${as_user[@]}" test -r "$need" ||
      fail "the unprivileged user nobody cannot reach $need (a folder above it shuts it out):" \
        "the test cannot be made there; this says nothing about the game"
  done
}

# Checks that no log in the output folder holds a sanitizer report. (A crash or an abort shows in
# the program's exit status, which each test reads: the programs' logs never name it.)
expect_no_sanitizer_report() {
  local found
  $under_wine && return 0  # no sanitizers there: said once at the start
  found=$(grep -l -E "ERROR: [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer" \
    "$out"/*.log 2>/dev/null || true)
  [ -z "$found" ] || fail "sanitizer or crash report in: $found"
}
