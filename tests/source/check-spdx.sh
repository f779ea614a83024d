#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lists every tracked C++, CMake, shell and Python source file that does not name its licence in a
# comment line of its own among its first three lines; fails when there is one, or when it finds no
# source file at all.
set -euo pipefail
cd "${1:?usage: check-spdx.sh SOURCE_DIR}"
licence_line='^(#|//) SPDX-License-Identifier: MIT$'

is_source() {
  case $1 in
    *.cpp | *.h | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.sh | *.py) return 0 ;;
  esac
  # Scripts without a suffix, by their first line.
  head -n 1 "$1" | grep -qE '^#!.*\b(ba|da)?sh|^#!.*python' 2>/dev/null
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  listed=$(git ls-files)
else
  listed=$(find . -path './build*' -prune -o -type f -print | sed 's|^\./||' | sort)
fi
mapfile -t files <<<"$listed"
checked=0 missing=0
for file in "${files[@]}"; do
  [ -f "$file" ] && is_source "$file" || continue
  checked=$((checked + 1))
  if ! head -n 3 "$file" | grep -qE "$licence_line"; then
    echo "no licence line in the first lines of $file"
    missing=$((missing + 1))
  fi
done
[ "$checked" -gt 0 ] || { echo "no source files here to check" >&2; exit 1; }
[ "$missing" -eq 0 ] || { echo "$missing source files lack the licence line" >&2; exit 1; }
echo "all $checked source files name their licence"
