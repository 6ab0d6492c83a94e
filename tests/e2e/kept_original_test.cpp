// The way back and the look ahead: the original kept beside the file before
// the first change, whatever its name holds already; `--restore`, which puts
// it back; and `--dry-run`, which shows a change and makes none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "demo_database.h"
#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "tool_process.h"

namespace {

// The tool copied where an unprivileged user may run it, for a run as nobody.
std::string toolFor(const TempFolder& folder) {
    std::string binary = folder.file("kelvaro");
    writeBytes(binary, readBytes(builtTool()));
    chmod(binary.c_str(), 0755);
    chmod(folder.path().c_str(), 0755);
    return binary;
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

class KeptOriginal : public InAFolder {
protected:
    std::string temporary() const { return folder.file("MONSTERS.DBS.orig.tmp"); }

    // A change agreed to whose copy of the original is under way, each write
    // to the temporary slowed as the strace injection given says.
    std::unique_ptr<ToolProcess> changeInTheMiddleOfTheCopy(const TempFolder& scratch,
                                                            const std::string& slowWrites) const {
        ToolOptions slowCopy;
        underStrace(slowCopy, scratch.file("trace"),
                    {"-P", temporary(), "-e", "trace=write", "-e", slowWrites});
        auto tool = std::make_unique<ToolProcess>(folder.path(), std::vector<std::string>{"50"}, slowCopy);
        EXPECT_TRUE(tool->waitForKeyWait());
        tool->type("y");
        for (int waited = 0; waited < 5000 && !fileExists(temporary()); waited += 10) tool->runningAfter(10);
        EXPECT_TRUE(fileExists(temporary())) << "the copy began";
        return tool;
    }
};

// What the kept name may already hold, and what each run leaves: only a
// name that holds nothing gets the original, and anything else there that
// is no kept original stops the change, unless --no-backup is given.
TEST_F(KeptOriginal, EachStateOfTheKeptName) {
    const Bytes earlier = expectedFile(demo(), 200);  // an original kept before this one
    // Each makes what the kept name holds in the folder given.
    const struct {
        const char* what;
        void (*make)(const std::string& folder, const Bytes& earlier);
        bool usable;
    } cases[] = {
        {"nothing", [](const std::string&, const Bytes&) {}, true},
        {"a kept original",
         [](const std::string& f, const Bytes& earlier) { writeBytes(f + "/MONSTERS.DBS.orig", earlier); },
         true},
        {"a folder",
         [](const std::string& f, const Bytes&) { mkdir((f + "/MONSTERS.DBS.orig").c_str(), 0755); }, false},
        {"a symbolic link to a whole database",
         [](const std::string& f, const Bytes& earlier) {
             writeBytes(f + "/elsewhere", earlier);
             symlink("elsewhere", (f + "/MONSTERS.DBS.orig").c_str());
         },
         false},
        {"the file under a second name",
         [](const std::string& f, const Bytes&) {
             link((f + "/MONSTERS.DBS").c_str(), (f + "/MONSTERS.DBS.orig").c_str());
         },
         false},
        {"an empty file, as `kelvaro 50 > MONSTERS.DBS.orig` leaves it",
         [](const std::string& f, const Bytes&) { writeBytes(f + "/MONSTERS.DBS.orig", {}); }, false},
        {"a leftover of a run that was killed",
         [](const std::string& f, const Bytes& earlier) {
             writeBytes(f + "/MONSTERS.DBS.orig.tmp", Bytes(earlier.begin(), earlier.begin() + 100));
         },
         true},
    };
    for (const auto& c : cases) {
        std::string what = c.what;
        writeBytes(database(), demo());
        ASSERT_EQ(chmod(database().c_str(), 0640), 0);
        c.make(folder.path(), earlier);
        const bool folderThere = S_ISDIR(modeOf(kept()));
        const Bytes keptBefore = folderThere ? Bytes{} : readBytes(kept());
        const bool keepsIt = !fileExists(kept());
        if (!c.usable) {
            expectUntouched(ToolProcess(folder.path(), {"50"}).finish(3000), keptUnusable(), what);
            ToolOptions onTerminal;
            onTerminal.streams = Streams::kStderrOnTerminal;
            EXPECT_EQ(ToolProcess(folder.path(), {"50"}, onTerminal).finish(3000).terminal,
                      keptUnusable(Form::kUtf8) + keptUnusableHint(Form::kUtf8))
                << what;
            ToolResult result = runTool(folder.path(), {"50", "--no-backup"});
            EXPECT_EQ(result.exitStatus, 0) << what << ", with --no-backup";
            EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << what;
            EXPECT_EQ(S_ISDIR(modeOf(kept())), folderThere) << what << ": left alone";
            // The file under a second name is rewritten as the file is.
            bool secondName = sameBytes(keptBefore, demo());
            if (!folderThere) {
                EXPECT_TRUE(sameBytes(readBytes(kept()), secondName ? readBytes(database()) : keptBefore))
                    << what << ": left alone";
            }
        } else {
            ToolResult result = runTool(folder.path(), {"50"});
            EXPECT_EQ(result.exitStatus, 0) << what;
            EXPECT_EQ(result.err, answeredPrompt(50) + success()) << what;
            EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << what;
            EXPECT_TRUE(sameBytes(readBytes(kept()), keepsIt ? demo() : keptBefore)) << what;
            EXPECT_EQ(result.terminal.rfind(keepsOriginal(Form::kUtf8), 0) == 0, keepsIt)
                << what << ": told on the terminal, before the question";
            if (keepsIt) {
                EXPECT_EQ(modeOf(kept()), S_IFREG | 0640) << what << ": the file's own permissions";
            }
            EXPECT_FALSE(fileExists(temporary())) << what;
        }
        std::string clear =
            "rm -rf '" + kept() + "' '" + temporary() + "' '" + folder.file("elsewhere") + "'";
        ASSERT_EQ(std::system(clear.c_str()), 0);
    }
}

// A folder this user may not create a file in is found before the question,
// with the code the creation would meet; the run as root drops to nobody.
TEST_F(KeptOriginal, FolderThatTakesNoNewFileIsFoundBeforeTheQuestion) {
    std::string binary = toolFor(folder);
    std::string game = folder.file("game");
    ASSERT_EQ(mkdir(game.c_str(), 0755), 0);
    writeBytes(game + "/MONSTERS.DBS", demo());
    ASSERT_EQ(chmod((game + "/MONSTERS.DBS").c_str(), 0666), 0);
    ToolOptions options;
    options.unprivileged = true;
    options.binary = binary;
    ToolResult result = ToolProcess(game, {"50"}, options).finish(3000);
    EXPECT_FALSE(result.timedOut) << "nothing asked";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, keptFailure(13));  // EACCES
    EXPECT_TRUE(sameBytes(readBytes(game + "/MONSTERS.DBS"), demo()));

    ToolResult withoutCopy = runTool(game, {"50", "--no-backup"}, options);
    EXPECT_EQ(withoutCopy.exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(game + "/MONSTERS.DBS"), expectedFile(demo(), 50)));
    EXPECT_FALSE(fileExists(game + "/MONSTERS.DBS.orig"));
}

// A copy that fails, on a full disk or at its sync, leaves no kept file and
// no temporary, and the file untouched.
TEST_F(KeptOriginal, CopyThatFailsLeavesNothingAndChangesNothing) {
    ASSERT_EQ(geteuid(), 0u) << "a small file system of its own takes root to mount";
    TempFolder small;
    std::string mount = "mount -t tmpfs -o size=600k kelvaro-test '" + small.path() + "'";
    ASSERT_EQ(std::system(mount.c_str()), 0);
    writeBytes(small.file("MONSTERS.DBS"), demo());  // room for it, and not for a copy
    ToolResult full = runTool(small.path(), {"50"});
    Bytes left = readBytes(small.file("MONSTERS.DBS"));
    bool leftovers =
        fileExists(small.file("MONSTERS.DBS.orig")) || fileExists(small.file("MONSTERS.DBS.orig.tmp"));
    ASSERT_EQ(std::system(("umount '" + small.path() + "'").c_str()), 0);
    EXPECT_EQ(full.exitStatus, 1);
    EXPECT_EQ(full.err, answeredPrompt(50) + keptFailure(28));  // ENOSPC
    EXPECT_TRUE(sameBytes(left, demo()));
    EXPECT_FALSE(leftovers);

    ToolOptions failingSync;
    failingSync.launcher = {"fiu-run", "-x", "-c", "enable name=posix/io/sync/fsync,failinfo=5"};
    ToolResult unsynced = runTool(folder.path(), {"50"}, failingSync);
    EXPECT_EQ(unsynced.exitStatus, 1);
    EXPECT_EQ(unsynced.err, answeredPrompt(50) + keptFailure(5));  // EIO
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    EXPECT_FALSE(fileExists(kept()));
    EXPECT_FALSE(fileExists(temporary()));
}

// SIGKILL in the middle of the copy, which nothing can hold off, leaves the
// temporary at most: never a kept file that is not whole. The next run
// removes it and keeps the original.
TEST_F(KeptOriginal, RunKilledDuringTheCopyLeavesNoKeptFile) {
    TempFolder scratch;
    std::unique_ptr<ToolProcess> tool =
        changeInTheMiddleOfTheCopy(scratch, "inject=write:delay_enter=3000000");
    pid_t child = childOf(tool->pid());
    ASSERT_GT(child, 0);
    kill(child, SIGKILL);
    tool->finish();
    EXPECT_FALSE(fileExists(kept()));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));

    ToolResult again = runTool(folder.path(), {"50"});
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
    EXPECT_FALSE(fileExists(temporary()));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
}

// A signal that comes while the original is being kept waits until the kept
// file is whole and named, then ends the run before the file is touched.
TEST_F(KeptOriginal, SignalDuringTheCopyActsOnceTheKeptFileIsWhole) {
    TempFolder scratch;
    std::unique_ptr<ToolProcess> tool =
        changeInTheMiddleOfTheCopy(scratch, "inject=write:delay_exit=2000000");
    tool->runningAfter(300);
    pid_t child = childOf(tool->pid());
    ASSERT_GT(child, 0);
    kill(child, SIGTERM);
    ToolResult result = tool->finish();
    EXPECT_EQ(result.signal, SIGTERM);
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
    EXPECT_FALSE(fileExists(temporary()));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// A preview reads under a lock shared with other readers: it waits while a
// change holds the file, and shows what that change saved; it lets go
// before its report, so that a slow reader of it holds up no change.
TEST_F(KeptOriginal, PreviewWaitsForAChangeAndHoldsUpNone) {
    std::unique_ptr<ToolProcess> change = changeHoldingTheFile();
    ToolProcess preview(folder.path(), {"-n", "50"});
    EXPECT_TRUE(preview.runningAfter(500)) << "the preview waits for the change";
    change->readOutputPipe(true);
    EXPECT_EQ(change->finish().exitStatus, 0);
    ToolResult previewed = preview.finish();
    EXPECT_TRUE(sameBytes(previewed.out, expectedReport(expectedFile(demo(), 50), 50)));

    ToolProcess slowPreview(folder.path(), {"-n", "50"}, smallOutputPipe());
    slowPreview.readOutputPipe(false);
    ASSERT_TRUE(slowPreview.waitForFullOutputPipe());
    ToolResult changed = runTool(folder.path(), {"200"});
    EXPECT_EQ(changed.exitStatus, 0) << "no wait for the preview's reader";
    slowPreview.readOutputPipe(true);
    EXPECT_EQ(slowPreview.finish().exitStatus, 0);
}

// After a write that failed part-way, the terminal says where the original
// is kept and how to put it back.
TEST_F(KeptOriginal, WriteThatFailsTellsWhereTheOriginalIs) {
    ASSERT_EQ(runTool(folder.path(), {"50"}).exitStatus, 0);  // keeps the original
    const Bytes halved = readBytes(database());
    ToolOptions failingSync;
    failingSync.launcher = {"fiu-run", "-x", "-c", "enable name=posix/io/sync/fsync,failinfo=5"};
    ToolResult result = runTool(folder.path(), {"50"}, failingSync);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, answeredPrompt(50) + writeFailure(5));
    EXPECT_EQ(result.terminal, answeredPrompt(50, Form::kUtf8) + originalKept(Form::kUtf8));
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(halved, 50))) << "written, not synced";
}

// 50 and then 200 lose what floor and cap dropped; the restore puts the
// original back byte for byte, at its own length, and keeps it, with a
// report of the values now and those put back.
TEST_F(KeptOriginal, RestorePutsTheOriginalBack) {
    ASSERT_EQ(runTool(folder.path(), {"50"}).exitStatus, 0);
    ASSERT_EQ(runTool(folder.path(), {"200"}).exitStatus, 0);
    Bytes changed = readBytes(database());
    ASSERT_FALSE(sameBytes(changed, demo()));
    changed.insert(changed.end(), {1, 2, 3});  // longer than the original, as an edit might leave it
    writeBytes(database(), changed);

    ToolResult result = runTool(folder.path(), {"--restore"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, answeredRestorePrompt() + restored());
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
    // Each line as a change at 100 on the original shows it, the values now before the arrow.
    const std::string unchanged = expectedReport(demo(), 100);
    const int records[] = {0, kDemoExampleRecord, 594};
    for (int record : records) {
        std::string original = reportLineOf(unchanged, record);
        std::string now = reportLineOf(expectedReport(changed, 100), record);
        std::string valuesNow = now.substr(now.rfind("->") + 2);
        std::string expected =
            original.substr(0, original.rfind(": ") + 2) + valuesNow + original.substr(original.rfind("->"));
        EXPECT_EQ(reportLineOf(result.out, record), expected) << record;
    }

    // Refused, nothing is written.
    writeBytes(database(), changed);
    ToolProcess refused(folder.path(), {"--restore"});
    ASSERT_TRUE(refused.waitForKeyWait());
    refused.type("n");
    EXPECT_EQ(refused.finish().exitStatus, 1);
    EXPECT_TRUE(sameBytes(readBytes(database()), changed));
}

TEST_F(KeptOriginal, RestoreNeedsAKeptOriginal) {
    // Where the file itself is missing, the kept original is copied by hand.
    writeBytes(kept(), demo());
    std::remove(database().c_str());
    ToolOptions onTerminal;
    onTerminal.streams = Streams::kStderrOnTerminal;
    EXPECT_EQ(ToolProcess(folder.path(), {"--restore"}, onTerminal).finish(3000).terminal,
              openFailure(2, Form::kUtf8) + copyKeptHint(Form::kUtf8));
    EXPECT_FALSE(fileExists(database())) << "never created";
    std::remove(kept().c_str());
    writeBytes(database(), demo());

    expectUntouched(ToolProcess(folder.path(), {"--restore"}).finish(3000),
                    openFailure(2, Form::kCodePage932, "MONSTERS.DBS.orig"), "none kept");
    writeBytes(kept(), Bytes(100, 7));
    expectUntouched(ToolProcess(folder.path(), {"--restore"}).finish(3000), keptUnusable(), "too short");
    expectUntouched(ToolProcess(folder.path(), {"--restore", "50"}).finish(3000), restoreWithOthers(),
                    "with a percentage");
}

// A preview prints what the change would, byte for byte, asks nothing and
// writes nothing; a file that may not be written is previewed all the same.
TEST_F(KeptOriginal, PreviewShowsTheChangeAndMakesNone) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--dry-run", "150"}, std::vector<std::string>{"150", "-n"}}) {
        ToolResult result = ToolProcess(folder.path(), args).finish(3000);
        EXPECT_FALSE(result.timedOut) << "nothing asked";
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), 150)));
        EXPECT_EQ(result.err, previewed());
        EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
        EXPECT_FALSE(fileExists(kept()));
    }
    ToolResult change = runTool(folder.path(), {"150"});
    writeBytes(database(), demo());
    ToolResult preview = ToolProcess(folder.path(), {"-n", "150"}).finish(3000);
    EXPECT_TRUE(sameBytes(preview.out, change.out)) << "the change's own report";

    ASSERT_EQ(chmod(database().c_str(), 0644), 0);
    ToolOptions unprivileged;
    unprivileged.unprivileged = true;
    unprivileged.binary = toolFor(folder);
    ToolResult readOnly = ToolProcess(folder.path(), {"-n", "50"}, unprivileged).finish(3000);
    EXPECT_EQ(readOnly.exitStatus, 0);
    EXPECT_TRUE(sameBytes(readOnly.out, expectedReport(demo(), 50)));
    EXPECT_EQ(readOnly.err, previewedNotWritable(13));  // EACCES
}

}  // namespace
