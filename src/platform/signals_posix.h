// The signals around the POSIX key wait and the save: which ones the wait
// catches, how their handlers only note them, and how the process then ends
// or stops as the signal would have it; and every signal held back while a
// file is written. Used by the key wait and the console's hold alone.
#pragma once

#include <signal.h>

// What a caught signal asks of the wait.
enum class SignalEffect { kEnd, kStop, kContinued };

// Catches every signal that would end or stop the process, except those it
// inherited as ignored, with a handler that only notes it, and blocks them
// all; ppoll lets them in with waitingMask().
void catchSignalsOfTheWait();

// The mask to wait with: the one from before the wait.
const sigset_t* waitingMask();

// The next signal noted and not yet taken, or 0.
int takeArrivedSignal();

SignalEffect effectOf(int signo);

// Ends the process as the signal would have: with the disposition that was
// in force before the wait, raised again and let in. Returns only when the
// process goes on, its handlers for the wait back in place.
void endBySignal(int signo);

// Stops the process as the signal would have, the process alone or its
// whole group, and returns once it is continued, with the handlers for the
// wait back in place. False when no stop happened, as in an orphaned
// process group, where the system discards stop signals.
bool stopBySignal(int signo, bool wholeGroup);

// Puts back what was in force before the wait; signals noted and not yet
// acted on are raised again, so that they act as the user's own
// dispositions have them.
void releaseSignalsOfTheWait();

// Holds back, and then lets act, the signals that would end the process.
void holdSignals();
void releaseHeldSignals();
