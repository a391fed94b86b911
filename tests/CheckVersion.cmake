# Fails unless every place that states the project's version states the one
# CMake gives it: both programs' --version, both manual pages, the metainfo's
# release (when the window is built), and the upstream part of the Debian changelog's newest entry.
#   cmake -DVERSION=1.0.0 -DPROGRAMS=a|b -DMANUALS=a|b -DMETAINFO=... -DCHANGELOG=... -P CheckVersion.cmake
string(REPLACE "|" ";" programs "${PROGRAMS}")
string(REPLACE "|" ";" manuals "${MANUALS}")
set(disagreements "")

foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  execute_process(COMMAND "${program}" --version
    OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT said STREQUAL "${name} ${VERSION}")
    string(APPEND disagreements "\n  ${name} --version says \"${said}\"")
  endif()
endforeach()

foreach(manual IN LISTS manuals)
  file(STRINGS "${manual}" heading REGEX "^\\.TH ")
  if(NOT heading MATCHES "\"Quillory ${VERSION}\"")
    string(APPEND disagreements "\n  ${manual}: ${heading}")
  endif()
endforeach()

if(METAINFO)
  file(READ "${METAINFO}" metainfo)
  string(REGEX MATCH "<release version=\"[^\"]*\"" release "${metainfo}")
  if(NOT release STREQUAL "<release version=\"${VERSION}\"")
    string(APPEND disagreements "\n  ${METAINFO}: ${release}")
  endif()
endif()

# Read as text, not as a list of lines, so that a ";" in it stays as it is.
file(READ "${CHANGELOG}" changelog)
string(REGEX MATCH "^[^\n]*" newest "${changelog}")
if(NOT newest MATCHES "^quillory \\(${VERSION}-[0-9A-Za-z.+~]+\\) ")
  string(APPEND disagreements "\n  ${CHANGELOG}: ${newest}")
endif()

if(disagreements)
  message(FATAL_ERROR "The version is ${VERSION} (CMakeLists.txt), but:${disagreements}")
endif()
message(STATUS "Every place says version ${VERSION}")
