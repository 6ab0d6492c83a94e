#include "look_up.h"

#include "advice.h"
#include "kept_original.h"
#include "output.h"
#include "texts.h"

namespace {

// What to do about a file that is none of the game's, told after the
// message that says why.
bool refuseAsNotTheGamesFile(const LookedUp& found) {
    printHint(kNotTheGameFileHint, found.name);
    return false;
}

// The file itself, as found.database tells it, or failure to look it up:
// there, a regular file of a size the game's can have, and one this user
// may write unless it is only to be read.
bool checkDatabase(const Arguments& arguments, LookedUp& found, int failure) {
    if (failure != 0) {
        reportOpenFailure(found.name, failure);
        return false;
    }
    switch (found.database.kind) {
    case EntryKind::kMissing:
        printMessage(kOpenFailedMessage, found.name, kMissingFileError);
        if (arguments.request == Request::kRestore) {
            printHint(kCopyKeptHint, found.kept, found.name);
        } else {
            printHint(kNoFileHint, found.name);
        }
        return false;
    case EntryKind::kFolder:
        printMessage(kOpenFailedMessage, found.name, kFolderError);
        printHint(kFolderHint, found.name);
        return false;
    case EntryKind::kLink:
    case EntryKind::kOther:
        printMessage(kNotTheGameFileMessage, found.name);
        return refuseAsNotTheGamesFile(found);
    case EntryKind::kFile: break;
    }
    if (found.database.size > kLargestFileSize) {
        printMessage(kTooLargeMessage, found.name);
        return refuseAsNotTheGamesFile(found);
    }
    // A restore puts back whatever the file has become, however short.
    if (found.database.size < kSmallestFileSize && arguments.request != Request::kRestore) {
        printMessage(kTooShortMessage, found.name, static_cast<int>(found.database.size));
        return refuseAsNotTheGamesFile(found);
    }
    failure = writeAccessTo(found.name);
    if (arguments.preview) {
        found.writeFailure = failure;  // previewed all the same, with what a change would meet
    } else if (failure != 0) {
        reportOpenFailure(found.name, failure);
        return false;
    }
    return true;
}

// The folder takes the kept original: this user may make a new file in it,
// list it and sync it, the temporary's full path fits, and no folder has
// the temporary's name.
bool folderTakesTheKeptFile(const LookedUp& found) {
    char temporary[kNameRoom];
    temporaryNameOf(found.name, temporary);
    int failure = writeAccessTo(kCurrentFolder);
    if (failure == 0) failure = pathLimitFor(temporary);
    if (failure != 0) {
        printMessage(kKeptFailedMessage, found.kept, failure);
        adviseOn(FileTask::kMakeKept, failure, found.kept);
        return false;
    }
    failure = readAccessTo(kCurrentFolder);
    if (failure != 0) {
        printMessage(kFolderNotReadableMessage, found.name, found.kept, failure);
        printHint(kFolderNotReadableHint);
        return false;
    }
    FileEntry leftover{};
    if (lookUpEntry(temporary, false, leftover) == 0 && leftover.kind == EntryKind::kFolder) {
        printMessage(kTemporaryIsAFolderMessage, temporary, found.kept);
        printHint(kKeptUnusableHint, temporary);
        return false;
    }
    return true;
}

// A change keeps the original where none is kept, in a folder that takes a
// new file; a restore needs it kept.
bool lookUpKept(const Arguments& arguments, LookedUp& found) {
    bool restore = arguments.request == Request::kRestore;
    bool keeps = arguments.request == Request::kChange && !arguments.preview && !arguments.noBackup;
    if (!restore && !keeps) return true;
    KeptEntry kept = lookUpKeptOriginal(found.kept, found.database);
    switch (kept.state) {
    case KeptState::kFailed:
        // Never a hint to remove it: on a failing disk it may be the one good copy.
        printMessage(kOpenFailedMessage, found.kept, kept.failure);
        adviseOn(FileTask::kRead, kept.failure, found.kept);
        return false;
    case KeptState::kUnusable:
        printMessage(kKeptUnusableMessage, found.kept);
        if (keeps) printHint(kKeptUnusableHint, found.kept);
        return false;
    case KeptState::kAbsent:
        if (restore) printMessage(kOpenFailedMessage, found.kept, kMissingFileError);
        found.keepsOriginal = keeps;
        return keeps && folderTakesTheKeptFile(found);
    case KeptState::kKept: return true;
    }
    return false;
}

}  // namespace

bool lookUp(const Arguments& arguments, LookedUp& found) {
    found = LookedUp{};
    findDatabaseName(found.name);
    keptNameOf(found.name, found.kept);
    int failure = lookUpEntry(found.name, true, found.database);
    // For a restore the kept original comes first: without it there is
    // nothing to put back, whatever the file is.
    if (arguments.request == Request::kRestore)
        return lookUpKept(arguments, found) && checkDatabase(arguments, found, failure);
    return checkDatabase(arguments, found, failure) && lookUpKept(arguments, found);
}
