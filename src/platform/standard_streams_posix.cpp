// POSIX: SIGPIPE and SIGXFSZ are ignored, so that a write fails rather than ends the run.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <cwchar>

#include "characters.h"
#include "characters_posix.h"
#include "files_posix.h"
#include "standard_streams.h"
#include "terminal_posix.h"

namespace {

StreamKind kinds[3] = {StreamKind::kFileOrPipe, StreamKind::kFileOrPipe, StreamKind::kNone};
int console = -1;  // the controlling terminal, where standard error is not it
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

// The terminal keys are read from is the session's own, not one that standard error leads to elsewhere.
bool isTheControllingTerminal(int descriptor) {
    return isatty(descriptor) && tcgetsid(descriptor) == getsid(0);
}

// U+FFFD, or "?", for what the set lacks; out has MB_LEN_MAX bytes a character.
std::size_t convertForLocale(const char* utf8, std::size_t length, char* out) {
    char replacement[MB_LEN_MAX];
    std::mbstate_t state{};
    std::size_t replacementLength =
        std::wcrtomb(replacement, static_cast<wchar_t>(kUnknownCharacter), &state);
    if (replacementLength == static_cast<std::size_t>(-1)) {
        replacement[0] = '?';
        replacementLength = 1;
    }
    const auto* text = reinterpret_cast<const unsigned char*>(utf8);
    std::size_t used = 0;
    for (std::size_t at = 0; at < length;) {
        char32_t character = 0;
        at += decodeUtf8(text + at, character);
        state = std::mbstate_t{};
        std::size_t size = std::wcrtomb(out + used, static_cast<wchar_t>(character), &state);
        if (size == static_cast<std::size_t>(-1)) {
            std::memcpy(out + used, replacement, replacementLength);
            size = replacementLength;
        }
        used += size;
    }
    return used;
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

bool streamIsRegularFile(StandardStream stream, const FileIdentity& identity) {
    struct stat status {};
    return fstat(descriptorOf(stream), &status) == 0 && S_ISREG(status.st_mode) &&
           isSameFile(identityOf(status), identity);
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
    console = errorIsTheConsole ? -1 : controllingTerminal();
    kinds[2] = console >= 0 ? StreamKind::kTerminal : StreamKind::kNone;
}

StreamKind standardStreamKind(StandardStream stream) {
    return kinds[static_cast<int>(stream)];
}

bool errorStreamIsTheConsole() {
    return errorIsTheConsole;
}

// Only a regular file is one the tool writes: a name leading to the terminal is told for what it is.
bool standardStreamIsNamedFile(StandardStream stream, const char* name) {
    struct stat file {};
    return stat(name, &file) == 0 && streamIsRegularFile(stream, identityOf(file));
}

bool standardStreamIsFile(StandardStream stream, const FileEntry& file) {
    return streamIsRegularFile(stream, file.identity);
}

bool helpFollowsTheLocale() {
    return true;
}

int writeStreamBytes(StandardStream stream, const char* bytes, std::size_t length) {
    return writeAll(descriptorOf(stream), bytes, length);
}

int writeTerminalText(StandardStream stream, const char* text, std::size_t length) {
    if (localeCharacterSet() != CharacterSet::kOther) return writeAll(descriptorOf(stream), text, length);
    constexpr std::size_t kPart = 256;
    char converted[kPart * MB_LEN_MAX];
    for (std::size_t at = 0; at < length;) {
        std::size_t part = utf8PartLength(text + at, length - at, kPart);
        int failure = writeAll(descriptorOf(stream), converted, convertForLocale(text + at, part, converted));
        if (failure != 0) return failure;
        at += part;
    }
    return 0;
}
