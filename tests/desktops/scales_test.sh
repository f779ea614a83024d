#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window at output scales 1.5 and 2 on a Wayland desktop, drawn sharp where the toolkit can: its
# picture has the output's pixels for its size (the buffers it hands the compositor hold the client
# area times the scale), so that the compositor shows it without rescaling. A toolkit that draws at
# whole scales alone (before 6.5, or where the compositor offers no fractional scale) draws at the
# next whole scale, which the compositor shrinks to the output's: that is held as it is.
#
#   scales_test.sh PROGRAM PART [ARGUMENT...]
#
# PART names the desktop's part (sway.sh, kwin.sh: see desktop_test.sh), which also defines
#   desktop_set_scale SCALE   gives the desktop's output that scale, returning once it has it
set -euo pipefail
program=${1:?usage: scales_test.sh PROGRAM PART [ARGUMENT...]}
part=${2:?usage: scales_test.sh PROGRAM PART [ARGUMENT...]}
shift 2
here=$(dirname "$0")
session_fail_prefix="scales on $part"
source "$here/../window/session.sh"
source "$here/$part.sh" "$@"
source "$here/wayland_log.sh"
source "$here/design.sh"

readonly scales=(1.5 2)
readonly first_fractional_toolkit=6.5
readonly fractional_protocol=wp_fractional_scale_manager_v1

# The toolkit's version, from the name of the library the program loads (libQt6Gui.so.6.4.2).
toolkit_library=$(ldd "$program" | grep -oE '/[^ ]*libQt6Gui\.so[^ ]*')
toolkit=$(readlink -f "$toolkit_library")
toolkit=${toolkit##*.so.}

# The size (WxH) of the buffer the program attached last.
last_drawn() { wayland_log_drawn "$1" | sed -n 's/^attached //p' | tail -n 1; }  # log
times() { awk -v size="$1" -v scale="$2" 'BEGIN { printf "%d", size * scale + 0.5 }'; }
whole() { awk -v scale="$1" 'BEGIN { printf "%d", (scale == int(scale)) ? scale : int(scale) + 1 }'; }

for scale in "${scales[@]}"; do
  desktop_set_scale "$scale" || session_fail "the output took no scale $scale"
  log="$session_dir/protocol-$scale.log"
  session_spawn "program-$scale.log" env "${desktop_platform[@]}" LANG=C.UTF-8 WAYLAND_DEBUG=client \
    sh -c 'exec "$0" 2>"$1"' "$program" "$log"
  desktop_pid=$session_last_pid
  session_wait_for "the window at scale $scale" desktop_window Form1
  window=$(desktop_window Form1)
  size=$(desktop_client_size "$window") || session_fail "the window was not placed at scale $scale"
  [ "$size" = "$designed_client_area" ] || session_fail "the client area is $size at scale $scale"
  drawn_at=$scale
  if dpkg --compare-versions "$toolkit" lt "$first_fractional_toolkit" || ! wayland_log_offers "$log" "$fractional_protocol"; then
    drawn_at=$(whole "$scale")
  fi
  expected="$(times "$designed_width" "$drawn_at")x$(times "$designed_height" "$drawn_at")"
  # (The toolkit may commit its new size before the picture drawn at it.)
  drawn_as_expected() { [ "$(last_drawn "$log")" = "$expected" ]; }
  wait_until "the window drawn at $expected" drawn_as_expected || {
    buffer=$(last_drawn "$log")
    session_fail "at scale $scale the window drew ${buffer:-nothing}, expected $expected (drawn at $drawn_at, toolkit $toolkit)"
  }
  buffer=$expected
  session_stop "$desktop_pid"
  if [ "$drawn_at" = "$scale" ]; then
    echo "$part, scale $scale: drawn at the output's scale, $buffer pixels for $designed_client_area"
  else
    echo "$part, scale $scale: drawn at $drawn_at ($buffer) and shrunk by the compositor: toolkit $toolkit draws at whole scales only"
  fi
done
