#!/usr/bin/env bash
# Plays a whole game and the album from the keyboard alone (keys through XTEST, no pointer),
# with the desktop's screen reader, Orca, started as a desktop session starts it: a session bus
# and an accessibility bus, the screen reader switched on in the desktop settings, nothing
# forced in the game's environment. Orca's debug log records every line it speaks; the test
# fails when a line a player needs is not spoken, or is spoken out of order, or when the reader
# falls behind the game. The spoken lines are kept in spoken.txt, Orca's log in orca-debug.log.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

# The screen reader, its desktop and the game run as a user of their own: Orca refuses to start
# while another Orca of the same user runs anywhere on the machine (a player's own reader, or
# another test's), and the player's own reader is never replaced. The game is played from a copy
# that user can reach.
prepare_unprivileged_run
reader_user=$(if ((${#as_user[@]})); then echo nobody; else id -un; fi)
if pgrep -u "$reader_user" -x orca >/dev/null; then
  fail "another Orca of the user $reader_user runs on this machine (pid $(pgrep -u "$reader_user" -x orca | head -n 1)):" \
    "Orca starts only one screen reader per user, so this test cannot start its own; run it as root," \
    "where it uses a user of its own, or once that reader has ended"
fi
# What the user writes: its desktop settings, Orca's settings and log, the album's records.
home="$shared/home"
mkdir -p "$home/config" "$home/data/orca" "$home/runtime" "$shared/records"
# Orca writes its log in blocks and loses the last of it when it is ended: its own start-up
# customisation makes the log line-buffered.
cat >"$home/data/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.flush()
    debug.debugFile = open(debug.debugFile.name, "a", buffering=1)
PY
chmod 700 "$home/runtime"
[ "$(id -u)" = 0 ] && chown -R nobody:nogroup "$home" "$shared/records"
reader_log="$shared/records/orca-debug.log"
# The desktop as a session gives it to the user's programs; the game finds the screen reader as
# any program does, through the desktop settings, with nothing forced in its environment.
desktop_env=(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config"
  XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" GSETTINGS_BACKEND=keyfile
  LANG=C.UTF-8)
as_reader() { "${as_user[@]}" "${desktop_env[@]}" DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="${bus:-}" "$@"; }

# The game starts the real album through a stand-in that keeps its output and exit status.
album_recording_stand_in "$shared/records/album.status" "$shared/records/album.log"

start_desktop

read -r -d '' bus bus_pid < <(as_reader dbus-daemon --session --fork --print-address=1 --print-pid=1) || true
[ -n "$bus_pid" ] || fail "the session bus did not start"
pids+=("$bus_pid")
as_reader gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true ||
  fail "cannot switch the screen reader on in the desktop settings"
as_reader /usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)

as_reader orca --debug --debug-file="$reader_log" >"$out/orca.log" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
# Orca is ready once it is on the accessibility bus (its log is written in blocks, not line by
# line, so it cannot tell).
orca_on_bus() {
  as_reader /usr/bin/python3 -c '
import sys, pyatspi
desktop = pyatspi.Registry.getDesktop(0)
sys.exit(0 if any(app is not None and app.name == "orca" for app in desktop) else 1)' 2>/dev/null
}
deadline=$((SECONDS + 60))
until orca_on_bus; do
  kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended at start: $(tail -n 5 "$out/orca.log")"
  ((SECONDS < deadline)) || fail "Orca did not come on the accessibility bus within 60 s"
  sleep 0.2
done

# Orca goes on loading its settings and scripts for a while after it comes on the bus, and missed
# the first song line of a game started meanwhile: the game starts once Orca spends under a tenth
# of its time working over 0.3 s (its processor time, read from /proc).
reader_cpu() { awk '{ print $14 + $15 }' "/proc/$orca_pid/stat"; }
deadline=$((SECONDS + 30))
before=$(reader_cpu)
while sleep 0.3; do
  after=$(reader_cpu)
  ((after - before <= 3)) && break
  ((SECONDS < deadline)) || fail "Orca was still busy 30 s after it came on the accessibility bus"
  before=$after
done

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
(cd "$work" && exec "${as_user[@]}" "${desktop_env[@]}" DISPLAY="$DISPLAY" \
  DBUS_SESSION_BUS_ADDRESS="$bus" "${sanitizers[@]}" ./poteperia) >"$out/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# A player hears each window out before answering it: the reader is given time to speak. Keys
# reach the game only once the reader has seen them (it may claim them), so a player who runs
# ahead of the reader runs ahead of the game too.
listen() { sleep "${1:-1.5}"; }
keys_go_to() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The whole game from the keyboard, to Yes at the album question (keyboard_play.sh).
source "$(dirname "$0")/keyboard_play.sh"
keyboard_play
# The leak check at the end, with whole stacks, took 7 s on a busy machine.
expect_exit 30 0
album=$(wait_window "^Poteperia Album Mode\$" 20)
album_pid=$(xdotool getwindowpid "$album")
pids+=("$album_pid")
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

# Orca's log is complete once Orca has ended.
kill "$orca_pid"
for _ in $(seq 100); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$orca_pid" 2>/dev/null && fail "Orca did not end within 10 s"
cp "$reader_log" "$out/orca-debug.log"
cp "$shared/records/album.log" "$out/album.log" 2>/dev/null || true

# One spoken line per row: its time, a tab, and the text, the lines of a text of several lines
# joined by " / " (less the indent of the log), without the voice that Orca notes after it.
awk '
  /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - / {
    if (said != "") print said
    said = ""
    if (index($0, " - SPEECH OUTPUT: ") > 0) {
      said = $1 "\t" substr($0, index($0, "SPEECH OUTPUT: ") + 15)
    }
    next
  }
  said != "" { line = $0; sub(/^[ \t]+/, "", line); said = said " / " line }
  END { if (said != "") print said }' "$out/orca-debug.log" |
  sed -E "s/^([^\t]*)\t'(.*)'[[:space:]]*\{[^}]*\}\$/\1\t\2/" >"$out/spoken.txt"
[ -s "$out/spoken.txt" ] || fail "Orca's log holds no spoken line"

# Checks that Orca said a line matching the regular expression $2 after the line it said last
# of those checked ($1 names it in the failure).
heard=0
expect_said() {
  local found
  found=$(tail -n +$((heard + 1)) "$out/spoken.txt" | cut -f2 | grep -n -m 1 -E -- "$2" |
    cut -d: -f1 || true)
  [ -n "$found" ] || fail "Orca did not say $1 (/$2/) after line $heard of spoken.txt:" \
    "$(tail -n +$((heard + 1)) "$out/spoken.txt" | cut -f2 | head -n 8 | tr '\n' '|')"
  heard=$((heard + found))
  note "Orca said ($heard) $(sed -n "${heard}p" "$out/spoken.txt" | cut -f2)"
}

expect_said "that it is on" "^Screen reader on\.$"
# The song, line by line, with the first verse, then the second after R.
for verse in 1 2; do
  expect_said "the lead-in" "^notification さぁ！「あのフシ」でいっしょに歌おう！\.?$"
  expect_said "the song lines' strip by its name" "^歌詞 frame\.$"
  expect_said "the intro" "^notification ♪ちゃららら～　ちゃっちゃっちゃ～ん\.?$"
  if ((verse == 1)); then
    expect_said "verse 1, line 1" "^notification ♪遅刻遅刻と　パンくわえ～\.?$"
    expect_said "the opening's first scene" "^オープニング 1 frame\.$"
    expect_said "verse 1, line 2" "^notification ♪くるりと回って　ぽてぺんぺん\.?$"
  else
    expect_said "verse 2, line 1" "^notification ♪犬に追われて　すってんころりん\.?$"
    expect_said "verse 2, line 2" "^notification ♪振り向きゃあの子が　笑ってる\.?$"
  fi
  expect_said "the refrain" "^notification ♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～\.?$"
  expect_said "the title window and its keys" \
    "^左クリックでスタート、右クリックで… dialog Enter か Space でスタート、R で次の歌詞のオープニング\.$"
done
expect_said "the first briefing box" "^alert 説明なのねん \\(1/3\\)"
expect_said "the last briefing box" "^alert Here we GO!"
expect_said "the main window" "^ぽてぺりあ　メイン画面 frame\.$"
expect_said "the day's event when time stopped" \
  "^notification ［[^］]+］ / [^：]+：「.*」 / .+"
event_line=$heard
expect_said "the way on and what it does" "^次いってみよう push button\.$"
expect_said "what the way on does" "^時間がまた流れます\.$"
phone_said="^女子雄と電話 dialog 螺子野　沙希 ぽてぺん度 [0-9]+、湯出田　タ子 ぽてぺん度 [0-9]+、板角　ゆかり ぽてぺん度 [0-9]+\.$"
expect_said "the phone's names and levels" "$phone_said"
expect_said "the phone's names and levels, phoned by T while the days ran" "$phone_said"
expect_said "the graduation question" "^alert 卒業式"
expect_said "the confession's words and the way on" \
  "^notification 「[^」]+」 / ぽてぺん！ / Enter か Space で次へ\.?$"
expect_said "the staff roll's names" \
  "^notification ぽてぺりあ / .*螺子野沙希 / .*伝説の木下Ⅱ / .*Ｐｅｌｋａｎｏ"
expect_said "the album question" "^alert 凝るねー"
expect_said "the album window" "^Poteperia Album Mode frame\.$"
expect_said "the album's first button" "^螺子野　沙希 push button\.$"
expect_said "a heroine's button, after Tab" \
  "^(螺子野　沙希|湯出田　タ子|板角　ゆかり|謎野　恩菜) push button\.$"

# The reader keeps up with the days: the event, told as time stops, comes within two seconds of
# the key (a reader flooded by the date's changes fell behind by more than three).
event_time=$(sed -n "${event_line}p" "$out/spoken.txt" | cut -f1)
lag=$(awk -v a="$stopped_at" -v b="$event_time" 'function s(t, p) { split(t, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
  BEGIN { printf "%.2f", s(b) - s(a) }')
note "the event was spoken $lag s after the key"
(($(echo "$lag < 2" | bc -l))) || fail "the event was spoken $lag s after the key: the reader falls behind"

expect_no_sanitizer_report
note "Orca said every line a player needs, in order, through a game and the album played from the keyboard"
