#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built package as a distribution takes it (DIR holds what scripts/build-package.sh made):
#   lintian    no error and no warning on the .changes, the source and the .deb (every tag shown)
#   packaging/check_package.sh DIR [lintian]   (default: all)
# The tests of the installed package (debian/tests: among them hardening-check and the window's
# class) run in a testbed of their own: make test-package.
set -euo pipefail
out=$(cd "${1:?usage: check_package.sh DIR [check...]}" && pwd)
shift
checks=("$@")
[ ${#checks[@]} -gt 0 ] || checks=(lintian)

one() {  # pattern: the one file of the build that matches
  local found=("$out"/$1)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || { echo "expected one $1 in $out" >&2; exit 1; }
  echo "${found[0]}"
}
changes=$(one 'deskcalc_*.changes')

for check in "${checks[@]}"; do
  case $check in
    lintian)
      # --no-cfg: a user's lintian configuration can neither hide nor add tags.
      lintian --no-cfg --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$changes"
      echo "lintian: no error and no warning on $(basename "$changes")"
      ;;
    *)
      echo "unknown check: $check" >&2
      exit 2
      ;;
  esac
done
