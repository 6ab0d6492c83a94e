// POSIX: errno is the error number, every open file may be shared, and
// fsync waits for the disk.
#include <unistd.h>

#include <cerrno>

#include "file_system.h"

std::FILE* openSharedFile(const char* name, const char* mode) {
    return std::fopen(name, mode);
}

bool syncFile(std::FILE* stream) {
    if (std::fflush(stream) != 0) return false;
    if (fsync(fileno(stream)) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP;  // a file that cannot be synced, such as a device
}

int lastErrorNumber() {
    return errno;
}
