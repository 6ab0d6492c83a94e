#include "database.h"

#include <cstring>

#include "output.h"
#include "texts.h"

DatabaseImage databaseImage;

namespace {

void reportFileError(Text message, const DatabaseFile& file) {
    printMessage(message, file.name, lastErrorNumber());
}

}  // namespace

bool openDatabase(DatabaseFile& file) {
    file.handle = openFileForUpdate(kDatabaseFileName, file.name, sizeof file.name);
    if (file.handle == kNoFile) {
        reportFileError(kOpenFailedMessage, file);
        return false;
    }
    lockFile(file.handle);
    return true;
}

bool loadDatabase(const DatabaseFile& file, DatabaseImage& image) {
    if (!readFromStart(file.handle, image.bytes, sizeof image.bytes, image.bytesLoaded)) {
        reportFileError(kReadFailedMessage, file);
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
    bool saved = writeFromStart(file.handle, image.bytes, image.bytesLoaded);
    if (!saved) reportFileError(kWriteFailedMessage, file);
    // Success means the bytes are on the disk: a failure of the disk's own
    // write-back shows only here, and a closed file may still sit in a cache.
    if (saved && !syncFile(file.handle)) {
        reportFileError(kWriteFailedMessage, file);
        saved = false;
    }
    // Some file systems report a failed write-back only at the close.
    if (!closeFile(file.handle) && saved) {
        reportFileError(kWriteFailedMessage, file);
        saved = false;
    }
    return saved;
}

void closeDatabase(const DatabaseFile& file) {
    closeFile(file.handle);  // nothing was written, so a failure here changes nothing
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
