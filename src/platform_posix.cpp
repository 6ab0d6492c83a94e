// POSIX: errno is the error number, and binary and text streams are alike.
#include "platform.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// Whole blocks of report lines reach a file or pipe, as on the console this
// tool was first written for.
char outputBuffer[512];

}  // namespace

void setupStandardStreams() {
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    struct stat status {};
    bool isCharacterDevice = fstat(fileno(stdout), &status) == 0 && S_ISCHR(status.st_mode);
    if (isCharacterDevice) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    } else {
        std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    }
}

std::FILE* openSharedFile(const char* name, const char* mode) {
    return std::fopen(name, mode);
}

int lastErrorNumber() {
    return errno;
}
