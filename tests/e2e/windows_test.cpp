// kelvaro.exe in a console of its own, as on Windows: keys typed into the
// console, both streams and the file compared byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_database.h"
#include "e2e_expectations.h"
#include "expected_texts.h"
#include "oracle.h"
#include "scenarios.h"
#include "windows_session.h"

namespace {

// Each line of the text, given in UTF-8, as the screen shows it: a tab and
// trailing blanks are blank cells there.
void expectShown(const std::wstring& screen, const std::string& utf8) {
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(
        CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), static_cast<int>(text.size()))));
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring shown = text.substr(start, end - start);
        shown.erase(0, shown.find_first_not_of(L'\t'));
        shown.erase(shown.find_last_not_of(L' ') + 1);
        EXPECT_NE(screen.find(shown), std::wstring::npos) << "not on the screen: " << utf8.substr(start);
        start = end + 2;
    }
}

class Windows : public ::testing::Test {
protected:
    std::string database() const { return folder.file("MONSTERS.DBS"); }
    std::string refused(int percent = 50) const { return answeredPrompt(percent) + cp932(kRefusedMessage); }
    // As e2e_expectations.h has them, of the folder's file.
    void expectUntouched(const WindowsResult& result, const std::string& err, const std::string& what) const {
        ::expectUntouched(result, database(), err, what);
    }
    void expectAgreed(const WindowsResult& result, int percent, const std::string& what) const {
        ::expectAgreed(result, database(), percent, what);
    }
    struct AnswerKey {
        const char* what;
        KEY_EVENT_RECORD key;
    };
    // Each key alone at the question, with the console's mode given back.
    void expectAnswers(const std::vector<AnswerKey>& keys, bool agrees) const {
        for (const AnswerKey& c : keys) {
            writeBytes(database(), demo());
            WindowsSession tool(folder.path(), {"50"});
            ASSERT_TRUE(tool.waitForKeyWait()) << c.what;
            tool.press({c.key});
            WindowsResult result = tool.finish();
            if (agrees) {
                expectAgreed(result, 50, c.what);
            } else {
                expectUntouched(result, refused(), c.what);
            }
            EXPECT_EQ(tool.consoleMode(), tool.initialMode()) << c.what << ": console mode restored";
            EXPECT_NE(tool.consoleMode() & ENABLE_PROCESSED_INPUT, 0u) << c.what;
        }
    }
    TempFolder folder;
};

TEST_F(Windows, UsageAndArgumentMessages) {
    writeBytes(database(), demo());
    WindowsOptions noConsole;
    noConsole.console = false;
    // One argument of each kind; the unit tests hold the rules.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{}, cp932(kUsageText, kFileName)},
        {{"abc"}, cp932(kArgumentMessage)},
        {{"256"}, cp932(kRangeMessage)},
    };
    for (const auto& c : cases) {
        std::string what = c.args.empty() ? "no argument" : "\"" + c.args[0] + "\"";
        expectUntouched(runWindowsTool(folder.path(), c.args, noConsole), c.err, what);
    }
}

TEST_F(Windows, HelpAndVersionGoToStandardOutput) {
    writeBytes(database(), demo());
    WindowsOptions noConsole;
    noConsole.console = false;
    const struct {
        const char* argument;
        std::string out;
    } cases[] = {{"--help", cp932(kHelpText)},
                 {"/?", cp932(kHelpText)},
                 {"--version", cp932(kVersionText, KELVARO_VERSION)}};
    for (const auto& c : cases) {
        WindowsResult result = runWindowsTool(folder.path(), {c.argument}, noConsole);
        EXPECT_EQ(result.exitStatus, 0) << c.argument;
        EXPECT_EQ(result.out, c.out) << c.argument;
        EXPECT_EQ(result.err, "") << c.argument;
    }
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// What Explorer's Properties show of the file, and the manifest that Windows
// reads before it runs the tool.
TEST_F(Windows, CarriesItsVersionAndAManifest) {
    const std::string tool = builtTool();
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(tool.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(tool.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(KELVARO_VERSION, "%u.%u.%u", &major, &minor, &patch), 3);
    EXPECT_EQ(fixed->dwFileVersionMS, (major << 16) | minor);
    EXPECT_EQ(fixed->dwFileVersionLS, patch << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, (major << 16) | minor);
    auto value = [&](const char* name) {
        char* text = nullptr;
        UINT textLength = 0;
        std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueA(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &textLength))
            return std::string();
        return std::string(text);
    };
    EXPECT_EQ(value("ProductName"), "kelvaro");
    EXPECT_EQ(value("FileVersion"), KELVARO_VERSION);
    EXPECT_EQ(value("ProductVersion"), KELVARO_VERSION);
    EXPECT_FALSE(value("FileDescription").empty());
    EXPECT_NE(value("LegalCopyright").find("the kelvaro authors"), std::string::npos);
    // A Japanese block beside it, for what a Japanese Windows shows: ゲーム... ツール.
    wchar_t* japanese = nullptr;
    UINT japaneseLength = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\041104B0\\FileDescription",
                               reinterpret_cast<void**>(&japanese), &japaneseLength));
    std::wstring description(japanese);
    EXPECT_EQ(description.substr(0, 3), L"\x30B2\x30FC\x30E0");
    EXPECT_EQ(description.substr(description.size() - 3), L"\x30C4\x30FC\x30EB");

    HMODULE module = LoadLibraryExA(tool.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr) << "no manifest";
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    std::string manifest(bytes, SizeofResource(module, found));
    FreeLibrary(module);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos)
        << "Windows 10 and 11";
    EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
}

TEST_F(Windows, RescalesTheWholeFileAtThePercentageGiven) {
    writeBytes(database(), demo());
    rescalesTheWholeFileAtThePercentageGiven(platformHarness(), folder.path());
}

TEST_F(Windows, PutsTheSuccessMessageAfterTheWholeReport) {
    writeBytes(database(), demo());
    putsTheSuccessMessageAfterTheWholeReport(platformHarness(), folder.path());
}

// Into the kept original, or standard error into the file, the same; the
// message where a person sees it.
TEST_F(Windows, StreamIntoTheFileStopsTheRunAtOnce) {
    writeBytes(database(), demo());
    streamIntoTheFileStopsTheRunAtOnce(platformHarness(), folder.path());
    const std::string kept = folder.file("MONSTERS.DBS.orig");
    WindowsOptions intoOutput;
    intoOutput.outputFile = kept;
    WindowsResult result = WindowsSession(folder.path(), {"50"}, intoOutput).finish(5000);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, cp932(kOutputIsTheFileMessage, "MONSTERS.DBS.orig"));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
    DeleteFileA(kept.c_str());
    WindowsOptions intoErrors;
    intoErrors.errorFile = database();
    WindowsSession tool(folder.path(), {"50"}, intoErrors);
    result = tool.finish(5000);
    EXPECT_EQ(result.exitStatus, 1);
    expectShown(tool.screen(), utf8(kErrorIsTheFileMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// The same from a folder whose file's path, with the \\?\ that Windows puts
// before a stream's path, is longer than MAX_PATH.
TEST_F(Windows, StreamIntoTheFileIsFoundInADeepFolder) {
    // A folder of 244 characters: its file's path fits MAX_PATH, the stream's does not.
    std::string deep = folder.path();
    while (deep.size() < 244) {
        deep += "/" + std::string(std::min<std::size_t>(40, 244 - deep.size() - 1), 'd');
        ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr)) << deep;
    }
    const std::string file = deep + "/MONSTERS.DBS";
    writeBytes(file, demo());
    WindowsOptions intoOutput;
    intoOutput.outputFile = file;
    WindowsResult result = WindowsSession(deep, {"50"}, intoOutput).finish(5000);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, cp932(kOutputIsTheFileMessage, kFileName));
}

TEST_F(Windows, ReportThatCannotBeWrittenStopsTheChange) {
    writeBytes(database(), demo());
    reportThatCannotBeWrittenStopsTheChange(platformHarness(), folder.path());
}

// What stands in the way is found before the question where the look-up can
// find it: a missing file, a folder of that name, the read-only attribute;
// what only the open finds, such as the game holding the file, after the
// answer. On the console, what to do follows.
TEST_F(Windows, FileErrorsShowTheSystemErrorNumber) {
    WindowsResult missing = WindowsSession(folder.path(), {"50"}).finish(5000);
    EXPECT_FALSE(missing.timedOut) << "nothing asked";
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.err, cp932(kOpenFailedMessage, kFileName, 2));

    ASSERT_TRUE(CreateDirectoryA(database().c_str(), nullptr));
    WindowsResult folderNamedLikeTheFile = WindowsSession(folder.path(), {"50"}).finish(5000);
    EXPECT_EQ(folderNamedLikeTheFile.exitStatus, 1);
    EXPECT_EQ(folderNamedLikeTheFile.out, "");
    EXPECT_EQ(folderNamedLikeTheFile.err, cp932(kOpenFailedMessage, kFileName, 5));
    ASSERT_TRUE(RemoveDirectoryA(database().c_str()));

    writeBytes(database(), demo());
    ASSERT_TRUE(SetFileAttributesA(database().c_str(), FILE_ATTRIBUTE_READONLY));
    WindowsOptions onConsole;
    onConsole.streams = WindowsStreams::kConsole;
    WindowsSession readOnly(folder.path(), {"50"}, onConsole);
    EXPECT_EQ(readOnly.finish(5000).exitStatus, 1);
    expectShown(readOnly.screen(),
                utf8(kOpenFailedMessage, kFileName, 5) + utf8(kNotWritableHint, kFileName, kFileName));
    ASSERT_TRUE(SetFileAttributesA(database().c_str(), FILE_ATTRIBUTE_NORMAL));

    // The game, or another program, holding the file open without letting
    // others write it: refused at once, before any line of a report.
    HANDLE game =
        CreateFileA(database().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(game, INVALID_HANDLE_VALUE);
    WindowsResult inUse = runWindowsTool(folder.path(), {"50", "--no-backup"});
    WindowsSession inUseOnConsole(folder.path(), {"50", "--no-backup"}, onConsole);
    ASSERT_TRUE(inUseOnConsole.waitForKeyWait());
    inUseOnConsole.press({keyDown('Y', 21, L'y')});
    inUseOnConsole.finish();
    CloseHandle(game);
    expectUntouched(inUse, answeredPrompt(50) + cp932(kOpenFailedMessage, kFileName, 32),
                    "held open by another program");
    expectShown(inUseOnConsole.screen(), utf8(kInUseHint, kFileName));
}

// The argument as typed, read again from the wide command line: a number
// taken from more than its digits is told on the console before the
// question. (A full-width digit never reaches the tool under Wine's ANSI
// code page, whose best fit makes it an ASCII digit.)
TEST_F(Windows, ArgumentAsTypedIsToldOnTheConsole) {
    writeBytes(database(), demo());
    WindowsOptions onConsole;
    onConsole.streams = WindowsStreams::kConsole;
    WindowsSession decimal(folder.path(), {"1.5", "--no-backup"}, onConsole);
    ASSERT_TRUE(decimal.waitForKeyWait());
    expectShown(decimal.screen(), utf8(kNumberTakenLine, "1.5", 1));
    decimal.press({keyDown('N', 49, L'n')});
    EXPECT_EQ(decimal.finish().exitStatus, 1);
}

// With standard error in a file, the question shows on the console, where
// the key is read.
TEST_F(Windows, QuestionShowsOnTheConsoleWhereverStandardErrorGoes) {
    writeBytes(database(), demo());
    WindowsSession tool(folder.path(), {"50", "--no-backup"});
    ASSERT_TRUE(tool.waitForKeyWait());
    expectShown(tool.screen(), utf8(kQuestion));
    tool.press({keyDown('N', 49, L'n')});
    WindowsResult result = tool.finish();
    EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kRefusedMessage));
    expectShown(tool.screen(), utf8(kRefusedMessage));
}

TEST_F(Windows, OpensTheFileSharedWithOtherPrograms) {
    writeBytes(database(), demo());
    HANDLE other = CreateFileA(database().c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    WindowsResult result = runWindowsTool(folder.path(), {"50"});
    CloseHandle(other);
    expectAgreed(result, 50, "while another program has it open");
}

// Started with no standard handles at all, as some launchers start programs,
// the tool does exactly what it does with every handle on NUL: no file it
// opens can be taken for a standard handle.
TEST_F(Windows, WithoutStandardHandlesBehavesAsOnTheNullDevice) {
    std::wstring screens[2];
    for (int none = 0; none < 2; ++none) {
        writeBytes(database(), demo());
        DeleteFileA(folder.file("MONSTERS.DBS.orig").c_str());
        WindowsOptions options;
        options.streams = none ? WindowsStreams::kNoHandles : WindowsStreams::kNullDevice;
        WindowsSession tool(folder.path(), {"50"}, options);
        ASSERT_TRUE(tool.waitForKeyWait()) << none;
        tool.press({keyDown('Y', 21, L'y')});
        EXPECT_EQ(tool.finish().exitStatus, 0) << none;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << none;
        screens[none] = tool.screen();
    }
    EXPECT_EQ(screens[1], screens[0]);
}

TEST_F(Windows, SecondRunWaitsForTheFirstAndRescalesItsResult) {
    writeBytes(database(), demo());
    secondRunWaitsForTheFirstAndRescalesItsResult(platformHarness(), folder.path());
}

// Another program's lock over the whole file, as many programs lock, covers
// the lock's own byte and the data too: the run waits a few seconds, says
// that another program uses the file, and fails with the code that a lock
// gives, the file untouched.
TEST_F(Windows, WholeFileLockOfAnotherProgramFailsWithinSeconds) {
    writeBytes(database(), demo());
    HANDLE holder = CreateFileA(database().c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    OVERLAPPED whole{};
    ASSERT_TRUE(LockFileEx(holder, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));
    WindowsOptions onConsole;
    onConsole.streams = WindowsStreams::kConsole;
    // A change, answered; a preview meets the lock on the same path.
    DWORD started = GetTickCount();
    WindowsSession session(folder.path(), {"50"}, onConsole);
    ASSERT_TRUE(session.waitForKeyWait());
    session.press({keyDown('Y', 21, L'y')});
    WindowsResult result = session.finish(15000);
    std::wstring screen = session.screen();
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_LT(GetTickCount() - started, 10000u) << "within a few seconds";
    expectShown(screen, utf8(kLockWaitLine, kFileName) + utf8(kOpenFailedMessage, kFileName, 33) +
                            utf8(kInUseHint, kFileName));
    UnlockFileEx(holder, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(holder);
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// The original kept beside the file before the first change, and nowhere
// else; the restore puts it back at its own length after 50 then 200; the
// preview prints what a change would, and changes nothing.
TEST_F(Windows, KeptOriginalRestoreAndPreview) {
    const std::string kept = folder.file("MONSTERS.DBS.orig");
    writeBytes(database(), demo());
    // Last written at 2001-02-03 04:05:06 UTC, which the kept file keeps.
    auto writtenAt = [](const std::string& path, const FILETIME* set) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME written{};
        if (set != nullptr) SetFileTime(file, nullptr, nullptr, set);
        GetFileTime(file, nullptr, nullptr, &written);
        CloseHandle(file);
        return (static_cast<ULONGLONG>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    };
    const ULONGLONG found = 116444736000000000ULL + 981173106ULL * 10000000ULL;  // from 1601, in 100 ns
    const FILETIME foundTime{static_cast<DWORD>(found), static_cast<DWORD>(found >> 32)};
    ASSERT_EQ(writtenAt(database(), &foundTime), found);
    WindowsOptions onConsole;
    onConsole.streams = WindowsStreams::kConsole;
    WindowsSession first(folder.path(), {"50"}, onConsole);
    ASSERT_TRUE(first.waitForKeyWait());
    expectShown(first.screen(), promptOnTerminal(50, Original::kKeptNow));
    first.press({keyDown('Y', 21, L'y')});
    EXPECT_EQ(first.finish().exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(kept), demo()));
    EXPECT_EQ(writtenAt(kept, nullptr), found) << "the time the file was last written";
    EXPECT_FALSE(fileExists(kept + ".tmp"));
    EXPECT_EQ(runWindowsTool(folder.path(), {"200"}).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(expectedFile(demo(), 50), 200)));
    EXPECT_TRUE(sameBytes(readBytes(kept), demo())) << "never replaced";

    WindowsResult restore = runWindowsTool(folder.path(), {"--restore"});
    EXPECT_EQ(restore.exitStatus, 0);
    EXPECT_EQ(restore.err, answeredRestorePrompt() + cp932(kRestoredMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));

    WindowsOptions noConsole;
    noConsole.console = false;
    WindowsResult preview = runWindowsTool(folder.path(), {"-n", "150"}, noConsole);
    EXPECT_EQ(preview.exitStatus, 0);
    EXPECT_TRUE(sameBytes(preview.out, expectedReport(demo(), 150)));
    EXPECT_EQ(preview.err, cp932(kPreviewMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));

    // A folder of the kept name is no kept original: nothing asked, nothing changed.
    ASSERT_TRUE(DeleteFileA(kept.c_str()));
    ASSERT_TRUE(CreateDirectoryA(kept.c_str(), nullptr));
    expectUntouched(WindowsSession(folder.path(), {"50"}).finish(5000),
                    cp932(kKeptUnusableMessage, kKeptName), "a folder of the kept name");
}

// The names beside the file on the way back: a leftover temporary removed
// by the next change; a folder of its name, a standard output into it, and
// a folder too deep for its full path refused before anything is written.
TEST_F(Windows, KeptNamesAreCheckedBeforeAnythingIsWritten) {
    const std::string kept = folder.file("MONSTERS.DBS.orig");
    const std::string temporary = kept + ".tmp";
    writeBytes(database(), demo());
    writeBytes(kept, demo());
    writeBytes(temporary, Bytes(100, 7));
    expectAgreed(runWindowsTool(folder.path(), {"50"}), 50, "with a leftover");
    EXPECT_FALSE(fileExists(temporary)) << "the leftover removed";
    ASSERT_TRUE(DeleteFileA(kept.c_str()));

    writeBytes(database(), demo());
    writeBytes(temporary, {});
    WindowsOptions intoTheTemporary;
    intoTheTemporary.outputFile = temporary;
    expectUntouched(WindowsSession(folder.path(), {"50"}, intoTheTemporary).finish(5000),
                    cp932(kOutputIsTheFileMessage, "MONSTERS.DBS.orig.tmp"),
                    "standard output into the temporary");
    EXPECT_TRUE(fileExists(temporary)) << "not removed";
    ASSERT_TRUE(DeleteFileA(temporary.c_str()));

    ASSERT_TRUE(CreateDirectoryA(temporary.c_str(), nullptr));
    expectUntouched(WindowsSession(folder.path(), {"50"}).finish(5000),
                    cp932(kTemporaryIsAFolderMessage, kTemporaryName), "a folder of the temporary's name");
    ASSERT_TRUE(RemoveDirectoryA(temporary.c_str()));

    // 238 characters and the temporary's 22 are one more than a path takes.
    const std::string deep = folder.path() + "\\" + std::string(238 - folder.path().size() - 1, 'd');
    ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
    writeBytes(deep + "\\MONSTERS.DBS", demo());
    WindowsResult tooDeep = WindowsSession(deep, {"50"}).finish(5000);
    EXPECT_FALSE(tooDeep.timedOut) << "nothing asked";
    EXPECT_EQ(tooDeep.exitStatus, 1);
    EXPECT_EQ(tooDeep.err, cp932(kKeptFailedMessage, kKeptName, 206));  // ERROR_FILENAME_EXCED_RANGE
    EXPECT_TRUE(sameBytes(readBytes(deep + "\\MONSTERS.DBS"), demo()));
    EXPECT_EQ(runWindowsTool(deep, {"50", "--no-backup"}).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(deep + "\\MONSTERS.DBS"), expectedFile(demo(), 50)));
}

// A shortcut can give --restore 75 in place of the number: 75% of the
// original in one step, in the window of its own, then its key.
TEST_F(Windows, RestoreAtAPercentageFromAShortcut) {
    writeBytes(database(), demo());
    ASSERT_EQ(runWindowsTool(folder.path(), {"50"}).exitStatus, 0);
    const Bytes halved = readBytes(database());
    WindowsOptions fromExplorer;
    fromExplorer.launcher = "explorer.exe";
    WindowsSession tool(folder.path(), {"--restore", "75"}, fromExplorer);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.press({keyDown('Y', 21, L'y')});
    const std::string agreed =
        answeredRestorePrompt(75) + cp932(kRestoredAtMessage, kFileName, 75) + cp932(kPressAnyKeyMessage);
    for (int waited = 0; waited < 10000 && tool.errorsSoFar() != agreed; waited += 10) Sleep(10);
    ASSERT_EQ(tool.errorsSoFar(), agreed);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.press({keyDown(VK_SPACE, 57, L' ')});
    WindowsResult result = tool.finish(5000);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(sameBytes(result.out, expectedRestoreReport(halved, demo(), 75)));
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 75)));
    EXPECT_EQ(runWindowsTool(folder.path(), {"--restore"}).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

TEST_F(Windows, WithoutAConsoleRefusesAtOnce) {
    writeBytes(database(), demo());
    WindowsOptions options;
    options.console = false;
    WindowsSession tool(folder.path(), {"50"}, options);
    expectUntouched(tool.finish(5000), answeredPrompt(50) + cp932(kNoConsoleMessage), "no console");
}

TEST_F(Windows, AnswerKeysThatAgree) {
    expectAnswers({{"y", keyDown('Y', 21, L'y')},
                   {"Shift+Y", keyDown('Y', 21, L'Y', SHIFT_PRESSED)},
                   {"a full-width Y", keyDown('Y', 21, 0xFF39)},
                   {"a full-width small y", keyDown('Y', 21, 0xFF59)}},
                  true);
}

TEST_F(Windows, AnswerKeysThatRefuse) {
    expectAnswers({{"n", keyDown('N', 49, L'n')},
                   {"N", keyDown('N', 49, L'N', SHIFT_PRESSED)},
                   {"Escape", keyDown(VK_ESCAPE, 1, 27)},
                   {"Escape without a character", keyDown(VK_ESCAPE, 1, 0)},
                   {"Ctrl-C", keyDown('C', 46, 3, LEFT_CTRL_PRESSED)},
                   {"Ctrl-Z", keyDown('Z', 44, 26, LEFT_CTRL_PRESSED)},
                   {"a full-width N", keyDown('N', 49, 0xFF2E)},
                   {"a full-width small n", keyDown('N', 49, 0xFF4E)}},
                  false);
}

TEST_F(Windows, IgnoresKeysThatAreNoAnswer) {
    writeBytes(database(), demo());
    WindowsSession tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    const struct {
        const char* what;
        std::vector<KEY_EVENT_RECORD> events;
    } cases[] = {
        // The keys whose character, code or scan code is a Y's or an N's;
        // the key event unit tests hold the rest.
        {"a release of y alone", {keyUp(keyDown('Y', 21, L'y'))}},
        {"katakana ku, whose Shift-JIS trail byte is an N", {keyDown(0xE5, 0, 0x30AF)}},
        {"Shift+F6, whose code is that of Y", {keyDown(VK_F6, 64, 0, SHIFT_PRESSED)}},
        {"Convert, whose scan code is that of y", {keyDown(VK_CONVERT, 121, 0)}},
        {"Alt+Y", {keyDown('Y', 21, L'y', LEFT_ALT_PRESSED)}},
        {"Alt+2, whose code is that of y", {keyDown('2', 3, L'2', LEFT_ALT_PRESSED)}},
    };
    for (const auto& c : cases) {
        tool.type(c.events);
        tool.type({keyUp(c.events.front())});
        EXPECT_TRUE(tool.runningAfter(150)) << c.what;
    }
    tool.press({keyDown('Y', 21, L'y')});
    expectAgreed(tool.finish(), 50, "y after the ignored keys");
}

// A paste arrives as many key events at once: a Y among them does not agree.
// Only key presses with a character count as other input, not the release of
// the Y itself, nor a Shift pressed before it.
TEST_F(Windows, YThatComesWithOtherKeysDoesNotAgree) {
    writeBytes(database(), demo());
    WindowsSession tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    for (const wchar_t* burst : {L"hello, you there", L"yes", L"okay", L"YY"}) {
        tool.type(typed(burst));
        EXPECT_TRUE(tool.runningAfter(300)) << burst;
    }
    // A key that types no character counts as input too, as its bytes do on a terminal.
    KEY_EVENT_RECORD up = keyDown(VK_UP, 72, 0);
    KEY_EVENT_RECORD y = keyDown('Y', 21, L'y');
    tool.type({up, keyUp(up), y, keyUp(y)});
    EXPECT_TRUE(tool.runningAfter(300)) << "a cursor key, then Y at once";
    KEY_EVENT_RECORD shift = keyDown(VK_SHIFT, 42, 0, SHIFT_PRESSED);
    KEY_EVENT_RECORD capitalY = keyDown('Y', 21, L'Y', SHIFT_PRESSED);
    tool.type({shift, capitalY, keyUp(capitalY), keyUp(shift)});
    expectAgreed(tool.finish(), 50, "Shift and Y alone after the bursts");
    EXPECT_EQ(tool.consoleMode(), tool.initialMode());
}

TEST_F(Windows, RefusalInsideABurstRefuses) {
    writeBytes(database(), demo());
    WindowsSession tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.type(typed(L"any way"));
    expectUntouched(tool.finish(), refused(), "n inside a paste");
}

// Ctrl-C where the console still processes it comes as a control event
// rather than a key, as Ctrl-Break always does: at the question it refuses.
// Ctrl-Break goes the same way in the tool, but Wine cannot send it.
TEST_F(Windows, CtrlCEventAtTheQuestionRefuses) {
    writeBytes(database(), demo());
    WindowsSession tool(folder.path(), {"50"});
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.sendConsoleEvent(CTRL_C_EVENT);
    expectUntouched(tool.finish(), refused(), "Ctrl-C as a control event");
    EXPECT_EQ(tool.consoleMode(), tool.initialMode());
}

TEST_F(Windows, KeysTypedBeforeTheQuestionDoNotAnswerIt) {
    writeBytes(database(), demo());
    WindowsOptions options;
    KEY_EVENT_RECORD y = keyDown('Y', 21, L'y');
    options.typeAhead = {y, keyUp(y)};
    WindowsSession tool(folder.path(), {"50"}, options);
    ASSERT_TRUE(tool.waitForKeyWait());
    EXPECT_TRUE(tool.runningAfter(300));
    tool.press({keyDown('N', 49, L'n')});
    expectUntouched(tool.finish(), refused(), "typed ahead");
}

// At a console set to another code page than 932 the tool still shows its
// Japanese, read back here from the console's screen.
TEST_F(Windows, ConsoleAtAnotherCodePageShowsTheJapanese) {
    writeBytes(database(), demo());
    WindowsOptions options;
    options.streams = WindowsStreams::kConsole;
    options.codePage = 437;
    WindowsSession shownUsage(folder.path(), {}, options);
    EXPECT_EQ(shownUsage.finish().exitStatus, 1);
    expectShown(shownUsage.screen(), utf8(kUsageText, kFileName));
    EXPECT_EQ(GetConsoleOutputCP(), 437u) << "the code page is left as it was";

    WindowsSession question(folder.path(), {"50"}, options);
    ASSERT_TRUE(question.waitForKeyWait());
    expectShown(question.screen(), prompt(50, Form::kUtf8));
    question.press({keyDown('N', 49, L'n')});
    EXPECT_EQ(question.finish().exitStatus, 1);
    expectShown(question.screen(), utf8(kRefusedMessage));
    EXPECT_TRUE(sameBytes(readBytes(database()), demo()));
}

// The window is held for a key whenever it would vanish with the result
// unread: the tool alone on a console of its own, started by a live Windows
// program, not hidden. Explorer and any launcher of another name start it
// so; a shell that shares its console, or a hidden start, does not. The
// usage is then followed by how to make a shortcut with a number.
struct Start {
    const char* what;
    const char* launcher;
    bool hidden;
    bool gone;
    bool held;
};

class WindowHeld : public Windows, public ::testing::WithParamInterface<Start> {};

TEST_P(WindowHeld, WheneverItWouldVanish) {
    const Start& c = GetParam();
    writeBytes(database(), demo());
    WindowsOptions options;
    options.launcher = c.launcher;
    options.hidden = c.hidden;
    options.launcherGoes = c.gone;
    WindowsSession tool(folder.path(), {}, options);
    if (!c.held) {
        WindowsResult result = tool.finish(5000);
        EXPECT_FALSE(result.timedOut) << c.what << ": ends as soon as its work is done";
        EXPECT_EQ(result.exitStatus, 1) << c.what;
        EXPECT_EQ(result.err, cp932(kUsageText, kFileName)) << c.what;
        return;
    }
    const std::string held = cp932(kUsageText, kFileName) + cp932(kPressAnyKeyMessage);
    for (int waited = 0; waited < 10000 && tool.errorsSoFar() != held; waited += 10) Sleep(10);
    ASSERT_EQ(tool.errorsSoFar(), held) << c.what;
    ASSERT_TRUE(tool.waitForKeyWait()) << c.what;
    expectShown(tool.screen(), utf8(kShortcutHint));
    EXPECT_TRUE(tool.runningAfter(300)) << c.what << ": waits for the key";
    tool.press({keyDown(VK_SPACE, 57, L' ')});
    WindowsResult result = tool.finish(5000);
    EXPECT_FALSE(result.timedOut) << c.what;
    EXPECT_EQ(result.exitStatus, 1) << c.what;
}

// Each start a test of its own, so that CTest runs them side by side.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowHeld,
    ::testing::Values(Start{"Explorer", "explorer.exe", false, false, true},
                      Start{"a launcher of another name", "launcher.exe", false, false, true},
                      Start{"a launcher that ended as the tool started", "launcher.exe", false, true, true},
                      Start{"a hidden start", "launcher.exe", true, false, false},
                      Start{"a shell that shares its console", nullptr, false, false, false}));

// A change started from Explorer: the question answered in the tool's
// window, an Enter typed after the Y out of habit, which the window
// outlives, then its key, once the result could be read.
TEST_F(Windows, WindowHeldAfterAChangeOutlivesAnEnter) {
    writeBytes(database(), demo());
    WindowsOptions fromExplorer;
    fromExplorer.launcher = "explorer.exe";
    WindowsSession tool(folder.path(), {"50"}, fromExplorer);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.press({keyDown('Y', 21, L'y')});
    Sleep(300);
    tool.press({keyDown(VK_RETURN, 28, L'\r')});
    const std::string agreed =
        answeredPrompt(50) + cp932(kSuccessMessage, kFileName) + cp932(kPressAnyKeyMessage);
    for (int waited = 0; waited < 10000 && tool.errorsSoFar() != agreed; waited += 10) Sleep(10);
    ASSERT_EQ(tool.errorsSoFar(), agreed);
    ASSERT_TRUE(tool.waitForKeyWait());
    EXPECT_TRUE(tool.runningAfter(500)) << "the Enter after Y closes nothing";
    tool.press({keyDown(VK_SPACE, 57, L' ')});
    EXPECT_EQ(tool.finish(5000).exitStatus, 0);
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50)));
}

// A file dropped on the tool in Explorer is no number: the window says how a
// shortcut gives one, as for a double-click.
TEST_F(Windows, FileDroppedOnTheToolIsTold) {
    writeBytes(database(), demo());
    WindowsOptions fromExplorer;
    fromExplorer.launcher = "explorer.exe";
    WindowsSession dropped(folder.path(), {database()}, fromExplorer);
    const std::string refused = cp932(kArgumentMessage) + cp932(kPressAnyKeyMessage);
    for (int waited = 0; waited < 10000 && dropped.errorsSoFar() != refused; waited += 10) Sleep(10);
    ASSERT_EQ(dropped.errorsSoFar(), refused);
    ASSERT_TRUE(dropped.waitForKeyWait());
    expectShown(dropped.screen(), utf8(kShortcutHint));
    dropped.press({keyDown(VK_SPACE, 57, L' ')});
    EXPECT_EQ(dropped.finish(5000).exitStatus, 1);
}

// A batch file's pause after the tool takes no key typed after the answer,
// as an Enter after Y out of habit: the result stays on the screen.
TEST_F(Windows, KeysTypedAfterTheAnswerAreLeftForNoOne) {
    writeBytes(database(), demo());
    WindowsOptions slowReader;
    slowReader.streams = WindowsStreams::kStdoutToPipe;
    WindowsSession tool(folder.path(), {"50"}, slowReader);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.press({keyDown('Y', 21, L'y')});
    // The Enter comes while the report is being written, the answer taken.
    ASSERT_TRUE(tool.waitForOutputWrite()) << "the tool reports after the answer";
    tool.press({keyDown(VK_RETURN, 28, L'\r')});
    EXPECT_EQ(tool.pendingInput(), 2u) << "the Enter's press and release wait in the console";
    EXPECT_EQ(tool.finish(5000).exitStatus, 0);
    EXPECT_EQ(tool.pendingInput(), 0u);
}

// Ctrl-C once the save has begun waits until the save and its message are
// out, then ends the run as Windows ends a program on Ctrl-C; in a window
// that closes at the end, after the window's key, Ctrl-C again or any
// other, so that the result is read first. The message waits here on a
// pipe that the test does not read yet.
TEST_F(Windows, CtrlCDuringTheSaveWaitsForItsEnd) {
    for (const char* launcher : {static_cast<const char*>(nullptr), "explorer.exe"}) {
        const std::string what = launcher == nullptr ? "in a shared console" : "in a window of its own";
        writeBytes(database(), demo());
        DeleteFileA(folder.file("MONSTERS.DBS.orig").c_str());
        WindowsOptions options;
        options.launcher = launcher;
        options.streams = WindowsStreams::kStderrToPipe;
        WindowsSession tool(folder.path(), {"50"}, options);
        tool.readOutput(prompt(50).size());
        ASSERT_TRUE(tool.waitForKeyWait()) << what;
        tool.press({keyDown('Y', 21, L'y')});
        tool.readOutput(answeredPrompt(50).size() - prompt(50).size());
        ASSERT_TRUE(tool.waitForOutputWrite()) << what << ": the success message waits to be read";
        if (launcher != nullptr) tool.joinTheToolsConsole();
        tool.sendConsoleEvent(CTRL_C_EVENT);
        EXPECT_TRUE(tool.runningAfter(300)) << what << ": held until the message is out";
        std::string err = answeredPrompt(50) + cp932(kSuccessMessage, kFileName);
        if (launcher != nullptr) {
            tool.readOutput(cp932(kSuccessMessage, kFileName).size() + cp932(kPressAnyKeyMessage).size());
            ASSERT_TRUE(tool.waitForKeyWait()) << what << ": the window's key";
            EXPECT_TRUE(tool.runningAfter(300)) << what;
            tool.press({keyDown(VK_SPACE, 57, L' ')});
            err += cp932(kPressAnyKeyMessage);
        }
        WindowsResult result = tool.finish(5000);
        EXPECT_EQ(result.exitStatus, static_cast<int>(STATUS_CONTROL_C_EXIT)) << what;
        EXPECT_EQ(result.err, err) << what;
        EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), 50))) << what;
        EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), 50))) << what;
    }
}

// The journal of a change that was ended at its write, from the tests' model
// of its format, naming the file by its volume and index as Windows gives
// them: the next run finishes the write before its question. Wine shows the
// order of the calls, not what a power cut keeps, so this proves the
// finishing, not the durability.
Bytes journalOf(const std::string& file, const Bytes& before, const Bytes& after) {
    HANDLE handle = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    std::uint64_t index =
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return expectedJournal(information.dwVolumeSerialNumber, index, before, after);
}

TEST_F(Windows, WriteEndedPartMadeIsFinishedBeforeTheQuestion) {
    const Bytes halved = expectedFile(demo(), 50);
    writeBytes(database(), demo());
    writeBytes(folder.file("MONSTERS.DBS.journal"), journalOf(database(), demo(), halved));
    const Bytes part = partlyWritten(demo(), halved, 300);
    writeBytes(database(), part);  // over the same file, which the journal names
    WindowsOptions onConsole;
    onConsole.streams = WindowsStreams::kConsole;
    WindowsSession tool(folder.path(), {"50"}, onConsole);
    ASSERT_TRUE(tool.waitForKeyWait());
    tool.type(typed(L"n"));
    EXPECT_EQ(tool.finish().exitStatus, 1);
    expectShown(tool.screen(), utf8(kJournalPartlyDoneLine, kFileName) + utf8(kJournalFinishedLine));
    EXPECT_TRUE(sameBytes(readBytes(database()), halved)) << "finished on the earlier Y";
    EXPECT_FALSE(fileExists(folder.file("MONSTERS.DBS.journal")));
}

}  // namespace
