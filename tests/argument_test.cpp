#include <gtest/gtest.h>

#include "argument.h"

namespace {

struct ArgumentCase {
    const char* argument;
    RatioArgument expected;
    int value;  // the percentage, when accepted
};

const ArgumentCase kArguments[] = {
    {"0", RatioArgument::kAccepted, 0},
    {"50", RatioArgument::kAccepted, 50},
    {"255", RatioArgument::kAccepted, 255},
    {"12abc", RatioArgument::kAccepted, 12},
    {"007", RatioArgument::kAccepted, 7},
    {"0x10", RatioArgument::kAccepted, 0},
    {"00000000000000000000000255", RatioArgument::kAccepted, 255},
    {"50 60", RatioArgument::kAccepted, 50},
    {"256", RatioArgument::kOutOfRange, 0},
    {"1000", RatioArgument::kOutOfRange, 0},
    {"99999999999", RatioArgument::kOutOfRange, 0},
    {"4294967346", RatioArgument::kOutOfRange, 0},            // 2^32 + 50
    {"18446744073709551666", RatioArgument::kOutOfRange, 0},  // 2^64 + 50
    {"256abc", RatioArgument::kOutOfRange, 0},
    {"", RatioArgument::kNotANumber, 0},
    {"abc", RatioArgument::kNotANumber, 0},
    {"-5", RatioArgument::kNotANumber, 0},
    {"+5", RatioArgument::kNotANumber, 0},
    {" 5", RatioArgument::kNotANumber, 0},
    {"\x82\x54", RatioArgument::kNotANumber, 0},  // a full-width 5
    {"\xFF"
     "5",
     RatioArgument::kNotANumber, 0},
};

TEST(ParseRatioArgument, FollowsTheLeadingDigits) {
    for (const ArgumentCase& c : kArguments) {
        int ratioPercent = -1;
        EXPECT_EQ(parseRatioArgument(c.argument, ratioPercent), c.expected) << '"' << c.argument << '"';
        EXPECT_EQ(ratioPercent, c.expected == RatioArgument::kAccepted ? c.value : -1) << c.argument;
    }
}

TEST(OptionOf, OnlyTheThreeOptionsAsWritten) {
    const struct {
        const char* argument;
        Option expected;
    } cases[] = {
        {"--help", Option::kHelp},     {"-h", Option::kHelp},    {"--version", Option::kVersion},
        {"--HELP", Option::kNone},     {"-help", Option::kNone}, {"--help=1", Option::kNone},
        {"--versions", Option::kNone}, {"-v", Option::kNone},    {"-", Option::kNone},
        {"--", Option::kNone},         {"", Option::kNone},      {"50", Option::kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(optionOf(c.argument), c.expected) << '"' << c.argument << '"';
    }
}

}  // namespace
