# Makes a document from its template: the tables that texts.cmake wrote
# from texts.txt go in at @KELVARO_MESSAGES@, @KELVARO_TERMINAL_LINES@ and
# @KELVARO_ERROR_NUMBERS@, the release's version and date at
# @PROJECT_VERSION@ and @KELVARO_DATE@. FORM is en, ja or guide; the guide
# gets CR LF line ends, as Notepad shows them.
#
# cmake -DREFERENCE=folder -DFORM=en|ja|guide -DTEMPLATE=path -DOUTPUT=path
#       -DPROJECT_VERSION=version -DKELVARO_DATE=date -P pages.cmake

foreach(setting REFERENCE FORM TEMPLATE OUTPUT PROJECT_VERSION KELVARO_DATE)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "pages.cmake needs -D${setting}=...")
    endif()
endforeach()
set(suffix roff)
if(FORM STREQUAL "guide")
    set(suffix txt)
endif()
file(READ "${REFERENCE}/messages.${FORM}.${suffix}" KELVARO_MESSAGES)
file(READ "${REFERENCE}/lines.${FORM}.${suffix}" KELVARO_TERMINAL_LINES)
file(READ "${REFERENCE}/codes.${FORM}.${suffix}" KELVARO_ERROR_NUMBERS)
# Each table ends its last line; the template's own line end follows it.
foreach(table KELVARO_MESSAGES KELVARO_TERMINAL_LINES KELVARO_ERROR_NUMBERS)
    string(REGEX REPLACE "\n$" "" ${table} "${${table}}")
endforeach()
# Whole, so that the tables' own lines get the guide's line ends too.
file(READ "${TEMPLATE}" document)
string(CONFIGURE "${document}" document @ONLY)
if(FORM STREQUAL "guide")
    string(REPLACE "\n" "\r\n" document "${document}")
endif()
file(WRITE "${OUTPUT}" "${document}")
