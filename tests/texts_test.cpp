// Every text of the tool against iconv's own conversion of the Japanese.
#include <gtest/gtest.h>

#include "sjis.h"
#include "texts.h"

namespace {

struct TextCase {
    const char* name;
    const char* bytes;
    const char* utf8;
};

const TextCase kTexts[] = {
    {"usage", kUsageText,
     "モンスターの魔法抵抗値を変更します。\r\n"
     "%sファイルを書き換えます。\r\n"
     "使用法: kelvaro [0-255]\r\n"
     "\t数値:元の値を100としたときの比率(%%)\r\n"},
    {"argument", kArgumentMessage, "引数には0-255の数値を指定して下さい。\r\n"},
    {"range", kRangeMessage, "数値は0-255の範囲で指定して下さい。\r\n"},
    {"success", kSuccessMessage, "%sの変更に成功しました。\r\n"},
    {"open failed", kOpenFailedMessage, "%sのオープンに失敗しました。code=%d\r\n"},
    {"read failed", kReadFailedMessage, "%sから読み込みに失敗しました。code=%d\r\n"},
    {"write failed", kWriteFailedMessage, "%sへの書き込みに失敗しました。code=%d\r\n"},
    {"too large", kTooLargeMessage, "%sのサイズが大きすぎます。\r\n"},
    {"prompt", kPromptText,
     "モンスターの魔法抵抗値を%d%%に変更します。\r\n"
     "必ず%sファイルのバックアップを取ってから実行して下さい。\r\n"
     "よろしいですか？(Y/N) "},
    {"answer breaks", kAnswerLineBreaks, "\r\n\r\n"},
    {"refused", kRefusedMessage, "中止しました。\r\n"},
    {"no console", kNoConsoleMessage, "コンソールからキーを読み取れないため中止しました。\r\n"},
    {"press any key", kPressAnyKeyMessage, "\r\n何かキーを押すと終了します。\r\n"},
    {"file name", kDatabaseFileName, "MONSTERS.DBS"},
    {"report line start", kReportLineStart, "%d: "},
    {"report line values", kReportLineValues, ": %d/%d/%d/%d/%d/%d->%d/%d/%d/%d/%d/%d\r\n"},
};

TEST(Texts, AreTheCodePage932FormsOfTheJapanese) {
    for (const TextCase& text : kTexts) {
        EXPECT_EQ(std::string(text.bytes), sjis(text.utf8)) << text.name;
    }
}

TEST(Texts, TheListOfAllTextsHoldsEachOfThem) {
    for (const TextCase& text : kTexts) {
        bool listed = false;
        for (const char* each : kAllTexts) listed = listed || each == text.bytes;
        EXPECT_TRUE(listed) << text.name;
    }
    for (const char* each : kAllTexts) {
        bool checked = false;
        for (const TextCase& text : kTexts) checked = checked || each == text.bytes;
        EXPECT_TRUE(checked) << "a text in the list that this test does not check: " << each;
    }
}

TEST(Texts, BreakLinesOnlyWithCrLf) {
    for (const TextCase& text : kTexts) {
        std::string bytes = text.bytes;
        for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
            EXPECT_TRUE(at > 0 && bytes[at - 1] == '\r') << text.name;
            EXPECT_FALSE(at > 1 && bytes[at - 2] == '\r') << text.name;
        }
    }
}

}  // namespace
