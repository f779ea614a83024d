#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the last commit's package twice with dpkg-buildpackage, in two directories of different
# names and depths, with different umasks and file times; dpkg-buildpackage takes SOURCE_DATE_EPOCH
# from debian/changelog's newest entry, as Debian's own builds do. The two builds' .deb files must
# be the same bytes. Uncommitted changes are in neither build.
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
unset SOURCE_DATE_EPOCH
changelog_time=$(cd "$repo" && dpkg-parsechangelog -S Timestamp)
version=$(cd "$repo" && dpkg-parsechangelog -S Version)
jobs=${JOBS:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/deskcalc-reproducible.XXXXXX")

git -C "$repo" diff --quiet HEAD || echo "reproducible: uncommitted changes are left out"
echo "reproducible: commit $commit, the changelog's time $changelog_time, in $work"

# build_debs DIR UMASK FILE_TIME: the commit's tree in DIR/deskcalc-VERSION with every file's time
# set to FILE_TIME, its binary packages built there (without the build-time tests); prints DIR.
build_debs() {
  local dir=$1 mask=$2 file_time=$3 tree="$1/deskcalc-$version"
  mkdir -p "$tree"
  git -C "$repo" archive --format=tar "$commit" | tar -x -C "$tree"
  find "$tree" -exec touch -h -d "$file_time" {} +
  (
    umask "$mask"
    cd "$tree"
    DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b >"$dir/build.log" 2>&1
  ) >&2 || { echo "reproducible: the build in $dir failed; its log is there" >&2; exit 1; }
  echo "$dir"
}

first=$(build_debs "$work/first" 022 "@$changelog_time")
second=$(build_debs "$work/second/tree-of-another-name" 002 now)

different=0
for deb in "$first"/*.deb; do
  other="$second/$(basename "$deb")"
  if cmp -s "$deb" "$other"; then
    echo "reproducible: $(basename "$deb") the same in both, $(sha256sum <"$deb" | cut -d' ' -f1)"
    continue
  fi
  different=1
  # Where they differ: the members of the .deb, then the files of the two installed trees.
  echo "reproducible: $(basename "$deb") differs between the builds" >&2
  for one in "$deb" "$other"; do
    mkdir -p "$one.d/ar" && (cd "$one.d/ar" && ar x "$one")
    dpkg-deb -x "$one" "$one.d/root"
    { ar tv "$one" && dpkg-deb -c "$one"; } >"$one.d/listing"
  done
  diff -r -q "$deb.d/ar" "$other.d/ar" >&2 || true
  diff "$deb.d/listing" "$other.d/listing" >&2 || true
  diff -r -q "$deb.d/root" "$other.d/root" >&2 || true
done
[ "$different" -eq 0 ] || exit 1
rm -rf "$work"
