// POSIX: errno is the error number, and binary and text streams are alike.
#include "platform.h"

#include <sys/stat.h>

#include <cerrno>

void setupStandardStreams() {
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

bool standardOutputIsCharacterDevice() {
    struct stat status {};
    return fstat(fileno(stdout), &status) == 0 && S_ISCHR(status.st_mode);
}

std::FILE* openSharedFile(const char* name, const char* mode) {
    return std::fopen(name, mode);
}

int lastErrorNumber() {
    return errno;
}
