// The key reader on a POSIX terminal: the controlling terminal, /dev/tty, in
// non-canonical mode without echo or signal keys for the length of one wait.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console.h"
#include "terminal_keys.h"

namespace {

int terminal = -1;
termios savedSettings;
int secondCode = -1;  // the code still owed for a key without a character

// Signals that would otherwise end the process with the terminal left in
// our mode.
const int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM};
constexpr std::size_t kFatalSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];
struct sigaction previousActions[kFatalSignalCount];

bool openTerminal() {
    if (terminal < 0) {
        terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    return terminal >= 0;
}

// Puts the terminal back, then lets the signal do what it would have done.
void restoreAndResend(int signo) {
    tcsetattr(terminal, TCSANOW, &savedSettings);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigaction(signo, &defaultAction, nullptr);
    kill(getpid(), signo);  // delivered with the default action once this returns
}

void catchFatalSignals() {
    struct sigaction action {};
    action.sa_handler = restoreAndResend;
    sigemptyset(&action.sa_mask);
    for (int signo : kFatalSignals) sigaddset(&action.sa_mask, signo);
    for (std::size_t i = 0; i < kFatalSignalCount; ++i) {
        sigaction(kFatalSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler != SIG_IGN) {  // leave what nohup ignores ignored
            sigaction(kFatalSignals[i], &action, nullptr);
        }
    }
}

void releaseFatalSignals() {
    for (std::size_t i = 0; i < kFatalSignalCount; ++i) {
        sigaction(kFatalSignals[i], &previousActions[i], nullptr);
    }
}

// Reads one byte, waiting at most timeoutMs, or for ever when it is negative.
bool readByte(unsigned char& byte, int timeoutMs) {
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        int got = poll(&ready, 1, timeoutMs);
        if (got == 0) return false;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        ssize_t count = read(terminal, &byte, 1);
        if (count == 1) return true;
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return false;  // end of file, hang-up or error
    }
}

// One key: a byte, or a whole escape sequence, which becomes 0 and a code.
int readOneKey() {
    unsigned char byte = 0;
    if (!readByte(byte, -1)) return kNoKey;
    if (byte == 0) {  // Ctrl-@, which the PC console also sends as 0 and 3
        secondCode = 3;
        return 0;
    }
    if (byte != 0x1B) return byte;

    unsigned char sequence[32];
    std::size_t length = 0;
    while (length < sizeof sequence && readByte(sequence[length], kEscapeSequenceWaitMs)) {
        ++length;
        if (endsEscapeSequence(sequence, length - 1, sequence[length - 1])) break;
    }
    if (length == 0) return 0x1B;  // Escape alone
    secondCode = keyCodeOfEscapeSequence(sequence, length);
    return 0;
}

}  // namespace

bool discardPendingKeys() {
    if (!openTerminal()) return false;
    tcflush(terminal, TCIFLUSH);
    return true;
}

int readKey() {
    if (secondCode >= 0) {
        int code = secondCode;
        secondCode = -1;
        return code;
    }
    if (!openTerminal() || tcgetattr(terminal, &savedSettings) != 0) return kNoKey;

    termios keySettings = savedSettings;
    keySettings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    keySettings.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    keySettings.c_cc[VMIN] = 1;
    keySettings.c_cc[VTIME] = 0;

    catchFatalSignals();
    int code = kNoKey;
    if (tcsetattr(terminal, TCSANOW, &keySettings) == 0) {
        code = readOneKey();
    }
    tcsetattr(terminal, TCSANOW, &savedSettings);
    releaseFatalSignals();
    return code;
}
