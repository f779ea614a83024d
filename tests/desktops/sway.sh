# SPDX-License-Identifier: MIT
# sway's part of desktop_test.sh: the windows as sway's tree reports them (swaymsg, read by
# sway_tree.py), the focus moved as a click moves it, keys typed through a virtual keyboard of the
# seat (wtype).
desktop_platform=(-u DISPLAY QT_QPA_PLATFORM=wayland)

sway_tree() { swaymsg -t get_tree | /usr/bin/python3 "$here/sway_tree.py" "$@"; }

# On Wayland the window carries the desktop entry's name as its app_id.
desktop_expected_id() { basename "$1" .desktop; }
desktop_window() { sway_tree window "$desktop_pid" "$1"; }
desktop_id() { sway_tree get "$1" app_id; }

# sway tiles the sizeable window, as it does every other; its designed size shows once the user
# floats it (the rule the program's decisions give its users, here as a command).
desktop_client_size() {  # window
  [ "$(sway_tree get "$1" floating)" = no ] || session_fail "the window floats; sway tiles sizeable windows"
  swaymsg "[con_id=$1] floating enable" >/dev/null
  # Placed once the window has drawn itself at the size sway gives it.
  drawn_as_given() { [ "$(sway_tree get "$1" committed)" = "$(sway_tree get "$1" size)" ]; }
  wait_until "the floating window to take its size" drawn_as_given "$1" || return 1
  sway_tree get "$1" size
}

# sway has no notion of transient windows in its tree: a dialog floats, drawn over its window.
# (sway offers no minimise and no maximise: desktop_box_offers is left out.)
desktop_box_over() {  # window box
  sway_tree above "$2" "$1" && [ "$(sway_tree get "$2" focused)" = yes ]
}

desktop_activate() {  # window box
  swaymsg "[con_id=$1] focus" >/dev/null
  [ "$(sway_tree get "$1" focused)" = yes ]
}

# (Each call is a keyboard of its own, whose keys the seat passes to the keyboard the window bound
# at its start: the desktop holds one keyboard for the seat.)
desktop_type_return() { wtype -k Return; }

# (sway gives an output its new scale before it answers.)
desktop_set_scale() { swaymsg "output HEADLESS-1 scale $1" >/dev/null; }
