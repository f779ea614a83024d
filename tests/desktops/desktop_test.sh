#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window on a user's desktop, as a user of that desktop meets it, judged from what the
# compositor or window manager reports and from the window's accessible tree:
#   1. the window appears with the desktop entry's id, its client area as designed (287 x 313);
#   2. it calculates: 7 / 2 = shows 3.5;
#   3. 5 / 0 = opens the error box over its window, offering no minimise nor maximise; after the
#      main window is activated the desktop's way, a Return typed through the desktop's own input
#      path closes the box.
#
#   desktop_test.sh PROGRAM DESKTOP_ENTRY PART [ARGUMENT...]
#
# PART names the desktop's part, PART.sh here, sourced with its ARGUMENTs, which defines:
#   desktop_platform               the program's environment (NAME=value, or -u NAME) there
#   desktop_expected_id ENTRY      prints the id the desktop should know the window by
#   desktop_window TITLE           prints the desktop's handle of the program's window of that title
#                                  ($desktop_pid), status 1 while there is none
#   desktop_id WINDOW              prints the id the desktop knows the window by
#   desktop_client_size WINDOW     waits until the window is placed as designed and prints its
#                                  client area (WxH)
#   desktop_box_over WINDOW BOX    status 0 when the desktop shows the box over its window and
#                                  with the keyboard
#   desktop_box_offers BOX         prints which of "minimise" and "maximise" the desktop offers the
#                                  box (left undefined where the desktop has no such notion)
#   desktop_activate WINDOW BOX    activates the main window the desktop's way, returning once
#                                  the desktop reports it done
#   desktop_type_return            types one Return through the desktop's seat or X server
set -euo pipefail
program=${1:?usage: desktop_test.sh PROGRAM DESKTOP_ENTRY PART [ARGUMENT...]}
entry=${2:?usage: desktop_test.sh PROGRAM DESKTOP_ENTRY PART [ARGUMENT...]}
part=${3:?usage: desktop_test.sh PROGRAM DESKTOP_ENTRY PART [ARGUMENT...]}
shift 3
here=$(dirname "$0")
session_fail_prefix="desktop $part $*"
source "$here/../window/session.sh"
source "$here/$part.sh" "$@"
source "$here/design.sh"

readonly title=Form1 box_title=deskcalc  # the box is titled with the program's name
readonly evdev_return=28  # KEY_ENTER (linux/input-event-codes.h), for inputs that take key codes

shows_window() { desktop_window "$1" >/dev/null; }
a11y() { DESKCALC_PID=$desktop_pid /usr/bin/python3 "$here/../window/a11y_check.py" "$@"; }

session_spawn program.log env "${desktop_platform[@]}" LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
desktop_pid=$session_last_pid

# 1. The window, its id and its client area.
session_wait_for "the window $title" shows_window "$title"
window=$(desktop_window "$title")
expected_id=$(desktop_expected_id "$entry")
id=$(desktop_id "$window")
[ "$id" = "$expected_id" ] || session_fail "the window's id is $id; the desktop entry's is $expected_id"
size=$(desktop_client_size "$window") || session_fail "the window was not placed"
[ "$size" = "$designed_client_area" ] || session_fail "the client area is $size, designed $designed_client_area"

# 2. It calculates.
a11y press 7 "Divide (/)" 2 "Equals (=)" || session_fail "the keys 7 / 2 = could not be pressed"
a11y shows 3.5 || session_fail "7 / 2 = does not show 3.5"

# 3. The error box. The key that opens it returns only once the box has closed: it is pressed in
# the background, and its end is part of the check.
a11y press "Clear (C)" 5 "Divide (/)" 0 || session_fail "the keys C 5 / 0 could not be pressed"
session_spawn equals.log /usr/bin/python3 "$here/../window/a11y_check.py" press "Equals (=)"
equals=$session_last_pid
session_wait_for "the error box" shows_window "$box_title"
box=$(desktop_window "$box_title")
box_over() { desktop_box_over "$window" "$box"; }
session_wait_for "the error box over its window, with the keyboard" box_over
if declare -F desktop_box_offers >/dev/null; then
  offered=$(desktop_box_offers "$box")
  [ -z "$offered" ] || session_fail "the error box offers $offered"
fi
desktop_activate "$window" "$box" || session_fail "the main window could not be activated"
# One Return: a box that does not take it stays, and the wait ends on the hang bound.
desktop_type_return || session_fail "Return could not be typed"
box_gone() { ! shows_window "$box_title"; }
session_wait_for "Return to close the error box" box_gone
wait "$equals" || session_fail "the press of = ended with status $?"
a11y shows 0 || session_fail "the display does not read 0 after the error"
echo "desktop $part $*: all checks passed"
