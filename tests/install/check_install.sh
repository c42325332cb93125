#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree: programs, the
# shipped bank, the menu entry, the icons, the metainfo and its screenshots, the manual pages;
# then starts the installed launcher twice with a stub in place of the trainer and a temporary
# XDG_DATA_HOME.
#
#   check_install.sh <build-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.roadquiz.RoadQuiz

for f in bin/roadquiz bin/roadquiz-launcher; do
  [ -x "$prefix/$f" ] || fail "$f missing or not executable"
done
bank=$prefix/share/roadquiz/Driver.dll
cmp -s "$bank" "$build/run/Driver.dll" || fail "shipped bank differs from the built one"
[ "$(stat -c %a "$bank")" = 644 ] || fail "shipped bank is not 0644: $(stat -c %a "$bank")"

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop entry invalid"
grep -qx 'Exec=roadquiz-launcher' "$desktop" || fail "desktop entry does not start the launcher"
grep -qx 'Name\[zh_CN\]=明途驾考' "$desktop" || fail "desktop entry has no Chinese name"
grep -qx 'Categories=Education;' "$desktop" || fail "desktop entry not in Education"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "metainfo invalid"
else
  echo "appstreamcli not found: metainfo not validated"
fi

# The width x height of a PNG file, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }

# Each screenshot the metainfo names is installed under the same file name, with the size given.
shots=$(grep -oE '<image [^>]*>[^<]+' "$metainfo" | sed -E 's/.*width="([0-9]+)" height="([0-9]+)".*\/([^/]+)$/\3 \1x\2/')
[ -n "$shots" ] || fail "metainfo names no screenshot"
while read -r name size; do
  png=$prefix/share/roadquiz/screenshots/$name
  [ -f "$png" ] || fail "screenshot $name not installed"
  [ "$(png_size "$png")" = "$size" ] || fail "screenshot $name is $(png_size "$png"), the metainfo says $size"
done <<<"$shots"

# Each PNG icon has the size of its folder.
for n in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png
  [ -f "$png" ] || fail "icon ${n}x${n} missing"
  [ "$(png_size "$png")" = "${n}x${n}" ] || fail "icon ${n}x${n} is $(png_size "$png")"
done

# The manual pages of both programs, compressed.
for page in roadquiz roadquiz-launcher; do
  zcat "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q '^\.TH ' || fail "manual page of $page missing"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon missing"

# The launcher: a stub trainer records where it was started.
stub=$tmp/trainer-stub
cat > "$stub" <<'STUB'
#!/bin/sh
pwd > "$STUB_LOG"
STUB
chmod +x "$stub"
export XDG_DATA_HOME=$tmp/xdg ROADQUIZ_TRAINER=$stub STUB_LOG=$tmp/stub.log
data=$XDG_DATA_HOME/RoadQuiz
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/roadquiz-launcher" \
  || fail "launcher failed on the first start"
[ "$(cat "$tmp/stub.log")" = "$data" ] || fail "trainer not started in $data: $(cat "$tmp/stub.log")"
cmp -s "$data/Driver.dll" "$bank" || fail "first start did not copy the shipped bank"
[ -w "$data/Driver.dll" ] || fail "the learner's bank is not writable"

printf '[RoadQuiz]\r\nLastTestIDcar1=7\r\n' > "$data/Config.ini"
printf 'progress' >> "$data/Driver.dll"   # stands for the learner's changes
before=$(sha256sum "$data/Driver.dll" "$data/Config.ini")
rm "$tmp/stub.log"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/roadquiz-launcher" \
  || fail "launcher failed on the second start"
[ "$(cat "$tmp/stub.log")" = "$data" ] || fail "trainer not started on the second start"
[ "$(sha256sum "$data/Driver.dll" "$data/Config.ini")" = "$before" ] || fail "second start changed the learner's files"
[ -z "$(ls "$data" | grep backup || true)" ] || fail "second start made a backup"

# Without the shipped bank and without a bank of the learner's own, nothing starts.
rm -rf "$data" "$tmp/stub.log"
mv "$bank" "$bank.away"
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/roadquiz-launcher" 2>/dev/null; then
  fail "launcher started without any bank"
fi
[ ! -e "$tmp/stub.log" ] || fail "trainer started without any bank"
echo "installed tree and launcher OK"
