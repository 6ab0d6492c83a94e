// What a terminal gets: the tool's texts in the form it shows, and the file's names made safe to show.
#pragma once

#include <cstddef>

// The form of everything a terminal gets, as its locale decides.
enum class TerminalForm {
    kCodePage932,  // the bytes as they are, for a Shift-JIS terminal
    kUtf8,         // UTF-8, as most terminals and every Windows console take it, and where
                   // the locale says nothing, as with no LANG at all; for a terminal of
                   // another set, converted on its way there
};

// Takes the user's locale and finds the form that terminals get.
TerminalForm takeTerminalForm();

// The room text of length bytes takes as a terminal is shown it, with its zero: three bytes a byte.
constexpr std::size_t shownRoomFor(std::size_t length) {
    return length * 3 + 1;
}

// Returns its length. No control reaches the terminal: C0 and DEL show as "?", as in code page 932 does
// a byte that begins no character; in UTF-8 such a byte, and a C1 control, is U+FFFD.
std::size_t terminalNameOf(const char* name, TerminalForm form, char* out, std::size_t room);
