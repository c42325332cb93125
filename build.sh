#!/usr/bin/env bash
# Builds RoadQuiz on Debian 12, installing the Debian packages it needs when they are missing.
#
#   ./build.sh run    build everything, then start the trainer on the freshly built default bank
#   ./build.sh test   build everything, then run the whole test suite
#   ./build.sh package  build everything with Debian's hardening flags, then make the Debian
#                       package build/roadquiz_*.deb
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-multimedia-dev libsqlcipher-dev libssl-dev
          libbenchmark-dev fonts-noto-cjk qt6-translations-l10n
          desktop-file-utils appstream dpkg-dev file lintian
          libquazip1-qt6-dev qt6-5compat-dev libbz2-dev libxlsxwriter-dev
          python3-openpyxl
          xvfb xauth e2fsprogs)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The package is built with Debian's hardening flags (dpkg-buildflags); the setting stays in
# the build folder's cache for later builds.
config=()
[ "${1:-run}" = package ] && config+=(-DROADQUIZ_DEBIAN_BUILDFLAGS=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${config[@]}"
cmake --build build

case "${1:-run}" in
  run)
    cd build/run
    exec ../src/roadquiz
    ;;
  test)
    cd build
    ctest --output-on-failure -j "$(nproc)"
    ;;
  package)
    cd build
    cpack -G DEB
    ;;
  *)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
