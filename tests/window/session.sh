# SPDX-License-Identifier: MIT
# What the desktop tests share, sourced by them; each runs on a desktop that ctest's fixture started
# (desktop-session), so the servers and buses are there already. Everything a test starts here runs
# in a process group of its own and is stopped when the test ends, and killed should the test itself
# be killed; the test's logs go to a work directory that is removed at the end.
#
#   session_spawn LOG COMMAND...     starts a command in the background; sets session_last_pid
#   session_stop PID                 stops it, with whatever it started
#   session_wait_for WHAT COMMAND... runs COMMAND until it succeeds; fails the test only on a hang
#                                    (the build's wait-until.sh, $DESKCALC_WAIT_UNTIL)
#   session_fail MESSAGE...          says what went wrong, with what the started programs said
#   x11_start_program PROGRAM [NAME=value...]
#                                    starts the program on the X server and waits for its window
#                                    (x11_window, x11_program_pid)
#   x11_press CAPTION...             clicks those keys
#   x11_read_display                 sets x11_text to the display box's text
#   x11_copy_with_keys KEY...        sets x11_text to what the window copies on those keys
# The window is driven by the build's x11-drive ($X11_DRIVE) at the key places it wrote
# ($X11_KEY_PLACES).
source "${DESKCALC_WAIT_UNTIL:?the build names its wait in DESKCALC_WAIT_UNTIL}"
# What a wait of a test's own may take before it is a hang.
session_timeout=$wait_until_seconds
export DESKCALC_HANG_SECONDS=$wait_until_seconds
session_fail_prefix=${session_fail_prefix:-session}
session_groups=()
# (In the desktop's runtime directory, which goes with the desktop should the test be killed.)
session_dir=$(mktemp -d "${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/deskcalc-test.XXXXXX")

session_fail() {
  echo "$session_fail_prefix: $*" >&2
  local log
  for log in "$session_dir"/*.log; do
    [ -s "$log" ] || continue
    echo "$session_fail_prefix: the last of $(basename "$log"):" >&2
    tail -n 20 "$log" >&2
  done
  exit 1
}

session_wait_for() {  # what command...
  wait_until "$@" || session_fail "timed out waiting for $1"
}

session_spawn() {
  local log=$1
  shift
  setsid setpriv --pdeathsig KILL "$@" >>"$session_dir/$log" 2>&1 &
  session_last_pid=$!
  session_groups+=("$session_last_pid")
}

session_stop() {
  local leader=$1 kept=() other
  kill -- "-$leader" 2>/dev/null || kill "$leader" 2>/dev/null || true
  wait "$leader" 2>/dev/null || true
  for other in "${session_groups[@]}"; do [ "$other" = "$leader" ] || kept+=("$other"); done
  session_groups=("${kept[@]}")
}

session_end() {
  local i
  for ((i = ${#session_groups[@]} - 1; i >= 0; i--)); do session_stop "${session_groups[i]}"; done
  rm -rf "$session_dir"
}
trap session_end EXIT

x11_drive() { "${X11_DRIVE:?the build names the driver in X11_DRIVE}" "$@"; }

x11_start_program() {  # program [NAME=value...]
  local program=$1
  shift
  echo "x11: starting $program $*" >>"$session_dir/program.log"
  session_spawn program.log env -u LC_ALL -u LC_NUMERIC -u LANGUAGE QT_QPA_PLATFORM=xcb "$@" "$program"
  x11_program_pid=$session_last_pid
  x11_window=$(x11_drive window "$x11_program_pid") || session_fail "the program showed no window Form1"
}

x11_press() { x11_drive press "$x11_window" "${X11_KEY_PLACES:?the build names the key places in X11_KEY_PLACES}" "$@" ||
  session_fail "the keys $* could not be clicked"; }
x11_read_display() { x11_text=$(x11_drive read "$x11_window") || session_fail "the display box could not be read"; }
x11_copy_with_keys() { x11_text=$(x11_drive copy "$@") || session_fail "nothing was copied on $*"; }

# The program's error box, titled so, read (into x11_text, through the clipboard) and closed with
# Return: the window must be there again on its own afterwards.
x11_read_error_box() {  # title
  local box
  box=$(x11_drive window "$x11_program_pid" "$1") || session_fail "no error box"
  xdotool windowfocus "$box"
  x11_copy_with_keys ctrl+c
  local text=$x11_text
  xdotool key --delay 0 Return
  x11_drive closed "$x11_program_pid" "$1" || session_fail "the error box stayed"
  x11_text=$text
}
