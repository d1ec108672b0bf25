#!/usr/bin/env bash
# Proves the Windows build from this clone on Debian 12: sets up the cross build (Qt for
# MinGW is built once into the cache folder), builds, runs the unit and window tests under
# Wine (the timer calls, the manifest and the deployment among them) and the whole-program
# plays (display scaling among them), makes the zip and the installer, checks the zip's
# programs' manifest, plays a whole game from the zip unpacked into a folder with a Japanese
# name, and installs, starts and uninstalls the game in a fresh Wine prefix in a virtual
# screen (also while it runs, over an earlier install and into a Japanese-named folder). Prints each step's time and verdict; exits non-zero
# on any failure. Needs root for the packages (as scripts/setup). Too long for CI.
#
# Usage: packaging/test-windows.sh
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/helpers.sh
project=$(pwd)
out="$project/build/windows-proof"
unzipped="$out/unzipped/ゲーム/ぽて ぺりあ"
rm -rf "$out"
mkdir -p "$out"
pids=()
end_proof() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
}
trap end_proof EXIT

# Installs the packages, builds Qt for MinGW (once, into the cache) and makes the Wine prefix
# that the tests run in, before anything starts Wine.
setup() {
  bash scripts/setup windows-mingw
}

# Qt for MinGW, as the setup step made it; every later step builds or runs with it.
qt_mingw() {
  POTEPERIA_QT_MINGW=$(bash packaging/windows/build-qt-mingw.sh) || return 1
  export POTEPERIA_QT_MINGW
}

build() {
  qt_mingw || return 1
  cmake --build --preset windows-mingw
}

unit_tests() {
  qt_mingw || return 1
  QT_QPA_PLATFORM=offscreen ctest --preset windows-mingw -j2 -LE wine-plays
}

# The whole-program plays of the Windows build under Wine, in a virtual screen.
wine_plays() {
  qt_mingw || return 1
  ctest --preset windows-mingw -L wine-plays
}

packages() {
  qt_mingw || return 1
  cpack --preset windows || return 1
  local zip
  zip=$(ls build/windows-mingw/poteperia-*-windows.zip) || return 1
  ls -la build/windows-mingw/poteperia-*-windows.*
  # The folder a player unpacks: the programs, the libraries they import, the plugins, the
  # fonts and the files the game reads.
  # Unpacked where a player may unpack it: a folder whose name has Japanese characters and
  # spaces.
  rm -rf "$out/unzipped"
  mkdir -p "$unzipped"
  (cd "$unzipped" && python3 -m zipfile -e "$project/$zip" .) || return 1
  local folder
  folder=$(find "$unzipped" -mindepth 1 -maxdepth 1 -type d)
  local wanted=(poteperia.exe ppAlbum.exe poteperia_sound.dll Qt6Core.dll Qt6Gui.dll
    Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll
    styles/qwindowsvistastyle.dll translations/qtbase_ja.qm qt.conf fonts/ipagp.ttf
    fonts/IPA_Font_License.txt readme.txt EVE00.BMP EVE25.BMP end4.bmp PLDEMO.WAV Dummy.wav)
  local missing=0
  for f in "${wanted[@]}"; do
    [ -s "$folder/$f" ] || { echo "missing from the zip: $f"; missing=1; }
  done
  [ "$missing" = 0 ] || return 1
  # The manifest that Windows reads from each program, read back from the programs shipped.
  python3 packaging/windows/check_manifest.py "$folder/poteperia.exe" "$folder/ppAlbum.exe"
}

# A whole game played from the zip unpacked into that folder: the game and the album find their
# pictures and sounds there, and the game starts the album at the end.
japanese_folder() {
  local folder
  folder=$(find "$unzipped" -mindepth 1 -maxdepth 1 -type d) || return 1
  [ -d "$folder" ] || return 1
  (cd build/windows-mingw/tests/e2e &&
    E2E_GAME_FOLDER_NAME="ゲーム/ぽて ぺりあ" bash "$project/tests/e2e/endings.sh" "$folder" \
      "$project/build/windows-mingw/tests/e2e/japanese_folder")
}

installer() {
  bash packaging/windows/test-installer.sh build/windows-mingw/poteperia-*-windows.exe \
    build/windows-mingw/poteperia-*-windows.zip "$out/installer"
}

run_step setup setup
run_step build build
run_step unit_tests unit_tests
run_step wine_plays wine_plays
run_step packages packages
run_step japanese_folder japanese_folder
run_step installer installer

if [ "$failures" -ne 0 ]; then
  step "FAIL: the Windows proof failed: $failures steps (logs in $out)"
  exit 1
fi
step "PASS: the Windows proof passed"
