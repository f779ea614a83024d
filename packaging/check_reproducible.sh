#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb of the last commit twice, in two directories of different names and depths, with
# different umasks and file times, and SOURCE_DATE_EPOCH from that commit; the two must be the
# same bytes. Uncommitted changes are in neither build.
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git -C "$repo" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
jobs=${JOBS:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/deskcalc-reproducible.XXXXXX")

git -C "$repo" diff --quiet HEAD || echo "reproducible: uncommitted changes are left out"
echo "reproducible: commit $commit, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, in $work"

# build_deb DIR UMASK FILE_TIME: the commit's tree in DIR/src with every file's time set to
# FILE_TIME, built in DIR/src/build and packaged there; prints the .deb's path.
build_deb() {
  local dir=$1 mask=$2 file_time=$3
  mkdir -p "$dir/src"
  git -C "$repo" archive --format=tar "$commit" | tar -x -C "$dir/src"
  find "$dir/src" -exec touch -h -d "$file_time" {} +
  (
    umask "$mask"
    cd "$dir/src"
    # Only what goes into the package is built: the install then needs no other target.
    cmake -S . -B build -G Ninja -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$dir/configure.log"
    cmake --build build -j "$jobs" --target deskcalc package-docs >"$dir/build.log"
    # As make deb packages it: cpack gives the .deb's members the modes the umask leaves.
    cd build && umask 022 && cpack -G DEB >"$dir/cpack.log"
  ) >&2 || { echo "reproducible: the build in $dir failed; its logs are there" >&2; exit 1; }
  echo "$dir"/src/build/*.deb
}

first=$(build_deb "$work/first" 022 "@$SOURCE_DATE_EPOCH")
second=$(build_deb "$work/second/tree-of-another-name" 002 now)

if cmp -s "$first" "$second"; then
  echo "reproducible: the two builds give the same .deb, $(sha256sum <"$first" | cut -d' ' -f1)"
  rm -rf "$work"
  exit 0
fi

# Where they differ: the members of the .deb, then the files of the two installed trees.
echo "reproducible: the two .deb files differ ($first, $second)" >&2
for deb in "$first" "$second"; do
  mkdir -p "$deb.d/ar" && (cd "$deb.d/ar" && ar x "$deb")
  dpkg-deb -x "$deb" "$deb.d/root"
  { ar tv "$deb" && dpkg-deb -c "$deb"; } >"$deb.d/listing"
done
diff -r -q "$first.d/ar" "$second.d/ar" >&2 || true
diff "$first.d/listing" "$second.d/listing" >&2 || true
diff -r -q "$first.d/root" "$second.d/root" >&2 || true
exit 1
