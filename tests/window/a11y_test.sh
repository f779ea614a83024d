#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program as a screen reader meets it: on a private X server (x11) or a headless Wayland
# compositor (wayland), with a private session bus and the accessibility bus, read and driven
# through the accessibility tree alone (a11y_check.py). On Wayland the test also checks the app id
# the program gives the compositor: the desktop entry's id, so that the desktop finds its icon.
set -euo pipefail
program=${1:?usage: a11y_test.sh path/to/deskcalc x11|wayland path/to/desktop-entry}
platform=${2:?}
desktop_entry=${3:?}
here=$(dirname "$0")
source "$here/x11_session.sh"

# Process groups started here (a bus launcher starts a bus and a registry of its own): each is
# stopped whole by its leader's pid, before the single processes and the display server.
groups=()
stop_everything() {
  local leader
  for leader in "${groups[@]}"; do kill -- "-$leader" 2>/dev/null || true; wait "$leader" 2>/dev/null || true; done
  groups=()
  x11_stop_all
}
start_group() {  # log command...
  local log=$1
  shift
  setsid "$@" >>"$log" 2>&1 &
  groups+=($!)
}

case $platform in
  x11)
    x11_start_server
    trap stop_everything EXIT
    platform_env=(QT_QPA_PLATFORM=xcb)
    ;;
  wayland)
    x11_workdir=$(mktemp -d)
    trap stop_everything EXIT
    mkdir -m 700 "$x11_workdir/runtime"
    socket="deskcalc-a11y-$$"
    XDG_RUNTIME_DIR="$x11_workdir/runtime" start_group "$x11_workdir/weston.log" \
      weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0
    x11_wait_for "the Wayland compositor" test -S "$x11_workdir/runtime/$socket"
    platform_env=(-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client)
    ;;
  *) x11_fail "unknown platform $platform" ;;
esac

start_group "$x11_workdir/bus.log" dbus-daemon --session --nofork --print-address=3 3>"$x11_workdir/bus"
x11_wait_for "the session bus" test -s "$x11_workdir/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$x11_workdir/bus")
export XDG_RUNTIME_DIR="$x11_workdir/runtime"
# The accessibility bus puts its socket under the home's cache: a home of its own for each run.
export HOME="$x11_workdir/home"
mkdir -m 700 "$HOME"
start_group "$x11_workdir/bus.log" /usr/libexec/at-spi-bus-launcher --launch-immediately
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
x11_wait_for "the accessibility bus" a11y_bus_up

env "${platform_env[@]}" LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
  >>"$x11_workdir/program.log" 2>&1 &
x11_pids+=($!)

/usr/bin/python3 "$here/a11y_check.py" check || x11_fail "the accessibility checks failed"

if [ "$platform" = wayland ]; then
  app_id=$(basename "$desktop_entry" .desktop)
  grep -q "set_app_id(\"$app_id\")" "$x11_workdir/program.log" ||
    x11_fail "the program never gave the compositor the app id $app_id"
fi
echo "a11y on $platform: all checks passed"
