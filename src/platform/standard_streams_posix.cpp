// POSIX: a stream is a terminal when isatty says so, and bytes go out with
// write. SIGPIPE is ignored, so that a reader that goes away makes a write
// fail, as on Windows, rather than end the run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "standard_streams.h"

namespace {

StreamKind kinds[2] = {StreamKind::kFileOrPipe, StreamKind::kFileOrPipe};

int descriptorOf(StandardStream stream) {
    return stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
}

StreamKind kindOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode)) return StreamKind::kFileOrPipe;
    return isatty(descriptor) ? StreamKind::kTerminal : StreamKind::kCharacterDevice;
}

void writeAll(int descriptor, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t written = write(descriptor, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

}  // namespace

bool openStandardStreams() {
    // As the lowest free descriptor, /dev/null takes the place of each closed one in turn.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        int null = open("/dev/null", O_RDWR | O_NOCTTY);
        if (null < 0) return false;
        if (null != descriptor) {
            dup2(null, descriptor);
            close(null);
        }
    }
    return true;
}

void prepareStandardStreams() {
    // `kelvaro 50 | head` must still rewrite the file the user agreed to.
    std::signal(SIGPIPE, SIG_IGN);
    kinds[0] = kindOf(STDOUT_FILENO);
    kinds[1] = kindOf(STDERR_FILENO);
}

StreamKind standardStreamKind(StandardStream stream) {
    return kinds[stream == StandardStream::kOutput ? 0 : 1];
}

void writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length) {
    writeAll(descriptorOf(stream), bytes, length);
}

void writeTerminalText(StandardStream stream, const char* text, std::size_t length) {
    writeAll(descriptorOf(stream), text, length);
}
