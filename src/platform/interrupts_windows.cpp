// A control handler for the hold: Ctrl-C waits for releaseInterrupts, and
// closing the window, which ends the process once it returns, for the hold.
#include <windows.h>

#include "interrupts.h"

namespace {

volatile LONG interrupted = 0;
HANDLE holdEnded = nullptr;

// Runs on a thread of its own for each console event.
BOOL WINAPI onEventDuringTheHold(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        InterlockedExchange(&interrupted, 1);
        return TRUE;
    }
    WaitForSingleObject(holdEnded, INFINITE);
    return FALSE;
}

}  // namespace

void holdInterrupts() {
    if (holdEnded == nullptr) holdEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(holdEnded);
    SetConsoleCtrlHandler(onEventDuringTheHold, TRUE);
}

bool releaseInterrupts() {
    SetEvent(holdEnded);
    SetConsoleCtrlHandler(onEventDuringTheHold, FALSE);
    return InterlockedExchange(&interrupted, 0) != 0;
}

void endByTheInterrupt() {
    ExitProcess(STATUS_CONTROL_C_EXIT);  // as Windows' own handler ends a process on Ctrl-C
}
