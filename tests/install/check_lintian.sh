#!/usr/bin/env bash
# Builds the Debian package with CPack and runs Debian's own checks (lintian) on it: any error or
# warning fails; the pedantic and informational remarks are shown only. Skipped (exit 77) where
# lintian is not installed or the package cannot be made (the package test reports that).
#
#   check_lintian.sh <build-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/make_package.sh"
deb=$(make_package "$build" "$tmp") || { echo "SKIP: the package could not be made"; exit 77; }
echo "package: $(basename "$deb")"

# lintian's exit status follows --fail-on; the remarks below warnings are listed for the log.
status=0
lintian --fail-on error,warning --pedantic --display-info --display-experimental --tag-display-limit 0 \
  "$deb" >"$tmp/lintian.log" 2>&1 || status=$?
cat "$tmp/lintian.log"
if [ "$status" -ne 0 ] || grep -qE '^[EW]: ' "$tmp/lintian.log"; then
  echo "FAIL: lintian reports errors or warnings (exit status $status)" >&2
  exit 1
fi
echo "lintian: no error, no warning"
