// POSIX: a descriptor opened read-write, flock for the lock, errno for the
// error number, and fsync to wait for the disk.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files.h"

namespace {

constexpr int kUpdateFlags = O_RDWR | O_NOCTTY | O_CLOEXEC;

int descriptorOf(FileHandle file) {
    return static_cast<int>(file);
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a != '\0' && asciiLower(*a) == asciiLower(*b); ++a, ++b) {
    }
    return *a == '\0' && *b == '\0';
}

// The one entry of the current folder whose name is name but for ASCII case,
// and so as long; false when there is none, or more than one.
bool findIgnoringCase(const char* name, char* found) {
    DIR* folder = opendir(".");
    if (folder == nullptr) return false;
    int matches = 0;
    for (const dirent* entry = readdir(folder); entry != nullptr; entry = readdir(folder)) {
        if (sameIgnoringAsciiCase(entry->d_name, name) && ++matches == 1)
            std::memcpy(found, entry->d_name, std::strlen(name) + 1);
    }
    closedir(folder);
    return matches == 1;
}

}  // namespace

void findFileName(const char* name, char* found) {
    struct stat status {};
    if (lstat(name, &status) == 0 || !findIgnoringCase(name, found))
        std::memcpy(found, name, std::strlen(name) + 1);
}

int openFileForUpdate(const char* name, FileHandle& file) {
    int descriptor = open(name, kUpdateFlags);
    file = descriptor;
    return descriptor < 0 ? errno : 0;
}

void lockFile(FileHandle file) {
    // Any failure, such as ENOLCK or EOPNOTSUPP from a file system without
    // locks, leaves the run to go on unlocked, as every run did before.
    while (flock(descriptorOf(file), LOCK_EX) != 0 && errno == EINTR) {
    }
}

bool fileStillHasName(FileHandle file, const char* name) {
    struct stat named {};
    struct stat opened {};
    if (fstat(descriptorOf(file), &opened) != 0) return true;  // nothing to tell it by
    return stat(name, &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

int readFromStart(FileHandle file, unsigned char* bytes, std::size_t room, std::size_t& length) {
    length = 0;
    if (lseek(descriptorOf(file), 0, SEEK_SET) != 0) return errno;
    while (length < room) {
        ssize_t got = read(descriptorOf(file), bytes + length, room - length);
        if (got == 0) break;  // the end of the file
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        length += static_cast<std::size_t>(got);
    }
    return 0;
}

int sizeLimitFor(std::size_t length) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return limit.rlim_cur < length ? EFBIG : 0;
}

int writeFromStart(FileHandle file, const unsigned char* bytes, std::size_t length) {
    if (lseek(descriptorOf(file), 0, SEEK_SET) != 0) return errno;
    // A write cut short, by a full disk or a file size limit (SIGXFSZ is
    // ignored), is followed by one that fails with the reason.
    while (length > 0) {
        ssize_t written = write(descriptorOf(file), bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;  // never seen for a file; a failure all the same
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return 0;
}

int syncFile(FileHandle file) {
    if (fsync(descriptorOf(file)) == 0) return 0;
    // A file that cannot be synced at all, such as a device.
    return errno == EINVAL || errno == ENOTSUP ? 0 : errno;
}

int closeFile(FileHandle file) {
    return close(descriptorOf(file)) == 0 ? 0 : errno;
}
