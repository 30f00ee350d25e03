# The check of the desktop files, run by CTest (desktop_files):
#   1. desktop-file-validate finds nothing to say of the desktop entry (no
#      error, warning or hint: one main category, known keys and values);
#   2. update-mime-database takes the type of the problem files without a
#      word, and the database it makes knows the type by its glob, as a kind
#      of JSON;
#   3. the desktop entry opens that type, with the file as its argument.
#
# cmake -DDESKTOP_FILE_VALIDATE=... -DUPDATE_MIME_DATABASE=... -DDESKTOP_FILE=...
#       -DMIME_FILE=... -DWORK_DIR=... -P Check_Desktop_Files.cmake

cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)

execute_process(
  COMMAND "${DESKTOP_FILE_VALIDATE}" "${DESKTOP_FILE}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR output OR errors)
  message(FATAL_ERROR "desktop-file-validate (${status}):\n${output}${errors}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/mime/packages")
file(COPY "${MIME_FILE}" DESTINATION "${WORK_DIR}/mime/packages")
# The folder in the search path, or update-mime-database notes that it is not.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${WORK_DIR}" "XDG_DATA_DIRS=${WORK_DIR}"
          "${UPDATE_MIME_DATABASE}" "${WORK_DIR}/mime"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR output OR errors)
  message(FATAL_ERROR "update-mime-database (${status}):\n${output}${errors}")
endif()

file(READ "${MIME_FILE}" mime)
string(REGEX MATCH "<mime-type type=\"([^\"]+)\"" found "${mime}")
set(type "${CMAKE_MATCH_1}")
if(NOT type)
  message(FATAL_ERROR "${MIME_FILE} names no type")
endif()
file(STRINGS "${WORK_DIR}/mime/globs2" globs)
if(NOT "50:${type}:*.odeproblem" IN_LIST globs)
  message(FATAL_ERROR "the MIME database has no glob *.odeproblem for ${type}:\n${globs}")
endif()
file(STRINGS "${WORK_DIR}/mime/subclasses" subclasses)
if(NOT "${type} application/json" IN_LIST subclasses)
  message(FATAL_ERROR "the MIME database does not take ${type} as JSON:\n${subclasses}")
endif()

file(STRINGS "${DESKTOP_FILE}" entry)
if(NOT "MimeType=${type};" IN_LIST entry)
  message(FATAL_ERROR "${DESKTOP_FILE} does not open ${type}")
endif()
if(NOT "Exec=ode-methods %f" IN_LIST entry)
  message(FATAL_ERROR "${DESKTOP_FILE} does not hand the file to the program")
endif()
