// POSIX: every signal that can be held is blocked, and the mask put back lets what came meanwhile act.
#include <signal.h>
#include <unistd.h>

#include "interrupts.h"

namespace {

sigset_t maskBeforeTheHold;

}  // namespace

void holdInterrupts() {
    sigset_t every;
    sigfillset(&every);
    sigprocmask(SIG_BLOCK, &every, &maskBeforeTheHold);
}

bool releaseInterrupts() {
    sigprocmask(SIG_SETMASK, &maskBeforeTheHold, nullptr);  // what came meanwhile acts now
    return false;
}

void endByTheInterrupt() {
    _exit(130);  // unreached: a signal acts as the hold ends, and none waits
}
