# Makes texts.h from src/texts.txt: every text of the tool as a C string of
# its code page 932 bytes, converted by the build machine's iconv command,
# as a C string of its UTF-8, and as the code page 932 bytes that a
# terminal gets, typed with the kinds of its printf directives (%s, %d) so
# that the compiler checks every call. A line break that terminals alone
# get, \w, is one in both terminal forms and nothing in the first. Every byte
# from 0x80 up is spelled as an escape, so that every compiler reads the
# strings alike and a trail byte 0x5C is never taken for a backslash; line
# breaks become CR LF. The header is rewritten only when it changes; STAMP,
# when given, is touched every time, as the build step's output.
#
# With REFERENCE, a folder, it writes there too the tables of messages,
# terminal lines and error numbers that the manual pages and the players'
# guide are made with (reference.cmake), from the notes in texts.txt.
#
# cmake -DICONV=path -DSOURCE=src/texts.txt -DHEADER=path/texts.h [-DSTAMP=path] [-DREFERENCE=folder] -P texts.cmake

cmake_policy(VERSION 3.25)
foreach(setting ICONV SOURCE HEADER)
    if(NOT DEFINED ${setting})
        message(FATAL_ERROR "texts.cmake needs -D${setting}=...")
    endif()
endforeach()
get_filename_component(folder "${HEADER}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
# The conversions' files, in a folder of their own, removed before any failure.
set(work "${HEADER}.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

macro(stop why)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "${why}")
endmacro()

string(ASCII 1 backslashStandIn)
string(ASCII 9 tab)
string(ASCII 10 lineFeed)
string(ASCII 2 pieceBreak)

# What a C string spells each printable ASCII byte and the tab as, by its
# hex as file(READ ... HEX) gives it: the character, or a short escape.
foreach(value RANGE 32 126)
    if(NOT value EQUAL 34 AND NOT value EQUAL 92)
        math(EXPR byte "${value}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${byte}" 2 -1 byte)
        string(ASCII ${value} printable_${byte})
    endif()
endforeach()
set(printable_22 "\\\"")
set(printable_5c "\\\\")
set(printable_09 "\\t")

# The C string of the bytes given in hex, a literal for each line.
function(c_string hex result)
    set(literals "")
    set(line "")
    set(afterHexEscape FALSE)
    string(REGEX MATCHALL ".." bytes "${hex}")
    foreach(byte IN LISTS bytes)
        if(byte STREQUAL "0a")
            string(APPEND literals "\"${line}\\r\\n\"\n        ")
            set(line "")
            set(afterHexEscape FALSE)
        elseif(DEFINED printable_${byte})
            if(afterHexEscape AND printable_${byte} MATCHES "^[0-9A-Fa-f]$")
                string(APPEND line "\" \"")  # the escape would swallow the digit
            endif()
            string(APPEND line "${printable_${byte}}")
            set(afterHexEscape FALSE)
        else()
            string(TOUPPER "${byte}" byte)
            string(APPEND line "\\x${byte}")
            set(afterHexEscape TRUE)
        endif()
    endforeach()
    if(NOT line STREQUAL "" OR literals STREQUAL "")
        string(APPEND literals "\"${line}\"")
    endif()
    string(STRIP "${literals}" literals)
    set(${result} "${literals}" PARENT_SCOPE)
endfunction()

# The C++ types that a text's printf directives take, in order: a
# const char* for %s, an int for %d; %% takes none.
function(kinds_of text result)
    string(REPLACE "%%" "" directives "${text}")
    string(REGEX MATCHALL "%." directives "${directives}")
    set(kinds "")
    foreach(directive ${directives})
        if(directive STREQUAL "%s")
            list(APPEND kinds "const char*")
        elseif(directive STREQUAL "%d")
            list(APPEND kinds "int")
        else()
            stop("${SOURCE}: ${name}: ${directive} is neither %s, %d nor %%")
        endif()
    endforeach()
    string(REPLACE ";" ", " kinds "${kinds}")
    set(${result} "${kinds}" PARENT_SCOPE)
endfunction()

set(names "")
set(definitions "")

# Turns the text gathered so far under `name` into its two C strings.
macro(finish_text)
    if(DEFINED name)
        if(NOT DEFINED pieces)
            stop("${SOURCE}: ${name} has no text")
        endif()
        string(REPLACE "\\\\" "${backslashStandIn}" text "${pieces}")
        if(text MATCHES "\\\\[^ntwk\"]" OR text MATCHES "\\\\$")
            stop("${SOURCE}: ${name}: only \\n, \\t, \\w, \\k, \\\" and \\\\ may follow a backslash")
        endif()
        string(REPLACE "\\n" "${lineFeed}" text "${text}")
        string(REPLACE "\\t" "${tab}" text "${text}")
        string(REPLACE "\\\"" "\"" text "${text}")
        string(REPLACE "\\w" "${lineFeed}" onTerminal "${text}")
        string(REPLACE "\\w" "" text "${text}")
        # The documents show the tool by its own name, where files get it.
        string(REPLACE "\\k" "kelvaro" shownText "${text}")
        string(REPLACE "\\k" "%s" onTerminal "${onTerminal}")
        string(REPLACE "\\k" "%.0skelvaro" text "${text}")
        string(REPLACE "${backslashStandIn}" "\\" text "${text}")
        string(REPLACE "${backslashStandIn}" "\\" onTerminal "${onTerminal}")
        file(WRITE "${work}/${name}.utf8" "${text}")
        file(WRITE "${work}/${name}.terminal.utf8" "${onTerminal}")
        foreach(form "" ".terminal")
            execute_process(COMMAND "${ICONV}" -f UTF-8 -t CP932
                            INPUT_FILE "${work}/${name}${form}.utf8" OUTPUT_FILE "${work}/${name}${form}.cp932"
                            RESULT_VARIABLE failed ERROR_VARIABLE why)
            if(failed)
                stop("${SOURCE}: ${name} has no code page 932 form: ${why}")
            endif()
        endforeach()
        string(REPLACE "${backslashStandIn}" "\\" text_${entry} "${shownText}")
        kinds_of("${onTerminal}" kinds)
        if(DEFINED kindsOf_${name} AND NOT kindsOf_${name} STREQUAL kinds)
            stop("${SOURCE}: ${name} takes other arguments on one platform than on the other")
        endif()
        set(kindsOf_${name} "${kinds}")
        file(READ "${work}/${name}.cp932" codePage932 HEX)
        file(READ "${work}/${name}.terminal.utf8" utf8 HEX)
        file(READ "${work}/${name}.terminal.cp932" codePage932OnTerminal HEX)
        file(REMOVE "${work}/${name}.utf8" "${work}/${name}.cp932" "${work}/${name}.terminal.utf8"
                    "${work}/${name}.terminal.cp932")
        c_string("${codePage932}" codePage932)
        c_string("${utf8}" utf8)
        c_string("${codePage932OnTerminal}" codePage932OnTerminal)
        set(definition "inline constexpr Text<${kinds}> ${name} = {\n    ${codePage932},\n    ${utf8},\n    ${codePage932OnTerminal},\n};\n")
        if(platform STREQUAL "windows")
            set(definition "#if defined(_WIN32)\n${definition}#endif\n")
        elseif(platform STREQUAL "posix")
            set(definition "#if !defined(_WIN32)\n${definition}#endif\n")
        endif()
        string(APPEND definitions "\n${definition}")
        list(FIND names ${name} known)
        if(known EQUAL -1)
            list(APPEND names ${name})
        endif()
        unset(pieces)
    endif()
endmacro()

file(READ "${SOURCE}" source)
set(lineNumber 0)
while(NOT source STREQUAL "")
    string(FIND "${source}" "\n" end)
    if(end EQUAL -1)
        set(line "${source}")
        set(source "")
    else()
        string(SUBSTRING "${source}" 0 ${end} line)
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${source}" ${next} -1 source)
    endif()
    math(EXPR lineNumber "${lineNumber} + 1")
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line MATCHES "^[ \t]*$" OR line MATCHES "^#")
        continue()
    elseif(line MATCHES "^(k[A-Za-z0-9]+)( (posix|windows))?$")
        set(nextName "${CMAKE_MATCH_1}")
        set(nextPlatform "${CMAKE_MATCH_3}")
        finish_text()
        set(name "${nextName}")
        set(platform "${nextPlatform}")
        set(entry "${name}.${platform}")
        set(noteKey "")
    elseif(line MATCHES "^code(( [0-9]+)+)$")
        string(STRIP "${CMAKE_MATCH_1}" numbers)
        finish_text()
        unset(name)
        string(REPLACE " " "_" entry "code.${numbers}")
        set(numbers_${entry} "${numbers}")
        list(APPEND codes "${entry}")
        set(noteKey "")
    elseif(line MATCHES "^[ \t]+(message|line|en|ja)( (posix|windows))?[ \t]+\"(.*)\"[ \t]*$" AND DEFINED entry)
        set(noteKey "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
        set(note_${entry}_${noteKey} "${CMAKE_MATCH_4}")
        if(CMAKE_MATCH_1 STREQUAL "message" OR CMAKE_MATCH_1 STREQUAL "line")
            list(APPEND documented "${entry}")
            set(kind_${entry} "${CMAKE_MATCH_1}")
        endif()
    elseif(line MATCHES "^[ \t]+args(( \"[^\"]*\")+)[ \t]*$" AND DEFINED name)
        string(REGEX MATCHALL "\"[^\"]*\"" quoted "${CMAKE_MATCH_1}")
        string(REPLACE "\"" "" args_${entry} "${quoted}")
        set(noteKey "")
    elseif(line MATCHES "^[ \t]+only posix$" AND DEFINED name)
        set(onlyPosix_${entry} TRUE)
        set(noteKey "")
    elseif(line MATCHES "^[ \t]+\"(.*)\"[ \t]*$" AND NOT noteKey STREQUAL "")
        # A note's pieces are joined; the players' guide keeps each on a line.
        string(APPEND note_${entry}_${noteKey} "${pieceBreak}${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]+\"(.*)\"[ \t]*$" AND DEFINED name)
        string(APPEND pieces "${CMAKE_MATCH_1}")
    else()
        stop("${SOURCE}:${lineNumber}: neither a name, a quoted line, a note nor a comment")
    endif()
endwhile()
finish_text()

set(list "")
foreach(each ${names})
    string(APPEND list "    {\"${each}\", ${each}.codePage932, ${each}.utf8, ${each}.codePage932OnTerminal},\n")
endforeach()

file(WRITE "${HEADER}.new" "// Made by cmake/texts.cmake from src/texts.txt, where the texts are written
// and explained: edit them there.
#pragma once

// A text of the tool in each of its forms, each a printf format whose line
// breaks are CR LF: the code page 932 bytes that files and pipes get, the
// same text in UTF-8 as terminals get it, and in code page 932 as a
// Shift-JIS terminal gets it; a terminal's forms may break a line more.
// Arguments are the types its directives take, in order, to which the
// printing functions hold every call.
template <typename... Arguments>
struct Text {
    const char* codePage932;
    const char* utf8;
    const char* codePage932OnTerminal;
};
${definitions}
struct NamedText {
    const char* name;
    const char* codePage932;
    const char* utf8;
    const char* codePage932OnTerminal;
};

// Every text above, for what must go through them all.
inline constexpr NamedText kAllTexts[] = {
${list}};
")
# Only a header that changed makes its users build again.
file(COPY_FILE "${HEADER}.new" "${HEADER}" ONLY_IF_DIFFERENT)
file(REMOVE "${HEADER}.new")
file(REMOVE_RECURSE "${work}")
if(DEFINED REFERENCE)
    include("${CMAKE_CURRENT_LIST_DIR}/reference.cmake")
    write_reference("${REFERENCE}")
endif()
if(DEFINED STAMP)
    file(TOUCH "${STAMP}")
endif()
