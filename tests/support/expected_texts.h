// Every text of the tool as the tests expect it, written out once as its code
// page 932 bytes in hex, independent of the forms the build makes. Each is a
// printf format, as the tool has it, with CR LF line breaks; the functions
// below fill them in, and give the UTF-8 form made from those bytes by the
// tests' own converter.
#pragma once

#include <cstddef>
#include <string>

struct ExpectedText {
    const char* name;  // the tool's own name for it
    const char* codePage932Hex;
};

extern const ExpectedText kExpectedHelp, kExpectedShortcutHint, kExpectedCopyKeptHint, kExpectedNoBackupHint,
    kExpectedKeptUnusableHint, kExpectedNoConsoleHint, kExpectedFullWidthDigitsHint, kExpectedDigitsHint,
    kExpectedNotTheGameFileHint, kExpectedFolderHint, kExpectedInUseHint, kExpectedNotWritableHint,
    kExpectedNoFileHint, kExpectedLockWait, kExpectedNumberTaken, kExpectedHeldRecords, kExpectedTooShort,
    kExpectedNotTheGameFile, kExpectedOriginalKept, kExpectedPreviewNotWritable, kExpectedPreview,
    kExpectedRestored, kExpectedRestorePrompt, kExpectedKeptUnusable, kExpectedKeptFailure,
    kExpectedErrorIsTheFile, kExpectedOutputIsTheFile, kExpectedReportFailure, kExpectedUsage,
    kExpectedVersion, kExpectedArgumentMessage, kExpectedRangeMessage, kExpectedPrompt, kExpectedQuestion,
    kExpectedAnswerLineBreaks, kExpectedLineBreak, kExpectedRefusal, kExpectedNoConsole, kExpectedOpenFailure,
    kExpectedReadFailure, kExpectedWriteFailure, kExpectedTooLarge, kExpectedSuccess, kExpectedReportLine,
    kExpectedPressAnyKey, kExpectedFolderNotReadable, kExpectedTemporaryIsAFolder, kExpectedReadOnlyDiskHint,
    kExpectedDiskErrorHint, kExpectedDiskFullHint, kExpectedPathTooLongHint, kExpectedFolderNotReadableHint,
    kExpectedRestoreAtPrompt, kExpectedRestoredAt, kExpectedMoreRecords, kExpectedOtherBytesDiffer,
    kExpectedMakesBackup, kExpectedOriginalStays, kExpectedPreviewWouldFail, kExpectedSeveralNames,
    kExpectedNoSuchOption, kExpectedIgnoredArguments, kExpectedNotReadableHint, kExpectedSeveralNamesHint,
    kExpectedOptionsHint, kExpectedRestoreEqualsHint, kExpectedUsageHint, kExpectedNothingKeptHint;

// All of them.
extern const ExpectedText* const kExpectedTexts[];
extern const std::size_t kExpectedTextCount;

enum class Form { kCodePage932, kUtf8 };

// The text in the form given, filled in with its printf arguments.
std::string expectedText(const ExpectedText* text, Form form, ...);

// The bytes that hex spells, two digits a byte, spaces between them ignored.
std::string bytesOfHex(const char* hex);

// The file's name, as the messages give it unless told otherwise.
inline constexpr char kFileName[] = "MONSTERS.DBS";

// The tool's messages as a run writes them, MONSTERS.DBS filled in: the usage
// text; what the tool is about to do and its question, without and with the
// two line breaks after any answer; the question alone, as it is shown again.
std::string usage(Form form = Form::kCodePage932);
std::string help(Form form = Form::kCodePage932);
std::string version(const char* number, Form form = Form::kCodePage932);
std::string prompt(int percent, Form form = Form::kCodePage932, const char* name = kFileName);
std::string question(Form form = Form::kCodePage932);
std::string lineBreak(Form form = Form::kCodePage932);
std::string answeredPrompt(int percent, Form form = Form::kCodePage932, const char* name = kFileName);
std::string argumentMessage(Form form = Form::kCodePage932);
std::string rangeMessage(Form form = Form::kCodePage932);
std::string refusal(Form form = Form::kCodePage932);
std::string noConsole(Form form = Form::kCodePage932);
std::string openFailure(int code, Form form = Form::kCodePage932, const char* name = kFileName);
std::string readFailure(int code, Form form = Form::kCodePage932);
std::string writeFailure(int code, Form form = Form::kCodePage932);
std::string tooLarge(Form form = Form::kCodePage932);
std::string success(Form form = Form::kCodePage932, const char* name = kFileName);
std::string pressAnyKey(Form form = Form::kCodePage932);
std::string reportFailure(int code, Form form = Form::kCodePage932);
// The kept original: the terminal's line before the question of the run that
// keeps it, and after a write that failed part-way; the messages about it.
// What the terminal shows of a change's question: the lines of prompt(), in
// UTF-8, with the line that says where the original is, or is to be, after
// the one that urges a backup.
enum class Original { kNotTold, kKeptNow, kKeptBefore };
std::string promptOnTerminal(int percent, Original original, const char* name = kFileName);
std::string answeredPromptOnTerminal(int percent, Original original, const char* name = kFileName);
std::string originalKept(Form form = Form::kCodePage932, const char* name = kFileName);
std::string keptFailure(int code, Form form = Form::kCodePage932, const char* name = kFileName);
std::string keptUnusable(Form form = Form::kCodePage932, const char* name = kFileName);
// The restore: what it is about to do and its question, answered; success.
std::string answeredRestorePrompt(Form form = Form::kCodePage932);
std::string restored(Form form = Form::kCodePage932);
// The same at a percentage of the original other than 100.
std::string answeredRestorePrompt(int percent, Form form = Form::kCodePage932);
std::string restored(int percent, Form form = Form::kCodePage932);
// The terminal's lines before a restore's question: the records that the
// kept original holds beyond the file, and that it differs elsewhere too.
std::string moreRecords(int count, Form form = Form::kCodePage932);
std::string otherBytesDiffer(Form form = Form::kCodePage932);
// A preview's last line; with a code, a change would fail with it.
std::string previewed(Form form = Form::kCodePage932);
std::string previewedNotWritable(int code, Form form = Form::kCodePage932);
// What the look-up finds before the question.
std::string notTheGameFile(Form form = Form::kCodePage932);
std::string tooShort(int size, Form form = Form::kCodePage932);
// The terminal's lines before the question: how many monsters a short file
// holds; the number taken from an argument as typed, in the form given.
std::string heldRecords(int count, Form form = Form::kCodePage932);
std::string numberTaken(const std::string& typed, int number, Form form = Form::kCodePage932);
std::string lockWait(Form form = Form::kCodePage932);
// What to do, on a terminal after a failure; the file's names filled in.
std::string noFileHint(Form form = Form::kCodePage932);
std::string notWritableHint(Form form = Form::kCodePage932);
std::string inUseHint(Form form = Form::kCodePage932);
std::string folderHint(Form form = Form::kCodePage932, const char* name = kFileName);
std::string notTheGameFileHint(Form form = Form::kCodePage932);
std::string digitsHint(Form form = Form::kCodePage932);
std::string fullWidthDigitsHint(Form form = Form::kCodePage932);
std::string noConsoleHint(Form form = Form::kCodePage932);
std::string keptUnusableHint(Form form = Form::kCodePage932);
std::string noBackupHint(Form form = Form::kCodePage932);
std::string copyKeptHint(Form form = Form::kCodePage932);
std::string shortcutHint(Form form = Form::kCodePage932);
// What to do by the cause of a failure; the kept original that a folder
// cannot take, found before the question.
std::string readOnlyDiskHint(Form form = Form::kCodePage932);
std::string diskErrorHint(Form form = Form::kCodePage932);
std::string diskFullHint(Form form = Form::kCodePage932);
std::string pathTooLongHint(Form form = Form::kCodePage932);
std::string folderNotReadable(int code, Form form = Form::kCodePage932);
std::string folderNotReadableHint(Form form = Form::kCodePage932);
std::string temporaryIsAFolder(Form form = Form::kCodePage932);
// A preview's last line when a change would fail for something other than
// the file's write; what that change would say follows it.
std::string previewWouldFail(Form form = Form::kCodePage932);
// Files whose names differ only in case, names given as the tool lists them.
std::string severalNames(const char* names, Form form = Form::kCodePage932);
std::string severalNamesHint(Form form = Form::kCodePage932);
// The command line: an argument that is no option, arguments ignored, and
// what to do; the usage's hint.
std::string noSuchOption(const char* argument, Form form = Form::kCodePage932);
std::string ignoredArguments(const char* arguments, Form form = Form::kCodePage932);
std::string optionsHint(Form form = Form::kCodePage932);
std::string restoreEqualsHint(Form form = Form::kCodePage932);
std::string usageHint(Form form = Form::kCodePage932);
// A file this user may not read; a restore with nothing kept.
std::string notReadableHint(Form form = Form::kCodePage932);
std::string nothingKeptHint(Form form = Form::kCodePage932);
// A standard stream, 1 or 2, that leads into the file of that name.
std::string streamIsTheFile(int stream, const char* name, Form form = Form::kCodePage932);
