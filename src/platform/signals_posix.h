// The signals around the POSIX key wait: noted, then each acting as it would have, the terminal given back.
#pragma once

#include <signal.h>

// Catches every signal that may end or stop the process but those inherited as ignored, blocked but while
// ppoll waits with waitingMask(). A fault of the tool's own calls giveBackNow (async-signal-safe), puts
// back the disposition from before and returns, so that it comes again and acts.
void catchSignalsOfTheWait(void (*giveBackNow)());

// The mask to wait with: the one from before the wait.
const sigset_t* waitingMask();

// Acts on each signal noted, once giveBack has given the terminal back: true if it went on, as after a stop.
bool actOnArrivedSignals(void (*giveBack)());

// Stops the whole job, for the shell to see and `fg` to continue; false in an orphaned group, which drops it.
bool stopTheJob();

// Puts back what was in force before; signals noted are raised again.
void releaseSignalsOfTheWait();
