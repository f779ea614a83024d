#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a display the program says so in one line, naming what it tried, and ends with status 1.
set -uo pipefail
program=${1:?usage: no_display_test.sh path/to/deskcalc}
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

# expect_one_line "what the line must contain" [NAME=value...]
expect_one_line() {
  local wanted=$1 out status
  shift
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>&1)
  status=$?
  [ "$status" -eq 1 ] || { echo "exit status $status with $*, expected 1; it said: $out" >&2; exit 1; }
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line with $*: $out" >&2; exit 1; }
  [[ "$out" == *"$wanted"* ]] || { echo "with $* it said '$out', expected it to contain '$wanted'" >&2; exit 1; }
}

expect_one_line "no display to show the window on (DISPLAY is not set, WAYLAND_DISPLAY is not set)"
# A display number no server here listens on, and a Wayland socket that is not there.
expect_one_line "(DISPLAY=:64999, WAYLAND_DISPLAY is not set)" DISPLAY=:64999
expect_one_line "(DISPLAY is not set, WAYLAND_DISPLAY=deskcalc-none)" WAYLAND_DISPLAY=deskcalc-none QT_QPA_PLATFORM=wayland
echo "no display: all checks passed"
