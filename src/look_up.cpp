#include "look_up.h"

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
    if (arguments.request == Request::kPreview) {
        found.writeFailure = failure;  // previewed all the same, with what a change would meet
    } else if (failure != 0) {
        reportOpenFailure(found.name, failure);
        return false;
    }
    return true;
}

// A change keeps the original where none is kept, in a folder that takes a
// new file; a restore needs it kept.
bool lookUpKeptOriginal(const Arguments& arguments, LookedUp& found) {
    FileEntry kept{};
    int failure = lookUpEntry(found.kept, false, kept);
    KeptState state = failure == 0 ? keptStateOf(kept, found.database) : KeptState::kUnusable;
    if (arguments.request == Request::kRestore) {
        if (state == KeptState::kAbsent) printMessage(kOpenFailedMessage, found.kept, kMissingFileError);
        if (state == KeptState::kUnusable) printMessage(kKeptUnusableMessage, found.kept);
        return state == KeptState::kKept;
    }
    if (arguments.request != Request::kChange || arguments.noBackup) return true;
    if (state == KeptState::kUnusable) {
        printMessage(kKeptUnusableMessage, found.kept);
        printHint(kKeptUnusableHint, found.kept);
        return false;
    }
    found.keepsOriginal = state == KeptState::kAbsent;
    failure = found.keepsOriginal ? writeAccessTo(kCurrentFolder) : 0;
    if (failure != 0) {
        printMessage(kKeptFailedMessage, found.kept, failure);
        printHint(kNoBackupHint);
    }
    return failure == 0;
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
        return lookUpKeptOriginal(arguments, found) && checkDatabase(arguments, found, failure);
    return checkDatabase(arguments, found, failure) && lookUpKeptOriginal(arguments, found);
}
