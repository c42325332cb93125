# Sourced by the package checks. make_package BUILD-DIR OUT-DIR makes the Debian package of the
# build with CPack in OUT-DIR and prints its path; on failure it prints CPack's output to stderr.
make_package() {
  if ! (cd "$1" && cpack -G DEB -B "$2" >"$2/cpack.log" 2>&1); then
    cat "$2/cpack.log" >&2
    return 1
  fi
  ls "$2"/roadquiz_*.deb
}
