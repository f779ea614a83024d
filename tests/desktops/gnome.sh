# SPDX-License-Identifier: MIT
# GNOME Shell's part of desktop_test.sh: the windows as mutter reports them and keys typed through
# a virtual keyboard of the compositor's seat, both asked of the shell itself (gnome_shell.py). The
# program picks its platform on GNOME (XDG_CURRENT_DESKTOP, as a GNOME session sets it): an X11
# client of the shell's Xwayland where its toolkit draws no decoration that matches GNOME, a
# Wayland one where it does; the checks hold for either.
#   gnome.sh PROBE   (the build's gnome-shell-probe)
gnome_shell_probe=${1:?usage: gnome.sh path/to/gnome-shell-probe}
desktop_platform=(XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME)

gnome_shell() { "$gnome_shell_probe" "$@"; }

desktop_window() { gnome_shell window "$desktop_pid" "$1"; }
desktop_id() { gnome_shell get "$1" id; }
# The shell matches an X11 window to its desktop entry by its class (StartupWMClass), a Wayland one
# by its app_id, the entry's name; which one the window found ($window) is, mutter says.
desktop_expected_id() {  # entry
  if [ "$(gnome_shell get "$window" client)" = x11 ]; then
    sed -n 's/^StartupWMClass=//p' "$1"
  else
    basename "$1" .desktop
  fi
}
# Around an X11 window mutter draws the frame; a Wayland window on GNOME draws its own decoration,
# whose edge only the toolkit knows: its accessible tree reports the client area without it.
desktop_client_size() {  # window
  if [ "$(gnome_shell get "$1" client)" = x11 ]; then gnome_shell get "$1" size; else a11y size; fi
}
desktop_box_over() { gnome_shell over "$1" "$2"; }
desktop_box_offers() { gnome_shell offers "$1"; }
desktop_activate() { gnome_shell activate "$1"; }
desktop_type_return() { gnome_shell type "$evdev_return"; }
