#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program in a real X server, in the user's language: the error box after 1 / 0 = reads in it,
# and the display box's context menu is the toolkit's, translated: its Copy answers to that
# language's accelerator key. Under C.UTF-8 exactly the English of every release before. Judged
# from the real window as the X test judges it: the box found by its title and read through the
# clipboard, the menu opened from the keyboard on the selected display text.
set -euo pipefail
program=${1:?usage: x11_translations_test.sh path/to/deskcalc}
session_fail_prefix=x11-translations
source "$(dirname "$0")/session.sh"

title=deskcalc  # the application title, in every language

# LANG | the error box after 1 / 0 = | the key that chooses Copy in the display box's menu
languages=(
  "C.UTF-8|Floating point division by zero.|c"
  "de_DE.UTF-8|Gleitkommadivision durch null.|k"
  "fr_FR.UTF-8|Division par zéro en virgule flottante.|i"
  "ja_JP.UTF-8|浮動小数点数のゼロ除算が発生しました。|c"
)

for row in "${languages[@]}"; do
  IFS='|' read -r locale wanted_box copy_key <<<"$row"
  session_fail_prefix="x11-translations ($locale)"
  x11_start_program "$program" LANG="$locale"

  x11_press C 1 / 0 =
  x11_read_error_box "$title"
  [ "$x11_text" = "$wanted_box" ] || session_fail "$locale: the box reads '$x11_text', expected '$wanted_box'"

  # Only the translated menu's Copy answers to this key: with the toolkit's English menu (or
  # another language's) nothing is copied, and the wait for the clipboard fails. Reading the
  # display leaves its whole text selected, for the menu to copy.
  x11_press C 7
  x11_read_display
  [ "$x11_text" = 7 ] || session_fail "$locale: the display shows '$x11_text', expected 7"
  x11_copy_with_keys Menu "$copy_key"
  [ "$x11_text" = 7 ] || session_fail "$locale: the menu's Copy copied '$x11_text', expected the display's 7"
  xdotool key --delay 0 Escape
  session_stop "$x11_program_pid"
  echo "x11: $locale: the box and the context menu speak the language"
done
echo "x11 translations: all checks passed"
