// The save's hold on interrupts: from its first write until its message is
// out, an interrupt or a signal that would end the process waits, so that
// the file is never left half written and its message is always shown.
#pragma once

// From here until releaseInterrupts, an interrupt or a signal that would end
// the process (Ctrl-C, closing the window, a hang-up, kill) is held back.
void holdInterrupts();

// Lets what was held back act as it would have: the process then ends, as
// by the interrupt or the signal itself; where the console window closes
// at exit, once its key is pressed.
void releaseInterrupts();
