# SPDX-License-Identifier: MIT
# KWin's part of desktop_test.sh: the windows as KWin reports them to a script of its own
# (kwin-probe), keys typed through KWin's fake input, a keyboard of its own seat (kwin-type-key).
#   kwin.sh TOOLS   (the build's folder that holds kwin-probe and kwin-type-key)
kwin_tools=${1:?usage: kwin.sh path/to/the/build}
# (The session's own variables, by which the toolkit picks Wayland.)
desktop_platform=(XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE)

kwin_probe() { "$kwin_tools/kwin-probe" "$@"; }

# On Wayland the window carries the desktop entry's name as its app_id.
desktop_expected_id() { basename "$1" .desktop; }
desktop_window() { kwin_probe window "$desktop_pid" "$1"; }
desktop_id() { kwin_probe get "$1" id; }
desktop_client_size() { kwin_probe get "$1" size; }
desktop_box_over() { kwin_probe over "$1" "$2"; }
# (Left out: whether KWin offers the box minimise or maximise. KWin 5.27 offers minimise to every
# transient Wayland window, and Qt 6.4 has no protocol that would tell KWin the box is modal.)
desktop_activate() { kwin_probe activate "$1"; }
# (The desktop's seat has a keyboard before the window starts, which the window binds; the keys of
# each new fake device reach it there.)
desktop_type_return() { "$kwin_tools/kwin-type-key" "$evdev_return"; }
