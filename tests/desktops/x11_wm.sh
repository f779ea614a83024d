# SPDX-License-Identifier: MIT
# An X11 window manager's part of desktop_test.sh (x11_wm.sh WM): the windows as the window manager
# reports them on the X server (EWMH's and ICCCM's properties, read with xprop), the main window
# activated as a pager or task bar activates it (_NET_ACTIVE_WINDOW, xdotool windowactivate), keys
# typed into the X server (XTEST, xdotool).
wm=${1:?usage: x11_wm.sh WM}
desktop_platform=(QT_QPA_PLATFORM=xcb)

# A window property's window ids, in decimal as xdotool prints them.
windows_of() {  # window|-root property
  local ids
  ids=$(xprop "${@:1:$#-1}" "${!#}" 2>/dev/null) || return 1
  ids=$(sed -n 's/^[^#]*# //p' <<<"$ids" | tr -d ',')
  local id
  for id in $ids; do printf '%d\n' "$id"; done
}

# On X11 the window's class is the desktop entry's StartupWMClass.
desktop_expected_id() { sed -n 's/^StartupWMClass=//p' "$1"; }

desktop_window() {  # title
  local window
  for window in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [ "$(xdotool getwindowpid "$window" 2>/dev/null)" = "$desktop_pid" ] && echo "$window" && return 0
  done
  return 1
}

# WM_CLASS(STRING) = "instance", "class"
desktop_id() { xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'; }

# Placed once the window manager has framed it and told the client its frame.
desktop_client_size() {  # window
  framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
  wait_until "$wm to frame the window" framed "$1" || return 1
  xwininfo -id "$1" | awk '/^ *Width:/ { width = $2 } /^ *Height:/ { height = $2 } END { print width "x" height }'
}

# The active window (some managers list a second, empty, entry after it).
active_window() { windows_of -root _NET_ACTIVE_WINDOW | head -n 1; }

# Transient for its window, stacked above it, and the active window.
desktop_box_over() {  # window box
  [ "$(windows_of -id "$2" WM_TRANSIENT_FOR)" = "$1" ] || return 1
  [ "$(active_window)" = "$2" ] || return 1
  local stacking
  stacking=$(windows_of -root _NET_CLIENT_LIST_STACKING) || return 1
  grep -qx "$1" <<<"$stacking" && [ "$(grep -x -e "$1" -e "$2" <<<"$stacking" | tail -n 1)" = "$2" ]
}

desktop_box_offers() {  # box
  local actions
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" && echo minimise
  grep -q -e _NET_WM_ACTION_MAXIMIZE_HORZ -e _NET_WM_ACTION_MAXIMIZE_VERT <<<"$actions" && echo maximise
  true
}
# KWin 5.27 offers the box minimise, and maximise too where it draws a frame (breeze): a limit
# measured here that the program does not mend (the box's own window flags without minimise and
# maximise changed nothing of what KWin offers), so the check is left out under KWin.
[ "$wm" != kwin_x11 ] || unset -f desktop_box_offers

# While a modal box shows, the active window stays the box or becomes it again: each of these
# managers hands it the activation of the window it blocks, and the toolkit hands it the focus of a
# blocked window. The keyboard is the box's, whenever the manager handles the request, before or
# after the Return: the Return's effect does not depend on that moment.
desktop_activate() {  # window box
  xdotool windowactivate "$1" || return 1
  active_is() { [ "$(active_window)" = "$1" ]; }
  wait_until "$wm to keep the box active" active_is "$2"
}

desktop_type_return() { xdotool key --delay 0 Return; }
