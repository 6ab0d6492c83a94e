// POSIX: a descriptor opened read-write, flock for the lock, errno for the
// error number, and fsync to wait for the disk.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "files.h"

FileHandle openFileForUpdate(const char* name) {
    return open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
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
