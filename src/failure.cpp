#include "failure.h"

#include "output.h"
#include "platform/files.h"

namespace {

// The player's own folder may be made writable; another's, copied.
void adviseOnTheFolder() {
    FileEntry folder{};
    bool own = lookUpEntry(kCurrentFolder, Links::kNotFollowed, folder) == 0 && isPlayersOwn(folder);
    printHint(own ? kFolderNotWritableHint : kCopyTheFolderHint);
    printHint(kNoBackupHint);
}

// What to do about the error, by its cause; nothing where no advice would help.
void adviseOn(FileTask task, int error, const char* name) {
    // Whatever the task, a disk tells the same.
    switch (problemOf(error)) {
    case FileProblem::kReadOnlyDisk: printHint(kReadOnlyDiskHint); return;
    case FileProblem::kDiskError: printHint(kDiskErrorHint); return;
    case FileProblem::kDiskFull: printHint(kDiskFullHint); return;
    case FileProblem::kInUse: printHint(kInUseHint, name); return;
    case FileProblem::kMissing:
        if (task == FileTask::kUse) printHint(kNoFileHint, name);
        return;
    case FileProblem::kFolder:
        if (task == FileTask::kUse) printHint(kFolderHint, name);
        return;
    case FileProblem::kTooManyOpen: printHint(kTooManyOpenHint); return;
    case FileProblem::kNoPermission:
        // A folder that may not be searched refuses every name in it, whatever the file's permissions.
        if (searchAccessToCurrentFolder() != 0) {
            printHint(kFolderNotSearchableHint);
            return;
        }
        if (task == FileTask::kMakeKept) adviseOnTheFolder();
        if (task == FileTask::kUse) printHint(kNotWritableHint, name, name);
        if (task == FileTask::kRead) printHint(kNotReadableHint, name);
        return;
    case FileProblem::kPathTooLong:
        if (task != FileTask::kMakeKept) return;
        printHint(kPathTooLongHint);
        printHint(kNoBackupHint);
        return;
    case FileProblem::kLinkNotFollowed:
    case FileProblem::kNotARegularFile:
    case FileProblem::kOther: return;
    }
}

}  // namespace

void reportFailure(Text<const char*, int> message, FileTask task, const char* name, int error) {
    if (error == kLinkNotFollowed) {
        printMessage(kLinkNotFollowedMessage, name);
        printHint(kLinkNotFollowedHint);
        return;
    }
    if (error == kNotARegularFile) {  // as a FIFO put in its place since the look-up
        printMessage(kNotTheGameFileMessage, name);
        printHint(kNotTheGameFileHint, name);
        return;
    }
    printMessage(message, name, error);
    adviseOn(task, error, name);
}

void reportOpenFailure(const char* name, int error) {
    reportFailure(kOpenFailedMessage, FileTask::kUse, name, error);
}
