// Every message and every terminal line of the tool is in the tables of the
// documents that players read: both READMEs with each platform's form, the
// manual pages with the POSIX form, the players' guide with the Windows
// form. A text is found by its first line's words, each piece between its
// placeholders on one line of the document, in order, so that a new text
// cannot miss a document.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SourceText {
    std::string name;
    std::string platform;  // "posix", "windows" or empty for both
    std::string firstLine;
};

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The texts that are messages or terminal lines, as src/texts.txt writes
// them: a name, then quoted pieces, whose first line is up to the first \n.
std::vector<SourceText> messagesAndLines() {
    std::vector<SourceText> texts;
    for (const std::string& line : linesOf(contentsOf(KELVARO_SOURCE_DIR "/src/texts.txt"))) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == 'k') {
            std::string name = line.substr(0, line.find(' '));
            std::string platform = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
            texts.push_back({name, platform, ""});
            continue;
        }
        std::string piece = line.substr(line.find('"') + 1);
        texts.back().firstLine += piece.substr(0, piece.rfind('"'));
    }
    std::vector<SourceText> told;
    for (SourceText& text : texts) {
        bool isTold =
            endsWith(text.name, "Message") || endsWith(text.name, "PromptText") ||
            (endsWith(text.name, "Line") && text.name != "kReportLine" && text.name != "kLineBreak") ||
            text.name == "kUsageText" || text.name == "kQuestion";
        while (text.firstLine.compare(0, 2, "\\n") == 0) text.firstLine.erase(0, 2);
        text.firstLine = text.firstLine.substr(0, text.firstLine.find("\\n"));
        if (isTold) told.push_back(text);
    }
    return told;
}

// The pieces of a line between its placeholders and terminal-only breaks,
// as a document writes them: escapes undone, and none but of two characters
// or more.
std::vector<std::string> piecesOf(const std::string& line) {
    std::string text;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line.compare(at, 2, "%%") == 0) {
            text += '%';
            ++at;
        } else if (line.compare(at, 2, "%s") == 0 || line.compare(at, 2, "%d") == 0 ||
                   line.compare(at, 2, "\\w") == 0) {
            text += '\n';
            ++at;
        } else if (line.compare(at, 2, "\\\\") == 0 || line.compare(at, 2, "\\\"") == 0) {
            text += line[at + 1];
            ++at;
        } else {
            text += line[at];
        }
    }
    std::vector<std::string> pieces;
    for (std::string piece : linesOf(text)) {
        while (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        std::size_t characters = 0;
        for (unsigned char c : piece) characters += (c & 0xC0) != 0x80;
        if (characters >= 2) pieces.push_back(piece);
    }
    return pieces;
}

// A line of a manual page as it reads: the escapes of roff undone.
std::string asItReads(std::string line) {
    const struct {
        const char* escape;
        const char* reads;
    } escapes[] = {{"\\-", "-"}, {"\\&", ""},   {"\\fB", ""},   {"\\fI", ""}, {"\\fR", ""},
                   {"\\fP", ""}, {"\\e", "\\"}, {"\\(em", "—"}, {"\\ ", " "}, {"\\:", ""}};
    for (const auto& escape : escapes) {
        for (std::size_t at = line.find(escape.escape); at != std::string::npos;
             at = line.find(escape.escape, at + std::strlen(escape.reads)))
            line.replace(at, std::strlen(escape.escape), escape.reads);
    }
    return line;
}

bool tells(const std::vector<std::string>& document, const std::vector<std::string>& pieces) {
    for (const std::string& line : document) {
        std::size_t at = 0;
        bool all = true;
        for (const std::string& piece : pieces) {
            at = line.find(piece, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += piece.size();
        }
        if (all) return true;
    }
    return false;
}

// What Windows never shows, and so its players' guide does not list: names
// that differ only in case, which Windows finds as one; another user's
// files, second names and mounts without owners, where every file is
// judged by the rights that Windows grants; and a limit on a process's file
// sizes, which Windows has not.
bool neverOnWindows(const std::string& name) {
    for (const char* never : {"kSeveralNamesMessage", "kKeptNotTrustedMessage", "kOthersKeptLine",
                              "kTemporaryNotRemovableMessage", "kKeptWritableByOthersMessage",
                              "kOtherNamesMessage", "kKeptTakenMessage", "kSizeLimitMessage",
                              "kAnyoneCouldHaveWrittenLine", "kJournalPassedOverLine"}) {
        if (name == never) return true;
    }
    return false;
}

TEST(Documents, TellEveryMessageAndTerminalLine) {
    const struct {
        const char* path;
        bool posix;
        bool windows;
    } documents[] = {
        {"/README.md", true, true},
        {"/README.en.md", true, true},
        {"/doc/kelvaro.1.in", true, false},
        {"/doc/kelvaro.ja.1.in", true, false},
        {"/windows/"
         "\xE3\x81\xAF\xE3\x81\x98\xE3\x82\x81\xE3\x81\xAB\xE3\x81\x8A\xE8\xAA\xAD\xE3\x81\xBF\xE3\x81"
         "\x8F\xE3\x81\xA0\xE3\x81\x95\xE3\x81\x84.txt",
         false, true},
    };
    const std::vector<SourceText> texts = messagesAndLines();
    ASSERT_GT(texts.size(), 40u);
    for (const auto& document : documents) {
        std::vector<std::string> lines;
        for (const std::string& line : linesOf(contentsOf(std::string(KELVARO_SOURCE_DIR) + document.path)))
            lines.push_back(asItReads(line));
        ASSERT_FALSE(lines.empty()) << document.path;
        for (const SourceText& text : texts) {
            bool forThisOne = (text.platform.empty() && (document.posix || !neverOnWindows(text.name))) ||
                              (text.platform == "posix" && document.posix) ||
                              (text.platform == "windows" && document.windows);
            if (!forThisOne) continue;
            EXPECT_TRUE(tells(lines, piecesOf(text.firstLine)))
                << document.path << " does not tell " << text.name << ": " << text.firstLine;
        }
    }
}

}  // namespace
