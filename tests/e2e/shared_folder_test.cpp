// A folder that other users may write: nothing that one of them puts there
// steers the tool. A link of theirs is never followed, a kept file of theirs
// is never taken for the original, and a temporary of theirs that the
// player cannot remove is found before the question. The tests run as root,
// with files given to other users, and as nobody where the player must not
// be root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
        ASSERT_EQ(geteuid(), 0u) << "other users' files take root to make";
        InAFolder::SetUp();
    }
    // A run as nobody of a copy of the tool that nobody may run.
    ToolOptions asNobody() const {
        std::string binary = tools.file("kelvaro");
        writeBytes(binary, readBytes(builtTool()));
        chmod(binary.c_str(), 0755);
        chmod(tools.path().c_str(), 0755);
        ToolOptions options;
        options.unprivileged = true;
        options.binary = binary;
        options.streams = Streams::kStderrOnTerminal;
        return options;
    }
    TempFolder tools;
};

void giveTo(const std::string& path, uid_t owner) {
    ASSERT_EQ(lchown(path.c_str(), owner, owner), 0) << path;
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// In a folder that others may write, a link named as the file is followed
// only where it is the player's or the folder owner's, every link of a
// chain so; in a folder that only its owner may write, every link is.
TEST_F(SharedFolder, OnlyTheLinksOfThePlayerOrTheFoldersOwnerAreFollowed) {
    TempFolder elsewhere;
    const std::string target = elsewhere.file("MONSTERS.DBS");
    const std::string hop = folder.file("hop");
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t linkOwner;
        uid_t hopOwner;  // with a chain: the link's own link to the target, in the folder
        std::vector<std::string> args;
        bool followed;
    } cases[] = {
        {"another user's link, to restore over", 0777, kNobody, 0, {"--restore"}, false},
        {"another user's link, to change", 01777, kNobody, 0, {"50"}, false},
        {"the player's own link", 0777, 0, 0, {"50"}, true},
        {"the player's link to another user's", 0777, 0, kNobody, {"50"}, false},
        {"another user's link in a folder only its owner may write", 0755, kNobody, 0, {"50"}, true},
    };
    ToolOptions onTerminal;
    onTerminal.streams = Streams::kStderrOnTerminal;
    for (const auto& c : cases) {
        std::remove(database().c_str());
        std::remove(hop.c_str());
        std::remove(kept().c_str());
        writeBytes(target, expectedFile(demo(), 50));
        ASSERT_EQ(chmod(target.c_str(), 0600), 0);
        writeBytes(kept(), demo());  // what a restore would put over the target
        bool chain = c.hopOwner != 0;
        ASSERT_EQ(symlink(chain ? "hop" : target.c_str(), database().c_str()), 0);
        giveTo(database(), c.linkOwner);
        if (chain) {
            ASSERT_EQ(symlink(target.c_str(), hop.c_str()), 0);
            giveTo(hop, c.hopOwner);
        }
        if (c.args[0] != "--restore") std::remove(kept().c_str());
        ASSERT_EQ(chmod(folder.path().c_str(), c.folderMode), 0);
        if (!c.followed) {
            ToolResult result = ToolProcess(folder.path(), c.args, onTerminal).finish(3000);
            EXPECT_FALSE(result.timedOut) << c.what << ": nothing asked";
            EXPECT_EQ(result.exitStatus, 1) << c.what;
            EXPECT_EQ(result.terminal, utf8(kLinkNotFollowedMessage, kFileName) + utf8(kLinkNotFollowedHint))
                << c.what;
            EXPECT_TRUE(sameBytes(readBytes(target), expectedFile(demo(), 50))) << c.what << ": untouched";
        } else {
            ToolResult result = runTool(folder.path(), c.args);
            EXPECT_EQ(result.exitStatus, 0) << c.what;
            EXPECT_TRUE(sameBytes(readBytes(target), expectedFile(expectedFile(demo(), 50), 50))) << c.what;
            EXPECT_TRUE(sameBytes(readBytes(kept()), expectedFile(demo(), 50)))
                << c.what << ": kept beside it";
        }
        ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
    }
}

// A kept file that another user could have put there, in a sticky folder
// that everyone may write: a restore refuses it before the question and
// says whose it is; a change asks with that said in place of where the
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

    ToolResult restore = ToolProcess(folder.path(), {"--restore"}, player).finish(3000);
    EXPECT_FALSE(restore.timedOut) << "nothing asked";
    EXPECT_EQ(restore.exitStatus, 1);
    EXPECT_EQ(restore.terminal,
              utf8(kKeptNotTrustedMessage, kKeptName) + utf8(kKeptNotTrustedHint, kKeptName, "1234"));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));

    ToolResult change = runTool(folder.path(), {"50"}, player);
    EXPECT_EQ(change.exitStatus, 0);
    EXPECT_EQ(change.terminal, utf8(kPromptText, 50, kFileName) + utf8(kOthersKeptLine, kKeptName, "1234") +
                                   utf8(kQuestion) + utf8(kAnswerLineBreaks) +
                                   utf8(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
    EXPECT_TRUE(sameBytes(readBytes(kept()), planted)) << "left as it was";

    // Root's, or the folder owner's, where no one else may write it.
    giveTo(kept(), 0);
    for (mode_t mode : {0664, 0644}) {
        ASSERT_EQ(chmod(kept().c_str(), mode), 0);
        bool trusted = mode == 0644;
        ToolResult result = ToolProcess(folder.path(), {"-n", "--restore"}, player).finish(3000);
        EXPECT_EQ(result.exitStatus, trusted ? 0 : 1) << std::oct << mode;
    }
}

// The player's own kept file that someone else may write could hold their
// bytes: a restore refuses it before the question and says how to look at
// it, a preview still shows it, and the restore goes once the player has
// taken the write away. A copy made from a file that everyone may write is
// the player's alone to write.
TEST_F(SharedFolder, KeptFileThatOthersMayWriteIsNotPutBack) {
    ASSERT_EQ(chmod(database().c_str(), 0666), 0);
    expectAgreed(runTool(folder.path(), {"50"}), 50, "the first change");
    EXPECT_EQ(modeOf(kept()), 0644u);
    ASSERT_EQ(lchown(kept().c_str(), 0, kSomeoneElse), 0);  // a group that is not the player's own
    ASSERT_EQ(chmod(kept().c_str(), 0664), 0);
    ToolOptions onTerminal;
    onTerminal.streams = Streams::kStderrOnTerminal;
    ToolResult restore = ToolProcess(folder.path(), {"--restore"}, onTerminal).finish(3000);
    EXPECT_FALSE(restore.timedOut) << "nothing asked";
    EXPECT_EQ(restore.exitStatus, 1);
    EXPECT_EQ(restore.terminal, utf8(kKeptWritableByOthersMessage, kKeptName) +
                                    utf8(kKeptWritableByOthersHint, kKeptName));
    ToolResult preview = runTool(folder.path(), {"-n", "--restore"});
    EXPECT_EQ(preview.exitStatus, 0);
    EXPECT_TRUE(sameBytes(preview.out, expectedRestoreReport(expectedFile(demo(), 50), demo(), 100)));
    EXPECT_EQ(preview.err, cp932(kPreviewWouldFailMessage, kFileName) +
                               cp932(kKeptWritableByOthersMessage, kKeptName));
    EXPECT_EQ(modeOf(kept()), 0664u) << "the player's to change";
    ASSERT_EQ(chmod(kept().c_str(), 0644), 0);
    EXPECT_EQ(runTool(folder.path(), {"--restore"}).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// Another user's leftover temporary in a sticky folder that is not the
// player's, which the player could not remove to keep the original, is
// found before the question, and whose it is said.
TEST_F(SharedFolder, AnotherUsersTemporaryIsFoundBeforeTheQuestion) {
    ToolOptions player = asNobody();
    ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
    giveTo(database(), kNobody);
    const std::string temporary = folder.file("MONSTERS.DBS.orig.tmp");
    writeBytes(temporary, demoPrefix(100));
    giveTo(temporary, kSomeoneElse);
    ToolResult result = ToolProcess(folder.path(), {"50"}, player).finish(3000);
    EXPECT_FALSE(result.timedOut) << "nothing asked";
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.terminal, utf8(kTemporaryNotRemovableMessage, kTemporaryName) +
                                   utf8(kTemporaryNotRemovableHint, kTemporaryName, "1234") +
                                   utf8(kNoBackupHint));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    EXPECT_EQ(runTool(folder.path(), {"50", "--no-backup"}, player).exitStatus, 0)
        << "which needs no temporary";
}

}  // namespace
