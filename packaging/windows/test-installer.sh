#!/usr/bin/env bash
# Installs the Windows game with its installer, silently, into a fresh Wine prefix in a virtual
# screen, as a player's Windows would: checks the files against the zip, the entry in the list
# of installed programs and the Start-menu entries; starts the game and the album from their
# Start-menu entries (their target and working folder); then uninstalls and checks that
# nothing the installer wrote is left.
#
# Usage: packaging/windows/test-installer.sh INSTALLER.exe GAME.zip OUTPUT_FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/helpers.sh"
installer=$(realpath "$1")
zip=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")

fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}

cleanup() {
  wineserver -k 2>/dev/null || true
  stop_virtual_screen
}
trap cleanup EXIT

# A prefix of its own, as a fresh Windows: no Japanese fonts, no earlier install. Wine's own
# dialogs about Mono and Gecko would wait for an answer, and its menu builder would write
# desktop files outside the prefix.
export WINEPREFIX="$out/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
drive="$WINEPREFIX/drive_c"

start_virtual_screen
xdpyinfo >/dev/null 2>&1 || fail "the virtual screen did not start"

started=$SECONDS
wineboot -i >"$out/wineboot.log" 2>&1
wineserver -w
note "fresh Wine prefix made in $((SECONDS - started)) s"
files_before=$(cd "$drive" && find . -type f | sort)
folders_before=$(cd "$drive" && find . -type d | sort)

# The silent install, into the default folder.
started=$SECONDS
wine "$installer" /S >"$out/install.log" 2>&1 || fail "the installer ended with status $?"
wineserver -w
note "installed in $((SECONDS - started)) s"
folder="$drive/Program Files/poteperia"
[ -d "$folder" ] || fail "nothing was installed in C:\\Program Files\\poteperia"

# The same files as the zip a player unpacks, and the uninstaller.
from_zip=$(python3 -c '
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
top = names[0].split("/")[0] + "/"
print("\n".join(sorted(n[len(top):] for n in names if not n.endswith("/"))))' "$zip")
installed=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
expected=$(printf '%s\nUninstall.exe\n' "$from_zip" | sort)
if [ "$installed" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$installed") | head -n 20 >&2
  fail "the installed files differ from the zip's (< zip, > installed)"
fi
note "installed the zip's $(echo "$from_zip" | wc -l) files and the uninstaller"
for file in poteperia.exe ppAlbum.exe Qt6Core.dll fonts/ipagp.ttf EVE00.BMP PLDEMO.WAV; do
  cmp -s "$folder/$file" <(python3 -c '
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
top = z.namelist()[0].split("/")[0] + "/"
sys.stdout.buffer.write(z.read(top + sys.argv[2]))' "$zip" "$file") ||
    fail "the installed $file differs from the zip's"
done

# The entry in the list of installed programs, read from the registry file (Wine writes its
# strings there with \x escapes for what is not ASCII).
registry_value() {
  python3 - "$WINEPREFIX/system.reg" "$1" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
key = "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\poteperia]"
start = text.find(key)
if start < 0:
    sys.exit(2)
section = text[start:].split("\n\n", 1)[0]
for line in section.splitlines():
    match = re.match(r'"([^"]+)"="(.*)"$', line)
    if match and match.group(1) == sys.argv[2]:
        value = re.sub(r"\\x([0-9a-fA-F]{1,4})", lambda m: chr(int(m.group(1), 16)), match.group(2))
        print(value.replace('\\"', '"').replace("\\\\", "\\"))
        sys.exit(0)
sys.exit(1)
EOF
}
expect_registry() {
  local value
  value=$(registry_value "$1") || fail "no $1 in the installed programs' entry"
  [ "$value" = "$2" ] || fail "the installed programs' entry has $1 '$value', not '$2'"
  note "installed programs' entry: $1 = $value"
}
expect_registry DisplayName "ぽてぺりあ 1.0.0"
expect_registry DisplayVersion "1.0.0"
expect_registry DisplayIcon 'C:\Program Files\poteperia\poteperia.exe'
expect_registry UninstallString '"C:\Program Files\poteperia\Uninstall.exe"'

# The Start-menu entries, for every user.
menu_windows='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\ぽてぺりあ'
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽてぺりあ"
for entry in "ぽてぺりあ" "ぽてぺりあ アルバム" "Uninstall"; do
  [ -s "$menu/$entry.lnk" ] || fail "no Start-menu entry $entry"
done
note "Start-menu entries: $(cd "$menu" && ls | tr '\n' ' ')"

# Opens the Start-menu entry $1 as the shell does (its target in its working folder), and
# checks that the window /$2/ comes from the installed program $3 in the installed folder.
start_from_menu() {
  local window pid
  wine start "$menu_windows\\$1.lnk" >>"$out/start.log" 2>&1 || fail "the shell could not open the entry $1"
  window=$(find_window "$2" 60) || fail "no window $2 within 60 s of opening the entry $1"
  # Wine keeps the program's folder as its process's current folder.
  pid=$(wine_process "$3") || fail "no process of $3 after opening the entry $1"
  [ "$(tr '\0' ' ' <"/proc/$pid/cmdline" | sed 's/ *$//')" = "C:\\Program Files\\poteperia\\$3" ] ||
    fail "the entry $1 started '$(tr '\0' ' ' <"/proc/$pid/cmdline")'"
  [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] ||
    fail "the entry $1 started $3 in $(readlink "/proc/$pid/cwd"), not the game's folder"
  note "the entry $1 started C:\\Program Files\\poteperia\\$3 in its folder: window '$(xdotool getwindowname "$window")'"
}

# The game: past its logo, the opening's first scene shows only once its pictures were read
# from the working folder (a wrong folder ends the game with an error box instead).
start_from_menu "ぽてぺりあ" "^ppdemo" poteperia.exe
import -window root "$out/game.png"
xdotool search --onlyvisible --name "^poteperia\$" >/dev/null 2>&1 &&
  fail "an error box came: $(xdotool search --onlyvisible --name "^poteperia\$" getwindowname)"
wineserver -k
wineserver -w
start_from_menu "ぽてぺりあ アルバム" "^Poteperia Album Mode\$" ppAlbum.exe
import -window root "$out/album.png"
wineserver -k
wineserver -w

# The uninstaller, silently. It runs a copy of itself from the temporary folder and waits for
# nothing, so the prefix is waited for.
started=$SECONDS
wine "C:\\Program Files\\poteperia\\Uninstall.exe" /S >"$out/uninstall.log" 2>&1 ||
  fail "the uninstaller ended with status $?"
wineserver -w
note "uninstalled in $((SECONDS - started)) s"
files_after=$(cd "$drive" && find . -type f | sort)
folders_after=$(cd "$drive" && find . -type d | sort)
# The one file allowed to stay: that copy, which Windows removes at the next start (the
# system's temporary folder is its to clean).
left=$(comm -13 <(echo "$files_before") <(echo "$files_after") |
  grep -v -E '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp/Un\.exe$' || true)
[ -z "$left" ] || fail "the uninstaller left files behind: $(echo "$left" | head -n 10 | tr '\n' ' ')"
left=$(comm -13 <(echo "$folders_before") <(echo "$folders_after") |
  grep -v -E '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp$' || true)
[ -z "$left" ] || fail "the uninstaller left folders behind: $(echo "$left" | head -n 10 | tr '\n' ' ')"
registry_value DisplayName >/dev/null 2>&1 && fail "the installed programs' entry is still there"
note "the uninstaller left nothing behind but its own copy in the temporary folder"
echo "PASS: installed, started from the Start menu and uninstalled"
