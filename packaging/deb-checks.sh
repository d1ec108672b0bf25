# shellcheck shell=bash
# Verdicts on Debian's checks of the package, each from the check's recorded output and exit
# status; sourced by test-deb-install.sh. Each prints one line and returns 1 when the check
# found errors, did not run (not installed, ended early) or did not print what it prints when
# it runs: silence is never taken for a clean result.

# lintian_verdict OUTPUT STATUS: OUTPUT holds `lintian --version` followed by
# `lintian --info --fail-on error PACKAGE`, STATUS their exit status. lintian prints nothing for
# a clean package, so its version line and its status show that it ran: 0 no error, 2 errors.
lintian_verdict() {
  local output=$1 status=$2 errors warnings
  errors=$(grep -c '^E: ' "$output" 2>/dev/null) || errors=0
  warnings=$(grep -c '^W: ' "$output" 2>/dev/null) || warnings=0
  if ! grep -qE '^Lintian v[0-9]' "$output" 2>/dev/null; then
    echo "FAIL: lintian did not run (no version line; status $status)"
    return 1
  fi
  case $status in
    0) if [ "$errors" -ne 0 ]; then
         echo "FAIL: lintian printed $errors errors but ended as if it found none"
         return 1
       fi ;;
    2) echo "FAIL: lintian reports $errors errors"
       return 1 ;;
    *) echo "FAIL: lintian did not finish (status $status)"
       return 1 ;;
  esac
  echo "lintian: 0 errors, $warnings warnings"
}

# desktop_verdict OUTPUT STATUS CONTROL CONTROL_STATUS: OUTPUT and STATUS from
# desktop-file-validate on the package's entries, CONTROL and CONTROL_STATUS from it on an entry
# without its required Type. A clean entry gives no output, so the control shows that the
# validator ran and reports: it must name the missing key and end with status 1.
desktop_verdict() {
  local output=$1 status=$2 control=$3 control_status=$4
  if [ "$control_status" != 1 ] || ! grep -q 'error: required key "Type"' "$control" 2>/dev/null
  then
    echo "FAIL: desktop-file-validate did not run: it did not report an entry without Type" \
      "(status $control_status)"
    return 1
  fi
  if [ "$status" != 0 ] || grep -q 'error:' "$output" 2>/dev/null; then
    echo "FAIL: desktop-file-validate reports errors in the desktop entries (status $status)"
    return 1
  fi
  echo "desktop-file-validate: the desktop entries are valid"
}

# appstream_verdict OUTPUT STATUS: from `appstreamcli validate --no-net METAINFO`, which ends a
# run that found no error with "Validation was successful".
appstream_verdict() {
  local output=$1 status=$2
  if [ "$status" = 0 ] && grep -q 'Validation was successful' "$output" 2>/dev/null; then
    echo "appstreamcli: the AppStream metadata is valid"
    return 0
  fi
  if grep -q 'Validation failed' "$output" 2>/dev/null; then
    echo "FAIL: appstreamcli reports errors in the AppStream metadata (status $status)"
  else
    echo "FAIL: appstreamcli did not run or did not say that the validation succeeded" \
      "(status $status)"
  fi
  return 1
}
