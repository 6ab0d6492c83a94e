/*
 * Runs fixed tables of command lines through the argument reader and compares what comes back with
 * the row's expectation. It starts with the number parser on single strings, goes on to the
 * reading of whole argument lists, and ends with the text built from the ignored arguments. The
 * lists hold only what follows the program's name, so place 0 is the first real argument. The
 * reading tests start each row from a zeroed result, so no row depends on the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "argument.h"

namespace {

// One string for the number parser. The value matters only with kAccepted; in the other rows it is
// 0 and is never compared.
struct ArgumentCase {
    const char* argument;
    RatioArgument expected;
    int value;  // the percentage, when accepted
};

// The digits at the front decide alone: "0x10" stops at the x and gives 0, while "256abc" is out
// of range rather than no number. Leading zeros do not count against the size. The two powers of
// two would come out as an acceptable 50 if the sum wrapped at 32 or 64 bits, so they prove that
// the range check holds for any length. The last literal is split because the \xFF escape would
// otherwise take in the 5.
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
        // No accepted percentage is -1, so a parser that wrote to its output before refusing would
        // be caught below.
        int ratioPercent = -1;
        EXPECT_EQ(parseRatioArgument(c.argument, ratioPercent), c.expected) << '"' << c.argument << '"';
        EXPECT_EQ(ratioPercent, c.expected == RatioArgument::kAccepted ? c.value : -1) << c.argument;
    }
}

// A number taken from more than its digits is told before the question;
// 50% is 50, with nothing to tell.
TEST(ParseRatioArgument, ToldWhereTakenFromMoreThanItsDigits) {
    // One percent sign directly after the digits counts as part of the number; a second one does
    // not, nor does a fraction, although 1.5 begins with a valid 1.
    const struct {
        const char* argument;
        bool told;
    } cases[] = {{"50", false}, {"50%", false}, {"1.5", true}, {"50%%", true}, {"12abc", true}};
    for (const auto& c : cases) EXPECT_EQ(hasMoreThanItsNumber(c.argument), c.told) << c.argument;
}

// Options are whole arguments, wherever they stand; the percentage is the
// first argument that is no option, for a change or a restore alike, which
// puts the original back at 100 without one.
TEST(ReadArguments, TakesOptionsAnywhereAndThePercentageFirst) {
    // The rows also fix which request wins: help over version, and either over a restore. Help
    // even wins over an unknown option or a percentage that is no number, so those rows expect no
    // problem.
    const struct {
        std::vector<const char*> arguments;
        Request request;
        bool preview;
        ArgumentProblem problem;
        // Rows with a problem hold an unread 0 here. Help and version rows are compared, and
        // expect the 0 that the zeroed result starts with, not the 100 of a run without a
        // percentage.
        int ratioPercent;
        bool noBackup;
    } cases[] = {
        {{}, Request::kUsage, false, ArgumentProblem::kNone, 100, false},
        {{"50"}, Request::kChange, false, ArgumentProblem::kNone, 50, false},
        {{"50", "-n"}, Request::kChange, true, ArgumentProblem::kNone, 50, false},
        {{"--dry-run", "150"}, Request::kChange, true, ArgumentProblem::kNone, 150, false},
        {{"--no-backup", "50", "60"}, Request::kChange, false, ArgumentProblem::kNone, 50, true},
        {{"--restore"}, Request::kRestore, false, ArgumentProblem::kNone, 100, false},
        {{"--restore", "--no-backup"}, Request::kRestore, false, ArgumentProblem::kNone, 100, true},
        {{"--restore", "75"}, Request::kRestore, false, ArgumentProblem::kNone, 75, false},
        {{"75", "--restore"}, Request::kRestore, false, ArgumentProblem::kNone, 75, false},
        {{"-n", "--restore"}, Request::kRestore, true, ArgumentProblem::kNone, 100, false},
        {{"--restore", "0", "--dry-run"}, Request::kRestore, true, ArgumentProblem::kNone, 0, false},
        {{"--restore", "abc"}, Request::kRestore, false, ArgumentProblem::kNotANumber, 0, false},
        {{"--restore", "256"}, Request::kRestore, false, ArgumentProblem::kOutOfRange, 0, false},
        {{"abc", "--help"}, Request::kHelp, false, ArgumentProblem::kNone, 0, false},
        {{"-h"}, Request::kHelp, false, ArgumentProblem::kNone, 0, false},
        {{"/?"}, Request::kHelp, false, ArgumentProblem::kNone, 0, false},
        {{"--version", "--help"}, Request::kHelp, false, ArgumentProblem::kNone, 0, false},
        {{"--restore", "--version"}, Request::kVersion, false, ArgumentProblem::kNone, 0, false},
        {{"-n"}, Request::kUsage, true, ArgumentProblem::kNone, 100, false},
        {{"-5"}, Request::kChange, false, ArgumentProblem::kNotANumber, 0, false},
        {{"-"}, Request::kChange, false, ArgumentProblem::kNotANumber, 0, false},
        {{""}, Request::kChange, false, ArgumentProblem::kNotANumber, 0, false},
        {{"-n", "256"}, Request::kChange, true, ArgumentProblem::kOutOfRange, 0, false},
        {{"--bogus", "--help"}, Request::kHelp, false, ArgumentProblem::kNone, 0, false},
        // "--" ends the options: what follows is taken as no option.
        {{"--"}, Request::kUsage, false, ArgumentProblem::kNone, 100, false},
        {{"--", "-5"}, Request::kChange, false, ArgumentProblem::kNotANumber, 0, false},
        {{"--", "--help"}, Request::kChange, false, ArgumentProblem::kNotANumber, 0, false},
        {{"-n", "--", "50", "--"}, Request::kChange, true, ArgumentProblem::kNone, 50, false},
    };
    for (const auto& c : cases) {
        std::string what;
        // Quotes around each argument keep an empty one visible in a failure message.
        for (const char* argument : c.arguments) what += std::string(" \"") + argument + "\"";
        Arguments read{};
        // The empty row passes a count of 0 with a pointer that may be null, so the reader must
        // not look at the list then.
        EXPECT_EQ(readArguments(static_cast<int>(c.arguments.size()), c.arguments.data(), read), c.problem)
            << what;
        // The request is checked even where the percentage is refused: "-n" with "256" is still a
        // change.
        EXPECT_EQ(read.request, c.request) << what;
        // The preview flag is left unchecked for help and version, which change nothing that could
        // be previewed.
        if (c.request != Request::kHelp && c.request != Request::kVersion) {
            EXPECT_EQ(read.preview, c.preview) << what;
        }
        if (c.problem == ArgumentProblem::kNone) {
            EXPECT_EQ(read.ratioPercent, c.ratioPercent) << what;
        }
        EXPECT_EQ(read.noBackup, c.noBackup) << what;
    }
}

// Options only as written: anything else that looks like one is refused
// wherever it stands, and the first such argument is the one the refusal
// names, with its place.
TEST(ReadArguments, RefusesWhatLooksLikeAnOptionAndIsNone) {
    // With two bad options, as in the last row, "-x" at place 1 is named and the later "--dry-rum"
    // is not. Places count from 0 and include the arguments before it, here the 50.
    const struct {
        std::vector<const char*> arguments;
        const char* refused;
        int place;
    } cases[] = {
        {{"--bogus", "50"}, "--bogus", 0},
        {{"50", "--dry-rum"}, "--dry-rum", 1},
        {{"--HELP"}, "--HELP", 0},
        {{"-help"}, "-help", 0},
        {{"--help=1"}, "--help=1", 0},
        {{"--versions"}, "--versions", 0},
        {{"-v"}, "-v", 0},
        {{"--restore=75"}, "--restore=75", 0},
        {{"50", "-x", "--dry-rum"}, "-x", 1},
    };
    for (const auto& c : cases) {
        Arguments read{};
        EXPECT_EQ(readArguments(static_cast<int>(c.arguments.size()), c.arguments.data(), read),
                  ArgumentProblem::kNoSuchOption)
            << c.refused;
        EXPECT_STREQ(read.refused.text, c.refused);
        EXPECT_EQ(read.refused.place, c.place) << c.refused;
    }
}

// The arguments after the percentage are ignored, and the first of them
// told, each with its place.
TEST(ReadArguments, TellsWhichArgumentsItIgnores) {
    // The option "-n" still takes effect after the percentage, so it is not among the ignored.
    // That leaves 60, x, 70, 80 and 90: five are counted, but only the first four are kept with
    // their places, and 90 shows in the count alone.
    const char* const ignoring[] = {"50", "-n", "60", "x", "70", "80", "90"};
    Arguments read{};
    ASSERT_EQ(readArguments(7, ignoring, read), ArgumentProblem::kNone);
    EXPECT_STREQ(read.percentage.text, "50");
    EXPECT_EQ(read.ignoredCount, 5);
    // Indexes into the list above, which are also the expected places; there must be one for each
    // of the kToldIgnored entries.
    const int told[] = {2, 3, 4, 5};
    for (int i = 0; i < kToldIgnored; ++i) {
        EXPECT_STREQ(read.ignored[i].text, ignoring[told[i]]) << i;
        EXPECT_EQ(read.ignored[i].place, told[i]) << i;
    }
}

// The ignored arguments as the terminal line names them: the first few
// whole, and "..." where any was left out, or cut as a long one is.
TEST(ReadArguments, IgnoredArgumentsEndWithDotsWhereAnyIsLeftOut) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows reads each argument again from the process's own command line";
#endif
    const std::string longOne(70, 'z');
    // The longest cut that fits: the room less four characters for " ..." and one for the closing
    // zero.
    const std::string cutOne(kArgumentRoom - 5, 'z');
    // Four ignored arguments fit without dots, and a fifth adds them. A long argument after
    // another is left out whole, and "b" behind it is not listed either, so the order never shows
    // a gap. Only a long argument that comes first is cut, since otherwise nothing would be named.
    const struct {
        std::vector<const char*> arguments;
        std::string told;
    } cases[] = {
        {{"50", "a", "b", "c", "d"}, "a b c d"},
        {{"50", "a", "b", "c", "d", "e"}, "a b c d ..."},
        {{"50", "a", longOne.c_str(), "b"}, "a ..."},
        {{"50", longOne.c_str()}, cutOne + " ..."},
    };
    for (const auto& c : cases) {
        Arguments read{};
        ASSERT_EQ(readArguments(static_cast<int>(c.arguments.size()), c.arguments.data(), read),
                  ArgumentProblem::kNone);
        char list[kArgumentRoom];
        ignoredAsTyped(read, list);
        EXPECT_EQ(std::string(list), c.told);
    }
}

}  // namespace
