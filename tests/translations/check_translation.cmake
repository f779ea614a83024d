# SPDX-License-Identifier: MIT
# Fails unless a translation translates every text the sources hold now, none unfinished, none
# obsolete, each keeping its source's placeholders (%1, %n, ...). The tools judge. The translation
# is first brought up to date in a copy, obsolete texts kept so that they show:
#   -DKIND=qt -DFILE=x.ts   a Qt Linguist source: lupdate reads the program's sources (SOURCES_LIST,
#                           with OPTIONS as the build gives them), lconvert turns it into a catalogue
#   -DKIND=po -DFILE=x.po   a gettext catalogue of the desktop files: msgmerge takes it onto a
#                           template made anew from the English files (TEMPLATE_COMMAND -P
#                           TEMPLATE_SCRIPT)
# then msgfmt --check counts what is untranslated or fuzzy (unfinished) and compares each
# translation's placeholders with its source's (Qt's format, as lconvert marks them), and "#~"
# lines are obsolete texts. Needs WORK_DIR, LUPDATE, LCONVERT, MSGMERGE, MSGFMT.
get_filename_component(name ${FILE} NAME_WE)
set(work ${WORK_DIR}/${KIND}-${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(catalogue ${work}/${name}.po)
if(KIND STREQUAL "qt")
  configure_file(${FILE} ${work}/${name}.ts COPYONLY)
  list(REMOVE_ITEM OPTIONS -no-obsolete)
  execute_process(COMMAND ${LUPDATE} @${SOURCES_LIST} ${OPTIONS} -ts ${work}/${name}.ts
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}): ${said}")
  endif()
  execute_process(COMMAND ${LCONVERT} -i ${work}/${name}.ts -o ${catalogue} COMMAND_ERROR_IS_FATAL ANY)
elseif(KIND STREQUAL "po")
  execute_process(COMMAND ${TEMPLATE_COMMAND} -DOUT=${work}/template.pot -P ${TEMPLATE_SCRIPT} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching -o ${catalogue} ${FILE} ${work}/template.pot
                  COMMAND_ERROR_IS_FATAL ANY)
else()
  message(FATAL_ERROR "KIND is qt or po")
endif()

execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${catalogue}
                RESULT_VARIABLE status ERROR_VARIABLE report)
# lconvert writes no gettext header fields of its own: msgfmt's remarks on them are no finding.
string(REGEX REPLACE "[^\n]*header field[^\n]*\n" "" report "${report}")
file(READ ${catalogue} converted)
if(NOT status EQUAL 0 OR report MATCHES "untranslated|fuzzy" OR converted MATCHES "\n#~")
  message(FATAL_ERROR "${FILE} is not complete and up to date (cmake --build BUILD --target "
                      "update_translations, then translate it): ${report}")
endif()
message(STATUS "${name}: ${report}")
file(REMOVE_RECURSE ${work})
