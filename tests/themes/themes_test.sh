#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window under the desktops people run: the program in an X server under each configuration
# below (the Qt styles and platform themes Debian ships, light, dark and high contrast, at every
# scale from 100 % to 200 %), its window grabbed and judged from the pixels by theme-check: every
# caption at 3:1 or more against its face, whole and clear of its key's bevel, the display's text
# and the trace at 4.5:1. "Backspace", the caption that a narrow room cuts, is also read back by
# OCR from the grab (at these sizes OCR does not tell "q" from "a" well enough to read "Sqrt"). All the grabs
# go onto one contact sheet, OUT/contact-sheet.png, for a person to look at. Each window is grabbed
# once FIRST_PAINT (first-paint, or what stands in for it) has seen it paint.
#   themes_test.sh PROGRAM THEME_CHECK OUT_DIR FIRST_PAINT...
set -euo pipefail
program=${1:?usage: themes_test.sh PROGRAM THEME_CHECK OUT_DIR FIRST_PAINT...}
check=${2:?}
out=${3:?}
first_paint=("${@:4}")
[ ${#first_paint[@]} -gt 0 ] || { echo "usage: themes_test.sh PROGRAM THEME_CHECK OUT_DIR FIRST_PAINT..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
session_fail_prefix=themes
source "$here/../window/session.sh"

# qt6ct reads its settings from the configuration home: the "darker" colour scheme on Fusion.
qt6ct_home="$session_dir/qt6ct-home"
mkdir -p "$qt6ct_home/qt6ct"
cat >"$qt6ct_home/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
custom_palette=true
style=Fusion
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
CONF

# name | Xft.dpi | QT_SCALE_FACTOR | the environment of the configuration
configurations=()
for style in Fusion Windows Adwaita Adwaita-Dark qt6ct; do
  case $style in
    qt6ct) env_of="QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$qt6ct_home" ;;
    *) env_of="QT_STYLE_OVERRIDE=$style" ;;
  esac
  name=$(tr 'A-Z' 'a-z' <<<"$style")
  for dpi in 96 120 144 168 192; do configurations+=("$name-dpi$dpi|$dpi|1|$env_of"); done
  for factor in 1.25 1.75; do configurations+=("$name-scale$factor|96|$factor|$env_of"); done
done
configurations+=(
  "default|96|1|"
  "gtk3-adwaita-dark|96|1|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark"
  "gtk3-highcontrast|96|1|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast"
  "gtk3-highcontrastinverse|96|1|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrastInverse"
)

grabs="$out/grabs"
words="$out/words"
rm -rf "$out"
mkdir -p "$grabs" "$words"

# Grabs the window once it has painted.
grab_when_painted() {  # output
  "${first_paint[@]}" "$session_timeout" "$x11_window" || session_fail "the window did not paint"
  import -window "$x11_window" "$1"
}

# Reads a word caption from the inside of its key: grey, four times as large, dark on light.
read_word() {  # image
  local negate=()
  [ "$(convert "$1" -colorspace gray -format '%[fx:mean<0.5]' info:)" = 1 ] && negate=(-negate)
  convert "$1" -colorspace gray "${negate[@]}" -resize 400% png:- | tesseract - - --psm 7 2>/dev/null | tr -d '\n\f '
}

failed=0
report="$out/report.txt"
for configuration in "${configurations[@]}"; do
  IFS='|' read -r name dpi factor assignments <<<"$configuration"
  echo "Xft.dpi: $dpi" | xrdb -merge
  scale=$(awk -v d="$dpi" -v f="$factor" 'BEGIN { print d / 96 * f }')
  read -r -a environment <<<"$assignments"
  x11_start_program "$program" LANG=C.UTF-8 QT_SCALE_FACTOR="$factor" "${environment[@]}"
  xdotool mousemove 1270 1010  # no key under the pointer: none is drawn hovered
  grab_when_painted "$grabs/$name.png"
  session_stop "$x11_program_pid"
  mkdir -p "$words/$name"
  if ! QT_QPA_PLATFORM=offscreen "$check" "$grabs/$name.png" "$scale" "$name" "$words/$name" >>"$report"; then failed=$((failed + 1)); fi
  read=$(read_word "$words/$name/Backspace.png")
  if [ "$read" != Backspace ]; then
    echo "$name: FAIL the caption Backspace reads as '$read'" >>"$report"
    failed=$((failed + 1))
  fi
done

montage -label '%t' -font DejaVu-Sans -pointsize 11 -tile 8x -geometry +6+6 -background '#888888' "$grabs"/*.png \
  "$out/contact-sheet.png"
cat "$report"
echo "themes: ${#configurations[@]} configurations, contact sheet $out/contact-sheet.png"
[ "$failed" -eq 0 ] || session_fail "$failed configurations or captions failed (see above)"
echo "themes: every caption reads, whole, under every configuration"
