// The hold on interrupts while the tool writes: from a save's first write
// until its message is out, and while the original is kept, an interrupt or
// a signal that would end the process waits, so that no file is left half
// written and every message is shown.
#pragma once

// From here until releaseInterrupts, an interrupt or a signal that would end
// the process (Ctrl-C, closing the window, a hang-up, kill) is held back.
void holdInterrupts();

// Lets what was held back act. A signal on POSIX acts as it would have and
// ends the process here. Returns true when an interrupt came that waits for
// the caller, as Ctrl-C does on Windows: the run then stops at once, and
// endByTheInterrupt ends it once the player has seen what to see.
bool releaseInterrupts();

// Ends the process as the interrupt that came during a hold would have.
[[noreturn]] void endByTheInterrupt();
