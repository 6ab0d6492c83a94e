// Runs the built tool as a user would: in a folder of its own, with a
// pseudo-terminal as its controlling terminal, standard output and error
// captured separately, in one file, or on the terminal, every wait bounded.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

#include "files.h"
#include "run_result.h"

// Where the tool's two output streams go.
enum class Streams {
    kSeparateFiles,     // stdout and stderr each to a file of its own
    kOneFile,           // both to one file, as `>out 2>&1` does
    kStdoutOnTerminal,  // stdout to the terminal, stderr to a file
    kStderrOnTerminal,  // stderr to the terminal, stdout to a file
    kBothOnTerminal,    // both to the terminal, as at an interactive shell
    kStdoutToPipe,      // stdout to a pipe that the test reads, stderr to a file
};

// A standard descriptor pointed at a file, as the shell's `>`, `>>` or `<>` would.
struct Redirection {
    int descriptor;
    std::string path;
    int flags;  // for open, such as O_WRONLY | O_CREAT | O_TRUNC
};

struct ToolOptions {
    Streams streams = Streams::kSeparateFiles;
    bool controllingTerminal = true;    // false: a new session with no terminal, stdin /dev/null
    std::string stdinPipe;              // when set, stdin is a pipe holding these bytes
    bool unprivileged = false;          // run as an ordinary user when started as root
    long fileSizeLimit = -1;            // RLIMIT_FSIZE for the tool, as `ulimit -f` sets it
    long openFileLimit = -1;            // RLIMIT_NOFILE for the tool, as `ulimit -n` sets it
    bool ignoreHangup = false;          // start it with SIGHUP ignored, as nohup does
    std::string typeAhead;              // typed at the terminal before the tool starts
    std::string argv0 = "kelvaro";      // the name it is started by, as a shell passes what was typed
    std::vector<std::string> launcher;  // a command to run the tool through, such as strace
    std::string locale = "C";           // LC_ALL for the tool, whatever the tests run under; none when empty
    std::vector<std::string> environment;  // NAME=value settings for the tool, over the tests' own
    std::vector<int> closedStreams;        // standard descriptors closed, as `>&-` closes them
    std::vector<int> nullStreams;          // standard descriptors on /dev/null, as `>/dev/null` puts them
    int outputPipeSize = 0;                // with kStdoutToPipe: the pipe's capacity, when set
    bool nonBlockingOutput = false;  // with kStdoutToPipe: the pipe set not to block, as some readers set it
    std::vector<Redirection> redirections;  // after the streams above
};

// A run as every platform has it, and what a terminal shows of it.
struct ToolResult : RunResult {
    int signal = 0;        // the signal that ended it, if one did
    std::string terminal;  // every byte that reached the terminal
};

class ToolProcess {
public:
    ToolProcess(const std::string& folder, const std::vector<std::string>& args,
                const ToolOptions& options = {});
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // Waits until the tool reads the terminal a key at a time (canonical mode
    // off), which it does only while it waits for an answer.
    bool waitForKeyWait(int timeoutMs = 5000);
    // Types bytes at the terminal.
    void type(const std::string& keys);
    // Waits until the tool has read all that was typed and a burst's time has
    // passed, and tells whether it still waits for a key, as it does after a
    // key that answers nothing.
    bool keyIgnored(int timeoutMs = 5000);
    // What the tool has written so far to standard output, when that is a file.
    std::string outputSoFar() const;
    // True if the tool is still running after ms milliseconds.
    bool runningAfter(int ms);
    void sendSignal(int signal);
    // The process started: the tool itself, or the launcher it runs under.
    pid_t pid() const { return pid_; }
    // Closes the terminal's far end, as when a terminal window is closed.
    void hangUp();
    // The terminal's device, and what input is waiting on it, taken as
    // another reader of the terminal would take it, such as a pager.
    std::string terminalPath() const;
    std::string takeTerminalInput(int timeoutMs);
    // Closes the reading end of the pipe on standard output, as a reader that
    // stops early does.
    void closeOutputPipe();
    // Stops or goes on reading the pipe on standard output, as a slow reader
    // would; while it is not read, the tool's writes to it wait once it is full.
    void readOutputPipe(bool reading);
    // True once the pipe on standard output is full, within timeoutMs.
    bool waitForFullOutputPipe(int timeoutMs = 5000);
    // The terminal's settings now, and as they were before the tool started.
    termios terminalSettings() const;
    const termios& initialSettings() const { return initial_; }
    // Waits for the tool to end (killing it after timeoutMs) and collects its output.
    ToolResult finish(int timeoutMs = 10000);

private:
    void pump(int ms);
    bool reap(int options);

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;
    int outPipe_ = -1;  // the reading end, with kStdoutToPipe
    termios initial_{};
    std::string outPath_, errPath_, scratch_;
    ToolResult result_;
    bool exited_ = false;
    bool outToPipe_ = false;
    bool readingPipe_ = true;
};

// The path of the tool as built.
std::string builtTool();

// Runs the tool under strace with the arguments given, its trace written
// to tracePath. LeakSanitizer cannot work under ptrace, so a sanitizer
// build checks for leaks in every other run but these.
void underStrace(ToolOptions& options, const std::string& tracePath,
                 const std::vector<std::string>& arguments);

// Waits, while the tool runs, until strace says in the trace that a call's
// injected delay has begun, as it writes "(DELAYED)" then; false if it does not.
bool waitForTheDelay(ToolProcess& tool, const std::string& tracePath, int timeoutMs = 5000);

// The process whose parent is the one given, such as the tool under a
// launcher, or -1.
pid_t childOf(pid_t parent);

// Runs the tool to its end, answering Y if it asks.
ToolResult runTool(const std::string& folder, const std::vector<std::string>& args,
                   const ToolOptions& options = {});
