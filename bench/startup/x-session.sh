#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside a private X server (Xvfb, no window manager, 96 dpi), a private session bus
# and a throw-away home (scripts/desktop-session.sh), so that nothing of the user's desktop or
# settings takes part; both servers are stopped afterwards.
#   x-session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
readonly screen=1280x1024x24
session_fail_prefix=x-session
source "$(dirname "$0")/../../scripts/desktop-session.sh"

session_start_x "$screen" 96
session_start_bus
export DESKCALC_BENCH_SCREEN=$screen
unset QT_QPA_PLATFORM
"$@"
