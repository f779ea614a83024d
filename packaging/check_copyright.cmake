# SPDX-License-Identifier: MIT
# debian/copyright's licence text is LICENSE's permission and disclaimer, in the copyright format's
# continuation lines (a blank line there is a lone full stop).
file(READ ${SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" licence "${licence}")
string(REGEX REPLACE "\n$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence " ${licence}")
file(READ ${SOURCE_DIR}/debian/copyright copyright)
string(FIND "${copyright}" "License: Expat\n${licence}\n" found)
if(found EQUAL -1)
  message(FATAL_ERROR "debian/copyright does not quote LICENSE's text as its Expat licence")
endif()
