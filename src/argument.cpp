#include "argument.h"

#include <cstring>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Option optionOf(const char* argument) {
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) return Option::kHelp;
    if (std::strcmp(argument, "--version") == 0) return Option::kVersion;
    return Option::kNone;
}

RatioArgument parseRatioArgument(const char* argument, int& ratioPercent) {
    if (!isDigit(argument[0])) {
        return RatioArgument::kNotANumber;
    }
    // Stop counting past 255 so that no number of digits can wrap around.
    int value = 0;
    for (const char* digit = argument; isDigit(*digit); ++digit) {
        value = value * 10 + (*digit - '0');
        if (value > 255) {
            return RatioArgument::kOutOfRange;
        }
    }
    ratioPercent = value;
    return RatioArgument::kAccepted;
}
