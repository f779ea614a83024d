# SPDX-License-Identifier: MIT
# Driving the real deskcalc window in a private X server (scripts/desktop-session.sh): sourced by
# the X test, the package's checks and the screenshot script.
#
# Keys are clicked where the window's design table puts them; the display box is read through the
# clipboard: a sentinel owner is put there first, so a read can only return the text that the
# window itself copied after every earlier input was handled.
session_fail_prefix=x11
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/desktop-session.sh"

x11_window=""
x11_origin_x=0
x11_origin_y=0

x11_fail() { session_fail "$@"; }
x11_start_server() { session_start_x "$@"; }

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
  echo "x11: starting $program $*" >>"$session_dir/program.log"
  session_spawn program.log env -u LC_ALL -u LC_NUMERIC -u LANGUAGE QT_QPA_PLATFORM=xcb "$@" "$program"
  x11_program_pid=$session_last_pid
  session_wait_for "the window Form1" x11_has_visible_window '^Form1$' "$x11_program_pid"
  x11_window=$(x11_visible_window '^Form1$' "$x11_program_pid")
  eval "$(xdotool getwindowgeometry --shell "$x11_window")"
  x11_origin_x=$X
  x11_origin_y=$Y
}

x11_stop() { session_stop "$@"; }

# Key places in the window's client area (caption left top width height, then the accessible
# name), as the build writes them from the window's design table.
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
    read -r left top width height _ <<<"${x11_keys[$caption]}"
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
  printf '%s' "$sentinel" >"$session_dir/sentinel"
  session_spawn clipboard.log xclip -quiet -selection clipboard -i "$session_dir/sentinel"
  local owner=$session_last_pid
  session_wait_for "the clipboard sentinel" x11_clipboard_is "$sentinel"
  xdotool key --delay 0 "$@"
  session_wait_for "a copy into the clipboard" x11_clipboard_holds_other_than "$sentinel"
  x11_text=$(xclip -o -selection clipboard)
  # The sentinel's owner ends by itself once the window takes the clipboard.
  session_stop "$owner"
}

# Sets x11_text to the display box's whole text: click into it, select all, copy.
x11_read_display() {
  x11_click_at 140 20
  x11_copy_with_keys ctrl+a ctrl+c
}
