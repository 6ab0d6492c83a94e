// The signals around the POSIX key wait and the writes: which ones the wait
// catches, how their handlers only note them, and how the process then ends
// or stops as the signal would have it; and every signal held back while a
// file is written. Used by the key wait and the console's hold alone.
#pragma once

#include <signal.h>

// What a caught signal asks of the wait.
enum class SignalEffect {
    kEnd,        // ends the process: the terminal is given back first
    kStop,       // stops it: the terminal is given back until it is continued
    kContinued,  // it was continued after a stop that no program can catch
    kResumed,    // it went on after a signal acted on inside its handler
};

// Catches, for the wait, every signal that may end or stop the process,
// except those it inherited as ignored, which stay so. Their handlers only
// note them; they are blocked except while ppoll waits with waitingMask(),
// so that none comes between a look and the wait. The faults of the tool's
// own code (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS) cannot wait to
// be noted: their handler calls giveBack, which must be async-signal-safe,
// puts back the disposition from before the wait and returns, so that the
// fault comes again where it was and acts as it would have; the same sent
// by another process is raised again there.
void catchSignalsOfTheWait(void (*giveBack)());

// The mask to wait with: the one from before the wait.
const sigset_t* waitingMask();

// The next signal noted and not yet taken, or 0.
int takeArrivedSignal();

SignalEffect effectOf(int signo);

// Ends the process as the signal would have: with the disposition that was
// in force before the wait, raised again and let in. Returns only when the
// process goes on, with the handlers of the wait in place again; a fault,
// acted on in its handler already, is only caught again.
void endBySignal(int signo);

// Stops the process as the signal would have, the process alone or its
// whole group, as the terminal driver stops a job, and returns once it is
// continued, with the handlers of the wait in place. False when no stop
// happened, as in an orphaned process group, where stops are discarded.
bool stopBySignal(int signo, bool wholeGroup);

// Puts back what was in force before the wait; signals noted and not yet
// acted on are raised again, so that they act as the user's own
// dispositions have them.
void releaseSignalsOfTheWait();
