# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that each file lands where the desktop finds
# it, that each bitmap icon has its size, and that the tree passes appstreamcli validate-tree.
include(${CMAKE_CURRENT_LIST_DIR}/PngSize.cmake)
set(prefix ${BUILD_DIR}/install-tree-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(icons share/icons/hicolor)
foreach(file IN ITEMS bin/deskcalc
                      share/applications/${APP_ID}.desktop
                      share/metainfo/${APP_ID}.metainfo.xml
                      ${icons}/scalable/apps/${APP_ID}.svg
                      ${icons}/symbolic/apps/${APP_ID}-symbolic.svg
                      share/man/man1/deskcalc.1)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(size IN LISTS ICON_SIZES)
  deskcalc_require_png(${prefix}/${icons}/${size}x${size}/apps/${APP_ID}.png ${size} ${size} "the icon at ${size} px")
endforeach()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --pedantic --no-net ${prefix} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed: ${status}")
endif()
file(REMOVE_RECURSE ${prefix})
