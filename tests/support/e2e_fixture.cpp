/*
 * Runs the tool for the POSIX end-to-end tests, either straight to its end or step by step at a
 * pseudo-terminal, and works out what such runs should leave behind. An Output value becomes a
 * ToolOptions in optionsFor, which both ways of running share, so the same case gets the same
 * streams in either. To hold a run in the middle of its report, the output pipe is kept small and
 * left unread until it fills. The other helpers build locales, read strace output and model the
 * journal.
 */
#include "e2e_fixture.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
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
    // EXPECT records a failure and goes on, since the fatal ASSERT macros need a function that
    // returns void; the caller gets the process either way.
    EXPECT_TRUE(change->waitForKeyWait());
    // Reading has to stop before the answer is typed, or the pipe would be drained and might never
    // fill.
    change->readOutputPipe(false);
    change->type("y");
    EXPECT_TRUE(change->waitForFullOutputPipe()) << "the change loaded the file and reports";
    return change;
}

ToolOptions tracingOpens(const std::string& trace, ToolOptions options) {
    underStrace(options, trace, {"-e", "trace=open,openat,openat2,creat"});
    return options;
}

// Names come in the order of the trace, spelled as the tool spelled them, and repeat when opened
// again. The result of a call is not looked at, so failed opens count too.
std::string ownNamesOpened(const std::string& trace) {
    const char* const ownNames[] = {"MONSTERS.DBS", "MONSTERS.DBS.orig", "MONSTERS.DBS.orig.tmp",
                                    "MONSTERS.DBS.journal", "MONSTERS.DBS.journal.tmp"};
    std::istringstream calls(readText(trace));
    std::string opened;
    for (std::string call; std::getline(calls, call);) {
        std::size_t from = call.find('"');
        std::size_t to = from == std::string::npos ? from : call.find('"', from + 1);
        // A line without a complete quoted string names no path.
        if (to == std::string::npos) continue;
        std::string path = call.substr(from + 1, to - from - 1);
        // Compares the last component alone: "/tmp/a/MONSTERS.DBS" gives "MONSTERS.DBS", and a
        // path without a slash is taken whole.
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
    // Every write to /dev/full fails with ENOSPC, the code that unwritableReportCode gives.
    if (output == Output::kUnwritableReport) options.redirections = {{1, "/dev/full", O_WRONLY}};
    // Without O_TRUNC the redirection itself does not empty the database.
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
    // Runs once, on the first call; if it throws, the static stays uninitialised and the next call
    // tries again.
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
            // The exit status cannot tell a warning from a failure, so the presence of LC_CTYPE
            // decides.
            if (!fileExists(folder.file(locale[2]) + "/LC_CTYPE")) {
                throw std::runtime_error(std::string("localedef could not make ") + locale[2]);
            }
        }
        return true;
    }();
    (void)made;
    return folder.path();
}

// The expected journal depends on the device and inode numbers, so path must still name the same
// file the tool wrote, not a replacement. Gives no bytes if stat fails.
Bytes journalOf(const std::string& path, const Bytes& before, const Bytes& after) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return expectedJournal(status.st_dev, status.st_ino, before, after);
}
