#include "database_file.h"

#include <cstring>

#include "failure.h"
#include "output.h"
#include "texts.h"

namespace {

// The name and suffix, as much as there is room for; names as long as MONSTERS.DBS always fit.
void nameWithSuffix(const char* name, const char* suffix, char (&out)[kNameRoom]) {
    std::size_t length = std::strlen(name);
    std::size_t suffixLength = std::strlen(suffix);
    if (length + suffixLength >= sizeof out) length = sizeof out - 1 - suffixLength;
    std::memcpy(out, name, length);
    std::memcpy(out + length, suffix, suffixLength + 1);
}

}  // namespace

int findFileNames(FileNames& names) {
    int namesLike = findFileName(kDatabaseFileName, names.file);
    nameWithSuffix(names.file, ".orig", names.kept);
    nameWithSuffix(names.file, ".orig.tmp", names.temporary);
    nameWithSuffix(names.file, ".journal", names.journal);
    nameWithSuffix(names.file, ".journal.tmp", names.journalTemporary);
    return namesLike;
}

bool openDatabase(DatabaseFile& file, Access access) {
    bool shared = access == Access::kRead;
    for (;;) {
        findFileNames(file.names);
        const char* name = file.names.file;
        int failure = shared ? openFileForReading(name, file.handle) : openFileForUpdate(name, file.handle);
        if (failure != 0) {
            reportOpenFailure(name, failure);
            return false;
        }
        // A run that waits says so, where a person would otherwise see nothing happen.
        if (!tryLockFile(file.handle, shared)) {
            printOnTheTerminal(kLockWaitLine, name);
            failure = lockFile(file.handle, shared);
            if (failure != 0) {  // only on Windows: another program's lock over the whole file, code 33
                closeFile(file.handle);
                reportOpenFailure(name, failure);
                return false;
            }
        }
        if (fileStillHasName(file.handle, name)) return true;
        closeFile(file.handle);  // and so its lock: look again
    }
}

int nameWhenWhole(const char* temporary, const char* name) {
    int failure = renameWithoutReplacing(temporary, name);
    if (failure != 0) {
        removeFile(temporary);
        return failure;
    }
    failure = syncCurrentFolder();
    if (failure != 0) removeFile(name);  // made by this run, and not yet sure to last
    return failure;
}

int readIntoImage(FileHandle handle, DatabaseImage& image) {
    int failure = readFrom(handle, 0, image.bytes, sizeof image.bytes, image.bytesLoaded);
    // The image beyond what was read is all zeros, as if cleared first.
    if (failure == 0) std::memset(image.bytes + image.bytesLoaded, 0, sizeof image.bytes - image.bytesLoaded);
    return failure;
}

bool loadDatabase(const DatabaseFile& file, DatabaseImage& image) {
    if (int failure = readIntoImage(file.handle, image)) {
        reportFailure(kReadFailedMessage, FileTask::kRead, file.names.file, failure);
        return false;
    }
    return true;
}
