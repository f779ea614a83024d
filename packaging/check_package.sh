#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built package as a distribution takes it (DIR holds what scripts/build-package.sh made):
#   lintian    no error and no warning on the .changes, the source and the .deb (every tag shown)
#   hardening  the packaged program hardened as Debian builds, checked by hardening-check
#   wm_class   the packaged program's window class in a real X server is its desktop entry's
#   packaging/check_package.sh DIR [lintian|hardening|wm_class ...]   (default: all)
# The tests of the installed package run in a testbed of their own: make test-package.
set -euo pipefail
out=$(cd "${1:?usage: check_package.sh DIR [check...]}" && pwd)
shift
checks=("$@")
[ ${#checks[@]} -gt 0 ] || checks=(lintian hardening wm_class)
repo=$(cd "$(dirname "$0")/.." && pwd)
app_id=io.github.deskcalc.DeskCalc

one() {  # pattern: the one file of the build that matches
  local found=("$out"/$1)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || { echo "expected one $1 in $out" >&2; exit 1; }
  echo "${found[0]}"
}
changes=$(one 'deskcalc_*.changes')
deb=$(one 'deskcalc_*.deb')
root="$out/unpacked"
rm -rf "$root" && dpkg-deb -x "$deb" "$root"

for check in "${checks[@]}"; do
  case $check in
    lintian)
      # --no-cfg: a user's lintian configuration can neither hide nor add tags.
      lintian --no-cfg --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$changes"
      echo "lintian: no error and no warning on $(basename "$changes")"
      ;;
    hardening)
      # Every feature, with one exception: control-flow protection is marked in a program only when
      # every object linked into it is marked, and the C library's start files in Debian 12 are not.
      # The hardening-check of Debian 13 and later also asks for branch protection, the same
      # program-wide mark: excused alike where it asks.
      excused=(--nocfprotection)
      options=$(hardening-check --help 2>&1 || true)
      [[ $options != *--nobranchprotection* ]] || excused+=(--nobranchprotection)
      hardening-check --quiet "${excused[@]}" "$root/usr/bin/deskcalc" ||
        { hardening-check "$root/usr/bin/deskcalc"; exit 1; }
      echo "hardening-check: the packaged program passes"
      ;;
    wm_class)
      bash "$repo/packaging/check_wm_class.sh" "$root" "$app_id"
      ;;
    *)
      echo "unknown check: $check" >&2
      exit 2
      ;;
  esac
done
