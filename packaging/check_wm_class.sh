#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packaged program in a real X server: the class its window gets (WM_CLASS, read with xprop) is
# the StartupWMClass of the packaged desktop entry, by which task bars match the window to it.
set -euo pipefail
root=${1:?usage: check_wm_class.sh UNPACKED_DEB_ROOT APP_ID}
app_id=${2:?usage: check_wm_class.sh UNPACKED_DEB_ROOT APP_ID}
source "$(dirname "$0")/../tests/window/x11_session.sh"

entry=$root/usr/share/applications/$app_id.desktop
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || x11_fail "$entry has no StartupWMClass"

x11_start_server
x11_start_program "$root/usr/bin/deskcalc" LANG=C.UTF-8
# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$x11_window" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
[ "$class" = "$wanted" ] || x11_fail "the window's $wm_class; the desktop entry says StartupWMClass=$wanted"
echo "x11: window class $class, as StartupWMClass says"
