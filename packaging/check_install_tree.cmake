# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that each file lands where the desktop finds it.
set(prefix ${BUILD_DIR}/install-tree-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file IN ITEMS bin/deskcalc
                      share/applications/${APP_ID}.desktop
                      share/metainfo/${APP_ID}.metainfo.xml
                      share/icons/hicolor/scalable/apps/${APP_ID}.svg
                      share/man/man1/deskcalc.1)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
