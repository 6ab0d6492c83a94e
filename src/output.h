// The one way out for everything the tool writes. Which to take:
//   printMessage                  a message, on standard error, which files and pipes get too
//   printMessageOnArgument        the same, whose %s is an argument as typed
//   printMessageAndOnTheTerminal  the same, and on the terminal where standard error is elsewhere
//   printOnTheTerminal            a line for the player alone, on the terminal keys are read from
//   printHint                     what to do after a failure, on standard error where it is a terminal
//   printForPeople                the help or the version, on standard output
//   printReport                   a line of the report, on standard output
// Files and pipes get code page 932 as it is, the report in blocks of 512
// bytes; a terminal gets lines in its characters. "The terminal" is the one
// keys are read from.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/characters.h"
#include "platform/standard_streams.h"
#include "texts.h"

// Before anything is written: finds out what each standard stream is.
void setupOutput();

// A file that no standard stream may lead into, as `kelvaro 50 > MONSTERS.DBS`
// would: told by its name, or where entry is given by its identity.
struct GuardedFile {
    const char* name;
    const FileEntry* entry;
};

// False where a stream leads into one of the files, which then gets nothing
// more; the message goes where a person sees it, refused to the file's name.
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

struct TextForms {
    const char* codePage932;
    const char* utf8;
    const char* codePage932OnTerminal;
};

void printForms(Destination where, TextForms text, ...);

// The types that a text's directives take, never deduced from the call, so
// that a call whose arguments do not match its text does not compile.
template <typename Type>
struct Exactly {
    using type = Type;
};

template <Destination where>
struct Printer {
    template <typename... Arguments>
    void operator()(Text<Arguments...> text, typename Exactly<Arguments>::type... arguments) const {
        printForms(where, {text.codePage932, text.utf8, text.codePage932OnTerminal}, arguments...);
    }
};

inline constexpr Printer<Destination::kStandardError> printMessage{};

// As printMessage, whose %s is an argument as typed: to a terminal as
// textForTerminal shows it.
void printMessageOnArgument(Text<const char*> text, const char* typed);

inline constexpr Printer<Destination::kStandardErrorAndTerminal> printMessageAndOnTheTerminal{};

inline constexpr Printer<Destination::kTerminalAlone> printOnTheTerminal{};

inline constexpr Printer<Destination::kStandardErrorOnATerminal> printHint{};

// Where the help follows the locale, in its characters with LF line ends,
// into a file or a pipe too; otherwise as the report.
inline constexpr Printer<Destination::kStandardOutputForPeople> printForPeople{};

inline constexpr Printer<Destination::kReport> printReport{};

// So that the widest line that shows an argument fits 79 columns.
constexpr std::size_t kArgumentColumns = 30;

// An argument as typed, for a terminal: cut to kArgumentColumns with "...",
// its control characters as "?". Valid until the next call.
const char* textForTerminal(const char* codePage932);

// A name from the file for the report: on a terminal its control characters
// as "?", so that the file can never drive the terminal. Valid until the next call.
constexpr std::size_t kLongestName = 48;
const char* nameForReport(const char* name);

// Writes what is held back of the report: 0, also for a closed pipe, or the
// error of the first write that failed, after which nothing more is written.
int flushReport();
