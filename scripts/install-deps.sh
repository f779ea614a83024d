#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, what a piece of work needs and this machine lacks. The lists are
# the source package's own (debian/control, debian/tests/control, read by package-deps.pl):
#   install-deps.sh run    building and running the program: the build dependencies without
#                          debhelper and without the tests' (profile nocheck), and the package's
#                          own dependencies
#   install-deps.sh deb    what dpkg-buildpackage needs to build the package, its tests included
#   install-deps.sh test   everything make test needs: the build dependencies with every test
#                          (profile pkg.deskcalc.fulltest), what the package depends on and
#                          recommends, and what the tests of the installed package depend on
# The emulated builds' cross toolchains and target libraries come from scripts/cross-deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
what=${1:?usage: install-deps.sh run|deb|test}
deps() { perl "$here/package-deps.pl" "$@"; }

case $what in
  run) wanted=$( (deps build nocheck | grep -vx debhelper-compat; deps binary Depends) | sort -u) ;;
  deb) wanted=$(deps build) ;;
  test) wanted=$( (deps build pkg.deskcalc.fulltest; deps binary Depends Recommends; deps tests) | sort -u) ;;
  *)
    echo "install-deps.sh: unknown work '$what' (run, deb or test)" >&2
    exit 2
    ;;
esac
# debhelper-compat is a virtual package: debhelper provides it.
mapfile -t wanted < <(sed 's/^debhelper-compat$/debhelper/' <<<"$wanted")
# Installed for this machine's own architecture (or for all): another architecture's copy, which
# the cross builds put beside it, does not count.
native=$(dpkg --print-architecture)
installed() {
  local status
  status=$(dpkg-query -W -f='${Status} ${Architecture}\n' "$1" 2>/dev/null) || return 1
  grep -qE "^install ok installed ($native|all)\$" <<<"$status"
}
missing=()
for pkg in "${wanted[@]}"; do installed "$pkg" || missing+=("$pkg"); done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing for $what: ${missing[*]}"
sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq -o DPkg::Lock::Timeout=600
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "${missing[@]}"
