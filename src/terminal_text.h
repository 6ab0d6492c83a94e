// What a terminal gets: the tool's own texts in the form that it shows, and
// the names from the file made safe to show, so that they can never drive it.
#pragma once

#include <cstddef>

// The form of everything a terminal gets, as its locale decides.
enum class TerminalForm {
    kCodePage932,  // the bytes as they are: a Shift-JIS terminal, or one that cannot show the texts
    kUtf8,         // UTF-8, as most terminals and every Windows console take it
    kConverted,    // UTF-8 here, converted to the locale's character set on the way out
};

// Takes the user's locale, once, and finds the form that terminals get.
TerminalForm takeTerminalForm();

// Writes a name from the file, code page 932 text, into out as a terminal of
// the given form is to show it, and returns its length: in code page 932 for
// kCodePage932, otherwise in UTF-8. A control character shows as "?"; in
// UTF-8, a byte that begins no character, or a C1 control, as U+FFFD.
std::size_t terminalNameOf(const char* name, TerminalForm form, char* out, std::size_t room);

// Converts UTF-8 text into the locale's character set, with U+FFFD, or "?"
// where the set has not even that, for a character the set lacks, and
// returns the length written to out.
std::size_t convertForLocale(const char* utf8, std::size_t length, char* out, std::size_t room);
