#!/usr/bin/env bash
# Lists every tracked C++, CMake, shell and Python source file that does not name its licence
# ("SPDX-License-Identifier: MIT") in its first three lines; fails when there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
tag="SPDX-License-Identifier: MIT"

is_source() {
  case $1 in
    *.cpp | *.h | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.sh | *.py) return 0 ;;
  esac
  # Scripts without a suffix, by their first line.
  head -n 1 "$1" | grep -qE '^#!.*\b(ba|da)?sh|^#!.*python' 2>/dev/null
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files)
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f -print | sed 's|^\./||' | sort)
fi
missing=0
for file in "${files[@]}"; do
  [ -f "$file" ] && is_source "$file" || continue
  if ! head -n 3 "$file" | grep -qF "$tag"; then
    echo "no '$tag' in the first lines of $file"
    missing=$((missing + 1))
  fi
done
[ "$missing" -eq 0 ] || { echo "$missing source files lack the licence line" >&2; exit 1; }
echo "every source file names its licence"
