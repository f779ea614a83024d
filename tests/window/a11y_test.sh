#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a screen reader meets it: on an X server (x11) or a Wayland compositor (wayland),
# with the desktop's session bus and accessibility bus, read and driven
# through the accessibility tree alone (a11y_check.py). On Wayland the test also checks the app id
# the program gives the compositor: the desktop entry's id, so that the desktop finds its icon.
set -euo pipefail
program=${1:?usage: a11y_test.sh path/to/deskcalc x11|wayland [path/to/desktop-entry]}
platform=${2:?}
desktop_entry=${3:-}
here=$(dirname "$0")
session_fail_prefix=a11y
source "$here/session.sh"

case $platform in
  x11) platform_env=(QT_QPA_PLATFORM=xcb) ;;
  wayland) platform_env=(-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client) ;;
  *) session_fail "unknown platform $platform" ;;
esac

session_spawn program.log env "${platform_env[@]}" LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"

DESKCALC_PID=$session_last_pid /usr/bin/python3 "$here/a11y_check.py" check || session_fail "the accessibility checks failed"

if [ "$platform" = wayland ] && [ -n "$desktop_entry" ]; then
  app_id=$(basename "$desktop_entry" .desktop)
  grep -q "set_app_id(\"$app_id\")" "$session_dir/program.log" ||
    session_fail "the program never gave the compositor the app id $app_id"
fi
echo "a11y on $platform: all checks passed"
