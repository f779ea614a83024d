# SPDX-License-Identifier: MIT
# The width and height of a PNG file, from its header (the IHDR chunk that every PNG starts with).
#   deskcalc_png_size(file WIDTH_VARIABLE HEIGHT_VARIABLE)
# stops with an error when the file is not a PNG.
function(deskcalc_png_size file width_variable height_variable)
  file(READ ${file} head LIMIT 24 HEX)
  string(LENGTH "${head}" length)
  if(NOT length EQUAL 48 OR NOT head MATCHES "^89504e470d0a1a0a0000000d49484452")
    message(FATAL_ERROR "not a PNG file: ${file}")
  endif()
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${width_variable} ${width} PARENT_SCOPE)
  set(${height_variable} ${height} PARENT_SCOPE)
endfunction()

# Stops with an error, saying what the file is for, unless it is a PNG of that width and height.
#   deskcalc_require_png(file width height what)
function(deskcalc_require_png file width height what)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${what}: there is no ${file}")
  endif()
  deskcalc_png_size(${file} found_width found_height)
  if(NOT found_width EQUAL width OR NOT found_height EQUAL height)
    message(FATAL_ERROR "${what}: ${file} is ${found_width}x${found_height}, not ${width}x${height}")
  endif()
endfunction()
