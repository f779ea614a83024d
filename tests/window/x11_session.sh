# SPDX-License-Identifier: MIT
# Driving the real deskcalc window in a private Xvfb: sourced by the X test and the screenshot script.
#
# Everything started here is recorded by process id and stopped by x11_stop_all (installed as the
# EXIT trap by x11_start_server). Waits poll with a bounded timeout instead of sleeping blindly.
# The display box is read through the clipboard: a sentinel owner is put there first, so a read
# can only return the text that the window itself copied after every earlier input was handled.

x11_pids=()
x11_workdir=""
x11_window=""
x11_origin_x=0
x11_origin_y=0
x11_poll_seconds=0.02
x11_timeout_seconds=${X11_TIMEOUT_SECONDS:-15}

x11_fail() {
  echo "x11: $*" >&2
  if [ -s "$x11_workdir/program.log" ]; then
    echo "x11: what the program said:" >&2
    tail -n 20 "$x11_workdir/program.log" >&2
  fi
  exit 1
}

# Runs the command until it succeeds, for at most x11_timeout_seconds; fails with the description.
x11_wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + x11_timeout_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || x11_fail "timed out waiting for $what"
    sleep "$x11_poll_seconds"
  done
}

x11_stop_all() {
  local i
  # The server last: the others then end cleanly rather than on a lost connection.
  for ((i = ${#x11_pids[@]} - 1; i >= 0; i--)); do x11_stop "${x11_pids[i]}"; done
  [ -n "$x11_workdir" ] && rm -rf "$x11_workdir"
  x11_workdir=""
}

# Starts Xvfb on a display it picks itself (so parallel runs never collide) and exports DISPLAY.
x11_start_server() {
  x11_workdir=$(mktemp -d)
  trap x11_stop_all EXIT
  mkdir -m 700 "$x11_workdir/runtime"
  # -noreset: the server would otherwise reset when its last client leaves, refusing whoever
  # connects meanwhile (the next program started here).
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$x11_workdir/display" 2>"$x11_workdir/xvfb.log" &
  x11_pids+=($!)
  x11_wait_for "Xvfb to start" test -s "$x11_workdir/display"
  export DISPLAY=":$(tr -d '\n' <"$x11_workdir/display")"
}

# The first mapped window of that process whose title matches the pattern (xdotool cannot filter
# by both at once).
x11_visible_window() {  # pattern pid
  local window
  for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [ "$(xdotool getwindowpid "$window" 2>/dev/null)" = "$2" ] && echo "$window" && return
  done
  return 0
}

x11_has_visible_window() { [ -n "$(x11_visible_window "$@")" ]; }

# Starts the program with the given environment assignments and waits for its window "Form1".
x11_start_program() {  # program [NAME=value...]
  local program=$1
  shift
  env -u LC_ALL -u LC_NUMERIC -u LANGUAGE XDG_RUNTIME_DIR="$x11_workdir/runtime" QT_QPA_PLATFORM=xcb "$@" \
    "$program" 2>>"$x11_workdir/program.log" &
  x11_program_pid=$!
  echo "x11: started $program $* as $x11_program_pid" >>"$x11_workdir/program.log"
  x11_pids+=("$x11_program_pid")
  x11_wait_for "the window Form1" x11_has_visible_window '^Form1$' "$x11_program_pid"
  x11_window=$(x11_visible_window '^Form1$' "$x11_program_pid")
  eval "$(xdotool getwindowgeometry --shell "$x11_window")"
  x11_origin_x=$X
  x11_origin_y=$Y
}

# Stops one process started here and forgets it.
x11_stop() {
  local pid=$1 kept=() other
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for other in "${x11_pids[@]}"; do [ "$other" = "$pid" ] || kept+=("$other"); done
  x11_pids=("${kept[@]}")
}

# Key places in the window's client area (caption left top width height), as the build writes
# them from the window's design table.
declare -A x11_keys=()
x11_load_key_places() {
  local places=${X11_KEY_PLACES:-build/key-places.txt} caption place
  [ -s "$places" ] || x11_fail "no key places in $places (made by the build)"
  while read -r caption place; do x11_keys[$caption]=$place; done <"$places"
}

x11_click_at() {  # client x, client y
  xdotool mousemove "$((x11_origin_x + $1))" "$((x11_origin_y + $2))" click --delay 0 1
}

# Clicks the keys with these captions, in order.
x11_press() {
  local caption left top width height
  [ ${#x11_keys[@]} -gt 0 ] || x11_load_key_places
  for caption in "$@"; do
    [ -n "${x11_keys[$caption]:-}" ] || x11_fail "no key captioned $caption"
    read -r left top width height <<<"${x11_keys[$caption]}"
    x11_click_at "$((left + width / 2))" "$((top + height / 2))"
  done
}

x11_clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

x11_clipboard_holds_other_than() {
  local text
  text=$(xclip -o -selection clipboard 2>/dev/null) && [ "$text" != "$1" ]
}

# Sends the keys (xdotool key names) and sets x11_text to what the window then copies.
x11_copy_with_keys() {
  local sentinel="x11-sentinel-$RANDOM$RANDOM"
  printf '%s' "$sentinel" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  local owner=$!
  x11_pids+=("$owner")
  x11_wait_for "the clipboard sentinel" x11_clipboard_is "$sentinel"
  xdotool key --delay 0 "$@"
  x11_wait_for "a copy into the clipboard" x11_clipboard_holds_other_than "$sentinel"
  x11_text=$(xclip -o -selection clipboard)
  # The sentinel's owner ends by itself once the window takes the clipboard; until reaped, its pid
  # stays ours, so the kill can hit nothing else.
  x11_stop "$owner"
}

# Sets x11_text to the display box's whole text: click into it, select all, copy.
x11_read_display() {
  x11_click_at 140 20
  x11_copy_with_keys ctrl+a ctrl+c
}
