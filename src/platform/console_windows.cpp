// Keys as input records from CONIN$, processed and line input and echo off, and a control handler of its own.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "console.h"
#include "console_windows_key_event.h"

namespace {

HANDLE input = INVALID_HANDLE_VALUE;
DWORD savedMode = 0;
volatile LONG modeChanged = 0;
HANDLE refusal = nullptr;  // set by Ctrl-C or Ctrl-Break during the wait, for the reader
bool keySeen = false;
ULONGLONG lastKeyMs = 0;  // of the last key press, of any kind

volatile LONG waiting = 0;  // the wait's control handler is in place
bool closesAtExit = false;
bool keysWereRead = false;  // a key wait has been ended

bool openConsoleInput() {
    if (input == INVALID_HANDLE_VALUE) {
        input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
    }
    return input != INVALID_HANDLE_VALUE;
}

void restoreMode() {
    if (InterlockedCompareExchange(&modeChanged, 0, 1) == 1) SetConsoleMode(input, savedMode);
}

// On a thread of its own: Ctrl-C refuses; closing the window ends the run.
BOOL WINAPI onEventDuringTheWait(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        SetEvent(refusal);
        return TRUE;
    }
    restoreMode();
    ExitProcess(1);
}

bool keyOf(const INPUT_RECORD& record, Key& key) {
    if (record.EventType != KEY_EVENT) return false;
    const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
    return keyPressOf(event.bKeyDown != FALSE, event.wVirtualKeyCode, event.uChar.UnicodeChar,
                      event.dwControlKeyState, key);
}

enum class Wait { kInput, kRefusal, kQuiet, kFailed };

Wait waitForInput(DWORD timeoutMs) {
    HANDLE either[2] = {refusal, input};
    switch (WaitForMultipleObjects(2, either, FALSE, timeoutMs)) {
    case WAIT_OBJECT_0: return Wait::kRefusal;
    case WAIT_OBJECT_0 + 1: return Wait::kInput;
    case WAIT_TIMEOUT: return Wait::kQuiet;
    default: return Wait::kFailed;
    }
}

// A key press or a refusal within ms, left to be read; releases and Shift pass.
bool keyComesWithin(ULONGLONG ms) {
    ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        while (PeekConsoleInputW(input, &record, 1, &count) && count == 1) {
            Key key{};
            if (keyOf(record, key)) return true;
            ReadConsoleInputW(input, &record, 1, &count);
        }
        ULONGLONG now = GetTickCount64();
        if (now >= end) return false;
        Wait wait = waitForInput(static_cast<DWORD>(end - now));
        if (wait == Wait::kRefusal) return true;
        if (wait != Wait::kInput) return false;
    }
}

// The starter's id, even when it has ended; 0 where no Windows process started this one.
DWORD parentProcess() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    DWORD self = GetCurrentProcessId();
    DWORD parent = 0;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && parent == 0;
         more = Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == self) parent = entry.th32ParentProcessID;
    }
    CloseHandle(snapshot);
    return parent;
}

// A window of this run's alone, as Explorer or `start` opens, closes as it
// ends; not a shell's, one under Wine from a Unix terminal, or a hidden one.
bool windowClosesAtExit() {
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1) return false;
    if (parentProcess() == 0) return false;
    USEROBJECTFLAGS station{};
    DWORD needed = 0;
    if (!GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &station, sizeof station, &needed) ||
        (station.dwFlags & WSF_VISIBLE) == 0) {
        return false;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) == 0 || startup.wShowWindow != SW_HIDE;
}

}  // namespace

bool startKeyWait() {
    if (!openConsoleInput() || !GetConsoleMode(input, &savedMode)) return false;
    if (refusal == nullptr) refusal = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (refusal == nullptr) return false;
    ResetEvent(refusal);
    // The count first, so that the flush throws away all typed so far; a paste
    // still coming makes the first key after it part of it.
    DWORD pending = 0;
    GetNumberOfConsoleInputEvents(input, &pending);
    keySeen = pending > 0;
    lastKeyMs = GetTickCount64();
    FlushConsoleInputBuffer(input);
    InterlockedExchange(&waiting, 1);
    SetConsoleCtrlHandler(onEventDuringTheWait, TRUE);
    DWORD keyMode =
        savedMode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
    if (!SetConsoleMode(input, keyMode)) return false;
    InterlockedExchange(&modeChanged, 1);
    return true;
}

Key readKey() {
    for (;;) {
        Wait wait = waitForInput(INFINITE);
        if (wait == Wait::kRefusal) {
            ResetEvent(refusal);
            return {KeyKind::kCharacter, kCtrlC, false};
        }
        INPUT_RECORD record;
        DWORD count = 0;
        if (wait != Wait::kInput || !ReadConsoleInputW(input, &record, 1, &count) || count != 1) {
            return {KeyKind::kNone, 0, false};
        }
        Key key{};
        if (!keyOf(record, key)) continue;
        // Every key press counts, with or without a character, as a terminal would send each as bytes.
        ULONGLONG now = GetTickCount64();
        key.cameAfterOthers =
            (keySeen && now - lastKeyMs < kAloneMs) || record.Event.KeyEvent.wRepeatCount > 1;
        keySeen = true;
        lastKeyMs = now;
        return key;
    }
}

bool moreInputFollows() {
    return keyComesWithin(kAloneMs);
}

void endKeyWait() {
    restoreMode();
    if (InterlockedExchange(&waiting, 0) == 0) return;
    keysWereRead = true;
    SetConsoleCtrlHandler(onEventDuringTheWait, FALSE);
    // Ctrl-C after the last key read ends the run, as Windows' own handler would.
    if (WaitForSingleObject(refusal, 0) == WAIT_OBJECT_0) ExitProcess(STATUS_CONTROL_C_EXIT);
}

void waitForTheEye() {
    constexpr DWORD kReadingMs = 1000;
    Sleep(kReadingMs);
}

void takeNoteOfTheConsole() {
    closesAtExit = windowClosesAtExit();
}

bool consoleClosesAtExit() {
    return closesAtExit;
}

bool hintsNameTheToolAsStarted() {
    return false;
}

void dropKeysTypedAfterTheAnswer() {
    if (keysWereRead) FlushConsoleInputBuffer(input);
}
