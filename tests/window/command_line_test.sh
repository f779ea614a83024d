#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program from the command line, without any display: --help and --version print and end with
# status 0; an unknown option or an argument says so in one line and ends with status 2, once the
# toolkit has taken its own options (-platform); a start that fails says in one line what failed,
# with the toolkit's reason, and ends with status 1. Each says it in the user's language, the
# toolkit's words too; in English (C.UTF-8, the default here) exactly as ever.
set -uo pipefail
program=${1:?usage: command_line_test.sh path/to/deskcalc}
version=${2:?usage: command_line_test.sh path/to/deskcalc VERSION}
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

fail() {
  echo "command line: $*" >&2
  exit 1
}

# run [NAME=value...] -- [arguments...]: sets out (standard output and error) and status.
run() {
  local assignments=()
  while [ "$1" != -- ]; do assignments+=("$1"); shift; done
  shift
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$runtime" "${assignments[@]}" \
    "$program" "$@" 2>&1)
  status=$?
}

# expect STATUS LINES "what the output must contain" [NAME=value...] -- [arguments...]
expect() {
  local wanted_status=$1 wanted_lines=$2 wanted=$3
  shift 3
  run "$@"
  [ "$status" -eq "$wanted_status" ] || fail "status $status with $*, expected $wanted_status; it said: $out"
  if [ "$wanted_lines" != any ]; then
    [ "$(printf '%s\n' "$out" | wc -l)" -eq "$wanted_lines" ] || fail "not $wanted_lines lines with $*: $out"
  fi
  [[ "$out" == *"$wanted"* ]] || fail "with $* it said '$out', expected it to contain '$wanted'"
}

expect 0 any "--version" -- --help
expect 0 any "Usage:" -- -h
expect 0 1 "deskcalc $version" -- --version
expect 0 1 "deskcalc $version" -- -platform nosuch -v
expect 2 1 "deskcalc: Unknown option 'bogus'." QT_QPA_PLATFORM=offscreen -- --bogus
expect 2 1 "deskcalc: takes no arguments, but was given 'extra'" QT_QPA_PLATFORM=offscreen -- extra
# -platform is the toolkit's: taken, it leaves the unknown option to report, not a missing display.
expect 2 1 "deskcalc: Unknown option 'bogus'." -- -platform offscreen --bogus
# In German and in Japanese: the program's words, and the toolkit's (whose wording is the Qt
# translations' own, so only their English is looked for, and must be gone). LANG alone sets the
# language: where the machine lacks the locale, the toolkit keeps the language but says so on a
# line of its own (Qt 6.5 and later), so these lines are not counted.
english_absent() {  # "English text" [NAME=value...] -- [arguments...]: after an expect, with its output
  local english=$1
  shift
  [[ "$out" != *"$english"* ]] || fail "with $* it said '$out', still in English ('$english')"
}
expect 0 any "Ein kleiner, exakter Taschenrechner für den Desktop." LANG=de_DE.UTF-8 -- --help
english_absent "Usage:" LANG=de_DE.UTF-8 -- --help
english_absent "Options:" LANG=de_DE.UTF-8 -- --help
expect 0 any "小さく正確なデスクトップ電卓です。" LANG=ja_JP.UTF-8 -- --help
english_absent "Usage:" LANG=ja_JP.UTF-8 -- --help
expect 2 any "bogus" LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen -- --bogus
english_absent "Unknown option" LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen -- --bogus
expect 2 any "deskcalc: nimmt keine Argumente an, erhielt aber 'extra'" LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen -- extra

# A display number no server listens on, held for the whole test: its lock file, written here as
# an X server writes its own (the process id, in ten columns), names this test's living process,
# so every X server that starts meanwhile takes that display for busy and chooses another
# (-displayfd). The number is looked for from 4000 up, far from the numbers servers take first.
free=""
for ((number = 4000; number < 4100; number++)); do
  [ ! -e "/tmp/.X11-unix/X$number" ] || continue
  if (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null; then
    free=$number
    break
  fi
done
[ -n "$free" ] || fail "no free display number from 4000 to 4099"
trap 'rm -f "/tmp/.X$free-lock"; rm -rf "$runtime"' EXIT

expect 1 1 "deskcalc: no display to show the window on (DISPLAY is not set, WAYLAND_DISPLAY is not set): could not connect to display" --
expect 1 any "deskcalc: keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY ist nicht gesetzt): " \
  LANG=de_DE.UTF-8 --
# That display, and a Wayland socket that is not there.
expect 1 1 "(DISPLAY=:$free, WAYLAND_DISPLAY is not set): could not connect to display :$free" DISPLAY=":$free" --
expect 1 1 "(DISPLAY is not set, WAYLAND_DISPLAY=deskcalc-none): Failed to create wl_display" \
  WAYLAND_DISPLAY=deskcalc-none QT_QPA_PLATFORM=wayland --
# A platform that is not there is no missing display: the line names it, with the toolkit's reason.
expect 1 1 "deskcalc: the window system could not be started (platform nosuch): Could not find the Qt platform plugin \"nosuch\"" \
  QT_QPA_PLATFORM=nosuch DISPLAY=":$free" --
[[ "$out" != *"no display"* ]] || fail "an unknown platform was reported as a missing display: $out"
echo "command line: all checks passed"
