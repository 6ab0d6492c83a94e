// The signals around the POSIX key wait: noted by their handlers, then each
// acting as it would have, with the terminal given back first.
#pragma once

#include <signal.h>

// Catches every signal that may end or stop the process but those inherited
// as ignored; blocked but while ppoll waits with waitingMask(). A fault of
// the tool's own code calls giveBackNow (async-signal-safe), puts back the
// disposition from before and returns, so that it comes again and acts.
void catchSignalsOfTheWait(void (*giveBackNow)());

// The mask to wait with: the one from before the wait.
const sigset_t* waitingMask();

// Acts on each signal noted, once giveBack has given the terminal back: true
// when the process went on after one, as after a stop.
bool actOnArrivedSignals(void (*giveBack)());

// Stops the whole job, so that the shell sees it stopped and `fg` continues
// it; false in an orphaned process group, where stops are discarded.
bool stopTheJob();

// Puts back what was in force before; signals noted are raised again.
void releaseSignalsOfTheWait();
