# SPDX-License-Identifier: MIT
# The program's icon is drawn once, as packaging/<id>.svg; every bitmap of it is rendered from that
# at build time, by rsvg-convert (Debian: librsvg2-bin).
#   deskcalc_render_icon(OUTPUT_VARIABLE size)
# adds the rule that renders the icon at size x size pixels and sets OUTPUT_VARIABLE to the PNG's
# path in the build tree: icons/<size>x<size>/<id>.png under the calling directory.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(DESKCALC_APP_ID io.github.deskcalc.DeskCalc)
set(DESKCALC_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/${DESKCALC_APP_ID}.svg)

function(deskcalc_render_icon variable size)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${DESKCALC_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
                     COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${DESKCALC_ICON_SVG}
                     DEPENDS ${DESKCALC_ICON_SVG}
                     COMMENT "Rendering the icon at ${size} px" VERBATIM)
  set(${variable} ${png} PARENT_SCOPE)
endfunction()
