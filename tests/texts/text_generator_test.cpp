// The build step that makes a texts header, on texts that exercise its
// spelling: each form against its bytes written out here, and each text's
// argument types as its directives give them.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "fixture_texts.h"

namespace {

TEST(TextGenerator, SpellsEveryByteAsItIs) {
    const struct {
        const char* name;
        const char* codePage932;
        std::string expected;
    } cases[] = {
        {"trail bytes 0x5C", kTrailBytes.codePage932, "\x95\x5C\x83\x5C\x94\x5C"},
        {"a hex digit after an escape", kHexDigitAfterAnEscape.codePage932, std::string("\x82\xA0") + "1"},
        {"a percent sign", kPercentSign.codePage932, "100%%"},
        {"a tab, quotes and a backslash", kTabQuoteAndBackslash.codePage932, "\t\"q\" a\\b"},
        {"a line break", kLineBreak.codePage932, "x\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(c.codePage932), c.expected) << c.name;
    EXPECT_EQ(std::string(kTrailBytes.codePage932OnTerminal), kTrailBytes.codePage932);
    EXPECT_EQ(std::string(kTerminalBreak.codePage932), "ab\\w");
    EXPECT_EQ(std::string(kTerminalBreak.codePage932OnTerminal), "a\r\nb\\w");
    EXPECT_EQ(std::string(kTerminalBreak.utf8), "a\r\nb\\w");
    EXPECT_EQ(std::string(kTrailBytes.utf8), "\xE8\xA1\xA8\xE3\x82\xBD\xE8\x83\xBD");
    EXPECT_EQ(std::string(kHexDigitAfterAnEscape.utf8), std::string("\xE3\x81\x82") + "1");
}

TEST(TextGenerator, TypesEachTextByItsDirectives) {
    static_assert(std::is_same_v<decltype(kArguments), const Text<const char*, int>>);
    static_assert(std::is_same_v<decltype(kPercentSign), const Text<>>);
    EXPECT_EQ(std::size(kAllTexts), 7u);
}

}  // namespace
