#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, what a piece of work needs and this machine lacks. The lists are
# the source package's own (debian/control, debian/tests/control) and the developers' tools
# (scripts/dev-tools.txt), read by package-deps.pl:
#   install-deps.sh run       building and running the program: the build dependencies without
#                             debhelper and without the tests' (profile nocheck), and the package's
#                             own dependencies
#   install-deps.sh deb       what dpkg-buildpackage needs to build the package, its tests included
#   install-deps.sh test      everything make test needs: the build dependencies, what the package
#                             depends on and recommends, what the tests of the installed package
#                             depend on, and the developers' tools for testing
#   install-deps.sh releases  the chroots of the other Debian releases and Debian's own checks
#   install-deps.sh screenshots  what the software centres' screenshots are taken with
# The emulated builds' cross toolchains and target libraries come from scripts/cross-deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
what=${1:?usage: install-deps.sh run|deb|test|releases}
deps() { perl "$here/package-deps.pl" "$@"; }

case $what in
  run) wanted=$( (deps build nocheck | grep -vx debhelper-compat; deps binary Depends) | sort -u) ;;
  deb) wanted=$(deps build) ;;
  test) wanted=$( (deps build; deps binary Depends Recommends; deps tests; deps tools test) | sort -u) ;;
  releases | screenshots) wanted=$(deps tools "$what") ;;
  *)
    echo "install-deps.sh: unknown work '$what' (run, deb, test, releases or screenshots)" >&2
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
sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
updated=""
update() { [ -n "$updated" ] || $sudo apt-get update -qq -o DPkg::Lock::Timeout=600; updated=1; }
available() { [ -n "$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -vx '(none)')" ]; }

missing=()
for entry in "${wanted[@]}"; do
  read -r -a choices <<<"${entry//|/ }"
  chosen=""
  for pkg in "${choices[@]}"; do installed "$pkg" && chosen=$pkg && break; done
  [ -n "$chosen" ] && continue
  # Alternatives: the first that this release's archive has.
  if [ ${#choices[@]} -gt 1 ]; then
    update
    for pkg in "${choices[@]}"; do available "$pkg" && chosen=$pkg && break; done
    [ -n "$chosen" ] || { echo "install-deps.sh: the archive has none of: $entry" >&2; exit 1; }
  fi
  missing+=("${chosen:-${choices[0]}}")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing for $what: ${missing[*]}"
update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "${missing[@]}"
