// A stand-in for Explorer, built as explorer.exe: starts the command line it
// is given, sharing its console and its standard handles, as Explorer starts
// a double-clicked program, and ends with that program's exit code.
#include <windows.h>

int main() {
    // The command line after our own name, which may be quoted.
    char* rest = GetCommandLineA();
    bool quoted = *rest == '"';
    for (++rest; *rest != '\0' && (quoted ? *rest != '"' : *rest != ' '); ++rest) {
    }
    if (quoted && *rest == '"') ++rest;
    while (*rest == ' ') ++rest;

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, rest, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        return 98;
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 97;
    GetExitCodeProcess(started.hProcess, &exitCode);
    return static_cast<int>(exitCode);
}
