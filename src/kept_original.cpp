#include "kept_original.h"

#include <cstring>

#include "command_name.h"
#include "failure.h"
#include "output.h"
#include "platform/interrupts.h"
#include "texts.h"

namespace {

// The file's time, telling the game's version, and its permissions once whole; a time not set fails nothing.
int writeWholeCopy(const DatabaseFile& file, const DatabaseImage& image, const char* temporary) {
    FileHandle copy = kNoFile;
    int failure = createNewFile(temporary, copy);
    if (failure != 0) return failure;
    failure = writeFromStart(copy, image.bytes, image.bytesLoaded);
    if (failure == 0) {
        giveModificationTimeOf(file.handle, copy);
        failure = givePermissionsOf(file.handle, copy);
    }
    if (failure == 0) failure = syncFile(copy);  // its mode with it
    int closed = closeFile(copy);
    return failure != 0 ? failure : closed;
}

int makeKeptCopy(const DatabaseFile& file, const DatabaseImage& image) {
    const FileNames& names = file.names;
    int failure = writeWholeCopy(file, image, names.temporary);
    if (failure != 0) {
        removeFile(names.temporary);
        return failure;
    }
    return nameWhenWhole(names.temporary, names.kept);
}

// A kept original is a file of a database's size, not the file itself, that
// trustOf trusts and that has no name but its own and the tool's temporary.
KeptState stateOfKept(const FileEntry& kept, const FileNames& names, const FileEntry& database,
                      const FileEntry& folder) {
    bool usable = kept.kind == EntryKind::kFile && kept.size >= kSmallestFileSize &&
                  kept.size <= kLargestFileSize && !isSameFile(kept.identity, database.identity);
    if (!usable) return KeptState::kUnusable;
    FileEntry temporary{};
    switch (trustOf(kept, folder, names.file, database)) {
    case Trust::kTrusted: break;
    case Trust::kAnotherUsers: return KeptState::kNotTrusted;
    case Trust::kOthersMayWrite: return KeptState::kOthersMayWrite;
    }
    lookUpEntry(names.temporary, Links::kNotFollowed, temporary);
    std::uint32_t ownNames = isSameFile(temporary.identity, kept.identity) ? 2 : 1;
    return kept.linkCount > ownNames ? KeptState::kOtherNames : KeptState::kKept;
}

// What was opened is judged again, since the name may lead elsewhere by now.
// kNoFile after printing why; for one seen before the question, it changed.
FileHandle openKeptOriginal(const DatabaseFile& file, KeptRead read, FileEntry& opened) {
    const char* kept = file.names.kept;
    FileEntry database{};
    FileEntry folder{};
    KeptEntry found = lookUpKeptBeside(file, database);
    FileHandle handle = kNoFile;
    if (mayBeRead(found.state, read)) {
        found.failure = openFileForReadingAsItIs(kept, handle);
        if (found.failure == 0) found.failure = describeFile(handle, opened);
        if (found.failure == 0) found.failure = lookUpEntry(kCurrentFolder, Links::kNotFollowed, folder);
        found.state =
            found.failure != 0 ? KeptState::kFailed : stateOfKept(opened, file.names, database, folder);
        found.entry = opened;
    }
    bool usable = mayBeRead(found.state, read);
    if (!usable && read == KeptRead::kToPutBack && found.state != KeptState::kFailed) {
        printMessage(kKeptChangedMessage, kept);
    } else if (!usable) {
        tellKeptState(found, kept, KeptUse::kRestore);
    }
    if (usable && !streamsStayOutOf({{kept, &opened}})) usable = false;
    if (!usable && handle != kNoFile) closeFile(handle);
    return usable ? handle : kNoFile;
}

// Whether the open file holds exactly the image's bytes, read a part at a time: none changed, cut or added.
int holdsTheImage(FileHandle handle, const DatabaseImage& image, bool& same) {
    unsigned char part[16384];
    same = false;
    for (std::size_t at = 0;;) {
        std::size_t length = 0;
        int failure = readFrom(handle, at, part, sizeof part, length);
        if (failure != 0) return failure;
        if (length == 0) {
            same = at == image.bytesLoaded;
            return 0;
        }
        if (length > image.bytesLoaded - at || std::memcmp(part, image.bytes + at, length) != 0) return 0;
        at += length;
    }
}

}  // namespace

bool mayBeRead(KeptState state, KeptRead read) {
    return state == KeptState::kKept || (read == KeptRead::kToShow && state == KeptState::kOthersMayWrite);
}

KeptEntry lookUpKeptOriginal(const FileNames& names, const FileEntry& database) {
    KeptEntry found{KeptState::kAbsent, {}, 0};
    found.failure = lookUpEntry(names.kept, Links::kNotFollowed, found.entry);
    FileEntry folder{};
    if (found.failure == 0 && found.entry.kind != EntryKind::kMissing)
        found.failure = lookUpEntry(kCurrentFolder, Links::kNotFollowed, folder);
    if (found.failure != 0) {
        found.state = KeptState::kFailed;
    } else if (found.entry.kind != EntryKind::kMissing) {
        found.state = stateOfKept(found.entry, names, database, folder);
    }
    return found;
}

KeptEntry lookUpKeptBeside(const DatabaseFile& file, FileEntry& database) {
    int failure = describeFile(file.handle, database);
    if (failure != 0) return {KeptState::kFailed, {}, failure};
    return lookUpKeptOriginal(file.names, database);
}

void tellKeptState(const KeptEntry& kept, const char* keptName, KeptUse use) {
    char owner[kUserNameRoom];
    switch (kept.state) {
    case KeptState::kKept: return;
    case KeptState::kAbsent:  // which stops only a restore
        printMessage(kOpenFailedMessage, keptName, kMissingFileError);
        printHint(kNothingKeptHint);
        return;
    case KeptState::kNotTrusted:  // which stops only a restore
        ownerNameOf(kept.entry, owner);
        printMessage(kKeptNotTrustedMessage, keptName);
        printHint(kKeptNotTrustedHint, keptName, owner);
        return;
    case KeptState::kOthersMayWrite:  // which stops only a restore
        printMessage(kKeptWritableByOthersMessage, keptName);
        printHint(kKeptWritableByOthersHint, toolAsStarted(), keptName);
        return;
    case KeptState::kOtherNames:
        printMessage(kOtherNamesMessage, keptName);
        printHint(kKeptUnusableHint, keptName);
        if (use == KeptUse::kKeep) printHint(kNoBackupHint);
        return;
    case KeptState::kUnusable:
        printMessage(kKeptUnusableMessage, keptName);
        printHint(kKeptUnusableHint, keptName);
        if (use == KeptUse::kKeep) printHint(kNoBackupHint);
        return;
    case KeptState::kFailed:
        // Never a hint to remove it: on a failing disk it may be the one good copy.
        reportFailure(kOpenFailedMessage, FileTask::kRead, keptName, kept.failure);
        return;
    }
}

bool readyTheNamesForAWrite(const DatabaseFile& file, const FileEntry& database) {
    const FileNames& names = file.names;
    FileEntry keptEntry{};
    FileEntry leftover{};
    lookUpEntry(names.kept, Links::kNotFollowed, keptEntry);
    lookUpEntry(names.temporary, Links::kNotFollowed, leftover);
    // All at once, so that the message of one goes into none of the others.
    FileEntry journal{};
    FileEntry journalLeftover{};
    lookUpEntry(names.journal, Links::kNotFollowed, journal);
    lookUpEntry(names.journalTemporary, Links::kNotFollowed, journalLeftover);
    if (!streamsStayOutOf({{names.file, &database},
                           {names.kept, &keptEntry},
                           {names.temporary, &leftover},
                           {names.journal, &journal},
                           {names.journalTemporary, &journalLeftover}}))
        return false;
    if (journalLeftover.kind != EntryKind::kMissing && journalLeftover.kind != EntryKind::kFolder)
        removeFile(names.journalTemporary);
    if (leftover.kind != EntryKind::kMissing && leftover.kind != EntryKind::kFolder)
        removeFile(names.temporary);
    return true;
}

Outcome keepOriginal(const DatabaseFile& file, const DatabaseImage& image) {
    holdInterrupts();
    int failure = makeKeptCopy(file, image);
    if (failure != 0) reportFailure(kKeptFailedMessage, FileTask::kMakeKept, file.names.kept, failure);
    // The file is not touched after an interrupt: the kept file is whole.
    if (releaseInterrupts()) return Outcome::kInterrupted;
    return failure == 0 ? Outcome::kDone : Outcome::kFailed;
}

bool loadKeptOriginal(const DatabaseFile& file, DatabaseImage& image) {
    const char* kept = file.names.kept;
    FileEntry opened{};
    FileHandle handle = openKeptOriginal(file, KeptRead::kToShow, opened);
    if (handle == kNoFile) return false;
    int failure = readIntoImage(handle, image);
    closeFile(handle);
    if (failure != 0) {
        reportFailure(kReadFailedMessage, FileTask::kRead, kept, failure);
        return false;
    }
    // Every byte it had when judged, no more or fewer, as a file cut or grown meanwhile would give.
    if (image.bytesLoaded != opened.size) {
        printMessage(kKeptUnusableMessage, kept);
        return false;
    }
    return true;
}

bool keptOriginalIsAsSeen(const DatabaseFile& file, const DatabaseImage& seen) {
    const char* kept = file.names.kept;
    FileEntry opened{};
    FileHandle handle = openKeptOriginal(file, KeptRead::kToPutBack, opened);
    if (handle == kNoFile) return false;
    bool same = false;
    int failure = holdsTheImage(handle, seen, same);
    closeFile(handle);
    if (failure != 0) {
        reportFailure(kReadFailedMessage, FileTask::kRead, kept, failure);
        return false;
    }
    if (!same) printMessage(kKeptChangedMessage, kept);
    return same;
}

void tellWhereTheOriginalIs(const FileNames& names, const FileEntry& database) {
    if (lookUpKeptOriginal(names, database).state == KeptState::kKept)
        printOnTheTerminal(kOriginalKeptLine, names.file, names.kept, toolAsStarted());
}
