#include "kept_original.h"

#include "output.h"
#include "platform/console.h"
#include "texts.h"

namespace {

// Writes the image whole into a new file of the temporary name: synced and
// closed, with the file's own permissions once it is whole.
int writeWholeCopy(const DatabaseFile& file, const DatabaseImage& image, const char* temporary) {
    FileHandle copy = kNoFile;
    int failure = removeFile(temporary);  // left by a run that was killed
    if (failure == 0) failure = createNewFile(temporary, copy);
    if (failure != 0) return failure;
    failure = writeFromStart(copy, image.bytes, image.bytesLoaded);
    if (failure == 0) failure = syncFile(copy);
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

}  // namespace

KeptState keptStateOf(const FileEntry& kept, const FileEntry& database) {
    if (kept.kind == EntryKind::kMissing) return KeptState::kAbsent;
    bool usable = kept.kind == EntryKind::kFile && kept.size >= kSmallestFileSize &&
                  kept.size <= kLargestFileSize && !isSameFile(kept, database);
    return usable ? KeptState::kKept : KeptState::kUnusable;
}

bool keepOriginal(const DatabaseFile& file, const DatabaseImage& image) {
    char kept[kNameRoom];
    keptNameOf(file.name, kept);
    // Looked up again under the lock: another run may have kept it since.
    FileEntry database{};
    FileEntry entry{};
    int failure = describeFile(file.handle, database);
    if (failure == 0) failure = lookUpEntry(kept, false, entry);
    if (failure != 0) {
        printMessage(kKeptFailedMessage, kept, failure);
        return false;
    }
    switch (keptStateOf(entry, database)) {
    case KeptState::kKept: return true;
    case KeptState::kUnusable: printMessage(kKeptUnusableMessage, kept); return false;
    case KeptState::kAbsent: break;
    }
    holdInterrupts();
    failure = makeKeptCopy(file, image, kept);
    if (failure != 0) printMessage(kKeptFailedMessage, kept, failure);
    releaseInterrupts();
    return failure == 0;
}

bool loadKeptOriginal(const DatabaseFile& file, DatabaseImage& image) {
    char kept[kNameRoom];
    keptNameOf(file.name, kept);
    FileEntry entry{};
    int failure = lookUpEntry(kept, false, entry);
    if (failure == 0 && entry.kind == EntryKind::kLink) {
        printMessage(kKeptUnusableMessage, kept);
        return false;
    }
    FileHandle handle = kNoFile;
    if (failure == 0) failure = openFileForReadingAsItIs(kept, handle);
    if (failure != 0) {
        printMessage(kOpenFailedMessage, kept, failure);
        return false;
    }
    FileEntry database{};
    bool usable = describeFile(handle, entry) == 0 && describeFile(file.handle, database) == 0 &&
                  keptStateOf(entry, database) == KeptState::kKept;
    if (usable) failure = readIntoImage(handle, image);
    closeFile(handle);
    if (failure != 0) {
        printMessage(kReadFailedMessage, kept, failure);
        return false;
    }
    if (!usable || image.bytesLoaded > kLargestFileSize) {  // as it was found, or as it grew meanwhile
        printMessage(kKeptUnusableMessage, kept);
        return false;
    }
    return true;
}
