// POSIX: a descriptor opened read-write, flock for the lock, errno for the
// error number, and fsync to wait for the disk.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files.h"

namespace {

constexpr int kUpdateFlags = O_RDWR | O_NOCTTY | O_CLOEXEC;

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a != '\0' && asciiLower(*a) == asciiLower(*b); ++a, ++b) {
    }
    return *a == '\0' && *b == '\0';
}

// Copies a name that fits; false when it does not.
bool copyName(const char* name, char* out, std::size_t room) {
    std::size_t length = std::strlen(name);
    if (length >= room) return false;
    std::memcpy(out, name, length + 1);
    return true;
}

// The one entry of the current folder whose name is name but for ASCII case;
// false when there is none, or more than one.
bool findIgnoringCase(const char* name, char* found, std::size_t room) {
    DIR* folder = opendir(".");
    if (folder == nullptr) return false;
    int matches = 0;
    for (const dirent* entry = readdir(folder); entry != nullptr; entry = readdir(folder)) {
        if (sameIgnoringAsciiCase(entry->d_name, name) && ++matches == 1) {
            if (!copyName(entry->d_name, found, room)) matches = 2;
        }
    }
    closedir(folder);
    return matches == 1;
}

}  // namespace

FileHandle openFileForUpdate(const char* name, char* openedName, std::size_t room) {
    if (!copyName(name, openedName, room)) {
        errno = ENAMETOOLONG;
        return kNoFile;
    }
    int file = open(name, kUpdateFlags);
    if (file >= 0 || errno != ENOENT) return file;
    if (!findIgnoringCase(name, openedName, room)) {
        copyName(name, openedName, room);
        errno = ENOENT;
        return kNoFile;
    }
    return open(openedName, kUpdateFlags);
}

void lockFile(FileHandle file) {
    // Any failure, such as ENOLCK or EOPNOTSUPP from a file system without
    // locks, leaves the run to go on unlocked, as every run did before.
    while (flock(static_cast<int>(file), LOCK_EX) != 0 && errno == EINTR) {
    }
}

bool readFromStart(FileHandle file, unsigned char* bytes, std::size_t room, std::size_t& length) {
    length = 0;
    if (lseek(static_cast<int>(file), 0, SEEK_SET) != 0) return false;
    while (length < room) {
        ssize_t got = read(static_cast<int>(file), bytes + length, room - length);
        if (got == 0) break;  // the end of the file
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        length += static_cast<std::size_t>(got);
    }
    return true;
}

bool writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length) {
    if (lseek(static_cast<int>(file), 0, SEEK_SET) != 0) return false;
    // A write cut short, by a full disk or a file size limit, is followed by
    // one that fails with the reason.
    while (length > 0) {
        ssize_t written = write(static_cast<int>(file), bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {  // never seen for a file; a failure all the same
            errno = EIO;
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

bool syncFile(FileHandle file) {
    if (fsync(static_cast<int>(file)) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP;  // a file that cannot be synced, such as a device
}

bool closeFile(FileHandle file) {
    return close(static_cast<int>(file)) == 0;
}

int lastErrorNumber() {
    return errno;
}
