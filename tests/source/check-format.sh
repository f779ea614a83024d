#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when any tracked C++ file differs from what clang-format makes of it (.clang-format at
# the top of the tree), naming each such file; fails too when it finds no files to look at.
set -euo pipefail
cd "${1:?usage: check-format.sh SOURCE_DIR}"
clang_format=${CLANG_FORMAT:-clang-format}
listed=$(git ls-files '*.cpp' '*.h') || { echo "cannot list the tracked C++ files here (git ls-files failed)" >&2; exit 1; }
[ -n "$listed" ] || { echo "no tracked C++ files here to check" >&2; exit 1; }
mapfile -t files <<<"$listed"
unformatted=0
for file in "${files[@]}"; do
  if ! "$clang_format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file (clang-format -i $file)"
    unformatted=$((unformatted + 1))
  fi
done
[ "$unformatted" -eq 0 ] || { echo "$unformatted files differ from clang-format's layout" >&2; exit 1; }
echo "all ${#files[@]} C++ files are formatted"
