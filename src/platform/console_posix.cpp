// The key reader on a POSIX terminal: the controlling terminal, /dev/tty, in
// non-canonical mode without echo or signal keys for the whole wait, and in
// the user's own mode whenever the process ends or stops meanwhile. As in
// readpassphrase, the handlers of the signals that would end or stop the
// process only note them, and the reader acts on them between reads: the
// caught signals are blocked except while ppoll waits, so none is missed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "console.h"
#include "terminal_keys.h"

namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr long long kLongAgo = -1000000;

int terminal = -1;
termios userSettings;  // the user's, put back whenever the tool stops or ends
termios keySettings;   // ours, for the wait
bool keyMode = false;  // our settings are on the terminal
bool waiting = false;
bool resumed = false;  // continued after a stop, and not yet told

volatile sig_atomic_t arrived[NSIG];  // caught and not yet acted on
bool signalsCaught = false;
sigset_t caughtSignals;
sigset_t maskBeforeTheWait;
struct sigaction actionsBeforeTheWait[NSIG];
sigset_t maskBeforeTheSave;

long long lastInputMs = kLongAgo;
int pushedBack = -1;  // a byte read that begins the next key

// Every signal that ends a process by default and that a program may catch
// without standing in the way of crash reports: the synchronous faults
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT) belong to the
// sanitizers and to core dumps. The wait puts the terminal back before any
// of them ends the process, and the save holds them until it is done.
sigset_t endingSignals() {
    const int kFixed[] = {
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

void noteSignal(int signo) {
    arrived[signo] = 1;
}

long long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool inForeground() {
    return tcgetpgrp(terminal) == getpgrp();
}

void putKeyMode() {
    if (tcsetattr(terminal, TCSANOW, &keySettings) == 0) keyMode = true;
}

void putUserMode() {
    if (keyMode) tcsetattr(terminal, TCSANOW, &userSettings);
    keyMode = false;
}

void noteWith(int signo) {
    struct sigaction note {};
    note.sa_handler = noteSignal;
    note.sa_mask = caughtSignals;
    sigaction(signo, &note, nullptr);
}

void catchSignals() {
    sigset_t wanted = endingSignals();
    sigaddset(&wanted, SIGTSTP);
    sigaddset(&wanted, SIGTTIN);
    sigaddset(&wanted, SIGTTOU);
    sigaddset(&wanted, SIGCONT);  // after a SIGSTOP, which no program can catch
    sigemptyset(&caughtSignals);
    for (int signo = 1; signo < NSIG; ++signo) {
        if (sigismember(&wanted, signo) != 1) continue;
        sigaction(signo, nullptr, &actionsBeforeTheWait[signo]);
        if (actionsBeforeTheWait[signo].sa_handler == SIG_IGN) continue;  // what nohup ignores stays ignored
        sigaddset(&caughtSignals, signo);
    }
    sigprocmask(SIG_BLOCK, &caughtSignals, &maskBeforeTheWait);
    for (int signo = 1; signo < NSIG; ++signo) {
        arrived[signo] = 0;
        if (sigismember(&caughtSignals, signo) == 1) noteWith(signo);
    }
    signalsCaught = true;
}

void releaseSignals() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (sigismember(&caughtSignals, signo) == 1) sigaction(signo, &actionsBeforeTheWait[signo], nullptr);
    }
}

// Stops the process as the signal would have, with the terminal the user's
// while it is stopped; once it is continued, the wait resumes. False when it
// did not stop, as in an orphaned process group, where stops are discarded.
bool stopBy(int signo) {
    putUserMode();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigaction(signo, &stop, nullptr);
    sigset_t justThis;
    sigemptyset(&justThis);
    sigaddset(&justThis, signo);
    kill(getpid(), signo);
    sigprocmask(SIG_UNBLOCK, &justThis, nullptr);  // stops here until continued
    sigprocmask(SIG_BLOCK, &justThis, nullptr);
    noteWith(signo);
    sigset_t pending;
    sigpending(&pending);
    bool continued = sigismember(&pending, SIGCONT) == 1;
    if (continued && sigismember(&caughtSignals, SIGCONT) == 1) {
        // Ignoring a pending signal discards it: this continue is told once, here.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGCONT, &ignore, nullptr);
        noteWith(SIGCONT);
    }
    resumed = true;
    return continued;
}

// Ends the process as the signal would have, with the terminal the user's.
void endBy(int signo) {
    putUserMode();
    releaseSignals();
    kill(getpid(), signo);
    sigprocmask(SIG_SETMASK, &maskBeforeTheWait, nullptr);  // ends here
}

void actOnSignals() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (arrived[signo] == 0) continue;
        arrived[signo] = 0;
        if (signo == SIGCONT) {
            resumed = true;
        } else if (isStopSignal(signo)) {
            stopBy(signo);
        } else {
            endBy(signo);
        }
    }
}

// In the background, as after `bg`, the terminal is the shell's and reading
// it would stop the process anyway: stop until `fg`. False when the terminal
// is gone, or no stop can wait for `fg`, as in an orphaned process group.
bool waitForTheForeground() {
    for (;;) {
        pid_t group = tcgetpgrp(terminal);
        if (group == getpgrp()) return true;
        if (group < 0 || !stopBy(SIGTTIN)) return false;
    }
}

enum class Input { kByte, kQuiet, kResumed, kFailed };

// Waits at most timeoutMs, or for ever when it is negative, for input, and
// reads a byte of it unless only peeking.
Input nextInput(unsigned char& byte, int timeoutMs, bool peek) {
    long long end = timeoutMs < 0 ? 0 : nowMs() + timeoutMs;
    for (;;) {
        actOnSignals();
        if (!waitForTheForeground()) return Input::kFailed;
        if (resumed) {
            resumed = false;
            putKeyMode();  // whatever the shell did to the terminal meanwhile
            return Input::kResumed;
        }
        timespec left{};
        if (timeoutMs >= 0) {
            long long ms = end - nowMs();
            if (ms < 0) ms = 0;
            left.tv_sec = static_cast<time_t>(ms / 1000);
            left.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
        }
        pollfd ready{terminal, POLLIN, 0};
        int got = ppoll(&ready, 1, timeoutMs < 0 ? nullptr : &left, &maskBeforeTheWait);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Input::kFailed;
        if (got == 0) return Input::kQuiet;
        if (peek) return Input::kByte;
        ssize_t count = read(terminal, &byte, 1);
        if (count == 1) {
            lastInputMs = nowMs();
            return Input::kByte;
        }
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return Input::kFailed;  // end of file, hang-up or error
    }
}

// Reads the rest of an escape sequence, to its end or until input is quiet;
// false when nothing followed the ESC, which was then Escape alone.
bool swallowEscapeSequence() {
    EscapeSequence sequence;
    unsigned char byte = 0;
    for (;;) {
        Input input = nextInput(byte, kEscapeSequenceWaitMs, false);
        if (input == Input::kResumed) resumed = true;  // told after this key
        if (input != Input::kByte) return sequence.length > 0;
        SequenceByte part = followEscapeSequence(sequence, byte);
        if (part == SequenceByte::kNotInIt) {
            pushedBack = byte;
            return true;
        }
        if (part == SequenceByte::kEnds) return true;
    }
}

}  // namespace

bool startKeyWait() {
    waiting = true;
    if (terminal < 0) terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || tcgetattr(terminal, &userSettings) != 0) return false;
    keySettings = userSettings;
    keySettings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    keySettings.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    keySettings.c_cc[VMIN] = 1;
    keySettings.c_cc[VTIME] = 0;
    catchSignals();
    // Input still coming as the question appears, such as a paste, makes
    // the first key after it part of it.
    pollfd pending{terminal, POLLIN, 0};
    lastInputMs = poll(&pending, 1, 0) > 0 ? nowMs() : kLongAgo;
    pushedBack = -1;
    resumed = false;
    if (inForeground()) {
        tcflush(terminal, TCIFLUSH);
        putKeyMode();
    }
    return true;
}

Key readKey() {
    unsigned char byte = 0;
    long long before = lastInputMs;
    if (pushedBack >= 0) {
        byte = static_cast<unsigned char>(pushedBack);
        pushedBack = -1;
    } else if (resumed) {
        resumed = false;
        return {KeyKind::kResumed, 0, false};
    } else {
        switch (nextInput(byte, -1, false)) {
        case Input::kByte: break;
        case Input::kResumed: return {KeyKind::kResumed, 0, false};
        case Input::kQuiet:
        case Input::kFailed: return {KeyKind::kNone, 0, false};
        }
    }
    Key key{KeyKind::kCharacter, byte, false};
    if (byte == kEscape) {
        if (swallowEscapeSequence()) key.kind = KeyKind::kWithoutCharacter;  // else Escape alone
    } else if (byte == 0) {
        key.kind = KeyKind::kWithoutCharacter;  // Ctrl-@
    }
    // Alone: nothing came in the 50 ms before it, nor comes in the 50 ms after.
    bool cameWithOthers = lastInputMs - before < kEscapeSequenceWaitMs || pushedBack >= 0;
    unsigned char next = 0;
    Input after = nextInput(next, kEscapeSequenceWaitMs, true);
    if (after == Input::kResumed) resumed = true;
    key.alone = !cameWithOthers && after == Input::kQuiet;
    return key;
}

void endKeyWait() {
    if (!waiting) return;
    waiting = false;
    if (terminal >= 0) putUserMode();
    if (!signalsCaught) return;
    signalsCaught = false;
    releaseSignals();
    // Signals that came since the last read act now, as the user's own
    // dispositions have them: a stop stops with the terminal the user's,
    // and nothing puts our mode back on after `fg`.
    for (int signo = 1; signo < NSIG; ++signo) {
        if (arrived[signo] != 0 && signo != SIGCONT) kill(getpid(), signo);
        arrived[signo] = 0;
    }
    sigprocmask(SIG_SETMASK, &maskBeforeTheWait, nullptr);
}

void holdInterrupts() {
    sigset_t ending = endingSignals();
    sigprocmask(SIG_BLOCK, &ending, &maskBeforeTheSave);
}

void releaseInterrupts() {
    sigprocmask(SIG_SETMASK, &maskBeforeTheSave, nullptr);  // what came meanwhile acts now
}

bool consoleClosesAtExit() {
    return false;  // a terminal outlives the programs started in it
}
