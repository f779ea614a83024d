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
# Inside KWin's frame, KWin knows the client area; a window that KWin draws no frame around draws
# its own decoration (where KWin offers it none), whose edge only the toolkit knows: its accessible
# tree reports the client area without it.
desktop_client_size() {  # window
  if [ "$(kwin_probe get "$1" framed)" = yes ]; then kwin_probe get "$1" size; else a11y size; fi
}
desktop_box_over() { kwin_probe over "$1" "$2"; }
# (Left out: whether KWin offers the box minimise or maximise. KWin offers minimise to every
# transient window, modal or not: KWin 5.27 with Qt 6.4, which has no protocol to tell it the box is
# modal, and KWin 6.7 with Qt 6.11, which has, alike.)
# (Asked again until KWin reports it: an activation is KWin's to carry out.)
desktop_activate() { wait_until "KWin to activate the window" kwin_probe activate "$1"; }
# (The desktop's seat has a keyboard before the window starts, which the window binds; the keys of
# each new fake device reach it there.)
desktop_type_return() { "$kwin_tools/kwin-type-key" "$evdev_return"; }

# KWin's headless output takes a scale from its output management, as the desktop's display
# settings give it (kscreen-doctor); the scale is KWin's once it reports it.
readonly kwin_output=Virtual-0
kscreen_doctor() { QT_QPA_PLATFORM=wayland kscreen-doctor "$@"; }
kwin_output_scale() {
  kscreen_doctor -j | /usr/bin/python3 -c 'import json, sys
print(next(output["scale"] for output in json.load(sys.stdin)["outputs"] if output["name"] == sys.argv[1]))' "$kwin_output"
}
desktop_set_scale() {  # scale
  kscreen_doctor "output.$kwin_output.scale.$1" >/dev/null || return 1
  has_scale() { awk -v have="$(kwin_output_scale)" -v want="$1" 'BEGIN { exit !(have == want) }'; }
  wait_until "KWin's output at scale $1" has_scale "$1"
}
