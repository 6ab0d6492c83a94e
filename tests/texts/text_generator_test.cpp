// The build step that makes a texts header, on texts that exercise its
// spelling: each form against its bytes written out here, and each text's
// argument types as its directives give them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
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
    static_assert(std::is_same_v<decltype(kToolNamed), const Text<const char*>>);
    EXPECT_EQ(std::size(kAllTexts), 9u);
}

// Files and pipes get the tool's own name, and the argument goes unused.
TEST(TextGenerator, NamesTheToolAsStartedOnTerminalsAlone) {
    EXPECT_EQ(std::string(kToolNamed.codePage932), "%.0skelvaro -n");
    EXPECT_EQ(std::string(kToolNamed.utf8), "%s -n");
    EXPECT_EQ(std::string(kToolNamed.codePage932OnTerminal), "%s -n");
}

std::string tableOf(const char* name) {
    std::ifstream in(std::string(FIXTURE_REFERENCE) + "/" + name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Each document's table of messages, from the notes: the text's first line
// with its args and "…" for the rest, roff's escapes, \: between Japanese
// characters but before closing marks and small kana and after opening
// ones, and the guide's note a line to each quoted piece.
TEST(TextGenerator, WritesTheDocumentsTablesFromTheNotes) {
    const std::string shown =
        "\xE3\x80\x8C\\-\\-x\xE3\x80\x8D\\:\xE3\x81\xAF\\:\xE4\xBD\xBF"
        "\\:\xE3\x81\x88\\:\xE3\x81\xBE\\:\xE3\x81\x9B\\:\xE3\x82\x93"
        "\xE3\x80\x82\xE2\x80\xA6";  // 「\-\-x」\:は\:使\:え\:ま\:せ\:ん。…
    EXPECT_EQ(tableOf("messages.en.roff"), ".MESSAGE \"" + shown +
                                               "\" \"cannot use \\-\\-x\"\n"
                                               "A \\fBkelvaro \\-n\\fR line.\nThen \\e and \".\n");
    // オ\:プ\:ショ\:ン\:（ほ\:か\:の\:も\:の）\:で\:す。
    EXPECT_EQ(tableOf("messages.ja.roff"),
              ".TP\n.B \"" + shown +
                  "\"\n"
                  "\xE3\x82\xAA\\:\xE3\x83\x97\\:\xE3\x82\xB7\xE3\x83\xA7\\:\xE3\x83\xB3\\:\xEF\xBC\x88"
                  "\xE3\x81\xBB\\:\xE3\x81\x8B\\:\xE3\x81\xAE\\:\xE3\x82\x82\\:\xE3\x81\xAE\xEF\xBC\x89"
                  "\\:\xE3\x81\xA7\\:\xE3\x81\x99\xE3\x80\x82\n");
    // 「--x」は使えません。… then ウィンドウズでは、 and 二行です。 indented
    EXPECT_EQ(tableOf("messages.guide.txt"),
              "\xE3\x80\x8C--x\xE3\x80\x8D\xE3\x81\xAF\xE4\xBD\xBF\xE3\x81\x88\xE3\x81\xBE\xE3\x81\x9B"
              "\xE3\x82\x93\xE3\x80\x82\xE2\x80\xA6\n"
              "    \xE3\x82\xA6\xE3\x82\xA3\xE3\x83\xB3\xE3\x83\x89\xE3\x82\xA6\xE3\x82\xBA\xE3\x81\xA7"
              "\xE3\x81\xAF\xE3\x80\x81\n"
              "    \xE4\xBA\x8C\xE8\xA1\x8C\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82\n");
}

}  // namespace
