// The tool's texts as the build made them, against the table of the texts
// the tests expect, and that table against the platform's own code page 932
// converter.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "expected_texts.h"
#include "files.h"
#include "output.h"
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
        const std::string onTerminal = bytesOfHex(expected->codePage932Hex, true);
        EXPECT_TRUE(sameBytes(text.codePage932OnTerminal, onTerminal)) << text.name;
        EXPECT_TRUE(sameBytes(text.utf8, utf8FromSjis(onTerminal))) << text.name;
    }
    EXPECT_EQ(std::size(kAllTexts), kExpectedTextCount) << "an expected text that the tool does not have";
}

#ifdef _WIN32
// The expected bytes, written out by hand, against Windows' own code page
// 932 tables, which the players' consoles use.
TEST(Texts, ExpectedBytesAreWhatWindowsConverts) {
    for (std::size_t i = 0; i < kExpectedTextCount; ++i) {
        const std::string bytes = bytesOfHex(kExpectedTexts[i].codePage932Hex, true);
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

// The widest value that each kind of placeholder takes in a run: the
// names, a lower-case one as wide; the longest error number the system
// gives; the longest user name Linux takes; an argument as the terminal is
// shown it, cut; the names that differ only in case, as many as fit; the
// tool as a hint names it, at its 20 columns.
constexpr char kWidestName[] = "MONSTERS.DBS";
constexpr char kWidestToolName[] = "'./my game/kelvaro'";
#ifdef _WIN32
constexpr int kWidestCode = 65535;
#else
constexpr int kWidestCode = 133;
#endif
const std::string kWidestUser(32, 'u');
const std::string kWidestArgument = std::string(kArgumentColumns - 3, 'a') + "...";
const std::string kWidestNames(72, 'n');

// Every line that the tool writes on a terminal, each of its texts filled
// in with the widest values it can show, fits a console of 80 columns with a
// column to spare, since a console that has written the 80th moves on to the
// next line, and the line break would leave an empty one. The report's
// lines keep their fixed format, as long as the names in the file make them.
TEST(Texts, EveryLineOnATerminalFitsEightyColumnsWithTheWidestValues) {
    const char* name = kWidestName;
    const char* user = kWidestUser.c_str();
    const char* argument = kWidestArgument.c_str();
    const int code = kWidestCode;
    const struct {
        const char* text;  // the text's own, to find it by
        std::string shown;
    } texts[] = {
        {kUsageText.utf8, utf8(kUsageText, name)},
        {kVersionText.utf8, utf8(kVersionText, "255.255.255")},
        {kArgumentMessage.utf8, utf8(kArgumentMessage)},
        {kRangeMessage.utf8, utf8(kRangeMessage)},
        {kRangeHint.utf8, utf8(kRangeHint)},
        {kPromptText.utf8, utf8(kPromptText, 255, name)},
        {kQuestion.utf8, utf8(kQuestion)},
        {kAnswerLineBreaks.utf8, utf8(kAnswerLineBreaks)},
        {kLineBreak.utf8, utf8(kLineBreak)},
        {kRefusedMessage.utf8, utf8(kRefusedMessage)},
        {kNoConsoleMessage.utf8, utf8(kNoConsoleMessage)},
        {kOpenFailedMessage.utf8, utf8(kOpenFailedMessage, kKeptName, code)},
        {kReadFailedMessage.utf8, utf8(kReadFailedMessage, kKeptName, code)},
        {kWriteFailedMessage.utf8, utf8(kWriteFailedMessage, name, code)},
        {kTooLargeMessage.utf8, utf8(kTooLargeMessage, name)},
        {kSuccessMessage.utf8, utf8(kSuccessMessage, name)},
        {kPressAnyKeyMessage.utf8, utf8(kPressAnyKeyMessage)},
        {kReportFailedMessage.utf8, utf8(kReportFailedMessage, code)},
        {kOutputIsTheFileMessage.utf8, utf8(kOutputIsTheFileMessage, kTemporaryName)},
        {kErrorIsTheFileMessage.utf8, utf8(kErrorIsTheFileMessage, kTemporaryName)},
        {kMakesBackupLine.utf8, utf8(kMakesBackupLine, kKeptName)},
        {kOriginalStaysLine.utf8, utf8(kOriginalStaysLine, kKeptName, 255, 255)},
        {kOthersKeptLine.utf8, utf8(kOthersKeptLine, kKeptName, user)},
        {kOriginalKeptLine.utf8, utf8(kOriginalKeptLine, name, kKeptName, kWidestToolName)},
        {kKeptFailedMessage.utf8, utf8(kKeptFailedMessage, kKeptName, code)},
        {kFolderNotReadableMessage.utf8, utf8(kFolderNotReadableMessage, name, code)},
        {kTemporaryIsAFolderMessage.utf8, utf8(kTemporaryIsAFolderMessage, kTemporaryName)},
        {kTemporaryNotRemovableMessage.utf8, utf8(kTemporaryNotRemovableMessage, kTemporaryName)},
        {kTemporaryNotRemovableHint.utf8, utf8(kTemporaryNotRemovableHint, kTemporaryName, user)},
        {kNoRoomMessage.utf8, utf8(kNoRoomMessage, kKeptName)},
        {kKeptUnusableMessage.utf8, utf8(kKeptUnusableMessage, kKeptName)},
        {kKeptNotTrustedMessage.utf8, utf8(kKeptNotTrustedMessage, kKeptName)},
        {kKeptNotTrustedHint.utf8, utf8(kKeptNotTrustedHint, kKeptName, user)},
        {kKeptChangedMessage.utf8, utf8(kKeptChangedMessage, kKeptName)},
        {kKeptWritableByOthersMessage.utf8, utf8(kKeptWritableByOthersMessage, kKeptName)},
        {kKeptWritableByOthersHint.utf8, utf8(kKeptWritableByOthersHint, kWidestToolName, kKeptName)},
        {kOtherNamesMessage.utf8, utf8(kOtherNamesMessage, kKeptName)},
        {kOtherNamesHint.utf8, utf8(kOtherNamesHint)},
        {kSizeLimitMessage.utf8, utf8(kSizeLimitMessage, name, code)},
        {kSizeLimitHint.utf8, utf8(kSizeLimitHint)},
        {kKeptTakenMessage.utf8, utf8(kKeptTakenMessage, kKeptName)},
        {kAnyoneCouldHaveWrittenLine.utf8, utf8(kAnyoneCouldHaveWrittenLine, kKeptName)},
        {kTooManyOpenHint.utf8, utf8(kTooManyOpenHint)},
        {kJournalNotDoneLine.utf8, utf8(kJournalNotDoneLine, name)},
        {kJournalPartlyDoneLine.utf8, utf8(kJournalPartlyDoneLine, name)},
        {kJournalFinishedLine.utf8, utf8(kJournalFinishedLine)},
        {kJournalToFinishLine.utf8, utf8(kJournalToFinishLine)},
        {kJournalCutShortLine.utf8, utf8(kJournalCutShortLine, kJournalName)},
        {kJournalNotMatchingMessage.utf8, utf8(kJournalNotMatchingMessage, kJournalName, name)},
        {kJournalNotMatchingHint.utf8, utf8(kJournalNotMatchingHint, kWidestToolName, kJournalName)},
        {kRestoreClearsJournalLine.utf8, utf8(kRestoreClearsJournalLine, kJournalName, name)},
        {kJournalPassedOverLine.utf8, utf8(kJournalPassedOverLine, kJournalName)},
        {kNoJournalLine.utf8, utf8(kNoJournalLine, kJournalName, name)},
        {kFolderNotSearchableHint.utf8, utf8(kFolderNotSearchableHint)},
        {kRestorePromptText.utf8, utf8(kRestorePromptText, name, kKeptName)},
        {kRestoreAtPromptText.utf8, utf8(kRestoreAtPromptText, name, kKeptName, 255)},
        {kRestoredMessage.utf8, utf8(kRestoredMessage, name)},
        {kRestoredAtMessage.utf8, utf8(kRestoredAtMessage, name, 255)},
        {kMoreRecordsLine.utf8, utf8(kMoreRecordsLine, name, 594, kKeptName)},
        {kOtherBytesDifferLine.utf8, utf8(kOtherBytesDifferLine, kKeptName, name)},
        {kFewerRecordsLine.utf8, utf8(kFewerRecordsLine, kKeptName, 594, name)},
        {kPreviewMessage.utf8, utf8(kPreviewMessage, name)},
        {kPreviewNotWritableMessage.utf8, utf8(kPreviewNotWritableMessage, name, code)},
        {kPreviewWouldFailMessage.utf8, utf8(kPreviewWouldFailMessage, name)},
        {kNotTheGameFileMessage.utf8, utf8(kNotTheGameFileMessage, name)},
        {kTooShortMessage.utf8, utf8(kTooShortMessage, name, 383)},
        {kLinkNotFollowedMessage.utf8, utf8(kLinkNotFollowedMessage, name)},
        {kLinkNotFollowedHint.utf8, utf8(kLinkNotFollowedHint)},
        {kSeveralNamesMessage.utf8, utf8(kSeveralNamesMessage, kWidestNames.c_str())},
        {kNoSuchOptionMessage.utf8, utf8(kNoSuchOptionMessage, argument)},
        {kHeldRecordsLine.utf8, utf8(kHeldRecordsLine, name, 594)},
        {kNumberTakenLine.utf8, utf8(kNumberTakenLine, argument, 255)},
        {kIgnoredArgumentsLine.utf8, utf8(kIgnoredArgumentsLine, argument)},
        {kLockWaitLine.utf8, utf8(kLockWaitLine, name)},
        {kNoFileHint.utf8, utf8(kNoFileHint, name)},
        {kNotWritableHint.utf8, utf8(kNotWritableHint, name, name)},
        {kInUseHint.utf8, utf8(kInUseHint, kKeptName)},
        {kFolderHint.utf8, utf8(kFolderHint, name)},
        {kNotTheGameFileHint.utf8, utf8(kNotTheGameFileHint, name)},
        {kDigitsHint.utf8, utf8(kDigitsHint, kWidestToolName)},
        {kFullWidthDigitsHint.utf8, utf8(kFullWidthDigitsHint, kWidestToolName)},
        {kNoConsoleHint.utf8, utf8(kNoConsoleHint)},
        {kReadOnlyDiskHint.utf8, utf8(kReadOnlyDiskHint)},
        {kDiskErrorHint.utf8, utf8(kDiskErrorHint)},
        {kDiskFullHint.utf8, utf8(kDiskFullHint)},
        {kPathTooLongHint.utf8, utf8(kPathTooLongHint)},
        {kFolderNotReadableHint.utf8, utf8(kFolderNotReadableHint)},
        {kFolderNotWritableHint.utf8, utf8(kFolderNotWritableHint)},
        {kCopyTheFolderHint.utf8, utf8(kCopyTheFolderHint)},
        {kNotReadableHint.utf8, utf8(kNotReadableHint, kKeptName)},
        {kSeveralNamesHint.utf8, utf8(kSeveralNamesHint)},
        {kOptionsHint.utf8, utf8(kOptionsHint, kWidestToolName)},
        {kRestoreEqualsHint.utf8, utf8(kRestoreEqualsHint, kWidestToolName)},
        {kUsageHint.utf8, utf8(kUsageHint)},
        {kEmptiedByTheShellLine.utf8, utf8(kEmptiedByTheShellLine, kKeptName)},
        {kWayBackLine.utf8, utf8(kWayBackLine, kWidestToolName, kKeptName)},
        {kNoWayBackLine.utf8, utf8(kNoWayBackLine)},
        {kKeptEmptiedLine.utf8, utf8(kKeptEmptiedLine)},
        {kNothingKeptHint.utf8, utf8(kNothingKeptHint)},
        {kKeptUnusableHint.utf8, utf8(kKeptUnusableHint, kTemporaryName)},
        {kNoBackupHint.utf8, utf8(kNoBackupHint)},
        {kCopyKeptHint.utf8, utf8(kCopyKeptHint, kKeptName, name)},
        {kShortcutHint.utf8, utf8(kShortcutHint)},
        {kHelpText.utf8, utf8(kHelpText)},
    };
    for (const auto& each : texts) {
        std::size_t from = 0;
        for (std::size_t end = each.shown.find("\r\n"); end != std::string::npos;
             end = each.shown.find("\r\n", from)) {
            std::string line = each.shown.substr(from, end - from);
            EXPECT_LE(columnsOf(line), 79u) << line;
            from = end + 2;
        }
        EXPECT_LE(columnsOf(each.shown.substr(from)), 79u) << each.shown.substr(from);
    }
    for (const NamedText& text : kAllTexts) {
        bool measured = text.utf8 == kReportLine.utf8;
        for (const auto& each : texts) measured = measured || each.text == text.utf8;
        EXPECT_TRUE(measured) << text.name << " is not measured here";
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
