// The command line: the percentage, 0 to 255, and the options, whole arguments anywhere; and as typed.
#pragma once

#include "platform/characters.h"

enum class Request {
    kChange,   // kelvaro 50: rescale the file, a percentage of the values now
    kRestore,  // --restore [50]: the kept original back, at a percentage of its values
    kHelp,     // --help, -h or /?, which win over everything else
    kVersion,  // --version, which wins over everything but the help
    kUsage,    // no percentage for a change: the usage, and no change
};

enum class ArgumentProblem {
    kNone,
    kNotANumber,    // the percentage does not begin with a digit
    kOutOfRange,    // the percentage is above 255
    kNoSuchOption,  // an argument that begins with "--", or "-" and a letter, is no option
};

// How many of the ignored arguments after the percentage are told.
constexpr int kToldIgnored = 4;

// An argument as given, and its place, by which Windows reads it again.
struct GivenArgument {
    const char* text;
    int place;
};

struct Arguments {
    Request request;
    bool preview;              // --dry-run or -n: the report of a change or a restore, and no change
    bool noBackup;             // --no-backup: no original kept by a change
    int ratioPercent;          // with kChange and kRestore; a restore without one puts back 100
    GivenArgument percentage;  // the argument taken for the percentage
    GivenArgument refused;     // with kNoSuchOption, the first such argument
    int ignoredCount;          // the arguments that are no option after the percentage
    GivenArgument ignored[kToldIgnored];  // the first of them
};

// The percentage is the first argument that is no option, later ones ignored; what looks like an option
// and is none is refused wherever it stands, unless --help or --version wins. After "--" none is.
ArgumentProblem readArguments(int count, const char* const* arguments, Arguments& read);

enum class RatioArgument { kAccepted, kNotANumber, kOutOfRange };

// From the leading digits, what follows ignored; above 255 is out of range. Sets ratioPercent if accepted.
RatioArgument parseRatioArgument(const char* argument, int& ratioPercent);

// More than its digits, other than a lone "%": the number taken is worth telling.
bool hasMoreThanItsNumber(const char* argument);

bool argumentAsTyped(const GivenArgument& argument, char (&typed)[kArgumentRoom]);

// The ignored arguments as typed, as many as fit whole, then " ..." where any was left out.
void ignoredAsTyped(const Arguments& arguments, char (&list)[kArgumentRoom]);

// As a number typed with the input method on.
bool beginsWithFullWidthDigit(const char (&typed)[kArgumentRoom]);
