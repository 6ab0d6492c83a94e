#include "argument.h"

#include <cstring>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool is(const char* argument, const char* option) {
    return std::strcmp(argument, option) == 0;
}

enum class Option { kNone, kHelp, kVersion, kDryRun, kRestore, kNoBackup };

// Which option the argument is, exactly as written.
Option optionOf(const char* argument) {
    if (is(argument, "--help") || is(argument, "-h") || is(argument, "/?")) return Option::kHelp;
    if (is(argument, "--version")) return Option::kVersion;
    if (is(argument, "--dry-run") || is(argument, "-n")) return Option::kDryRun;
    if (is(argument, "--restore")) return Option::kRestore;
    if (is(argument, "--no-backup")) return Option::kNoBackup;
    return Option::kNone;
}

}  // namespace

ArgumentProblem readArguments(int count, const char* const* arguments, Arguments& read) {
    read = Arguments{Request::kChange, false, false, 0, nullptr, 0};
    bool help = false;
    bool version = false;
    bool restore = false;
    for (int i = 0; i < count; ++i) {
        switch (optionOf(arguments[i])) {
        case Option::kHelp: help = true; break;
        case Option::kVersion: version = true; break;
        case Option::kDryRun: read.preview = true; break;
        case Option::kRestore: restore = true; break;
        case Option::kNoBackup: read.noBackup = true; break;
        case Option::kNone:
            if (read.percentage != nullptr) break;
            read.percentage = arguments[i];
            read.percentageAt = i;
            break;
        }
    }
    if (help || version) {
        read.request = help ? Request::kHelp : Request::kVersion;
        return ArgumentProblem::kNone;
    }
    read.request = restore ? Request::kRestore : Request::kChange;
    if (read.percentage == nullptr) {
        // The original as it was kept, or, for a change, the usage.
        read.ratioPercent = 100;
        if (!restore) read.request = Request::kUsage;
        return ArgumentProblem::kNone;
    }
    switch (parseRatioArgument(read.percentage, read.ratioPercent)) {
    case RatioArgument::kAccepted: break;
    case RatioArgument::kNotANumber: return ArgumentProblem::kNotANumber;
    case RatioArgument::kOutOfRange: return ArgumentProblem::kOutOfRange;
    }
    return ArgumentProblem::kNone;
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

bool hasMoreThanItsNumber(const char* argument) {
    const char* rest = argument;
    while (isDigit(*rest)) ++rest;
    return *rest != '\0' && !is(rest, "%");
}
