# The release's version, date and time, stated once, in the first entry of
# debian/changelog: KELVARO_VERSION, KELVARO_DATE (YYYY-MM-DD) and
# KELVARO_EPOCH, the release's time in seconds since 1970, UTC.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS debian/changelog)
file(STRINGS debian/changelog release LIMIT_COUNT 1)
file(STRINGS debian/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT release MATCHES "^kelvaro \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)"
   OR NOT trailer MATCHES ", ([0-9][0-9]) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([0-9]+) ")
    message(FATAL_ERROR "debian/changelog: no version and date in its first entry")
endif()
string(REGEX MATCH "\\(([0-9.]+)\\)" _ "${release}")
set(KELVARO_VERSION ${CMAKE_MATCH_1})
string(REGEX MATCH ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) " _
             "${trailer}")
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(clock ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
    set(month "0${month}")
endif()
set(KELVARO_DATE "${year}-${month}-${day}")
# The release's time in seconds since 1970, UTC (the changelog gives +0000),
# counted from its date as civil calendars count days: for what the build
# stamps with a time, the same in every build of one release.
if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
    math(EXPR m "${month} + 9")
else()
    set(y ${year})
    math(EXPR m "${month} - 3")
endif()
list(GET clock 0 hours)
list(GET clock 1 minutes)
list(GET clock 2 seconds)
math(EXPR days "(${y} / 400) * 146097 + (${y} % 400) * 365 + (${y} % 400) / 4 - (${y} % 400) / 100
                + (153 * ${m} + 2) / 5 + ${day} - 1 - 719468")
math(EXPR KELVARO_EPOCH "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds}")
