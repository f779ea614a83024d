# SPDX-License-Identifier: MIT
# Replays SCRIPT through REPLAY and compares standard output with SCRIPT's .expected file. With
# LINE_ENDS=crlf the script is replayed with CR LF line ends, and must give the same output.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")  # a cross build's emulator, or nothing
string(REGEX REPLACE "\\.txt$" ".expected" expected_file "${SCRIPT}")
set(input ${SCRIPT})
if(LINE_ENDS STREQUAL "crlf")
  get_filename_component(name ${SCRIPT} NAME_WE)
  file(READ ${SCRIPT} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  set(input "${CMAKE_BINARY_DIR}/${name}.crlf.txt")
  file(WRITE ${input} "${text}")
endif()
execute_process(COMMAND ${emulator} ${REPLAY} INPUT_FILE ${input}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "calc-replay exited with ${status}: ${errors}")
endif()
file(READ ${expected_file} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(name ${SCRIPT} NAME_WE)
  file(WRITE "${CMAKE_BINARY_DIR}/${name}.actual" "${actual}")
  execute_process(COMMAND diff -u ${expected_file} "${CMAKE_BINARY_DIR}/${name}.actual")
  message(FATAL_ERROR "output differs from ${expected_file}")
endif()
