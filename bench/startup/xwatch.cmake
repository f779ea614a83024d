# SPDX-License-Identifier: MIT
# bench-xwatch (xwatch.h), watching a program through the X server: for the probes of bench/ and
# the theme test. It needs xcb with DAMAGE and XTEST; where they are missing, there is no target.
include_guard(GLOBAL)
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(XCB_WATCH IMPORTED_TARGET GLOBAL xcb xcb-damage xcb-xtest)
endif()
if(XCB_WATCH_FOUND)
  add_library(bench-xwatch STATIC ${CMAKE_CURRENT_LIST_DIR}/xwatch.cpp)
  target_include_directories(bench-xwatch PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(bench-xwatch PUBLIC PkgConfig::XCB_WATCH PRIVATE deskcalc_warnings)
endif()
