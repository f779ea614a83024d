#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program in a real X server: keys clicked at their screen positions, the display box
# read through the clipboard, the error box found by its title and read the same way.
set -euo pipefail
program=${1:?usage: x11_deskcalc_test.sh path/to/deskcalc}
source "$(dirname "$0")/x11_session.sh"

expect_display() {
  x11_read_display
  [ "$x11_text" = "$1" ] || x11_fail "display shows '$x11_text', expected '$1' ($2)"
}

box_of_title() { x11_has_visible_window "^$1\$" "$x11_program_pid"; }
no_box_of_title() { ! box_of_title "$1"; }

x11_start_server

x11_start_program "$program" LANG=C.UTF-8
title=deskcalc  # the application title that the program's file name gives
expect_display 0 "at start"
x11_press 7 / 2 =
expect_display 3.5 "after 7 / 2 ="

x11_press C 5 / 0 =
session_wait_for "the error box" box_of_title "$title"
box=$(x11_visible_window "^$title\$" "$x11_program_pid")
xdotool windowfocus "$box"
x11_copy_with_keys ctrl+c
[ "$x11_text" = "Floating point division by zero." ] || x11_fail "the box reads '$x11_text'"
xdotool key --delay 0 Return
session_wait_for "the error box to close" no_box_of_title "$title"
expect_display 0 "after the error"
x11_press 8
expect_display 8 "the window works on after the box"
x11_stop "$x11_program_pid"

# The decimal separator comes from the user's locale.
x11_start_program "$program" LANG=de_DE.UTF-8
expect_display 0 "at start, German locale"
x11_press 7 / 2 =
expect_display 3,5 "after 7 / 2 = in the German locale"

echo "x11: all checks passed"
