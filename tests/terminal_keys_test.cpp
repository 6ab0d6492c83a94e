// How far the escape sequences of terminals reach, so that each is read as
// one key.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_keys.h"

namespace {

// The length at which the reader stops taking bytes of a sequence.
size_t sequenceLength(const std::string& afterEscape) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(afterEscape.data());
    for (size_t length = 0; length < afterEscape.size(); ++length) {
        if (endsEscapeSequence(bytes, length, bytes[length])) return length + 1;
    }
    return afterEscape.size();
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
