// The one command-line argument: the percentage, 0 to 255.
#pragma once

enum class RatioArgument { kAccepted, kNotANumber, kOutOfRange };

// Reads the percentage from the argument's leading run of decimal digits and
// ignores what follows. The first byte must be a digit; a value above 255 is
// out of range however many digits it has. Sets ratioPercent only when the
// argument is accepted.
RatioArgument parseRatioArgument(const char* argument, int& ratioPercent);
