// Windows: a console control handler of the save's own, there only while
// the save runs: Ctrl-C and Ctrl-Break wait for releaseInterrupts, and
// closing the window, which ends the process as soon as the handler
// returns, waits for the save to end.
#include <windows.h>

#include "console.h"
#include "interrupts.h"
#include "interrupts_windows.h"

namespace {

volatile LONG interrupted = 0;
HANDLE saveDone = nullptr;  // set once the save's message is out
bool waitsForTheKey = false;

// Runs on a thread of its own for each console event.
BOOL WINAPI onEventDuringTheSave(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        InterlockedExchange(&interrupted, 1);
        return TRUE;
    }
    WaitForSingleObject(saveDone, INFINITE);
    return FALSE;
}

}  // namespace

void holdInterrupts() {
    if (saveDone == nullptr) saveDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(saveDone);
    SetConsoleCtrlHandler(onEventDuringTheSave, TRUE);
}

void releaseInterrupts() {
    SetEvent(saveDone);
    SetConsoleCtrlHandler(onEventDuringTheSave, FALSE);
    if (InterlockedExchange(&interrupted, 0) == 0) return;
    // Where the window would close with the result unread, after its key.
    if (consoleClosesAtExit()) {
        waitsForTheKey = true;
        return;
    }
    ExitProcess(STATUS_CONTROL_C_EXIT);  // as Windows' own handler ends a process on Ctrl-C
}

bool interruptWaitsForTheKey() {
    return waitsForTheKey;
}
