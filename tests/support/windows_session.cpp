/*
 * Runs the built tool as a Windows child process, in a console shared with the test or without
 * one, and presents such runs to the common scenarios as a Harness. The WindowsSession constructor
 * makes the console and the standard handles, starts the process and, with a launcher, leaves that
 * console again. The test then types through input_, reads the screen through screen_ and takes
 * piped output from outPipe_. finish collects the exit code and the texts, and sets finished_ so
 * that the destructor does not end the process. A process can have only one console, so sessions
 * with a console must not overlap in one test program.
 */
#include "windows_session.h"

// After windows.h, which it needs.
#include <tlhelp32.h>

#include <memory>
#include <stdexcept>

#include "scenarios.h"

namespace {

// The folder of the test programs; kelvaro.exe is built one folder above.
std::string testFolder() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, length);
    // Cuts at the last separator of either kind: "C:\b\tests\t.exe" gives "C:\b\tests".
    return self.substr(0, self.find_last_of("\\/"));
}

std::string quoted(const std::string& arg) {
    // An empty argument needs the quotes too, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    return "\"" + arg + "\"";  // the tests pass no quotes of their own
}

HANDLE createOutput(const std::string& path) {
    // The tool receives the handle only if it is marked inheritable here. The sharing flags let
    // the test read the file while the tool still has it open.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + path);
    return file;
}

HANDLE openNullDevice() {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    // Opened for reading and writing, so one function serves standard input as well as the two
    // outputs.
    HANDLE null = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inheritable, OPEN_EXISTING, 0, nullptr);
    if (null == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open NUL");
    return null;
}

std::wstring wide(const std::string& utf8) {
    // UTF-16 never needs more units than UTF-8 has bytes, so this is room enough, with one more
    // for the closing zero. A two-byte letter gets 3 units, the call returns 2 with the zero, and
    // the text is cut to 1.
    std::wstring text(utf8.size() + 1, L'\0');
    int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, text.data(), static_cast<int>(text.size()));
    text.resize(length > 0 ? static_cast<size_t>(length) - 1 : 0);
    return text;
}

// Lets Ctrl-C and Ctrl-Break sent to the console pass over the test, which shares it.
BOOL WINAPI passOverInterrupts(DWORD event) {
    // TRUE says the event is dealt with, so the default handler, which would end the test, is not
    // reached. Other events go on to it.
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? TRUE : FALSE;
}

}  // namespace

std::string builtTool() {
    return testFolder() + "\\..\\kelvaro.exe";
}

KEY_EVENT_RECORD keyDown(WORD virtualKey, WORD scanCode, wchar_t character, DWORD controlState) {
    KEY_EVENT_RECORD key{};
    key.bKeyDown = TRUE;
    // A repeat count of one makes the record stand for a single press.
    key.wRepeatCount = 1;
    key.wVirtualKeyCode = virtualKey;
    key.wVirtualScanCode = scanCode;
    key.uChar.UnicodeChar = character;
    key.dwControlKeyState = controlState;
    return key;
}

// Takes the record by value, so the caller's key-down stays as it was.
KEY_EVENT_RECORD keyUp(KEY_EVENT_RECORD down) {
    down.bKeyDown = FALSE;
    return down;
}

std::vector<KEY_EVENT_RECORD> typed(const std::wstring& text) {
    std::vector<KEY_EVENT_RECORD> events;
    for (wchar_t character : text) {
        // For letters and digits the virtual key code equals the capital character's own code, so
        // 'a' gives 0x41. For other characters the code is only nominal, and the text travels in
        // UnicodeChar.
        KEY_EVENT_RECORD down = keyDown(static_cast<WORD>(towupper(character)), 0, character);
        events.push_back(down);
        events.push_back(keyUp(down));
    }
    return events;
}

WindowsSession::WindowsSession(const std::string& folder, const std::vector<std::string>& args,
                               const WindowsOptions& options) {
    outPath_ = scratch_.file("stdout");
    // With one file both paths are the same, so finish returns the joined text as out and as err.
    errPath_ = options.streams == WindowsStreams::kOneFile ? outPath_ : scratch_.file("stderr");

    std::string commandLine = quoted(builtTool());
    // A launcher gets the name of an event that says the test has left the console.
    std::string left = "kelvaro-test-left-" + std::to_string(GetCurrentProcessId());
    if (options.launcher != nullptr) {
        // The launcher's own arguments come first, then the tool's quoted path, then the tool's
        // arguments from the loop below.
        commandLine = quoted(testFolder() + "\\" + options.launcher) + " --after " + left +
                      (options.hidden ? " --hidden" : "") + (options.launcherGoes ? " --gone " : " ") +
                      commandLine;
    }
    for (const std::string& arg : args) commandLine += " " + quoted(arg);

    if (options.console) {
        // A fresh console for this run, shared with the tool, so that the test
        // can type into it and read its mode, even before the tool starts.
        // Wine's console host, starting beside a loaded machine's other
        // suites, now and then refuses the first try.
        FreeConsole();
        bool allocated = AllocConsole() != FALSE;
        // Up to 20 tries in all, with 1.9 seconds of sleep between them at most.
        for (int tries = 1; !allocated && tries < 20; ++tries) {
            Sleep(100);
            allocated = AllocConsole() != FALSE;
        }
        if (!allocated) throw std::runtime_error("cannot make a console");
        // CONIN$ reaches the console even when the test's own standard input is redirected. This
        // handle is not inheritable; screen_ is, because the tool may get it as its output.
        input_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
        GetConsoleMode(input_, &initialMode_);
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        screen_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inheritable, OPEN_EXISTING, 0, nullptr);
        // Set before any key is typed and before the tool starts, so the tool finds the code page
        // already in place.
        if (options.codePage != 0) {
            SetConsoleOutputCP(options.codePage);
            SetConsoleCP(options.codePage);
        }
        // The console's input buffer keeps these events until the tool reads them.
        if (!options.typeAhead.empty()) type(options.typeAhead);
    }
    HANDLE in = nullptr, out = nullptr, err = nullptr;  // the handles to close once the tool has them
    switch (options.streams) {
    case WindowsStreams::kSeparateFiles:
        out = createOutput(outPath_);
        err = createOutput(errPath_);
        break;
    case WindowsStreams::kOneFile: out = err = createOutput(outPath_); break;
    // out and err stay null for this case and the next. For the console, screen_ is put in when
    // the start-up record is filled, which keeps it out of the loop that closes handles.
    case WindowsStreams::kConsole: break;
    case WindowsStreams::kNoHandles: break;
    case WindowsStreams::kNullDevice:
        in = openNullDevice();
        out = openNullDevice();
        err = openNullDevice();
        break;
    case WindowsStreams::kStdoutToPipe: {
        // A pipe of the least size, so that every write waits until the test reads it.
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        if (!CreatePipe(&outPipe_, &out, &inheritable, 1)) throw std::runtime_error("cannot make a pipe");
        // The reading end is taken out of inheritance, or the tool would hold a reader of its own
        // pipe.
        SetHandleInformation(outPipe_, HANDLE_FLAG_INHERIT, 0);
        err = createOutput(errPath_);
        break;
    }
    case WindowsStreams::kStderrToPipe: {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        if (!CreatePipe(&outPipe_, &err, &inheritable, 1)) throw std::runtime_error("cannot make a pipe");
        SetHandleInformation(outPipe_, HANDLE_FLAG_INHERIT, 0);
        out = createOutput(outPath_);
        // A session has one pipe, shared by this case and the one above; this flag tells finish
        // and errorsSoFar which stream it carries.
        errorsToPipe_ = true;
        break;
    }
    }

    // OPEN_ALWAYS keeps an existing file's contents, unlike createOutput, which empties it. The
    // access is the caller's choice, so a handle that refuses writes can be made as well.
    auto into = [](const std::string& path, DWORD access) {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
        return file;
    };
    if (!options.outputFile.empty()) {
        // In the one-file case err is the same handle and still needed, so it must not be closed
        // here.
        if (out != nullptr && out != err) CloseHandle(out);
        out = into(options.outputFile, options.outputAccess);
    }
    if (!options.errorFile.empty()) {
        if (err != nullptr && err != out) CloseHandle(err);
        err = into(options.errorFile, GENERIC_WRITE);
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    bool onConsole = options.streams == WindowsStreams::kConsole;
    startup.hStdInput = in;
    startup.hStdOutput = onConsole ? screen_ : out;
    startup.hStdError = onConsole ? screen_ : err;
    // Without DETACHED_PROCESS the tool shares the test's console; with it, it starts with none.
    DWORD flags = options.console ? 0 : DETACHED_PROCESS;
    std::string directory = folder;
    for (char& c : directory) c = c == '/' ? '\\' : c;
    // Arguments as the tests write them, in UTF-8, reach the tool whole.
    std::wstring wideCommandLine = wide(commandLine);
    // CreateProcessW may write into the command line, so it gets a buffer of its own. TRUE passes
    // on every inheritable handle, which is why those meant for the test alone are not marked so.
    BOOL started = CreateProcessW(nullptr, wideCommandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                                  wide(directory).c_str(), &startup, &process_);
    // The tool has its own copies now. A shared file's handle appears in both out and err, and
    // closing it twice could hit an unrelated handle.
    for (HANDLE handle : {in, out, err == out ? nullptr : err}) {
        if (handle != nullptr) CloseHandle(handle);
    }
    if (!started)
        throw std::runtime_error("cannot start " + commandLine + ": error " + std::to_string(GetLastError()));
    if (options.launcher != nullptr) {
        // The test keeps its handles to the console, and so can type into it.
        HANDLE leftEvent = CreateEventA(nullptr, TRUE, FALSE, left.c_str());
        FreeConsole();
        // Signalled only after FreeConsole, so that whoever waits on it knows the test is off the
        // console. The handle is kept until the destructor, because a named event disappears with
        // its last handle.
        SetEvent(leftEvent);
        leftEvent_ = leftEvent;
    }
    if (options.launcherGoes) {
        // Once the launcher has started the tool and gone, the session is the tool's.
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            throw std::runtime_error("the launcher did not end");
        // The rights asked for are those used later: waiting, reading the exit code and ending the
        // process. The launcher's handle is closed only after this lookup; while it is open,
        // Windows cannot give its process id to another process.
        HANDLE tool = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE,
                                  launchedTool());
        if (tool == nullptr) throw std::runtime_error("cannot follow the tool the launcher started");
        CloseHandle(process_.hProcess);
        // Only the handle changes. dwProcessId stays the launcher's, so launchedTool still finds
        // the tool by its parent.
        process_.hProcess = tool;
    }
}

WindowsSession::~WindowsSession() {
    // Without finish the tool may still be running, waiting for a key, and would outlive the test.
    if (!finished_) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    if (input_ != INVALID_HANDLE_VALUE) {
        CloseHandle(input_);
        CloseHandle(screen_);
        // Leaves the console, so that the next session can make its own.
        FreeConsole();
    }
    if (outPipe_ != INVALID_HANDLE_VALUE) CloseHandle(outPipe_);
    if (leftEvent_ != nullptr) CloseHandle(leftEvent_);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

DWORD WindowsSession::launchedTool() const {
    DWORD tool = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    // Process32First fails unless the size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && tool == 0;
         more = Process32Next(snapshot, &entry)) {
        // Takes the first process whose parent is the one started here; the result stays 0 when
        // there is none.
        if (entry.th32ParentProcessID == process_.dwProcessId) tool = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return tool;
}

// Works only while the test has no console, since AttachConsole fails otherwise. The constructor
// leaves the console when there is a launcher.
void WindowsSession::joinTheToolsConsole() {
    // The tool is the launcher's child.
    DWORD tool = launchedTool();
    if (tool == 0 || !AttachConsole(tool)) {
        throw std::runtime_error("cannot join the console of the tool " + std::to_string(tool) + ": error " +
                                 std::to_string(GetLastError()));
    }
}

DWORD WindowsSession::pendingInput() const {
    DWORD pending = 0;
    // Counts unread records of any kind, so one key pressed and released counts as two.
    GetNumberOfConsoleInputEvents(input_, &pending);
    return pending;
}

DWORD WindowsSession::consoleMode() const {
    DWORD mode = 0;
    // The mode belongs to the console's input and not to a process, so this shows what the tool
    // has set.
    GetConsoleMode(input_, &mode);
    return mode;
}

std::wstring WindowsSession::screen() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen_, &info);
    std::wstring text;
    // Goes through the whole buffer, not just the visible window.
    for (SHORT row = 0; row < info.dwSize.Y; ++row) {
        std::wstring cells(static_cast<size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen_, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, row},
                                    &read);
        cells.resize(read);
        // For "ab   " the last character that is not a space is at 1, so erasing starts at 2. In a
        // blank row nothing is found, npos plus one wraps to 0 and the whole row goes, leaving an
        // empty line.
        cells.erase(cells.find_last_not_of(L' ') + 1);
        text += cells + L"\n";
    }
    return text;
}

bool WindowsSession::waitForKeyWait(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 5) {
        if ((consoleMode() & ENABLE_LINE_INPUT) == 0) return true;
        // Serves both as the 5 ms pause between looks and as the check for the tool's end.
        if (WaitForSingleObject(process_.hProcess, 5) == WAIT_OBJECT_0) return false;
    }
    return false;
}

void WindowsSession::type(const std::vector<KEY_EVENT_RECORD>& events) {
    std::vector<INPUT_RECORD> records;
    for (const KEY_EVENT_RECORD& event : events) {
        INPUT_RECORD record{};
        record.EventType = KEY_EVENT;
        record.Event.KeyEvent = event;
        records.push_back(record);
    }
    DWORD written = 0;
    // All records go in with one call, so the tool finds them together, as one burst. Fewer
    // written than given counts as a failure.
    if (!WriteConsoleInputW(input_, records.data(), static_cast<DWORD>(records.size()), &written) ||
        written != records.size()) {
        throw std::runtime_error("cannot type into the console");
    }
}

void WindowsSession::press(const std::vector<KEY_EVENT_RECORD>& downs) {
    std::vector<KEY_EVENT_RECORD> events;
    for (const KEY_EVENT_RECORD& down : downs) {
        // Each key is released before the next goes down: A and B become A down, A up, B down, B
        // up. Use type directly for another order.
        events.push_back(down);
        events.push_back(keyUp(down));
    }
    type(events);
}

bool WindowsSession::runningAfter(int ms) {
    // A timeout here is the good case: the process has not ended within ms. If it ends sooner, the
    // wait returns early with false.
    return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(ms)) == WAIT_TIMEOUT;
}

std::string WindowsSession::errorsSoFar() const {
    // With a pipe this holds only what readOutput has taken so far, not what still waits in the
    // pipe.
    return errorsToPipe_ ? readFromPipe_ : readText(errPath_);
}

bool WindowsSession::waitForOutputWrite(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 5) {
        DWORD waiting = 0;
        // Peeking leaves the bytes in the pipe, so the tool's write is seen without being let
        // through.
        if (PeekNamedPipe(outPipe_, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) return true;
        if (WaitForSingleObject(process_.hProcess, 5) == WAIT_OBJECT_0) return false;
    }
    return false;
}

// Waits until that many bytes have come, in parts of up to 4096: 5000 takes 4096 and then 904. It
// returns early, keeping what it has, once the writing end is closed and the pipe is empty.
void WindowsSession::readOutput(size_t bytes) {
    char buffer[4096];
    while (bytes > 0) {
        DWORD got = 0;
        DWORD part = bytes < sizeof buffer ? static_cast<DWORD>(bytes) : sizeof buffer;
        if (!ReadFile(outPipe_, buffer, part, &got, nullptr) || got == 0) return;
        readFromPipe_.append(buffer, got);
        bytes -= got;
    }
}

void WindowsSession::sendConsoleEvent(DWORD event) {
    // Group 0 below means every process on the console, the test among them, so the handler has to
    // be in place before the event is sent.
    SetConsoleCtrlHandler(passOverInterrupts, TRUE);
    if (!GenerateConsoleCtrlEvent(event, 0)) throw std::runtime_error("cannot send the console event");
}

WindowsResult WindowsSession::finish(int timeoutMs) {
    WindowsResult result;
    if (outPipe_ != INVALID_HANDLE_VALUE) {
        // Everything the tool writes until it ends, read as it comes.
        ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
        for (bool ended = false; !ended && GetTickCount64() < end;) {
            // The end is checked before the pipe is emptied. In the pass that finds the tool
            // ended, the loop below therefore still collects its last bytes.
            ended = WaitForSingleObject(process_.hProcess, 5) == WAIT_OBJECT_0;
            DWORD waiting = 0;
            while (PeekNamedPipe(outPipe_, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0)
                readOutput(waiting);
        }
    }
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) {
        result.timedOut = true;
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    // Set on both paths, after a normal end and after a forced one, so that the destructor does
    // not end the process again.
    finished_ = true;
    DWORD exitCode = 0;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    result.exitStatus = static_cast<int>(exitCode);
    // The pipe's text belongs to one stream only; the other is read from its file.
    result.out = outPipe_ != INVALID_HANDLE_VALUE && !errorsToPipe_ ? readFromPipe_ : readText(outPath_);
    result.err = errorsToPipe_ ? readFromPipe_ : readText(errPath_);
    return result;
}

WindowsResult runWindowsTool(const std::string& folder, const std::vector<std::string>& args,
                             const WindowsOptions& options) {
    WindowsSession tool(folder, args, options);
    // Without a console there is no input mode to watch and nowhere to type. If the tool ends
    // without asking, waitForKeyWait is false and no key is pressed.
    if (options.console && tool.waitForKeyWait()) tool.press({keyDown('Y', 21, L'y')});
    return tool.finish();
}

namespace {

// The tool in a console of its own, its standard handles as the output asks.
WindowsOptions optionsFor(const std::string& folder, Output output) {
    WindowsOptions options;
    if (output == Output::kOneFile) options.streams = WindowsStreams::kOneFile;
    if (output == Output::kUnwritableReport) {
        options.outputFile = folder + "/report.txt";
        // A handle opened only for reading refuses the report's writes with ERROR_ACCESS_DENIED,
        // the code that unwritableReportCode gives.
        options.outputAccess = GENERIC_READ;
    }
    // The constructor opens this file without emptying it, so the database is still whole when the
    // tool starts.
    if (output == Output::kIntoTheFile) options.outputFile = folder + "/MONSTERS.DBS";
    if (output == Output::kReportHeld) options.streams = WindowsStreams::kStdoutToPipe;
    return options;
}

// The pipe of kStdoutToPipe holds nothing unread, so that the report waits
// on its first write until finish reads it.
class StartedInAConsole : public StartedRun {
public:
    StartedInAConsole(const std::string& folder, const std::vector<std::string>& args, Output output)
        : tool_(folder, args, optionsFor(folder, output)) {}
    bool waitForTheQuestion() override { return tool_.waitForKeyWait(); }
    void answerYes() override { tool_.press({keyDown('Y', 21, L'y')}); }
    bool waitForTheHeldReport() override { return tool_.waitForOutputWrite(); }
    void letTheReportGo() override {}
    bool runningAfter(int ms) override { return tool_.runningAfter(ms); }
    RunResult finish() override { return tool_.finish(); }

private:
    WindowsSession tool_;
};

// Holds no state: each call builds its options and session afresh. A run from start lives as long
// as the pointer returned, and dropping that before finish ends the tool.
class ConsoleHarness : public Harness {
public:
    RunResult run(const std::string& folder, const std::vector<std::string>& args,
                  Output output) const override {
        return runWindowsTool(folder, args, optionsFor(folder, output));
    }
    std::unique_ptr<StartedRun> start(const std::string& folder, const std::vector<std::string>& args,
                                      Output output) const override {
        return std::make_unique<StartedInAConsole>(folder, args, output);
    }
    int unwritableReportCode() const override { return ERROR_ACCESS_DENIED; }
};

}  // namespace

const Harness& platformHarness() {
    // Made at the first call and kept until the program ends, so the reference stays valid for
    // every scenario.
    static const ConsoleHarness harness;
    return harness;
}
