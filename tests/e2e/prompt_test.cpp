// The question before the file is touched, answered at a real terminal: only
// Y agrees, only keys pressed at the terminal after the question count, and
// the terminal is left exactly as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "demo_database.h"
#include "e2e_fixture.h"
#include "expected_texts.h"
#include "oracle.h"
#include "tool_process.h"

namespace {

::testing::AssertionResult sameSettings(const termios& actual, const termios& expected) {
    if (actual.c_iflag == expected.c_iflag && actual.c_oflag == expected.c_oflag &&
        actual.c_cflag == expected.c_cflag && actual.c_lflag == expected.c_lflag &&
        std::memcmp(actual.c_cc, expected.c_cc, sizeof actual.c_cc) == 0 &&
        cfgetispeed(&actual) == cfgetispeed(&expected) && cfgetospeed(&actual) == cfgetospeed(&expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << std::hex << "lflag " << actual.c_lflag << " instead of " << expected.c_lflag << ", iflag "
           << actual.c_iflag << " instead of " << expected.c_iflag;
}

class Prompt : public InAFolder {
protected:
    std::string refused() const { return answeredPrompt(50) + cp932(kRefusedMessage); }
    std::string unreadable() const { return answeredPrompt(50) + cp932(kNoConsoleMessage); }
};

// N, Escape, Ctrl-Z and Ctrl-C refuse wherever they come: alone, inside a
// paste or a burst, after a key with no character; Ctrl-C as an answer,
// not an interrupt.
TEST_F(Prompt, RefusalRefusesWhereverItComes) {
    // Escape, Ctrl-Z and Ctrl-C, an n among other keys, and an N in its
    // other case after a key with no character.
    const std::string keys[] = {"\x1b", "\x1a", "\x03", "any way", "\x1b[AN"};
    for (const std::string& key : keys) {
        std::string what = ::testing::PrintToString(key);
        ToolProcess tool(folder.path(), {"50"});
        ASSERT_TRUE(tool.waitForKeyWait()) << what;
        tool.type(key);
        ToolResult result = tool.finish(3000);
        expectUntouched(result, refused(), what);
        EXPECT_EQ(result.signal, 0) << what;
        EXPECT_TRUE(sameSettings(tool.terminalSettings(), tool.initialSettings())) << what;
    }
}

TEST_F(Prompt, IgnoresOtherKeysAndKeysWithoutACharacter) {
    // The keys whose bytes or codes hold a Y or an N, each taken alone; the
    // sequence unit tests hold the rest.
    const char* const keys[] = {
        "\x1b[17;2~",  // Shift+F6: 0 then 89, the code of "Y"
        ("\x1b"
         "2"),  // Alt+2: 0 then 121, the code of "y"
        "\x1by",
        "\x1bn",  // Alt+y, Alt+n
        "\x00",   // Ctrl-@, which has no character at all
    };
    ToolProcess tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    for (const char* key : keys) {
        tool.type(std::string(key, key[0] == '\0' ? 1 : std::strlen(key)));
        EXPECT_TRUE(tool.keyIgnored()) << ::testing::PrintToString(std::string(key));
    }
    tool.type("y");
    expectAgreed(tool.finish(), 50, "y after the ignored keys");
}

// A Y agrees only when it comes alone: inside a paste, a mouse report, a
// long escape sequence or other keys that arrive together it does not, and
// the wait goes on, with nothing echoed; a Y alone afterwards agrees, the
// report after an empty line, and the terminal is left as it was.
TEST_F(Prompt, YThatComesWithOtherInputDoesNotAgree) {
    const std::string bursts[] = {
        "hello, you there",    // a paste with a y inside
        "yes",                 // a y first
        "okay",                // a y last
        "YY",                  // keys that came together
        "\x1b[M yy",           // an old-style mouse click, at the column whose byte is "y"
        "\x1b[M n!\x1b[MCY!",  // motion there, and over the column of "n", which refuses nothing
        "\x1b[" + std::string(39, '9') + "y",  // a sequence longer than any buffer
    };
    ToolProcess tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    for (const std::string& burst : bursts) {
        tool.type(burst);
        EXPECT_TRUE(tool.keyIgnored()) << ::testing::PrintToString(burst) << ": key mode the whole wait";
    }
    tool.type("Y");  // as y agrees in every other test
    ToolResult result = tool.finish();
    expectAgreed(result, 50, "a lone Y after the bursts");
    EXPECT_EQ(result.terminal, answeredPromptOnTerminal(50, Original::kKeptNow) +
                                   utf8(kOriginalKeptLine, kFileName, kKeptName, kToolName))
        << "nothing echoed";
    EXPECT_TRUE(sameSettings(tool.terminalSettings(), tool.initialSettings()));
}

TEST_F(Prompt, OnlyKeysPressedAfterTheQuestionAnswerIt) {
    ToolOptions typedAhead, onStandardInput;
    typedAhead.typeAhead = "y";
    onStandardInput.stdinPipe = "y\n";
    for (const ToolOptions& options : {typedAhead, onStandardInput}) {
        const char* what = options.typeAhead.empty() ? "y on standard input" : "y typed ahead";
        ToolProcess tool(folder.path(), {"50"}, options);
        ASSERT_TRUE(tool.waitForKeyWait()) << what;
        EXPECT_TRUE(tool.keyIgnored()) << what;
        tool.type("n");
        expectUntouched(tool.finish(3000), refused(), what);
    }
}

// Every signal that may end the process gives the terminal back first, and
// then ends it as it would have: the real-time ones, those no list of
// ending signals used to hold, and the faults, which a sanitizer build
// reports its own way when it handles them. SIGXFSZ is ignored for the
// whole run, so that a size limit fails a write instead: the wait goes on.
TEST_F(Prompt, SignalDuringTheWaitRestoresTheTerminal) {
    // One of each branch of the wait's handling: a signal that ends, the
    // one the tool ignores, the last number it catches, and a fault sent.
    const int signals[] = {SIGTERM, SIGXFSZ, SIGRTMAX, SIGILL};
    for (int signo : signals) {
        ToolProcess tool(folder.path(), {"50"});
        ASSERT_TRUE(tool.waitForKeyWait()) << signo;
        tool.sendSignal(signo);
        if (signo == SIGXFSZ) {
            EXPECT_TRUE(tool.runningAfter(300)) << "ignored";
            tool.type("n");
        }
        ToolResult result = tool.finish(3000);
        if (signo == SIGXFSZ) {
            EXPECT_EQ(result.exitStatus, 1) << signo;
        } else {
            EXPECT_EQ(result.signal, signo) << "still ends by the signal";
        }
        EXPECT_TRUE(sameSettings(tool.terminalSettings(), tool.initialSettings())) << signo;
        EXPECT_TRUE(sameBytes(readBytes(database()), demo())) << signo;
    }
}

// A key that another reader of the terminal takes first, as a pager does in
// `kelvaro 50 | less`, holds nothing up. gdb stops the tool at its read of
// the key, the test takes the key meanwhile, and the read then finds
// nothing: the tool goes back to waiting, where a signal acts.
TEST_F(Prompt, KeyTakenByAnotherReaderHoldsUpNoSignal) {
    ToolProcess tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    TempFolder scratch;
    const std::string attached = scratch.file("attached");
    const std::string stopped = scratch.file("stopped");
    std::string gdb =
        "gdb -p " + std::to_string(tool.pid()) + " -batch -nx -ex 'break read' -ex 'shell touch " + attached +
        "' -ex continue -ex 'shell touch " + stopped + "' -ex 'shell sleep 1' -ex detach >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(gdb.c_str()), 0);
    for (int waited = 0; waited < 10000 && !fileExists(attached); waited += 10) tool.runningAfter(10);
    ASSERT_TRUE(fileExists(attached)) << "gdb attached to the tool";
    tool.type("x");
    for (int waited = 0; waited < 10000 && !fileExists(stopped); waited += 10) tool.runningAfter(10);
    ASSERT_TRUE(fileExists(stopped)) << "gdb stopped the tool at its read";
    EXPECT_EQ(tool.takeTerminalInput(500), "x") << "taken by the other reader";
    tool.runningAfter(1500);  // gdb lets the read go on
    tool.sendSignal(SIGTERM);
    ToolResult result = tool.finish(3000);
    EXPECT_FALSE(result.timedOut) << "the read came back to the wait";
    EXPECT_EQ(result.signal, SIGTERM);
    EXPECT_TRUE(sameSettings(tool.terminalSettings(), tool.initialSettings()));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// A fault in the tool's own code at the question, made here by pointing the
// waiting tool's next instruction at address 0 with gdb: the handler gives
// the terminal back and lets the fault come again where it was, so that it
// ends the run as it would have, or as the sanitizer reports it.
TEST_F(Prompt, FaultOfItsOwnGivesTheTerminalBack) {
    ToolProcess tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    std::string gdb =
        "gdb -p " + std::to_string(tool.pid()) + " -batch -nx -ex 'set $pc = 0' -ex detach >/dev/null 2>&1";
    ASSERT_EQ(std::system(gdb.c_str()), 0) << "gdb could not attach to the tool";
    ToolResult result = tool.finish(5000);
#ifdef KELVARO_SANITIZED
    EXPECT_EQ(result.exitStatus, 1) << "the sanitizer's report";
    EXPECT_NE(result.err.find("SEGV"), std::string::npos);
#else
    EXPECT_EQ(result.signal, SIGSEGV);
#endif
    EXPECT_TRUE(sameSettings(tool.terminalSettings(), tool.initialSettings()));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// Whether the process waits in a read of its standard input, as
// /proc/PID/syscall shows a call that it is blocked in.
bool readingTheTerminal(pid_t process) {
    std::ifstream call("/proc/" + std::to_string(process) + "/syscall");
    std::string number, descriptor;
    call >> number >> descriptor;
    return number == std::to_string(SYS_read) && descriptor == "0x0";
}

// A stop that comes as the wait ends, after the terminal has been given back
// but before the wait's signal handlers have gone, must not bring the key
// mode back once the tool is continued. A shell with job control runs the
// tool under strace, which slows every change of a handler so that the stop
// can come in between, then brings the stopped tool back with fg.
TEST_F(Prompt, StopAsTheWaitEndsLeavesTheTerminalTheUsers) {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string script =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" strace -qq -o trace -e trace=rt_sigaction "
        "-e inject=rt_sigaction:delay_exit=5000 \"$0\" \"$@\" >tool.out 2>tool.err; read -r _; fg "
        ">/dev/null; "
        "echo \"status=$?\" >&2";
    ToolOptions options;
    options.launcher = {"bash", "--norc", "--noprofile", "-i", "-c", script};
    options.environment = {"ASAN_OPTIONS=" + std::string(sanitizer != nullptr ? sanitizer : "")};
    ToolProcess shell(folder.path(), {"50"}, options);
    ASSERT_TRUE(shell.waitForKeyWait(15000));
    pid_t strace = childOf(shell.pid());
    ASSERT_GT(strace, 0);
    pid_t tool = childOf(strace);
    ASSERT_GT(tool, 0);
    shell.type("y");
    for (int waited = 0; waited < 5000 && (shell.terminalSettings().c_lflag & ICANON) == 0; waited += 2) {
        shell.runningAfter(2);
    }
    ASSERT_NE(shell.terminalSettings().c_lflag & ICANON, 0u) << "the terminal given back";
    kill(-getpgid(tool), SIGTSTP);  // strace with it, so that the shell sees the job stop
    // The shell has seen the stop once it reads its own line.
    for (int waited = 0; waited < 5000 && !readingTheTerminal(shell.pid()); waited += 2)
        shell.runningAfter(2);
    ASSERT_TRUE(readingTheTerminal(shell.pid())) << "the shell's read after the stop";
    shell.type("\n");  // the shell's read ends, and fg brings the tool back
    bool keyModeAgain = false;
    while (shell.runningAfter(1))
        keyModeAgain = keyModeAgain || (shell.terminalSettings().c_lflag & ICANON) == 0;
    EXPECT_FALSE(keyModeAgain) << "the key mode came back after fg";
    ToolResult result = shell.finish(15000);
    ASSERT_NE(result.err.find("status="), std::string::npos);
    EXPECT_EQ(result.err.substr(result.err.find("status=")), "status=0\n");
    EXPECT_TRUE(sameSettings(shell.terminalSettings(), shell.initialSettings())) << "the user's at the end";
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
}

// Started in the background, as in `kelvaro 50 | cat > r.txt &`, the tool
// stops its whole job as the terminal driver would, so that the shell sees
// it stopped; after `fg` it takes the terminal's settings afresh, one y
// answers it, and the settings are as they were.
TEST_F(Prompt, StartedInTheBackgroundStopsAsAJobUntilFg) {
    const char* const starts[] = {
        "\"$0\" \"$@\" 2>&1 | iconv -f CP932 -t UTF-8 > log.txt &",
    };
    for (const char* start : starts) {
        writeBytes(database(), demo());
        const std::string script =
            std::string("stty -g > before.txt; ") + start +
            " for i in $(seq 100); do jobs > jobs.txt; grep -q Stopped jobs.txt && break; "
            "sleep 0.05; done; fg > /dev/null; stty -g > after.txt";
        ToolOptions options;
        options.launcher = {"bash", "--norc", "--noprofile", "-i", "-c", script};
        ToolProcess shell(folder.path(), {"50"}, options);
        ASSERT_TRUE(shell.waitForKeyWait()) << start << ": after fg";
        EXPECT_NE(readText(folder.file("jobs.txt")).find("Stopped"), std::string::npos) << start;
        shell.type("y");
        ToolResult result = shell.finish();
        EXPECT_FALSE(result.timedOut) << start;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << start;
        EXPECT_EQ(readText(folder.file("after.txt")), readText(folder.file("before.txt"))) << start;
        EXPECT_TRUE(sameSettings(shell.terminalSettings(), shell.initialSettings())) << start;
    }
}

// The question is shown where the key is read: with standard error in a
// file, on /dev/null or closed, the terminal shows it, readable in its
// locale, and the answer's line breaks and any refusal after it; standard
// error gets its bytes as ever.
TEST_F(Prompt, QuestionShowsOnTheTerminalWhereverStandardErrorGoes) {
    const struct {
        const char* what;
        std::vector<int> nullStreams, closedStreams;
        std::vector<const char*> keys;
    } cases[] = {{"in a file", {}, {}, {"y"}}, {"closed", {}, {2}, {"n"}}};
    for (const auto& c : cases) {
        for (const char* key : c.keys) {
            std::string what = std::string(c.what) + ", " + key;
            writeBytes(database(), demo());
            ToolOptions options;
            options.nullStreams = c.nullStreams;
            options.closedStreams = c.closedStreams;
            ToolProcess tool(folder.path(), {"50", "--no-backup"}, options);
            ASSERT_TRUE(tool.waitForKeyWait()) << what;
            tool.type(key);
            ToolResult result = tool.finish();
            bool agreed = std::string(key) == "y";
            EXPECT_EQ(result.exitStatus, agreed ? 0 : 1) << what;
            EXPECT_EQ(result.terminal,
                      answeredPrompt(50, Form::kUtf8) + (agreed ? "" : utf8(kRefusedMessage)))
                << what;
            if (c.nullStreams.empty() && c.closedStreams.empty()) {
                EXPECT_EQ(result.err, answeredPrompt(50) + (agreed ? cp932(kSuccessMessage, kFileName)
                                                                   : cp932(kRefusedMessage)))
                    << what;
            }
        }
    }
}

TEST_F(Prompt, WithoutATerminalRefusesAtOnce) {
    ToolOptions options;
    options.controllingTerminal = false;
    ToolResult result = ToolProcess(folder.path(), {"50"}, options).finish(3000);
    expectUntouched(result, unreadable(), "no controlling terminal");

    // Standard error on a terminal that keys cannot be read from: what to do follows.
    options.streams = Streams::kStderrOnTerminal;
    ToolResult told = ToolProcess(folder.path(), {"50"}, options).finish(3000);
    EXPECT_EQ(told.exitStatus, 1);
    EXPECT_EQ(told.terminal,
              answeredPrompt(50, Form::kUtf8) + utf8(kNoConsoleMessage) + utf8(kNoConsoleHint));
}

TEST_F(Prompt, TerminalHangingUpNeverAgrees) {
    {
        ToolProcess tool(folder.path(), {"50"});
        ASSERT_TRUE(tool.waitForKeyWait());
        tool.hangUp();
        ToolResult result = tool.finish();
        // The kernel may show the hang-up to a read before it sends SIGHUP,
        // under load long before: the tool then refuses, as under nohup.
        if (result.signal != SIGHUP) {
            EXPECT_EQ(result.err, unreadable());
        }
        EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    }
    ToolOptions options;
    options.ignoreHangup = true;  // as under nohup: the read fails instead
    ToolProcess tool(folder.path(), {"50"}, options);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.hangUp();
    expectUntouched(tool.finish(), unreadable(), "hung up under nohup");
}

TEST_F(Prompt, StoppedAtTheQuestionAndContinuedWithFgStillTakesOneKey) {
    // A real shell with job control runs the tool as a job of its own, then
    // waits for a line once the job stops, as a user at the prompt would, and
    // brings it back with fg. Back in the foreground, the tool shows its
    // question again where a person reads it, and only there.
    const struct {
        int stop;
        bool errorsOnTerminal;
    } cases[] = {{SIGTSTP, false}, {SIGSTOP, true}};
    for (const auto& c : cases) {
        int stop = c.stop;
        const std::string script = std::string("\"$0\" \"$@\" >tool.out") +
                                   (c.errorsOnTerminal ? " 2>/dev/tty" : " 2>tool.err") +
                                   "; read -r _; fg >/dev/null; echo \"status=$?\" >&2";
        writeBytes(database(), demo());
        ToolOptions options;
        options.launcher = {"bash", "--norc", "--noprofile", "-i", "-c", script};
        ToolProcess shell(folder.path(), {"50"}, options);
        ASSERT_TRUE(shell.waitForKeyWait()) << stop;
        pid_t tool = childOf(shell.pid());
        ASSERT_GT(tool, 0) << stop;

        kill(tool, stop);
        EXPECT_TRUE(shell.runningAfter(300)) << stop;
        EXPECT_TRUE(sameSettings(shell.terminalSettings(), shell.initialSettings()))
            << stop << ": the terminal is the user's while the tool is stopped";

        shell.type("\n");  // the shell's read ends, and fg brings the tool back
        ASSERT_TRUE(shell.waitForKeyWait()) << stop << ": the tool takes up its key mode again";
        shell.type("y");
        ToolResult result = shell.finish();
        EXPECT_EQ(result.err.substr(result.err.find("status=")), "status=0\n") << stop;
        EXPECT_EQ(result.terminal.find('y'), std::string::npos) << stop << ": the answer was not echoed";
        EXPECT_TRUE(sameSettings(shell.terminalSettings(), shell.initialSettings())) << stop;
        EXPECT_TRUE(sameBytes(readText(folder.file("tool.out")), expectedReport(demo(), 50))) << stop;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << stop;
        if (c.errorsOnTerminal) {
            const std::string asked = utf8(kQuestion);
            size_t at = result.terminal.find(asked);
            ASSERT_NE(at, std::string::npos) << stop;
            size_t again = result.terminal.find(utf8(kLineBreak) + utf8(kQuestion), at + asked.size());
            EXPECT_NE(again, std::string::npos) << stop << ": the question again";
            EXPECT_EQ(result.terminal.find(utf8(kQuestion), again + cp932(kLineBreak).size() + 1),
                      std::string::npos)
                << stop << ": and only once";
        } else {
            EXPECT_EQ(readText(folder.file("tool.err")),
                      answeredPrompt(50) + cp932(kSuccessMessage, kFileName))
                << stop << ": nothing more";
        }
    }
}

}  // namespace
