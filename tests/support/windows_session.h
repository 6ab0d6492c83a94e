// Runs kelvaro.exe as a Windows user would: in a console of its own, into
// which the test types key events, with standard output and error sent to
// files or elsewhere, every wait bounded.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "files.h"
#include "run_result.h"

// Where the tool's standard handles lead.
enum class WindowsStreams {
    kSeparateFiles,  // standard output and error each to a file of its own
    kOneFile,        // both to one file, as `>out 2>&1` does
    kConsole,        // both on the console, nothing redirected
    kNoHandles,      // no standard handles at all, as some launchers start programs
    kNullDevice,     // every standard handle on NUL, as `>NUL 2>NUL <NUL` does
    kStdoutToPipe,   // standard output to a pipe that holds nothing unread, standard error to a file
    kStderrToPipe,   // standard error to such a pipe, standard output to a file
};

struct WindowsOptions {
    bool console = true;  // false: started with no console at all
    WindowsStreams streams = WindowsStreams::kSeparateFiles;
    UINT codePage = 0;  // the console's code page, when set
    // Started by a stand-in launcher, in a console window of its own that the
    // test joins with joinTheToolsConsole: explorer.exe, or launcher.exe,
    // as any other program that starts it so; hidden, as a scheduled task may.
    const char* launcher = nullptr;
    bool hidden = false;
    // The launcher ends as the tool starts, as a .bat with `start` does; the
    // session then follows the tool itself.
    bool launcherGoes = false;
    std::vector<KEY_EVENT_RECORD> typeAhead;  // typed before the tool starts
    // A standard output or error that leads into this file instead, opened
    // with this access, as a redirection would; none when empty.
    std::string outputFile, errorFile;
    DWORD outputAccess = GENERIC_WRITE;
};

// A run's exit code is the process's, as GetExitCodeProcess gives it.
using WindowsResult = RunResult;

// A key press: the down event, and its release unless asked otherwise.
KEY_EVENT_RECORD keyDown(WORD virtualKey, WORD scanCode, wchar_t character, DWORD controlState = 0);
KEY_EVENT_RECORD keyUp(KEY_EVENT_RECORD down);

// The path of kelvaro.exe as built.
std::string builtTool();

// The key events of text typed or pasted all at once: each character's key
// pressed and released.
std::vector<KEY_EVENT_RECORD> typed(const std::wstring& text);

class WindowsSession {
public:
    WindowsSession(const std::string& folder, const std::vector<std::string>& args,
                   const WindowsOptions& options = {});
    ~WindowsSession();
    WindowsSession(const WindowsSession&) = delete;
    WindowsSession& operator=(const WindowsSession&) = delete;

    // With a launcher, which leaves the tool alone on the console while the
    // test keeps its handles to type and read: joins the console again, as
    // sending a console event needs.
    void joinTheToolsConsole();
    // Waits until the tool has put the console into its key mode (line
    // input off), which it does only while it waits for an answer.
    bool waitForKeyWait(int timeoutMs = 10000);
    // Writes key events into the console's input, as the keyboard would.
    void type(const std::vector<KEY_EVENT_RECORD>& events);
    // A press and release of each key.
    void press(const std::vector<KEY_EVENT_RECORD>& downs);
    bool runningAfter(int ms);
    // What the tool has written to standard error so far.
    std::string errorsSoFar() const;
    // With a pipe: true once the tool waits for its next write to the pipe to
    // be read, within timeoutMs; and reads that many bytes of it.
    bool waitForOutputWrite(int timeoutMs = 10000);
    void readOutput(size_t bytes);
    // Sends a console control event, CTRL_C_EVENT or CTRL_BREAK_EVENT, to
    // every program on the console, as the keyboard would; the test itself
    // passes it over.
    void sendConsoleEvent(DWORD event);
    DWORD consoleMode() const;
    // How many input events wait in the console for the next program.
    DWORD pendingInput() const;
    // The characters on the console's screen, row after row, each row's
    // trailing blanks left out.
    std::wstring screen() const;
    DWORD initialMode() const { return initialMode_; }
    WindowsResult finish(int timeoutMs = 20000);

private:
    DWORD launchedTool() const;  // the launcher's child, or 0
    PROCESS_INFORMATION process_{};
    HANDLE input_ = INVALID_HANDLE_VALUE;
    HANDLE screen_ = INVALID_HANDLE_VALUE;
    DWORD initialMode_ = 0;
    HANDLE outPipe_ = INVALID_HANDLE_VALUE;  // the reading end of a pipe on standard output or error
    bool errorsToPipe_ = false;
    HANDLE leftEvent_ = nullptr;
    std::string outPath_, errPath_;
    std::string readFromPipe_;
    TempFolder scratch_;
    bool finished_ = false;
};

// Runs the tool to its end, answering Y if it asks.
WindowsResult runWindowsTool(const std::string& folder, const std::vector<std::string>& args,
                             const WindowsOptions& options = {});
