// What the documents show of the tool is what the tool says: every line of
// a terminal example in the READMEs is a line that one of its texts makes,
// and the players' guide, whose tables the build writes from texts.txt,
// fits the 80 columns of a console with its notes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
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

// Each line of each text, as a UTF-8 terminal shows it.
std::vector<std::string> linesTheToolWrites() {
    std::vector<std::string> formats;
    for (const NamedText& text : kAllTexts) {
        for (const std::string& line : linesOf(text.utf8)) {
            std::string format = withoutTrailingSpaces(line);
            if (!format.empty()) formats.push_back(format);
        }
    }
    return formats;
}

// Whether the line is what the printf format shows with some arguments: a
// %s stands for any text, a %d for a number, a %.0s for nothing.
bool shows(const char* format, const char* line) {
    if (*format == '\0') return *line == '\0';
    if (std::strncmp(format, "%.0s", 4) == 0) return shows(format + 4, line);
    if (std::strncmp(format, "%s", 2) == 0) {
        for (const char* rest = line;; ++rest) {
            if (shows(format + 2, rest)) return true;
            if (*rest == '\0') return false;
        }
    }
    if (std::strncmp(format, "%d", 2) == 0) {
        const char* digits = line + (*line == '-' ? 1 : 0);
        for (const char* end = digits; *end >= '0' && *end <= '9'; ++end) {
            if (shows(format + 2, end + 1)) return true;
        }
        return false;
    }
    if (std::strncmp(format, "%%", 2) == 0) return *line == '%' && shows(format + 2, line + 1);
    return *format == *line && shows(format + 1, line + 1);
}

// An example is a fenced block whose first line is a command at a prompt,
// "$ "; every line after it is the tool's but for further commands, and
// "..." where lines of the report are left out.
TEST(Documents, ExamplesShowWhatTheToolWrites) {
    const std::vector<std::string> formats = linesTheToolWrites();
    ASSERT_GT(formats.size(), 100u);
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
                for (const std::string& format : formats)
                    written = written || shows(format.c_str(), line.c_str());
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
