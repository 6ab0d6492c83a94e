// While the tool writes, an interrupt waits, so that no file is left half written and every message shown.
#pragma once

// Until releaseInterrupts, what would end the process (Ctrl-C, closing the window, hang-up, kill) waits.
void holdInterrupts();

// A POSIX signal acts here; true for one waiting for the caller, as Windows' Ctrl-C, for endByTheInterrupt.
bool releaseInterrupts();

// Ends the process as the interrupt that came during a hold would have.
[[noreturn]] void endByTheInterrupt();
