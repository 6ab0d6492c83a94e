// The one command-line argument: the percentage, 0 to 255, or one of the
// three options that ask about the tool itself.
#pragma once

enum class RatioArgument { kAccepted, kNotANumber, kOutOfRange };

enum class Option { kNone, kHelp, kVersion };

// Which option the argument is, exactly as written: --help or -h, --version;
// kNone for anything else, which is then read as the percentage.
Option optionOf(const char* argument);

// Reads the percentage from the argument's leading run of decimal digits and
// ignores what follows. The first byte must be a digit; a value above 255 is
// out of range however many digits it has. Sets ratioPercent only when the
// argument is accepted.
RatioArgument parseRatioArgument(const char* argument, int& ratioPercent);
