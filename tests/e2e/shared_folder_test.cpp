// A folder that other users may write: nothing that one of them puts there
// steers the tool. A link of theirs is never followed, a kept file of theirs
// is never taken for the original, and a temporary of theirs that the
// player cannot remove is found before the question. The tests run as root,
// with files given to other users, and as nobody where the player must not
// be root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "tool_process.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr uid_t kSomeoneElse = 1234;  // a user with no name, who is neither the player nor root

class SharedFolder : public InAFolder {
protected:
    void SetUp() override {
        SKIP_UNLESS_ROOT("to make other users' files");
        InAFolder::SetUp();
    }
    static ToolOptions asNobody() {
        ToolOptions options;
        options.unprivileged = true;
        options.streams = Streams::kStderrOnTerminal;
        return options;
    }
};

void giveTo(const std::string& path, uid_t owner) {
    ASSERT_EQ(lchown(path.c_str(), owner, owner), 0) << path;
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// In a folder that others may write, another user's link named as the file
// is not followed, and the player's own is, the file kept beside it. The
// unit tests hold every case of the rule.
TEST_F(SharedFolder, OnlyThePlayersAndRootsLinksAreFollowedInOthersFolders) {
    TempFolder elsewhere;
    const std::string target = elsewhere.file("MONSTERS.DBS");
    ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
    const struct {
        const char* what;
        uid_t linkOwner;
        const char* request;
        bool followed;
    } cases[] = {
        {"another user's link, to restore over", kNobody, "--restore", false},
        {"the player's own link", 0, "50", true},
    };
    for (const auto& c : cases) {
        std::remove(database().c_str());
        writeBytes(target, expectedFile(demo(), 50));
        ASSERT_EQ(chmod(target.c_str(), 0600), 0);
        writeBytes(kept(), demo());  // what a restore would put over the target
        if (c.followed) std::remove(kept().c_str());
        ASSERT_EQ(symlink(target.c_str(), database().c_str()), 0);
        giveTo(database(), c.linkOwner);
        ToolOptions player;
        player.streams = Streams::kStderrOnTerminal;
        if (!c.followed) {
            ToolResult result = ToolProcess(folder.path(), {c.request}, player).finish(3000);
            EXPECT_FALSE(result.timedOut) << c.what << ": nothing asked";
            EXPECT_EQ(result.exitStatus, 1) << c.what;
            EXPECT_EQ(result.terminal, utf8(kLinkNotFollowedMessage, kFileName) + utf8(kLinkNotFollowedHint))
                << c.what;
            EXPECT_TRUE(sameBytes(readBytes(target), expectedFile(demo(), 50))) << c.what << ": untouched";
        } else {
            ToolResult result = runTool(folder.path(), {c.request}, player);
            EXPECT_EQ(result.exitStatus, 0) << c.what;
            EXPECT_TRUE(sameBytes(readBytes(target), expectedFile(expectedFile(demo(), 50), 50))) << c.what;
            EXPECT_TRUE(sameBytes(readBytes(kept()), expectedFile(demo(), 50)))
                << c.what << ": kept beside it";
        }
    }
    ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
}

// A folder on a link's way is judged too: where another user has put a
// folder of theirs in place of the one the player's link leads through,
// their link inside it leads nowhere, and nothing is copied beside.
TEST_F(SharedFolder, EveryFolderOnTheWayIsJudged) {
    TempFolder elsewhere;
    const std::string privateFile = elsewhere.file("private.bin");
    writeBytes(privateFile, expectedFile(demo(), 50));
    ASSERT_EQ(chmod(privateFile.c_str(), 0600), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
    const std::string sub = folder.file("sub");
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    ASSERT_EQ(std::rename(database().c_str(), (sub + "/MONSTERS.DBS").c_str()), 0);
    ASSERT_EQ(symlink("sub/MONSTERS.DBS", database().c_str()), 0);
    // What another user does meanwhile:
    ASSERT_EQ(std::rename(sub.c_str(), folder.file("gone").c_str()), 0);
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    giveTo(sub, kNobody);
    ASSERT_EQ(symlink(privateFile.c_str(), (sub + "/MONSTERS.DBS").c_str()), 0);
    giveTo(sub + "/MONSTERS.DBS", kNobody);

    ToolOptions onTerminal;
    onTerminal.streams = Streams::kStderrOnTerminal;
    ToolResult result = ToolProcess(folder.path(), {"50"}, onTerminal).finish(3000);
    EXPECT_FALSE(result.timedOut) << "nothing asked";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.terminal, utf8(kLinkNotFollowedMessage, kFileName) + utf8(kLinkNotFollowedHint));
    EXPECT_TRUE(sameBytes(readBytes(privateFile), expectedFile(demo(), 50)));
    EXPECT_FALSE(fileExists(kept()));
}

// Where the question has promised to keep the original, another user's
// file put at the kept name while it waits stops the change before the
// file is touched; the player's own kept file there, as another run of the
// player's makes it meanwhile, keeps the original all the same.
TEST_F(SharedFolder, ThePromiseToKeepTheOriginalIsKept) {
    ToolOptions player = asNobody();
    ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
    giveTo(database(), kNobody);
    for (uid_t plantedBy : {kSomeoneElse, kNobody}) {
        std::remove(kept().c_str());
        ToolProcess tool(folder.path(), {"50"}, player);
        ASSERT_TRUE(tool.waitForKeyWait());
        writeBytes(kept(), demo());
        ASSERT_EQ(chmod(kept().c_str(), 0644), 0);
        giveTo(kept(), plantedBy);
        tool.type("y");
        ToolResult result = tool.finish();
        if (plantedBy == kSomeoneElse) {
            EXPECT_EQ(result.exitStatus, 1);
            const std::string told = utf8(kAnswerLineBreaks) + utf8(kKeptTakenMessage, kKeptName) +
                                     utf8(kTemporaryNotRemovableHint, kKeptName, "1234") +
                                     utf8(kNoBackupHint);
            EXPECT_TRUE(sameBytes(result.terminal.substr(result.terminal.size() -
                                                         std::min(told.size(), result.terminal.size())),
                                  told));
            EXPECT_TRUE(sameBytes(readBytes(database()), demo())) << "untouched";
        } else {
            EXPECT_EQ(result.exitStatus, 0) << "kept by the player's own";
            EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
            writeBytes(database(), demo());
        }
    }
}

// A second name, made here as root whatever the machine lets others link:
// in the player's own folder a file with one is used, and the tool's own
// temporary, left as a second name of the kept file by a cut-off run, is
// none. The unit tests hold where a second name stops a run.
TEST_F(SharedFolder, FilesWithSecondNamesAreNotUsed) {
    TempFolder elsewhere;
    const std::string privateFile = elsewhere.file("private.bin");
    writeBytes(privateFile, demo());
    ASSERT_EQ(chmod(privateFile.c_str(), 0600), 0);
    std::remove(database().c_str());
    ASSERT_EQ(link(privateFile.c_str(), database().c_str()), 0);
    EXPECT_EQ(runTool(folder.path(), {"50", "--no-backup"}).exitStatus, 0) << "in the player's own folder";
    EXPECT_TRUE(sameBytes(readBytes(privateFile), expectedFile(demo(), 50)));

    writeBytes(kept(), demo());
    const std::string temporary = folder.file("MONSTERS.DBS.orig.tmp");
    ASSERT_EQ(link(kept().c_str(), temporary.c_str()), 0);
    EXPECT_EQ(runTool(folder.path(), {"--restore"}).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    EXPECT_FALSE(fileExists(temporary)) << "removed under the lock";
}

// A kept file that another user could have put there, in a sticky folder
// that everyone may write, which a restore refuses (the unit tests hold
// that): a change asks with whose it is said in place of where the
// original is, keeps nothing and tells of no original after it. The
// player here is nobody, whose file the database is.
TEST_F(SharedFolder, AnotherUsersKeptFileIsNotTheOriginal) {
    ToolOptions player = asNobody();
    ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
    giveTo(database(), kNobody);
    const Bytes planted = expectedFile(demo(), 255);
    writeBytes(kept(), planted);
    giveTo(kept(), kSomeoneElse);
    ASSERT_EQ(chmod(kept().c_str(), 0644), 0);

    ToolResult change = runTool(folder.path(), {"50"}, player);
    EXPECT_EQ(change.exitStatus, 0);
    EXPECT_EQ(change.terminal, utf8(kPromptText, 50, kFileName) + utf8(kOthersKeptLine, kKeptName, "1234") +
                                   utf8(kQuestion) + utf8(kAnswerLineBreaks) +
                                   utf8(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
    EXPECT_TRUE(sameBytes(readBytes(kept()), planted)) << "left as it was";
}

// The player's own kept file that someone else may write could hold their
// bytes: a restore refuses it before the question, and a preview still
// shows it, as the unit tests hold; the restore goes once the player has
// taken the write away. A copy made from a file that everyone may write is
// the player's alone to write.
TEST_F(SharedFolder, KeptFileThatOthersMayWriteIsNotPutBack) {
    ASSERT_EQ(chmod(database().c_str(), 0666), 0);
    expectAgreed(runTool(folder.path(), {"50"}), 50, "the first change");
    EXPECT_EQ(modeOf(kept()), 0644u);
    ASSERT_EQ(lchown(kept().c_str(), 0, kSomeoneElse), 0);  // a group that is not the player's own
    ASSERT_EQ(chmod(kept().c_str(), 0664), 0);
    EXPECT_EQ(modeOf(kept()), 0664u) << "the player's to change";
    ASSERT_EQ(chmod(kept().c_str(), 0644), 0);
    EXPECT_EQ(runTool(folder.path(), {"--restore"}).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// Another user's leftover temporary in a sticky folder that is not the
// player's, which the player could not remove to keep the original, stops
// a change that keeps it before the question (the unit tests hold that),
// and no change without it.
TEST_F(SharedFolder, AnotherUsersTemporaryStopsOnlyAChangeThatKeepsTheOriginal) {
    ToolOptions player = asNobody();
    ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
    giveTo(database(), kNobody);
    const std::string temporary = folder.file("MONSTERS.DBS.orig.tmp");
    writeBytes(temporary, demoPrefix(100));
    giveTo(temporary, kSomeoneElse);
    EXPECT_EQ(runTool(folder.path(), {"50", "--no-backup"}, player).exitStatus, 0)
        << "which needs no temporary";
}

// An exFAT image, loop-mounted through FUSE as root's with every mode 0777,
// as an SD card mounted with uid=0,umask=000 shows: every file there is
// root's and writable by all. Where the machine cannot mount one, the
// tests say so and skip.
class OwnerlessMount : public SharedFolder {
protected:
    void SetUp() override {
        SharedFolder::SetUp();
        const std::string image = images.file("card.img");
        mountPoint = images.file("card");
        ASSERT_EQ(mkdir(mountPoint.c_str(), 0755), 0);
        std::string made = "truncate -s 8M '" + image + "' && mkfs.exfat '" + image +
                           "' >/dev/null 2>&1 && " + "losetup -f --show '" + image + "' > '" +
                           images.file("device") + "' 2>/dev/null";
        if (std::system(made.c_str()) != 0) GTEST_SKIP() << "needs losetup and mkfs.exfat, and a loop device";
        device = readText(images.file("device"));
        while (!device.empty() && device.back() == '\n') device.pop_back();
        std::string mount =
            "mount.exfat-fuse -o uid=0,gid=0,umask=000 '" + device + "' '" + mountPoint + "' >/dev/null 2>&1";
        if (std::system(mount.c_str()) != 0) GTEST_SKIP() << "needs mount.exfat-fuse and /dev/fuse";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) std::system(("umount '" + mountPoint + "'").c_str());
        if (!device.empty()) std::system(("losetup -d '" + device + "'").c_str());
    }
    TempFolder images;
    std::string mountPoint;
    std::string device;
    bool mounted = false;
};

// There the copy's mode is no failure, the kept file is the mount owner's,
// root's, and trusted for it, and a line before the question says that
// anyone on the computer could have written it.
TEST_F(OwnerlessMount, KeepsAndRestoresTheOriginalWhereNoOwnersAreKept) {
    const std::string file = mountPoint + "/MONSTERS.DBS";
    const std::string keptFile = mountPoint + "/MONSTERS.DBS.orig";
    writeBytes(file, demo());
    ToolOptions player = asNobody();
    ToolResult change = runTool(mountPoint, {"50"}, player);
    EXPECT_EQ(change.exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(file), expectedFile(demo(), 50)));
    EXPECT_TRUE(sameBytes(readBytes(keptFile), demo()));

    ToolResult preview = runTool(mountPoint, {"-n", "--restore"}, player);
    EXPECT_EQ(preview.exitStatus, 0);
    EXPECT_TRUE(beginsWith(preview.terminal, utf8(kAnyoneCouldHaveWrittenLine, kKeptName)));
    EXPECT_EQ(runTool(mountPoint, {"--restore"}, player).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(file), demo()));
}

}  // namespace
