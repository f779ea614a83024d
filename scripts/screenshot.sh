#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a picture of the window from a real run: deskcalc in Xvfb after 7 / 2 =, under the given
# environment (a style or a platform theme, say).
#   scripts/screenshot.sh [program [output.png [NAME=value...]]]
#   scripts/screenshot.sh                                          docs/screenshot.png, the default look
#   scripts/screenshot.sh build/deskcalc docs/screenshot-dark.png QT_STYLE_OVERRIDE=Adwaita-Dark
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/deskcalc}
output=${2:-docs/screenshot.png}
shift $(($# > 2 ? 2 : $#))
[ -x "$program" ] || { echo "screenshot: no $program; run 'make build' first" >&2; exit 1; }
source tests/window/x11_session.sh

x11_start_server
x11_start_program "$program" LANG=C.UTF-8 "$@"
x11_read_display  # the window now handles input
x11_press 7 / 2 =
x11_read_display  # ...and has handled those keys
[ "$x11_text" = 3.5 ] || x11_fail "display shows '$x11_text' after 7 / 2 ="
xdotool key --delay 0 End  # no selection in the picture
xdotool mousemove 1000 700  # and no key under the pointer
sleep 0.3  # let the last repaint land; a picture, not a test
import -window "$x11_window" "$output"
echo "screenshot: $output"
