#!/usr/bin/env bash
# Plays a whole game and the album from the keyboard alone (keys through XTEST, no pointer),
# with the desktop's screen reader, Orca, started as a desktop session starts it: a session bus
# and an accessibility bus, the screen reader switched on in the desktop settings, nothing
# forced in the game's environment. Orca's debug log records every line it speaks; the test
# fails when a line a player needs is not spoken, or is spoken out of order, or when the reader
# falls behind the game. The spoken lines are kept in spoken.txt, Orca's log in orca-debug.log.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

source "$(dirname "$0")/reader.sh"
prepare_reader_user

# The game starts the real album through a stand-in that keeps its output and exit status.
album_recording_stand_in "$shared/records/album.status" "$shared/records/album.log"

start_desktop
start_reader

# The toolkit's screen-reader bridge loses the keys it holds for windows that have gone
# (screen_reader.supp says where); its entry joins the suppressions of every test, and the leak
# checker takes whole stacks, as the toolkit is built without frame pointers and the fast
# unwinder stops at its first frame, short of the function the entry names.
if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
  # prepare_unprivileged_run put the suppressions where the user reads them.
  cat "$(dirname "$0")/screen_reader.supp" >>"$shared/lsan.supp"
fi
# Five frames are enough to reach it, and keep the whole-stack unwinder cheap: the game answers
# the screen reader's every question, and a slower game kept it behind.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0:malloc_context_size=5"
sanitizers=()
for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!v:-}" ] && sanitizers+=("$v=${!v}")
done
# Starts a game in the player's session that Orca reads (its user, bus and sanitizer settings),
# where desktop.sh's start_game starts it in the test's own; game_from is where Orca's log stood
# then, so that what it said of this game can be read on its own.
start_game_for_orca() {
  game_from=$(stat -c %s "$reader_log")
  (cd "$work" && exec "${as_user[@]}" "${desktop_env[@]}" DISPLAY="$DISPLAY" \
    DBUS_SESSION_BUS_ADDRESS="$bus" "${sanitizers[@]}" ./poteperia) >>"$out/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}
start_game_for_orca

keys_go_to() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The whole game from the keyboard, to Yes at the album question (keyboard_play.sh). A game can
# end in the gag ending when too few stops of time came (a busy machine makes fewer: see
# bench/ConfessionOdds.cpp); the player then plays again, up to six games, and what follows
# checks the game that came to a confession.
source "$(dirname "$0")/keyboard_play.sh"
games=1
keyboard_play
while [ "$ending" = gag ]; do
  ((games < 6)) || fail "the gag ending came in $games games in a row"
  expect_exit 30 0
  listen 1
  note "playing again"
  start_game_for_orca
  games=$((games + 1))
  keyboard_play
done
# The leak check at the end, with whole stacks, took 7 s on a busy machine.
expect_exit 30 0
wait_started_album 20
# The album the game started, behind the stand-in, and no other.
[ "$(readlink "/proc/$album_pid/exe")" = "$(realpath "$work/ppAlbum.bin")" ] ||
  fail "the album window belongs to $(readlink "/proc/$album_pid/exe"), not to the album the game started"
sleep 1
# The first heroine's button has the focus: Space plays her pictures; once the buttons are back,
# Tab moves to the next one, and Alt+F4 closes the album.
press "$album" space
sleep 30
press "$album" Tab
sleep 1
press "$album" alt+F4
expect_album_ended 20 "Alt+F4"

stop_reader
cp "$reader_log" "$out/orca-debug.log"
cp "$shared/records/album.log" "$out/album.log" 2>/dev/null || true

spoken_rows <"$out/orca-debug.log" >"$out/spoken.txt"
[ -s "$out/spoken.txt" ] || fail "Orca's log holds no spoken line"
# The rows said before the game that is checked (none after one game; a game that ended in the
# gag ending before it).
game_row=$(head -c "$game_from" "$out/orca-debug.log" | spoken_rows | wc -l)

# The readers differ in small things: Orca 43 says "push button" where Orca 48 says "button",
# ends a window's name with a period where Orca 48 does not, and Orca 48 says the main window's
# name alone before its focused button.
button='(push )?button\.'
expect_said "that it is on" "^Screen reader on\.$"
((heard > game_row)) || heard=$game_row
# The song, line by line, with the first verse, then the second after R: every line of a verse is
# heard after the line before it, and before the first line of the next verse.
lead_in="^notification さぁ！「あのフシ」でいっしょに歌おう！\.?$"
declare -A sung
declare -A sung_count=(
  [さぁ！「あのフシ」でいっしょに歌おう！]=2 [♪ちゃららら～　ちゃっちゃっちゃ～ん]=2
  [♪遅刻遅刻と　パンくわえ～]=1 [♪くるりと回って　ぽてぺんぺん]=1
  [♪犬に追われて　すってんころりん]=1 [♪振り向きゃあの子が　笑ってる]=1
  [♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～]=2)
for verse in 1 2; do
  expect_said "the lead-in" "$lead_in"
  sung[$verse.lead_in]=$heard
  expect_said "the intro" "^notification ♪ちゃららら～　ちゃっちゃっちゃ～ん\.?$"
  sung[$verse.intro]=$heard
  if ((verse == 1)); then
    expect_said "verse 1, line 1" "^notification ♪遅刻遅刻と　パンくわえ～\.?$"
    expect_said "verse 1, line 2" "^notification ♪くるりと回って　ぽてぺんぺん\.?$"
  else
    expect_said "verse 2, line 1" "^notification ♪犬に追われて　すってんころりん\.?$"
    expect_said "verse 2, line 2" "^notification ♪振り向きゃあの子が　笑ってる\.?$"
  fi
  sung[$verse.line_2]=$heard
  expect_said "the refrain" "^notification ♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～\.?$"
done
expect_said "the first briefing box" "^alert 説明なのねん \\(1/3\\)"
# The windows of the opening, which run on without waiting for anyone: a reader that keeps up
# names each as it comes to the front (the strip 歌詞, the scenes オープニング N); one that has
# fallen behind (a busy machine) names only the window in front by the time it gets there, or a
# window already gone by no name. Which it named is noted, not checked: their names are checked
# on the accessibility bus (e2e.accessibility), and the title window, which waits for the
# player, is checked here.
note "Orca named these windows in the first verse: $(sed -n "$((game_row + 1)),${sung[1.line_2]}p" "$out/spoken.txt" |
  cut -f2 | grep -E -- ' frame\.?$' | tr '\n' '|')"
title_said="^左クリックでスタート、右クリックで… dialog Enter か Space でスタート、R で次の歌詞のオープニング\.?$"
# The title window shows as a verse ends; a reader that is behind says it before or after the
# verse's last lines, but within the verse.
expect_said_between "the title window and its keys, with verse 1" "$title_said" \
  "${sung[1.intro]}" "${sung[2.lead_in]}"
expect_said_between "the title window and its keys, with verse 2" "$title_said" \
  "${sung[2.intro]}" "$heard"
expect_said "the last briefing box" "^alert Here we GO!"
main_window="^ぽてぺりあ　メイン画面( frame)?\.?$"
expect_said "the main window" "$main_window"
# The event, and the way on that takes the focus, as time stops.
expect_said_in_any_order \
  "the day's event when time stopped" "^notification ［[^］]+］ / [^：]+：「.*」 / .+" \
  "the way on" "^次いってみよう $button$"
event_line=${said_at[0]}
[ "$(said_row $((said_at[1] + 1)))" = "時間がまた流れます." ] ||
  fail "Orca did not say what the way on does after it (line $((said_at[1] + 1)) of spoken.txt):" \
    "$(said_row $((said_at[1] + 1)))"
# The phone's names and levels, each time it opens: read with the dialog (Orca 48 says them
# twice there) or told as it opens. A reader that is behind drops the told ones when the focus
# moves (Orca 43), or goes straight to the button without the dialog's description.
names="螺子野　沙希 ぽてぺん度 [0-9]+、湯出田　タ子 ぽてぺん度 [0-9]+、板角　ゆかり ぽてぺん度 [0-9]+"
phone_said="^(女子雄と電話 dialog ($names)( \\2)?|notification $names)\.?$"
expect_said "the phone's names and levels" "$phone_said"
# The Return that closes the phone: Orca says each key as it takes it, before what the key does,
# and Orca 43 names the phone once more just before it.
expect_said "the Return that closes the phone" "^return ?$"
expect_said "the phone's names and levels, phoned by T while the days ran" "$phone_said"
expect_said "the graduation question" "^alert 卒業式"
expect_said "the confession's words and the way on" \
  "^notification 「[^」]+」 / ぽてぺん！ / Enter か Space で次へ\.?$"
expect_said "the staff roll's names" \
  "^notification ぽてぺりあ / .*螺子野沙希 / .*伝説の木下Ⅱ / .*Ｐｅｌｋａｎｏ"
expect_said "the album question" "^alert 凝るねー"
expect_said "the album window" "^Poteperia Album Mode frame\.?$"
expect_said "the album's first button" "^螺子野　沙希 $button$"
expect_said "a heroine's button, after Tab" "^(螺子野　沙希|湯出田　タ子|板角　ゆかり|謎野　恩菜) $button$"

# Every event the message window printed, told as its stop of time came, and no other: the events
# spoken, in order, are the ones printed, in order. The printed ones are the texts the game put into
# the message window, as Orca's log holds its events (Orca 43 writes a text of several lines over
# several lines of its log, Orca 48 on one, "\n" for each line's end); a row is an event, its
# lines joined by " / " as they are spoken.
awk '
  function take(off, text) {
    sub(/^\\n/, "", text)
    if (off == 0) { if (event != "") print event; event = text }
    else if (event != "") event = event " / " text
  }
  BEGIN { head = "^[0-9:.]+ - EVENT MANAGER: object:text-changed:insert for \\[frame(: " sprintf("%c", 39) "| \\| )メッセージ" sprintf("%c", 39) "?\\] in " }
  collecting {
    line = $0; sub(/^ +/, "", line)
    if (sub(/\)$/, "", line)) { take(off, text (text == "" ? "" : " / ") line); collecting = 0 }
    else text = text (text == "" ? "" : " / ") line
    next
  }
  $0 ~ head && $0 !~ /has priority level/ && match($0, /\([0-9]+, [0-9]+, /) {
    off = substr($0, RSTART + 1) + 0
    text = substr($0, RSTART + RLENGTH)
    if (text == "") collecting = 1
    else if (sub(/\)$/, "", text)) take(off, text)
  }
  END { if (event != "") print event }' <(tail -c +$((game_from + 1)) "$out/orca-debug.log") \
  >"$out/printed-events.txt"
tail -n +$((game_row + 1)) "$out/spoken.txt" | grep $'\tnotification ［' | cut -f2 | sed 's/^notification //; s/\.$//' \
  >"$out/spoken-events.txt" || true
[ -s "$out/printed-events.txt" ] || fail "Orca's log holds no text printed into the message window"
diff "$out/printed-events.txt" "$out/spoken-events.txt" >"$out/events.diff" ||
  fail "the events spoken are not the ones the message window printed (< printed, > spoken):" \
    "$(head -n 8 "$out/events.diff" | tr '\n' '|')"
note "Orca told the $(wc -l <"$out/printed-events.txt") events the message window printed, each once, in order"
# Each song line once for each verse it is sung in: no line told twice, none read back.
for line in "${!sung_count[@]}"; do
  times=$(tail -n +$((game_row + 1)) "$out/spoken.txt" | cut -f2 | grep -c -x -F -e "notification $line" -e "notification $line." || true)
  ((times == sung_count[$line])) || fail "Orca said the song line $line $times times, not ${sung_count[$line]}"
done

# How soon the reader told the event after the key, as a figure: how long that takes depends on
# the machine's load. That the reader keeps up at all (a reader flooded by the date's changes once
# fell minutes behind) is checked as the player hears: each event within 30 s (listen).
event_time=$(sed -n "${event_line}p" "$out/spoken.txt" | cut -f1)
lag=$(awk -v a="$stopped_at" -v b="$event_time" 'function s(t, p) { split(t, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
  BEGIN { printf "%.2f", s(b) - s(a) }')
note "the event was spoken $lag s after the key"

expect_no_sanitizer_report
note "Orca said every line a player needs, in order, through a game and the album played from the keyboard"
