// POSIX: a stream is a terminal when isatty says so, and bytes go out with
// write. SIGPIPE is ignored, so that a reader that goes away makes a write
// fail, as on Windows, rather than end the run; SIGXFSZ too, so that a write
// past a size limit fails with EFBIG.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "standard_streams.h"

namespace {

StreamKind kinds[3] = {StreamKind::kFileOrPipe, StreamKind::kFileOrPipe, StreamKind::kNone};
int console = -1;  // the controlling terminal, opened where standard error is not it
bool errorIsTheConsole = false;

int descriptorOf(StandardStream stream) {
    switch (stream) {
    case StandardStream::kOutput: return STDOUT_FILENO;
    case StandardStream::kError: return STDERR_FILENO;
    case StandardStream::kConsole: break;
    }
    return console;
}

StreamKind kindOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode)) return StreamKind::kFileOrPipe;
    return isatty(descriptor) ? StreamKind::kTerminal : StreamKind::kCharacterDevice;
}

// The terminal that keys are read from is the session's own: a terminal
// that standard error leads to elsewhere is not it.
bool isTheControllingTerminal(int descriptor) {
    return isatty(descriptor) && tcgetsid(descriptor) == getsid(0);
}

int writeAll(int descriptor, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t written = write(descriptor, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd room{descriptor, POLLOUT, 0};
            poll(&room, 1, -1);
            continue;
        }
        if (written < 0) return errno == EPIPE ? 0 : errno;
        if (written == 0) return EIO;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return 0;
}

bool isSameFile(int descriptor, const struct stat& file) {
    struct stat stream {};
    return fstat(descriptor, &stream) == 0 && stream.st_dev == file.st_dev && stream.st_ino == file.st_ino;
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
    std::signal(SIGXFSZ, SIG_IGN);
    kinds[0] = kindOf(STDOUT_FILENO);
    kinds[1] = kindOf(STDERR_FILENO);
    errorIsTheConsole = isTheControllingTerminal(STDERR_FILENO);
    if (console >= 0) close(console);
    console = errorIsTheConsole ? -1 : open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    kinds[2] = console >= 0 ? StreamKind::kTerminal : StreamKind::kNone;
}

StreamKind standardStreamKind(StandardStream stream) {
    return kinds[static_cast<int>(stream)];
}

bool errorStreamIsTheConsole() {
    return errorIsTheConsole;
}

bool standardStreamIsNamedFile(StandardStream stream, const char* name) {
    struct stat file {};
    return stat(name, &file) == 0 && isSameFile(descriptorOf(stream), file);
}

bool standardStreamIsOpenFile(StandardStream stream, FileHandle file) {
    struct stat opened {};
    return fstat(static_cast<int>(file), &opened) == 0 && isSameFile(descriptorOf(stream), opened);
}

bool helpFollowsTheLocale() {
    return true;
}

int writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length) {
    return writeAll(descriptorOf(stream), bytes, length);
}

int writeTerminalText(StandardStream stream, const char* text, std::size_t length) {
    return writeAll(descriptorOf(stream), text, length);
}
