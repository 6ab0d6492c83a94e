// Nothing lost and nothing misreported, however the tool is started and
// whatever happens meanwhile: standard streams closed at the start, two runs
// in one folder at once, a file system without locks, and a signal that
// arrives while the file is being written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "demo_database.h"
#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "scenarios.h"
#include "tool_process.h"

namespace {

class Integrity : public InAFolder {
protected:
    std::string trace() const { return scratch.file("trace"); }
    TempFolder scratch;
};

// Started with standard streams closed, as some launchers and cron setups
// start programs, the tool behaves exactly as with those streams on
// /dev/null: no file it opens takes their place, so neither the terminal nor
// the database gets what was meant for them.
TEST_F(Integrity, ClosedStandardStreamsAreAsIfOnTheNullDevice) {
    // Every stream closed, the first open taking 0, and the failure of a
    // sync, whose message must reach no file, each against the same run on
    // /dev/null; and one in the middle, which the first open would take.
    const std::string failingSync = "enable name=posix/io/sync/fsync,failinfo=5";
    const struct {
        std::vector<int> streams;
        bool againstTheNullDevice;
        bool syncFails;
    } cases[] = {{{0, 1, 2}, true, false}, {{1}, false, false}, {{0, 1, 2}, true, true}};
    for (const auto& c : cases) {
        std::string what = "streams";
        for (int stream : c.streams) what += " " + std::to_string(stream);
        what += c.syncFails ? ", failing sync" : "";
        ToolResult runs[2];
        for (int closed = c.againstTheNullDevice ? 0 : 1; closed < 2; ++closed) {
            writeBytes(database(), demo());
            std::remove(folder.file("MONSTERS.DBS.orig").c_str());
            ToolOptions options;
            options.streams = Streams::kBothOnTerminal;
            (closed ? options.closedStreams : options.nullStreams) = c.streams;
            if (c.syncFails) options.launcher = {"fiu-run", "-x", "-f", "", "-c", failingSync};
            // The copy of the original would meet the failing sync first.
            std::vector<std::string> args = {"50"};
            if (c.syncFails) args.push_back("--no-backup");
            runs[closed] = runTool(folder.path(), args, options);
            EXPECT_EQ(runs[closed].exitStatus, c.syncFails ? 1 : 0) << what;
            // A failing sync meets the journal's first, and the file is untouched.
            EXPECT_TRUE(sameBytes(readBytes(database()), c.syncFails ? demo() : expectedFile(demo(), 50)))
                << what << (closed ? ", closed" : ", on /dev/null");
        }
        if (c.againstTheNullDevice) {
            EXPECT_TRUE(sameBytes(runs[1].terminal, runs[0].terminal)) << what;
        }
    }
}

TEST_F(Integrity, NullDeviceThatCannotBeOpenedEndsTheRunAtOnce) {
    ToolOptions options;
    options.streams = Streams::kBothOnTerminal;
    options.closedStreams = {1};
    underStrace(options, trace(),
                {"-P", "/dev/null", "-e", "trace=openat", "-e", "inject=openat:error=EACCES"});
    ToolResult result = ToolProcess(folder.path(), {"50"}, options).finish(5000);
    EXPECT_FALSE(result.timedOut) << "it asked nothing";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.terminal, "");
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

TEST_F(Integrity, SecondRunWaitsForTheFirstAndRescalesItsResult) {
    secondRunWaitsForTheFirstAndRescalesItsResult(platformHarness(), folder.path());
}

// A file renamed over the database while a run waits for it, as a backup
// put back by hand, is the file that run then loads and rescales.
TEST_F(Integrity, FileRenamedOverTheDatabaseMeanwhileIsTheOneRescaled) {
    const Bytes backup = expectedFile(demo(), 150);
    std::unique_ptr<ToolProcess> first = changeHoldingTheFile();

    ToolProcess second(folder.path(), {"50"});
    ASSERT_TRUE(second.waitForKeyWait());
    second.type("y");
    EXPECT_TRUE(second.runningAfter(500)) << "the second run waits for the file";
    writeBytes(folder.file("MONSTERS.DBS.bak"), backup);
    ASSERT_EQ(std::rename(folder.file("MONSTERS.DBS.bak").c_str(), database().c_str()), 0);

    first->readOutputPipe(true);
    EXPECT_EQ(first->finish().exitStatus, 0);
    ToolResult secondResult = second.finish();
    EXPECT_EQ(secondResult.exitStatus, 0);
    EXPECT_TRUE(sameBytes(secondResult.out, expectedReport(backup, 50)));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(backup, 50)));
}

// The unit tests hold each stream into each file, and what a terminal is
// told of what the shell's `>` emptied.
TEST_F(Integrity, StreamIntoTheFileStopsTheRunAtOnce) {
    streamIntoTheFileStopsTheRunAtOnce(platformHarness(), folder.path());
}

TEST_F(Integrity, ReportThatCannotBeWrittenStopsTheChange) {
    reportThatCannotBeWrittenStopsTheChange(platformHarness(), folder.path());
}

// A pipe set not to block, by the reader or a program before it, is waited
// on while it is full: the report arrives whole.
TEST_F(Integrity, NonBlockingPipeGetsTheWholeReport) {
    ToolOptions options = smallOutputPipe();
    options.nonBlockingOutput = true;
    ToolProcess tool(folder.path(), {"50"}, options);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.readOutputPipe(false);
    tool.type("y");
    ASSERT_TRUE(tool.waitForFullOutputPipe());
    EXPECT_TRUE(tool.runningAfter(300)) << "it waits for the reader";
    tool.readOutputPipe(true);
    ToolResult result = tool.finish();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), 50)));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
}

// Every failure of the lock is taken alike, as a file system without locks.
TEST_F(Integrity, FileSystemWithoutLocksIsNoFailure) {
    ToolOptions options;
    underStrace(options, trace(), {"-e", "trace=flock", "-e", "inject=flock:error=ENOLCK"});
    ToolResult result = runTool(folder.path(), {"50"}, options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), 50)));
    EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
    EXPECT_NE(readText(trace()).find("flock("), std::string::npos) << "the lock was asked for";
}

// The save's write is held up for a second and a signal that would end the
// run comes meanwhile: the save goes on to its end and its message, the
// report is whole, and only then does the signal end the run. Every signal
// is held alike, so one proves it.
TEST_F(Integrity, SignalDuringTheSaveWaitsForItsEnd) {
    ToolOptions options;
    underStrace(options, trace(),
                {"-P", database(), "-e", "trace=write", "-e", "inject=write:delay_exit=1000000:when=1"});
    ToolProcess tool(folder.path(), {"50"}, options);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.type("y");
    ASSERT_TRUE(waitForTheDelay(tool, trace())) << "the save's write held up";
    pid_t child = childOf(tool.pid());
    ASSERT_GT(child, 0);
    kill(child, SIGTERM);
    ToolResult result = tool.finish();
    EXPECT_EQ(result.signal, SIGTERM) << "the run still ends by the signal";
    EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), 50)));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
}

}  // namespace
