# SPDX-License-Identifier: MIT
# Judging a start of the real deskcalc window, sourced by the buses' test: it must appear, and a
# digit typed on the keyboard must show in its display, each within judge_seconds of exec.
#
#   judge_start_desktop x11|wayland   the X server (tests/window/x11_session.sh), and on Wayland a
#                                     Weston inside it: Weston's X11 back end takes the X server's
#                                     keyboard as its seat's, so that xdotool types into the
#                                     Wayland window (a headless Weston has no keyboard)
#   judge_window PROGRAM [NAME=value...]
#                                     starts the program with those variables and judges it; sets
#                                     judge_said to the lines it printed that start "deskcalc:",
#                                     judge_window_ms and judge_digit_ms to when the window appeared
#                                     and the digit showed, in ms after exec.
#                                     A command in judge_once_shown runs once the window is there,
#                                     before the keys.
#
# On X11 the display is read through the clipboard (x11_read_display); on Wayland the window
# copies its display with Ctrl+A Ctrl+C and wl-paste reads the Wayland clipboard.
source "$(dirname "${BASH_SOURCE[0]}")/../window/x11_session.sh"

judge_seconds=${JUDGE_SECONDS:-2}
judge_platform=""
judge_wayland_socket=""
judge_once_shown=""

judge_start_desktop() {
  judge_platform=$1
  x11_start_server
  [ "$judge_platform" = wayland ] || return 0
  command -v weston >/dev/null || x11_fail "weston is missing (Debian: weston)"
  command -v wl-paste >/dev/null || x11_fail "wl-paste is missing (Debian: wl-clipboard)"
  judge_wayland_socket="deskcalc-judge-$$"
  # As large as the X screen, so that the X server's keyboard focus, under the pointer, is on it.
  session_start_server weston.log weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$judge_wayland_socket" --idle-time=0
  session_wait_for "the Wayland compositor" test -S "$XDG_RUNTIME_DIR/$judge_wayland_socket"
}

# Times in microseconds since the epoch, from bash's clock (whatever the locale's decimal point).
judge_now() { echo "${EPOCHREALTIME//[!0-9]/}"; }
judge_in_time() { (($(judge_now) - $1 <= judge_seconds * 1000000)); }

judge_ms_since() { echo $((($(judge_now) - $1) / 1000)); }

judge_fail_late() {  # what, start
  x11_fail "$1 only $(judge_ms_since "$2") ms after exec (more than $judge_seconds s)"
}

judge_x11() {  # start, program, variables...
  local start=$1
  shift
  x11_start_program "$@"
  judge_window_ms=$(judge_ms_since "$start")
  judge_in_time "$start" || judge_fail_late "the window appeared" "$start"
  $judge_once_shown
  x11_click_at 140 20
  xdotool key --delay 0 End 7
  x11_read_display
  [ "$x11_text" = 07 ] || x11_fail "typed 7 after the 0 at start, the display shows '$x11_text'"
  judge_digit_ms=$(judge_ms_since "$start")
  judge_in_time "$start" || judge_fail_late "the typed digit showed" "$start"
}

# libwayland names an object wl_keyboard@7 in its log, newer ones wl_keyboard#7.
judge_has_keyboard() { grep -qE 'wl_keyboard[@#][0-9]+\.enter\(' "$session_dir/program.log"; }
judge_wayland_copy_is() { [ "$(WAYLAND_DISPLAY="$judge_wayland_socket" wl-paste --no-newline 2>/dev/null)" = "$1" ]; }

judge_wayland() {  # start, program, variables...
  local start=$1 program=$2
  shift 2
  # The protocol log shows when the compositor gives the mapped window the keyboard.
  session_spawn program.log env -u DISPLAY -u LC_ALL -u LC_NUMERIC -u LANGUAGE QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY="$judge_wayland_socket" WAYLAND_DEBUG=client "$@" "$program"
  session_wait_for "the window on Wayland" judge_has_keyboard
  judge_window_ms=$(judge_ms_since "$start")
  judge_in_time "$start" || judge_fail_late "the window appeared" "$start"
  $judge_once_shown
  xdotool key --delay 0 End 7 ctrl+a ctrl+c
  session_wait_for "the window's copy of its display" judge_wayland_copy_is 07
  judge_digit_ms=$(judge_ms_since "$start")
  judge_in_time "$start" || judge_fail_late "the typed digit showed" "$start"
}

judge_window() {  # program, variables...
  local start
  start=$(judge_now)
  : >"$session_dir/program.log"
  if [ "$judge_platform" = wayland ]; then judge_wayland "$start" "$@"; else judge_x11 "$start" "$@"; fi
  judge_said=$(grep '^deskcalc:' "$session_dir/program.log" || true)
}
