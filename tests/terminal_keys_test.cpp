// Escape sequences from terminals, against the codes the PC console gives
// the same keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/terminal_keys.h"

namespace {

int codeOf(const char* afterEscape) {
    return keyCodeOfEscapeSequence(reinterpret_cast<const unsigned char*>(afterEscape),
                                   std::strlen(afterEscape));
}

// The length at which the reader stops taking bytes of a sequence.
size_t sequenceLength(const std::string& afterEscape) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(afterEscape.data());
    for (size_t length = 0; length < afterEscape.size(); ++length) {
        if (endsEscapeSequence(bytes, length, bytes[length])) return length + 1;
    }
    return afterEscape.size();
}

TEST(TerminalKeys, GiveThePcConsoleCodes) {
    const struct {
        const char* afterEscape;
        int code;
    } cases[] =
        {
            {"[A", 72},      {"[B", 80},      {"[C", 77},      {"[D", 75},      {"OA", 72},
            {"[H", 71},      {"[F", 79},      {"OH", 71},      {"OF", 79},      {"[1~", 71},
            {"[2~", 82},     {"[3~", 83},     {"[4~", 79},     {"[5~", 73},     {"[6~", 81},
            {"OP", 59},      {"OQ", 60},      {"OR", 61},      {"OS", 62},      {"[11~", 59},
            {"[15~", 63},    {"[17~", 64},    {"[21~", 68},    {"[23~", 133},   {"[24~", 134},
            {"[[A", 59},     {"[[E", 63},     {"[1;2P", 84},   {"[17;2~", 89},  {"[17;5~", 99},
            {"[17;3~", 109}, {"[24;2~", 136}, {"[24;5~", 138}, {"[24;3~", 140}, {"[1;5C", 116},
            {"[1;5D", 115},  {"[1;3A", 152},  {"[3;5~", 147},  {"[1;2A", 72},   {"[1;6A", 141},
            {"y", 21},       {"Y", 21},       {"n", 49},       {"q", 16},       {"m", 50},
            {"2", 121},      {"0", 129},      {"[99~", 0},     {"[", 0},        {"[1;", 0},
            {"[Z", 0},       {"!", 0},        {"O", 24},  // Alt+O, or ESC O cut short
        };
    for (const auto& c : cases) {
        EXPECT_EQ(codeOf(c.afterEscape), c.code) << "ESC " << c.afterEscape;
    }
}

TEST(TerminalKeys, SequenceEndsAtItsFinalByte) {
    EXPECT_EQ(sequenceLength("[Ay"), 2u);
    EXPECT_EQ(sequenceLength("OPy"), 2u);
    EXPECT_EQ(sequenceLength("[17;2~y"), 6u);
    EXPECT_EQ(sequenceLength("[[Ay"), 3u);
    EXPECT_EQ(sequenceLength("yy"), 1u);   // Alt+y
    EXPECT_EQ(sequenceLength("[12"), 3u);  // cut short: all that came
}

}  // namespace
