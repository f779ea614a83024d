#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source package and its .deb with dpkg-buildpackage, from a copy of the tracked files as
# they are in the working tree (so no build directory goes into the source), in a directory of its
# own; the results land there: deskcalc_<version>.dsc, .tar.xz, _<arch>.deb, .changes.
#   scripts/build-package.sh DIR [dpkg-buildpackage options...]
set -euo pipefail
out=${1:?usage: build-package.sh DIR [dpkg-buildpackage options...]}
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
version=$(cd "$repo" && dpkg-parsechangelog -S Version)
tree="$out/deskcalc-$version"
rm -rf "$out"
mkdir -p "$tree"
(cd "$repo" && git ls-files -z | xargs -0 -I{} sh -c '[ ! -e "$1" ] || cp -p --parents "$1" "$2"' _ {} "$tree")
cd "$tree"
dpkg-buildpackage -us -uc "$@"
echo "package: $(cd "$out" && ls ./*.deb ./*.changes | tr '\n' ' ')in $out"
