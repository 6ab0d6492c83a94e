// Every text of the tool as the tests expect it, written out once as its code
// page 932 bytes in hex, independent of the forms the build makes, in one
// table keyed by the typed texts that the build makes: a test names the
// tool's own text, and the compiler holds the arguments it fills in to the
// types that the text takes. Each is a printf format, as the tool has it,
// with CR LF line breaks; the UTF-8 form is made from those bytes by the
// tests' own converter.
#pragma once

#include <cstddef>
#include <string>

#include "texts.h"

struct ExpectedText {
    const void* text;  // the tool's text, as the build made it
    const char* name;  // the tool's own name for it
    const char* codePage932Hex;
};

// All of them.
extern const ExpectedText kExpectedTexts[];
extern const std::size_t kExpectedTextCount;

// What files and pipes get, what UTF-8 terminals get, and what Shift-JIS
// terminals get.
enum class Form { kCodePage932, kUtf8, kCodePage932OnTerminal };

// The bytes that hex spells, two digits a byte, spaces between them ignored;
// a "|" is a line break that terminals alone get: CR LF on a terminal,
// nothing elsewhere; a "~" is the tool's name in a hint that names a
// command, its argument on a terminal and kelvaro elsewhere.
std::string bytesOfHex(const char* hex, bool onTerminal = false);

// The expected form of the text whose address is given, filled in with its
// printf arguments; expected() below is the typed way in.
std::string filledIn(const void* text, Form form, ...);

// The type that the text's directive takes, never one made up from the call.
template <typename Type>
struct Given {
    using type = Type;
};

// The tool's text as the tests expect it: in the form given, as what files
// and pipes get (cp932) or as what a UTF-8 terminal gets (utf8).
template <typename... Arguments>
std::string expected(const Text<Arguments...>& text, Form form,
                     typename Given<Arguments>::type... arguments) {
    return filledIn(&text, form, arguments...);
}
template <typename... Arguments>
std::string cp932(const Text<Arguments...>& text, typename Given<Arguments>::type... arguments) {
    return filledIn(&text, Form::kCodePage932, arguments...);
}
template <typename... Arguments>
std::string utf8(const Text<Arguments...>& text, typename Given<Arguments>::type... arguments) {
    return filledIn(&text, Form::kUtf8, arguments...);
}

// The file's names, as the messages give them unless told otherwise.
inline constexpr char kFileName[] = "MONSTERS.DBS";
inline constexpr char kKeptName[] = "MONSTERS.DBS.orig";
inline constexpr char kTemporaryName[] = "MONSTERS.DBS.orig.tmp";
inline constexpr char kJournalName[] = "MONSTERS.DBS.journal";

// How a hint that names a command names the tool started by a path that
// is longer than it may show, as the tests start it.
inline constexpr char kToolName[] = "kelvaro";

// The kept original's name beside the file of that name.
std::string keptNameOf(const char* name);

// What a run writes of several texts together: what the tool is about to do
// and its question, without and with the two line breaks after any answer;
// the same for a restore, at a percentage of the original other than 100
// where one is given.
std::string prompt(int percent, Form form = Form::kCodePage932, const char* name = kFileName);
std::string answeredPrompt(int percent, Form form = Form::kCodePage932, const char* name = kFileName);
std::string answeredRestorePrompt(Form form = Form::kCodePage932);
std::string answeredRestorePrompt(int percent, Form form = Form::kCodePage932);

// What the terminal shows of a change's question: the lines of prompt(), in
// UTF-8, with the line that says where the original is, or is to be, after
// the one that urges a backup.
enum class Original { kNotTold, kKeptNow, kKeptBefore };
std::string promptOnTerminal(int percent, Original original, const char* name = kFileName);
std::string answeredPromptOnTerminal(int percent, Original original, const char* name = kFileName);
