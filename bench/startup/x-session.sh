#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside a private X server (Xvfb, no window manager, 96 dpi) and a private session
# bus, with a throw-away home, so that nothing of the user's desktop or settings takes part; stops
# both servers by their process ids afterwards.
#   x-session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
readonly screen=1280x1024x24

session=$(mktemp -d /tmp/deskcalc-bench.XXXXXX)
xvfb_pid="" bus_pid=""
stop() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$session"
}
trap stop EXIT

# Waits until a file written by a starting server holds its first line.
wait_for_line() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  echo "x-session: $2 did not start" >&2
  return 1
}

command -v Xvfb >/dev/null || { echo "x-session: Xvfb is missing (Debian: xvfb)" >&2; exit 1; }
command -v dbus-daemon >/dev/null || { echo "x-session: dbus-daemon is missing (Debian: dbus-daemon)" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
xvfb_pid=$!
wait_for_line "$session/display" Xvfb
export DISPLAY=":$(head -n1 "$session/display")" DESKCALC_BENCH_SCREEN=$screen

dbus-daemon --session --nofork --print-address=3 3>"$session/bus" >"$session/bus.log" 2>&1 &
bus_pid=$!
wait_for_line "$session/bus" dbus-daemon
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$session/bus")
export DBUS_SESSION_BUS_ADDRESS

mkdir -p "$session/home/.config" "$session/home/.cache" "$session/home/.local/share" "$session/runtime"
chmod 700 "$session/runtime"
export HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE SESSION_MANAGER XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
"$@"
