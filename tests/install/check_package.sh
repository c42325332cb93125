#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its contents and declared dependencies.
#
#   check_package.sh <build-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log") || { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tmp"/roadquiz_*.deb)
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" > "$tmp/contents"
cat "$tmp/contents"
for f in ./usr/bin/roadquiz ./usr/bin/roadquiz-launcher ./usr/share/roadquiz/Driver.dll \
         ./usr/share/applications/org.roadquiz.RoadQuiz.desktop \
         ./usr/share/metainfo/org.roadquiz.RoadQuiz.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/org.roadquiz.RoadQuiz.png \
         ./usr/share/icons/hicolor/scalable/apps/org.roadquiz.RoadQuiz.svg; do
  awk '{print $6}' "$tmp/contents" | grep -qx "$f" || fail "$f not in the package"
done
grep -E ' \./usr/share/roadquiz/Driver.dll$' "$tmp/contents" | grep -q '^-r--r--r-- root/root' \
  || fail "shipped bank not read-only and owned by root"

dpkg-deb -I "$deb" > "$tmp/info"
cat "$tmp/info"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6multimedia6 libqt6charts6 libqt6gui6 libsqlcipher0 fonts-noto-cjk libxlsxwriter4; do
  grep -q "\b$p\b" <<<"$depends" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = roadquiz ] || fail "package name"
echo "package OK"
