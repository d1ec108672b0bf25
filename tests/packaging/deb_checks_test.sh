#!/usr/bin/env bash
# The verdicts of packaging/deb-checks.sh on recorded outputs of lintian, desktop-file-validate
# and appstreamcli (from real runs of Debian 12's tools), on empty outputs and on a tool that is
# not installed: only a run that shows it ran and found no error passes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/deb-checks.sh"
recorded=$here/recorded
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
failures=0

# expect VERDICT PATTERN FUNCTION ARGS...: runs the verdict and checks its result (pass or
# fail) and that its line matches PATTERN.
expect() {
  local want=$1 pattern=$2 line got=pass
  shift 2
  line=$("$@") || got=fail
  if [ "$got" != "$want" ] || ! grep -qE -- "$pattern" <<<"$line"; then
    echo "WRONG: $* gave $got: $line (wanted $want matching /$pattern/)"
    failures=$((failures + 1))
  else
    echo "ok: $want: $line"
  fi
}

d=$recorded/desktop-file-validate-control.txt
expect pass '^lintian: 0 errors, 0 warnings$' lintian_verdict "$recorded/lintian-clean.txt" 0
expect fail 'reports 3 errors' lintian_verdict "$recorded/lintian-errors.txt" 2
expect fail 'did not run' lintian_verdict "$recorded/lintian-missing.txt" 127
expect fail 'did not run' lintian_verdict "$empty" 0
expect fail 'did not finish' lintian_verdict "$recorded/lintian-clean.txt" 1
expect fail 'printed 3 errors' lintian_verdict "$recorded/lintian-errors.txt" 0
expect pass 'entries are valid' desktop_verdict "$empty" 0 "$d" 1
expect fail 'did not run' desktop_verdict "$empty" 0 "$empty" 127
expect fail 'did not run' desktop_verdict "$empty" 0 "$empty" 0
expect fail 'reports errors' desktop_verdict "$d" 1 "$d" 1
expect pass 'metadata is valid' appstream_verdict "$recorded/appstream-valid.txt" 0
expect fail 'reports errors' appstream_verdict "$recorded/appstream-invalid.txt" 3
expect fail 'did not run' appstream_verdict "$empty" 0
expect fail 'did not run' appstream_verdict "$empty" 127

[ "$failures" -eq 0 ] || { echo "$failures wrong verdicts"; exit 1; }
