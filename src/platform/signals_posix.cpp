// As in readpassphrase, the handlers of the wait only note a signal; the key
// wait acts on it between reads, with the terminal given back first. The
// caught signals are blocked except while ppoll waits, so none is missed.
#include "signals_posix.h"

#include <unistd.h>

namespace {

volatile sig_atomic_t arrived[NSIG];  // caught and not yet taken
sigset_t caughtSignals;
sigset_t maskBeforeTheWait;
struct sigaction actionsBeforeTheWait[NSIG];
bool catching = false;
sigset_t maskBeforeTheHold;

// Every signal that ends a process by default and that a program may catch
// without standing in the way of crash reports: the synchronous faults
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT) belong to the
// sanitizers and to core dumps.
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

void noteSignal(int signo) {
    arrived[signo] = 1;
}

void noteWith(int signo) {
    struct sigaction note {};
    note.sa_handler = noteSignal;
    note.sa_mask = caughtSignals;
    sigaction(signo, &note, nullptr);
}

bool isCaught(int signo) {
    return catching && sigismember(&caughtSignals, signo) == 1;
}

void putBackActions() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (isCaught(signo)) sigaction(signo, &actionsBeforeTheWait[signo], nullptr);
    }
}

// Raises the signal again and lets it in alone, as it was disposed of
// before the wait; blocked again afterwards.
void raiseAgain(int signo) {
    sigaction(signo, &actionsBeforeTheWait[signo], nullptr);
    sigset_t justThis;
    sigemptyset(&justThis);
    sigaddset(&justThis, signo);
    kill(getpid(), signo);
    sigprocmask(SIG_UNBLOCK, &justThis, nullptr);  // acts here
    sigprocmask(SIG_BLOCK, &justThis, nullptr);
    noteWith(signo);
}

}  // namespace

void catchSignalsOfTheWait() {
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
    catching = true;
    for (int signo = 1; signo < NSIG; ++signo) {
        arrived[signo] = 0;
        if (isCaught(signo)) noteWith(signo);
    }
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
    if (signo == SIGCONT) return SignalEffect::kContinued;
    if (signo == SIGTSTP || signo == SIGTTIN || signo == SIGTTOU) return SignalEffect::kStop;
    return SignalEffect::kEnd;
}

void endBySignal(int signo) {
    putBackActions();
    kill(getpid(), signo);
    sigprocmask(SIG_SETMASK, &maskBeforeTheWait, nullptr);  // ends here
}

bool stopBySignal(int signo, bool /*wholeGroup*/) {
    raiseAgain(signo);  // stops here until continued
    sigset_t pending;
    sigpending(&pending);
    bool continued = sigismember(&pending, SIGCONT) == 1;
    if (continued && isCaught(SIGCONT)) {
        // Ignoring a pending signal discards it: this continue is told once, here.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGCONT, &ignore, nullptr);
        noteWith(SIGCONT);
    }
    return continued;
}

void releaseSignalsOfTheWait() {
    if (!catching) return;
    putBackActions();
    catching = false;
    // Signals that came since the last read act now, as the user's own
    // dispositions have them: a stop stops with the terminal the user's.
    for (int signo = 1; signo < NSIG; ++signo) {
        if (arrived[signo] != 0 && signo != SIGCONT) kill(getpid(), signo);
        arrived[signo] = 0;
    }
    sigprocmask(SIG_SETMASK, &maskBeforeTheWait, nullptr);
}

void holdSignals() {
    sigset_t ending = endingSignals();
    sigprocmask(SIG_BLOCK, &ending, &maskBeforeTheHold);
}

void releaseHeldSignals() {
    sigprocmask(SIG_SETMASK, &maskBeforeTheHold, nullptr);  // what came meanwhile acts now
}
