// How a step of the run that may write ended: done; failed, after its
// message; or stopped by an interrupt that came while it held interrupts,
// which ends the run by that interrupt once what the player must see is out.
#pragma once

enum class Outcome { kDone, kFailed, kInterrupted };
