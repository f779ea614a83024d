# SPDX-License-Identifier: MIT
# The gettext catalogues of the desktop entry and the metainfo (po/), by the English files (*.in):
#   -DMODE=update                 writes the template po/deskcalc.pot anew and merges it into each
#                                 catalogue of LANGUAGES (translators then fill in what is new)
#   -DMODE=template -DOUT=FILE    writes the template to FILE alone (for the translations' tests)
# Only the texts a user reads are offered: the entry's GenericName, Comment and Keywords, the
# metainfo's summary, description and captions (its name and release notes are marked
# translate="no"). Each carries the note its English file gives it in a comment beginning
# "Translators:" (the catalogues' "#." lines). Needs SOURCE_DIR (packaging/), APP_ID, VERSION,
# XGETTEXT, MSGMERGE.
set(po_dir ${SOURCE_DIR}/po)

# Writes the template of the English files to `pot`.
function(make_template pot)
  set(xgettext ${XGETTEXT} --from-code=UTF-8 --package-name=deskcalc --package-version=${VERSION}
               "--copyright-holder=deskcalc developers" --add-location=file --add-comments=Translators:
               -o ${pot})
  execute_process(COMMAND ${xgettext} -L Desktop -k -kGenericName -kComment -kKeywords ${APP_ID}.desktop.in
                  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${SOURCE_DIR})
  execute_process(COMMAND ${xgettext} -j ${APP_ID}.metainfo.xml.in COMMAND_ERROR_IS_FATAL ANY
                  WORKING_DIRECTORY ${SOURCE_DIR})
endfunction()

# The texts of a template, without the time it was made.
function(read_template_texts pot out)
  file(READ ${pot} text)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\n]*\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "update")
  # The template is rewritten only where a text changed, not for a new creation time alone.
  set(pot ${po_dir}/deskcalc.pot)
  make_template(${pot}.new)
  read_template_texts(${pot}.new new_texts)
  set(old_texts "")
  if(EXISTS ${pot})
    read_template_texts(${pot} old_texts)
  endif()
  if(new_texts STREQUAL old_texts)
    file(REMOVE ${pot}.new)
  else()
    file(RENAME ${pot}.new ${pot})
  endif()
  foreach(language IN LISTS LANGUAGES)
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file ${po_dir}/${language}.po
                            ${pot} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
elseif(MODE STREQUAL "template")
  make_template(${OUT})
else()
  message(FATAL_ERROR "MODE is update or template")
endif()
