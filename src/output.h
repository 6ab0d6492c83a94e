// The one way out for everything the tool writes. Which to take:
//   printMessage                  a message, on standard error, which files and pipes get too
//   printMessageOnArgument        the same, whose %s is an argument as typed
//   printMessageAndOnTheTerminal  a message the player must see as it comes, as the question:
//                                 on standard error, and on the terminal where that is elsewhere
//   printOnTheTerminal            a line for the player alone, on the terminal keys are read from
//   printHint                     what to do after a failure, on standard error where it is a terminal
//   printForPeople                the help or the version, on standard output
//   printReport                   a line of the report, on standard output
// To a file or a pipe each stream gets the code page 932 bytes as they are,
// the report in whole blocks of 512 bytes; to a character device line by
// line; to a terminal or console line by line too, in the characters that it
// shows. "The terminal" is always the one keys are read from.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/characters.h"
#include "platform/standard_streams.h"
#include "texts.h"

// Finds out what each standard stream is; called before anything is written,
// and again after a stream has been pointed elsewhere.
void setupOutput();

// A file that no standard stream may lead into, as `kelvaro 50 >
// MONSTERS.DBS` would have it: told by its name, found without opening it,
// or, where entry is given, by the file's identity, whatever names it has.
struct GuardedFile {
    const char* name;
    const FileEntry* entry;
};

// True when neither standard output nor standard error leads into any of
// the files. Otherwise each stream that does gets nothing more, so that no
// message goes into one of them either; the message that says why the run
// stops goes where a person sees it, refused is set to the name of the file
// it names, where given, and the result is false.
bool streamsStayOutOf(std::initializer_list<GuardedFile> files, const char** refused = nullptr);

// Where a text goes.
enum class Destination {
    kStandardError,
    kStandardErrorAndTerminal,  // and the terminal keys are read from, where that is elsewhere
    kTerminalAlone,             // the terminal keys are read from
    kStandardErrorOnATerminal,  // nowhere when standard error is a file or a pipe
    kStandardOutputForPeople,   // the help and the version
    kReport,                    // the report, on standard output
};

// What the printing below takes of a text: its printf forms.
struct TextForms {
    const char* codePage932;
    const char* utf8;
    const char* codePage932OnTerminal;
};

// Fills in a text's printf forms with the arguments that follow and writes
// it where it goes.
void printForms(Destination where, TextForms text, ...);

// The type that a text's directive takes, as the text has it, never made
// up from the call: so that a call whose arguments do not match its text
// does not compile.
template <typename Type>
struct Exactly {
    using type = Type;
};

// Prints one of the tool's texts, a printf format, with its arguments.
template <Destination where>
struct Printer {
    template <typename... Arguments>
    void operator()(Text<Arguments...> text, typename Exactly<Arguments>::type... arguments) const {
        printForms(where, {text.codePage932, text.utf8, text.codePage932OnTerminal}, arguments...);
    }
};

// Writes a message to standard error at once.
inline constexpr Printer<Destination::kStandardError> printMessage{};

// Writes a message to standard error at once, as printMessage does, whose %s
// is an argument as typed, code page 932 text of less than kArgumentRoom
// bytes: as it is to a file or a pipe, as textForTerminal shows it to a
// terminal.
void printMessageOnArgument(Text<const char*> text, const char* typed);

// Writes a message that a person must see as it comes: to standard error, as
// printMessage does, and to the terminal that keys are read from, when
// standard error is not that terminal.
inline constexpr Printer<Destination::kStandardErrorAndTerminal> printMessageAndOnTheTerminal{};

// Writes a line for the person at the terminal that keys are read from, and
// nowhere else: what a file or a pipe can do without.
inline constexpr Printer<Destination::kTerminalAlone> printOnTheTerminal{};

// Writes what to do after a failure, on standard error when it is a
// terminal, where a person reads it; files and pipes do without.
inline constexpr Printer<Destination::kStandardErrorOnATerminal> printHint{};

// Writes the help or the version to standard output, for people: where
// they follow the locale, in its characters with LF line ends, into a file
// or a pipe too; otherwise as the report.
inline constexpr Printer<Destination::kStandardOutputForPeople> printForPeople{};

// Adds one of the tool's texts, with its arguments, to the report.
inline constexpr Printer<Destination::kReport> printReport{};

// The columns that an argument as typed takes at most on a terminal, so
// that the widest line that tells one, of arguments ignored, fits 79.
constexpr std::size_t kArgumentColumns = 30;

// An argument as typed, code page 932 text of less than kArgumentRoom
// bytes, as the terminal that keys are read from is to show it, for
// printOnTheTerminal's %s: cut to kArgumentColumns, with "..." where it was
// cut, and its control characters as "?". Valid until the next call.
const char* textForTerminal(const char* codePage932);

// A name from the file, of at most kLongestName bytes, as the report is to
// show it, for printReport's %s: as it is for a file or a pipe; for a
// terminal, with its control characters shown as "?", so that the file can
// never drive the terminal. Valid until the next call.
constexpr std::size_t kLongestName = 48;
const char* nameForReport(const char* name);

// Writes what is held back of the report. Returns 0 when all of the report
// so far reached standard output, or a closed pipe that stops nothing;
// otherwise the system's error number of the first write that failed, after
// which nothing more was written.
int flushReport();
