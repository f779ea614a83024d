# SPDX-License-Identifier: MIT
# Replays SCRIPT through REPLAY and compares standard output with SCRIPT's .expected file.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")  # a cross build's emulator, or nothing
string(REGEX REPLACE "\\.txt$" ".expected" expected_file "${SCRIPT}")
execute_process(COMMAND ${emulator} ${REPLAY} INPUT_FILE ${SCRIPT}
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
