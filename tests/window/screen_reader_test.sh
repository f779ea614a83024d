#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program with the distribution's screen reader, Orca, on an X server and its buses: keys
# pressed through their Press action and by pointer clicks, and judged by what Orca says
# (screen_reader_drive.py). Orca writes each utterance it would send to the synthesizer to its
# debug file as a "SPEECH OUTPUT: '...'" line (no sound is needed). Written to a file, its debug
# output is buffered; written to a terminal (script(1)), a line at a time, so that the keys can wait
# for what Orca says. The judgement is made on the whole file, once Orca has ended. Given a locale
# (de_DE.UTF-8), Orca and the program both speak its language: a German user's Orca.
set -euo pipefail
program=${1:?usage: screen_reader_test.sh path/to/deskcalc [LOCALE]}
locale=${2:-}
language_env=()
if [ -n "$locale" ]; then
  export LANGUAGE=${locale%%[_.]*}
  language_env=(LANG="$locale" LANGUAGE="$LANGUAGE")
fi
places=${X11_KEY_PLACES:?the build names the key places in X11_KEY_PLACES}
here=$(dirname "$0")
session_fail_prefix=screen-reader
source "$here/session.sh"

# Orca refuses to start beside another Orca of the same user.
! pgrep -u "$(id -u)" -x orca >/dev/null || session_fail "another Orca of this user is running"
# The judge knows how each Orca presents a message box.
ORCA_MAJOR_VERSION=$(orca --version | grep -oE '[0-9]+' | head -n 1)
export ORCA_MAJOR_VERSION
drive() { /usr/bin/python3 "$here/screen_reader_drive.py" "$@"; }

# No speech server: Orca would start one that outlives the test. Orca logs what it would say all
# the same.
mkdir -p "$HOME/.config/speech-dispatcher"
echo DisableAutoSpawn >"$HOME/.config/speech-dispatcher/speechd.conf"
# Orca runs its handler of SIGTERM only when it next handles an event: a key of the keyboard gives
# it one. It then says goodbye, writes the rest of its file and ends; one that does not is killed.
orca_running() { [ -d "/proc/$orca_pid" ] && [[ $(ps -o stat= -p "$orca_pid") != Z* ]]; }
orca_end() {
  [ -n "${orca_pid:-}" ] || return 0
  local deadline=$((SECONDS + session_timeout))
  kill -TERM "$orca_pid" 2>/dev/null || true
  while orca_running; do
    if ((SECONDS >= deadline)); then
      orca_kill
      return 1
    fi
    xdotool key --delay 0 shift || true
    sleep 0.2
  done
  session_stop "$terminal_pid"
}
# Killed, Orca is gone only once its terminal has collected it: a terminal ended first would leave
# it to whoever collects orphans, who may never (a testbed's first process), and every later Orca
# of the user would refuse to start beside it.
orca_kill() {
  kill -KILL "$orca_pid" 2>/dev/null || true
  # (A terminal whose program was stopped stops itself too, and collects nothing until continued.)
  kill -CONT "$terminal_pid" 2>/dev/null || true
  orca_collected() { [ ! -e "/proc/$orca_pid" ]; }
  session_wait_for "the killed Orca to be collected by its terminal" orca_collected
  session_stop "$terminal_pid"
}

# Orca, ready, on a debug file of its own (speech), and the program, its window focused.
start_orca_and_program() {
  speech="$session_dir/orca-speech-$1.txt"
  session_spawn orca.log env "${language_env[@]}" script --quiet --flush --command "exec orca --debug-file=/dev/tty" "$speech"
  terminal_pid=$session_last_pid
  session_wait_for "Orca to start" pgrep -P "$terminal_pid" -x orca
  orca_pid=$(pgrep -P "$terminal_pid" -x orca)
  drive ready "$speech" || session_fail "Orca never said it was on"
  session_spawn program.log env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "${language_env[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
  program_pid=$session_last_pid
  export DESKCALC_PID=$program_pid
  window=$(x11_drive window "$program_pid") || session_fail "the program showed no window Form1"
  # With no window manager nothing gives the window the focus; a desktop would.
  xdotool windowfocus --sync "$window"
  export DESKCALC_WINDOW=$window
}
trap 'orca_end || true; session_end' EXIT

# What Orca said, for a failure's report.
said_last() { grep -o "SPEECH OUTPUT: .*" "$speech" | tail -n 12 >"$session_dir/orca-said.log"; }
# An Orca that fell silent (screen_reader_drive.py's ORCA_FELL_SILENT) hears no more: it is killed
# and the keys are worked once more, with a new Orca and a new program.
readonly orca_fell_silent=75
for attempt in first last; do
  start_orca_and_program "$attempt"
  status=0
  drive keys "$speech" "$places" >"$session_dir/spoken-lines" || status=$?
  [ "$status" -eq "$orca_fell_silent" ] && [ "$attempt" = first ] || break
  echo "screen reader: Orca fell silent; the keys once more, with a new Orca" >&2
  orca_kill
  session_stop "$program_pid"
done
[ "$status" -eq 0 ] || { said_last; session_fail "the keys could not be worked"; }
orca_end || session_fail "Orca did not end on SIGTERM"
session_stop "$program_pid"
mapfile -t said <"$session_dir/spoken-lines"
error_spoken=${said[0]}
changed=("${said[@]:1}")
drive judge "$speech" "$error_spoken" "${changed[@]}" || { said_last; session_fail "Orca did not speak what the keys showed"; }
echo "screen reader${locale:+ in $locale}: Orca spoke the keys' names, every display line a key changed (${changed[*]}) and '$error_spoken'"
