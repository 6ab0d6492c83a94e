// How far the escape sequences of terminals reach, so that each is read as
// one key and none of its bytes counts as a key of its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/console_posix_sequences.h"

namespace {

// How many bytes after ESC the sequence takes, and whether it ended there.
struct Reach {
    size_t length;
    bool ended;  // false: it goes on, or the next byte is a key of its own
};

Reach reachOf(const std::string& afterEscape) {
    EscapeSequence sequence;
    for (size_t i = 0; i < afterEscape.size(); ++i) {
        SequenceByte part = followEscapeSequence(sequence, static_cast<unsigned char>(afterEscape[i]));
        if (part == SequenceByte::kEnds) return {i + 1, true};
        if (part == SequenceByte::kNotInIt) return {i, false};
    }
    return {afterEscape.size(), false};
}

TEST(TerminalKeys, SequenceReachesToItsLastByte) {
    const struct {
        const char* what;
        std::string afterEscape;
        size_t length;
        bool ended;
    } cases[] = {
        {"cursor key, then y", "[Ay", 2, true},
        {"SS3 F1, then y", "OPy", 2, true},
        {"Shift+F6, then y", "[17;2~y", 6, true},
        {"Linux console F1, then y", "[[Ay", 3, true},
        {"Alt+y, then y", "yy", 1, true},
        {"cut short", "[12", 3, false},
        {"old-style mouse report at column Y, then y", std::string("[M Yy", 5) + "y", 5, true},
        {"mouse report whose bytes look like controls", std::string("[M\x03\x0e\x1by", 6), 5, true},
        {"SGR mouse report", "[<0;89;121My", 11, true},
        {"bracketed paste start", "[200~y", 5, true},
        {"39 digits and y", "[" + std::string(39, '7') + "yy", 41, true},
        {"Ctrl-C inside a sequence is a key of its own", "[1\x03y", 2, false},
        {"ESC inside a sequence begins another", "[1\x1b[A", 2, false},
        {"ESC ESC", "\x1b", 0, false},
    };
    for (const auto& c : cases) {
        Reach reach = reachOf(c.afterEscape);
        EXPECT_EQ(reach.length, c.length) << c.what;
        EXPECT_EQ(reach.ended, c.ended) << c.what;
    }
}

}  // namespace
