#include "e2e_fixture.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "oracle.h"
#include "scenarios.h"

ToolOptions smallOutputPipe() {
    ToolOptions options;
    options.streams = Streams::kStdoutToPipe;
    options.outputPipeSize = 4096;
    return options;
}

std::unique_ptr<ToolProcess> InAFolder::changeHoldingTheFile() const {
    auto change =
        std::make_unique<ToolProcess>(folder.path(), std::vector<std::string>{"50"}, smallOutputPipe());
    EXPECT_TRUE(change->waitForKeyWait());
    change->readOutputPipe(false);
    change->type("y");
    EXPECT_TRUE(change->waitForFullOutputPipe()) << "the change loaded the file and reports";
    return change;
}

ToolOptions tracingOpens(const std::string& trace, ToolOptions options) {
    underStrace(options, trace, {"-e", "trace=open,openat,openat2,creat"});
    return options;
}

std::string ownNamesOpened(const std::string& trace) {
    const char* const ownNames[] = {"MONSTERS.DBS", "MONSTERS.DBS.orig", "MONSTERS.DBS.orig.tmp",
                                    "MONSTERS.DBS.journal", "MONSTERS.DBS.journal.tmp"};
    std::istringstream calls(readText(trace));
    std::string opened;
    for (std::string call; std::getline(calls, call);) {
        std::size_t from = call.find('"');
        std::size_t to = from == std::string::npos ? from : call.find('"', from + 1);
        if (to == std::string::npos) continue;
        std::string path = call.substr(from + 1, to - from - 1);
        std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
        for (const char* own : ownNames) {
            // The tool finds the file whatever the case of its name.
            if (strcasecmp(name.c_str(), own) == 0) opened += (opened.empty() ? "" : " ") + name;
        }
    }
    return opened;
}

namespace {

// The tool at a pseudo-terminal, its standard streams as the output asks.
ToolOptions optionsFor(const std::string& folder, Output output) {
    ToolOptions options = output == Output::kReportHeld ? smallOutputPipe() : ToolOptions{};
    if (output == Output::kOneFile) options.streams = Streams::kOneFile;
    if (output == Output::kUnwritableReport) options.redirections = {{1, "/dev/full", O_WRONLY}};
    if (output == Output::kIntoTheFile) options.redirections = {{1, folder + "/MONSTERS.DBS", O_WRONLY}};
    return options;
}

class StartedOnATerminal : public StartedRun {
public:
    StartedOnATerminal(const std::string& folder, const std::vector<std::string>& args, Output output)
        : tool_(folder, args, optionsFor(folder, output)), held_(output == Output::kReportHeld) {
        if (held_) tool_.readOutputPipe(false);
    }
    bool waitForTheQuestion() override { return tool_.waitForKeyWait(); }
    void answerYes() override { tool_.type("y"); }
    bool waitForTheHeldReport() override { return tool_.waitForFullOutputPipe(); }
    void letTheReportGo() override { tool_.readOutputPipe(true); }
    bool runningAfter(int ms) override { return tool_.runningAfter(ms); }
    RunResult finish() override { return tool_.finish(); }

private:
    ToolProcess tool_;
    bool held_;
};

class TerminalHarness : public Harness {
public:
    RunResult run(const std::string& folder, const std::vector<std::string>& args,
                  Output output) const override {
        return runTool(folder, args, optionsFor(folder, output));
    }
    std::unique_ptr<StartedRun> start(const std::string& folder, const std::vector<std::string>& args,
                                      Output output) const override {
        return std::make_unique<StartedOnATerminal>(folder, args, output);
    }
    int unwritableReportCode() const override { return ENOSPC; }
};

}  // namespace

const Harness& platformHarness() {
    static const TerminalHarness harness;
    return harness;
}

const std::string& testLocales() {
    static TempFolder folder;
    static const bool made = [] {
        const char* const locales[][3] = {
            {"SHIFT_JIS", "ja_JP", "ja_JP.SJIS"},
            {"EUC-JP", "ja_JP", "ja_JP.EUC-JP"},
            {"ISO-8859-1", "en_US", "en_US.ISO-8859-1"},
        };
        for (const auto& locale : locales) {
            // localedef warns, and exits with 1, of a set that is not like ASCII.
            std::string command = std::string("localedef -c -f ") + locale[0] + " -i " + locale[1] + " " +
                                  folder.file(locale[2]) + " >/dev/null 2>&1";
            (void)std::system(command.c_str());
            if (!fileExists(folder.file(locale[2]) + "/LC_CTYPE")) {
                throw std::runtime_error(std::string("localedef could not make ") + locale[2]);
            }
        }
        return true;
    }();
    (void)made;
    return folder.path();
}

namespace {

// CRC-32C a bit at a time, from the polynomial.
std::uint32_t crc32cOf(const unsigned char* bytes, size_t length) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0x82F63B78 : 0);
    }
    return ~crc;
}

void putNumber(Bytes& bytes, std::uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

size_t valuesAt(size_t record) {
    return recordOffset(record) + kTestResistanceOffset;
}

// Whether after is before with other values and nothing else.
bool onlyTheValuesDiffer(const Bytes& before, const Bytes& after) {
    if (before.size() != after.size()) return false;
    Bytes values = before;
    for (size_t record = 0; record < heldRecords(before); ++record)
        std::copy(after.begin() + valuesAt(record), after.begin() + valuesAt(record) + 6,
                  values.begin() + valuesAt(record));
    return values == after;
}

}  // namespace

// "KVJOURN1", the kind, the file's device and inode, its length before and
// after; a body; the CRC-32C of all of it; numbers little-endian. The body
// of kind 1, where only values change: each held record's six values before
// and six after. Of kind 2: the image after, then for each 512-byte block of
// the longer, the CRC-32C of the block before and after, of none past an end.
Bytes journalOf(const std::string& path, const Bytes& before, const Bytes& after) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    const bool values = onlyTheValuesDiffer(before, after);
    Bytes journal = {'K', 'V', 'J', 'O', 'U', 'R', 'N', '1', static_cast<unsigned char>(values ? 1 : 2)};
    putNumber(journal, status.st_dev, 8);
    putNumber(journal, status.st_ino, 8);
    putNumber(journal, before.size(), 8);
    putNumber(journal, after.size(), 8);
    if (values) {
        for (size_t record = 0; record < heldRecords(before); ++record) {
            journal.insert(journal.end(), before.begin() + valuesAt(record),
                           before.begin() + valuesAt(record) + 6);
            journal.insert(journal.end(), after.begin() + valuesAt(record),
                           after.begin() + valuesAt(record) + 6);
        }
    } else {
        journal.insert(journal.end(), after.begin(), after.end());
        const size_t longer = std::max(before.size(), after.size());
        for (size_t from = 0; from < longer; from += 512) {
            for (const Bytes* side : {&before, &after}) {
                size_t start = std::min(from, side->size());
                putNumber(journal, crc32cOf(side->data() + start, std::min(from + 512, side->size()) - start),
                          4);
            }
        }
    }
    putNumber(journal, crc32cOf(journal.data(), journal.size()), 4);
    return journal;
}
