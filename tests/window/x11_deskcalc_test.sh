#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program in a real X server: keys clicked at their screen positions, the display box
# read through the clipboard, the error box found by its title and read the same way.
set -euo pipefail
program=${1:?usage: x11_deskcalc_test.sh path/to/deskcalc}
session_fail_prefix=x11
source "$(dirname "$0")/session.sh"

expect_display() {
  x11_read_display
  [ "$x11_text" = "$1" ] || session_fail "display shows '$x11_text', expected '$1' ($2)"
}

x11_start_program "$program" LANG=C.UTF-8
title=deskcalc  # the application title that the program's file name gives
expect_display 0 "at start"
x11_press 7 / 2 =
expect_display 3.5 "after 7 / 2 ="

x11_press C 5 / 0 =
x11_read_error_box "$title"
[ "$x11_text" = "Floating point division by zero." ] || session_fail "the box reads '$x11_text'"
expect_display 0 "after the error"
x11_press 8
expect_display 8 "the window works on after the box"
session_stop "$x11_program_pid"

# The decimal separator comes from the user's locale.
x11_start_program "$program" LANG=de_DE.UTF-8
expect_display 0 "at start, German locale"
x11_press 7 / 2 =
expect_display 3,5 "after 7 / 2 = in the German locale"

echo "x11: all checks passed"
