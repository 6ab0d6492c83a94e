// The built tool, run in a folder of its own at a real terminal: exit status,
// both output streams and the file, byte for byte, against expectations from
// iconv and an independent model of the change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "demo_database.h"
#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "scenarios.h"
#include "sjis.h"
#include "tool_process.h"

namespace {

class Run : public InAFolder {
protected:
    std::string trace() const { return traces.file("trace"); }
    TempFolder traces;
};

// Each of the tool's own names, so that a look at any of them would show.
class OpensNothing : public Run {
protected:
    void SetUp() override {
        Run::SetUp();
        writeBytes(kept(), demo());
    }
};

TEST_F(OpensNothing, WithoutArgumentShowsUsage) {
    ToolResult result = ToolProcess(folder.path(), {}, tracingOpens(trace())).finish(3000);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, cp932(kUsageText, kFileName));
    EXPECT_EQ(ownNamesOpened(trace()), "");
    // What the trace shows of a run that does open them.
    ToolProcess(folder.path(), {"-n", "--restore"}, tracingOpens(trace())).finish(3000);
    EXPECT_NE(ownNamesOpened(trace()).find("MONSTERS.DBS.orig"), std::string::npos)
        << "a preview of a restore";
}

// A command line refused as it stands opens nothing: on a terminal what to
// do follows, into a file the message goes alone. The unit tests hold
// each kind of command line and what it is told with.
TEST_F(OpensNothing, BadArgumentsAreRefused) {
    ToolOptions options;
    options.streams = Streams::kStderrOnTerminal;
    ToolResult onTerminal =
        ToolProcess(folder.path(), {"-x", "50"}, tracingOpens(trace(), options)).finish(3000);
    EXPECT_EQ(ownNamesOpened(trace()), "");
    EXPECT_EQ(onTerminal.exitStatus, 1);
    EXPECT_EQ(onTerminal.out, "");
    EXPECT_EQ(onTerminal.terminal, utf8(kNoSuchOptionMessage, "-x") + utf8(kOptionsHint, kToolName));

    ToolResult inAFile = ToolProcess(folder.path(), {"abc"}, tracingOpens(trace())).finish(3000);
    EXPECT_EQ(ownNamesOpened(trace()), "");
    EXPECT_EQ(inAFile.exitStatus, 1);
    EXPECT_EQ(inAFile.err, cp932(kArgumentMessage));
}

// A hint that names a command names the tool as it was started, where that
// works typed again at the same prompt, and kelvaro otherwise: the way back
// after a change, on the terminal. The unit tests hold the rule.
TEST_F(Run, HintsNameTheToolAsItWasStarted) {
    ToolOptions options;
    options.streams = Streams::kBothOnTerminal;
    options.argv0 = "./kelvaro";
    ToolProcess tool(folder.path(), {"50"}, options);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.type("y");
    ToolResult result = tool.finish(5000);
    EXPECT_EQ(result.exitStatus, 0);
    const std::string wayBack = utf8(kOriginalKeptLine, kFileName, kKeptName, "./kelvaro");
    EXPECT_EQ(
        result.terminal.substr(result.terminal.size() - std::min(result.terminal.size(), wayBack.size())),
        wayBack);
}

// Text with LF line ends, as POSIX tools write for people.
std::string withLf(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// The help and the version are for people: on standard output, in the
// locale's characters with LF line ends, into a file or a pipe too.
TEST_F(OpensNothing, HelpAndVersionGoToStandardOutput) {
    const struct {
        std::vector<std::string> args;
        std::string utf8;
        const char* locale;
        Streams streams;
    } cases[] = {
        {{"--help", "50"}, withLf(utf8(kHelpText)), "C.UTF-8", Streams::kStdoutToPipe},
        {{"--restore", "--version"},
         withLf(utf8(kVersionText, KELVARO_VERSION)),
         "C",
         Streams::kSeparateFiles},
    };
    for (const auto& c : cases) {
        ToolOptions options;
        options.locale = c.locale;
        options.streams = c.streams;
        ToolResult result = ToolProcess(folder.path(), c.args, tracingOpens(trace(), options)).finish(3000);
        EXPECT_EQ(ownNamesOpened(trace()), "") << c.args[0];
        EXPECT_EQ(result.exitStatus, 0) << c.args[0];
        EXPECT_EQ(result.out, c.utf8) << c.args[0] << " in " << c.locale;
        EXPECT_EQ(result.err, "") << c.args[0];
    }
    // Help that cannot be written is a failure, as a full disk makes it.
    ToolOptions full;
    full.redirections = {{1, "/dev/full", O_WRONLY}};
    ToolResult result = ToolProcess(folder.path(), {"--help"}, full).finish(3000);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, cp932(kReportFailedMessage, 28));  // ENOSPC
}

TEST_F(Run, RescalesTheWholeFileAtThePercentageGiven) {
    rescalesTheWholeFileAtThePercentageGiven(platformHarness(), folder.path());
}

TEST_F(Run, PutsTheSuccessMessageAfterTheWholeReport) {
    putsTheSuccessMessageAfterTheWholeReport(platformHarness(), folder.path());
}

// Before the question the file is looked up, by the same name rule as the
// open and without opening it: whatever stands in the way is said at once,
// nothing is asked, and into a file the message goes alone. The unit tests
// hold each state of the name and what a terminal is told of it.
TEST_F(Run, LookUpSaysWhatStandsInTheWayBeforeTheQuestion) {
    ASSERT_EQ(std::remove(database().c_str()), 0);
    ASSERT_EQ(mkdir(database().c_str(), 0755), 0);
    ToolResult result = ToolProcess(folder.path(), {"50"}).finish(3000);
    EXPECT_FALSE(result.timedOut) << "nothing asked";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, cp932(kOpenFailedMessage, kFileName, 21));  // EISDIR
    EXPECT_EQ(result.terminal, "");
    EXPECT_FALSE(fileExists(folder.file("MONSTERS.DBS.orig")));
}

// A game folder copied from a CD-ROM often holds monsters.dbs, as Linux
// shows such names: the one entry that is MONSTERS.DBS but for ASCII case is
// the file, and every message, the question's among them, names it as the
// folder has it.
TEST_F(Run, FindsTheFileWhateverItsCaseWhenOnlyOneMatches) {
    ASSERT_EQ(std::remove(database().c_str()), 0);
    const std::string lower = folder.file("monsters.dbs");
    writeBytes(lower, demo());
    ToolResult found = runTool(folder.path(), {"50"});
    EXPECT_EQ(found.exitStatus, 0);
    EXPECT_TRUE(sameBytes(found.out, expectedReport(demo(), 50)));
    EXPECT_EQ(found.err, answeredPrompt(50, Form::kCodePage932, "monsters.dbs") +
                             cp932(kSuccessMessage, "monsters.dbs"));
    EXPECT_TRUE(sameBytes(readBytes(lower), expectedFile(demo(), 50)));
    EXPECT_TRUE(sameBytes(readBytes(folder.file("monsters.dbs.orig")), demo())) << "kept by the same name";
    EXPECT_FALSE(fileExists(database()));

    // With two such entries and none named exactly, neither is taken, as
    // the unit tests hold; the exact name comes first.
    writeBytes(lower, demo());
    writeBytes(folder.file("Monsters.Dbs"), demo());
    writeBytes(database(), demo());
    ToolResult exact = runTool(folder.path(), {"50"});
    EXPECT_EQ(exact.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
    EXPECT_TRUE(sameBytes(readBytes(lower), demo()));
}

// A read-only mount takes no write whatever the permissions: the advice is
// to copy the game where it can be written.
TEST_F(Run, ReadOnlyDiskIsFoundBeforeTheQuestion) {
    SKIP_UNLESS_ROOT("to mount a file system of its own");
    TempFolder disk;
    ASSERT_EQ(std::system(("mount -t tmpfs -o size=1m kelvaro-test '" + disk.path() + "'").c_str()), 0);
    writeBytes(disk.file("MONSTERS.DBS"), demo());
    ASSERT_EQ(std::system(("mount -o remount,ro '" + disk.path() + "'").c_str()), 0);
    ToolOptions onTerminal;
    onTerminal.streams = Streams::kStderrOnTerminal;
    ToolResult result = ToolProcess(disk.path(), {"50"}, onTerminal).finish(3000);
    ASSERT_EQ(std::system(("umount '" + disk.path() + "'").c_str()), 0);
    EXPECT_FALSE(result.timedOut) << "nothing asked";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.terminal, utf8(kOpenFailedMessage, kFileName, 30) + utf8(kReadOnlyDiskHint));  // EROFS
}

// A file that became no game file while the question waited is refused
// under the lock in the words that the look-up gives before the question,
// hint and all, and left as it is.
TEST_F(Run, FileChangedDuringTheQuestionIsRefusedInTheLookUpsWords) {
    Bytes tooLarge = demo();
    tooLarge.insert(tooLarge.end(), 4, 0);
    const struct {
        const char* what;
        Bytes becomes;
        std::string shown;
    } cases[] = {
        {"cut to 383 bytes", Bytes(demo().begin(), demo().begin() + 383),
         utf8(kTooShortMessage, kFileName, 383) + utf8(kNotTheGameFileHint, kFileName)},
        {"grown to 394,493 bytes", tooLarge,
         utf8(kTooLargeMessage, kFileName) + utf8(kNotTheGameFileHint, kFileName)},
    };
    for (const auto& c : cases) {
        writeBytes(database(), demo());
        ToolOptions onTerminal;
        onTerminal.streams = Streams::kStderrOnTerminal;
        ToolProcess tool(folder.path(), {"50", "--no-backup"}, onTerminal);
        ASSERT_TRUE(tool.waitForKeyWait()) << c.what;
        writeBytes(database(), c.becomes);
        tool.type("y");
        ToolResult result = tool.finish(5000);
        EXPECT_EQ(result.exitStatus, 1) << c.what;
        EXPECT_EQ(result.terminal, answeredPromptOnTerminal(50, Original::kNotTold) + c.shown) << c.what;
        EXPECT_TRUE(sameBytes(readBytes(database()), c.becomes)) << c.what;
    }
}

// A file that another program holds, as Linux's SMB client tells of one
// that the game has open on a share: the hint names the game.
TEST_F(Run, FileInUseIsToldSo) {
    writeBytes(database(), demo());
    TempFolder scratch;
    ToolOptions onTerminal;
    onTerminal.streams = Streams::kStderrOnTerminal;
    underStrace(onTerminal, scratch.file("trace"),
                {"-P", kFileName, "-e", "trace=openat", "-e", "inject=openat:error=EBUSY"});
    ToolResult result = ToolProcess(folder.path(), {"-n", "50"}, onTerminal).finish(5000);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.terminal,
              utf8(kOpenFailedMessage, kFileName, 16) + utf8(kInUseHint, kFileName));  // EBUSY
}

TEST_F(Run, ReadThatFailsChangesNothing) {
    writeBytes(database(), demo());
    TempFolder scratch;
    ToolOptions options;
    underStrace(options, scratch.file("trace"),
                {"-P", database(), "-e", "trace=read", "-e", "inject=read:error=EIO"});
    ToolResult result = runTool(folder.path(), {"50"}, options);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kReadFailedMessage, kFileName, 5));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// Record i is held, rescaled and reported, when the file has all of it up to
// the end of its resistances, 4 + 663 * i + 380 bytes; the rest of a short
// file is written back as it was read, and the file keeps its length. The
// terminal says how many of the 595 a short file holds.
TEST_F(Run, ShortFileRescalesTheRecordsItHolds) {
    const struct {
        size_t length;
        int held;
    } cases[] = {
        // The least file, and one short of the whole; the unit tests hold
        // the count at each record's edge, and every other test the whole.
        {384, 1},
        {lengthHolding(595) - 1, 594},
    };
    for (const auto& c : cases) {
        Bytes file = demoPrefix(c.length);
        writeBytes(database(), file);
        ToolResult result = runTool(folder.path(), {"150", "--no-backup"});
        EXPECT_EQ(result.exitStatus, 0) << c.length;
        EXPECT_TRUE(sameBytes(result.out, expectedReport(file, 150))) << c.length;
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), c.held) << c.length;
        EXPECT_EQ(result.err, answeredPrompt(150) + cp932(kSuccessMessage, kFileName)) << c.length;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(file, 150))) << c.length;
        std::string told = c.held < 595 ? utf8(kHeldRecordsLine, kFileName, c.held) : "";
        EXPECT_EQ(result.terminal, told + answeredPrompt(150, Form::kUtf8)) << c.length;
    }
}

// A file that ends within the image's spare bytes is loaded and written
// back with them as they were.
TEST_F(Run, SpareBytesAfterTheRecordsComeBackAsTheyWere) {
    Bytes file = demo();
    file.insert(file.end(), {0xAA, 0xBB, 0xCC});
    writeBytes(database(), file);
    ToolResult result = runTool(folder.path(), {"50"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(file, 50)));
}

// A size limit below the file stops a change before anything is written,
// with the code a write would meet; a preview of a restore of a kept file
// above the limit tells it last.
TEST_F(Run, FileSizeLimitBelowTheFileIsFoundBeforeAnythingIsWritten) {
    ToolOptions options;
    options.fileSizeLimit = 200 * 1024;
    ToolResult result = runTool(folder.path(), {"50"}, options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, cp932(kSizeLimitMessage, kFileName, 27));  // EFBIG
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));

    // A file small enough that its report fits within the limit, and its kept file not.
    const Bytes small = demoPrefix(3000);
    writeBytes(database(), expectedFile(small, 50));
    writeBytes(kept(), small);
    options.fileSizeLimit = 1000;
    ToolResult preview = ToolProcess(folder.path(), {"-n", "--restore"}, options).finish(3000);
    EXPECT_EQ(preview.exitStatus, 0);
    EXPECT_TRUE(sameBytes(preview.out, expectedRestoreReport(expectedFile(small, 50), small, 100)));
    EXPECT_EQ(preview.err, cp932(kPreviewNotWritableMessage, kFileName, 27));
}

TEST_F(Run, SyncThatFailsIsAWriteFailure) {
    // libfiu makes fsync fail with the errno given. The disk's own write-back
    // errors are failures; EINVAL and ENOTSUP, from files that cannot be
    // synced at all, are not.
    const struct {
        int error;
        bool fails;
    } cases[] = {{5, true}, {22, false}, {95, false}};
    for (const auto& c : cases) {
        writeBytes(database(), demo());
        ToolOptions options;
        options.launcher = {"fiu-run", "-x",
                            "-f",      "",
                            "-c",      "enable name=posix/io/sync/fsync,failinfo=" + std::to_string(c.error)};
        ToolResult result = runTool(folder.path(), {"50", "--no-backup"}, options);
        EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), 50))) << c.error;
        if (c.fails) {
            EXPECT_EQ(result.exitStatus, 1) << c.error;
            EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kWriteFailedMessage, kFileName, c.error))
                << c.error;
        } else {
            EXPECT_EQ(result.exitStatus, 0) << c.error;
            EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName)) << c.error;
        }
    }
}

TEST_F(Run, SyncsAfterTheLastWriteAndBeforeTheCloseAndTheMessage) {
    writeBytes(database(), demo());
    TempFolder scratch;
    std::string tracePath = scratch.file("trace");
    ToolOptions options;
    underStrace(options, tracePath, {"-e", "trace=openat,write,fsync,fdatasync,close"});
    ToolResult result = runTool(folder.path(), {"50"}, options);
    ASSERT_EQ(result.exitStatus, 0);

    // The calls in order, from the opening for the update on, as
    // "call(fd" and the result.
    std::vector<std::pair<std::string, std::string>> calls;
    std::string fd;
    std::istringstream trace(readText(tracePath));
    for (std::string entry; std::getline(trace, entry);) {
        size_t equals = entry.rfind(" = ");
        if (equals == std::string::npos) continue;
        std::string result = entry.substr(equals + 3);
        if (fd.empty() && entry.find("\"MONSTERS.DBS\", O_RDWR") != std::string::npos) fd = result;
        if (!fd.empty()) calls.emplace_back(entry.substr(0, entry.find_first_of(",)")), result);
    }
    ASSERT_FALSE(fd.empty()) << "the file was opened for the update";
    auto last = [&](const std::string& call) {
        size_t at = calls.size();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].first == call) at = i;
        return at;
    };
    size_t lastWrite = last("write(" + fd), sync = last("fsync(" + fd), closed = last("close(" + fd);
    size_t message = last("write(2");
    ASSERT_LT(sync, calls.size()) << "no fsync of the file";
    EXPECT_EQ(calls[sync].second, "0");
    EXPECT_LT(lastWrite, sync);
    EXPECT_LT(sync, closed);
    EXPECT_LT(closed, message) << "the success message comes after the file is on the disk";
}

TEST_F(Run, ReaderOfTheReportGoingAwayStopsNothing) {
    writeBytes(database(), demo());
    ToolOptions options;
    options.streams = Streams::kStdoutToPipe;
    ToolProcess tool(folder.path(), {"50"}, options);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.closeOutputPipe();  // as `kelvaro 50 | head` does once it has its lines
    tool.type("y");
    ToolResult result = tool.finish();
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
}

}  // namespace

namespace {

// The file replaced by a FIFO between the look-up and the open, as the slowed
// look-up lets the test do: the open does not wait for a writer, and tells
// what it found.
TEST_F(Run, FifoPutInPlaceAfterTheLookUpIsToldAndNotWaitedFor) {
    TempFolder traces;
    const std::string trace = traces.file("trace");
    ToolOptions options;
    underStrace(options, trace,
                {"-e", "trace=faccessat2", "-e", "inject=faccessat2:delay_exit=1500000:when=1"});
    ToolProcess tool(folder.path(), {"-n", "50"}, options);
    ASSERT_TRUE(waitForTheDelay(tool, trace)) << "the look-up was slowed";
    ASSERT_EQ(std::remove(database().c_str()), 0);
    ASSERT_EQ(mkfifo(database().c_str(), 0644), 0);
    ToolResult result = tool.finish(5000);
    EXPECT_FALSE(result.timedOut) << "no wait for a writer";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, cp932(kNotTheGameFileMessage, kFileName));
}

// Too few descriptors for the write are found before the question, and as
// many as the write opens are enough.
TEST_F(Run, TooFewDescriptorsForTheWriteAreFoundBeforeTheQuestion) {
    ToolOptions fewFiles;
    fewFiles.openFileLimit = 6;  // the standard streams, the terminal asked on, and two more
    ToolResult tooFew = runTool(folder.path(), {"50"}, fewFiles);
    EXPECT_EQ(tooFew.exitStatus, 1);
    EXPECT_EQ(tooFew.err, cp932(kOpenFailedMessage, kFileName, 24)) << "EMFILE, and nothing asked";
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    fewFiles.openFileLimit = 7;
    expectAgreed(runTool(folder.path(), {"50"}, fewFiles), 50, "with as many as the write opens");
}

}  // namespace
