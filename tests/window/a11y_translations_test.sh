#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader says of the window in every language the program has: read through the
# accessibility bus in English (C.UTF-8), then in each language, every key's name and description,
# the display box's and the trace label's must be translated; only a key's name that is its digit
# stays as it is (a11y_check.py translated).
set -euo pipefail
program=${1:?usage: a11y_translations_test.sh path/to/deskcalc LANGUAGE...}
shift
(($# > 0)) || { echo "a11y-translations: no languages given" >&2; exit 1; }
here=$(dirname "$0")
session_fail_prefix=a11y-translations
source "$here/session.sh"

# Writes what the program says under that locale to the file.
read_texts() {  # locale file
  session_spawn program.log env -u LC_ALL -u LC_MESSAGES -u LANGUAGE QT_QPA_PLATFORM=xcb LANG="$1" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
  local pid=$session_last_pid
  DESKCALC_PID=$pid /usr/bin/python3 "$here/a11y_check.py" texts >"$2" || session_fail "the texts under $1 could not be read"
  session_stop "$pid"
}

read_texts C.UTF-8 "$session_dir/en.json"
for language in "$@"; do
  read_texts "$language.UTF-8" "$session_dir/$language.json"
  /usr/bin/python3 "$here/a11y_check.py" translated "$session_dir/en.json" "$session_dir/$language.json" ||
    session_fail "the screen reader's texts are not all translated in $language"
done
echo "a11y translations: every text a screen reader says is translated in $*"
