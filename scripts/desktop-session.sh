# SPDX-License-Identifier: MIT
# A private desktop for the tests and the benchmarks, sourced by their scripts: an X server (Xvfb)
# or a headless Wayland compositor (Weston), a session bus, the accessibility bus, and a home of
# its own, so that nothing of the user's desktop or settings takes part.
#
#   session_begin                    a work directory and a throw-away home; installs the EXIT trap
#   session_start_x [WxHxD] [dpi]    Xvfb on a display it picks itself; exports DISPLAY
#   session_start_wayland            Weston, headless; sets session_wayland_socket
#   session_start_bus                a session bus; exports DBUS_SESSION_BUS_ADDRESS
#   session_start_a11y               the accessibility bus on that session bus
#   session_spawn LOG COMMAND...     starts a command of the session in the background (stopped at
#                                    the end, with everything it started); sets session_last_pid
#   session_wait_for WHAT COMMAND... runs COMMAND until it succeeds, for at most session_timeout
#   session_fail MESSAGE...          says what went wrong, with what the session's programs said
#
# Everything started here is stopped by its process group at exit, the servers last, and the work
# directory removed. Waits poll with a bounded timeout instead of sleeping blindly.

session_dir=""
session_groups=()
session_servers=()
session_timeout=${SESSION_TIMEOUT_SECONDS:-15}
session_poll=0.02
session_fail_prefix=${session_fail_prefix:-session}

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

session_wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + session_timeout))
  until "$@"; do
    ((SECONDS < deadline)) || session_fail "timed out waiting for $what"
    sleep "$session_poll"
  done
}

# Stops one process group started here (its leader's pid) and forgets it.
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
  # The servers last: the others then end cleanly rather than on a lost connection.
  for ((i = ${#session_servers[@]} - 1; i >= 0; i--)); do
    kill -- "-${session_servers[i]}" 2>/dev/null || true
    wait "${session_servers[i]}" 2>/dev/null || true
  done
  session_servers=()
  [ -n "$session_dir" ] && rm -rf "$session_dir"
  session_dir=""
}

session_begin() {
  [ -z "$session_dir" ] || return 0
  session_dir=$(mktemp -d "${TMPDIR:-/tmp}/deskcalc-session.XXXXXX")
  trap session_end EXIT
  mkdir -m 700 "$session_dir/runtime" "$session_dir/home"
  mkdir -p "$session_dir/home/.config" "$session_dir/home/.cache" "$session_dir/home/.local/share"
  export HOME="$session_dir/home" XDG_RUNTIME_DIR="$session_dir/runtime"
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_SESSION_TYPE SESSION_MANAGER
}

# Each in a process group of its own (a bus launcher starts a bus and a registry of its own), so
# that stopping it stops all of it.
session_spawn() {
  local log=$1
  shift
  setsid "$@" >>"$session_dir/$log" 2>&1 &
  session_last_pid=$!
  session_groups+=("$session_last_pid")
}

session_start_server() {
  local log=$1
  shift
  setsid "$@" 2>>"$session_dir/$log" &
  session_servers+=($!)
}

session_start_x() {
  local session_screen=${1:-1024x768x24} session_dpi=${2:-96}
  session_begin
  command -v Xvfb >/dev/null || session_fail "Xvfb is missing (Debian: xvfb)"
  # -noreset: the server would otherwise reset when its last client leaves, refusing whoever
  # connects meanwhile (the next program started here).
  session_start_server xvfb.log Xvfb -displayfd 3 -screen 0 "$session_screen" -dpi "$session_dpi" -nolisten tcp -noreset \
    3>"$session_dir/display"
  session_wait_for "Xvfb to start" test -s "$session_dir/display"
  export DISPLAY=":$(head -n 1 "$session_dir/display")"
  unset WAYLAND_DISPLAY
}

session_start_wayland() {
  session_begin
  command -v weston >/dev/null || session_fail "weston is missing (Debian: weston)"
  session_wayland_socket="deskcalc-session-$$"
  session_start_server weston.log weston --backend=headless-backend.so --use-pixman \
    --socket="$session_wayland_socket" --idle-time=0
  session_wait_for "the Wayland compositor" test -S "$XDG_RUNTIME_DIR/$session_wayland_socket"
}

session_start_bus() {
  session_begin
  command -v dbus-daemon >/dev/null || session_fail "dbus-daemon is missing (Debian: dbus-daemon)"
  session_start_server bus.log dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus"
  session_wait_for "the session bus" test -s "$session_dir/bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

session_a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

session_start_a11y() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session_start_bus
  session_spawn a11y.log /usr/libexec/at-spi-bus-launcher --launch-immediately
  session_wait_for "the accessibility bus" session_a11y_bus_up
}
