#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when any tracked C++ file differs from what clang-format makes of it (.clang-format at
# the top of the tree), naming each such file.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
clang_format=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=0
for file in "${files[@]}"; do
  if ! "$clang_format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file (clang-format -i $file)"
    unformatted=$((unformatted + 1))
  fi
done
[ "$unformatted" -eq 0 ] || { echo "$unformatted files differ from clang-format's layout" >&2; exit 1; }
echo "all ${#files[@]} C++ files are formatted"
