#!/usr/bin/env bash
# Reads the game from the desktop's accessibility bus, as a screen reader does: the caption
# strip's song line, the main window's date from day to day, the event told in the message
# window (and the notices of its lines), the phone's names and levels, and the confession. The trees read are
# kept in the output folder (tree-*.tsv), the notices in notices.tsv.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"
here=$(cd "$(dirname "$0")" && pwd)
# The system's Python: it has the accessibility client module.
reader() { /usr/bin/python3 "$here/atspi_read.py" "$@"; }

start_desktop

# A session bus, and on it the accessibility bus with its registry, as a desktop session has.
read -r -d '' bus bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1) || true
[ -n "$bus_pid" ] || fail "the session bus did not start"
pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS=$bus
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null 2>&1 || fail "the accessibility bus did not start"
# Qt's bridge to the bus, on without waiting for a screen reader to ask for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_game

# Reads the game's tree into tree-$1.tsv; false while the game is not on the bus.
read_tree() {
  reader "$game_pid" >"$out/tree-$1.tsv" 2>>"$out/reader.log"
}

# Fields of the objects of window $2 in tree $1 with role $3: name, text, top, left, width and
# height, tab-separated.
objects() {
  awk -F'\t' -v w="$2" -v r="$3" '$1 > 1 && $2 == w && $3 == r {
    print $4 "\t" $5 "\t" $6 "\t" $7 "\t" $8 "\t" $9 }' "$out/tree-$1.tsv"
}

# The role of window $2 in tree $1.
window_role() {
  awk -F'\t' -v w="$2" '$1 == 1 && $4 == w { print $3 }' "$out/tree-$1.tsv"
}

# The opening: the caption strip reads each song line as it comes; it ends on the refrain when
# the title window waits.
refrain="♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～"
captions=()
last=""
opening_windows=""
deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
  if read_tree opening; then
    opening_windows+=$(awk -F'\t' '$1 == 1 { print $4 }' "$out/tree-opening.tsv")$'\n'
    caption=$(objects opening 歌詞 label | cut -f1)
    if [ -n "$caption" ] && [ "$caption" != "$last" ]; then
      captions+=("$caption")
      last=$caption
      note "caption strip: $caption"
    fi
  fi
  xdotool search --onlyvisible --name "$title_window" >/dev/null 2>&1 && read_tree title && break
  sleep 0.2
done
caption=$(objects title 歌詞 label | cut -f1)
[ "$caption" = "$refrain" ] || fail "the caption strip reads '$caption' under the title window"
((${#captions[@]} >= 2)) || fail "the caption strip read only: ${captions[*]}"
# The opening's windows by the names a screen reader says as each comes to the front.
for name in 歌詞 "オープニング 1" "オープニング 2"; do
  grep -q -x -F -- "$name" <<<"$opening_windows" ||
    fail "no window of the opening is named $name: $(sort -u <<<"$opening_windows" | tr '\n' '|')"
done
pass_opening
answer_briefing

main_title="ぽてぺりあ　メイン画面"
main=$(wait_window "^$main_title\$")
message=$(wait_window "^メッセージ\$")

# The date label reads the date, and a day later another one.
date_of() { objects "$1" "$main_title" label | cut -f1 | grep -E '^[0-9]+月[0-9]+日$' || true; }
read_tree day-1 || fail "the game is not on the accessibility bus"
sleep 0.3
read_tree day-2 || fail "the game left the accessibility bus"
first=$(date_of day-1)
second=$(date_of day-2)
note "the date label read '$first', then '$second'"
[ -n "$first" ] && [ -n "$second" ] || fail "no date label in the main window"
[ "$first" != "$second" ] || fail "the date label read '$first' twice while the days ran"
[ "$(window_role day-1 "$main_title")" = frame ] ||
  fail "the main window's role is '$(window_role day-1 "$main_title")', not frame"

# Stop time. The message window's text is the event as printed, and the lines arrive as
# notices of inserted text.
reader "$game_pid" 10 >"$out/notices.tsv" 2>>"$out/reader.log" &
listener=$!
pids+=("$listener")
# The listener hears the date change once the bus has registered it.
for _ in $(seq 50); do
  [ -s "$out/notices.tsv" ] && break
  sleep 0.1
done
[ -s "$out/notices.tsv" ] || fail "no notice of the days running on: $(tail -n 3 "$out/reader.log")"
click "$main" 232 116
told=""
for _ in $(seq 50); do
  read_tree stopped
  told=$(awk -F'\t' '$1 == 1 && $4 == "メッセージ" { print $5 }' "$out/tree-stopped.tsv")
  [ -n "$told" ] && [ "$told" != - ] && break
  sleep 0.1
done
wait "$listener" || fail "the notice listener failed: $(tail -n 3 "$out/reader.log")"
read_tree stopped-later
[ "$(date_of stopped)" = "$(date_of stopped-later)" ] || fail "the date ran on while time stood"
place=$(objects stopped "$main_title" image | cut -f1 | grep -v '^$' || true)
note "stopped on $(date_of stopped), the event picture reads '$place'"
note "the message window reads: $told"
[ "$(window_role stopped メッセージ)" = frame ] || fail "the message window is not a frame"

# The reader writes each line break as the two characters \n.
mapfile -t lines < <(sed 's/\\n/\n/g' <<<"$told")
[ "${lines[0]}" = "［$place］" ] || fail "the first line '${lines[0]}' is not the place '$place'"
name=${lines[1]%%：「*}
case $name in
  螺子野　沙希 | 湯出田　タ子 | 板角　ゆかり) want_lines=4 ;;
  謎の女) want_lines=3 ;;
  *) fail "the second line '${lines[1]}' names no heroine" ;;
esac
[[ ${lines[1]} == "$name：「"*"」" ]] || fail "the heroine's line reads '${lines[1]}'"
[ -n "${lines[2]}" ] || fail "no retort"
((${#lines[@]} == want_lines)) || fail "${#lines[@]} lines for $name, not $want_lines"
if ((want_lines == 4)); then
  [[ ${lines[3]} =~ ^"$name"のぽてぺん度が[0-9]+(上|下)がった。$ ]] ||
    fail "the degree line reads '${lines[3]}'"
fi
# Each printed line came as a notice of inserted text, in order.
heard=$(awk -F'\t' '$1 ~ /^object:text-changed:insert/ && $3 == "メッセージ" { print $4 }' \
  "$out/notices.tsv" | sed 's/^\\n//')
[ "$heard" = "$(printf '%s\n' "${lines[@]}")" ] ||
  fail "the message window's notices were: $(grep -P '\tメッセージ\t' "$out/notices.tsv" |
    cut -f1,4 | tr '\n' '|') (all notices in notices.tsv)"

# The phone: three rows, each a name and, beside it, her level.
click "$main" 232 84
phone=$(wait_window "^女子雄と電話\$")
read_tree phone || fail "the phone is not on the accessibility bus"
# Rows: each heroine's name with the level icon whose middle is level with the name's middle.
rows=$(awk -F'\t' '
  $1 > 1 && $2 == "女子雄と電話" && $3 == "label" && $4 !~ /^女子雄：/ { name[$6 + $9 / 2] = $4 }
  $1 > 1 && $2 == "女子雄と電話" && $3 == "image" && $4 != "" { icon[$6 + $9 / 2] = $4 }
  END {
    for (n in name) for (i in icon) if (n - i <= 2 && i - n <= 2) print n "\t" name[n] " " icon[i]
  }' "$out/tree-phone.tsv" | sort -n | cut -f2)
expected="螺子野　沙希 ぽてぺん度 0
湯出田　タ子 ぽてぺん度 0
板角　ゆかり ぽてぺん度 0"
note "the phone reads: $(echo "$rows" | tr '\n' '|')"
[ "$rows" = "$expected" ] || fail "the phone's rows read: $rows"
click "$phone" 248 124
wait_gone "^女子雄と電話\$"
click "$message" 484 68

# Graduation day. One stop cannot raise a degree above 10, so the gag character confesses; her
# words are read with the program's line break as a plain one.
answer_graduation
confession=$(sit_through_scroll)
read_tree confession || fail "the game left the accessibility bus"
words=$(objects confession 告白 label | cut -f2)
note "the confession reads: $words"
gag="「なんだ、おまえモテないなぁ。俺っち、伝説の木下ｍｋ２。こう見えても女。つきあってやってもよろしくてよ。」"
[ "$words" = "$gag\\nぽてぺん！" ] || fail "the confession reads '$words'"

# A click on her ends the game on its own, so that its status and its leak check are read.
click "$confession" 120 60
expect_exit 20 0
note "the accessibility bus read the captions, the dates, the event, the phone and the confession"
