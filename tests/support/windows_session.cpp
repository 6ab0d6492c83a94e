#include "windows_session.h"

#include <stdexcept>

namespace {

// The folder of the test programs; kelvaro.exe is built one folder above.
std::string testFolder() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, length);
    return self.substr(0, self.find_last_of("\\/"));
}

std::string toolPath() {
    return testFolder() + "\\..\\kelvaro.exe";
}

std::string quoted(const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    return "\"" + arg + "\"";  // the tests pass no quotes of their own
}

HANDLE createOutput(const std::string& path) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + path);
    return file;
}

}  // namespace

KEY_EVENT_RECORD keyDown(WORD virtualKey, WORD scanCode, wchar_t character, DWORD controlState) {
    KEY_EVENT_RECORD key{};
    key.bKeyDown = TRUE;
    key.wRepeatCount = 1;
    key.wVirtualKeyCode = virtualKey;
    key.wVirtualScanCode = scanCode;
    key.uChar.UnicodeChar = character;
    key.dwControlKeyState = controlState;
    return key;
}

KEY_EVENT_RECORD keyUp(KEY_EVENT_RECORD down) {
    down.bKeyDown = FALSE;
    return down;
}

WindowsSession::WindowsSession(const std::string& folder, const std::vector<std::string>& args,
                               const WindowsOptions& options) {
    outPath_ = scratch_.file("stdout");
    errPath_ = options.oneFile ? outPath_ : scratch_.file("stderr");

    std::string commandLine = quoted(toolPath());
    if (options.fromExplorer) commandLine = quoted(testFolder() + "\\explorer.exe") + " " + commandLine;
    for (const std::string& arg : args) commandLine += " " + quoted(arg);

    if (options.console) {
        // A fresh console for this run, shared with the tool, so that the test
        // can type into it and read its mode, even before the tool starts.
        FreeConsole();
        if (!AllocConsole()) throw std::runtime_error("cannot make a console");
        input_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
        GetConsoleMode(input_, &initialMode_);
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        screen_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inheritable, OPEN_EXISTING, 0, nullptr);
        if (options.codePage != 0) {
            SetConsoleOutputCP(options.codePage);
            SetConsoleCP(options.codePage);
        }
        if (!options.typeAhead.empty()) type(options.typeAhead);
    }
    HANDLE out = options.streamsOnConsole ? screen_ : createOutput(outPath_);
    HANDLE err = options.streamsOnConsole || options.oneFile ? out : createOutput(errPath_);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = out;
    startup.hStdError = err;
    DWORD flags = options.console ? 0 : DETACHED_PROCESS;
    std::string directory = folder;
    for (char& c : directory) c = c == '/' ? '\\' : c;
    BOOL started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                                  directory.c_str(), &startup, &process_);
    if (!options.streamsOnConsole) {
        CloseHandle(out);
        if (!options.oneFile) CloseHandle(err);
    }
    if (!started) throw std::runtime_error("cannot start " + commandLine);
}

WindowsSession::~WindowsSession() {
    if (!finished_) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    if (input_ != INVALID_HANDLE_VALUE) {
        CloseHandle(input_);
        CloseHandle(screen_);
        FreeConsole();
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

DWORD WindowsSession::consoleMode() const {
    DWORD mode = 0;
    GetConsoleMode(input_, &mode);
    return mode;
}

std::wstring WindowsSession::screen() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen_, &info);
    std::wstring text;
    for (SHORT row = 0; row < info.dwSize.Y; ++row) {
        std::wstring cells(static_cast<size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen_, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, row},
                                    &read);
        cells.resize(read);
        cells.erase(cells.find_last_not_of(L' ') + 1);
        text += cells + L"\n";
    }
    return text;
}

bool WindowsSession::waitForKeyWait(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 5) {
        if ((consoleMode() & ENABLE_LINE_INPUT) == 0) return true;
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
    if (!WriteConsoleInputW(input_, records.data(), static_cast<DWORD>(records.size()), &written) ||
        written != records.size()) {
        throw std::runtime_error("cannot type into the console");
    }
}

void WindowsSession::press(const std::vector<KEY_EVENT_RECORD>& downs) {
    std::vector<KEY_EVENT_RECORD> events;
    for (const KEY_EVENT_RECORD& down : downs) {
        events.push_back(down);
        events.push_back(keyUp(down));
    }
    type(events);
}

bool WindowsSession::runningAfter(int ms) {
    return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(ms)) == WAIT_TIMEOUT;
}

std::string WindowsSession::errorsSoFar() const {
    return readText(errPath_);
}

WindowsResult WindowsSession::finish(int timeoutMs) {
    WindowsResult result;
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) {
        result.timedOut = true;
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    finished_ = true;
    GetExitCodeProcess(process_.hProcess, &result.exitCode);
    result.out = readText(outPath_);
    result.err = readText(errPath_);
    return result;
}

WindowsResult runWindowsTool(const std::string& folder, const std::vector<std::string>& args,
                             const WindowsOptions& options) {
    WindowsSession tool(folder, args, options);
    if (options.console && tool.waitForKeyWait()) tool.press({keyDown('Y', 21, L'y')});
    return tool.finish();
}
