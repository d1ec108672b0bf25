#!/usr/bin/env bash
# Installs the Windows game with its installer, silently, into a fresh Wine prefix in a virtual
# screen, as a player's Windows would: checks the files against the zip, the entry in the list
# of installed programs and the Start-menu entries; starts the game and the album from their
# Start-menu entries (their target and working folder); runs the installer and the uninstaller
# while the game runs (both must stop and change nothing), installs over the earlier install,
# then uninstalls and checks that nothing the installer wrote is left. The same again in a
# folder whose name has Japanese characters and spaces.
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

failure_shot="$out/failure.png"  # what fail keeps

end_installer_test() {
  wineserver -k 2>/dev/null || true
  stop_virtual_screen
}
trap end_installer_test EXIT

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
# The installer's file as Windows names it, in the prefix (the command lines below go through
# Windows' command interpreter, which needs a Windows path).
cp "$installer" "$drive/poteperia-setup.exe"
files_before=$(cd "$drive" && find . -type f | sort)
folders_before=$(cd "$drive" && find . -type d | sort)

files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
sums_in() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }

# The files the zip holds, under the folder it unpacks into.
from_zip=$(python3 -c '
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
top = names[0].split("/")[0] + "/"
print("\n".join(sorted(n[len(top):] for n in names if not n.endswith("/"))))' "$zip")
expected=$(printf '%s\nUninstall.exe\n' "$from_zip" | sort)

# The entry in the list of installed programs, read from the registry file (Wine writes its
# strings there with \x escapes for what is not ASCII).
registry_value() {
  python3 - "$WINEPREFIX/system.reg" "$1" <<'EOF2'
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
EOF2
}
expect_registry() {
  local value
  value=$(registry_value "$1") || fail "no $1 in the installed programs' entry"
  [ "$value" = "$2" ] || fail "the installed programs' entry has $1 '$value', not '$2'"
  note "installed programs' entry: $1 = $value"
}

menu_windows='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\ぽてぺりあ'
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽてぺりあ"

# Installs silently into the Windows folder $1 (the default folder when it is the default),
# through the command interpreter, which passes /D= as the installer wants it: last, unquoted,
# spaces and all. Sets `folder`, `windows_folder` and the installer's exit status `status`.
install_silently() {
  windows_folder=$1
  folder="$drive/$(echo "${1#C:\\}" | tr '\\' /)"
  status=0
  wine cmd /c "C:\\poteperia-setup.exe /S /D=$1" >>"$out/install.log" 2>&1 || status=$?
}

# The installed files, the installed programs' entry and the Start-menu entries.
check_install() {
  [ -d "$folder" ] || fail "nothing was installed in $windows_folder"
  local installed
  installed=$(files_in "$folder")
  if [ "$installed" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$installed") | head -n 20 >&2
    fail "the installed files in $windows_folder differ from the zip's (< zip, > installed)"
  fi
  note "installed the zip's $(echo "$from_zip" | wc -l) files and the uninstaller in $windows_folder"
  local file
  for file in poteperia.exe ppAlbum.exe Qt6Core.dll fonts/ipagp.ttf EVE00.BMP PLDEMO.WAV; do
    cmp -s "$folder/$file" <(python3 -c '
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
top = z.namelist()[0].split("/")[0] + "/"
sys.stdout.buffer.write(z.read(top + sys.argv[2]))' "$zip" "$file") ||
      fail "the installed $file differs from the zip's"
  done
  expect_registry DisplayName "ぽてぺりあ 1.0.0"
  expect_registry DisplayVersion "1.0.0"
  expect_registry DisplayIcon "$windows_folder\\poteperia.exe"
  expect_registry UninstallString "\"$windows_folder\\Uninstall.exe\""
  local entry
  for entry in "ぽてぺりあ" "ぽてぺりあ アルバム" "Uninstall"; do
    [ -s "$menu/$entry.lnk" ] || fail "no Start-menu entry $entry"
  done
  note "Start-menu entries: $(cd "$menu" && ls | tr '\n' ' ')"
}

# Checks that the window /$1/ comes from the installed program $2 (a process of it, its
# command line the installed file, its working folder the installed folder); $3 says how it
# was started, for the messages.
expect_started_in_folder() {
  local window pid
  window=$(find_window "$1" 60) || fail "no window $1 within 60 s of $3"
  pid=$(wine_process "$2") || fail "no process of $2 after $3"
  [ "$(tr '\0' ' ' <"/proc/$pid/cmdline" | sed 's/ *$//')" = "$windows_folder\\$2" ] ||
    fail "$3 started '$(tr '\0' ' ' <"/proc/$pid/cmdline")'"
  [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] ||
    fail "$3 started $2 in $(readlink "/proc/$pid/cwd"), not the game's folder"
  note "$3 started $windows_folder\\$2 in its folder: window '$(xdotool getwindowname "$window")'"
}

# Opens the Start-menu entry $1 as the shell does (its target in its working folder), and
# checks that the window /$2/ comes from the installed program $3 in the installed folder.
start_from_menu() {
  wine start "$menu_windows\\$1.lnk" >>"$out/start.log" 2>&1 || fail "the shell could not open the entry $1"
  expect_started_in_folder "$2" "$3" "the entry $1"
}

# Starts the installed program $2 (its window /$1/) from the installed folder, as a double-click
# on it does.
start_in_folder() {
  wine start /d "$windows_folder" "$windows_folder\\$2" >>"$out/start.log" 2>&1 ||
    fail "$windows_folder\\$2 could not be started"
  expect_started_in_folder "$1" "$2" "the double-click on $2"
}

# The Start-menu entry $1 names the installed folder as its working folder (in UTF-16, as
# Windows keeps a shortcut's strings) and the program's file $2 in its list of the target's
# names. Wine's shell writes the shortcut's path for older readers in the system's code page,
# which has no Japanese characters here, and then resolves that path; Windows resolves the
# list of names.
expect_shortcut() {
  python3 - "$menu/$1.lnk" "$windows_folder" "$2" <<'EOF2' || fail "the Start-menu entry $1 does not name $windows_folder\\$2"
import sys
data = open(sys.argv[1], "rb").read()
folder, program = sys.argv[2], sys.argv[3]
names = [n for n in folder.split("\\")[1:]] + [program]
ok = folder.encode("utf-16-le") in data and all(n.encode("utf-16-le") in data for n in names)
sys.exit(0 if ok else 1)
EOF2
  note "the Start-menu entry $1 names $windows_folder and $2"
}

# The game: past its logo, the opening's first scene shows only once its pictures were read
# from the working folder (a wrong folder ends the game with an error box instead).
start_game_from_menu() {
  start_from_menu "ぽてぺりあ" "^ppdemo" poteperia.exe
  import -window root "$out/game-$1.png"
  xdotool search --onlyvisible --name "^poteperia\$" >/dev/null 2>&1 &&
    fail "an error box came: $(xdotool search --onlyvisible --name "^poteperia\$" getwindowname)"
  return 0
}
start_album_from_menu() {
  start_from_menu "ぽてぺりあ アルバム" "^Poteperia Album Mode\$" ppAlbum.exe
  import -window root "$out/album-$1.png"
}
# Ends what runs in the prefix and waits for it.
end_programs() {
  wineserver -k
  wineserver -w
}

# The uninstaller, silently. It runs a copy of itself from the temporary folder and waits for
# nothing, so the prefix is waited for (nothing else runs then), which also has Wine write the
# registry to its file.
uninstall_silently() {
  wine "$windows_folder\\Uninstall.exe" /S >>"$out/uninstall.log" 2>&1 ||
    fail "the uninstaller ended with status $?"
  wineserver -w
}

# The uninstaller run in its folder, as an installer runs an earlier install's: the command
# waits for it, and its exit status is in `status`.
uninstall_in_place() {
  status=0
  # From its folder, so that the command line needs no quotes: _?= must come last, unquoted.
  (cd "$folder" && wine cmd /c "Uninstall.exe /S _?=$windows_folder") >>"$out/uninstall.log" 2>&1 ||
    status=$?
}

# Whether the installed programs' entry is there, asked of Wine's registry itself (its file is
# written later).
has_entry() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\poteperia' \
    /v DisplayName >/dev/null 2>&1
}

# Nothing the installer wrote is left; the one file allowed to stay is the uninstaller's copy,
# which Windows removes at the next start (the system's temporary folder is its to clean).
check_nothing_left() {
  local files_after folders_after left
  files_after=$(cd "$drive" && find . -type f | sort)
  folders_after=$(cd "$drive" && find . -type d | sort)
  left=$(comm -13 <(echo "$files_before") <(echo "$files_after") |
    grep -v -E '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp/Un\.exe$' || true)
  [ -z "$left" ] || fail "the uninstaller left files behind: $(echo "$left" | head -n 10 | tr '\n' ' ')"
  left=$(comm -13 <(echo "$folders_before") <(echo "$folders_after") |
    grep -v -E '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp$' || true)
  [ -z "$left" ] || fail "the uninstaller left folders behind: $(echo "$left" | head -n 10 | tr '\n' ' ')"
  has_entry && fail "the installed programs' entry is still there"
  note "the uninstaller left nothing behind but its own copy in the temporary folder"
}

# 1. The default folder.
started=$SECONDS
install_silently 'C:\Program Files\poteperia'
wineserver -w
[ "$status" = 0 ] || fail "the installer ended with status $status"
note "installed in $((SECONDS - started)) s"
check_install
start_game_from_menu default

# 2. The installer and the uninstaller while the game runs: each stops before it changes
# anything (the installer with status 4; the uninstaller's copy runs on its own).
sums=$(sums_in "$folder")
install_silently 'C:\Program Files\poteperia'
[ "$status" = 4 ] || fail "the installer run while the game runs ended with status $status, not 4"
[ "$(sums_in "$folder")" = "$sums" ] || fail "the installer changed the game's folder while the game ran"
wine_process poteperia.exe >/dev/null || fail "the game ended during the install"
note "the installer run while the game runs stopped with status 4 and changed nothing"
uninstall_in_place
[ "$status" = 4 ] || fail "the uninstaller run while the game runs ended with status $status, not 4"
[ "$(sums_in "$folder")" = "$sums" ] || fail "the uninstaller changed the game's folder while the game ran"
has_entry || fail "the uninstaller removed the installed programs' entry while the game ran"
wine_process poteperia.exe >/dev/null || fail "the game ended during the uninstall"
note "the uninstaller run while the game runs stopped with status 4 and changed nothing"
import -window root "$out/game-during-installs.png"
end_programs

# 3. An install over the earlier one replaces it: the same files, one entry.
started=$SECONDS
install_silently 'C:\Program Files\poteperia'
wineserver -w
[ "$status" = 0 ] || fail "the install over the earlier one ended with status $status"
note "installed over the earlier install in $((SECONDS - started)) s"
check_install
[ "$(sums_in "$folder" | grep -v ' \./Uninstall\.exe$')" = "$(echo "$sums" | grep -v ' \./Uninstall\.exe$')" ] ||
  fail "the install over the earlier one left other files"
start_album_from_menu default
end_programs
started=$SECONDS
uninstall_silently
note "uninstalled in $((SECONDS - started)) s"
check_nothing_left

# 4. A folder whose name has Japanese characters and spaces, as a player may pick: the Start
# menu names it, and the game and the album start in it and read their pictures there.
started=$SECONDS
install_silently 'C:\ゲーム\ぽて ぺりあ'
wineserver -w
[ "$status" = 0 ] || fail "the installer ended with status $status installing into C:\\ゲーム\\ぽて ぺりあ"
note "installed into C:\\ゲーム\\ぽて ぺりあ in $((SECONDS - started)) s"
check_install
expect_shortcut "ぽてぺりあ" poteperia.exe
expect_shortcut "ぽてぺりあ アルバム" ppAlbum.exe
start_in_folder "^ppdemo" poteperia.exe
import -window root "$out/game-japanese.png"
xdotool search --onlyvisible --name "^poteperia\$" >/dev/null 2>&1 &&
  fail "an error box came: $(xdotool search --onlyvisible --name "^poteperia\$" getwindowname)"
end_programs
start_in_folder "^Poteperia Album Mode\$" ppAlbum.exe
import -window root "$out/album-japanese.png"
end_programs
uninstall_silently
# The folder above the game's was made by the installer for it; Windows' own uninstallers
# leave such a folder, and so may this one: it is empty and named by the player.
rmdir "$drive/ゲーム" 2>/dev/null || true
check_nothing_left
echo "PASS: installed, started from the Start menu, refused while the game ran, installed over, uninstalled; the same in C:\\ゲーム\\ぽて ぺりあ"
