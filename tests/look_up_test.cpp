// What a run tells before its question, as the tool's own steps tell it:
// what stops it in each state of the folder and of its arguments, and what
// the player is told, message and hint, in the terminal's own characters.
// Each look runs in a child of the test's own, in the folder, on a terminal
// of its own, as nobody where asked, so that the rules are held here
// without starting the tool each time.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "advice.h"
#include "argument.h"
#include "command_name.h"
#include "demo_database.h"
#include "e2e_fixture.h"
#include "expected_texts.h"
#include "look_up.h"
#include "oracle.h"
#include "output.h"
#include "platform/console.h"
#include "rewrite.h"
#include "sjis.h"
#include "tool_process.h"

// gcov's writer of the counts, in a build with them, which a child that ends
// by _exit would otherwise never call: scripts/coverage counts the looks.
extern "C" void __gcov_dump() __attribute__((weak));

namespace {

constexpr uid_t kNobody = 65534;

struct Look {
    bool goesOn;           // to the question, or through a preview
    Problem problem;       // what the look-up found, kNone where it found nothing or was not made
    std::string terminal;  // what the terminal showed
    std::string out;       // standard output, a file of its own
    std::string err;       // standard error, where it is a file of its own
};

// What the child tells the test through a pipe.
struct Verdict {
    bool goesOn;
    Problem problem;
};

struct LookOptions {
    bool asNobody = false;
    std::string locale = "C.UTF-8";    // LC_ALL, one of testLocales() where it is none of the system's;
                                       // none where empty
    std::string lang;                  // LANG, none where empty
    bool errorsInAFile = false;        // standard error to a file, not the terminal
    bool outputOnTheTerminal = false;  // standard output there too, not a file
    std::string startedAs = "kelvaro";
    long fileSizeLimit = -1;                // RLIMIT_FSIZE, as `ulimit -f` sets it
    std::vector<Redirection> redirections;  // after the streams above, as a shell's
};

LookOptions as(bool nobody) {
    LookOptions options;
    options.asNobody = nobody;
    return options;
}

// Static: a preview's images are too large for a sanitizer's stack.
Images images;

// What a run with the arguments given tells before its question, as the
// tool's own steps tell it: a stream into the file refused, the arguments
// read, the look-up, and what it tells before the question; and a preview
// run to its end.
Look lookIn(const std::string& folder, std::vector<const char*> args, const LookOptions& options = {}) {
    const bool madeLocale = !options.locale.empty() && options.locale != "C" && options.locale != "C.UTF-8";
    const std::string locales = madeLocale ? testLocales() : "";
    const TempFolder streams;
    const std::string outPath = streams.file("out"), errPath = streams.file("err");
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) < 0) throw std::runtime_error("openpty");
    termios settings{};  // the bytes as written, with no output processing
    tcgetattr(slave, &settings);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &settings);
    int verdict[2];
    if (pipe(verdict) < 0) throw std::runtime_error("pipe");
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(master);
        close(verdict[0]);
        // The terminal of its own, for keys and for standard error, as a
        // player's; never the terminal of whoever runs the tests.
        if (setsid() < 0 || ioctl(slave, TIOCSCTTY, 0) < 0) _exit(127);
        dup2(slave, STDIN_FILENO);
        if (chdir(folder.c_str()) < 0) _exit(127);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = options.errorsInAFile ? open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) : slave;
        if (out < 0 || err < 0) _exit(127);
        dup2(options.outputOnTheTerminal ? slave : out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        for (const Redirection& redirection : options.redirections) {
            int file = open(redirection.path.c_str(), redirection.flags, 0644);
            if (file < 0 || dup2(file, redirection.descriptor) < 0) _exit(127);
        }
        // Nobody for every check of the look, and root again after it, to write the counts.
        if (options.asNobody && (setgroups(0, nullptr) < 0 || setegid(kNobody) < 0 || seteuid(kNobody) < 0))
            _exit(127);
        // The soft limit alone, so that it can be lifted again to write the counts.
        rlimit sizes{};
        getrlimit(RLIMIT_FSIZE, &sizes);
        const rlimit unlimited = sizes;
        if (options.fileSizeLimit >= 0) {
            sizes.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit);
            if (setrlimit(RLIMIT_FSIZE, &sizes) < 0) _exit(127);
        }
        // The locale given, whatever the tests run under.
        for (const char* setting : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG", "LANGUAGE", "LOCPATH"})
            unsetenv(setting);
        if (!options.locale.empty()) setenv("LC_ALL", options.locale.c_str(), 1);
        if (!options.lang.empty()) setenv("LANG", options.lang.c_str(), 1);
        if (madeLocale) setenv("LOCPATH", locales.c_str(), 1);
        takeNoteOfTheConsole();
        setupOutput();
        rememberHowTheToolWasStarted(options.startedAs.c_str());
        Look look{};
        FileNames names{};
        int namesLike = findFileNames(names);
        Arguments arguments{};
        ArgumentProblem problem = ArgumentProblem::kNone;
        bool streamsElsewhere = streamsLeadElsewhere(names);
        if (streamsElsewhere) {
            problem = readArguments(static_cast<int>(args.size()), args.data(), arguments);
            if (problem != ArgumentProblem::kNone) tellArgumentProblem(problem, arguments);
        }
        bool changeOrRestore =
            arguments.request == Request::kChange || arguments.request == Request::kRestore;
        if (streamsElsewhere && problem == ArgumentProblem::kNone && changeOrRestore) {
            LookedUp found{};
            look.goesOn = lookUp(needsOf(arguments), names, namesLike, found);
            look.problem = found.problem;
            if (look.goesOn) tellBeforeTheQuestion(arguments, names, found);
            if (look.goesOn && arguments.preview) {
                bool restore = arguments.request == Request::kRestore;
                look.goesOn = restore ? previewRestore(images, arguments.ratioPercent)
                                      : previewChange(images, arguments.ratioPercent);
                if (look.goesOn) endPreview(names, found);
            }
        }
        flushReport();
        const Verdict told{look.goesOn, look.problem};
        (void)!write(verdict[1], &told, sizeof told);
        if (options.asNobody && (seteuid(0) < 0 || setegid(0) < 0)) _exit(127);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        if (__gcov_dump != nullptr) __gcov_dump();
        _exit(0);
    }
    close(slave);
    close(verdict[1]);
    Look look{};
    std::string terminal;
    char buffer[4096];
    for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;) terminal.append(buffer, got);
    int status = 0;
    waitpid(child, &status, 0);
    Verdict verdictRead{};
    bool told = read(verdict[0], &verdictRead, sizeof verdictRead) == sizeof verdictRead;
    look.goesOn = verdictRead.goesOn;
    look.problem = verdictRead.problem;
    close(master);
    close(verdict[0]);
    if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the look in " + folder + " ended with " + std::to_string(status));
    look.terminal = terminal;
    look.out = readText(outPath);
    if (options.errorsInAFile) look.err = readText(errPath);
    return look;
}

// Names as a player's edited file might hold them, each stored as the game
// stores text: every single-byte character followed by a zero byte, a
// double-byte character as its two bytes.
struct NameCase {
    int record;
    std::vector<unsigned char> field;
    std::string asUtf8;    // the name as a terminal shows it that takes UTF-8
    std::string asSjis;    // and one that takes Shift-JIS
    std::string asLatin1;  // and one that takes ISO-8859-1
};

std::vector<unsigned char> pairs(const std::string& text) {
    std::vector<unsigned char> field;
    for (char c : text) field.insert(field.end(), {static_cast<unsigned char>(c), 0});
    return field;
}

const std::vector<NameCase>& nameCases() {
    const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    static const std::vector<NameCase> cases = {
        // Three kanji and kana whose trail byte is 0x5C, the backslash, and
        // the wave dash and minus that are CP932's own, U+FF5E and U+FF0D.
        {20,
         {0x95, 0x5C, 0x83, 0x5C, 0x94, 0x5C, 0x81, 0x60, 0x81, 0x7C},
         "\xE8\xA1\xA8\xE3\x82\xBD\xE8\x83\xBD\xEF\xBD\x9E\xEF\xBC\x8D",
         "\x95\x5C\x83\x5C\x94\x5C\x81\x60\x81\x7C",
         "?????"},
        {21, pairs("\xB6\xC0\xB6\xC5"), "\xEF\xBD\xB6\xEF\xBE\x80\xEF\xBD\xB6\xEF\xBE\x85",
         "\xB6\xC0\xB6\xC5", "????"},                              // half-width katakana
        {22, pairs("AB\x82"), "AB" + kReplacement, "AB?", "AB?"},  // a lead byte and then the colon
        {23, pairs("\x1B]0;pwned\x07X"), "?]0;pwned?X", "?]0;pwned?X", "?]0;pwned?X"},  // sets the title
        {24, pairs("\x1B[2J\x1B[H"), "?[2J?[H", "?[2J?[H", "?[2J?[H"},                  // clears the screen
        {25, pairs("Del\x7F!"), "Del?!", "Del?!", "Del?!"},
        {26, pairs("\x80Z\xFD"), kReplacement + "Z" + kReplacement, "?Z?",
         "?Z?"},  // bytes that begin nothing
        {27,
         pairs("\x9B"
               "2J"),
         kReplacement + "2J", "?2J", "?2J"},  // the C1 control CSI of 8-bit terminals
        {28, {0x85, 0x40, 'O', 0, 'K'}, kReplacement + "@OK", "?@OK", "?@OK"},  // a pair with no character
    };
    return cases;
}

Bytes databaseWithOddNames() {
    Bytes file = demo();
    for (const NameCase& c : nameCases()) {
        unsigned char* field = file.data() + recordOffset(c.record);
        std::memset(field, 0, 48);
        std::memcpy(field, c.field.data(), c.field.size());
    }
    return file;
}

class LookUp : public ::testing::Test {
protected:
    std::string database() const { return folder.file("MONSTERS.DBS"); }
    std::string kept() const { return folder.file("MONSTERS.DBS.orig"); }
    // Empties the folder for the next case.
    void clear() const { ASSERT_EQ(std::system(("rm -rf '" + folder.path() + "'/*").c_str()), 0); }
    TempFolder folder;
};

// What the file's name holds, told at once, and what to do.
TEST_F(LookUp, WhatStandsInTheWayOfTheFile) {
    const struct {
        const char* what;
        std::function<void(const std::string& file)> make;
        Problem problem;
        std::string shown;
    } cases[] = {
        {"no file", [](const std::string&) {}, Problem::kMissing,
         utf8(kOpenFailedMessage, kFileName, 2) + utf8(kNoFileHint, kFileName)},
        {"a folder", [](const std::string& file) { mkdir(file.c_str(), 0755); }, Problem::kFolder,
         utf8(kOpenFailedMessage, kFileName, 21) + utf8(kFolderHint, kFileName)},  // EISDIR
        {"a FIFO", [](const std::string& file) { mkfifo(file.c_str(), 0644); }, Problem::kNotAFile,
         utf8(kNotTheGameFileMessage, kFileName) + utf8(kNotTheGameFileHint, kFileName)},
        {"an empty file", [](const std::string& file) { writeBytes(file, {}); }, Problem::kTooShort,
         utf8(kTooShortMessage, kFileName, 0) + utf8(kNotTheGameFileHint, kFileName)},
        {"383 bytes, too few for one record",
         [](const std::string& file) { writeBytes(file, Bytes(demo().begin(), demo().begin() + 383)); },
         Problem::kTooShort, utf8(kTooShortMessage, kFileName, 383) + utf8(kNotTheGameFileHint, kFileName)},
        {"394,493 bytes, too many",
         [](const std::string& file) {
             Bytes bytes = demo();
             bytes.insert(bytes.end(), 4, 0);
             writeBytes(file, bytes);
         },
         Problem::kTooLarge, utf8(kTooLargeMessage, kFileName) + utf8(kNotTheGameFileHint, kFileName)},
        {"a name that leads to the terminal",
         [](const std::string& file) { symlink("/proc/self/fd/2", file.c_str()); }, Problem::kNotAFile,
         utf8(kNotTheGameFileMessage, kFileName) + utf8(kNotTheGameFileHint, kFileName)},
    };
    for (const auto& c : cases) {
        clear();
        c.make(database());
        Look look = lookIn(folder.path(), {"50"});
        EXPECT_FALSE(look.goesOn) << c.what;
        EXPECT_EQ(look.problem, c.problem) << c.what;
        EXPECT_EQ(look.terminal, c.shown) << c.what;
    }
    clear();
    writeBytes(database(), demo());
    Look fine = lookIn(folder.path(), {"50"});
    EXPECT_TRUE(fine.goesOn);
    EXPECT_EQ(fine.terminal, "");
}

// What the kept name holds: only nothing, a kept original, or a leftover
// temporary lets a change go on that keeps the original; --no-backup goes
// on past anything else, and leaves it as it is.
TEST_F(LookUp, WhatTheKeptNameHolds) {
    const Bytes earlier = expectedFile(demo(), 200);  // an original kept before this one
    const std::string notKept =
        utf8(kKeptUnusableMessage, kKeptName) + utf8(kKeptUnusableHint, kKeptName) + utf8(kNoBackupHint);
    const struct {
        const char* what;
        std::function<void(const std::string& folder, const Bytes& earlier)> make;
        bool goesOn;
    } cases[] = {
        {"nothing", [](const std::string&, const Bytes&) {}, true},
        {"a kept original",
         [](const std::string& f, const Bytes& earlier) { writeBytes(f + "/MONSTERS.DBS.orig", earlier); },
         true},
        {"a leftover of a run that was killed",
         [](const std::string& f, const Bytes& earlier) {
             writeBytes(f + "/MONSTERS.DBS.orig.tmp", Bytes(earlier.begin(), earlier.begin() + 100));
         },
         true},
        {"a folder",
         [](const std::string& f, const Bytes&) { mkdir((f + "/MONSTERS.DBS.orig").c_str(), 0755); }, false},
        {"a symbolic link to a whole database",
         [](const std::string& f, const Bytes& earlier) {
             writeBytes(f + "/elsewhere", earlier);
             symlink("elsewhere", (f + "/MONSTERS.DBS.orig").c_str());
         },
         false},
        {"the file under a second name",
         [](const std::string& f, const Bytes&) {
             link((f + "/MONSTERS.DBS").c_str(), (f + "/MONSTERS.DBS.orig").c_str());
         },
         false},
        {"an empty file, as `kelvaro 50 > MONSTERS.DBS.orig` or a placeholder left by a kill leaves it",
         [](const std::string& f, const Bytes&) { writeBytes(f + "/MONSTERS.DBS.orig", {}); }, false},
    };
    for (const auto& c : cases) {
        clear();
        writeBytes(database(), demo());
        c.make(folder.path(), earlier);
        Look change = lookIn(folder.path(), {"50"});
        EXPECT_EQ(change.goesOn, c.goesOn) << c.what;
        EXPECT_EQ(change.problem, c.goesOn ? Problem::kNone : Problem::kKeptState) << c.what;
        EXPECT_EQ(change.terminal, c.goesOn ? "" : notKept) << c.what;
        Look withoutCopy = lookIn(folder.path(), {"50", "--no-backup"});
        EXPECT_TRUE(withoutCopy.goesOn) << c.what << ", with --no-backup";
        EXPECT_EQ(withoutCopy.terminal, "") << c.what << ", with --no-backup";
    }
    // A folder of the temporary's name, which a copy cannot be made under.
    clear();
    writeBytes(database(), demo());
    ASSERT_EQ(mkdir(folder.file("MONSTERS.DBS.orig.tmp").c_str(), 0755), 0);
    Look folderAsTemporary = lookIn(folder.path(), {"50"});
    EXPECT_FALSE(folderAsTemporary.goesOn);
    EXPECT_EQ(folderAsTemporary.terminal, utf8(kTemporaryIsAFolderMessage, kTemporaryName) +
                                              utf8(kKeptUnusableHint, kTemporaryName) + utf8(kNoBackupHint));
}
// A restore needs the file and a kept original that may be put back, and a
// preview of one the same; what else to do is told by what is missing.
TEST_F(LookUp, WhatARestoreNeeds) {
    const struct {
        const char* what;
        bool file;
        Bytes kept;  // none where empty
        std::string shown;
    } cases[] = {
        {"the file missing", false, demo(),
         utf8(kOpenFailedMessage, kFileName, 2) + utf8(kCopyKeptHint, kKeptName, kFileName)},
        {"both missing, as in the wrong folder",
         false,
         {},
         utf8(kOpenFailedMessage, kFileName, 2) + utf8(kNoFileHint, kFileName)},
        {"none kept, as after --no-backup",
         true,
         {},
         utf8(kOpenFailedMessage, kKeptName, 2) + utf8(kNothingKeptHint)},
        {"a kept file too short", true, Bytes(100, 7),
         utf8(kKeptUnusableMessage, kKeptName) + utf8(kKeptUnusableHint, kKeptName)},
    };
    for (const auto& c : cases) {
        clear();
        if (c.file) writeBytes(database(), demo());
        if (!c.kept.empty()) writeBytes(kept(), c.kept);
        for (std::vector<const char*> args : {std::vector<const char*>{"--restore"}, {"-n", "--restore"}}) {
            Look look = lookIn(folder.path(), args);
            EXPECT_FALSE(look.goesOn) << c.what << ", " << args[0];
            EXPECT_EQ(look.terminal, c.shown) << c.what << ", " << args[0];
        }
    }
}

// A preview says, in its last lines, what a change or a restore with the
// same options would meet and how it would fail; a file that may not be
// written is previewed all the same. A file small enough that its report
// fits within the size limit.
TEST_F(LookUp, PreviewTellsWhatTheWriteWouldMeet) {
    const Bytes small = demoPrefix(3000);
    const Bytes halved = expectedFile(small, 50);
    const struct {
        const char* what;
        std::vector<const char*> args;
        bool keptFolder;
        long sizeLimit;
        mode_t fileMode, keptMode;
        std::string out;
        std::string err;
    } cases[] = {
        {"a folder of the kept name",
         {"-n", "50"},
         true,
         -1,
         0644,
         0,
         expectedReport(halved, 50),
         cp932(kPreviewWouldFailMessage, kFileName) + cp932(kKeptUnusableMessage, kKeptName)},
        {"a size limit below the file",
         {"-n", "50"},
         false,
         1000,
         0644,
         0644,
         expectedReport(halved, 50),
         cp932(kPreviewNotWritableMessage, kFileName, 27)},  // EFBIG
        {"a size limit below the kept file",
         {"-n", "--restore"},
         false,
         1000,
         0644,
         0644,
         expectedRestoreReport(halved, small, 100),
         cp932(kPreviewNotWritableMessage, kFileName, 27)},
        {"a file that no one may write, as nobody",
         {"-n", "50"},
         false,
         -1,
         0444,
         0644,
         expectedReport(halved, 50),
         cp932(kPreviewNotWritableMessage, kFileName, 13)},  // EACCES
        {"the player's kept file that others may write",
         {"-n", "--restore"},
         false,
         -1,
         0644,
         0666,
         expectedRestoreReport(halved, small, 100),
         cp932(kPreviewWouldFailMessage, kFileName) + cp932(kKeptWritableByOthersMessage, kKeptName)},
    };
    for (const auto& c : cases) {
        clear();
        writeBytes(database(), halved);
        ASSERT_EQ(chmod(database().c_str(), c.fileMode), 0);
        if (c.keptFolder) {
            ASSERT_EQ(mkdir(kept().c_str(), 0755), 0);
        } else {
            writeBytes(kept(), small);
            ASSERT_EQ(chmod(kept().c_str(), c.keptMode), 0);
        }
        // Root may write any file: nobody, whose the folder is not, may not.
        LookOptions options = as(c.fileMode == 0444 && geteuid() == 0);
        options.fileSizeLimit = c.sizeLimit;
        options.errorsInAFile = true;
        Look look = lookIn(folder.path(), c.args, options);
        EXPECT_TRUE(look.goesOn) << c.what;
        EXPECT_TRUE(sameBytes(look.out, c.out)) << c.what;
        EXPECT_EQ(look.err, c.err) << c.what;
        EXPECT_TRUE(sameBytes(readBytes(database()), halved)) << c.what;
    }
}

// Of two names that are MONSTERS.DBS but for ASCII case, and none that is
// it exactly, neither is taken, and both are named as the folder lists
// them; a folder so named is named as the folder has it.
TEST_F(LookUp, NamesThatAreTheFileButForCase) {
    writeBytes(folder.file("monsters.dbs"), demo());
    writeBytes(folder.file("Monsters.Dbs"), demo());
    Look two = lookIn(folder.path(), {"50"});
    EXPECT_FALSE(two.goesOn);
    EXPECT_EQ(two.problem, Problem::kSeveralNames);
    EXPECT_TRUE(
        two.terminal == utf8(kSeveralNamesMessage, "monsters.dbs Monsters.Dbs") + utf8(kSeveralNamesHint) ||
        two.terminal == utf8(kSeveralNamesMessage, "Monsters.Dbs monsters.dbs") + utf8(kSeveralNamesHint))
        << two.terminal;
    clear();
    ASSERT_EQ(mkdir(folder.file("Monsters.dbs").c_str(), 0755), 0);
    EXPECT_EQ(lookIn(folder.path(), {"50"}).terminal,
              utf8(kOpenFailedMessage, "Monsters.dbs", 21) + utf8(kFolderHint, "Monsters.dbs"));
}

// A standard stream that leads into the database, or into its kept
// original, gets nothing, not even the help: the run stops at once with a
// message on the terminal, and what a shell's `>` emptied, with the way back.
TEST_F(LookUp, StreamIntoTheFileStopsTheRunAtOnce) {
    const std::string emptied = utf8(kEmptiedByTheShellLine, kFileName);
    const struct {
        const char* what;
        std::vector<const char*> args;
        int descriptor;
        const char* name;
        int flags;
        bool keptBefore;
        std::string told;
    } cases[] = {
        {"> MONSTERS.DBS",
         {"50"},
         1,
         "MONSTERS.DBS",
         O_WRONLY | O_TRUNC,
         false,
         emptied + utf8(kNoWayBackLine)},
        {"> MONSTERS.DBS beside a kept original",
         {"50"},
         1,
         "MONSTERS.DBS",
         O_WRONLY | O_TRUNC,
         true,
         emptied + utf8(kWayBackLine, kToolName, kKeptName)},
        {"--help 1<> MONSTERS.DBS", {"--help"}, 1, "MONSTERS.DBS", O_RDWR, false, ""},
        {"2>> MONSTERS.DBS", {"50"}, 2, "MONSTERS.DBS", O_WRONLY | O_APPEND, false, ""},
        {"> MONSTERS.DBS.orig",
         {"50"},
         1,
         "MONSTERS.DBS.orig",
         O_WRONLY | O_CREAT | O_TRUNC,
         true,
         utf8(kEmptiedByTheShellLine, kKeptName) + utf8(kKeptEmptiedLine)},
        {">> MONSTERS.DBS.orig.tmp",
         {"50"},
         1,
         "MONSTERS.DBS.orig.tmp",
         O_WRONLY | O_CREAT | O_APPEND,
         false,
         ""},
    };
    for (const auto& c : cases) {
        clear();
        writeBytes(database(), demo());
        if (c.keptBefore) writeBytes(kept(), demo());
        LookOptions options;
        options.redirections = {{c.descriptor, folder.file(c.name), c.flags}};
        Look look = lookIn(folder.path(), c.args, options);
        EXPECT_FALSE(look.goesOn) << c.what;
        EXPECT_EQ(look.terminal, (c.descriptor == 1 ? utf8(kOutputIsTheFileMessage, c.name)
                                                    : utf8(kErrorIsTheFileMessage, c.name)) +
                                     c.told)
            << c.what;
        bool emptiedIt = (c.flags & O_TRUNC) != 0 && std::string(c.name) == "MONSTERS.DBS";
        EXPECT_TRUE(sameBytes(readBytes(database()), emptiedIt ? Bytes{} : demo())) << c.what;
    }
}

// One command line of each kind, refused as it stands, with what to do; an
// argument that looks like an option and is none is named, wherever it
// stands, and cut to fit the line where it is too wide for it.
TEST_F(LookUp, ArgumentsRefusedWithWhatToDo) {
    const std::string fullWidthOption = "--\xEF\xBD\x98";  // --x, typed full width
    const std::string wide = "--" + std::string(40, 'w');
    const struct {
        std::vector<const char*> args;
        std::string shown;
    } cases[] = {
        {{"abc"}, utf8(kArgumentMessage) + utf8(kDigitsHint, kToolName)},
        {{"256"}, utf8(kRangeMessage) + utf8(kRangeHint)},
        {{"-5"}, utf8(kArgumentMessage) + utf8(kDigitsHint, kToolName)},
        {{"50", "--dry-rum"}, utf8(kNoSuchOptionMessage, "--dry-rum") + utf8(kOptionsHint, kToolName)},
        {{"-x", "50"}, utf8(kNoSuchOptionMessage, "-x") + utf8(kOptionsHint, kToolName)},
        {{"--restore=75"}, utf8(kNoSuchOptionMessage, "--restore=75") + utf8(kRestoreEqualsHint, kToolName)},
        {{fullWidthOption.c_str(), "50"},
         utf8(kNoSuchOptionMessage, fullWidthOption.c_str()) + utf8(kOptionsHint, kToolName)},
        {{wide.c_str()},
         utf8(kNoSuchOptionMessage, (wide.substr(0, 27) + "...").c_str()) +
             utf8(kOptionsHint, kToolName)},  // 30 columns, with what says so
    };
    writeBytes(database(), demo());
    for (const auto& c : cases) {
        Look look = lookIn(folder.path(), c.args);
        EXPECT_FALSE(look.goesOn) << c.args[0];
        EXPECT_EQ(look.terminal, c.shown) << c.args[0];
    }
    // A hint names the tool as it was started, where the shell takes that
    // back typed again, quoted; the unit tests hold the rest of the rule.
    LookOptions quoted;
    quoted.startedAs = "./my game/kelvaro";
    EXPECT_EQ(lookIn(folder.path(), {"abc"}, quoted).terminal,
              utf8(kArgumentMessage) + utf8(kDigitsHint, "'./my game/kelvaro'"));
}

// The argument as typed, in each Japanese terminal's own character set: a
// number taken from more than its digits is told before the question, shown
// as a name is, and so are the arguments ignored after it; full-width
// digits, as the input method types them, are refused with their own hint.
TEST_F(LookUp, ArgumentAsTypedInEachLocale) {
    // In UTF-8: a full-width percent sign, the kanji for sixty, and full-width 50.
    const std::string fullWidthPercent = "50\xEF\xBC\x85";
    const std::string sixty = "\xE5\x85\xAD\xE5\x8D\x81";
    const std::string fullWidthFifty = "\xEF\xBC\x95\xEF\xBC\x90";
    const struct {
        const char* locale;
        std::function<std::string(const std::string& utf8)> shown;
    } cases[] = {
        {"C.UTF-8", [](const std::string& utf8) { return utf8; }},
        {"ja_JP.SJIS", [](const std::string& utf8) { return sjis(utf8); }},
        {"ja_JP.EUC-JP", [](const std::string& utf8) { return recode(utf8, "UTF-8", "EUC-JP"); }},
    };
    writeBytes(database(), demo());
    for (const auto& c : cases) {
        LookOptions options;
        options.locale = c.locale;
        std::string percent = c.shown(fullWidthPercent), kanji = c.shown(sixty);
        Look taken = lookIn(folder.path(), {percent.c_str(), kanji.c_str(), "x", "--no-backup"}, options);
        EXPECT_TRUE(taken.goesOn) << c.locale;
        EXPECT_EQ(taken.terminal, c.shown(utf8(kNumberTakenLine, fullWidthPercent.c_str(), 50) +
                                          utf8(kIgnoredArgumentsLine, (sixty + " x").c_str())))
            << c.locale;
        std::string fifty = c.shown(fullWidthFifty);
        EXPECT_EQ(lookIn(folder.path(), {fifty.c_str()}, options).terminal,
                  c.shown(utf8(kArgumentMessage) + utf8(kFullWidthDigitsHint, kToolName)))
            << c.locale;
    }
    // More ignored arguments than are named: the line says that more came.
    EXPECT_EQ(lookIn(folder.path(), {"-n", "50", "a", "b", "c", "d", "e"}).terminal,
              utf8(kIgnoredArgumentsLine, "a b c d ...") + utf8(kPreviewMessage, kFileName));
    // A number cut from what would drive the terminal is shown as a name is.
    EXPECT_EQ(lookIn(folder.path(), {"12\x1b[2Jabc", "--no-backup"}).terminal,
              utf8(kNumberTakenLine, "12?[2Jabc", 12));
}

// Names from the file can never drive the terminal, in any of its character
// sets: the report a preview shows there, each name as the set shows it.
TEST_F(LookUp, NamesFromTheFileCannotDriveTheTerminal) {
    const Bytes file = databaseWithOddNames();
    const std::string report = expectedReport(file, 100);
    enum class Shown { kUtf8, kSjis, kLatin1 };
    const struct {
        const char* locale;
        Shown shown;
    } cases[] = {
        {"C.UTF-8", Shown::kUtf8}, {"ja_JP.SJIS", Shown::kSjis}, {"en_US.ISO-8859-1", Shown::kLatin1}};
    writeBytes(database(), file);
    for (const auto& c : cases) {
        LookOptions options;
        options.locale = c.locale;
        options.outputOnTheTerminal = true;
        Look look = lookIn(folder.path(), {"-n", "100"}, options);
        EXPECT_TRUE(look.goesOn) << c.locale;
        for (const NameCase& name : nameCases()) {
            std::string expected = reportLineOf(report, name.record);
            std::string values = expected.substr(expected.find(": ", expected.find(": ") + 2));
            const std::string& shown = c.shown == Shown::kUtf8   ? name.asUtf8
                                       : c.shown == Shown::kSjis ? name.asSjis
                                                                 : name.asLatin1;
            EXPECT_EQ(reportLineOf(look.terminal, name.record),
                      std::to_string(name.record) + ": " + shown + values)
                << c.locale << ", record " << name.record;
        }
        for (char control : {'\x1B', '\x07', '\x7F'}) {
            EXPECT_EQ(look.terminal.find(control), std::string::npos) << c.locale << ": " << int(control);
        }
        for (unsigned char c1 = 0x80; c1 <= 0x9F; ++c1) {
            if (c.shown == Shown::kLatin1) {
                EXPECT_EQ(look.terminal.find(static_cast<char>(c1)), std::string::npos) << c.locale;
            } else if (c.shown == Shown::kUtf8) {
                EXPECT_EQ(look.terminal.find(std::string("\xC2") + static_cast<char>(c1)), std::string::npos)
                    << c.locale;
            }
        }
    }
}

// Where the locale says nothing of the terminal, as with no LANG at all or
// one that names a locale not installed, the terminal gets UTF-8, as most
// terminals take it.
TEST_F(LookUp, LocaleThatSaysNothingOfTheTerminalGetsUtf8) {
    writeBytes(database(), demo());
    for (const char* lang : {"", "xx_YY.UTF-8"}) {
        LookOptions options;
        options.locale = "";
        options.lang = lang;
        options.outputOnTheTerminal = true;
        Look look = lookIn(folder.path(), {"-n", "50"}, options);
        EXPECT_TRUE(sameBytes(look.terminal,
                              utf8FromSjis(expectedReport(demo(), 50)) + utf8(kPreviewMessage, kFileName)))
            << "LANG=" << lang;
    }
}

// Files and folders of other users, made as root; the player is root, or
// nobody where the player must not be root.
class LookUpAmongOthers : public LookUp {
protected:
    void SetUp() override { SKIP_UNLESS_ROOT("to make other users' files"); }
    static void giveTo(const std::string& path, uid_t owner) {
        ASSERT_EQ(lchown(path.c_str(), owner, owner), 0) << path;
    }
    void TearDown() override {
        lchown(folder.path().c_str(), 0, 0);
        chmod(folder.path().c_str(), 0755);
    }
};

constexpr uid_t kSomeoneElse = 1234;  // a user with no name, who is neither the player nor root

// In a folder that another user owns or may write, a link named as the
// file is followed only where the player or root made it, every link of a
// chain so; in the player's own folder that nobody else may write, every
// link is. Write by the player's own group, named as the player and with no
// other member, is the player's.
TEST_F(LookUpAmongOthers, OnlyThePlayersAndRootsLinksAreFollowedInOthersFolders) {
    TempFolder elsewhere;
    const std::string target = elsewhere.file("MONSTERS.DBS");
    const std::string hop = folder.file("hop");
    constexpr gid_t kRootsGroup = 0;  // root's own, with no other member
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        gid_t folderGroup;
        uid_t linkOwner;
        uid_t hopOwner;  // with a chain: the link's own link to the target, in the folder
        bool asNobody;   // the player is nobody, whose folder and target they are where the folder is root's
        const char* request;
        bool followed;
    } cases[] = {
        {"another user's link, to restore over", 0777, 0, 0, kNobody, 0, false, "--restore", false},
        {"another user's link, to change", 01777, 0, 0, kNobody, 0, false, "50", false},
        {"the player's own link", 0777, 0, 0, 0, 0, false, "50", true},
        {"the player's link to another user's", 0777, 0, 0, 0, kNobody, false, "50", false},
        {"another user's link in the player's own folder", 0755, 0, 0, kNobody, 0, false, "50", true},
        {"the folder owner's link in their folder, to change", 0755, kSomeoneElse, 0, kSomeoneElse, 0, false,
         "50", false},
        {"the folder owner's link in their folder, to restore over", 0755, kSomeoneElse, 0, kSomeoneElse, 0,
         false, "--restore", false},
        {"root's link in the player's group folder", 0775, kNobody, kSomeoneElse, 0, 0, true, "50", true},
        {"another user's link in the player's own-group folder", 0775, 0, kRootsGroup, kNobody, 0, false,
         "50", true},
        {"another user's link in a folder of another group", 0775, 0, kSomeoneElse, kNobody, 0, false, "50",
         false},
    };
    for (const auto& c : cases) {
        clear();
        writeBytes(target, expectedFile(demo(), 50));
        ASSERT_EQ(chmod(target.c_str(), 0600), 0);
        giveTo(target, c.asNobody ? kNobody : 0);
        bool chain = c.hopOwner != 0;
        ASSERT_EQ(symlink(chain ? "hop" : target.c_str(), database().c_str()), 0);
        giveTo(database(), c.linkOwner);
        if (chain) {
            ASSERT_EQ(symlink(target.c_str(), hop.c_str()), 0);
            giveTo(hop, c.hopOwner);
        }
        if (std::string(c.request) == "--restore") writeBytes(kept(), demo());
        ASSERT_EQ(lchown(folder.path().c_str(), c.folderOwner, c.folderGroup), 0);
        ASSERT_EQ(chmod(folder.path().c_str(), c.folderMode), 0);
        Look look = lookIn(folder.path(), {c.request}, as(c.asNobody));
        EXPECT_EQ(look.goesOn, c.followed) << c.what;
        EXPECT_EQ(look.terminal,
                  c.followed ? "" : utf8(kLinkNotFollowedMessage, kFileName) + utf8(kLinkNotFollowedHint))
            << c.what;
        ASSERT_EQ(lchown(folder.path().c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
    }
}

// Whose each name is, and who else may write it, as what stops a run before
// the question: a second name in a folder that others may write, a kept
// file with one anywhere, a kept file that another user could have put
// there or that others may write, another user's temporary that the player
// cannot remove, and folders that the player may not search, write or read.
TEST_F(LookUpAmongOthers, OthersNamesStopARunBeforeTheQuestion) {
    TempFolder elsewhere;
    const std::string privateFile = elsewhere.file("private.bin");
    const std::string temporary = folder.file("MONSTERS.DBS.orig.tmp");
    const std::string game = folder.file("game");  // a folder of its own inside, for the folder's cases
    const struct {
        const char* what;
        std::function<void()> make;
        std::vector<const char*> args;
        bool asNobody;
        const char* in;  // the folder it runs in, the test's own where empty
        std::string shown;
    } cases[] = {
        {"a file with a second name in a folder that others may write",
         [&] {
             writeBytes(privateFile, demo());
             ASSERT_EQ(link(privateFile.c_str(), database().c_str()), 0);
             ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
         },
         {"50"},
         false,
         "",
         utf8(kOtherNamesMessage, kFileName) + utf8(kOtherNamesHint)},
        {"a kept file with a second name, in a folder that others may write",
         [&] {
             writeBytes(database(), demo());
             writeBytes(kept(), demo());
             ASSERT_EQ(link(kept().c_str(), folder.file("other").c_str()), 0);
             ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
         },
         {"--restore"},
         false,
         "",
         utf8(kOtherNamesMessage, kKeptName) + utf8(kKeptUnusableHint, kKeptName)},
        {"a kept file with a second name, in the player's own folder",
         [&] {
             writeBytes(database(), demo());
             writeBytes(kept(), demo());
             ASSERT_EQ(link(kept().c_str(), folder.file("other").c_str()), 0);
         },
         {"--restore"},
         false,
         "",
         utf8(kOtherNamesMessage, kKeptName) + utf8(kKeptUnusableHint, kKeptName)},
        {"another user's kept file in a sticky folder",
         [&] {
             ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
             writeBytes(database(), demo());
             giveTo(database(), kNobody);
             writeBytes(kept(), expectedFile(demo(), 255));
             giveTo(kept(), kSomeoneElse);
             ASSERT_EQ(chmod(kept().c_str(), 0644), 0);
         },
         {"--restore"},
         true,
         "",
         utf8(kKeptNotTrustedMessage, kKeptName) + utf8(kKeptNotTrustedHint, kKeptName, "1234")},
        {"root's kept file there that its group may write",
         [&] {
             ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
             writeBytes(database(), demo());
             giveTo(database(), kNobody);
             writeBytes(kept(), demo());
             ASSERT_EQ(chmod(kept().c_str(), 0664), 0);
         },
         {"-n", "--restore"},
         true,
         "",
         utf8(kKeptNotTrustedMessage, kKeptName) + utf8(kKeptNotTrustedHint, kKeptName, "root")},
        {"the player's kept file that a group not the player's own may write",
         [&] {
             writeBytes(database(), demo());
             writeBytes(kept(), demo());
             ASSERT_EQ(lchown(kept().c_str(), 0, kSomeoneElse), 0);
             ASSERT_EQ(chmod(kept().c_str(), 0664), 0);
         },
         {"--restore"},
         false,
         "",
         utf8(kKeptWritableByOthersMessage, kKeptName) +
             utf8(kKeptWritableByOthersHint, kToolName, kKeptName)},
        {"another user's temporary in a sticky folder not the player's",
         [&] {
             ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
             writeBytes(database(), demo());
             giveTo(database(), kNobody);
             writeBytes(temporary, demoPrefix(100));
             giveTo(temporary, kSomeoneElse);
         },
         {"50"},
         true,
         "",
         utf8(kTemporaryNotRemovableMessage, kTemporaryName) +
             utf8(kTemporaryNotRemovableHint, kTemporaryName, "1234") + utf8(kNoBackupHint)},
        {"a folder that the player may not search",
         [&] {
             writeBytes(database(), demo());
             giveTo(database(), kNobody);
             giveTo(folder.path(), kNobody);
             ASSERT_EQ(chmod(folder.path().c_str(), 0644), 0);
         },
         {"50"},
         true,
         "",
         utf8(kOpenFailedMessage, kFileName, 13) + utf8(kFolderNotSearchableHint)},
        {"a file that the player may not write",
         [&] {
             writeBytes(database(), demo());
             ASSERT_EQ(chmod(database().c_str(), 0444), 0);
         },
         {"50"},
         true,
         "",
         utf8(kOpenFailedMessage, kFileName, 13) + utf8(kNotWritableHint, kFileName, kFileName)},
        {"a file that the player may not read",
         [&] {
             writeBytes(database(), demo());
             ASSERT_EQ(chmod(database().c_str(), 0200), 0);
         },
         {"50"},
         true,
         "",
         utf8(kOpenFailedMessage, kFileName, 13) + utf8(kNotReadableHint, kFileName)},
        {"root's folder that takes no new file",
         [&] {
             ASSERT_EQ(mkdir(game.c_str(), 0555), 0);
             writeBytes(game + "/MONSTERS.DBS", demo());
             ASSERT_EQ(chmod((game + "/MONSTERS.DBS").c_str(), 0666), 0);
         },
         {"50"},
         true,
         "game",
         utf8(kKeptFailedMessage, kKeptName, 13) + utf8(kCopyTheFolderHint) + utf8(kNoBackupHint)},
        {"the player's folder that takes no new file",
         [&] {
             ASSERT_EQ(mkdir(game.c_str(), 0755), 0);
             writeBytes(game + "/MONSTERS.DBS", demo());
             giveTo(game, kNobody);
             giveTo(game + "/MONSTERS.DBS", kNobody);
             ASSERT_EQ(chmod(game.c_str(), 0555), 0);
         },
         {"50"},
         true,
         "game",
         utf8(kKeptFailedMessage, kKeptName, 13) + utf8(kFolderNotWritableHint) + utf8(kNoBackupHint)},
        {"a folder that the player may not read, and so not sync",
         [&] {
             ASSERT_EQ(mkdir(game.c_str(), 0755), 0);
             writeBytes(game + "/MONSTERS.DBS", demo());
             ASSERT_EQ(chmod((game + "/MONSTERS.DBS").c_str(), 0666), 0);
             ASSERT_EQ(chmod(game.c_str(), 0333), 0);
         },
         {"50"},
         true,
         "game",
         utf8(kFolderNotReadableMessage, kFileName, 13) + utf8(kFolderNotReadableHint) + utf8(kNoBackupHint)},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(std::system(("chmod -R u+rwx '" + folder.path() + "'").c_str()), 0);
        ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
        ASSERT_EQ(lchown(folder.path().c_str(), 0, 0), 0);
        clear();
        c.make();
        std::string in = *c.in == '\0' ? folder.path() : folder.file(c.in);
        Look look = lookIn(in, c.args, as(c.asNobody));
        EXPECT_FALSE(look.goesOn) << c.what;
        EXPECT_EQ(look.terminal, c.shown) << c.what;
        lchown(folder.path().c_str(), 0, 0);
        chmod(folder.path().c_str(), 0755);
    }
}

// Root's kept file that no one else may write is the original, in a sticky
// folder that everyone may write and that is not the player's either.
TEST_F(LookUpAmongOthers, RootsKeptFileIsTheOriginalWhereNoOneElseMayWriteIt) {
    ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
    writeBytes(database(), demo());
    giveTo(database(), kNobody);
    writeBytes(kept(), demo());
    ASSERT_EQ(chmod(kept().c_str(), 0644), 0);
    LookOptions asNobody;
    asNobody.asNobody = true;
    Look look = lookIn(folder.path(), {"-n", "--restore"}, asNobody);
    EXPECT_TRUE(look.goesOn);
    EXPECT_EQ(look.terminal, utf8(kPreviewMessage, kFileName));
    EXPECT_TRUE(sameBytes(look.out, expectedRestoreReport(demo(), demo(), 100)));
}

// A disk without room for the kept copy, or for what a restore adds to the
// file, is found before the question, and a preview tells it last; on a
// file system of its own.
TEST_F(LookUpAmongOthers, DiskWithoutRoomIsFoundBeforeTheQuestion) {
    TempFolder small;
    ASSERT_EQ(std::system(("mount -t tmpfs -o size=600k kelvaro-test '" + small.path() + "'").c_str()), 0);
    const Bytes shortFile = demoPrefix(lengthHolding(10));
    const struct {
        const char* what;
        Bytes now;
        Bytes kept;  // none when empty
        const char* request;
        const char* named;
        std::string report;
    } cases[] = {
        {"the kept copy", demo(), {}, "50", kKeptName, expectedReport(demo(), 50)},
        {"a restore that makes the file longer", shortFile, demo(), "--restore", kFileName,
         expectedRestoreReport(shortFile, demo(), 100)},
    };
    for (const auto& c : cases) {
        // Room for both files, and not for the copy or the restore's more.
        writeBytes(small.file("MONSTERS.DBS"), c.now);
        if (!c.kept.empty()) writeBytes(small.file("MONSTERS.DBS.orig"), c.kept);
        Look look = lookIn(small.path(), {c.request});
        EXPECT_FALSE(look.goesOn) << c.what;
        EXPECT_EQ(look.terminal, utf8(kNoRoomMessage, c.named) + utf8(kDiskFullHint)) << c.what;
        LookOptions inAFile;
        inAFile.errorsInAFile = true;
        Look preview = lookIn(small.path(), {c.request, "-n"}, inAFile);
        EXPECT_TRUE(preview.goesOn) << c.what;
        EXPECT_TRUE(sameBytes(preview.out, c.report)) << c.what;
        EXPECT_EQ(preview.err, cp932(kPreviewWouldFailMessage, kFileName) + cp932(kNoRoomMessage, c.named))
            << c.what;
        EXPECT_TRUE(sameBytes(readBytes(small.file("MONSTERS.DBS")), c.now)) << c.what;
        std::remove(small.file("MONSTERS.DBS.orig").c_str());
    }
    ASSERT_EQ(std::system(("umount '" + small.path() + "'").c_str()), 0);
}

}  // namespace
