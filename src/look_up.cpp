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

// No file of the name itself, or several that differ from it only in case.
// A restore whose kept original is there can be made by hand.
bool refuseAsMissing(const LookedUp& found, int namesLike) {
    if (namesLike > 1) {
        char names[kNamesRoom];
        listNamesLike(kDatabaseFileName, names, sizeof names);
        printMessage(kSeveralNamesMessage, names);
        printHint(kSeveralNamesHint);
        return false;
    }
    printMessage(kOpenFailedMessage, found.name, kMissingFileError);
    if (found.keptOriginal.state == KeptState::kKept) {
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
    case EntryKind::kMissing: return refuseAsMissing(found, namesLike);
    case EntryKind::kFolder:
        printMessage(kOpenFailedMessage, found.name, kFolderError);
        printHint(kFolderHint, found.name);
        return false;
    case EntryKind::kLink: reportOpenFailure(found.name, kLinkNotFollowed); return false;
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
        reportFailure(kOpenFailedMessage, FileTask::kRead, found.name, failure);
        return false;
    }
    failure = writeAccessTo(found.name);
    return failure == 0 || !stopsAt(needs, found, Obstacle::kNotWritable, failure);
}

// A restore needs a kept original that the player may trust; a preview of
// it too, since it would show what no restore puts back.
bool checkKeptForRestore(const LookedUp& found) {
    if (found.keptOriginal.state == KeptState::kKept) return true;
    tellKeptState(found.keptOriginal, found.kept, KeptUse::kRestore);
    return false;
}

// Whether the player may remove the entry from the current folder, which the
// player may write: in a sticky folder, only the entry's owner or the
// folder's may.
bool mayRemove(const FileEntry& entry, const FileEntry& folder) {
    std::uint32_t player = playerId();
    return !folder.sticky || player == kRootId || entry.owner == player || folder.owner == player;
}

// The first thing in the folder that stands in the way of keeping the
// original: a folder this user may not make a file in, a full path too
// long for the temporary, a folder that cannot be read and so not synced,
// a temporary's name that cannot be cleared, or a disk without room for
// the copy.
Obstacle folderObstacle(LookedUp& found, int& error) {
    char temporary[kNameRoom];
    temporaryNameOf(found.name, temporary);
    error = writeAccessTo(kCurrentFolder);
    if (error == 0) error = pathLimitFor(temporary);
    if (error != 0) return Obstacle::kKeptNotMade;
    error = readAccessTo(kCurrentFolder);
    if (error != 0) return Obstacle::kFolderNotReadable;
    if (lookUpEntry(temporary, false, found.leftover) == 0) {
        if (found.leftover.kind == EntryKind::kFolder) return Obstacle::kTemporaryIsAFolder;
        if (found.leftover.kind != EntryKind::kMissing && !mayRemove(found.leftover, found.folder))
            return Obstacle::kTemporaryNotRemovable;
    }
    error = roomFor(found.database.size);
    return error != 0 ? Obstacle::kNoRoomForTheCopy : Obstacle::kNone;
}

// A change keeps the original where none is kept, in a folder that takes a
// new file; another user's file of the kept name is left alone, and the
// question says so.
bool lookUpKept(const Needs& needs, LookedUp& found) {
    if (!needs.keepsOriginal) return true;
    switch (found.keptOriginal.state) {
    case KeptState::kKept:
    case KeptState::kNotTrusted: return true;
    case KeptState::kUnusable:
    case KeptState::kFailed: return !stopsAt(needs, found, Obstacle::kKeptState, found.keptOriginal.failure);
    case KeptState::kAbsent: break;
    }
    found.keepsOriginal = true;
    int error = 0;
    Obstacle obstacle = folderObstacle(found, error);
    return obstacle == Obstacle::kNone || !stopsAt(needs, found, obstacle, error);
}

// What only the sizes tell of the write: for a preview, a limit on the size
// of the files this process may write, which a change finds once the file is
// loaded; for a restore that makes the file longer, room on the disk for
// what it adds.
bool checkWriteOfSize(const Needs& needs, LookedUp& found) {
    std::uint64_t now = found.database.size;
    std::uint64_t written = needs.restore ? found.keptOriginal.entry.size : now;
    int error = needs.preview ? sizeLimitFor(static_cast<std::size_t>(written)) : 0;
    if (error != 0) stopsAt(needs, found, Obstacle::kNotWritable, error);
    error = written > now ? roomFor(written - now) : 0;
    return error == 0 || !stopsAt(needs, found, Obstacle::kNoRoomForTheRestore, error);
}

}  // namespace

bool lookUp(const Needs& needs, LookedUp& found) {
    found = LookedUp{};
    int namesLike = findDatabaseName(found.name);
    keptNameOf(found.name, found.kept);
    int failure = lookUpEntry(found.name, true, found.database);
    lookUpEntry(kCurrentFolder, false, found.folder);
    found.keptOriginal = lookUpKeptOriginal(found.kept, found.database);
    bool passed = false;
    if (needs.restore) {
        // The kept original comes first: without it there is nothing to put
        // back, whatever the file is; without either, the folder is the wrong one.
        bool neither = failure == 0 && found.database.kind == EntryKind::kMissing &&
                       found.keptOriginal.state == KeptState::kAbsent;
        passed = (neither || checkKeptForRestore(found)) && checkDatabase(needs, found, failure, namesLike);
    } else {
        passed = checkDatabase(needs, found, failure, namesLike) && lookUpKept(needs, found);
    }
    return passed && checkWriteOfSize(needs, found);
}

void tellObstacle(const LookedUp& found) {
    char temporary[kNameRoom];
    char owner[kUserNameRoom];
    temporaryNameOf(found.name, temporary);
    switch (found.obstacle) {
    case Obstacle::kNone: return;
    case Obstacle::kNotWritable: reportOpenFailure(found.name, found.error); return;
    case Obstacle::kKeptState: tellKeptState(found.keptOriginal, found.kept, KeptUse::kKeep); return;
    case Obstacle::kKeptNotMade:
        reportFailure(kKeptFailedMessage, FileTask::kMakeKept, found.kept, found.error);
        return;
    case Obstacle::kFolderNotReadable:
        printMessage(kFolderNotReadableMessage, found.name, found.error);
        printHint(kFolderNotReadableHint);
        printHint(kNoBackupHint);
        return;
    case Obstacle::kTemporaryIsAFolder:
        printMessage(kTemporaryIsAFolderMessage, temporary);
        printHint(kKeptUnusableHint, temporary);
        printHint(kNoBackupHint);
        return;
    case Obstacle::kTemporaryNotRemovable:
        userNameOf(found.leftover.owner, owner);
        printMessage(kTemporaryNotRemovableMessage, temporary);
        printHint(kTemporaryNotRemovableHint, temporary, owner);
        printHint(kNoBackupHint);
        return;
    case Obstacle::kNoRoomForTheCopy:
        printMessage(kNoRoomMessage, found.kept);
        printHint(kDiskFullHint);
        return;
    case Obstacle::kNoRoomForTheRestore:
        printMessage(kNoRoomMessage, found.name);
        printHint(kDiskFullHint);
        return;
    }
}
