/*
 * Sorts the command line in one pass and decides afterwards. readArguments notes options, the
 * first refused argument, the percentage and the ignored rest, and settles the request only after
 * the loop, so that the order of options does not matter. The percentage then goes to
 * parseRatioArgument, which writes its result only on success. The last functions serve the
 * messages, with arguments as typed, in code page 932 and in buffers of kArgumentRoom bytes.
 */
#include "argument.h"

#include <cstring>

namespace {

// ASCII digits only, whatever the locale, and defined for negative char values too.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExactly(const char* text, const char* expected) {
    return std::strcmp(text, expected) == 0;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "--" and more, or "-" and a letter: no percentage, but a mistyped option, such as --dry-rum or -v.
bool looksLikeAnOption(const char* argument) {
    // "-5" is no option by this test, so it is taken for the percentage and refused as not a
    // number. For "-" alone, argument[1] is the terminator, so the read stays inside the string.
    return argument[0] == '-' && (argument[1] == '-' || isAsciiLetter(argument[1]));
}

enum class Option { kNone, kHelp, kVersion, kDryRun, kRestore, kNoBackup };

Option optionOf(const char* argument) {
    if (isExactly(argument, "--help") || isExactly(argument, "-h") || isExactly(argument, "/?"))
        return Option::kHelp;
    if (isExactly(argument, "--version")) return Option::kVersion;
    if (isExactly(argument, "--dry-run") || isExactly(argument, "-n")) return Option::kDryRun;
    if (isExactly(argument, "--restore")) return Option::kRestore;
    if (isExactly(argument, "--no-backup")) return Option::kNoBackup;
    return Option::kNone;
}

}  // namespace

ArgumentProblem readArguments(int count, const char* const* arguments, Arguments& read) {
    read = Arguments{Request::kChange, false, false, 0, {nullptr, 0}, {nullptr, 0}, 0, {}};
    bool help = false;
    bool version = false;
    bool restore = false;
    bool optionsEnded = false;
    for (int i = 0; i < count; ++i) {
        const char* argument = arguments[i];
        // Only the first "--" is dropped. A second one comes after the options have ended and
        // counts as a plain argument.
        if (!optionsEnded && isExactly(argument, "--")) {
            optionsEnded = true;
            continue;
        }
        switch (optionsEnded ? Option::kNone : optionOf(argument)) {
        case Option::kHelp: help = true; break;
        case Option::kVersion: version = true; break;
        case Option::kDryRun: read.preview = true; break;
        case Option::kRestore: restore = true; break;
        case Option::kNoBackup: read.noBackup = true; break;
        case Option::kNone:
            if (!optionsEnded && looksLikeAnOption(argument)) {
                // The loop goes on after a refusal, since a later --help or --version still wins.
                if (read.refused.text == nullptr) read.refused = {argument, i};
            } else if (read.percentage.text == nullptr) {
                read.percentage = {argument, i};
            } else {
                // With six ignored arguments, four are stored and ignoredCount becomes 6, from
                // which ignoredAsTyped knows that some were left out.
                if (read.ignoredCount < kToldIgnored) read.ignored[read.ignoredCount] = {argument, i};
                ++read.ignoredCount;
            }
            break;
        }
    }
    if (help || version) {
        read.request = help ? Request::kHelp : Request::kVersion;
        return ArgumentProblem::kNone;
    }
    // Tested before the missing percentage, so "--dry-rum" alone is refused by name rather than
    // answered with the usage.
    if (read.refused.text != nullptr) return ArgumentProblem::kNoSuchOption;
    read.request = restore ? Request::kRestore : Request::kChange;
    if (read.percentage.text == nullptr) {
        // The original as it was kept, or, for a change, the usage.
        read.ratioPercent = 100;
        if (!restore) read.request = Request::kUsage;
        return ArgumentProblem::kNone;
    }
    switch (parseRatioArgument(read.percentage.text, read.ratioPercent)) {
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
    // "0050%" gives 0, 0, 5, 50 and stops at the "%". "300" gives 3, 30, 300 and is refused. The
    // value is at most 255 before each step, so it never passes 2559.
    for (const char* digit = argument; isDigit(*digit); ++digit) {
        value = value * 10 + (*digit - '0');
        if (value > 255) {
            return RatioArgument::kOutOfRange;
        }
    }
    ratioPercent = value;
    return RatioArgument::kAccepted;
}

// "50" and "50%" give false, "50%%" and "50x" give true.
bool hasMoreThanItsNumber(const char* argument) {
    const char* rest = argument;
    while (isDigit(*rest)) ++rest;
    return *rest != '\0' && !isExactly(rest, "%");
}

bool argumentAsTyped(const GivenArgument& argument, char (&typed)[kArgumentRoom]) {
    return argumentInCodePage932(argument.place + 1, argument.text, typed);
}

// Leaves list terminated in every case; with nothing ignored it is empty.
void ignoredAsTyped(const Arguments& arguments, char (&list)[kArgumentRoom]) {
    constexpr char kMore[] = " ...";
    std::size_t used = 0;
    list[0] = '\0';
    bool all = arguments.ignoredCount <= kToldIgnored;
    int told = all ? arguments.ignoredCount : kToldIgnored;
    for (int i = 0; i < told; ++i) {
        char typed[kArgumentRoom];
        bool whole = argumentAsTyped(arguments.ignored[i], typed);
        std::size_t length = std::strlen(typed);
        std::size_t separator = used == 0 ? 0 : 1;
        // Each with room after it for what says that more came.
        if (!whole || used + separator + length + sizeof kMore > sizeof list) {
            // An argument that was cut or does not fit is left out whole, unless it is the first:
            // then a part of it is shown rather than " ..." alone.
            all = false;
            if (used == 0) {
                // The first alone, cut at a whole character.
                std::size_t part = 0;
                while (part < length) {
                    std::size_t next = part + codePage932LengthOf(static_cast<unsigned char>(typed[part]));
                    if (next + sizeof kMore > sizeof list) break;
                    part = next;
                }
                // Copies no terminator; all is false here, so the final copy of kMore brings it.
                std::memcpy(list, typed, part);
                used = part;
            }
            break;
        }
        if (separator != 0) list[used++] = ' ';
        // The copied terminator is not counted in used, so the next separator overwrites it.
        std::memcpy(list + used, typed, length + 1);
        used += length;
    }
    // Fits because the checks above kept sizeof kMore free, its terminator included.
    if (!all) std::memcpy(list + used, kMore, sizeof kMore);
}

bool beginsWithFullWidthDigit(const char (&typed)[kArgumentRoom]) {
    // ０ to ９: 82 4F to 82 58 in code page 932.
    auto lead = static_cast<unsigned char>(typed[0]);
    // In a one-byte text this is the terminator, 0, which lies below 0x4F.
    auto trail = static_cast<unsigned char>(typed[1]);
    return lead == 0x82 && trail >= 0x4F && trail <= 0x58;
}
