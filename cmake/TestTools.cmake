# SPDX-License-Identifier: MIT
# A program that only tests run. Where it is missing the build still configures (a packager's build
# runs the core's tests alone), and the tests that need it fail, saying which Debian package has it.
#   deskcalc_find_test_tool(VARIABLE program package)
# sets VARIABLE to the program's path, or to a command that fails with that message.
function(deskcalc_find_test_tool variable program package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(STATUS "${program} not found: the tests that run it fail (Debian: ${package})")
    set(${variable} ${CMAKE_COMMAND} -E env "MISSING=${program} (Debian: ${package})"
                    ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/missing_tool.cmake PARENT_SCOPE)
  endif()
endfunction()
