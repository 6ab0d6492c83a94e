// While the tool writes, an interrupt waits, so that no file is left half
// written and every message is shown.
#pragma once

// From here until releaseInterrupts, an interrupt or a signal that would end
// the process (Ctrl-C, closing the window, a hang-up, kill) is held back.
void holdInterrupts();

// A POSIX signal acts here; true for one that waits for the caller, as
// Windows' Ctrl-C, which endByTheInterrupt ends once all is shown.
bool releaseInterrupts();

// Ends the process as the interrupt that came during a hold would have.
[[noreturn]] void endByTheInterrupt();
