#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's own icon on KWin, installed or not: a Wayland compositor takes a window's icon from
# the desktop entry its application id names, or, where the compositor and the toolkit both speak
# xdg_toplevel_icon_v1, from the window itself. Where they do, the program's window hands KWin its
# icon (a square picture, set on the window), as its protocol log (WAYLAND_DEBUG=client) shows;
# where either does not, there is nothing to check, and the test is skipped saying which.
#
#   icon_test.sh PROGRAM TOOLS   (TOOLS: the build's folder that holds kwin-probe)
set -euo pipefail
program=${1:?usage: icon_test.sh PROGRAM TOOLS}
here=$(dirname "$0")
session_fail_prefix="icon"
source "$here/../window/session.sh"
source "$here/kwin.sh" "${2:?usage: icon_test.sh PROGRAM TOOLS}"
source "$here/wayland_log.sh"

readonly manager=xdg_toplevel_icon_manager_v1
readonly skipped=77

log="$session_dir/protocol.log"
session_spawn program.log env "${desktop_platform[@]}" LANG=C.UTF-8 WAYLAND_DEBUG=client \
  sh -c 'exec "$0" 2>"$1"' "$program" "$log"
desktop_pid=$session_last_pid
session_wait_for "the window Form1" desktop_window Form1

if ! wayland_log_offers "$log" "$manager"; then
  echo "icon: this KWin offers no $manager: it takes the icon from the desktop entry alone"
  exit "$skipped"
fi
# The toolkit binds the protocol at its start, before the window shows, where it speaks it.
if ! wayland_log_binds "$log" "$manager"; then
  echo "icon: the toolkit does not speak $manager, which this KWin offers"
  exit "$skipped"
fi
has_set_icon() { wayland_log_drawn "$log" | grep -qx icon-set; }
session_wait_for "the window to set its icon" has_set_icon
mapfile -t pictures < <(wayland_log_drawn "$log" | sed -n 's/^icon-picture //p')
[ "${#pictures[@]}" -gt 0 ] || session_fail "the icon set on the window has no picture"
for picture in "${pictures[@]}"; do
  [ "${picture%x*}" = "${picture#*x}" ] && [ "${picture%x*}" -gt 0 ] ||
    session_fail "the icon's picture is ${picture:-of no known size}, not a square"
done
echo "icon: the window set its icon on KWin, pictures ${pictures[*]}"
