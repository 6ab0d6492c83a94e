// The handlers of the wait only note a signal; the key wait acts on it
// between reads, with the terminal given back first. No call tells a
// signal's default action, so every signal that may end the process is
// caught, rather than a list of them.
#include "signals_posix.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

volatile sig_atomic_t arrived[NSIG];  // caught and not yet taken
sigset_t caughtSignals;
sigset_t blockedSignals;  // while the wait goes on, but in ppoll
sigset_t maskBeforeTheWait;
struct sigaction actionsBeforeTheWait[NSIG];
bool catching = false;
void (*giveBackNow)() = nullptr;

// Room for the fault handler when the fault is a stack overflow.
alignas(16) char alternateStack[64 * 1024];

bool isFault(int signo) {
    return signo == SIGSEGV || signo == SIGBUS || signo == SIGFPE || signo == SIGILL || signo == SIGTRAP ||
           signo == SIGSYS;
}

bool isStop(int signo) {
    return signo == SIGTSTP || signo == SIGTTIN || signo == SIGTTOU;
}

// Signals that cannot be caught, and those whose default is to do nothing.
bool isLeftAlone(int signo) {
    return signo == SIGKILL || signo == SIGSTOP || signo == SIGCHLD || signo == SIGURG || signo == SIGWINCH;
}

void noteSignal(int signo) {
    arrived[signo] = 1;
}

void onFault(int signo, siginfo_t* info, void* /*context*/) {
    int savedErrno = errno;
    giveBackNow();
    sigaction(signo, &actionsBeforeTheWait[signo], nullptr);
    // A fault of our own comes again as the handler returns; one that was
    // sent is sent again, and acts once the handler is done.
    if (info->si_code <= 0) kill(getpid(), signo);
    arrived[signo] = 1;  // looked at only if the process goes on
    errno = savedErrno;
}

void catchWithTheWaitsHandler(int signo) {
    struct sigaction action {};
    sigfillset(&action.sa_mask);
    if (isFault(signo)) {
        action.sa_sigaction = onFault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    } else {
        action.sa_handler = noteSignal;
    }
    sigaction(signo, &action, nullptr);
}

bool isCaught(int signo) {
    return catching && signo > 0 && signo < NSIG && sigismember(&caughtSignals, signo) == 1;
}

void putBackActions() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (isCaught(signo)) sigaction(signo, &actionsBeforeTheWait[signo], nullptr);
    }
}

void catchAgain() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (isCaught(signo)) catchWithTheWaitsHandler(signo);
    }
}

// Sends the signal, disposed of as before the wait, and lets it in alone;
// the wait's handlers are back when it returns.
void raiseAgain(int signo, pid_t to) {
    putBackActions();
    sigset_t justThis;
    sigemptyset(&justThis);
    sigaddset(&justThis, signo);
    kill(to, signo);
    sigprocmask(SIG_UNBLOCK, &justThis, nullptr);  // acts here
    sigprocmask(SIG_BLOCK, &justThis, nullptr);
    catchAgain();
}

void useAlternateStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;  // a sanitizer's
    stack_t ours{};
    ours.ss_sp = alternateStack;
    ours.ss_size = sizeof alternateStack;
    sigaltstack(&ours, nullptr);
}

}  // namespace

void catchSignalsOfTheWait(void (*giveBack)()) {
    giveBackNow = giveBack;
    useAlternateStack();
    sigemptyset(&caughtSignals);
    // SIGCONT is held even where it is ignored, so that a stop can tell
    // that it was continued.
    sigemptyset(&blockedSignals);
    sigaddset(&blockedSignals, SIGCONT);
    for (int signo = 1; signo < NSIG; ++signo) {
        arrived[signo] = 0;
        if (isLeftAlone(signo)) continue;
        // The C library keeps some numbers for itself and refuses them.
        if (sigaction(signo, nullptr, &actionsBeforeTheWait[signo]) != 0) continue;
        bool ignored = (actionsBeforeTheWait[signo].sa_flags & SA_SIGINFO) == 0 &&
                       actionsBeforeTheWait[signo].sa_handler == SIG_IGN;
        if (ignored) continue;  // what nohup ignores stays ignored
        sigaddset(&caughtSignals, signo);
        // A fault cannot wait: the system ends a process at once on a fault it blocks.
        if (!isFault(signo)) sigaddset(&blockedSignals, signo);
    }
    sigprocmask(SIG_BLOCK, &blockedSignals, &maskBeforeTheWait);
    catching = true;
    catchAgain();
}

const sigset_t* waitingMask() {
    return &maskBeforeTheWait;
}

int takeArrivedSignal() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (arrived[signo] != 0) {
            arrived[signo] = 0;
            return signo;
        }
    }
    return 0;
}

SignalEffect effectOf(int signo) {
    if (isFault(signo)) return SignalEffect::kResumed;  // acted on in its handler, and still here
    if (signo == SIGCONT) return SignalEffect::kContinued;
    if (isStop(signo)) return SignalEffect::kStop;
    return SignalEffect::kEnd;
}

void endBySignal(int signo) {
    if (effectOf(signo) == SignalEffect::kResumed) {
        catchAgain();
        return;
    }
    raiseAgain(signo, getpid());
}

bool stopBySignal(int signo, bool wholeGroup) {
    // SIGCONT stays blocked, so that the continue that ends the stop is
    // left pending, to be taken here.
    raiseAgain(signo, wholeGroup ? 0 : getpid());
    sigset_t continueSignal;
    sigemptyset(&continueSignal);
    sigaddset(&continueSignal, SIGCONT);
    timespec now{};
    bool continued = false;
    while (sigtimedwait(&continueSignal, nullptr, &now) == SIGCONT) continued = true;
    arrived[SIGCONT] = 0;
    return continued;
}

void releaseSignalsOfTheWait() {
    if (!catching) return;
    putBackActions();
    catching = false;
    // Signals that came since the last read act now, as the user's own
    // dispositions have them: a stop stops with the terminal the user's.
    for (int signo = 1; signo < NSIG; ++signo) {
        if (arrived[signo] != 0 && effectOf(signo) != SignalEffect::kContinued &&
            effectOf(signo) != SignalEffect::kResumed)
            kill(getpid(), signo);
        arrived[signo] = 0;
    }
    sigprocmask(SIG_SETMASK, &maskBeforeTheWait, nullptr);
}
