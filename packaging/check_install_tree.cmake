# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that each file lands where the desktop finds
# it, that each bitmap icon has its size, that the tree passes appstreamcli validate-tree, and that
# a software catalogue composed from it lists every language of the program's translations.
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
foreach(language IN LISTS LANGUAGES)
  if(NOT EXISTS ${prefix}/share/deskcalc/translations/deskcalc_${language}.qm)
    message(FATAL_ERROR "not installed: the translation into ${language}")
  endif()
endforeach()
set(catalogue ${BUILD_DIR}/install-tree-catalogue)
file(REMOVE_RECURSE ${catalogue})
execute_process(COMMAND ${APPSTREAMCLI} compose --no-net --origin deskcalc --prefix=/ --result-root=${catalogue} ${prefix}
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
file(GLOB_RECURSE composed ${catalogue}/*.xml.gz)
if(NOT status EQUAL 0 OR NOT composed)
  message(FATAL_ERROR "appstreamcli compose failed (${status}): ${said}")
endif()
execute_process(COMMAND gzip -dc ${composed} OUTPUT_VARIABLE catalogue_xml COMMAND_ERROR_IS_FATAL ANY)
foreach(language IN LISTS LANGUAGES)
  # ll_RR, or its BCP 47 tag (ll-RR, ll-Script-RR), as newer AppStream names it.
  string(REGEX REPLACE "^([a-z]+)_([A-Z]+)$" "\\1(-[A-Z][a-z][a-z][a-z])?[-_]\\2" tag "${language}")
  if(NOT catalogue_xml MATCHES "<lang percentage=\"[0-9]+\">${tag}</lang>")
    message(FATAL_ERROR "the composed catalogue lists no language ${language}:\n${catalogue_xml}")
  endif()
endforeach()
file(REMOVE_RECURSE ${prefix} ${catalogue})
