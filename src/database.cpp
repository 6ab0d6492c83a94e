#include "database.h"

#include <cstdio>
#include <cstring>

#include "output.h"
#include "texts.h"

DatabaseImage databaseImage;

void findDatabaseName(char (&name)[kNameRoom]) {
    findFileName(kDatabaseFileName, name);
}

void keptNameOf(const char* name, char (&kept)[kNameRoom]) {
    std::snprintf(kept, sizeof kept, "%s.orig", name);
}

bool openDatabase(DatabaseFile& file) {
    for (;;) {
        findDatabaseName(file.name);
        if (int failure = openFileForUpdate(file.name, file.handle)) {
            printMessage(kOpenFailedMessage, file.name, failure);
            return false;
        }
        lockFile(file.handle);
        if (fileStillHasName(file.handle, file.name)) return true;
        closeFile(file.handle);  // and so its lock: look again
    }
}

bool loadDatabase(const DatabaseFile& file, DatabaseImage& image) {
    if (int failure = readFromStart(file.handle, image.bytes, sizeof image.bytes, image.bytesLoaded)) {
        printMessage(kReadFailedMessage, file.name, failure);
        return false;
    }
    // The image beyond what was read is all zeros, as if cleared first.
    std::memset(image.bytes + image.bytesLoaded, 0, sizeof image.bytes - image.bytesLoaded);
    // A full image means the file did not end within it: refuse rather than
    // rewrite only the front of a file that is not what we expect.
    if (image.bytesLoaded == sizeof image.bytes) {
        printMessage(kTooLargeMessage, file.name);
        return false;
    }
    return true;
}

bool saveDatabase(const DatabaseFile& file, const DatabaseImage& image) {
    // Bytes past bytesLoaded and the file's length stay as they were.
    int failure = writeFromStart(file.handle, image.bytes, image.bytesLoaded);
    // Success means the bytes are on the disk: a failure of the disk's own
    // write-back shows only here, and a closed file may still sit in a cache.
    if (failure == 0) failure = syncFile(file.handle);
    if (failure != 0) printMessage(kWriteFailedMessage, file.name, failure);
    return failure == 0;
}

bool closeDatabase(const DatabaseFile& file, bool saved) {
    int failure = closeFile(file.handle);
    // Some file systems report a failed write-back only at the close; before
    // any write, a failure here changes nothing.
    if (failure != 0 && saved) {
        printMessage(kWriteFailedMessage, file.name, failure);
        return false;
    }
    return true;
}

const char* decodeRecordName(const unsigned char* field, std::size_t length) {
    static char name[256];
    std::memset(name, 0, sizeof name);
    std::size_t nameLength = 0;
    bool previousWasZero = false;
    for (std::size_t i = 0; i < length && nameLength < sizeof name - 1; ++i) {
        if (field[i] != 0) {
            name[nameLength++] = static_cast<char>(field[i]);
            previousWasZero = false;
        } else if (previousWasZero) {
            break;
        } else {
            previousWasZero = true;
        }
    }
    return name;
}
