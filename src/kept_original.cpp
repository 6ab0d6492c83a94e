#include "kept_original.h"

#include "advice.h"
#include "output.h"
#include "platform/interrupts.h"
#include "texts.h"

namespace {

// Writes the image whole into a new file of the temporary name: synced and
// closed, with the file's own permissions once it is whole, and the time it
// was last modified, so that a player can tell which version of the game it
// came from; a time that cannot be set fails nothing.
int writeWholeCopy(const DatabaseFile& file, const DatabaseImage& image, const char* temporary) {
    FileHandle copy = kNoFile;
    int failure = createNewFile(temporary, copy);
    if (failure != 0) return failure;
    failure = writeFromStart(copy, image.bytes, image.bytesLoaded);
    if (failure == 0) {
        giveModificationTimeOf(file.handle, copy);
        failure = syncFile(copy);
    }
    if (failure == 0) failure = givePermissionsOf(file.handle, copy);
    int closed = closeFile(copy);
    return failure != 0 ? failure : closed;
}

int makeKeptCopy(const DatabaseFile& file, const DatabaseImage& image, const char* kept) {
    char temporary[kNameRoom];
    temporaryNameOf(file.name, temporary);
    int failure = writeWholeCopy(file, image, temporary);
    if (failure == 0) failure = renameWithoutReplacing(temporary, kept);
    if (failure != 0) {
        removeFile(temporary);
        return failure;
    }
    failure = syncCurrentFolder();
    if (failure != 0) removeFile(kept);  // made by this run, and not yet sure to last
    return failure;
}

// A size that the game's file can have, as the look-up of the file takes it.
bool isDatabaseSize(std::uint64_t size) {
    return size >= kSmallestFileSize && size <= kLargestFileSize;
}

// The kept original's name beside the open file, the file as it is now,
// and what the name holds.
KeptEntry lookUpKeptBeside(const DatabaseFile& file, char (&kept)[kNameRoom], FileEntry& database) {
    keptNameOf(file.name, kept);
    int failure = describeFile(file.handle, database);
    if (failure != 0) return {KeptState::kFailed, {}, failure};
    return lookUpKeptOriginal(kept, database);
}

}  // namespace

KeptEntry lookUpKeptOriginal(const char* kept, const FileEntry& database) {
    KeptEntry found{KeptState::kAbsent, {}, 0};
    found.failure = lookUpEntry(kept, false, found.entry);
    if (found.failure != 0) {
        found.state = KeptState::kFailed;
    } else if (found.entry.kind != EntryKind::kMissing) {
        bool usable = found.entry.kind == EntryKind::kFile && isDatabaseSize(found.entry.size) &&
                      !isSameFile(found.entry, database);
        found.state = usable ? KeptState::kKept : KeptState::kUnusable;
    }
    return found;
}

bool clearTheWay(const DatabaseFile& file, const FileEntry& database) {
    char kept[kNameRoom];
    char temporary[kNameRoom];
    keptNameOf(file.name, kept);
    temporaryNameOf(file.name, temporary);
    FileEntry keptEntry{};
    FileEntry leftover{};
    lookUpEntry(kept, false, keptEntry);
    lookUpEntry(temporary, false, leftover);
    // All at once, so that the message of one goes into none of the others.
    if (!streamsStayOutOf({{file.name, &database}, {kept, &keptEntry}, {temporary, &leftover}})) return false;
    if (leftover.kind != EntryKind::kMissing && leftover.kind != EntryKind::kFolder) removeFile(temporary);
    return true;
}

bool keepOriginal(const DatabaseFile& file, const DatabaseImage& image) {
    // Looked up again under the lock: another run may have kept it since.
    char kept[kNameRoom];
    FileEntry database{};
    KeptEntry found = lookUpKeptBeside(file, kept, database);
    switch (found.state) {
    case KeptState::kKept: return streamsStayOutOf({{kept, &found.entry}});
    case KeptState::kUnusable:
        printMessage(kKeptUnusableMessage, kept);
        printHint(kKeptUnusableHint, kept);
        printHint(kNoBackupHint);
        return false;
    case KeptState::kFailed:
        printMessage(kKeptFailedMessage, kept, found.failure);
        adviseOn(FileTask::kMakeKept, found.failure, kept);
        return false;
    case KeptState::kAbsent: break;
    }
    holdInterrupts();
    int failure = makeKeptCopy(file, image, kept);
    if (failure != 0) {
        printMessage(kKeptFailedMessage, kept, failure);
        adviseOn(FileTask::kMakeKept, failure, kept);
    }
    releaseInterrupts();
    return failure == 0;
}

bool loadKeptOriginal(const DatabaseFile& file, DatabaseImage& image) {
    char kept[kNameRoom];
    FileEntry database{};
    KeptEntry found = lookUpKeptBeside(file, kept, database);
    switch (found.state) {
    case KeptState::kAbsent: printMessage(kOpenFailedMessage, kept, kMissingFileError); return false;
    case KeptState::kUnusable: printMessage(kKeptUnusableMessage, kept); return false;
    case KeptState::kFailed:
        printMessage(kOpenFailedMessage, kept, found.failure);
        adviseOn(FileTask::kRead, found.failure, kept);
        return false;
    case KeptState::kKept: break;
    }
    FileHandle handle = kNoFile;
    int failure = openFileForReadingAsItIs(kept, handle);
    if (failure != 0) {
        printMessage(kOpenFailedMessage, kept, failure);
        adviseOn(FileTask::kRead, failure, kept);
        return false;
    }
    // What was opened is judged again: the name may lead elsewhere by now.
    FileEntry opened{};
    failure = describeFile(handle, opened);
    bool usable = failure == 0 && opened.kind == EntryKind::kFile && isDatabaseSize(opened.size) &&
                  !isSameFile(opened, database);
    if (usable && !streamsStayOutOf({{kept, &opened}})) {
        closeFile(handle);
        return false;
    }
    if (usable) failure = readIntoImage(handle, image);
    closeFile(handle);
    if (failure != 0) {
        printMessage(kReadFailedMessage, kept, failure);
        adviseOn(FileTask::kRead, failure, kept);
        return false;
    }
    // Every byte it had when it was judged, and no more or fewer, as a file
    // cut or grown meanwhile would give.
    if (!usable || image.bytesLoaded != opened.size) {
        printMessage(kKeptUnusableMessage, kept);
        return false;
    }
    return true;
}

void tellWhereTheOriginalIs(const char* name, const FileEntry& database) {
    char kept[kNameRoom];
    keptNameOf(name, kept);
    if (lookUpKeptOriginal(kept, database).state == KeptState::kKept)
        printOnTerminal(kOriginalKeptLine, name, kept);
}
