# SPDX-License-Identifier: MIT
# The one wait of the desktop's tools and tests, sourced by them (the build puts it beside
# desktop-session and x11-drive and names it to the tests in DESKCALC_WAIT_UNTIL):
#
#   wait_until WHAT COMMAND...   runs COMMAND every 20 ms until it succeeds; after the hang bound
#                                it says "timed out waiting for WHAT" on stderr and returns 1
#
# The bound tells a hang from a start and nothing else: a server, a window or an answer that comes
# at all comes within a second or two even on a machine loaded on every core, and anything that
# waits on a bus without a limit waits 25 s (the D-Bus libraries' own default), so 60 s is far from
# both. No verdict of a test depends on how long a wait took. DESKCALC_HANG_SECONDS may raise it
# (under a debugger, say).
readonly wait_until_seconds=${DESKCALC_HANG_SECONDS:-60}

wait_until() {  # what command...
  local what=$1 deadline=$((SECONDS + wait_until_seconds))
  shift
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "timed out waiting for $what (${wait_until_seconds} s)" >&2
      return 1
    fi
    sleep 0.02
  done
}
