# Runs lupdate over the window's sources into a copy of a translation, and
# fails when any text the window shows has no finished translation there.
#   cmake -DLUPDATE=... -DTS=... -DWORK=... -DSOURCES=a|b|c -DOPTIONS=x|y -P CheckTranslations.cmake
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" options "${OPTIONS}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${TS}" NAME)
set(copy "${WORK}/${name}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" ${options} ${sources} -ts "${copy}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}${errors}")
endif()
message(STATUS "${output}")
file(READ "${copy}" text)
string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${text}")
list(LENGTH unfinished unfinishedCount)
if(unfinishedCount GREATER 0)
  message(FATAL_ERROR "${name}: ${unfinishedCount} text(s) the window shows have no finished "
    "translation; bring it up to date with "
    "`cmake --build --preset release --target update_translations` and translate them "
    "(see ${copy})")
endif()
