// What a person reads at a terminal: the texts in the terminal's own
// character set, names from the file that can never drive the terminal, and
// the code page 932 bytes, unchanged, wherever the output is not a terminal.
// Expected texts come from the table of them; a report's expected UTF-8 is
// iconv's conversion of what the model of the change expects.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_database.h"
#include "expected_texts.h"
#include "oracle.h"
#include "tool_process.h"

namespace {

const char kUnicode[] = "C.UTF-8";

// Code page 932 bytes as UTF-8, by iconv's direct conversion.
std::string utf8(const std::string& cp932) {
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP932 converter");
    std::string in = cp932, out(in.size() * 3 + 16, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) throw std::runtime_error("not code page 932 text");
    out.resize(out.size() - outLeft);
    return out;
}

// Names as a player's edited file might hold them, each stored as the game
// stores text: every single-byte character followed by a zero byte, a
// double-byte character as its two bytes.
struct NameCase {
    int record;
    std::vector<unsigned char> field;
    std::string onUnicodeTerminal;  // the name as a UTF-8 terminal shows it
    std::string onCTerminal;        // and as a C locale terminal gets it
};

std::vector<unsigned char> pairs(const std::string& text) {
    std::vector<unsigned char> field;
    for (char c : text) field.insert(field.end(), {static_cast<unsigned char>(c), 0});
    return field;
}

const std::vector<NameCase>& nameCases() {
    static const std::vector<NameCase> cases = {
        // 表, ソ and 能 end in 0x5C, the backslash, and ～ and － are CP932's own.
        {20,
         {0x95, 0x5C, 0x83, 0x5C, 0x94, 0x5C, 0x81, 0x60, 0x81, 0x7C},
         "表ソ能～－",
         "\x95\x5C\x83\x5C\x94\x5C\x81\x60\x81\x7C"},
        {21, pairs("\xB6\xC0\xB6\xC5"), "ｶﾀｶﾅ", "\xB6\xC0\xB6\xC5"},     // half-width katakana
        {22, pairs("AB\x82"), "AB\xEF\xBF\xBD", "AB\x82"},               // a lead byte and then the colon
        {23, pairs("\x1B]0;pwned\x07X"), "?]0;pwned?X", "?]0;pwned?X"},  // sets a terminal's title
        {24, pairs("\x1B[2J\x1B[H"), "?[2J?[H", "?[2J?[H"},              // clears the screen
        {25, pairs("Del\x7F!"), "Del?!", "Del?!"},
        {26, pairs("\x80Z\xFD"), "\xEF\xBF\xBDZ\xEF\xBF\xBD", "\x80Z\xFD"},  // bytes that begin nothing
    };
    return cases;
}

Bytes databaseWithOddNames() {
    Bytes file = makeDemoDatabase();
    for (const NameCase& c : nameCases()) {
        unsigned char* field = file.data() + 4 + 663 * c.record;
        std::memset(field, 0, 48);
        std::memcpy(field, c.field.data(), c.field.size());
    }
    return file;
}

class TerminalText : public ::testing::Test {
protected:
    std::string database() const { return folder.file("MONSTERS.DBS"); }
    ToolOptions at(const char* locale, Streams streams) const {
        ToolOptions options;
        options.locale = locale;
        options.streams = streams;
        return options;
    }
    TempFolder folder;
};

TEST_F(TerminalText, UnicodeTerminalShowsTheMessagesInUtf8) {
    writeBytes(database(), makeDemoDatabase());
    ToolOptions options = at(kUnicode, Streams::kBothOnTerminal);

    EXPECT_EQ(ToolProcess(folder.path(), {}, options).finish(3000).terminal, usage(Form::kUtf8));
    EXPECT_EQ(ToolProcess(folder.path(), {"abc"}, options).finish(3000).terminal,
              argumentMessage(Form::kUtf8));
    EXPECT_EQ(ToolProcess(folder.path(), {"300"}, options).finish(3000).terminal, rangeMessage(Form::kUtf8));

    ToolProcess refused(folder.path(), {"50"}, options);
    ASSERT_TRUE(refused.waitForKeyWait());
    refused.type("n");
    ToolResult result = refused.finish(3000);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.terminal, answeredPrompt(50, Form::kUtf8) + refusal(Form::kUtf8));
}

TEST_F(TerminalText, WholeRunOnTheTerminalInEachLocale) {
    const Bytes demo = makeDemoDatabase();
    const std::string report = expectedReport(demo, 50);
    const struct {
        const char* locale;
        std::string shown;
    } cases[] = {
        {kUnicode, answeredPrompt(50, Form::kUtf8) + utf8(report) + success(Form::kUtf8)},
        {"C", answeredPrompt(50) + report + success()},
    };
    for (const auto& c : cases) {
        writeBytes(database(), demo);
        ToolResult result = runTool(folder.path(), {"50"}, at(c.locale, Streams::kBothOnTerminal));
        EXPECT_EQ(result.exitStatus, 0) << c.locale;
        EXPECT_TRUE(sameBytes(result.terminal, c.shown)) << c.locale;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo, 50))) << c.locale;
    }
}

TEST_F(TerminalText, NamesFromTheFileCannotDriveTheTerminal) {
    const Bytes file = databaseWithOddNames();
    for (const char* locale : {kUnicode, "C"}) {
        writeBytes(database(), file);
        ToolResult result = runTool(folder.path(), {"100"}, at(locale, Streams::kStdoutOnTerminal));
        EXPECT_EQ(result.exitStatus, 0) << locale;
        const std::string report = expectedReport(file, 100);
        for (const NameCase& c : nameCases()) {
            std::string expected = reportLineOf(report, c.record);
            std::string values = expected.substr(expected.find(": ", expected.find(": ") + 2));
            std::string name = locale == std::string("C") ? c.onCTerminal : c.onUnicodeTerminal;
            EXPECT_EQ(reportLineOf(result.terminal, c.record),
                      std::to_string(c.record) + ": " + name + values)
                << locale << ", record " << c.record;
        }
        EXPECT_EQ(result.terminal.find('\x1B'), std::string::npos) << locale;
        EXPECT_EQ(result.terminal.find('\x07'), std::string::npos) << locale;
        EXPECT_EQ(result.terminal.find('\x7F'), std::string::npos) << locale;
    }
}

TEST_F(TerminalText, FilesAndPipesGetTheBytesAsTheyAreInAUnicodeLocale) {
    const Bytes file = databaseWithOddNames();
    const std::string report = expectedReport(file, 50);
    const std::string messages = answeredPrompt(50) + success();
    for (Streams streams : {Streams::kSeparateFiles, Streams::kStdoutToPipe}) {
        writeBytes(database(), file);
        ToolResult result = runTool(folder.path(), {"50"}, at(kUnicode, streams));
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_TRUE(sameBytes(result.out, report)) << "the escape sequences stay: it is the file's own text";
        EXPECT_EQ(result.err, messages);
    }
}

TEST_F(TerminalText, EachStreamIsShownForWhatItIs) {
    // Messages on the terminal, converted; the report in a file, as it is.
    const Bytes demo = makeDemoDatabase();
    writeBytes(database(), demo);
    ToolResult result = runTool(folder.path(), {"50"}, at(kUnicode, Streams::kStderrOnTerminal));
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.terminal, answeredPrompt(50, Form::kUtf8) + success(Form::kUtf8));
    EXPECT_TRUE(sameBytes(result.out, expectedReport(demo, 50)));
}

}  // namespace
