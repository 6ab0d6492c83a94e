// The one way out for everything the tool writes. Which to take:
//   printMessage                  a message, on standard error, which files and pipes get too
//   printMessageOnArgument        the same, whose %s is an argument as typed
//   printMessageAndOnTheTerminal  the same, and on the terminal where standard error is elsewhere
//   printOnTheTerminal            a line for the player alone, on the terminal keys are read from
//   printHint                     what to do after a failure, on standard error where it is a terminal
//   printForPeople                the help or the version, on standard output
//   printReport                   a line of the report, on standard output
// Files and pipes get code page 932 as it is, the report in blocks of 512 bytes; a terminal, the one
// keys are read from, gets lines in its characters.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/characters.h"
#include "platform/standard_streams.h"
#include "texts.h"

// Before anything is written: finds out what each standard stream is.
void setupOutput();

// A file no standard stream may lead into, as `> MONSTERS.DBS` would: by name, or by entry's identity.
struct GuardedFile {
    const char* name;
    const FileEntry* entry;
};

// False where a stream leads into one, which then gets nothing; refused names it, and a person is told.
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

// Never deduced from the call, so that arguments that do not match a text's directives do not compile.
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

// As printMessage, whose %s is an argument as typed, shown to a terminal as textForTerminal has it.
void printMessageOnArgument(Text<const char*> text, const char* typed);

inline constexpr Printer<Destination::kStandardErrorAndTerminal> printMessageAndOnTheTerminal{};

inline constexpr Printer<Destination::kTerminalAlone> printOnTheTerminal{};

inline constexpr Printer<Destination::kStandardErrorOnATerminal> printHint{};

// Where the help follows the locale: its characters, LF ends, to files and pipes too; else as the report.
inline constexpr Printer<Destination::kStandardOutputForPeople> printForPeople{};

inline constexpr Printer<Destination::kReport> printReport{};

// So that the widest line that shows an argument fits 79 columns.
constexpr std::size_t kArgumentColumns = 30;

// An argument for a terminal: cut to kArgumentColumns with "...", controls as "?"; until the next call.
const char* textForTerminal(const char* codePage932);

// A name from the file for the report, its controls "?" on a terminal, never to drive it; till the next call.
constexpr std::size_t kLongestName = 48;
const char* nameForReport(const char* name);

// Writes what the report holds back: 0, a closed pipe too, or the first failed write's error; then nothing.
int flushReport();
