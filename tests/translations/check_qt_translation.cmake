# SPDX-License-Identifier: MIT
# Fails unless a Qt Linguist source (TS) translates every text the program's sources hold now, none
# unfinished, none obsolete, each keeping its source's placeholders (%1, %n, ...). The tools judge:
# lupdate brings a copy up to date with the sources (OPTIONS as the build gives them, obsolete
# texts kept so that they show), lconvert turns it into a gettext catalogue, and msgfmt --check
# counts what is untranslated or fuzzy (unfinished) and compares each translation's placeholders
# with its source's (Qt's format). Needs TS, SOURCES_LIST, OPTIONS, WORK_DIR, LUPDATE, LCONVERT, MSGFMT.
get_filename_component(name ${TS} NAME_WE)
set(work ${WORK_DIR}/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
configure_file(${TS} ${work}/${name}.ts COPYONLY)
list(REMOVE_ITEM OPTIONS -no-obsolete)
execute_process(COMMAND ${LUPDATE} @${SOURCES_LIST} ${OPTIONS} -ts ${work}/${name}.ts
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}): ${said}")
endif()
execute_process(COMMAND ${LCONVERT} -i ${work}/${name}.ts -o ${work}/${name}.po COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${work}/${name}.po
                RESULT_VARIABLE status ERROR_VARIABLE report)
# lconvert writes no gettext header fields of its own: msgfmt's remarks on them are no finding.
string(REGEX REPLACE "[^\n]*header field[^\n]*\n" "" report "${report}")
file(READ ${work}/${name}.po converted)
if(NOT status EQUAL 0 OR report MATCHES "untranslated|fuzzy" OR converted MATCHES "\n#~")
  message(FATAL_ERROR "${name}.ts is not complete and up to date (cmake --build BUILD --target "
                      "update_translations, then translate in Qt Linguist): ${report}")
endif()
message(STATUS "${name}.ts: ${report}")
file(REMOVE_RECURSE ${work})
