#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a picture of the window from a real run, on an X server of its own (the build's
# desktop-session): deskcalc after 7 / 2 =, under the given environment (a style or a platform
# theme, say). The build's target screenshots takes every picture of docs/ this way.
#   screenshot.sh [--framed [--dark]] PROGRAM OUTPUT.png [NAME=value...]
# Without --framed the picture is the window's client area, in an X server without a window
# manager. With --framed the window runs under a compositing window manager (metacity, which runs
# as root too), and the picture is its frame with the title bar and the shadow, on a transparent
# ground, as a desktop's own screenshot tool takes a window; the environment is the window
# manager's too. The desktop is then one of GTK's settings, which the window manager and the
# toolkit's GTK platform theme (QT_QPA_PLATFORMTHEME=gtk3) read: its caret does not blink, so that
# every run gives the same picture, and with --dark it prefers dark. The window is driven by the
# build's x11-drive ($X11_DRIVE) at its key places ($X11_KEY_PLACES); it waits as the desktop's
# scripts do ($DESKCALC_WAIT_UNTIL).
set -euo pipefail
framed=false
dark=false
while [ "${1:-}" = --framed ] || [ "${1:-}" = --dark ]; do
  [ "$1" = --framed ] && framed=true || dark=true
  shift
done
usage="usage: screenshot.sh [--framed [--dark]] PROGRAM OUTPUT.png [NAME=value...]"
program=${1:?$usage}
output=${2:?$usage}
shift 2
if $dark && ! $framed; then echo "screenshot: --dark needs --framed" >&2; exit 1; fi
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "screenshot: $*" >&2; exit 1; }
source "${DESKCALC_WAIT_UNTIL:?the build names its wait in DESKCALC_WAIT_UNTIL}"
wait_for() {  # what command...
  wait_until "$@" || fail "timed out waiting for $1"
}

# Beyond the frame the shadow fades out within this many pixels; the ground around it is cut away.
shadow_room=64

wm_is_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_compositing_window_manager() {  # NAME=value...
  mkdir -p "$HOME/.config/gtk-3.0"
  printf '[Settings]\ngtk-cursor-blink=false\ngtk-application-prefer-dark-theme=%s\n' "$dark" \
    >"$HOME/.config/gtk-3.0/settings.ini"
  hsetroot -solid '#ffffff' >/dev/null
  env "$@" metacity --sm-disable --compositor=xrender >"$work/wm.log" 2>&1 &
  wait_for "the window manager" wm_is_running
}

frame_is_set() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q =; }

# Sets X, Y, Width and Height to the client area's place and size on the screen. (xdotool counts
# the offset of a reparented window twice.)
read_client_geometry() {
  eval "$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-*[0-9]*\)$/\1=\2/p
                                                 s/^ *\(Width\|Height\): *\([0-9]*\)$/\1=\2/p')"
}

ground_is() {  # file, grey level 0..1: the corner of the grab shows the ground
  [ "$(convert "$1" -format '%[fx:p{0,0}.g]' info:)" = "$2" ]
}

grabbed_on_ground() {  # region, grey level, file
  import -window root -crop "$1" +repage "$3" && ground_is "$3" "$2"
}

# The compositor paints the new ground a moment after it is set.
grab_on_ground() {  # region, grey level 0..1 (the ground's colour), file
  hsetroot -solid "$([ "$2" = 1 ] && echo '#ffffff' || echo '#000000')" >/dev/null
  wait_for "the compositor to paint the ground" grabbed_on_ground "$@"
}

# The same pixels on a white and on a black ground give each pixel's opacity (one less what the
# ground changes of it) and its colour (what remains over black, divided by the opacity), as long
# as nothing else changed between the two: the client areas are compared, and taken again if not.
framed_grab() {  # output
  local left right top bottom region client white=$work/white.png black=$work/black.png attempt
  IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
  read_client_geometry
  # The frame and its shadow, and within that the client area (WxH+X+Y).
  region="$((Width + left + right + 2 * shadow_room))x$((Height + top + bottom + 2 * shadow_room))"
  region+="+$((X - left - shadow_room))+$((Y - top - shadow_room))"
  client="${Width}x${Height}+$((left + shadow_room))+$((top + shadow_room))"
  for attempt in 1 2 3 4 5 6; do
    grab_on_ground "$region" 1 "$white"
    grab_on_ground "$region" 0 "$black"
    [ "$(compare -metric AE "${white}[$client]" "${black}[$client]" null: 2>&1)" = 0 ] && break
    [ "$attempt" -lt 6 ] || fail "the client area differs between two grabs every time"
  done
  convert "$black" \( "$white" "$black" -compose difference -composite -colorspace gray -negate \) \
    \( -clone 0,1 -compose divide_src -composite \) -delete 0 +swap -alpha off \
    -compose copy_opacity -composite -background none -trim +repage -strip "$output"
}

$framed && start_compositing_window_manager "$@"
theme=()
$framed && theme=(QT_QPA_PLATFORMTHEME=gtk3)
env -u LC_ALL -u LC_NUMERIC -u LANGUAGE QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "${theme[@]}" "$@" "$program" \
  >"$work/program.log" 2>&1 &
window=$("$X11_DRIVE" window $!)
# The window manager moves the window into its frame after it is first shown.
! $framed || wait_for "the window's frame" frame_is_set
"$X11_DRIVE" read "$window" >/dev/null  # the window now handles input
"$X11_DRIVE" press "$window" "$X11_KEY_PLACES" 7 / 2 =
text=$("$X11_DRIVE" read "$window")  # ...and has handled those keys
[ "$text" = 3.5 ] || fail "display shows '$text' after 7 / 2 ="
xdotool key --delay 0 End  # no selection in the picture
xdotool mousemove 1000 700  # and no key under the pointer
sleep 0.3  # let the last repaint land; a picture, not a test
if $framed; then framed_grab "$output"; else import -window "$window" "$output"; fi
echo "screenshot: $output ($(identify -format '%wx%h' "$output"))"
