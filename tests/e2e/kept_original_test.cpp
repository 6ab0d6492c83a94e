// The way back and the look ahead: the original kept beside the file before
// the first change, whatever its name holds already; `--restore`, which puts
// it back; and `--dry-run`, which shows a change and makes none.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "demo_database.h"
#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "sjis.h"
#include "tool_process.h"

namespace {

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

// What each run leaves of what the kept name may already hold: only a name
// that holds nothing gets the original, with the file's permissions and the
// time it was last modified, so that a player can tell which version of the
// game it came from; --no-backup goes on past anything
// else and leaves it as it is, the file itself under a second name
// rewritten as the file is; a disk that cannot tell what the name holds
// stops the change, with no advice to remove what may be the one good
// copy. The unit tests hold what each state lets go on, and its words.
TEST_F(KeptOriginal, EachStateOfTheKeptName) {
    const Bytes earlier = expectedFile(demo(), 200);  // an original kept before this one
    // Each makes what the kept name holds in the folder given; a refusal
    // gives err, and on a terminal what terminal says where it is given.
    const struct {
        const char* what;
        void (*make)(const std::string& folder, const Bytes& earlier);
        std::string err;
        std::string terminal;
        std::vector<std::string> injection;  // for strace, on the kept name's calls
    } cases[] = {
        {"nothing", [](const std::string&, const Bytes&) {}, "", "", {}},
        {"a folder",
         [](const std::string& f, const Bytes&) { mkdir((f + "/MONSTERS.DBS.orig").c_str(), 0755); },
         cp932(kKeptUnusableMessage, kKeptName),
         "",
         {}},
        {"the file under a second name",
         [](const std::string& f, const Bytes&) {
             link((f + "/MONSTERS.DBS").c_str(), (f + "/MONSTERS.DBS.orig").c_str());
         },
         cp932(kKeptUnusableMessage, kKeptName),
         "",
         {}},
        {"a leftover of a run that was killed",
         [](const std::string& f, const Bytes& earlier) {
             writeBytes(f + "/MONSTERS.DBS.orig.tmp", Bytes(earlier.begin(), earlier.begin() + 100));
         },
         "",
         "",
         {}},
        {"a kept original on a disk that fails to tell of it",
         [](const std::string& f, const Bytes& earlier) { writeBytes(f + "/MONSTERS.DBS.orig", earlier); },
         cp932(kOpenFailedMessage, kKeptName, 5),
         utf8(kOpenFailedMessage, kKeptName, 5) + utf8(kDiskErrorHint),
         {"-e", "trace=newfstatat", "-e", "inject=newfstatat:error=EIO"}},
    };
    TempFolder scratch;
    for (const auto& c : cases) {
        std::string what = c.what;
        writeBytes(database(), demo());
        ASSERT_EQ(chmod(database().c_str(), 0640), 0);
        const timespec found[2] = {{0, UTIME_OMIT}, {981173106, 0}};  // 2001-02-03 04:05:06 UTC
        ASSERT_EQ(utimensat(AT_FDCWD, database().c_str(), found, 0), 0);
        c.make(folder.path(), earlier);
        const bool folderThere = S_ISDIR(modeOf(kept()));
        const Bytes keptBefore = folderThere ? Bytes{} : readBytes(kept());
        const bool keepsIt = !fileExists(kept());
        ToolOptions options;
        if (!c.injection.empty()) {
            std::vector<std::string> arguments = {"-P", kKeptName};  // as the tool names it
            arguments.insert(arguments.end(), c.injection.begin(), c.injection.end());
            underStrace(options, scratch.file("trace"), arguments);
        }
        if (!c.terminal.empty()) {
            ToolOptions onTerminal = options;
            onTerminal.streams = Streams::kStderrOnTerminal;
            EXPECT_EQ(ToolProcess(folder.path(), {"50"}, onTerminal).finish(3000).terminal, c.terminal)
                << what;
        } else if (!c.err.empty()) {
            // Into a file the message goes alone, as the first refusal shows.
            if (folderThere)
                expectUntouched(ToolProcess(folder.path(), {"50"}, options).finish(3000), c.err, what);
            bool secondName = sameBytes(keptBefore, demo());
            ToolResult result = runTool(folder.path(), {"50", "--no-backup"}, options);
            EXPECT_EQ(result.exitStatus, 0) << what << ", with --no-backup";
            EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << what;
            EXPECT_EQ(S_ISDIR(modeOf(kept())), folderThere) << what << ": left alone";
            if (secondName) {
                EXPECT_TRUE(sameBytes(readBytes(kept()), readBytes(database()))) << what;
            }
        } else {
            ToolResult result = runTool(folder.path(), {"50"}, options);
            EXPECT_EQ(result.exitStatus, 0) << what;
            EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName)) << what;
            EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << what;
            EXPECT_TRUE(sameBytes(readBytes(kept()), keepsIt ? demo() : keptBefore)) << what;
            EXPECT_EQ(result.terminal,
                      answeredPromptOnTerminal(50, keepsIt ? Original::kKeptNow : Original::kKeptBefore) +
                          utf8(kOriginalKeptLine, kFileName, kKeptName, kToolName))
                << what << ": told on the terminal, in the question and after the change";
            if (keepsIt) {
                struct stat status {};
                ASSERT_EQ(stat(kept().c_str(), &status), 0);
                EXPECT_EQ(status.st_mode, S_IFREG | 0640) << what << ": the file's own permissions";
                EXPECT_EQ(status.st_mtim.tv_sec, 981173106) << what << ": the file's time, as found";
            }
            EXPECT_FALSE(fileExists(temporary())) << what;
        }
        std::string clear =
            "rm -rf '" + kept() + "' '" + temporary() + "' '" + folder.file("elsewhere") + "'";
        ASSERT_EQ(std::system(clear.c_str()), 0);
    }
}

// A folder that takes no new file stops a change that would keep the
// original before the question, the message alone in a file, and no
// change without the copy; the run as root drops to nobody. The unit tests
// hold each such folder and what to do about it.
TEST_F(KeptOriginal, FolderThatCannotTakeTheKeptFileIsFoundBeforeTheQuestion) {
    std::string game = folder.file("game");
    ASSERT_EQ(mkdir(game.c_str(), 0755), 0);
    writeBytes(game + "/MONSTERS.DBS", demo());
    ASSERT_EQ(chmod((game + "/MONSTERS.DBS").c_str(), 0666), 0);
    ASSERT_EQ(chmod(game.c_str(), 0555), 0);
    ToolOptions options;
    options.unprivileged = true;
    ToolResult result = ToolProcess(game, {"50"}, options).finish(3000);
    EXPECT_FALSE(result.timedOut) << "nothing asked";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, cp932(kKeptFailedMessage, kKeptName, 13));  // EACCES
    EXPECT_TRUE(sameBytes(readBytes(game + "/MONSTERS.DBS"), demo()));

    ToolResult withoutCopy = runTool(game, {"50", "--no-backup"}, options);
    EXPECT_EQ(withoutCopy.exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(game + "/MONSTERS.DBS"), expectedFile(demo(), 50)));
    ASSERT_EQ(chmod(game.c_str(), 0755), 0);
    EXPECT_FALSE(fileExists(game + "/MONSTERS.DBS.orig"));
}

// Where the file system has no hard links and no rename that refuses to
// replace, as on many FUSE and network mounts, an empty placeholder takes
// the kept name first, and the copy is renamed over it.
TEST_F(KeptOriginal, FileSystemWithoutHardLinksKeepsTheOriginalAllTheSame) {
    TempFolder scratch;
    ToolOptions options;
    underStrace(options, scratch.file("trace"),
                {"-e", "trace=link,renameat2", "-e", "inject=link:error=EPERM", "-e",
                 "inject=renameat2:error=EINVAL"});
    expectAgreed(runTool(folder.path(), {"50"}, options), 50, "without hard links");
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
    EXPECT_FALSE(fileExists(temporary()));
}

// The placeholder's own look failing, once or twice, as on a failing disk:
// the run gives that call's code, and removes the placeholder where a second
// look shows it is this run's, so that it stops no later run; where no look
// can tell, it is left, and the message names it.
TEST_F(KeptOriginal, PlaceholderIsRemovedAfterItsLookFails) {
    TempFolder scratch;
    const std::vector<std::string> withoutLinks = {"-P", kKeptName,
                                                   "-e", "trace=link,renameat2,newfstatat,openat",
                                                   "-e", "inject=link:error=EPERM",
                                                   "-e", "inject=renameat2:error=EINVAL"};
    // The looks at the kept name before the placeholder is made, counted on a run that succeeds.
    ToolOptions counting;
    underStrace(counting, scratch.file("count"), withoutLinks);
    ASSERT_EQ(runTool(folder.path(), {"50"}, counting).exitStatus, 0);
    std::string trace = readText(scratch.file("count"));
    std::string beforePlaceholder = trace.substr(0, trace.find("O_CREAT|O_EXCL"));
    int looks = 0;
    for (size_t at = beforePlaceholder.find("newfstatat"); at != std::string::npos;
         at = beforePlaceholder.find("newfstatat", at + 1))
        ++looks;
    // The look at the placeholder's name: its fstat, by descriptor, is not traced.
    const struct {
        const char* what;
        std::string failing;
        bool left;
    } cases[] = {
        {"once", std::to_string(looks + 1), false},
        {"again when looked at once more", std::to_string(looks + 1) + "+", true},
    };
    for (const auto& c : cases) {
        std::remove(kept().c_str());
        writeBytes(database(), demo());
        ToolOptions failing;
        std::vector<std::string> arguments = withoutLinks;
        arguments.insert(arguments.end(), {"-e", "inject=newfstatat:error=EIO:when=" + c.failing});
        underStrace(failing, scratch.file("trace"), arguments);
        ToolResult result = runTool(folder.path(), {"50"}, failing);
        EXPECT_EQ(result.exitStatus, 1) << c.what;
        EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kKeptFailedMessage, kKeptName, 5)) << c.what;
        EXPECT_EQ(fileExists(kept()), c.left) << c.what;
        EXPECT_FALSE(fileExists(temporary())) << c.what;
        EXPECT_TRUE(sameBytes(readBytes(database()), demo())) << c.what;
    }
}

// Once the kept file is named, a temporary that cannot be removed is no
// failure of the copy; the next run that writes removes it, with the kept
// file whole. So does every change and restore, whatever the temporary is
// but a folder, a link removed and never followed; a folder of that name
// hinders no run but a change that would keep the original, which the unit
// tests hold.
TEST_F(KeptOriginal, TemporaryLeftOverIsRemovedByTheNextWrite) {
    TempFolder scratch;
    ToolOptions unlinkFails;
    underStrace(unlinkFails, scratch.file("trace"),
                {"-P", kTemporaryName, "-e", "trace=unlink", "-e", "inject=unlink:error=EIO"});
    expectAgreed(runTool(folder.path(), {"50"}, unlinkFails), 50, "the temporary's removal failed");
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
    EXPECT_TRUE(fileExists(temporary())) << "left as a second name of the kept file";
    ToolResult again = runTool(folder.path(), {"50"});
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_EQ(again.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(expectedFile(demo(), 50), 50)));
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
    EXPECT_FALSE(fileExists(temporary()));

    const std::string elsewhere = scratch.file("elsewhere");
    writeBytes(elsewhere, demo());
    ASSERT_EQ(symlink(elsewhere.c_str(), temporary().c_str()), 0);
    EXPECT_EQ(runTool(folder.path(), {"--restore"}).exitStatus, 0);
    EXPECT_FALSE(fileExists(temporary()));
    EXPECT_TRUE(sameBytes(readBytes(elsewhere), demo())) << "the link removed, not followed";

    ASSERT_EQ(std::remove(kept().c_str()), 0);
    ASSERT_EQ(mkdir(temporary().c_str(), 0755), 0);
    EXPECT_EQ(runTool(folder.path(), {"50", "--no-backup"}).exitStatus, 0) << "a folder hinders no other run";
}

// A standard stream that becomes the kept original while the question
// waits, by a rename, is refused before anything is written: the kept file
// stays the original. The unit tests hold one that leads into the
// temporary from the start.
TEST_F(KeptOriginal, StreamThatIsTheKeptFileIsRefused) {
    const std::string y = folder.file("y");
    writeBytes(y, demo());
    ToolOptions appending;
    appending.redirections = {{1, y, O_WRONLY | O_APPEND}};
    ToolProcess tool(folder.path(), {"50"}, appending);
    ASSERT_TRUE(tool.waitForKeyWait());
    ASSERT_EQ(std::rename(y.c_str(), kept().c_str()), 0);
    tool.type("y");
    expectUntouched(tool.finish(), answeredPrompt(50) + cp932(kOutputIsTheFileMessage, kKeptName),
                    "renamed to the kept name");
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo()));
}

// A copy that fails after the question, on a disk that fills meanwhile or
// at its sync, leaves no kept file and no temporary, and the file untouched.
TEST_F(KeptOriginal, CopyThatFailsLeavesNothingAndChangesNothing) {
    TempFolder scratch;
    ToolOptions fullDisk;
    underStrace(fullDisk, scratch.file("trace"),
                {"-P", temporary(), "-e", "trace=write", "-e", "inject=write:error=ENOSPC"});
    ToolOptions failingSync;
    failingSync.launcher = {"fiu-run", "-x", "-f", "", "-c", "enable name=posix/io/sync/fsync,failinfo=5"};
    const struct {
        const char* what;
        const ToolOptions& options;
        int code;
    } cases[] = {{"a full disk", fullDisk, 28}, {"a sync that fails", failingSync, 5}};
    for (const auto& c : cases) {
        writeBytes(database(), demo());
        ToolResult result = runTool(folder.path(), {"50"}, c.options);
        EXPECT_EQ(result.exitStatus, 1) << c.what;
        EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kKeptFailedMessage, kKeptName, c.code)) << c.what;
        EXPECT_TRUE(sameBytes(readBytes(database()), demo())) << c.what;
        EXPECT_FALSE(fileExists(kept())) << c.what;
        EXPECT_FALSE(fileExists(temporary())) << c.what;
    }
}

// SIGKILL in the middle of the copy, which nothing can hold off, leaves the
// temporary at most: never a kept file that is not whole. The next run
// removes it and keeps the original.
TEST_F(KeptOriginal, RunKilledDuringTheCopyLeavesNoKeptFile) {
    TempFolder scratch;
    std::unique_ptr<ToolProcess> tool =
        changeInTheMiddleOfTheCopy(scratch, "inject=write:delay_enter=1000000");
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
        changeInTheMiddleOfTheCopy(scratch, "inject=write:delay_exit=1000000");
    ASSERT_TRUE(waitForTheDelay(*tool, scratch.file("trace"))) << "the copy's write held up";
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

// After a sync or a close that failed, of the journal or the file, the
// terminal says where the original is kept and how to put it back.
TEST_F(KeptOriginal, WriteThatFailsTellsWhereTheOriginalIs) {
    writeBytes(kept(), demo());
    const Bytes halved = expectedFile(demo(), 50);
    for (const char* call : {"posix/io/sync/fsync", "posix/io/oc/close"}) {
        writeBytes(database(), halved);
        ToolOptions failing;
        failing.launcher = {"fiu-run", "-x", "-f",
                            "",        "-c", std::string("enable name=") + call + ",failinfo=5"};
        ToolResult result = runTool(folder.path(), {"50"}, failing);
        EXPECT_EQ(result.exitStatus, 1) << call;
        EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kWriteFailedMessage, kFileName, 5)) << call;
        EXPECT_EQ(result.terminal, answeredPromptOnTerminal(50, Original::kKeptBefore) +
                                       utf8(kOriginalKeptLine, kFileName, kKeptName, kToolName))
            << call;
        EXPECT_TRUE(sameBytes(readBytes(kept()), demo())) << call;
        // The journal's sync or close, before the file's, meets the failure first.
        EXPECT_TRUE(sameBytes(readBytes(database()), halved)) << call << ": untouched";
        EXPECT_FALSE(fileExists(folder.file("MONSTERS.DBS.journal"))) << call;
    }
}

// The restore writes what it showed before the question: a kept original
// edited in place during the question, which its size and time need not
// tell, or cut short while it is read again after the answer, is refused,
// and nothing is written.
TEST_F(KeptOriginal, KeptFileThatChangesAfterItWasShownIsRefused) {
    const Bytes changed = expectedFile(demo(), 50);
    TempFolder scratch;
    // The first read after the answer: the look before the question reads
    // it whole too, the bytes and then the end.
    ToolOptions slowRead;
    underStrace(slowRead, scratch.file("trace"),
                {"-P", kept(), "-e", "trace=read", "-e", "inject=read:delay_enter=1000000:when=3"});
    const struct {
        const char* what;
        const ToolOptions& options;
        bool afterTheAnswer;
        void (*change)(const std::string& kept);
    } cases[] = {
        {"one value edited during the question", ToolOptions{}, false,
         [](const std::string& path) {
             Bytes edited = readBytes(path);
             edited[recordOffset(kDemoExampleRecord) + kTestResistanceOffset] = 255;
             timespec times[2] = {};
             struct stat status {};
             stat(path.c_str(), &status);
             times[0] = status.st_atim;
             times[1] = status.st_mtim;
             writeBytes(path, edited);
             utimensat(AT_FDCWD, path.c_str(), times, 0);
         }},
        {"cut short while it is read", slowRead, true,
         [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 10), 0); }},
    };
    for (const auto& c : cases) {
        writeBytes(kept(), demo());
        writeBytes(database(), changed);
        ToolProcess restore(folder.path(), {"--restore"}, c.options);
        ASSERT_TRUE(restore.waitForKeyWait()) << c.what;
        if (!c.afterTheAnswer) c.change(kept());
        restore.type("y");
        if (c.afterTheAnswer) {
            restore.runningAfter(400);
            c.change(kept());
        }
        ToolResult result = restore.finish();
        EXPECT_EQ(result.exitStatus, 1) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_EQ(result.err, answeredRestorePrompt() + cp932(kKeptChangedMessage, kKeptName)) << c.what;
        EXPECT_TRUE(sameBytes(readBytes(database()), changed)) << c.what;
    }
}

// 50 and then 200 lose what floor and cap dropped; the restore puts the
// original back byte for byte, at its own length, and keeps it, with a
// report of the values now and those put back.
TEST_F(KeptOriginal, RestorePutsTheOriginalBack) {
    writeBytes(kept(), demo());
    Bytes changed = expectedFile(expectedFile(demo(), 50), 200);
    changed.insert(changed.end(), {1, 2, 3});  // longer than the original, as an edit might leave it
    writeBytes(database(), changed);

    ToolResult result = runTool(folder.path(), {"--restore"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, answeredRestorePrompt() + cp932(kRestoredMessage, kFileName));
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

// A restore without the file creates none, and one with nothing kept
// says so, the message alone in a file. The unit tests hold what each
// missing file is told with on a terminal.
TEST_F(KeptOriginal, RestoreNeedsAKeptOriginal) {
    writeBytes(kept(), demo());
    std::remove(database().c_str());
    EXPECT_EQ(ToolProcess(folder.path(), {"--restore"}).finish(3000).exitStatus, 1);
    EXPECT_FALSE(fileExists(database())) << "never created";
    std::remove(kept().c_str());
    writeBytes(database(), demo());
    expectUntouched(ToolProcess(folder.path(), {"--restore"}).finish(3000),
                    cp932(kOpenFailedMessage, kKeptName, 2), "none kept");
}

// A percentage with the restore is one of the original: 50 twice leaves a
// quarter, and --restore 75 gives 75% of the original in one step;
// --restore then gives the original back.
TEST_F(KeptOriginal, RestoreGivesAnyPercentageOfTheOriginal) {
    writeBytes(kept(), demo());
    const Bytes quarter = expectedFile(expectedFile(demo(), 50), 50);
    writeBytes(database(), quarter);
    EXPECT_EQ(reportLineOf(expectedReport(quarter, 100), kDemoExampleRecord),
              "7: Example Beast: 10/10/15/0/25/63->10/10/15/0/25/63")
        << "as the README shows it";

    ToolResult restore = runTool(folder.path(), {"--restore", "75"});
    EXPECT_EQ(restore.exitStatus, 0);
    EXPECT_EQ(restore.err, answeredRestorePrompt(75) + cp932(kRestoredAtMessage, kFileName, 75));
    EXPECT_EQ(restore.terminal, answeredRestorePrompt(75, Form::kUtf8)) << "nothing more to tell";
    EXPECT_TRUE(sameBytes(restore.out, expectedRestoreReport(quarter, demo(), 75)));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 75)));
    EXPECT_EQ(reportLineOf(restore.out, kDemoExampleRecord),
              "7: Example Beast: 10/10/15/0/25/63->30/30/45/0/75/191");
    EXPECT_TRUE(sameBytes(readBytes(kept()), demo())) << "the kept file stays";

    ToolResult back = runTool(folder.path(), {"--restore"});
    EXPECT_EQ(back.err, answeredRestorePrompt() + cp932(kRestoredMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// A kept original of another length than the file: the file gets its length
// and every record it holds, and the terminal tells before the question
// what the report, a line for each record both hold, leaves out.
TEST_F(KeptOriginal, RestoreOfAKeptFileOfAnotherLength) {
    const struct {
        const char* what;
        Bytes kept;
        Bytes now;
        std::string told;
    } cases[] = {
        {"a kept file that holds more", demo(), expectedFile(demoPrefix(lengthHolding(10)), 50),
         utf8(kMoreRecordsLine, kFileName, 585, kKeptName) +
             utf8(kOtherBytesDifferLine, kKeptName, kFileName)},
        {"a kept file that holds fewer", demoPrefix(lengthHolding(10)), expectedFile(demo(), 50),
         utf8(kFewerRecordsLine, kKeptName, 585, kFileName) +
             utf8(kOtherBytesDifferLine, kKeptName, kFileName)},
    };
    for (const auto& c : cases) {
        writeBytes(kept(), c.kept);
        writeBytes(database(), c.now);
        ToolResult result = runTool(folder.path(), {"--restore", "75"});
        EXPECT_EQ(result.exitStatus, 0) << c.what;
        EXPECT_EQ(result.terminal, c.told + answeredRestorePrompt(75, Form::kUtf8)) << c.what;
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 10) << c.what;
        EXPECT_TRUE(sameBytes(result.out, expectedRestoreReport(c.now, c.kept, 75))) << c.what;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(c.kept, 75))) << c.what;
    }
}

// A preview prints what the change would, byte for byte, asks nothing and
// writes nothing; a file that may not be written is previewed all the same.
TEST_F(KeptOriginal, PreviewShowsTheChangeAndMakesNone) {
    // The long form of -n, which the other previews use; the unit tests hold
    // where options may stand.
    {
        ToolResult result = ToolProcess(folder.path(), {"--dry-run", "150"}).finish(3000);
        EXPECT_FALSE(result.timedOut) << "nothing asked";
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), 150)));
        EXPECT_EQ(result.err, cp932(kPreviewMessage, kFileName));
        EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
        EXPECT_FALSE(fileExists(kept()));
    }

    // Read-only even to its owner, and as root the run drops to nobody, so
    // that no user may write it.
    ASSERT_EQ(chmod(database().c_str(), 0444), 0);
    ToolOptions unprivileged;
    unprivileged.unprivileged = true;
    unprivileged.streams = Streams::kStderrOnTerminal;
    ToolResult readOnly = ToolProcess(folder.path(), {"-n", "50"}, unprivileged).finish(3000);
    EXPECT_EQ(readOnly.exitStatus, 0);
    EXPECT_TRUE(sameBytes(readOnly.out, expectedReport(demo(), 50)));
    EXPECT_EQ(readOnly.terminal,
              utf8(kPreviewNotWritableMessage, kFileName, 13) + utf8(kNotWritableHint, kFileName, kFileName))
        << "what to do, as a change would tell it";  // EACCES
}

}  // namespace
