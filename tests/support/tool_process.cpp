/*
 * Starts the built tool in a child process on a new pseudo-terminal, and lets a test type at it,
 * watch it and collect what it wrote. The constructor prepares descriptors, arguments and
 * environment before fork, because the child may do little but system calls until execve.
 * Afterwards the parent keeps both ends of the terminal: master_ to type and to receive output,
 * slave_ to look at the settings and the unread input. Waits on the child alternate pump, which
 * moves output into result_, with reap, which records the exit once. Call finish last, since it
 * ends the run and returns what was gathered.
 */
#include "tool_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace {

// Serves as both the group and the user id that startChild switches to.
constexpr uid_t kNobody = 65534;

// The steady clock keeps the deadlines right when the system's time is set during a run.
long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Reads errno, so it must follow the failed call directly, before another call can change it.
void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Close-on-exec keeps this descriptor out of the tool. The tool gets its stream as a dup2 copy,
// which does not carry the flag.
int openOutput(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create " + path);
    return fd;
}

// Only root can switch to another user, so for anyone else the option changes nothing. The parent
// asks this to choose the binary and environment, and the child asks it again before dropping its
// rights.
bool runsAsNobody(const ToolOptions& options) {
    return options.unprivileged && geteuid() == 0;
}

// A copy of the file that nobody may read and run, wherever the clone is:
// made once, in a folder of this test run's that every user can reach.
std::string reachableCopyOf(const std::string& path) {
    static TempFolder copies;
    static std::map<std::string, std::string> made;
    std::string& copy = made[path];
    if (copy.empty()) {
        // The lookup above has already added an entry for this path, so the size counts it: the
        // first file, say /x/tool, becomes "1-tool". The number keeps apart files of the same name
        // from different folders.
        copy =
            copies.file(std::to_string(made.size()) + "-" + std::filesystem::path(path).filename().string());
        writeBytes(copy, readBytes(path));
        if (chmod(copy.c_str(), 0755) != 0) fail("chmod " + copy);
    }
    return copy;
}

// The sanitizer's suppressions where nobody can read them: else it says it
// cannot, into the output that the test compares.
std::string reachableSanitizerOptions(const std::string& options) {
    constexpr char kKey[] = "suppressions=";
    std::size_t at = options.find(kKey);
    if (at == std::string::npos) return options;
    // sizeof counts the closing zero, hence the minus one. With "suppressions=/a/l.txt:x=1", at is
    // 0, from is 13, end is 21 and path is "/a/l.txt"; the ":x=1" is put back after the copy's
    // path.
    std::size_t from = at + sizeof kKey - 1;
    std::size_t end = options.find(':', from);
    std::string path = options.substr(from, end == std::string::npos ? std::string::npos : end - from);
    return options.substr(0, from) + reachableCopyOf(path) +
           (end == std::string::npos ? "" : options.substr(end));
}

// The tests' environment without its locale settings, with LC_ALL set to the
// locale asked for and the settings given in place of the tests' own.
std::vector<std::string> environmentFor(const ToolOptions& options) {
    std::vector<std::string> settings = options.environment;
    const char* leakOptions = std::getenv("LSAN_OPTIONS");
    if (runsAsNobody(options) && leakOptions != nullptr)
        settings.push_back("LSAN_OPTIONS=" + reachableSanitizerOptions(leakOptions));
    // With an empty locale no LC_ALL is added, while the tests' own LC_ and LANG settings are
    // still dropped below.
    if (!options.locale.empty()) settings.push_back("LC_ALL=" + options.locale);
    auto overridden = [&](const std::string& variable) {
        // rfind with position 0 looks only at the start of the string, so this is a prefix test.
        if (variable.rfind("LC_", 0) == 0 || variable.rfind("LANG=", 0) == 0) return true;
        for (const std::string& setting : settings) {
            // The "=" is part of the prefix compared, so a setting for PATH replaces "PATH=/bin"
            // but leaves "PATHS=/x" alone.
            if (variable.rfind(setting.substr(0, setting.find('=') + 1), 0) == 0) return true;
        }
        return false;
    };
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!overridden(*entry)) environment.push_back(*entry);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// A command's path as the shell finds it.
std::string onPath(const std::string& command) {
    // execve does not search PATH, so the launcher's full path has to be found here. A name that
    // holds a slash is already a path and is taken as it is.
    if (command.find('/') != std::string::npos) return command;
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    // With "/a:/b" the first pass tries "/a/" plus the command and moves start to 3; the second
    // takes end as 5, tries "/b/", and start becomes 6, past the size, which ends the loop.
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + command;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    throw std::runtime_error(command + " is not installed");
}

// The pointers lead into the strings themselves, so the vector passed in must stay alive and
// unchanged until the child has called execve. The null at the end is how execve finds where the
// list stops.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& each : strings) pointers.push_back(each.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child between fork and exec: only async-signal-safe calls, and
// any failure ends the child with status 127.
[[noreturn]] void startChild(const std::string& folder, const std::string& binary, char* const* argv,
                             char* const* envp, const ToolOptions& options, int slave, int inFd, int outFd,
                             int errFd) {
    // A new session has no controlling terminal, which is what lets the next line claim the
    // pseudo-terminal as one. Without controllingTerminal the tool is left with none.
    if (setsid() < 0) _exit(127);
    if (options.controllingTerminal && ioctl(slave, TIOCSCTTY, 0) < 0) _exit(127);
    if (dup2(inFd, 0) < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(127);
    // These steps build on each other: null streams replace the streams set above, and
    // redirections then replace either.
    for (int descriptor : options.nullStreams) {
        int null = open("/dev/null", O_RDWR);
        if (null < 0 || dup2(null, descriptor) < 0) _exit(127);
        close(null);
    }
    // The paths are opened before the chdir below, so a relative one counts from the tests' own
    // folder and not from the tool's.
    for (const Redirection& redirection : options.redirections) {
        int file = open(redirection.path.c_str(), redirection.flags, 0644);
        if (file < 0 || dup2(file, redirection.descriptor) < 0) _exit(127);
        close(file);
    }
    // Closing comes after the opens above, because open takes the lowest free number and would
    // otherwise land in the gap.
    for (int descriptor : options.closedStreams) close(descriptor);
    if (chdir(folder.c_str()) < 0) _exit(127);
    if (options.fileSizeLimit >= 0) {
        // Soft and hard limit are set alike, so that an ordinary process cannot raise its limit
        // again.
        rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) < 0) _exit(127);
    }
    if (options.openFileLimit >= 0) {
        // So that the limit counts the tool's own files, not what the test runner left open.
        for (int descriptor = STDERR_FILENO + 1; descriptor < 1024; ++descriptor) close(descriptor);
        rlimit limit{static_cast<rlim_t>(options.openFileLimit), static_cast<rlim_t>(options.openFileLimit)};
        if (setrlimit(RLIMIT_NOFILE, &limit) < 0) _exit(127);
    }
    // An ignored signal stays ignored across execve, whereas a handler would be reset to the
    // default.
    if (options.ignoreHangup) signal(SIGHUP, SIG_IGN);
    if (runsAsNobody(options)) {
        // The user id goes last: once it is given up, the process may no longer change its groups.
        // The whole step follows the opens and the chdir, which thus still run with root's rights.
        if (setgroups(0, nullptr) < 0 || setgid(kNobody) < 0 || setuid(kNobody) < 0) _exit(127);
    }
    execve(binary.c_str(), argv, envp);
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the test program.
    _exit(127);
}

// The test that starts the tool, as scripts/coverage names it.
std::string currentTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // There is no current test while code runs outside of one, such as a global set-up.
    return test == nullptr ? "outside" : std::string(test->test_suite_name()) + '.' + test->name();
}

// Where scripts/coverage counts the starts: a line for each, naming its test.
void countTheStart() {
    const char* count = std::getenv("KELVARO_TEST_STARTS");
    // Opened to append, so earlier lines stay. The stream is a temporary, flushed and closed at
    // the end of the statement.
    if (count != nullptr) std::ofstream(count, std::ios::app) << currentTest() << '\n';
}

// Under scripts/coverage, each start keeps its branch counts in a folder of
// its own, named by its test, so that a run whose counts cannot be written,
// as under a file size limit, spoils no other run's.
std::vector<std::string> countsOfTheStart() {
    const char* counts = std::getenv("KELVARO_TEST_COUNTS");
    if (counts == nullptr) return {};
    static int starts = 0;
    std::string test = currentTest();
    // A parameterised test has a slash in its name, which would make a subfolder: "Suite.name/0"
    // becomes "Suite.name_0".
    std::replace(test.begin(), test.end(), '/', '_');
    // The process id keeps test programs apart and the counter keeps apart the starts within one,
    // so the first start of that test in process 4711 ends in "Suite.name_0-4711-1".
    return {"GCOV_PREFIX=" + std::string(counts) + "/" + test + "-" + std::to_string(getpid()) + "-" +
            std::to_string(++starts)};
}

}  // namespace

// Failures up to and including fork throw. A failure in the child shows up later, as exit status
// 127 in the result.
ToolProcess::ToolProcess(const std::string& folder, const std::vector<std::string>& args,
                         const ToolOptions& options) {
    countTheStart();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) fail("mkdtemp");
    scratch_ = pattern;
    outPath_ = scratch_ + "/stdout";
    errPath_ = scratch_ + "/stderr";

    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) < 0) fail("openpty");
    // If the tool or a launcher kept a copy of master_, closing it in hangUp would not hang up the
    // terminal.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // An ordinary interactive terminal, but with output processing off, so
    // that the bytes the tool writes arrive exactly as written.
    tcgetattr(slave_, &initial_);
    // With OPOST on, the terminal would turn each "\n" into "\r\n".
    initial_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave_, TCSANOW, &initial_);
    // Read back, so that initialSettings compares with what the terminal really took on.
    tcgetattr(slave_, &initial_);

    Streams streams = options.streams;
    bool outOnTerminal = streams == Streams::kStdoutOnTerminal || streams == Streams::kBothOnTerminal;
    bool errOnTerminal = streams == Streams::kStderrOnTerminal || streams == Streams::kBothOnTerminal;
    int outFd = -1;
    if (streams == Streams::kStdoutToPipe) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) < 0) fail("pipe");
        outPipe_ = ends[0];
        outFd = ends[1];
        outToPipe_ = true;
        if (options.outputPipeSize > 0 && fcntl(outFd, F_SETPIPE_SZ, options.outputPipeSize) < 0)
            fail("F_SETPIPE_SZ");
        // The flag belongs to the writing end's open description, which the child shares through
        // dup2; the test's reading end still blocks.
        if (options.nonBlockingOutput) fcntl(outFd, F_SETFL, fcntl(outFd, F_GETFL) | O_NONBLOCK);
    } else if (outOnTerminal) {
        outFd = slave_;
    } else {
        outFd = openOutput(outPath_);
    }
    int errFd = errOnTerminal ? slave_ : openOutput(errPath_);
    // Both streams share one open description and so one file position; two separate opens would
    // overwrite each other. The file kept is the one at errPath_, so finish returns the joined
    // text in err.
    if (streams == Streams::kOneFile) {
        close(outFd);
        outFd = errFd;
    }
    int inFd = slave_;
    int pipeWrite = -1;
    // A pipe for standard input wins over the /dev/null that a run without a terminal otherwise
    // gets.
    if (!options.stdinPipe.empty()) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) < 0) fail("pipe");
        inFd = ends[0];
        pipeWrite = ends[1];
    } else if (!options.controllingTerminal) {
        inFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }

    // The terminal's input queue holds these bytes until the tool reads them, so they can be typed
    // before it exists.
    if (!options.typeAhead.empty()) type(options.typeAhead);
    std::string binary = runsAsNobody(options) ? reachableCopyOf(builtTool()) : builtTool();
    std::vector<std::string> argStrings = {options.argv0};
    // Under a launcher argv0 is not used, and the tool's path becomes an argument: launcher
    // {"strace", "-o", "t"} with args {"50"} runs strace -o t, then the tool's path, then 50.
    if (!options.launcher.empty()) {
        argStrings = options.launcher;
        argStrings.push_back(binary);
        binary = onPath(options.launcher[0]);
    }
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> environment = environmentFor(options);
    for (const std::string& setting : countsOfTheStart()) environment.push_back(setting);
    std::vector<char*> argv = pointersTo(argStrings), envp = pointersTo(environment);
    pid_ = fork();
    if (pid_ < 0) fail("fork");
    if (pid_ == 0) startChild(folder, binary, argv.data(), envp.data(), options, slave_, inFd, outFd, errFd);

    // Written after fork, when the child holds the reading end. Closing the end then lets the tool
    // see the end of its input after these bytes.
    if (pipeWrite >= 0) {
        if (write(pipeWrite, options.stdinPipe.data(), options.stdinPipe.size()) < 0) fail("pipe write");
        close(pipeWrite);
    }
    // The child has its own copies by now. slave_ stays open for the checks on settings and unread
    // input, and errFd is compared with outFd so that one shared file is not closed twice.
    if (inFd != slave_) close(inFd);
    if (outFd != slave_) close(outFd);
    if (errFd != outFd && errFd != slave_) close(errFd);
}

ToolProcess::~ToolProcess() {
    // Once the child has been reaped its process id may belong to another process, so it must not
    // be signalled.
    if (!exited_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    if (outPipe_ >= 0) close(outPipe_);
    // The error code form does not throw for a failed removal, which matters in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

// Waits at most ms for output, then takes up to 4096 bytes from each source that has some. Callers
// loop over it both as their pause and to keep the tool from blocking on a full terminal or pipe.
void ToolProcess::pump(int ms) {
    // A closed descriptor is -1, which poll passes over.
    pollfd sources[2] = {{master_, POLLIN, 0}, {readingPipe_ ? outPipe_ : -1, POLLIN, 0}};
    std::string* into[2] = {&result_.terminal, &result_.out};
    if (poll(sources, 2, ms) <= 0) return;
    for (int i = 0; i < 2; ++i) {
        if ((sources[i].revents & POLLIN) == 0) continue;
        char buffer[4096];
        ssize_t got = read(sources[i].fd, buffer, sizeof buffer);
        if (got > 0) into[i]->append(buffer, static_cast<size_t>(got));
    }
}

// Takes waitpid's options: WNOHANG to look, 0 to wait for the end. After the first success it
// answers from exited_, since a child can be waited for only once.
bool ToolProcess::reap(int options) {
    if (exited_) return true;
    int status = 0;
    if (waitpid(pid_, &status, options) != pid_) return false;
    exited_ = true;
    if (WIFEXITED(status)) result_.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result_.signal = WTERMSIG(status);
    return true;
}

// Both ends see the same terminal settings, so the tool's switch to key mode shows on slave_.
// False means that it ended or that the time ran out.
bool ToolProcess::waitForKeyWait(int timeoutMs) {
    for (long long end = nowMs() + timeoutMs; nowMs() < end;) {
        termios now = terminalSettings();
        if ((now.c_lflag & ICANON) == 0) return true;
        if (reap(WNOHANG)) return false;
        pump(2);
    }
    return false;
}

bool ToolProcess::keyIgnored(int timeoutMs) {
    for (long long end = nowMs() + timeoutMs; nowMs() < end; pump(2)) {
        int unread = 0;
        // Nothing unread on the terminal's input side means that the tool has taken the typed
        // keys.
        if (ioctl(slave_, FIONREAD, &unread) == 0 && unread == 0) {
            // Past the 50 ms within which the tool takes keys as one burst,
            // so that the next key comes alone; an answer would have ended
            // the key mode by then.
            constexpr int kPastABurstMs = 100;
            return runningAfter(kPastABurstMs) && (terminalSettings().c_lflag & ICANON) == 0;
        }
        if (reap(WNOHANG)) return false;
    }
    return false;
}

void ToolProcess::type(const std::string& keys) {
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) fail("type");
}

std::string ToolProcess::outputSoFar() const {
    return readText(outPath_);
}

bool ToolProcess::runningAfter(int ms) {
    for (long long end = nowMs() + ms; nowMs() < end;) {
        if (reap(WNOHANG)) return false;
        pump(5);
    }
    // Catches an exit during the last pump.
    return !reap(WNOHANG);
}

// Under a launcher this reaches the launcher; childOf finds the tool itself.
void ToolProcess::sendSignal(int signal) {
    kill(pid_, signal);
}

void ToolProcess::hangUp() {
    close(master_);
    // The -1 makes pump and the destructor pass over the closed end.
    master_ = -1;
}

std::string ToolProcess::terminalPath() const {
    const char* name = ttyname(slave_);
    return name != nullptr ? name : "";
}

std::string ToolProcess::takeTerminalInput(int timeoutMs) {
    std::string taken;
    pollfd input{slave_, POLLIN, 0};
    // Only the first poll waits. Once something has arrived, later ones take just what is already
    // there.
    while (poll(&input, 1, taken.empty() ? timeoutMs : 0) > 0) {
        char bytes[64];
        ssize_t got = read(slave_, bytes, sizeof bytes);
        if (got <= 0) break;
        taken.append(bytes, static_cast<size_t>(got));
    }
    return taken;
}

void ToolProcess::closeOutputPipe() {
    close(outPipe_);
    // With no reader left, the tool's next write to the pipe raises SIGPIPE or fails with EPIPE.
    outPipe_ = -1;
}

void ToolProcess::readOutputPipe(bool reading) {
    readingPipe_ = reading;
}

// Call readOutputPipe(false) first, or pump would empty the pipe while this waits for it to fill.
// The capacity is asked of the system, which may round up the size requested.
bool ToolProcess::waitForFullOutputPipe(int timeoutMs) {
    int capacity = fcntl(outPipe_, F_GETPIPE_SZ);
    for (long long end = nowMs() + timeoutMs; nowMs() < end;) {
        int held = 0;
        if (ioctl(outPipe_, FIONREAD, &held) == 0 && held >= capacity) return true;
        if (reap(WNOHANG)) return false;
        pump(5);
    }
    return false;
}

termios ToolProcess::terminalSettings() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
}

ToolResult ToolProcess::finish(int timeoutMs) {
    // A tool blocked on a full pipe could never end, so reading goes on again whatever the test
    // had set.
    readingPipe_ = true;
    long long end = nowMs() + timeoutMs;
    while (!reap(WNOHANG)) {
        if (nowMs() >= end) {
            result_.timedOut = true;
            kill(pid_, SIGKILL);
            reap(0);
            break;
        }
        pump(5);
    }
    // Whatever the tool wrote before it ended is still waiting in the terminal or the pipe.
    for (size_t before = SIZE_MAX; before != result_.terminal.size() + result_.out.size();) {
        before = result_.terminal.size() + result_.out.size();
        pump(20);
    }
    // With a pipe, pump has already put the output into result_.out.
    if (!outToPipe_) result_.out = readText(outPath_);
    result_.err = readText(errPath_);
    return result_;
}

std::string builtTool() {
    return KELVARO_BINARY;
}

void underStrace(ToolOptions& options, const std::string& tracePath,
                 const std::vector<std::string>& arguments) {
    options.launcher = {"strace", "--quiet=attach,personality,exit,path-resolution", "-o", tracePath};
    options.launcher.insert(options.launcher.end(), arguments.begin(), arguments.end());
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // This setting replaces the tests' own variable, so its value is carried over in front: "a=1"
    // becomes "a=1:detect_leaks=0".
    options.environment.push_back("ASAN_OPTIONS=" + std::string(sanitizer != nullptr ? sanitizer : "") +
                                  ":detect_leaks=0");
}

bool waitForTheDelay(ToolProcess& tool, const std::string& tracePath, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 2) {
        if (readText(tracePath).find("(DELAYED)") != std::string::npos) return true;
        // Serves as the pause and keeps output moving. After the tool has ended it returns at
        // once, so the remaining steps pass quickly.
        tool.runningAfter(2);
    }
    return readText(tracePath).find("(DELAYED)") != std::string::npos;
}

pid_t childOf(pid_t parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process may end between the listing and the read: its file is then empty.
        std::string stat;
        if (std::FILE* file = std::fopen((entry.path().string() + "/stat").c_str(), "r")) {
            char line[1024];
            if (std::fgets(line, sizeof line, file) != nullptr) stat = line;
            std::fclose(file);
        }
        size_t afterName = stat.rfind(')');  // the command name may hold spaces
        if (afterName == std::string::npos) continue;
        // In "812 (my tool) S 640" the text two places after the last bracket is "S 640", the
        // state and the parent's id.
        std::istringstream fields(stat.substr(afterName + 2));
        char state = 0;
        pid_t ppid = 0;
        fields >> state >> ppid;
        if (ppid == parent) return static_cast<pid_t>(std::stoi(name));
    }
    return -1;
}

ToolResult runTool(const std::string& folder, const std::vector<std::string>& args,
                   const ToolOptions& options) {
    ToolProcess tool(folder, args, options);
    // False when the tool ended without asking, so nothing is typed then.
    if (tool.waitForKeyWait()) tool.type("y");
    return tool.finish();
}
