// Windows: a console control handler of the hold's own, there only while
// the hold lasts: Ctrl-C and Ctrl-Break wait for releaseInterrupts, and
// closing the window, which ends the process as soon as the handler
// returns, waits for the hold to end.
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
