# SPDX-License-Identifier: MIT
# The gettext catalogues of the desktop entry and the metainfo (po/), by the English files (*.in):
#   -DMODE=update                 writes the template po/deskcalc.pot anew and merges it into each
#                                 catalogue of LANGUAGES (translators then fill in what is new)
#   -DMODE=check -DLANGUAGE=de    fails unless that catalogue translates every text of a template made
#                                 anew, none fuzzy, none obsolete, and passes msgfmt --check
# Only the texts a user reads are offered: the entry's GenericName, Comment and Keywords, the
# metainfo's summary, description and captions (its name and release notes are marked
# translate="no"). Needs SOURCE_DIR (packaging/), APP_ID, VERSION, XGETTEXT, MSGMERGE, MSGFMT.
set(po_dir ${SOURCE_DIR}/po)

# Writes the template of the English files to `pot`.
function(make_template pot)
  set(xgettext ${XGETTEXT} --from-code=UTF-8 --package-name=deskcalc --package-version=${VERSION}
               "--copyright-holder=deskcalc developers" --add-location=file -o ${pot})
  execute_process(COMMAND ${xgettext} -L Desktop -k -kGenericName -kComment -kKeywords ${APP_ID}.desktop.in
                  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${SOURCE_DIR})
  execute_process(COMMAND ${xgettext} -j ${APP_ID}.metainfo.xml.in COMMAND_ERROR_IS_FATAL ANY
                  WORKING_DIRECTORY ${SOURCE_DIR})
endfunction()

if(MODE STREQUAL "update")
  make_template(${po_dir}/deskcalc.pot)
  foreach(language IN LISTS LANGUAGES)
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file ${po_dir}/${language}.po
                            ${po_dir}/deskcalc.pot COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
elseif(MODE STREQUAL "check")
  set(work ${WORK_DIR}/po-check-${LANGUAGE})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  make_template(${work}/deskcalc.pot)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching -o ${work}/${LANGUAGE}.po ${po_dir}/${LANGUAGE}.po
                          ${work}/deskcalc.pot COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${work}/${LANGUAGE}.po
                  RESULT_VARIABLE status ERROR_VARIABLE report)
  file(READ ${work}/${LANGUAGE}.po merged)
  if(NOT status EQUAL 0 OR report MATCHES "untranslated|fuzzy" OR merged MATCHES "\n#~")
    message(FATAL_ERROR "po/${LANGUAGE}.po is not complete and up to date (cmake --build BUILD --target "
                        "update_translations, then translate): ${report}")
  endif()
  message(STATUS "po/${LANGUAGE}.po: ${report}")
  file(REMOVE_RECURSE ${work})
else()
  message(FATAL_ERROR "MODE is update or check")
endif()
