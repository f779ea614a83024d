#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program started in one state of the desktop's D-Bus buses, on X11 or on Wayland: whatever the
# buses do, its window appears and a typed digit shows (judge.sh), and it says in one line which bus
# it goes on without. How soon they showed is reported, and judged only by the benchmark (make
# bench-buses): where DESKCALC_BUSES_TIMES names a file, a passing run adds the line
# "STATE PLATFORM WINDOW_MS DIGIT_MS" to it.
#   buses_test.sh STATE x11|wayland path/to/deskcalc
# It runs on a healthy desktop of ctest's (an X server, on Wayland a Weston on it, the session bus
# and the accessibility bus), and each state breaks what it names here: its fakes (fake_bus.py,
# fake_a11y_launcher.py) and, where a state has a launcher of its own, the session bus it serves
# on are started by this test and stopped at its end.
set -euo pipefail
state=${1:?usage: buses_test.sh STATE x11|wayland path/to/deskcalc}
platform=${2:?}
program=${3:?}
here=$(dirname "$0")
session_fail_prefix="buses $state on $platform"
source "$here/judge.sh"
readonly answer_time_ms=500

# A socket at that path that takes connections and then does not answer (fake_bus.py's modes).
# Ready once it prints its address, which it does once it listens: the socket's file is there from
# the bind on, and a connection before the listen would be refused, not left unanswered.
fake_bus() {  # mode path
  local log
  log=fake-$(basename "$2").log
  session_spawn "$log" /usr/bin/python3 "$here/fake_bus.py" "$1" "$2"
  session_wait_for "the fake bus at $2" grep -qxF "unix:path=$2" "$session_dir/$log"
}

# A session bus of the test's own, on which the name of the accessibility bus's launcher is free.
own_session_bus() {
  local socket=$session_dir/session-bus
  session_spawn session-bus.log dbus-daemon --session --nofork --address="unix:path=$socket"
  session_wait_for "the test's session bus" test -S "$socket"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$socket
}

# The accessibility bus's launcher on the session bus, naming the bus at that address.
launcher_pid=""
continue_launcher() { kill -CONT "$launcher_pid"; }
fake_launcher() {  # address on|off
  session_spawn launcher.log /usr/bin/python3 "$here/fake_a11y_launcher.py" "$1" --screen-reader "$2"
  launcher_pid=$session_last_pid
  session_wait_for "the accessibility bus's launcher" grep -qx ready "$session_dir/launcher.log"
}

# Turns the screen reader on once the window is up, and returns once the program's D-Bus thread has
# been handed the change (the launcher's Ping). The toolkit's bridge then connects on the main
# thread, which the keys after it reach only once that is done: a window that connects to the
# silent bus there freezes, and its keys never show (judge.sh types twice).
screen_reader_on() {
  kill -USR1 "$launcher_pid"
  session_wait_for "the screen reader to come on" grep -qx "screen reader on" "$session_dir/launcher.log"
}

# What the state changed of the desktop, put back at its end: the X server is the desktop's.
restores=()
end_state() {
  local restore
  for restore in "${restores[@]}"; do $restore; done
  session_end
}
trap end_state EXIT

# The X root window's AT_SPI_BUS, which the desktop's launcher sets to the accessibility bus it
# started: set to that address, or (none) removed, for the state.
root_bus_before=""
root_window_names() {  # address|none
  root_bus_before=$(xprop -root -notype AT_SPI_BUS | sed -n 's/^AT_SPI_BUS = "\(.*\)"$/\1/p')
  restores+=(restore_root_bus)
  if [ "$1" = none ]; then
    xprop -root -remove AT_SPI_BUS
  else
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$1"
  fi
}
restore_root_bus() {
  if [ -n "$root_bus_before" ]; then
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$root_bus_before"
  else
    xprop -root -remove AT_SPI_BUS
  fi
}

silent_line() {  # which bus, what is off
  echo "deskcalc: $1 did not answer within $answer_time_ms ms: $2"
}

silent=unix:path=$session_dir/silent-bus
expected=""
environment=()
case $state in
  healthy)
    environment=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    ;;
  no-bus)
    # Neither an address, nor a socket in the runtime directory, nor a bus on the root window.
    unset DBUS_SESSION_BUS_ADDRESS
    [ "$platform" != x11 ] || root_window_names none
    mkdir -m 700 "$session_dir/runtime"
    environment=(XDG_RUNTIME_DIR="$session_dir/runtime")
    ;;
  session-silent | session-no-hello | session-silent-gtk-theme)
    mode=silent
    [ "$state" = session-no-hello ] && mode=no-hello
    fake_bus "$mode" "$session_dir/silent-bus"
    export DBUS_SESSION_BUS_ADDRESS=$silent
    # GTK, started by the toolkit's GTK platform theme while the application object is made.
    [ "$state" = session-silent-gtk-theme ] && environment=(QT_QPA_PLATFORMTHEME=gtk3)
    expected=$(silent_line "the session bus ($silent)" "going on without it; accessibility is off")
    ;;
  session-in-runtime-dir)
    # No address set: the user's bus is the runtime directory's socket.
    unset DBUS_SESSION_BUS_ADDRESS
    mkdir -m 700 "$session_dir/runtime"
    fake_bus silent "$session_dir/runtime/bus"
    environment=(XDG_RUNTIME_DIR="$session_dir/runtime")
    expected=$(silent_line "the session bus (unix:path=$session_dir/runtime/bus)" \
      "going on without it; accessibility is off")
    ;;
  accessibility-silent-reader-off | accessibility-silent-reader-on | accessibility-silent-reader-later | gtk-theme)
    own_session_bus
    # The launcher's bus alone: the desktop's root window would name the desktop's own.
    [ "$platform" != x11 ] || root_window_names none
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
    fake_bus silent "$session_dir/silent-bus"
    export AT_SPI_BUS_ADDRESS=$silent
    expected=$(silent_line "the accessibility bus ($silent, named by AT_SPI_BUS_ADDRESS)" "accessibility is off")
    ;;
  launcher-frozen)
    own_session_bus
    [ "$platform" != x11 ] || root_window_names none
    fake_bus silent "$session_dir/silent-bus"
    fake_launcher "$silent" on
    kill -STOP "$launcher_pid"
    # (A stopped process ends on SIGTERM only once continued.)
    restores+=(continue_launcher)
    expected=$(silent_line "the accessibility bus launcher (org.a11y.Bus on $DBUS_SESSION_BUS_ADDRESS)" \
      "accessibility is off")
    ;;
  root-window)
    # The property that the launcher sets for programs that reach no session bus of the user's.
    fake_bus silent "$session_dir/silent-bus"
    root_window_names "$silent"
    expected=$(silent_line "the accessibility bus ($silent, named by the X root window's AT_SPI_BUS)" \
      "accessibility is off")
    ;;
  *) session_fail "unknown state $state" ;;
esac

judge_window "$platform" "$program" "${environment[@]}"
echo "buses $state on $platform: the window appeared after $judge_window_ms ms and a typed digit showed" \
  "after $judge_digit_ms ms"
[ "$judge_said" = "$expected" ] ||
  session_fail "the program said \"$judge_said\" on stderr where \"$expected\" was expected"
echo "buses $state on $platform: it said ${expected:-nothing}"
[ -z "${DESKCALC_BUSES_TIMES:-}" ] ||
  echo "$state $platform $judge_window_ms $judge_digit_ms" >>"$DESKCALC_BUSES_TIMES"
