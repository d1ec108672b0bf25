#!/usr/bin/env bash
# The Windows deployment (packaging/windows/deploy.cmake) on small programs: one that imports a
# library which Wine ships but a clean Windows lacks stops it, naming the library; one that
# imports only Windows' own libraries and MinGW's runtime has the runtime deployed. Its links
# land in the folder named for them, never in the folder it is run from.
# Usage: windows_deploy_test.sh DEPLOY.cmake CXX DLLTOOL OBJDUMP STRIP RUNTIME_FOLDER...
set -euo pipefail
deploy=$1 cxx=$2 dlltool=$3 objdump=$4 strip=$5
shift 5
runtime=$(IFS=';'; echo "$*")  # as CMake lists the folders
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Deploys program $1 into a fresh folder, run from an empty folder of its own; output in
# $work/deploy.log.
deploy_program() {
  rm -rf "$work/folder" "$work/links" "$work/caller"
  mkdir -p "$work/folder" "$work/caller"
  (cd "$work/caller" && cmake -DPOTEPERIA_DEPLOY_PROGRAMS="$1" -DPOTEPERIA_DEPLOY_LIBRARIES= \
    -DPOTEPERIA_DEPLOY_MODULES= -DPOTEPERIA_DEPLOY_INSTALLED_MODULES= \
    -DPOTEPERIA_DEPLOY_DIRECTORIES="$runtime" -DPOTEPERIA_DEPLOY_OBJDUMP="$objdump" \
    -DPOTEPERIA_DEPLOY_STRIP="$strip" -DPOTEPERIA_DEPLOY_LINKS="$work/links" \
    -DCMAKE_INSTALL_PREFIX="$work/folder" -P "$deploy") >"$work/deploy.log" 2>&1
}

check() {
  if eval "$2"; then
    echo "ok: $1"
  else
    echo "FAIL: $1"
    sed 's/^/    /' "$work/deploy.log"
    failed=1
  fi
}

# Programs that call one function of a library Wine ships, through an import library made here.
for library in d3dx9_43 vcruntime140; do
  printf 'LIBRARY %s.dll\nEXPORTS\nImportedFunction\n' "$library" >"$work/$library.def"
  "$dlltool" -d "$work/$library.def" -l "$work/lib$library.a"
  printf 'extern "C" __declspec(dllimport) int ImportedFunction();\nint main() { return ImportedFunction(); }\n' \
    >"$work/$library.cpp"
  "$cxx" -o "$work/uses_$library.exe" "$work/$library.cpp" "$work/lib$library.a"
  status=0
  deploy_program "$work/uses_$library.exe" || status=$?
  check "a program importing $library.dll stops the deployment" '[ "$status" != 0 ]'
  check "the deployment names $library.dll" "grep -q -i '$library\\.dll' '$work/deploy.log'"
  check "nothing is deployed for it" '[ -z "$(ls -A "$work/folder")" ]'
done

# A program of the C++ runtime and Windows' own libraries.
printf '#include <windows.h>\n#include <string>\nint main(int argc, char**) { std::string s(argc, 0x41); MessageBoxA(nullptr, s.c_str(), "", 0); return 0; }\n' \
  >"$work/plain.cpp"
"$cxx" -o "$work/plain.exe" "$work/plain.cpp"
status=0
# shellcheck disable=SC2034  # read by the check below
deploy_program "$work/plain.exe" || status=$?
check "a program importing Windows' own libraries and MinGW's runtime is deployed" '[ "$status" = 0 ]'
check "MinGW's C++ runtime is deployed beside it" '[ -s "$work/folder/libstdc++-6.dll" ]'
check "the lower-case links are made where they are named" '[ -L "$work/links/libstdc++-6.dll" ]'
check "nothing lands in the folder the deployment is run from" '[ -z "$(ls -A "$work/caller")" ]'
exit $failed
