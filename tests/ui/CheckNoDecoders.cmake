# Fails when PROGRAM names among the libraries it needs (its dynamic
# section's NEEDED entries) one that decodes scans or reads their pages:
# Poppler, qpdf, DjVuLibre, libtiff, Tesseract or Leptonica. Those belong to the
# page program alone.
execute_process(COMMAND readelf --dynamic --wide ${PROGRAM}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "${PROGRAM} names no library it needs; readelf's output changed?")
endif()
foreach(entry IN LISTS needed)
  if(entry MATCHES "libpoppler|libqpdf|libdjvulibre|libtiff|libtesseract|liblept")
    message(FATAL_ERROR "${PROGRAM} links a decoder: ${entry}")
  endif()
endforeach()
list(LENGTH needed count)
message(STATUS "${PROGRAM} needs ${count} libraries, none of them a decoder")
