#include "look_up.h"

#include "advice.h"
#include "output.h"
#include "texts.h"

Needs needsOf(const Arguments& arguments) {
    bool restore = arguments.request == Request::kRestore;
    return {arguments.preview, restore, !restore && !arguments.noBackup};
}

namespace {

// What to do about a file that is none of the game's, told after the
// message that says why.
bool refuseAsNotTheGamesFile(const LookedUp& found) {
    printHint(kNotTheGameFileHint, found.name);
    return false;
}

// True when the obstacle stops the request here, after its message; a
// preview notes the first it meets and goes on.
bool stopsAt(const Needs& needs, LookedUp& found, Obstacle obstacle, int error) {
    if (needs.preview && found.obstacle != Obstacle::kNone) return false;
    found.obstacle = obstacle;
    found.error = error;
    if (needs.preview) return false;
    tellObstacle(found);
    return true;
}

// Room for the names of the files that differ only in case, on a line of
// their own that a terminal of 80 columns shows whole: five of them, and
// what says that more came.
constexpr std::size_t kNamesRoom = 72;

// No file of the name itself, or of several that differ from it only in case.
bool refuseAsMissing(const Needs& needs, const LookedUp& found, int namesLike) {
    if (namesLike > 1) {
        char names[kNamesRoom];
        listNamesLike(kDatabaseFileName, names, sizeof names);
        printMessage(kSeveralNamesMessage, names);
        printHint(kSeveralNamesHint);
        return false;
    }
    printMessage(kOpenFailedMessage, found.name, kMissingFileError);
    if (needs.restore) {
        printHint(kCopyKeptHint, found.kept, found.name);
    } else {
        printHint(kNoFileHint, found.name);
    }
    return false;
}

// The file itself, as found.database tells it, or failure to look it up:
// there, a regular file of a size the game's can have, one this user may
// read, and one this user may write.
bool checkDatabase(const Needs& needs, LookedUp& found, int failure, int namesLike) {
    if (failure != 0) {
        reportOpenFailure(found.name, failure);
        return false;
    }
    switch (found.database.kind) {
    case EntryKind::kMissing: return refuseAsMissing(needs, found, namesLike);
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
    if (found.database.size < kSmallestFileSize && !needs.restore) {
        printMessage(kTooShortMessage, found.name, static_cast<int>(found.database.size));
        return refuseAsNotTheGamesFile(found);
    }
    failure = readAccessTo(found.name);
    if (failure != 0) {
        printMessage(kOpenFailedMessage, found.name, failure);
        adviseOn(FileTask::kRead, failure, found.name);
        return false;
    }
    failure = writeAccessTo(found.name);
    return failure == 0 || !stopsAt(needs, found, Obstacle::kNotWritable, failure);
}

// The first thing in the folder that stands in the way of keeping the
// original: a folder this user may not make a file in, a full path too
// long for the temporary, a folder that cannot be read and so not synced,
// or a folder of the temporary's name.
Obstacle folderObstacle(const LookedUp& found, int& error) {
    char temporary[kNameRoom];
    temporaryNameOf(found.name, temporary);
    error = writeAccessTo(kCurrentFolder);
    if (error == 0) error = pathLimitFor(temporary);
    if (error != 0) return Obstacle::kKeptNotMade;
    error = readAccessTo(kCurrentFolder);
    if (error != 0) return Obstacle::kFolderNotReadable;
    FileEntry leftover{};
    if (lookUpEntry(temporary, false, leftover) == 0 && leftover.kind == EntryKind::kFolder)
        return Obstacle::kTemporaryIsAFolder;
    return Obstacle::kNone;
}

// A restore needs the original kept; a change keeps it where none is kept,
// in a folder that takes a new file.
bool lookUpKept(const Needs& needs, LookedUp& found) {
    const KeptEntry& kept = found.keptOriginal = lookUpKeptOriginal(found.kept, found.database);
    if (needs.restore) {
        switch (kept.state) {
        case KeptState::kFailed:
            // Never a hint to remove it: on a failing disk it may be the one good copy.
            printMessage(kOpenFailedMessage, found.kept, kept.failure);
            adviseOn(FileTask::kRead, kept.failure, found.kept);
            return false;
        case KeptState::kAbsent:
            printMessage(kOpenFailedMessage, found.kept, kMissingFileError);
            printHint(kNothingKeptHint);
            return false;
        case KeptState::kUnusable:
            printMessage(kKeptUnusableMessage, found.kept);
            printHint(kKeptUnusableHint, found.kept);
            return false;
        case KeptState::kKept: return true;
        }
    }
    if (!needs.keepsOriginal) return true;
    switch (kept.state) {
    case KeptState::kFailed: return !stopsAt(needs, found, Obstacle::kKeptNotLookedUp, kept.failure);
    case KeptState::kUnusable: return !stopsAt(needs, found, Obstacle::kKeptUnusable, 0);
    case KeptState::kKept: return true;
    case KeptState::kAbsent: break;
    }
    found.keepsOriginal = true;
    int error = 0;
    Obstacle obstacle = folderObstacle(found, error);
    return obstacle == Obstacle::kNone || !stopsAt(needs, found, obstacle, error);
}

// A preview tells what a limit on the size of the files this process may
// write would do to the write, which a change finds once the file is loaded.
void noteSizeLimit(const Needs& needs, LookedUp& found) {
    if (!needs.preview) return;
    std::uint64_t size = needs.restore ? found.keptOriginal.entry.size : found.database.size;
    int error = sizeLimitFor(static_cast<std::size_t>(size));
    if (error != 0) stopsAt(needs, found, Obstacle::kNotWritable, error);
}

}  // namespace

bool lookUp(const Needs& needs, LookedUp& found) {
    found = LookedUp{};
    int namesLike = findDatabaseName(found.name);
    keptNameOf(found.name, found.kept);
    int failure = lookUpEntry(found.name, true, found.database);
    // For a restore the kept original comes first: without it there is
    // nothing to put back, whatever the file is.
    bool passed = false;
    if (needs.restore) {
        passed = lookUpKept(needs, found) && checkDatabase(needs, found, failure, namesLike);
    } else {
        passed = checkDatabase(needs, found, failure, namesLike) && lookUpKept(needs, found);
    }
    if (passed) noteSizeLimit(needs, found);
    return passed;
}

void tellObstacle(const LookedUp& found) {
    char temporary[kNameRoom];
    switch (found.obstacle) {
    case Obstacle::kNone: return;
    case Obstacle::kNotWritable: reportOpenFailure(found.name, found.error); return;
    case Obstacle::kKeptUnusable:
        printMessage(kKeptUnusableMessage, found.kept);
        printHint(kKeptUnusableHint, found.kept);
        printHint(kNoBackupHint);
        return;
    case Obstacle::kKeptNotLookedUp:
        printMessage(kOpenFailedMessage, found.kept, found.error);
        adviseOn(FileTask::kRead, found.error, found.kept);
        return;
    case Obstacle::kKeptNotMade:
        printMessage(kKeptFailedMessage, found.kept, found.error);
        adviseOn(FileTask::kMakeKept, found.error, found.kept);
        return;
    case Obstacle::kFolderNotReadable:
        printMessage(kFolderNotReadableMessage, found.name, found.error);
        printHint(kFolderNotReadableHint);
        printHint(kNoBackupHint);
        return;
    case Obstacle::kTemporaryIsAFolder:
        temporaryNameOf(found.name, temporary);
        printMessage(kTemporaryIsAFolderMessage, temporary);
        printHint(kKeptUnusableHint, temporary);
        printHint(kNoBackupHint);
        return;
    }
}
