// The key reader on the Windows console: input records read straight from
// CONIN$, with processed input, line input and echo off for one wait.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "console.h"
#include "explorer.h"
#include "key_event.h"

namespace {

HANDLE input = INVALID_HANDLE_VALUE;
DWORD savedMode = 0;
volatile LONG modeChanged = 0;

// What the one console control handler is there for at the moment.
enum : LONG { kNothing, kKeyWait, kSave };
volatile LONG handling = kNothing;
volatile LONG interruptedDuringTheSave = 0;
HANDLE saveDone = nullptr;  // set once the save's message and the report are out

bool openConsoleInput() {
    if (input == INVALID_HANDLE_VALUE) {
        input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
    }
    return input != INVALID_HANDLE_VALUE;
}

// Runs on a thread of its own for each console event. During a wait,
// Ctrl-Break or closing the window ends the process: the console gets its
// mode back first, then the default handler ends it. During the save,
// Ctrl-C and Ctrl-Break wait for releaseInterrupts, and closing the window,
// which ends the process as soon as this returns, waits for the save.
BOOL WINAPI onConsoleEvent(DWORD event) {
    switch (handling) {
    case kKeyWait:
        if (InterlockedCompareExchange(&modeChanged, 0, 1) == 1) SetConsoleMode(input, savedMode);
        return FALSE;
    case kSave:
        if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
            InterlockedExchange(&interruptedDuringTheSave, 1);
            return TRUE;
        }
        WaitForSingleObject(saveDone, INFINITE);
        return FALSE;
    default: return FALSE;
    }
}

// Reads events until one is a key press.
Key readKeyPress() {
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (!ReadConsoleInputW(input, &record, 1, &count) || count != 1) return {KeyKind::kNone, 0};
        if (record.EventType != KEY_EVENT) continue;
        const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
        Key key{};
        if (keyPressOf(event.bKeyDown != FALSE, event.wVirtualKeyCode, event.uChar.UnicodeChar,
                       event.dwControlKeyState, key)) {
            return key;
        }
    }
}

// The executable name of this process's parent, from a snapshot of the
// processes; false when the parent is not found.
bool findParent(char (&name)[MAX_PATH]) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    DWORD self = GetCurrentProcessId();
    DWORD parent = 0;
    bool found = false;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && parent == 0;
         more = Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == self) parent = entry.th32ParentProcessID;
    }
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && parent != 0 && !found;
         more = Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == parent) {
            lstrcpynA(name, entry.szExeFile, MAX_PATH);
            found = true;
        }
    }
    CloseHandle(snapshot);
    return found;
}

}  // namespace

bool discardPendingKeys() {
    if (!openConsoleInput()) return false;
    // Asking for the count first makes keys typed so far pending, so that the
    // flush really throws them away.
    DWORD pending = 0;
    GetNumberOfConsoleInputEvents(input, &pending);
    return FlushConsoleInputBuffer(input) != FALSE;
}

Key readKey() {
    if (!openConsoleInput() || !GetConsoleMode(input, &savedMode)) return {KeyKind::kNone, 0};

    DWORD keyMode =
        savedMode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
    InterlockedExchange(&handling, kKeyWait);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    Key key{KeyKind::kNone, 0};
    if (SetConsoleMode(input, keyMode)) {
        InterlockedExchange(&modeChanged, 1);
        key = readKeyPress();
    }
    if (InterlockedExchange(&modeChanged, 0) == 1) SetConsoleMode(input, savedMode);
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    InterlockedExchange(&handling, kNothing);
    return key;
}

void holdInterrupts() {
    saveDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    InterlockedExchange(&handling, kSave);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void releaseInterrupts() {
    InterlockedExchange(&handling, kNothing);
    SetEvent(saveDone);
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    // Ends as Windows' own handler ends a process on Ctrl-C.
    if (interruptedDuringTheSave) ExitProcess(STATUS_CONTROL_C_EXIT);
}

// Explorer starts a double-clicked console program in a new console that
// closes with it. Asking the console whether it has other processes would
// not do: under Wine, started from a Unix shell, it has none either.
bool consoleClosesAtExit() {
    char parent[MAX_PATH];
    return findParent(parent) && isExplorer(parent);
}
