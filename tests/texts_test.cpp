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
        if (std::strcmp(kExpectedTexts[i].name, name) == 0) return &kExpectedTexts[i];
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
        const std::string bytes = bytesOfHex(kExpectedTexts[i].codePage932Hex);
        EXPECT_TRUE(sameBytes(sjis(utf8FromSjis(bytes)), bytes)) << kExpectedTexts[i].name;
    }
}
#endif

// The columns a terminal gives UTF-8 text: two for a wide character, as
// East Asian Width has the kana, the kanji and the full-width forms; a tab
// to the next multiple of eight.
std::size_t columnsOf(const std::string& line) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < line.size();) {
        auto lead = static_cast<unsigned char>(line[at]);
        std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = size == 1 ? lead : lead & (0x7F >> size);
        for (std::size_t i = 1; i < size; ++i)
            c = (c << 6) | (static_cast<unsigned char>(line[at + i]) & 0x3F);
        at += size;
        bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6);
        columns = c == '\t' ? (columns / 8 + 1) * 8 : columns + (wide ? 2 : 1);
    }
    return columns;
}

// Every line that the tool adds on a terminal, filled in as a run fills it
// in at its longest, fits a console of 80 columns with a column to spare,
// since a console that has written the 80th moves on to the next line, and
// the line break would leave an empty one.
TEST(Texts, LinesAddedOnATerminalFitEightyColumns) {
    const std::string lines[] = {
        utf8(kHelpText, kFileName, kFileName, kFileName, kFileName, kFileName, kFileName, kFileName),
        utf8(kUsageHint),
        utf8(kShortcutHint),
        promptOnTerminal(255, Original::kKeptNow),
        promptOnTerminal(255, Original::kKeptBefore),
        answeredRestorePrompt(255, Form::kUtf8),
        utf8(kRestoredAtMessage, kFileName, 255),
        utf8(kOriginalKeptLine, kFileName, kKeptName),
        utf8(kHeldRecordsLine, kFileName, 594),
        utf8(kNumberTakenLine, "1.5", 1),
        utf8(kIgnoredArgumentsLine, "60 70 80"),
        utf8(kLockWaitLine, kFileName),
        utf8(kMoreRecordsLine, kFileName, 594, kKeptName),
        utf8(kOtherBytesDifferLine, kKeptName, kFileName),
        utf8(kNoFileHint, kFileName),
        utf8(kNotWritableHint, kFileName, kFileName),
        utf8(kNotReadableHint, kFileName),
        utf8(kInUseHint, kFileName),
        utf8(kFolderHint, kFileName),
        utf8(kNotTheGameFileHint, kFileName),
        utf8(kDigitsHint),
        utf8(kFullWidthDigitsHint),
        utf8(kNoConsoleHint),
        utf8(kKeptUnusableHint, kKeptName),
        utf8(kNoBackupHint),
        utf8(kCopyKeptHint, kKeptName, kFileName),
        utf8(kReadOnlyDiskHint),
        utf8(kDiskErrorHint),
        utf8(kDiskFullHint),
        utf8(kPathTooLongHint),
        utf8(kFolderNotReadableMessage, kFileName, 123),
        utf8(kFolderNotReadableHint),
        utf8(kTemporaryIsAFolderMessage, kTemporaryName),
        utf8(kSeveralNamesMessage, "monsters.dbs Monsters.dbs MONSTERS.dbs monsters.DBS Monsters.Dbs ..."),
        utf8(kSeveralNamesHint),
        utf8(kOptionsHint),
        utf8(kRestoreEqualsHint),
        utf8(kNothingKeptHint),
        utf8(kPreviewWouldFailMessage, kFileName),
    };
    for (const std::string& text : lines) {
        std::size_t from = 0;
        for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
            std::string line = text.substr(from, end - from);
            EXPECT_LE(columnsOf(line), 79u) << line;
            from = end + 2;
        }
        EXPECT_LE(columnsOf(text.substr(from)), 79u) << text.substr(from);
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
