#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry says StartupNotify=true, so a launcher shows the program as starting until the
# program says that its window is up. On X11 it says so by a message to the root window: started
# with DESKTOP_STARTUP_ID=<id>, it sends "remove: ID=<id>" once its window is shown. Checks both,
# in an X server.
#   startup_notify_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=${1:?usage: startup_notify_test.sh PROGRAM DESKTOP_ENTRY}
entry=${2:?usage: startup_notify_test.sh PROGRAM DESKTOP_ENTRY}
here=$(dirname "$0")
session_fail_prefix=startup-notify
source "$here/session.sh"
id="deskcalc-startup-check-$$_TIME0"

grep -qx 'StartupNotify=true' "$entry" || session_fail "$entry does not say StartupNotify=true"
session_spawn notices.log python3 -u "$here/startup_notices.py"
session_wait_for "the listener" grep -qx ready "$session_dir/notices.log"
session_spawn program.log env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 DESKTOP_STARTUP_ID="$id" "$program"
session_wait_for "the message remove: ID=$id" grep -qxF "remove: ID=$id" "$session_dir/notices.log"
echo "startup-notify: the program ended its startup notification ($id)"
