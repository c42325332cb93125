#!/usr/bin/env bash
# Makes the screenshots named in the AppStream metainfo with the project's screenshot tool, on a
# copy of the built default bank under a virtual 1280x720 display (xvfb-run), and puts them here.
#
#   packaging/screenshots/make.sh [build-dir]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
tool=$build/tools/screenshots/screenshots
[ -x "$tool" ] && [ -f "$build/run/Driver.dll" ] || { echo "build the project in $build first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/run"
cp "$build/run/Driver.dll" "$tmp/run/"   # the tool answers a question: never on the built bank
# Question 400 of the small-car bank has a picture; the tool answers it wrong (D) and shows the
# explanation; skin 1 is the default look; "exam" adds the mock-exam window.
(cd "$tmp/run" && xvfb-run -a -s '-screen 0 1280x720x24' "$tool" "$tmp/out" 1280x720 400 1 exam)
cp "$tmp/out/main.png" "$here/practice.png"
cp "$tmp/out/main_answered.png" "$here/practice-answered.png"
cp "$tmp/out/exam.png" "$here/exam.png"
for f in practice practice-answered exam; do
  echo "$f.png: $(od -An -tu1 -j16 -N8 "$here/$f.png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
done
