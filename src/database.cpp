#include "database.h"

#include <cstring>

#include "console/file_system.h"
#include "output.h"
#include "texts.h"

DatabaseImage databaseImage;

namespace {

void reportFileError(const char* message, int code) {
    printMessage(message, kDatabaseFileName, code);
}

}  // namespace

bool loadDatabase(DatabaseImage& image, std::FILE*& readStream) {
    readStream = openSharedFile(kDatabaseFileName, "rb");
    if (readStream == nullptr) {
        reportFileError(kOpenFailedMessage, lastErrorNumber());
        return false;
    }
    std::memset(image.bytes, 0, sizeof image.bytes);
    image.bytesLoaded = std::fread(image.bytes, 1, sizeof image.bytes, readStream);
    if (std::ferror(readStream) != 0) {
        reportFileError(kReadFailedMessage, lastErrorNumber());
        return false;
    }
    // A full image means the file did not end within it: refuse rather than
    // rewrite only the front of a file that is not what we expect.
    if (image.bytesLoaded == sizeof image.bytes) {
        printMessage(kTooLargeMessage, kDatabaseFileName);
        return false;
    }
    return true;
}

void closeDatabaseStream(std::FILE*& stream) {
    if (stream != nullptr) {
        std::fclose(stream);
        stream = nullptr;
    }
}

bool saveDatabase(const DatabaseImage& image) {
    // Update mode neither creates nor truncates: bytes past bytesLoaded and
    // the file's length stay as they were.
    std::FILE* stream = openSharedFile(kDatabaseFileName, "r+b");
    if (stream == nullptr) {
        reportFileError(kOpenFailedMessage, lastErrorNumber());
        return false;
    }
    bool saved = true;
    if (std::fwrite(image.bytes, 1, image.bytesLoaded, stream) != image.bytesLoaded) {
        reportFileError(kWriteFailedMessage, lastErrorNumber());
        saved = false;
    }
    // Success means the bytes are on the disk: a failure of the disk's own
    // write-back shows only here, and a closed file may still sit in a cache.
    if (saved && !syncFile(stream)) {
        reportFileError(kWriteFailedMessage, lastErrorNumber());
        saved = false;
    }
    // Some file systems report a failed write-back only at the close.
    if (std::fclose(stream) != 0 && saved) {
        reportFileError(kWriteFailedMessage, lastErrorNumber());
        saved = false;
    }
    return saved;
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
