# SPDX-License-Identifier: MIT
# Judging a start of the real deskcalc window, sourced by the buses' test: its window must appear,
# a digit typed on the keyboard must show in its display, and on X11 a second digit after it (the
# window still answers whatever the buses sent it meanwhile; on Wayland, wl-paste's read of the
# clipboard takes the keyboard from the window). How long each took is measured and
# reported (and kept for the benchmark, make bench-buses) but never judged: a wait fails the test
# only on a hang (session_wait_for). The desktop is ctest's (desktop-session); on Wayland its
# Weston runs on its X server and takes that server's keyboard, so that xdotool types into the
# Wayland window as into an X one.
#
#   judge_window x11|wayland PROGRAM [NAME=value...]
#       starts the program with those variables and judges it; sets judge_said to the lines it
#       printed that start "deskcalc:", judge_window_ms and judge_digit_ms to when the window
#       appeared and the digit showed, in ms after exec. A command in judge_once_shown runs once
#       the window is there, before the keys.
#
# On X11 the display is read through the clipboard (x11-drive); on Wayland the window copies its
# display with Ctrl+A Ctrl+C and wl-paste reads the Wayland clipboard.
source "$(dirname "${BASH_SOURCE[0]}")/../window/session.sh"

judge_once_shown=""

# Times in microseconds since the epoch, from bash's clock (whatever the locale's decimal point).
judge_now() { echo "${EPOCHREALTIME//[!0-9]/}"; }
judge_ms_since() { echo $((($(judge_now) - $1) / 1000)); }

judge_x11() {  # start, program, variables...
  local start=$1
  shift
  x11_start_program "$@"
  judge_window_ms=$(judge_ms_since "$start")
  $judge_once_shown
  # Reading the display puts the keyboard focus into it.
  x11_read_display
  [ "$x11_text" = 0 ] || session_fail "the display shows '$x11_text' at start, not 0"
  x11_copy_with_keys End 7 ctrl+a ctrl+c
  [ "$x11_text" = 07 ] || session_fail "typed 7 after the 0 at start, the display shows '$x11_text'"
  judge_digit_ms=$(judge_ms_since "$start")
  x11_copy_with_keys End 8 ctrl+a ctrl+c
  [ "$x11_text" = 078 ] || session_fail "typed 8 after 07, the display shows '$x11_text'"
}

# libwayland names an object wl_keyboard@7 in its log, newer ones wl_keyboard#7.
judge_has_keyboard() { grep -qE 'wl_keyboard[@#][0-9]+\.enter\(' "$session_dir/program.log"; }
judge_wayland_copy_is() { [ "$(wl-paste --no-newline 2>/dev/null)" = "$1" ]; }

judge_wayland() {  # start, program, variables...
  local start=$1 program=$2
  shift 2
  # The protocol log shows when the compositor gives the mapped window the keyboard. The socket by
  # its whole path, whatever runtime directory a state gives the program.
  session_spawn program.log env -u DISPLAY -u LC_ALL -u LC_NUMERIC -u LANGUAGE QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" WAYLAND_DEBUG=client "$@" "$program"
  session_wait_for "the window on Wayland" judge_has_keyboard
  judge_window_ms=$(judge_ms_since "$start")
  $judge_once_shown
  xdotool key --delay 0 End 7 ctrl+a ctrl+c
  session_wait_for "the window's copy of its display" judge_wayland_copy_is 07
  judge_digit_ms=$(judge_ms_since "$start")
}

judge_window() {  # platform, program, variables...
  local platform=$1 start
  shift
  start=$(judge_now)
  case $platform in
    x11) judge_x11 "$start" "$@" ;;
    wayland) judge_wayland "$start" "$@" ;;
    *) session_fail "unknown platform $platform" ;;
  esac
  judge_said=$(grep '^deskcalc:' "$session_dir/program.log" || true)
}
