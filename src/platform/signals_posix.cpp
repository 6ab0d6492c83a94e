// No call tells a signal's default action: every one that may end the process is caught, not a list.
#include "signals_posix.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

// What the wait's signals hold, from catchSignalsOfTheWait to releaseSignalsOfTheWait.
struct WaitSignals {
    volatile sig_atomic_t arrived[NSIG];  // noted and not yet acted on
    sigset_t caught;
    sigset_t blocked;  // while the wait goes on, but in ppoll
    sigset_t maskBefore;
    struct sigaction actionsBefore[NSIG];
    bool on;
    void (*giveBackNow)();
    // Room for the fault handler when the fault is a stack overflow.
    alignas(16) char alternateStack[64 * 1024];
};
WaitSignals waitSignals;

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
    waitSignals.arrived[signo] = 1;
}

void onFault(int signo, siginfo_t* info, void* /*context*/) {
    int savedErrno = errno;
    waitSignals.giveBackNow();
    sigaction(signo, &waitSignals.actionsBefore[signo], nullptr);
    // A fault of our own comes again as the handler returns; one sent is sent again, to act after it.
    if (info->si_code <= 0) kill(getpid(), signo);
    waitSignals.arrived[signo] = 1;  // looked at only if the process goes on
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
    return waitSignals.on && signo > 0 && signo < NSIG && sigismember(&waitSignals.caught, signo) == 1;
}

// Every caught signal disposed of as before the wait, or as the wait has it.
void putBackActions() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (isCaught(signo)) sigaction(signo, &waitSignals.actionsBefore[signo], nullptr);
    }
}

void catchAgain() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (isCaught(signo)) catchWithTheWaitsHandler(signo);
    }
}

// Acts as before the wait, for the process or its group; the wait's handlers are back when it returns.
void raiseAsBefore(int signo, pid_t to) {
    putBackActions();
    sigset_t justThis;
    sigemptyset(&justThis);
    sigaddset(&justThis, signo);
    kill(to, signo);
    sigprocmask(SIG_UNBLOCK, &justThis, nullptr);  // acts here
    sigprocmask(SIG_BLOCK, &justThis, nullptr);
    catchAgain();
}

// Takes the continue that ended a stop, left pending as SIGCONT stays blocked: true when one came.
bool takeTheContinue() {
    sigset_t continueSignal;
    sigemptyset(&continueSignal);
    sigaddset(&continueSignal, SIGCONT);
    timespec now{};
    bool continued = false;
    while (sigtimedwait(&continueSignal, nullptr, &now) == SIGCONT) continued = true;
    waitSignals.arrived[SIGCONT] = 0;
    return continued;
}

int takeArrivedSignal() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (waitSignals.arrived[signo] != 0) {
            waitSignals.arrived[signo] = 0;
            return signo;
        }
    }
    return 0;
}

void useAlternateStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;  // a sanitizer's
    stack_t ours{};
    ours.ss_sp = waitSignals.alternateStack;
    ours.ss_size = sizeof waitSignals.alternateStack;
    sigaltstack(&ours, nullptr);
}

}  // namespace

void catchSignalsOfTheWait(void (*giveBackNow)()) {
    waitSignals.giveBackNow = giveBackNow;
    useAlternateStack();
    sigemptyset(&waitSignals.caught);
    // SIGCONT is held even where it is ignored, so that a stop can tell it was continued.
    sigemptyset(&waitSignals.blocked);
    sigaddset(&waitSignals.blocked, SIGCONT);
    for (int signo = 1; signo < NSIG; ++signo) {
        waitSignals.arrived[signo] = 0;
        if (isLeftAlone(signo)) continue;
        // The C library keeps some numbers for itself and refuses them.
        if (sigaction(signo, nullptr, &waitSignals.actionsBefore[signo]) != 0) continue;
        bool ignored = (waitSignals.actionsBefore[signo].sa_flags & SA_SIGINFO) == 0 &&
                       waitSignals.actionsBefore[signo].sa_handler == SIG_IGN;
        if (ignored) continue;  // what nohup ignores stays ignored
        sigaddset(&waitSignals.caught, signo);
        // A fault cannot wait: the system ends a process at once on a fault it blocks.
        if (!isFault(signo)) sigaddset(&waitSignals.blocked, signo);
    }
    sigprocmask(SIG_BLOCK, &waitSignals.blocked, &waitSignals.maskBefore);
    waitSignals.on = true;
    catchAgain();
}

const sigset_t* waitingMask() {
    return &waitSignals.maskBefore;
}

bool actOnArrivedSignals(void (*giveBack)()) {
    bool wentOn = false;
    for (int signo = takeArrivedSignal(); signo != 0; signo = takeArrivedSignal()) {
        wentOn = true;
        // A fault acted in its handler already, and the process is still here.
        if (isFault(signo)) {
            catchAgain();
            continue;
        }
        giveBack();
        if (signo == SIGCONT) continue;  // after a stop that no program can catch
        // A stop stops here, and the continue that ends it is taken; an ending signal ends it here.
        raiseAsBefore(signo, getpid());
        if (isStop(signo)) takeTheContinue();
    }
    return wentOn;
}

bool stopTheJob() {
    raiseAsBefore(SIGTTIN, 0);
    return takeTheContinue();
}

void releaseSignalsOfTheWait() {
    if (!waitSignals.on) return;
    putBackActions();
    waitSignals.on = false;
    // Signals since the last read act now, by the user's dispositions: a stop stops, the terminal theirs.
    for (int signo = 1; signo < NSIG; ++signo) {
        if (waitSignals.arrived[signo] != 0 && signo != SIGCONT && !isFault(signo)) kill(getpid(), signo);
        waitSignals.arrived[signo] = 0;
    }
    sigprocmask(SIG_SETMASK, &waitSignals.maskBefore, nullptr);
}
