#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A desktop leaves nothing behind: once stopped, and once its supervisor is killed outright (as a
# ctest run that dies kills it), none of its processes runs on and its X server's lock file is
# gone; once stopped, its scratch directory too, with the sockets in it.
#
#   leaves_nothing_test.sh DESKTOP_SESSION OPTION...   (the desktop's options, as for start)
set -euo pipefail
session=${1:?usage: leaves_nothing_test.sh DESKTOP_SESSION OPTION...}
shift
source "${DESKCALC_WAIT_UNTIL:?the build names its wait in DESKCALC_WAIT_UNTIL}"
work=$(mktemp -d "${TMPDIR:-/tmp}/leaves-nothing.XXXXXX")
trap '"$session" stop "$work/desktop" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "leaves-nothing $*" >&2; exit 1; }

# Every process of the desktop has its scratch directory in its environment (HOME or
# XDG_RUNTIME_DIR), whoever it runs as.
processes_of() { grep -l -s -F "$1" /proc/[0-9]*/environ | cut -d / -f 3 | grep -vx "$$" || true; }
none_of() { [ -z "$(processes_of "$1")" ]; }
describe() { local pid; for pid in $(processes_of "$1"); do ps -o pid=,user=,args= -p "$pid" || true; done | tr "\n" ";"; }

start() {
  "$session" start "$work/desktop" "$@" --watch $$ 2>"$work/start.log" || fail "$*: the desktop did not start: $(cat "$work/start.log")"
  # A program it needs is missing: the skip, which the desktop's exec says.
  "$session" exec "$work/desktop" -- true || exit
  scratch=$(source "$work/desktop/env" && dirname "$XDG_RUNTIME_DIR")
  display=$(source "$work/desktop/env" && echo "${DISPLAY:-}")
  x_server=$( (tr -d ' ' <"/tmp/.X${display#:}-lock") 2>/dev/null || true)
  [ -n "$(processes_of "$scratch")" ] || fail "$*: no process of the desktop found"
}

# The X server's lock file is gone, or another X server has taken the display since (the lock
# file names another process): other desktops start and end beside this one. (Its socket cannot be
# told from the next server's; the server itself is among the desktop's processes.)
x_server_gone() {
  local lock=/tmp/.X${display#:}-lock
  [ -z "$x_server" ] || ! [ -e "$lock" ] || [ "$(tr -d ' ' <"$lock" 2>/dev/null)" != "$x_server" ]
}

start "$@"
"$session" stop "$work/desktop"
none_of "$scratch" || fail "$*: processes ran on ($(describe "$scratch")) after stop"
[ ! -e "$scratch" ] || fail "$*: stop left $scratch"
x_server_gone || fail "$*: stop left the X server's lock file of $display"

start "$@"
kill -KILL "$(cat "$work/desktop/supervisor")"
wait_until "the desktop's processes to end with their supervisor" none_of "$scratch" ||
  fail "$*: processes ran on ($(describe "$scratch")) after the supervisor was killed"
x_server_gone || fail "$*: the killed desktop left the X server's lock file of $display"
# (Nobody is left to remove the scratch directory of a killed supervisor: the test does.)
rm -rf "$scratch"
echo "leaves-nothing $*: nothing left"
