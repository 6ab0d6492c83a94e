// The journal of a write, seen through the built tool: a run stopped at its
// write is dealt with by the next, a torn journal is dropped, another user's
// is passed over, one that fits neither side stops a change and goes with a
// restore, and a lock that another program holds over the file is waited
// for. The journal is made by the tests' own model of its format; the
// crash-state test shows what a power cut leaves of the tool's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "tool_process.h"

namespace {

class Journal : public InAFolder {
protected:
    std::string journal() const { return folder.file("MONSTERS.DBS.journal"); }
    // What a first change at 50 that was stopped as it began to write the
    // file itself leaves: the original kept, its journal whole, and nothing
    // of the write in the file.
    void stoppedAtItsWrite() {
        writeBytes(kept(), demo());
        writeBytes(journal(), journalOf(database(), demo(), expectedFile(demo(), 50)));
        ASSERT_EQ(chmod(journal().c_str(), 0600), 0);
    }
};

ToolOptions onTerminal() {
    ToolOptions options;
    options.streams = Streams::kStderrOnTerminal;
    return options;
}

TEST_F(Journal, WriteStoppedPartMadeIsFinishedBeforeTheQuestion) {
    stoppedAtItsWrite();
    const Bytes halved = expectedFile(demo(), 50);
    writeBytes(database(), partlyWritten(demo(), halved, 300));

    ToolResult preview = runTool(folder.path(), {"-n", "50"}, onTerminal());
    EXPECT_EQ(preview.exitStatus, 0);
    EXPECT_EQ(preview.terminal, utf8(kJournalPartlyDoneLine, kFileName) + utf8(kJournalToFinishLine) +
                                    utf8(kPreviewMessage, kFileName));
    EXPECT_TRUE(sameBytes(preview.out, expectedReport(halved, 50))) << "as it will be once finished";
    EXPECT_TRUE(fileExists(journal())) << "a preview leaves it";

    ToolProcess refused(folder.path(), {"50"}, onTerminal());
    ASSERT_TRUE(refused.waitForKeyWait());
    refused.type("n");
    ToolResult result = refused.finish();
    EXPECT_EQ(result.exitStatus, 1) << "this run's own answer";
    EXPECT_TRUE(
        beginsWith(result.terminal, utf8(kJournalPartlyDoneLine, kFileName) + utf8(kJournalFinishedLine)));
    EXPECT_TRUE(sameBytes(readBytes(database()), halved)) << "finished on the earlier Y";
    EXPECT_FALSE(fileExists(journal()));
}

TEST_F(Journal, WriteThatNeverBeganIsToldAndTheChangeGoesOn) {
    stoppedAtItsWrite();
    ToolResult result = runTool(folder.path(), {"40"}, onTerminal());
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(beginsWith(result.terminal, utf8(kJournalNotDoneLine, kFileName)));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 40)));
    EXPECT_FALSE(fileExists(journal()));
}

// A journal cut in half, as a power cut before its sync leaves it, is
// dropped and told; the change goes on.
TEST_F(Journal, TornJournalIsDroppedAndTold) {
    stoppedAtItsWrite();
    Bytes whole = readBytes(journal());
    writeBytes(journal(), Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    ToolResult result = runTool(folder.path(), {"50"}, onTerminal());
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(beginsWith(result.terminal, utf8(kJournalCutShortLine, kJournalName)));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
    EXPECT_FALSE(fileExists(journal()));
}

// Another user's journal could say anything: it is passed over, and left,
// and the run keeps none of its own.
TEST_F(Journal, AnotherUsersJournalIsPassedOver) {
    SKIP_UNLESS_ROOT("to make another user's file");
    stoppedAtItsWrite();
    writeBytes(database(), partlyWritten(demo(), expectedFile(demo(), 50), 300));
    const Bytes planted = readBytes(database());
    ASSERT_EQ(lchown(journal().c_str(), 1234, 1234), 0);
    ToolResult result = runTool(folder.path(), {"50"}, onTerminal());
    EXPECT_EQ(result.exitStatus, 0);
    const std::string told =
        utf8(kJournalPassedOverLine, kJournalName) + utf8(kNoJournalLine, kJournalName, kFileName);
    EXPECT_TRUE(beginsWith(result.terminal, told));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(planted, 50))) << "nothing finished";
    EXPECT_TRUE(fileExists(journal())) << "left as it was";
}

// A journal that fits neither side: the file was changed by something else
// since. A change stops before its question; a restore names it in its
// question and removes it with its own write.
TEST_F(Journal, JournalThatFitsNeitherSideStopsAChangeAndGoesWithARestore) {
    stoppedAtItsWrite();
    Bytes other = demo();
    other[valuesOffset(7)] = static_cast<unsigned char>(other[valuesOffset(7)] + 1);
    writeBytes(database(), other);
    ToolResult change = ToolProcess(folder.path(), {"50"}, onTerminal()).finish(3000);
    EXPECT_FALSE(change.timedOut) << "nothing asked";
    EXPECT_EQ(change.exitStatus, 1);
    EXPECT_EQ(change.terminal, utf8(kJournalNotMatchingMessage, kJournalName, kFileName) +
                                   utf8(kJournalNotMatchingHint, kToolName, kJournalName));
    EXPECT_TRUE(sameBytes(readBytes(database()), other));

    ToolProcess restore(folder.path(), {"--restore"}, onTerminal());
    ASSERT_TRUE(restore.waitForKeyWait());
    restore.type("y");
    ToolResult restored = restore.finish();
    EXPECT_EQ(restored.exitStatus, 0);
    const std::string told = utf8(kRestoreClearsJournalLine, kJournalName, kFileName);
    EXPECT_TRUE(beginsWith(restored.terminal, told));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    EXPECT_FALSE(fileExists(journal()));
}

// A record lock over the whole file, as lockf takes it, makes the write wait
// with the wait line, as another run of the tool does.
TEST_F(Journal, RecordLockOfAnotherProgramIsWaitedFor) {
    int held = open(database().c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(held, F_SETLK, &whole), 0);
    ToolProcess tool(folder.path(), {"50"}, onTerminal());
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.type("y");
    EXPECT_TRUE(tool.runningAfter(700)) << "waits for the lock";
    close(held);
    ToolResult result = tool.finish();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.terminal.find(utf8(kLockWaitLine, kFileName)), std::string::npos);
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
}

}  // namespace
