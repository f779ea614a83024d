#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program started in one state of the desktop's D-Bus buses, on X11 or on Wayland:
# whatever the buses do, its window appears and a typed digit shows within 2 s of exec
# (judge.sh), and it says in one line which bus it goes on without.
#   buses_test.sh STATE x11|wayland path/to/deskcalc
# Each state's buses are started here and stopped at the end: the fakes (fake_bus.py,
# fake_a11y_launcher.py) and, where a state has them, a real session bus and accessibility bus.
set -euo pipefail
state=${1:?usage: buses_test.sh STATE x11|wayland path/to/deskcalc}
platform=${2:?}
program=${3:?}
here=$(dirname "$0")
source "$here/judge.sh"
session_fail_prefix="buses $state on $platform"

judge_start_desktop "$platform"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
readonly answer_time_ms=500

# A socket at that path that takes connections and then does not answer (fake_bus.py's modes).
fake_bus() {  # mode path
  session_spawn "fake-$(basename "$2").log" /usr/bin/python3 "$here/fake_bus.py" "$1" "$2"
  session_wait_for "the fake bus at $2" test -S "$2"
}

# The accessibility bus's launcher on the session bus, naming the bus at that address.
launcher_pid=""
fake_launcher() {  # address on|off
  session_spawn launcher.log /usr/bin/python3 "$here/fake_a11y_launcher.py" "$1" --screen-reader "$2"
  launcher_pid=$session_last_pid
  session_wait_for "the accessibility bus's launcher" grep -qx ready "$session_dir/launcher.log"
}

# Turns the screen reader on once the window is up; the window has a moment to react before the
# keys, as a bridge that connects on that news connects on the main thread.
screen_reader_on() {
  kill -USR1 "$launcher_pid"
  session_wait_for "the screen reader to come on" grep -qx "screen reader on" "$session_dir/launcher.log"
  sleep 0.3
}

silent_line() {  # which bus, what is off
  echo "deskcalc: $1 did not answer within $answer_time_ms ms: $2"
}

silent=unix:path=$session_dir/silent-bus
expected=""
environment=()
case $state in
  healthy)
    session_start_a11y
    environment=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    ;;
  no-bus) ;;
  session-silent | session-no-hello)
    mode=silent
    [ "$state" = session-no-hello ] && mode=no-hello
    fake_bus "$mode" "$session_dir/silent-bus"
    export DBUS_SESSION_BUS_ADDRESS=$silent
    expected=$(silent_line "the session bus ($silent)" "going on without it; accessibility is off")
    ;;
  session-in-runtime-dir)
    # No address set: the user's bus is the runtime directory's socket.
    fake_bus silent "$XDG_RUNTIME_DIR/bus"
    expected=$(silent_line "the session bus (unix:path=$XDG_RUNTIME_DIR/bus)" "going on without it; accessibility is off")
    ;;
  accessibility-silent-reader-off | accessibility-silent-reader-on | accessibility-silent-reader-later | gtk-theme)
    session_start_bus
    fake_bus silent "$session_dir/silent-bus"
    reader=off
    [ "$state" = accessibility-silent-reader-on ] && reader=on
    fake_launcher "$silent" "$reader"
    [ "$state" = accessibility-silent-reader-later ] && judge_once_shown=screen_reader_on
    # The toolkit's GTK platform theme, as on a GNOME desktop: GTK starts a bridge of its own.
    [ "$state" = gtk-theme ] && environment=(QT_QPA_PLATFORMTHEME=gtk3)
    expected=$(silent_line "the accessibility bus ($silent, named by org.a11y.Bus)" "accessibility is off")
    ;;
  accessibility-named-silent)
    session_start_a11y
    fake_bus silent "$session_dir/silent-bus"
    export AT_SPI_BUS_ADDRESS=$silent
    expected=$(silent_line "the accessibility bus ($silent, named by AT_SPI_BUS_ADDRESS)" "accessibility is off")
    ;;
  launcher-frozen)
    session_start_bus
    fake_bus silent "$session_dir/silent-bus"
    fake_launcher "$silent" on
    # A stopped process ends on SIGTERM only once continued.
    kill -STOP "$launcher_pid"
    trap 'kill -CONT "$launcher_pid"; session_end' EXIT
    expected=$(silent_line "the accessibility bus launcher (org.a11y.Bus on $DBUS_SESSION_BUS_ADDRESS)" \
      "accessibility is off")
    ;;
  root-window)
    # The property that the launcher sets for programs that reach no session bus of the user's.
    session_start_a11y
    fake_bus silent "$session_dir/silent-bus"
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$silent"
    expected=$(silent_line "the accessibility bus ($silent, named by the X root window's AT_SPI_BUS)" \
      "accessibility is off")
    ;;
  *) x11_fail "unknown state $state" ;;
esac

judge_window "$program" "${environment[@]}"
[ "$judge_said" = "$expected" ] ||
  x11_fail "the program said \"$judge_said\" on stderr where \"$expected\" was expected"
echo "buses $state on $platform: the window appeared after $judge_window_ms ms and a typed digit showed" \
  "after $judge_digit_ms ms (at most $judge_seconds s)${expected:+; it said: $expected}"
