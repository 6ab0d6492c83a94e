// The key reader on a POSIX terminal: the controlling terminal, /dev/tty, in
// non-canonical mode without echo or signal keys for the length of one wait,
// and back in the user's own mode whenever the process ends or stops.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console.h"
#include "terminal_keys.h"

namespace {

constexpr unsigned char kEscape = 0x1B;

int terminal = -1;
termios savedSettings;  // the user's, put back after every wait
termios keySettings;    // ours, for the length of a wait

bool openTerminal() {
    if (terminal < 0) {
        terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    return terminal >= 0;
}

void handleWith(int signo, void (*handler)(int));

// Puts the terminal back, then lets the signal do what it would have done.
void restoreAndResend(int signo) {
    tcsetattr(terminal, TCSANOW, &savedSettings);
    handleWith(signo, SIG_DFL);
    kill(getpid(), signo);  // delivered with the default action once this returns
}

// Our mode again once the process has been continued, unless it now runs in
// the background, where the terminal belongs to the shell until `fg`.
void resumeKeyMode(int /*signo*/) {
    int savedErrno = errno;
    if (tcgetpgrp(terminal) == getpgrp()) tcsetattr(terminal, TCSANOW, &keySettings);
    errno = savedErrno;
}

// A stop during the wait gives the user the terminal back as it was, stops
// by the default action, and on being continued takes up our mode again, so
// that after `fg` one key still answers.
void restoreAndStop(int signo) {
    int savedErrno = errno;
    tcsetattr(terminal, TCSANOW, &savedSettings);
    handleWith(signo, SIG_DFL);
    sigset_t justThis;
    sigemptyset(&justThis);
    sigaddset(&justThis, signo);
    kill(getpid(), signo);
    sigprocmask(SIG_UNBLOCK, &justThis, nullptr);  // stops here until continued
    handleWith(signo, restoreAndStop);
    resumeKeyMode(signo);
    errno = savedErrno;
}

// Every signal that ends a process by default and that a program may catch
// without standing in the way of crash reports: the synchronous faults
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT) belong to the
// sanitizers and to core dumps. The wait puts the terminal back before any
// of them ends the process, and the save holds them until it is done.
sigset_t endingSignals() {
    static const int kFixed[] = {
        SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGPWR
        SIGPWR,
#endif
#ifdef SIGPOLL
        SIGPOLL,
#endif
    };
    sigset_t signals;
    sigemptyset(&signals);
    for (int signo : kFixed) sigaddset(&signals, signo);
#ifdef SIGRTMIN
    for (int signo = SIGRTMIN; signo <= SIGRTMAX; ++signo) sigaddset(&signals, signo);
#endif
    return signals;
}

bool isStopSignal(int signo) {
    return signo == SIGTSTP || signo == SIGTTIN || signo == SIGTTOU;
}

// What the wait does with a signal that would leave the terminal in our
// mode: end or stop the process with the terminal put back, or take up our
// mode again after a stop; nullptr for a signal it leaves alone.
sigset_t ending;  // endingSignals(), once the wait has begun

void (*waitHandlerFor(int signo))(int) {
    if (sigismember(&ending, signo) == 1) return restoreAndResend;
    if (isStopSignal(signo)) return restoreAndStop;
    if (signo == SIGCONT) return resumeKeyMode;
    return nullptr;
}

struct sigaction previousActions[NSIG];

// No other caught signal interrupts a handler, SIGCONT apart, and calls
// interrupted by a stop go on once continued.
void handleWith(int signo, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int other = 1; other < NSIG; ++other) {
        if (other != SIGCONT && waitHandlerFor(other) != nullptr) sigaddset(&action.sa_mask, other);
    }
    sigaction(signo, &action, nullptr);
}

void catchSignals() {
    ending = endingSignals();
    for (int signo = 1; signo < NSIG; ++signo) {
        void (*handler)(int) = waitHandlerFor(signo);
        if (handler == nullptr) continue;
        sigaction(signo, nullptr, &previousActions[signo]);
        if (previousActions[signo].sa_handler != SIG_IGN) {  // leave what nohup ignores ignored
            handleWith(signo, handler);
        }
    }
}

void releaseSignals() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (waitHandlerFor(signo) != nullptr) sigaction(signo, &previousActions[signo], nullptr);
    }
}

sigset_t signalsBeforeTheSave;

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

// One key: a byte, or a whole escape sequence, which types no character.
Key readOneKey() {
    unsigned char byte = 0;
    if (!readByte(byte, -1)) return {KeyKind::kNone, 0};
    if (byte == 0) return {KeyKind::kWithoutCharacter, 0};  // Ctrl-@
    if (byte != kEscape) return {KeyKind::kCharacter, byte};

    unsigned char sequence[32];
    std::size_t length = 0;
    while (length < sizeof sequence && readByte(sequence[length], kEscapeSequenceWaitMs)) {
        ++length;
        if (endsEscapeSequence(sequence, length - 1, sequence[length - 1])) break;
    }
    if (length == 0) return {KeyKind::kCharacter, kEscape};  // Escape alone
    return {KeyKind::kWithoutCharacter, 0};
}

}  // namespace

bool discardPendingKeys() {
    if (!openTerminal()) return false;
    tcflush(terminal, TCIFLUSH);
    return true;
}

Key readKey() {
    if (!openTerminal() || tcgetattr(terminal, &savedSettings) != 0) return {KeyKind::kNone, 0};

    keySettings = savedSettings;
    keySettings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    keySettings.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    keySettings.c_cc[VMIN] = 1;
    keySettings.c_cc[VTIME] = 0;

    catchSignals();
    Key key{KeyKind::kNone, 0};
    if (tcsetattr(terminal, TCSANOW, &keySettings) == 0) {
        key = readOneKey();
    }
    tcsetattr(terminal, TCSANOW, &savedSettings);
    releaseSignals();
    return key;
}

void holdInterrupts() {
    sigset_t ending = endingSignals();
    sigprocmask(SIG_BLOCK, &ending, &signalsBeforeTheSave);
}

void releaseInterrupts() {
    sigprocmask(SIG_SETMASK, &signalsBeforeTheSave, nullptr);  // what came meanwhile acts now
}

bool consoleClosesAtExit() {
    return false;  // a terminal outlives the programs started in it
}
