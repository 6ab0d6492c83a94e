// What the documents show of the tool is what the tool says: every line of
// a terminal example in the READMEs is a line that one of its texts makes,
// and the players' guide, whose tables the build writes from texts.txt,
// fits the 80 columns of a console with its notes.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "texts.h"

namespace {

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

std::string withoutTrailingSpaces(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Each line of each text, as a UTF-8 terminal shows it, as a pattern: a %s
// matches anything, a %d a number.
std::vector<std::regex> linesTheToolWrites() {
    std::vector<std::regex> patterns;
    for (const NamedText& text : kAllTexts) {
        for (const std::string& line : linesOf(text.utf8)) {
            std::string pattern;
            for (std::size_t at = 0; at < line.size(); ++at) {
                if (line.compare(at, 4, "%.0s") == 0) {
                    at += 3;
                } else if (line.compare(at, 2, "%s") == 0) {
                    pattern += ".*";
                    ++at;
                } else if (line.compare(at, 2, "%d") == 0) {
                    pattern += "-?[0-9]+";
                    ++at;
                } else if (line.compare(at, 2, "%%") == 0) {
                    pattern += '%';
                    ++at;
                } else if (std::string("\\^$.|?*+()[]{}").find(line[at]) != std::string::npos) {
                    pattern += std::string("\\") + line[at];
                } else {
                    pattern += line[at];
                }
            }
            pattern = withoutTrailingSpaces(pattern);
            if (!pattern.empty()) patterns.emplace_back(pattern);
        }
    }
    return patterns;
}

// An example is a fenced block whose first line is a command at a prompt,
// "$ "; every line after it is the tool's but for further commands, and
// "..." where lines of the report are left out.
TEST(Documents, ExamplesShowWhatTheToolWrites) {
    const std::vector<std::regex> patterns = linesTheToolWrites();
    ASSERT_GT(patterns.size(), 100u);
    for (const char* readme : {"/README.md", "/README.en.md"}) {
        const std::vector<std::string> lines = linesOf(contentsOf(std::string(KELVARO_SOURCE_DIR) + readme));
        ASSERT_FALSE(lines.empty()) << readme;
        int examples = 0;
        for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
            if (lines[at].compare(0, 3, "```") != 0 || lines[at + 1].compare(0, 2, "$ ") != 0) continue;
            ++examples;
            for (at += 1; at < lines.size() && lines[at].compare(0, 3, "```") != 0; ++at) {
                const std::string line = withoutTrailingSpaces(lines[at]);
                if (line.empty() || line == "..." || line.compare(0, 2, "$ ") == 0) continue;
                bool written = false;
                for (const std::regex& pattern : patterns)
                    written = written || std::regex_match(line, pattern);
                EXPECT_TRUE(written) << readme << ": the tool writes no such line: " << line;
            }
        }
        EXPECT_GE(examples, 3) << readme;
    }
}

std::size_t columnsOf(const std::string& line) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        unsigned char c = static_cast<unsigned char>(line[at]);
        if ((c & 0xC0) == 0x80) continue;
        columns += c < 0x80 ? 1 : 2;  // the guide's only characters beyond ASCII are Japanese
    }
    return columns;
}

// Notepad and the console show the guide at 80 columns: a note wider than
// that, as texts.txt breaks it, would wrap mid-word.
TEST(Documents, GuideNotesFitEightyColumns) {
    for (const char* table : {"messages", "lines", "codes"}) {
        const std::string path = std::string(KELVARO_REFERENCE_DIR) + "/" + table + ".guide.txt";
        const std::vector<std::string> lines = linesOf(contentsOf(path));
        ASSERT_FALSE(lines.empty()) << path;
        for (const std::string& line : lines) {
            if (line.compare(0, 4, "    ") == 0) {
                EXPECT_LE(columnsOf(line), 79u) << path << ": " << line;
            }
        }
    }
}

}  // namespace
