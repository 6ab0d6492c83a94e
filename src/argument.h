// The command line: the percentage, 0 to 255, and the options, each a whole
// argument wherever it stands; and the arguments as they were typed.
#pragma once

#include "platform/characters.h"

// What the command line asks for.
enum class Request {
    kChange,   // kelvaro 50: rescale the file, a percentage of the values now
    kRestore,  // --restore [50]: the kept original back, at a percentage of its values
    kHelp,     // --help, -h or /?, which win over everything else
    kVersion,  // --version, which wins over everything but the help
    kUsage,    // no percentage for a change: the usage, and no change
};

// What is wrong with the command line, if anything.
enum class ArgumentProblem {
    kNone,
    kNotANumber,    // the percentage does not begin with a digit
    kOutOfRange,    // the percentage is above 255
    kNoSuchOption,  // an argument that begins with "--", or "-" and a letter, is no option
};

// How many of the arguments after the percentage, which are ignored, are
// told of.
constexpr int kToldIgnored = 4;

// An argument as the system gave it, null where there is none, and its
// place, by which Windows reads it again as it was typed.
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

// Reads the arguments after the program's name. The percentage is the first
// argument that is no option; later ones are ignored. An argument that looks
// like an option and is none is refused wherever it stands, unless --help or
// --version wins; after "--" every argument is taken as no option.
ArgumentProblem readArguments(int count, const char* const* arguments, Arguments& read);

enum class RatioArgument { kAccepted, kNotANumber, kOutOfRange };

// Reads the percentage from the argument's leading run of decimal digits and
// ignores what follows. The first byte must be a digit; a value above 255 is
// out of range however many digits it has. Sets ratioPercent only when the
// argument is accepted.
RatioArgument parseRatioArgument(const char* argument, int& ratioPercent);

// True when the argument has more than its leading digits, other than a
// lone "%": the number taken from it is then worth telling.
bool hasMoreThanItsNumber(const char* argument);

// The argument as it was typed, in code page 932, cut to the room. Returns
// false where it was cut.
bool argumentAsTyped(const GivenArgument& argument, char (&typed)[kArgumentRoom]);

// The arguments ignored after the percentage, as typed, a space between
// each, as many as fit whole, and " ..." after them where any was left out
// or cut; where not even the first fits, as much of it as does.
void ignoredAsTyped(const Arguments& arguments, char (&list)[kArgumentRoom]);

// True when an argument as typed begins with a full-width digit, as a
// number typed with the input method on does.
bool beginsWithFullWidthDigit(const char (&typed)[kArgumentRoom]);
