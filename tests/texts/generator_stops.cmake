# Runs texts.cmake on a text with no code page 932 form: the run must fail,
# name the text, and leave neither a header nor its work files behind.
# cmake -DICONV=path -DGENERATOR=texts.cmake -DSOURCE=no_form.txt -DFOLDER=path -P generator_stops.cmake
file(REMOVE_RECURSE "${FOLDER}")
execute_process(COMMAND ${CMAKE_COMMAND} -DICONV=${ICONV} -DSOURCE=${SOURCE} -DHEADER=${FOLDER}/texts.h
                        -P ${GENERATOR}
                RESULT_VARIABLE failed ERROR_VARIABLE why)
if(NOT failed)
    message(FATAL_ERROR "a text with no code page 932 form made a header")
endif()
# CMake wraps a long message wherever the path lengthens it: read it as one line.
string(REGEX REPLACE "[ \t\r\n]+" " " said "${why}")
if(NOT said MATCHES "kNoForm has no code page 932 form")
    message(FATAL_ERROR "the failure does not name the text: ${why}")
endif()
file(GLOB left "${FOLDER}/*")
if(left)
    message(FATAL_ERROR "left behind: ${left}")
endif()
