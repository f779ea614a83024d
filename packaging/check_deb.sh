#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks of the .deb as make deb builds it:
#   check_deb.sh build BUILD_DIR OUT   packages the build into OUT and unpacks it into OUT/root
#   check_deb.sh lintian OUT           lintian: no error and no warning (info tags are shown)
#   check_deb.sh hardening OUT PROBE   hardening-check on the packaged program and the fortify probe
#   check_deb.sh manpage OUT           the packaged manual page formats without a warning from groff
set -euo pipefail
what=${1:?usage: check_deb.sh build BUILD_DIR OUT | lintian OUT | hardening OUT PROBE | manpage OUT}

the_deb() {
  local debs=("$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb in $1" >&2; exit 1; }
  echo "${debs[0]}"
}

case $what in
  build)
    build_dir=$2 out=$3
    rm -rf "$out"
    mkdir -p "$out"
    # As make deb packages it: cpack gives the .deb's members the modes the umask leaves.
    (umask 022 && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out") >"$out/cpack.log" || {
      cat "$out/cpack.log" >&2
      exit 1
    }
    deb=$(the_deb "$out")
    dpkg-deb -x "$deb" "$out/root"
    echo "packaged and unpacked $deb"
    ;;
  lintian)
    deb=$(the_deb "$2")
    # --no-cfg: a user's lintian configuration can neither hide nor add tags.
    lintian --no-cfg --fail-on error,warning --display-info --tag-display-limit 0 "$deb"
    echo "lintian: no error and no warning on $deb"
    ;;
  hardening)
    program=$2/root/usr/bin/deskcalc probe=${3:?the fortify probe}
    hardening-check "$program" "$probe" || true
    # Every feature, with two exceptions. Control-flow protection is marked in a program only when
    # every object linked into it is marked, and the C library's start files in Debian 12 are not
    # (no program there has the mark). Fortification hardening-check reads from the checked
    # functions called: the program calls none, since none of its copies goes into a buffer of a
    # size known when compiling while its length is not; the probe, built with the same flags, must.
    hardening-check --quiet --nocfprotection --nofortify "$program"
    hardening-check --quiet --nocfprotection "$probe"
    verdicts=$(hardening-check "$program" || true)
    grep -qE '^ Fortify Source functions: (yes|no, only unprotected functions found!)' <<<"$verdicts" || {
      echo "$program: fortification neither found nor explained" >&2
      exit 1
    }
    echo "hardening-check: $program and $probe pass"
    ;;
  manpage)
    page=$2/root/usr/share/man/man1/deskcalc.1.gz
    export MANWIDTH=80 LC_ALL=C.UTF-8
    warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
    man -l "$page" | grep -q "^EXIT STATUS" || { echo "$page formats to no manual page" >&2; exit 1; }
    echo "man --warnings: no warning on $page"
    ;;
  *)
    echo "unknown check: $what" >&2
    exit 2
    ;;
esac
