# SPDX-License-Identifier: MIT
# calc-replay must refuse bad input with status 2 and name the offending line on standard error.
# CASE picks the input: an unknown caption, or a byte that is not UTF-8, each on line 3.
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")  # a cross build's emulator, or nothing
string(ASCII 255 not_utf8)
if(CASE STREQUAL "unknown-caption")
  set(input "1 +\n\n2 sin =\n")
  set(expected_error "line 3: unknown key \"sin\"")
elseif(CASE STREQUAL "not-utf8")
  set(input "1\n2\n>${not_utf8}\n")
  set(expected_error "line 3: not valid UTF-8")
endif()
set(input_file "${CMAKE_CURRENT_BINARY_DIR}/replay-rejects-${CASE}.txt")
file(WRITE "${input_file}" "${input}")
execute_process(COMMAND ${emulator} ${REPLAY} INPUT_FILE "${input_file}"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "expected exit status 2, got ${status}")
endif()
string(FIND "${errors}" "${expected_error}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "standard error lacks '${expected_error}': ${errors}")
endif()
# Lines before the bad one were still carried out; the bad line pressed no key.
string(REGEX MATCHALL "\n" output_lines "${output}")
list(LENGTH output_lines line_count)
if(NOT line_count EQUAL 2)
  message(FATAL_ERROR "expected 2 output lines before the bad line, got ${line_count}: ${output}")
endif()
