# The check of the translation file, run by CTest (translations_complete):
#   1. it is what lupdate makes of the sources now: no text of the windows is
#      missing from it and none it holds has gone from them;
#   2. every text in it is translated: lrelease finds nothing unfinished.
#
# cmake -DLUPDATE=... -DLRELEASE=... -DTS_FILE=... -DSOURCES_LIST=... -DINCLUDE_DIR=...
#       -DLUPDATE_OPTIONS=... -DWORK_DIR=... -P Check_Translations.cmake

file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(ts_name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${ts_name}")
file(COPY_FILE "${TS_FILE}" "${copy}")

execute_process(
  COMMAND "${LUPDATE}" "@${SOURCES_LIST}" -I "${INCLUDE_DIR}" ${LUPDATE_OPTIONS} -ts "${copy}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}${errors}")
endif()
if(errors)
  # lupdate's warnings: a tr() it cannot place, a text it cannot read.
  message(FATAL_ERROR "lupdate warns about the sources:\n${errors}")
endif()
file(READ "${TS_FILE}" committed)
file(READ "${copy}" updated)
if(NOT committed STREQUAL updated)
  message(FATAL_ERROR
    "${TS_FILE} is not up to date with the sources (lupdate: ${output}).\n"
    "Run `cmake --build <build> --target update_translations`, translate what is new "
    "and commit the file.")
endif()

execute_process(
  COMMAND "${LRELEASE}" -compress "${TS_FILE}" -qm "${WORK_DIR}/check.qm"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed (${status}):\n${output}${errors}")
endif()
string(REGEX MATCH "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)"
       counts "${output}")
if(NOT counts)
  message(FATAL_ERROR "lrelease said nothing of the translations:\n${output}${errors}")
endif()
set(finished ${CMAKE_MATCH_2})
set(unfinished ${CMAKE_MATCH_3})
if(NOT unfinished EQUAL 0 OR output MATCHES "untranslated")
  message(FATAL_ERROR "${ts_name} has texts without their translation:\n${output}")
endif()
message(STATUS "${ts_name}: ${finished} texts, all translated")
