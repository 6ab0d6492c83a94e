// What a person reads at a terminal: the texts in the terminal's own
// character set, whatever the locale says of it, names from the file that
// can never drive the terminal, and the code page 932 bytes, unchanged,
// wherever the output is not a terminal. Expected texts come from the table
// of them; other character sets from iconv, or from a small model of
// ISO-8859-1, and reports from the model of the change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_database.h"
#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "sjis.h"
#include "tool_process.h"

namespace {

const char kUnicode[] = "C.UTF-8";

// The terminal's character sets, and how each one gets the tool's UTF-8.
enum class Shown { kUtf8, kSjis, kEucJp, kLatin1 };

// ISO-8859-1 has no Japanese and no U+FFFD: each such character is a "?".
std::string latin1Of(const std::string& utf8) {
    std::string shown;
    for (size_t at = 0; at < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[at]);
        size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned code = size == 1 ? lead : lead & (0x7Fu >> size);
        for (size_t i = 1; i < size; ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3Fu);
        shown.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
        at += size;
    }
    return shown;
}

std::string shownAs(Shown shown, const std::string& utf8) {
    switch (shown) {
    case Shown::kUtf8: return utf8;
    case Shown::kSjis: return sjis(utf8);
    case Shown::kEucJp: return recode(utf8, "UTF-8", "EUC-JP");
    case Shown::kLatin1: return latin1Of(utf8);
    }
    return utf8;
}

struct LocaleCase {
    const char* what;
    std::string locale;  // LC_ALL, none when empty
    std::vector<std::string> environment;
    Shown shown;
};

ToolOptions optionsFor(const LocaleCase& c, Streams streams) {
    ToolOptions options;
    options.locale = c.locale;
    options.environment = c.environment;
    options.streams = streams;
    return options;
}

LocaleCase made(const char* what, const char* locale, Shown shown) {
    return {what, locale, {"LOCPATH=" + testLocales()}, shown};
}

// The character sets a Japanese player's terminal takes: UTF-8, the plain C
// locale that is shown UTF-8, and the two Japanese sets of their own.
std::vector<LocaleCase> japaneseTerminals() {
    return {
        {"C.UTF-8", kUnicode, {}, Shown::kUtf8},
        {"C", "C", {}, Shown::kUtf8},
        made("Shift-JIS", "ja_JP.SJIS", Shown::kSjis),
        made("EUC-JP", "ja_JP.EUC-JP", Shown::kEucJp),
    };
}

// Names that would drive a terminal, stored as the game stores text: every
// single-byte character followed by a zero byte.
Bytes databaseWithEscapesInNames() {
    Bytes file = demo();
    const std::string names[] = {"\x1B]0;pwned\x07X", "\x1B[2J\x1B[H"};  // sets the title, clears the screen
    for (int record : {23, 24}) {
        unsigned char* field = file.data() + recordOffset(record);
        std::memset(field, 0, 48);
        for (size_t i = 0; i < names[record - 23].size(); ++i)
            field[2 * i] = static_cast<unsigned char>(names[record - 23][i]);
    }
    return file;
}

class TerminalText : public InAFolder {
protected:
    ToolOptions at(const char* locale, Streams streams) const {
        ToolOptions options;
        options.locale = locale;
        options.streams = streams;
        return options;
    }
};

// The argument as typed is told on the terminal before the question, and
// never reaches a file, where an argument too wide for a terminal's line
// goes whole. The unit tests hold each terminal's character set, and what
// a terminal is told of each argument.
TEST_F(TerminalText, ArgumentAsTypedIsToldOnTheTerminal) {
    const std::string fullWidthPercent = "50\xEF\xBC\x85";  // in UTF-8
    ToolProcess tool(folder.path(), {fullWidthPercent, "--no-backup"}, at(kUnicode, Streams::kSeparateFiles));
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.type("n");
    ToolResult taken = tool.finish(3000);
    EXPECT_TRUE(beginsWith(taken.terminal, utf8(kNumberTakenLine, fullWidthPercent.c_str(), 50)));
    EXPECT_EQ(taken.err, answeredPrompt(50) + cp932(kRefusedMessage)) << "nothing of it in a file";

    const std::string wide = "--" + std::string(40, 'w');
    EXPECT_EQ(ToolProcess(folder.path(), {wide}, at(kUnicode, Streams::kSeparateFiles)).finish(3000).err,
              cp932(kNoSuchOptionMessage, wide.c_str()));
}

// With the Japanese input method on, the answer comes full width, as one
// character of two or three bytes in the terminal's own set: a full-width Y
// alone agrees, in either case, a full-width N refuses, and any other
// character, such as katakana ku, whose Shift-JIS trail byte is an N, does
// neither.
TEST_F(TerminalText, FullWidthAnswersInEachLocale) {
    // In UTF-8: full-width Y, y, N and n, katakana ku and hiragana a.
    const char* const kY = "\xEF\xBC\xB9";
    const char* const kSmallY = "\xEF\xBD\x99";
    const char* const kN = "\xEF\xBC\xAE";
    const char* const kSmallN = "\xEF\xBD\x8E";
    const std::string ku = "\xE3\x82\xAF";
    const std::string a = "\xE3\x81\x82";
    const std::string report = utf8FromSjis(expectedReport(demo(), 50));
    const std::vector<LocaleCase> cases = japaneseTerminals();
    for (const LocaleCase& c : cases) {
        // Each case of Y in half the locales; the whole run on the terminal
        // in the terminal's own set.
        const char* yes = (&c - cases.data()) % 2 == 0 ? kY : kSmallY;
        {
            writeBytes(database(), demo());
            std::remove(kept().c_str());
            ToolProcess tool(folder.path(), {"50"}, optionsFor(c, Streams::kBothOnTerminal));
            ASSERT_TRUE(tool.waitForKeyWait()) << c.what;
            for (const std::string& neither : {ku, a, std::string(kY) + kY}) {
                tool.type(shownAs(c.shown, neither));
                EXPECT_TRUE(tool.keyIgnored()) << c.what << ": " << neither;
            }
            tool.type(shownAs(c.shown, yes));
            ToolResult result = tool.finish();
            EXPECT_EQ(result.exitStatus, 0) << c.what << ": " << yes;
            std::string shown = answeredPromptOnTerminal(50, Original::kKeptNow) + report +
                                utf8(kSuccessMessage, kFileName) +
                                utf8(kOriginalKeptLine, kFileName, kKeptName, kToolName);
            EXPECT_TRUE(sameBytes(result.terminal, shownAs(c.shown, shown))) << c.what;
            EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << c.what << ": " << yes;
        }
        // A refusal in each Japanese set of its own, in Shift-JIS the one
        // after ku, whose trail byte is an N.
        if (c.shown == Shown::kUtf8) continue;  // the same keys as in EUC-JP, and decoded alike
        const std::string& no = c.shown == Shown::kSjis ? ku + kN : kSmallN;
        {
            writeBytes(database(), demo());
            ToolProcess tool(folder.path(), {"50", "--no-backup"}, optionsFor(c, Streams::kSeparateFiles));
            ASSERT_TRUE(tool.waitForKeyWait()) << c.what;
            tool.type(shownAs(c.shown, no));
            ToolResult result = tool.finish(3000);
            EXPECT_EQ(result.exitStatus, 1) << c.what << ": " << no;
            EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kRefusedMessage)) << c.what << ": " << no;
            EXPECT_TRUE(sameBytes(readBytes(database()), demo())) << c.what << ": " << no;
        }
    }
}

// A locale that names a character set gets that set on the terminal, as the
// full-width answers show in each Japanese one; here one with no Japanese.
// The unit tests hold a locale that says nothing of the terminal.
TEST_F(TerminalText, WholeRunOnTheTerminalInEachLocale) {
    const std::string report = utf8FromSjis(expectedReport(demo(), 50));
    const std::vector<LocaleCase> cases = {
        made("ISO-8859-1", "en_US.ISO-8859-1", Shown::kLatin1),
    };
    for (const LocaleCase& c : cases) {
        writeBytes(database(), demo());
        std::remove(folder.file("MONSTERS.DBS.orig").c_str());
        ToolResult result = runTool(folder.path(), {"50"}, optionsFor(c, Streams::kBothOnTerminal));
        EXPECT_EQ(result.exitStatus, 0) << c.what;
        std::string shown = answeredPromptOnTerminal(50, Original::kKeptNow) + report +
                            utf8(kSuccessMessage, kFileName) +
                            utf8(kOriginalKeptLine, kFileName, kKeptName, kToolName);
        EXPECT_TRUE(sameBytes(result.terminal, shownAs(c.shown, shown))) << c.what;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << c.what;
    }
}

// The system's code page 932 module, which shows names on a terminal.
std::string codePage932Module() {
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/gconv", "/usr/lib/aarch64-linux-gnu/gconv",
                               "/usr/lib64/gconv", "/usr/lib/gconv"}) {
        std::string module = std::string(folder) + "/CP932.so";
        if (fileExists(module)) return module;
    }
    throw std::runtime_error("no CP932.so of iconv's found");
}

// Where the converter for names cannot be loaded, the ASCII of a name, which
// needs none, is shown as it is; every other character as one U+FFFD.
TEST_F(TerminalText, NamesInAsciiNeedNoConverter) {
    writeBytes(database(), demo());
    ToolOptions options = at(kUnicode, Streams::kStdoutOnTerminal);
    TempFolder scratch;
    underStrace(options, scratch.file("trace"),
                {"-P", codePage932Module(), "-e", "trace=openat", "-e", "inject=openat:error=ENOENT"});
    ToolResult result = runTool(folder.path(), {"50"}, options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(readText(scratch.file("trace")).find("CP932.so"), std::string::npos)
        << "the module was asked for";
    EXPECT_EQ(reportLineOf(result.terminal, kDemoExampleRecord),
              reportLineOf(expectedReport(demo(), 50), kDemoExampleRecord));
    std::string replaced;
    for (int i = 0; i < 24; ++i) replaced += "\xEF\xBF\xBD";
    EXPECT_EQ(reportLineOf(result.terminal, kDemoDoubleByteRecord).substr(0, 4 + replaced.size()),
              "12: " + replaced);
}

TEST_F(TerminalText, FilesAndPipesGetTheBytesAsTheyAreInAUnicodeLocale) {
    const Bytes file = databaseWithEscapesInNames();
    const std::string report = expectedReport(file, 50);
    const std::string messages = answeredPrompt(50) + cp932(kSuccessMessage, kFileName);
    {
        writeBytes(database(), file);
        ToolResult result = runTool(folder.path(), {"50"}, at(kUnicode, Streams::kStdoutToPipe));
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_TRUE(sameBytes(result.out, report)) << "the escape sequences stay: it is the file's own text";
        EXPECT_EQ(result.err, messages);
    }
}

}  // namespace
