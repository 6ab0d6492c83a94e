// The signals around the POSIX key wait: which ones the wait catches, how
// their handlers only note them, and how each then acts as it would have,
// with the terminal given back first. Used by the key wait alone.
#pragma once

#include <signal.h>

// Catches, for the wait, every signal that may end or stop the process,
// except those it inherited as ignored, which stay so. Their handlers only
// note them; they are blocked except while ppoll waits with waitingMask(),
// so that none comes between a look and the wait. The faults of the tool's
// own code (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS) cannot wait to
// be noted: their handler calls giveBackNow, which must be
// async-signal-safe, puts back the disposition from before the wait and
// returns, so that the fault comes again where it was and acts as it would
// have; the same sent by another process is raised again there.
void catchSignalsOfTheWait(void (*giveBackNow)());

// The mask to wait with: the one from before the wait.
const sigset_t* waitingMask();

// Acts on each signal noted since the last call, in turn, as it would have
// acted without the wait, once giveBack has given the terminal back: a stop
// stops the process until it is continued, an ending signal ends it. Returns
// true when the process went on after one of them, as after a stop, its own
// or one that no program can catch; the wait's handlers are in place again.
bool actOnArrivedSignals(void (*giveBack)());

// Stops the whole job, as the terminal driver stops a job that reads the
// terminal in the background, so that the shell sees it stopped and `fg`
// continues it. Returns true once it is continued; false when no stop
// happened, as in an orphaned process group, where stops are discarded.
bool stopTheJob();

// Puts back what was in force before the wait; signals noted and not yet
// acted on are raised again, so that they act as the user's own
// dispositions have them.
void releaseSignalsOfTheWait();
