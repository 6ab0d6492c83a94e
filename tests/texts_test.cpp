// The tool's texts as the build made them, against the table of the texts
// the tests expect, and that table against the platform's own code page 932
// converter.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "expected_texts.h"
#include "files.h"
#include "sjis.h"
#include "texts.h"

namespace {

const ExpectedText* expectedNamed(const char* name) {
    for (std::size_t i = 0; i < kExpectedTextCount; ++i) {
        if (std::strcmp(kExpectedTexts[i]->name, name) == 0) return kExpectedTexts[i];
    }
    return nullptr;
}

TEST(Texts, AreTheExpectedBytesInBothForms) {
    for (const NamedText& text : kAllTexts) {
        const ExpectedText* expected = expectedNamed(text.name);
        ASSERT_NE(expected, nullptr) << text.name << " is not among the expected texts";
        EXPECT_TRUE(sameBytes(text.codePage932, bytesOfHex(expected->codePage932Hex))) << text.name;
        EXPECT_TRUE(sameBytes(text.utf8, utf8FromSjis(bytesOfHex(expected->codePage932Hex)))) << text.name;
    }
    EXPECT_EQ(std::size(kAllTexts), kExpectedTextCount) << "an expected text that the tool does not have";
}

#ifdef _WIN32
// The expected bytes, written out by hand, against Windows' own code page
// 932 tables, which the players' consoles use.
TEST(Texts, ExpectedBytesAreWhatWindowsConverts) {
    for (std::size_t i = 0; i < kExpectedTextCount; ++i) {
        const std::string bytes = bytesOfHex(kExpectedTexts[i]->codePage932Hex);
        EXPECT_TRUE(sameBytes(sjis(utf8FromSjis(bytes)), bytes)) << kExpectedTexts[i]->name;
    }
}
#endif

TEST(Texts, BreakLinesOnlyWithCrLf) {
    for (const NamedText& text : kAllTexts) {
        for (std::string form : {text.codePage932, text.utf8}) {
            for (size_t at = form.find('\n'); at != std::string::npos; at = form.find('\n', at + 1)) {
                EXPECT_TRUE(at > 0 && form[at - 1] == '\r') << text.name;
                EXPECT_FALSE(at > 1 && form[at - 2] == '\r') << text.name;
            }
            EXPECT_EQ(form.find("\r\r"), std::string::npos) << text.name;
        }
    }
}

#ifdef KELVARO_TEXTS_HEADER
// So that every compiler reads the strings alike, whatever character set it
// takes its sources in, and never takes a trail byte 0x5C for a backslash.
TEST(Texts, HeaderSpellsEveryByteFrom0x80UpAsAnEscape) {
    std::string header = readText(KELVARO_TEXTS_HEADER);
    ASSERT_FALSE(header.empty());
    for (size_t at = 0; at < header.size(); ++at) {
        ASSERT_LT(static_cast<unsigned char>(header[at]), 0x80) << "at byte " << at;
    }
}
#endif

}  // namespace
