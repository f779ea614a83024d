#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The class the program's window gets in an X server (WM_CLASS, read with xprop) is the
# StartupWMClass of its desktop entry, by which task bars match the window to the entry.
#   wm_class_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=${1:?usage: wm_class_test.sh PROGRAM DESKTOP_ENTRY}
entry=${2:?usage: wm_class_test.sh PROGRAM DESKTOP_ENTRY}
session_fail_prefix=wm-class
source "$(dirname "$0")/session.sh"

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || session_fail "$entry has no StartupWMClass"

x11_start_program "$program" LANG=C.UTF-8
# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$x11_window" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
[ "$class" = "$wanted" ] || session_fail "the window's $wm_class; the desktop entry says StartupWMClass=$wanted"
echo "wm-class: window class $class, as StartupWMClass in $entry says"
