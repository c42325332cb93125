#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its contents, declared dependencies and the
# version its changelog names.
#
#   check_package.sh <build-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$(dirname "$0")/make_package.sh"
deb=$(make_package "$build" "$tmp") || fail "cpack failed"
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" > "$tmp/contents"
cat "$tmp/contents"
for f in ./usr/bin/roadquiz ./usr/bin/roadquiz-launcher ./usr/share/roadquiz/Driver.dll \
         ./usr/share/applications/org.roadquiz.RoadQuiz.desktop \
         ./usr/share/metainfo/org.roadquiz.RoadQuiz.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/org.roadquiz.RoadQuiz.png \
         ./usr/share/icons/hicolor/scalable/apps/org.roadquiz.RoadQuiz.svg \
         ./usr/share/doc/roadquiz/changelog.gz ./usr/share/doc/roadquiz/copyright \
         ./usr/share/man/man1/roadquiz.1.gz ./usr/share/man/man1/roadquiz-launcher.1.gz; do
  awk '{print $6}' "$tmp/contents" | grep -qx "$f" || fail "$f not in the package"
done
grep -E ' \./usr/share/roadquiz/Driver.dll$' "$tmp/contents" | grep -q '^-rw-r--r-- root/root' \
  || fail "shipped bank not 0644 and owned by root"

dpkg-deb -I "$deb" > "$tmp/info"
cat "$tmp/info"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6multimedia6 libqt6gui6 libsqlcipher0 fonts-noto-cjk libxlsxwriter4 \
         qt6-translations-l10n; do
  grep -q "\b$p\b" <<<"$depends" || fail "Depends lacks $p: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = roadquiz ] || fail "package name"

# The latest entry of the package's changelog is the package's version.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/roadquiz/changelog.gz | gunzip > "$tmp/changelog"
logged=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
[ "$logged" = "$(dpkg-deb -f "$deb" Version)" ] || fail "changelog names $logged, the package $(dpkg-deb -f "$deb" Version)"
echo "package OK"
