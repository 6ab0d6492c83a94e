// A stand-in for Explorer, or for any launcher, built as explorer.exe and as
// launcher.exe: starts the command line it is given in a console that the
// program then has to itself, as Explorer gives a double-clicked program a
// console window of its own, and ends with that program's exit code.
// Usage: explorer.exe --after EVENT [--hidden] [--gone] COMMAND...
// The console is the test's, which the test leaves, setting EVENT, before
// the program runs; --hidden starts it hidden, as a scheduled task may;
// --gone ends at once once the program runs, with 0, as a .bat that starts
// it with `start` does.
#include <windows.h>

#include <cstring>

namespace {

// The rest of the command line after its first word, which may be quoted.
char* afterFirstWord(char* line) {
    bool quoted = *line == '"';
    for (++line; *line != '\0' && (quoted ? *line != '"' : *line != ' '); ++line) {
    }
    if (quoted && *line == '"') ++line;
    while (*line == ' ') ++line;
    return line;
}

}  // namespace

int main() {
    char* rest = afterFirstWord(GetCommandLineA());
    if (std::strncmp(rest, "--after ", 8) != 0) return 96;
    rest = afterFirstWord(rest);
    char event[64] = {};
    std::size_t length = std::strcspn(rest, " ");
    std::memcpy(event, rest, length < sizeof event - 1 ? length : sizeof event - 1);
    rest = afterFirstWord(rest);
    bool hidden = std::strncmp(rest, "--hidden ", 9) == 0;
    if (hidden) rest = afterFirstWord(rest);
    bool gone = std::strncmp(rest, "--gone ", 7) == 0;
    if (gone) rest = afterFirstWord(rest);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES | (hidden ? STARTF_USESHOWWINDOW : 0);
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, rest, nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &started))
        return 98;
    // Once the test has left the console, the program is the only one on it.
    HANDLE left = OpenEventA(SYNCHRONIZE, FALSE, event);
    if (left == nullptr || WaitForSingleObject(left, 10000) != WAIT_OBJECT_0) return 95;
    FreeConsole();
    ResumeThread(started.hThread);
    if (gone) return 0;
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 97;
    GetExitCodeProcess(started.hProcess, &exitCode);
    return static_cast<int>(exitCode);
}
