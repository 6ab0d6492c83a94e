// POSIX: errno is the error number, and every open file may be shared.
#include <cerrno>

#include "file_system.h"

std::FILE* openSharedFile(const char* name, const char* mode) {
    return std::fopen(name, mode);
}

int lastErrorNumber() {
    return errno;
}
