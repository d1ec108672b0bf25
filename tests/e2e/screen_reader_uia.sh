#!/usr/bin/env bash
# Plays a whole game and the album of the Windows build under Wine from the keyboard alone, as
# screen_reader.sh plays them on Linux, with a stand-in for Windows' UI Automation library
# (UiaLog.cpp) in the play's Wine prefix: it says that a screen reader listens and logs every
# event the programs raise for one. The toolkit follows a screen reader only once it has been
# asked (as a screen reader asks each window it meets), so the logo and the album are asked as
# soon as they show. The test fails when a line a player needs is not told, or is told out of
# order. The log is kept in uia.log: MS PID KIND NAME CONTROL TEXT, tab-separated.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

$under_wine || fail "this play is for the Windows build (a game folder with poteperia.exe)"
tools=$(dirname "$window_maps")
[ -f "$tools/uiautomationcore.dll" ] || fail "no stand-in at $tools/uiautomationcore.dll (build the tests first)"

start_desktop
# The toolkit loads the library from the system folder; Wine's own is set aside for the
# stand-in in this prefix only.
cp "$tools/uiautomationcore.dll" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uiautomationcore=n"
uia_log="$out/uia.log"
: >"$uia_log"
POTEPERIA_UIA_LOG=$(cd "$out" && pwd)
POTEPERIA_UIA_LOG="Z:${POTEPERIA_UIA_LOG//\//\\}\\uia.log"
export POTEPERIA_UIA_LOG

# Asks window $1 ($2 names it) what a screen reader asks first.
ask() {
  local said
  said=$(wine "$tools/client_area.exe" --ask "$(title_hex "$1")" 2>&1) ||
    fail "$2 did not answer a screen reader's first question: $said"
  note "asked $2 as a screen reader does"
}

start_game
logo=$(wait_window "^Pelkano\$" 60)
ask "$logo" "the logo"

# The player's pauses of the Linux play: no reader speaks here, but a window that has just shown
# may not have the keyboard yet under Wine (a key pressed 0.5 s after the phone showed was lost
# once).
listen() { sleep "${1:-1.5}"; }
# The window that the game activated last, as the toolkit tells a screen reader (Wine does not
# tell the window manager when a program activates a window of its own).
declare -A window_titles=()
keys_go_to() {
  [ -n "${window_titles[$1]:-}" ] || window_titles[$1]=$(xdotool getwindowname "$1" 2>/dev/null) ||
    return 1
  [ "$(tail -n 2000 "$uia_log" | awk -F'\t' '$3 == "event Window_WindowOpened" { name = $4 }
    END { print name }')" = "${window_titles[$1]}" ]
}
at_stage() { shot "$1"; }
source "$(dirname "$0")/keyboard_play.sh"
keyboard_play
[ "$ending" = confession ] || fail "the gag ending came: the log cannot show the staff roll and the album"
expect_exit 30 0

wait_started_album 30
ask "$album" "the album"
sleep 1
# The first heroine's button has the focus: Space plays her pictures; once the buttons are back,
# Tab moves to the next one, and Alt+F4 closes the album.
press "$album" space
sleep 30
# What the log holds before Tab: the focus that Tab moves is told after it.
before_tab=$(wc -l <"$uia_log")
press "$album" Tab
sleep 1
shot album
press "$album" alt+F4
expect_album_ended 20 "Alt+F4"

# The checks read the log's lines in order: each must come after the one checked last. (awk here
# may match bytes, not characters: the patterns name no Japanese character in a bracket.)
field() { sed -n "${1}p" "$uia_log" | cut -f"$2"; }
heard=0
# Checks that the log has, after line $heard, a line whose kind, name and text match the
# extended regular expressions $2, $3 and $4 ($1 says what it is in the failure).
expect_told() {
  local found
  found=$(KIND=$2 NAME=$3 TEXT=$4 awk -F'\t' -v from="$heard" 'NR > from &&
    $3 ~ ENVIRON["KIND"] && $4 ~ ENVIRON["NAME"] && $6 ~ ENVIRON["TEXT"] { print NR; exit }' \
    "$uia_log")
  [ -n "$found" ] || fail "a screen reader was not told $1 (/$2/ /$3/ /$4/) after line $heard" \
    "of uia.log: $(tail -n +$((heard + 1)) "$uia_log" | cut -f3- | head -n 8 | tr '\t\n' ' |')"
  heard=$found
  note "told ($heard) $(field "$heard" 3): $(field "$heard" 4) $(field "$heard" 6)"
}
# How many lines of the kind $1 have exactly the text $2.
count_told() { KIND=$1 TEXT=$2 awk -F'\t' '$3 == ENVIRON["KIND"] && $6 == ENVIRON["TEXT"]' \
  "$uia_log" | wc -l; }

expect_told "that the game loaded the stand-in" "^load$" "" "poteperia\\.exe$"
expect_told "the logo's question" "^ask$" "" ""

# The song, line by line, with the first verse, then the second after R: each line once a verse.
lead_in="さぁ！「あのフシ」でいっしょに歌おう！"
intro="♪ちゃららら～　ちゃっちゃっちゃ～ん"
refrain="♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～"
verse_1=("♪遅刻遅刻と　パンくわえ～" "♪くるりと回って　ぽてぺんぺん")
verse_2=("♪犬に追われて　すってんころりん" "♪振り向きゃあの子が　笑ってる")
for verse in 1 2; do
  lines=("$lead_in" "$intro")
  if ((verse == 1)); then lines+=("${verse_1[@]}"); else lines+=("${verse_2[@]}"); fi
  lines+=("$refrain")
  for line in "${lines[@]}"; do
    expect_told "verse $verse: $line" "^notification$" "" "^$line\$"
  done
done
for line in "$lead_in" "$intro" "$refrain"; do
  n=$(count_told notification "$line")
  [ "$n" = 2 ] || fail "the song line $line was told $n times, not once a verse"
done
for line in "${verse_1[@]}" "${verse_2[@]}"; do
  n=$(count_told notification "$line")
  [ "$n" = 1 ] || fail "the song line $line was told $n times, not once"
done

# The day's event as time stops: told as the message window shows it. Every stop is checked: the
# text told equals the message window's whole text at its last change before it.
expect_told "the day's event when time stopped" "^notification$" "" "^［.+］ / .+：「.*」 / .+"
events=$(awk -F'\t' '
  $3 == "event Text_TextChanged" && $4 == "メッセージ" { shown = $6 }
  $3 == "notification" && $6 ~ /^［.+］ \/ / && !bad {
    events++
    if ($6 != shown) {
      printf "line %d told \"%s\" while the window showed \"%s\"", NR, $6, shown
      bad = 1
    }
  }
  END { if (bad) exit 1; print events + 0 }' "$uia_log") || fail "an event was not told as shown: $events"
((events >= stops + 1)) || fail "$events events told for $((stops + 1)) stops of time"
note "$events events told, each as the message window showed it"
expect_told "the way on, which takes the focus" "^event AutomationFocusChanged$" "^次いってみよう$" ""
phone_told="^螺子野　沙希 ぽてぺん度 [0-9]+、湯出田　タ子 ぽてぺん度 [0-9]+、板角　ゆかり ぽてぺん度 [0-9]+$"
expect_told "the phone's names and levels" "^notification$" "" "$phone_told"
expect_told "the phone's names and levels, phoned by T while the days ran" "^notification$" "" \
  "$phone_told"
expect_told "the confession's words and the way on" "^notification$" "" \
  "^「.+」 / ぽてぺん！ / Enter か Space で次へ$"
expect_told "the staff roll's names" "^notification$" "" \
  "^ぽてぺりあ / .*螺子野沙希 / .*伝説の木下Ⅱ / .*Ｐｅｌｋａｎｏ"
expect_told "that the album loaded the stand-in" "^load$" "" "ppAlbum\\.exe$"
expect_told "the album's question" "^ask$" "" ""
((heard > before_tab)) || heard=$before_tab
expect_told "a heroine's button, after Tab" "^event AutomationFocusChanged$" \
  "^(螺子野　沙希|湯出田　タ子|板角　ゆかり|謎野　恩菜)$" ""

note "the stand-in was told every line a player needs, in order, through a game and the album" \
  "played from the keyboard under Wine"
