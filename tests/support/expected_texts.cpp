/*
 * Holds the tests' own copy of the tool's texts and rebuilds from it the exact bytes that a run is
 * expected to print. A caller names a text by its address and gives a form and the values to fill
 * in. filledIn finds the row, has bytesOfHex turn the hex and its two marks into a printf format,
 * converts that to UTF-8 if asked, and then puts the values in. The functions at the end join
 * several such texts into whole prompts, in the order they should appear. The table is constant,
 * and no state passes from one call to the next.
 */
#include "expected_texts.h"

#include "sjis.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <vector>

// What files, pipes and Windows players get: the code page 932 bytes of each
// text, in hex, written out from the characters' codes in the code page and
// never made by the tool's build. This is the one contract the tests hold
// the tool to; every other form of a text, such as the UTF-8 that terminals
// get, they derive from these bytes with their own converter. A text whose
// bytes change on purpose changes here, in its one line.

// The help, the same on both platforms but for the line on PowerShell that
// Windows adds before the exit statuses.
#define KELVARO_HELP_HEX                                                                               \
    "6B 65 6C 76 61 72 6F 3A 20 83 51 81 5B 83 80 82 CC 83 66 81 5B 83 5E 83 74 83 48 83 8B 83 5F 81 " \
    "5B 82 C9 82 A0 82 E9 4D 4F 4E 53 54 45 52 53 2E 44 42 53 82 CC 81 41 91 53 83 82 83 93 83 58 83 " \
    "5E 81 5B 82 CC 0D 0A 96 82 96 40 92 EF 8D 52 92 6C 28 36 8E ED 97 DE 29 82 F0 81 41 8E 77 92 E8 " \
    "82 B5 82 BD 94 E4 97 A6 28 25 25 29 82 C9 95 CF 8D 58 82 B5 82 DC 82 B7 81 42 0D 0A 0D 0A 8E 67 " \
    "97 70 96 40 3A 20 6B 65 6C 76 61 72 6F 20 5B 83 49 83 76 83 56 83 87 83 93 5D 20 90 94 92 6C 0D " \
    "0A 20 20 20 20 20 20 20 20 6B 65 6C 76 61 72 6F 20 2D 2D 72 65 73 74 6F 72 65 20 5B 90 94 92 6C " \
    "5D 0D 0A 09 90 94 92 6C 3A 20 30 2D 32 35 35 20 82 CC 94 BC 8A 70 90 94 8E 9A 81 42 31 30 30 20 " \
    "82 C5 82 BB 82 CC 82 DC 82 DC 81 41 35 30 20 82 C5 94 BC 95 AA 81 41 31 35 30 20 82 C5 31 2E 35 " \
    "94 7B 0D 0A 09 20 20 20 20 20 20 28 32 35 35 20 82 AA 8F E3 8C C0 29 81 42 6B 65 6C 76 61 72 6F " \
    "20 35 30 20 82 CD 8D A1 82 CC 92 6C 82 CC 35 30 25 25 82 C9 81 41 0D 0A 09 20 20 20 20 20 20 6B " \
    "65 6C 76 61 72 6F 20 2D 2D 72 65 73 74 6F 72 65 20 35 30 20 82 CD 8D 54 82 A6 82 CC 92 6C 82 CC " \
    "35 30 25 25 82 C9 82 B5 82 DC 82 B7 81 42 0D 0A 0D 0A 83 49 83 76 83 56 83 87 83 93 3A 0D 0A 20 " \
    "20 2D 6E 2C 20 2D 2D 64 72 79 2D 72 75 6E 20 20 89 BD 82 E0 95 CF 8D 58 82 B9 82 B8 81 41 95 CF " \
    "8D 58 82 B5 82 BD 8F EA 8D 87 82 CC 8C 8B 89 CA 82 BE 82 AF 82 F0 95 5C 8E A6 82 B5 82 DC 82 B7 " \
    "81 42 0D 0A 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 2D 2D 72 65 73 74 6F 72 65 20 82 " \
    "C6 88 EA 8F 8F 82 C8 82 E7 81 41 8C B3 82 C9 96 DF 82 B5 82 BD 8F EA 8D 87 82 CC 8C 8B 89 CA 82 " \
    "F0 95 5C 8E A6 82 B5 82 DC 82 B7 81 42 0D 0A 20 20 2D 2D 72 65 73 74 6F 72 65 20 20 20 20 20 20 " \
    "4D 4F 4E 53 54 45 52 53 2E 44 42 53 2E 6F 72 69 67 20 82 C9 8E 63 82 B5 82 BD 8D 54 82 A6 82 CC " \
    "93 E0 97 65 82 C9 4D 4F 4E 53 54 45 52 53 2E 44 42 53 82 F0 96 DF 82 B5 82 DC 82 B7 81 42 0D 0A " \
    "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 90 94 92 6C 82 F0 95 74 82 AF 82 E9 82 C6 81 " \
    "41 96 82 96 40 92 EF 8D 52 92 6C 82 F0 8D 54 82 A6 82 CC 92 6C 82 CC 82 BB 82 CC 94 E4 97 A6 82 " \
    "C9 82 B5 82 DC 82 B7 81 42 0D 0A 20 20 2D 2D 6E 6F 2D 62 61 63 6B 75 70 20 20 20 20 8C B3 82 CC " \
    "93 E0 97 65 82 F0 4D 4F 4E 53 54 45 52 53 2E 44 42 53 2E 6F 72 69 67 82 C9 8E 63 82 B5 82 DC 82 " \
    "B9 82 F1 0D 0A 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 28 8E A9 95 AA 82 C5 8D 54 82 " \
    "A6 82 F0 8E E6 82 C1 82 C4 82 A0 82 E9 8F EA 8D 87 29 81 42 0D 0A 20 20 2D 68 2C 20 2D 2D 68 65 " \
    "6C 70 2C 20 2F 3F 20 82 B1 82 CC 90 E0 96 BE 82 F0 95 5C 8E A6 82 B5 82 DC 82 B7 81 42 0D 0A 20 " \
    "20 2D 2D 76 65 72 73 69 6F 6E 20 20 20 20 20 20 83 6F 81 5B 83 57 83 87 83 93 82 F0 95 5C 8E A6 " \
    "82 B5 82 DC 82 B7 81 42 0D 0A 0D 0A 8D C5 8F 89 82 C9 95 CF 8D 58 82 B7 82 E9 82 C6 82 AB 82 C9 " \
    "81 41 8C B3 82 CC 4D 4F 4E 53 54 45 52 53 2E 44 42 53 82 F0 93 AF 82 B6 83 74 83 48 83 8B 83 5F " \
    "81 5B 82 CC 0D 0A 4D 4F 4E 53 54 45 52 53 2E 44 42 53 2E 6F 72 69 67 82 C6 82 B5 82 C4 8E 63 82 " \
    "B5 82 DC 82 B7 81 42 4D 4F 4E 53 54 45 52 53 2E 44 42 53 2E 6F 72 69 67 82 CD 8F E3 8F 91 82 AB " \
    "82 B3 82 EA 82 DC 82 B9 82 F1 81 42 0D 0A 83 51 81 5B 83 80 82 F0 8D 58 90 56 82 B5 82 BD 82 E7 " \
    "8D ED 8F 9C 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"
// The tail of the help is a macro of its own so that the Windows row of kHelpText can put its
// extra literal between the two parts. Both parts have to be macros that expand to string
// literals, because the compiler joins neighbouring literals but not named constants. No space is
// needed at the seams: where one part ends in 0A and the next begins with 0D, the joined digits
// read 0A0D, and bytesOfHex takes them two at a time.
#define KELVARO_HELP_EXIT_STATUS_HEX                                                                   \
    "0D 0A 8F 49 97 B9 83 52 81 5B 83 68 3A 20 30 20 8F 91 82 AB 8A B7 82 A6 82 BD 81 41 8C B3 82 C9 " \
    "96 DF 82 B5 82 BD 81 41 8A 6D 94 46 82 BE 82 AF 82 B5 82 BD 81 41 90 E0 96 BE 82 E2 83 6F 81 5B " \
    "83 57 83 87 83 93 82 F0 95 5C 8E A6 82 B5 82 BD 0D 0A 20 20 20 20 20 20 20 20 20 20 20 20 31 20 " \
    "82 BB 82 EA 88 C8 8A 4F 0D 0A"

// A row ties the address of one of the tool's texts to its name and its hex. Besides pairs of
// digits and spaces, the hex may hold two marks that bytesOfHex expands: a bar for a line break
// that terminals alone get, and a tilde for the place of the program's name. Each #if here has an
// #else with rows for the same texts, so both platforms have the same set. A text that filledIn is
// asked for needs a row, or the call throws.
const ExpectedText kExpectedTexts[] = {
    {&kUsageText, "kUsageText",
     "83 82 83 93 83 58 83 5E 81 5B 82 CC 96 82 96 40 92 EF 8D 52 92 6C 82 F0 95 CF 8D 58 82 B5 82 DC "
     "82 B7 81 42 0D 0A 25 73 83 74 83 40 83 43 83 8B 82 F0 8F 91 82 AB 8A B7 82 A6 82 DC 82 B7 81 42 "
     "0D 0A 8E 67 97 70 96 40 3A 20 6B 65 6C 76 61 72 6F 20 5B 30 2D 32 35 35 5D 0D 0A 09 90 94 92 6C "
     "3A 8C B3 82 CC 92 6C 82 F0 31 30 30 82 C6 82 B5 82 BD 82 C6 82 AB 82 CC 94 E4 97 A6 28 25 25 29 "
     "0D 0A"},
    {&kVersionText, "kVersionText", "6B 65 6C 76 61 72 6F 20 25 73 0D 0A"},
    {&kArgumentMessage, "kArgumentMessage",
     "88 F8 90 94 82 C9 82 CD 30 2D 32 35 35 82 CC 90 94 92 6C 82 F0 8E 77 92 E8 82 B5 82 C4 89 BA 82 "
     "B3 82 A2 81 42 0D 0A"},
    {&kRangeMessage, "kRangeMessage",
     "90 94 92 6C 82 CD 30 2D 32 35 35 82 CC 94 CD 88 CD 82 C5 8E 77 92 E8 82 B5 82 C4 89 BA 82 B3 82 "
     "A2 81 42 0D 0A"},
    {&kPromptText, "kPromptText",
     "83 82 83 93 83 58 83 5E 81 5B 82 CC 96 82 96 40 92 EF 8D 52 92 6C 82 F0 25 64 25 25 82 C9 95 CF "
     "8D 58 82 B5 82 DC 82 B7 81 42 0D 0A 95 4B 82 B8 25 73 83 74 83 40 83 43 83 8B 82 CC 83 6F 83 62 "
     "83 4E 83 41 83 62 83 76 82 F0 8E E6 82 C1 82 C4 82 A9 82 E7 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 "
     "82 A2 81 42 0D 0A"},
    {&kQuestion, "kQuestion", "82 E6 82 EB 82 B5 82 A2 82 C5 82 B7 82 A9 81 48 28 59 2F 4E 29 20"},
    {&kAnswerLineBreaks, "kAnswerLineBreaks", "0D 0A 0D 0A"},
    {&kLineBreak, "kLineBreak", "0D 0A"},
    {&kRefusedMessage, "kRefusedMessage", "92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kNoConsoleMessage, "kNoConsoleMessage",
     "83 52 83 93 83 5C 81 5B 83 8B 82 A9 82 E7 83 4C 81 5B 82 F0 93 C7 82 DD 8E E6 82 EA 82 C8 82 A2 "
     "82 BD 82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kOpenFailedMessage, "kOpenFailedMessage",
     "25 73 82 CC 83 49 81 5B 83 76 83 93 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F 64 65 "
     "3D 25 64 0D 0A"},
    {&kReadFailedMessage, "kReadFailedMessage",
     "25 73 82 A9 82 E7 93 C7 82 DD 8D 9E 82 DD 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F "
     "64 65 3D 25 64 0D 0A"},
    {&kWriteFailedMessage, "kWriteFailedMessage",
     "25 73 82 D6 82 CC 8F 91 82 AB 8D 9E 82 DD 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F "
     "64 65 3D 25 64 0D 0A"},
    {&kTooLargeMessage, "kTooLargeMessage",
     "25 73 82 CC 83 54 83 43 83 59 82 AA 91 E5 82 AB 82 B7 82 AC 82 DC 82 B7 81 42 0D 0A"},
    {&kSuccessMessage, "kSuccessMessage",
     "25 73 82 CC 95 CF 8D 58 82 C9 90 AC 8C F7 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kReportLine, "kReportLine",
     "25 64 3A 20 25 73 3A 20 25 64 2F 25 64 2F 25 64 2F 25 64 2F 25 64 2F 25 64 2D 3E 25 64 2F 25 64 "
     "2F 25 64 2F 25 64 2F 25 64 2F 25 64 0D 0A"},
    {&kPressAnyKeyMessage, "kPressAnyKeyMessage",
     "0D 0A 89 BD 82 A9 83 4C 81 5B 82 F0 89 9F 82 B7 82 C6 8F 49 97 B9 82 B5 82 DC 82 B7 81 42 0D 0A"},
    {&kReportFailedMessage, "kReportFailedMessage",
     "95 57 8F 80 8F 6F 97 CD 82 D6 82 CC 8F 91 82 AB 8D 9E 82 DD 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 "
     "82 BD 81 42 63 6F 64 65 3D 25 64 0D 0A"},
    {&kOutputIsTheFileMessage, "kOutputIsTheFileMessage",
     "95 57 8F 80 8F 6F 97 CD 82 CC 8F 6F 97 CD 90 E6 82 AA 25 73 82 C9 82 C8 82 C1 82 C4 82 A2 82 E9 "
     "82 BD 82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kErrorIsTheFileMessage, "kErrorIsTheFileMessage",
     "95 57 8F 80 83 47 83 89 81 5B 8F 6F 97 CD 82 CC 8F 6F 97 CD 90 E6 82 AA 25 73 82 C9 82 C8 82 C1 "
     "82 C4 82 A2 82 E9 82 BD 82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kKeptFailedMessage, "kKeptFailedMessage",
     "25 73 82 CC 8D EC 90 AC 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F 64 65 3D 25 64 0D "
     "0A"},
    {&kKeptUnusableMessage, "kKeptUnusableMessage",
     "25 73 82 AA 8C B3 82 CC 83 74 83 40 83 43 83 8B 82 CC 8D 54 82 A6 82 C5 82 CD 82 C8 82 A2 82 BD "
     "82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kRestorePromptText, "kRestorePromptText",
     "25 73 82 F0 81 41 25 73 82 C9 8E 63 82 B5 82 BD 8D 54 82 A6 82 CC 93 E0 97 65 82 C9 96 DF 82 B5 "
     "82 DC 82 B7 81 42 0D 0A"},
    {&kRestoredMessage, "kRestoredMessage",
     "25 73 82 F0 8C B3 82 C9 96 DF 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kPreviewMessage, "kPreviewMessage",
     "25 73 82 CD 95 CF 8D 58 82 B5 82 C4 82 A2 82 DC 82 B9 82 F1 28 8A 6D 94 46 82 CC 82 DD 29 81 42 "
     "0D 0A"},
    {&kPreviewNotWritableMessage, "kPreviewNotWritableMessage",
     "25 73 82 CD 95 CF 8D 58 82 B5 82 C4 82 A2 82 DC 82 B9 82 F1 28 8A 6D 94 46 82 CC 82 DD 29 81 42 "
     "| 8F 91 82 AB 8D 9E 82 DF 82 C8 82 A2 82 BD 82 DF 81 41 95 CF 8D 58 82 CD 8E B8 94 73 82 B5 82 "
     "DC 82 B7 81 42 63 6F 64 65 3D 25 64 0D 0A"},
#if defined(_WIN32)
    {&kOriginalKeptLine, "kOriginalKeptLine",
     "8C B3 82 CC 25 73 82 CD 25 73 82 C9 8E 63 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 0D 0A 8C B3 82 C9 "
     "96 DF 82 B7 82 C9 82 CD 20 2E 5C ~ 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E "
     "C0 8D 73 82 B7 82 E9 82 A9 81 41 0D 0A 83 56 83 87 81 5B 83 67 83 4A 83 62 83 67 82 CC 90 94 92 "
     "6C 82 CC 91 E3 82 ED 82 E8 82 C9 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E 77 92 E8 82 B5 82 C4 "
     "89 BA 82 B3 82 A2 81 42 0D 0A"},
#else
    {&kOriginalKeptLine, "kOriginalKeptLine",
     "8C B3 82 CC 25 73 82 CD 25 73 82 C9 8E 63 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 0D 0A 8C B3 82 C9 "
     "96 DF 82 B7 82 C9 82 CD 20 ~ 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E C0 8D "
     "73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
    {&kNotTheGameFileMessage, "kNotTheGameFileMessage",
     "25 73 82 CD 83 51 81 5B 83 80 82 CC 83 74 83 40 83 43 83 8B 82 C5 82 CD 82 A0 82 E8 82 DC 82 B9 "
     "82 F1 81 42 0D 0A"},
    {&kTooShortMessage, "kTooShortMessage",
     "25 73 82 CC 83 54 83 43 83 59 82 AA 25 64 83 6F 83 43 83 67 82 B5 82 A9 82 A0 82 E8 82 DC 82 B9 "
     "82 F1 | 28 83 51 81 5B 83 80 82 CC 83 74 83 40 83 43 83 8B 82 CD 33 39 34 34 38 39 83 6F 83 43 "
     "83 67 82 C5 82 B7 29 81 42 0D 0A"},
    {&kHeldRecordsLine, "kHeldRecordsLine",
     "25 73 82 C9 82 CD 35 39 35 91 CC 82 CC 82 A4 82 BF 25 64 91 CC 82 CC 83 82 83 93 83 58 83 5E 81 "
     "5B 82 B5 82 A9 82 A0 82 E8 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kNumberTakenLine, "kNumberTakenLine",
     "81 75 25 73 81 76 82 F0 25 64 82 C6 82 B5 82 C4 88 B5 82 A2 82 DC 82 B7 81 42 0D 0A"},
#if defined(_WIN32)
    {&kLockWaitLine, "kLockWaitLine",
     "82 D9 82 A9 82 CC 83 76 83 8D 83 4F 83 89 83 80 82 AA 25 73 82 F0 8E 67 82 C1 82 C4 82 A2 82 E9 "
     "82 BD 82 DF 81 41 8F 49 82 ED 82 E9 82 DC 82 C5 91 D2 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 0D 0A "
     "83 74 83 40 83 43 83 8B 82 F0 83 8D 83 62 83 4E 82 B5 82 BD 82 DC 82 DC 82 CC 83 76 83 8D 83 4F "
     "83 89 83 80 82 AA 82 A0 82 EA 82 CE 81 41 33 20 95 62 82 D9 82 C7 82 C5 92 86 8E 7E 82 B5 82 DC "
     "82 B7 81 42 0D 0A 83 51 81 5B 83 80 82 F0 8B 4E 93 AE 82 B5 82 C4 82 A2 82 E9 8F EA 8D 87 82 CD "
     "8F 49 97 B9 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 43 74 72 6C 2D 43 20 82 C5 92 86 8E 7E 82 C5 82 "
     "AB 82 DC 82 B7 81 42 0D 0A"},
#else
    {&kLockWaitLine, "kLockWaitLine",
     "82 D9 82 A9 82 CC 83 76 83 8D 83 4F 83 89 83 80 82 AA 25 73 82 F0 8E 67 82 C1 82 C4 82 A2 82 E9 "
     "82 BD 82 DF 81 41 8F 49 82 ED 82 E9 82 DC 82 C5 91 D2 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 0D 0A "
     "43 74 72 6C 2D 43 20 82 C5 92 86 8E 7E 82 C5 82 AB 82 DC 82 B7 81 42 0D 0A"},
#endif
#if defined(_WIN32)
    {&kNoFileHint, "kNoFileHint",
     "83 51 81 5B 83 80 82 CC 83 66 81 5B 83 5E 83 74 83 48 83 8B 83 5F 81 5B 28 25 73 82 CC 82 A0 82 "
     "E9 83 74 83 48 83 8B 83 5F 81 5B 29 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A "
     "83 56 83 87 81 5B 83 67 83 4A 83 62 83 67 82 A9 82 E7 8B 4E 93 AE 82 B7 82 E9 82 C6 82 AB 82 CD "
     "81 41 82 BB 82 CC 81 75 8D EC 8B C6 83 74 83 48 83 8B 83 5F 81 5B 81 76 82 F0 0D 0A 83 51 81 5B "
     "83 80 82 CC 83 66 81 5B 83 5E 83 74 83 48 83 8B 83 5F 81 5B 82 C9 82 B5 82 C4 89 BA 82 B3 82 A2 "
     "81 42 0D 0A"},
#else
    {&kNoFileHint, "kNoFileHint",
     "83 51 81 5B 83 80 82 CC 83 66 81 5B 83 5E 83 74 83 48 83 8B 83 5F 81 5B 28 25 73 82 CC 82 A0 82 "
     "E9 83 74 83 48 83 8B 83 5F 81 5B 29 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
#if defined(_WIN32)
    {&kNotWritableHint, "kNotWritableHint",
     "25 73 82 AA 93 C7 82 DD 8E E6 82 E8 90 EA 97 70 82 A9 81 41 83 74 83 48 83 8B 83 5F 81 5B 82 CC "
     "8C A0 8C C0 82 AA 91 AB 82 E8 82 DC 82 B9 82 F1 81 42 0D 0A 25 73 82 CC 81 75 83 76 83 8D 83 70 "
     "83 65 83 42 81 76 82 C5 81 75 93 C7 82 DD 8E E6 82 E8 90 EA 97 70 81 76 82 F0 8A 4F 82 B5 82 C4 "
     "89 BA 82 B3 82 A2 81 42 0D 0A 43 3A 5C 50 72 6F 67 72 61 6D 20 46 69 6C 65 73 20 82 CC 89 BA 82 "
     "CC 83 51 81 5B 83 80 82 CD 81 41 82 D9 82 A9 82 CC 8F EA 8F 8A 82 C9 83 52 83 73 81 5B 82 B7 82 "
     "E9 82 A9 81 41 0D 0A 8A C7 97 9D 8E D2 82 C6 82 B5 82 C4 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 "
     "A2 81 42 0D 0A"},
#else
    {&kNotWritableHint, "kNotWritableHint",
     "25 73 82 AA 93 C7 82 DD 8E E6 82 E8 90 EA 97 70 82 A9 81 41 8F 91 82 AB 8D 9E 82 DE 8C A0 8C C0 "
     "82 AA 82 A0 82 E8 82 DC 82 B9 82 F1 81 42 0D 0A 63 68 6D 6F 64 20 75 2B 77 20 25 73 20 82 C5 8F "
     "91 82 AB 8D 9E 82 DF 82 E9 82 E6 82 A4 82 C9 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
    {&kInUseHint, "kInUseHint",
     "82 D9 82 A9 82 CC 83 76 83 8D 83 4F 83 89 83 80 28 82 A8 82 BB 82 E7 82 AD 83 51 81 5B 83 80 29 "
     "82 AA 25 73 82 F0 8E 67 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 0D 0A 82 BB 82 CC 83 76 83 8D 83 4F "
     "83 89 83 80 82 F0 8F 49 97 B9 82 B5 82 C4 82 A9 82 E7 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 "
     "81 42 0D 0A"},
    {&kFolderHint, "kFolderHint",
     "25 73 82 C6 82 A2 82 A4 96 BC 91 4F 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 AA 82 A0 82 E8 82 DC "
     "82 B7 81 42 0D 0A 83 51 81 5B 83 80 82 CC 83 66 81 5B 83 5E 83 74 83 48 83 8B 83 5F 81 5B 82 C5 "
     "8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kNotTheGameFileHint, "kNotTheGameFileHint",
     "25 73 82 CD 83 51 81 5B 83 80 82 CC 83 82 83 93 83 58 83 5E 81 5B 83 66 81 5B 83 5E 83 78 81 5B "
     "83 58 82 C5 82 CD 82 C8 82 A2 82 E6 82 A4 82 C5 82 B7 81 42 0D 0A 83 51 81 5B 83 80 82 CC 83 66 "
     "81 5B 83 5E 83 74 83 48 83 8B 83 5F 81 5B 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 "
     "0D 0A"},
    {&kDigitsHint, "kDigitsHint",
     "90 94 92 6C 82 CD 20 ~ 20 35 30 20 82 CC 82 E6 82 A4 82 C9 94 BC 8A 70 90 94 "
     "8E 9A 82 C5 8E 77 92 E8 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kFullWidthDigitsHint, "kFullWidthDigitsHint",
     "91 53 8A 70 82 CC 90 94 8E 9A 82 CD 8E 67 82 A6 82 DC 82 B9 82 F1 81 42 | ~ 20 "
     "35 30 20 82 CC 82 E6 82 A4 82 C9 94 BC 8A 70 90 94 8E 9A 82 C5 8E 77 92 E8 82 B5 82 C4 89 BA 82 "
     "B3 82 A2 81 42 0D 0A"},
#if defined(_WIN32)
    {&kNoConsoleHint, "kNoConsoleHint",
     "83 52 83 7D 83 93 83 68 83 76 83 8D 83 93 83 76 83 67 82 C8 82 C7 82 CC 83 52 83 93 83 5C 81 5B "
     "83 8B 82 A9 82 E7 81 41 0D 0A 82 DC 82 BD 82 CD 83 56 83 87 81 5B 83 67 83 4A 83 62 83 67 82 A9 "
     "82 E7 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#else
    {&kNoConsoleHint, "kNoConsoleHint",
     "92 5B 96 96 82 A9 82 E7 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
    {&kKeptUnusableHint, "kKeptUnusableHint",
     "25 73 82 F0 8D ED 8F 9C 82 B7 82 E9 82 A9 96 BC 91 4F 82 F0 95 CF 82 A6 82 C4 89 BA 82 B3 82 A2 "
     "81 42 0D 0A"},
    {&kNoBackupHint, "kNoBackupHint",
     "8D 54 82 A6 82 F0 8E A9 95 AA 82 C5 8E E6 82 C1 82 C4 82 A0 82 E9 8F EA 8D 87 82 CD 81 41 2D 2D "
     "6E 6F 2D 62 61 63 6B 75 70 20 82 F0 95 74 82 AF 82 C4 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 "
     "81 42 0D 0A"},
#if defined(_WIN32)
    {&kCopyKeptHint, "kCopyKeptHint",
     "8C B3 82 C9 96 DF 82 B7 82 C9 82 CD 81 41 63 6F 70 79 20 25 73 20 25 73 20 82 C5 8D 54 82 A6 82 "
     "F0 83 52 83 73 81 5B 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#else
    {&kCopyKeptHint, "kCopyKeptHint",
     "8C B3 82 C9 96 DF 82 B7 82 C9 82 CD 81 41 63 70 20 25 73 20 25 73 20 82 C5 8D 54 82 A6 82 F0 83 "
     "52 83 73 81 5B 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
    {&kShortcutHint, "kShortcutHint",
     "83 56 83 87 81 5B 83 67 83 4A 83 62 83 67 82 F0 8D EC 82 C1 82 C4 81 41 81 75 83 8A 83 93 83 4E "
     "90 E6 81 76 82 CC 20 6B 65 6C 76 61 72 6F 2E 65 78 65 20 82 CC 8C E3 82 C9 0D 0A 8B F3 94 92 82 "
     "C6 20 35 30 20 82 CC 82 E6 82 A4 82 C8 90 94 92 6C 82 F0 95 74 82 AF 81 41 81 75 8D EC 8B C6 83 "
     "74 83 48 83 8B 83 5F 81 5B 81 76 82 F0 0D 0A 83 51 81 5B 83 80 82 CC 83 66 81 5B 83 5E 83 74 83 "
     "48 83 8B 83 5F 81 5B 82 C9 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#if defined(_WIN32)
    {&kHelpText, "kHelpText",
     KELVARO_HELP_HEX
     "50 6F 77 65 72 53 68 65 6C 6C 20 82 C5 82 CD 20 2E 5C 6B 65 6C 76 61 72 6F 20 35 30 20 82 CC 82 "
     "E6 82 A4 82 C9 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A" KELVARO_HELP_EXIT_STATUS_HEX},
#else
    {&kHelpText, "kHelpText", KELVARO_HELP_HEX KELVARO_HELP_EXIT_STATUS_HEX},
#endif
    {&kFolderNotReadableMessage, "kFolderNotReadableMessage",
     "25 73 82 CC 82 A0 82 E9 83 74 83 48 83 8B 83 5F 81 5B 82 F0 93 C7 82 DD 8E E6 82 EA 82 C8 82 A2 "
     "82 BD 82 DF 81 41 8D 54 82 A6 82 F0 8E 63 82 B9 82 DC 82 B9 82 F1 81 42 63 6F 64 65 3D 25 64 0D "
     "0A"},
    {&kTemporaryIsAFolderMessage, "kTemporaryIsAFolderMessage",
     "83 74 83 48 83 8B 83 5F 81 5B 82 CC 25 73 82 AA 82 A0 82 E9 82 BD 82 DF 81 41 8D 54 82 A6 82 F0 "
     "8E 63 82 B9 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kReadOnlyDiskHint, "kReadOnlyDiskHint",
     "8F 91 82 AB 8D 9E 82 DF 82 C8 82 A2 83 66 83 42 83 58 83 4E 28 43 44 2D 52 4F 4D 20 82 C8 82 C7 "
     "29 82 A9 81 41 93 C7 82 DD 8E E6 82 E8 90 EA 97 70 82 CC 8F EA 8F 8A 82 C5 82 B7 81 42 0D 0A 83 "
     "51 81 5B 83 80 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 F0 8F 91 82 AB 8D 9E 82 DF 82 E9 8F EA 8F "
     "8A 82 C9 83 52 83 73 81 5B 82 B5 82 C4 81 41 82 BB 82 B1 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 "
     "B3 82 A2 81 42 0D 0A"},
    {&kDiskErrorHint, "kDiskErrorHint",
     "83 66 83 42 83 58 83 4E 82 CC 93 C7 82 DD 8F 91 82 AB 82 C9 8E B8 94 73 82 B5 82 C4 82 A2 82 DC "
     "82 B7 81 42 83 66 83 42 83 58 83 4E 82 F0 8A 6D 82 A9 82 DF 82 E9 82 A9 81 41 0D 0A 83 51 81 5B "
     "83 80 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 F0 82 D9 82 A9 82 CC 83 66 83 42 83 58 83 4E 82 C9 "
     "83 52 83 73 81 5B 82 B5 82 C4 81 41 82 BB 82 B1 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 "
     "81 42 0D 0A"},
    {&kDiskFullHint, "kDiskFullHint",
     "83 66 83 42 83 58 83 4E 82 CC 8B F3 82 AB 82 AA 91 AB 82 E8 82 DC 82 B9 82 F1 81 42 8B F3 82 AB "
     "82 F0 8D EC 82 C1 82 C4 82 A9 82 E7 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kPathTooLongHint, "kPathTooLongHint",
     "83 70 83 58 82 AA 92 B7 82 B7 82 AC 82 DC 82 B7 81 42 83 51 81 5B 83 80 82 CC 83 74 83 48 83 8B "
     "83 5F 81 5B 82 F0 92 5A 82 A2 83 70 83 58 82 CC 8F EA 8F 8A 82 C9 88 DA 82 B7 82 A9 81 41 0D 0A"},
#if defined(_WIN32)
    {&kFolderNotReadableHint, "kFolderNotReadableHint",
     "83 74 83 48 83 8B 83 5F 81 5B 82 CC 81 75 83 76 83 8D 83 70 83 65 83 42 81 76 82 CC 81 75 83 5A "
     "83 4C 83 85 83 8A 83 65 83 42 81 76 82 C5 93 C7 82 DD 8E E6 82 E8 82 F0 8B 96 89 C2 82 B7 82 E9 "
     "82 A9 81 41 0D 0A"},
#else
    {&kFolderNotReadableHint, "kFolderNotReadableHint",
     "63 68 6D 6F 64 20 75 2B 72 20 2E 20 82 C5 83 74 83 48 83 8B 83 5F 81 5B 82 F0 93 C7 82 DD 8E E6 "
     "82 EA 82 E9 82 E6 82 A4 82 C9 82 B7 82 E9 82 A9 81 41 0D 0A"},
#endif
    {&kRestoreAtPromptText, "kRestoreAtPromptText",
     "25 73 82 F0 81 41 25 73 82 C9 8E 63 82 B5 82 BD 8D 54 82 A6 82 CC 93 E0 97 65 82 C9 96 DF 82 B5 "
     "82 DC 82 B7 81 42 0D 0A 96 82 96 40 92 EF 8D 52 92 6C 82 CD 81 41 8D 54 82 A6 82 CC 92 6C 82 CC "
     "25 64 25 25 82 C9 82 B5 82 DC 82 B7 81 42 0D 0A"},
    {&kRestoredAtMessage, "kRestoredAtMessage",
     "25 73 82 F0 8C B3 82 C9 96 DF 82 B5 81 41 96 82 96 40 92 EF 8D 52 92 6C 82 F0 8D 54 82 A6 82 CC "
     "92 6C 82 CC 25 64 25 25 82 C9 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kMoreRecordsLine, "kMoreRecordsLine",
     "8D A1 82 CC 25 73 82 C9 82 C8 82 A2 25 64 91 CC 82 CC 83 82 83 93 83 58 83 5E 81 5B 82 E0 81 41 "
     "25 73 82 A9 82 E7 96 DF 82 B5 82 DC 82 B7 81 42 0D 0A"},
    {&kOtherBytesDifferLine, "kOtherBytesDifferLine",
     "25 73 82 CD 81 41 96 82 96 40 92 EF 8D 52 92 6C 82 CC 82 D9 82 A9 82 C9 82 E0 8D A1 82 CC 25 73 "
     "82 C6 88 E1 82 A2 81 41 0D 0A 82 BB 82 B1 82 E0 8C B3 82 C9 96 DF 82 E8 82 DC 82 B7 81 42 0D 0A"},
    {&kMakesBackupLine, "kMakesBackupLine",
     "83 6F 83 62 83 4E 83 41 83 62 83 76 82 C6 82 B5 82 C4 81 41 8C B3 82 CC 83 74 83 40 83 43 83 8B "
     "82 F0 83 63 81 5B 83 8B 82 AA 25 73 82 C9 8E 63 82 B5 82 DC 82 B7 81 42 0D 0A"},
    {&kOriginalStaysLine, "kOriginalStaysLine",
     "8D 54 82 A6 82 CC 92 6C 82 CD 25 73 82 C9 82 A0 82 E8 82 DC 82 B7 81 42 2D 2D 72 65 73 74 6F 72 "
     "65 20 25 64 20 82 C5 82 BB 82 CC 25 64 25 25 82 C9 82 C5 82 AB 82 DC 82 B7 81 42 0D 0A"},
    {&kPreviewWouldFailMessage, "kPreviewWouldFailMessage",
     "25 73 82 CD 95 CF 8D 58 82 B5 82 C4 82 A2 82 DC 82 B9 82 F1 28 8A 6D 94 46 82 CC 82 DD 29 81 42 "
     "95 CF 8D 58 82 B7 82 E9 82 C6 81 41 8E 9F 82 CC 82 BD 82 DF 8E B8 94 73 82 B5 82 DC 82 B7 81 42 "
     "0D 0A"},
    {&kSeveralNamesMessage, "kSeveralNamesMessage",
     "91 E5 95 B6 8E 9A 82 C6 8F AC 95 B6 8E 9A 82 BE 82 AF 82 AA 88 E1 82 A4 96 BC 91 4F 82 CC 83 74 "
     "83 40 83 43 83 8B 82 AA 95 A1 90 94 82 A0 82 E8 82 DC 82 B7 81 42 0D 0A 20 20 25 73 0D 0A 82 C7 "
     "82 EA 82 AA 83 51 81 5B 83 80 82 CC 83 74 83 40 83 43 83 8B 82 A9 95 AA 82 A9 82 E7 82 C8 82 A2 "
     "82 BD 82 DF 81 41 82 C7 82 EA 82 E0 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kNoSuchOptionMessage, "kNoSuchOptionMessage",
     "81 75 25 73 81 76 82 C6 82 A2 82 A4 83 49 83 76 83 56 83 87 83 93 82 CD 82 A0 82 E8 82 DC 82 B9 "
     "82 F1 81 42 0D 0A"},
    {&kIgnoredArgumentsLine, "kIgnoredArgumentsLine",
     "81 75 25 73 81 76 82 CD 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 90 94 92 6C 82 CD 8D C5 8F 89 82 CC "
     "31 82 C2 82 BE 82 AF 82 F0 8E 67 82 A2 82 DC 82 B7 81 42 0D 0A"},
#if defined(_WIN32)
    {&kNotReadableHint, "kNotReadableHint",
     "25 73 82 CC 81 75 83 76 83 8D 83 70 83 65 83 42 81 76 82 CC 81 75 83 5A 83 4C 83 85 83 8A 83 65 "
     "83 42 81 76 82 C5 81 41 0D 0A 93 C7 82 DD 8E E6 82 E8 82 F0 8B 96 89 C2 82 B5 82 C4 89 BA 82 B3 "
     "82 A2 81 42 0D 0A"},
#else
    {&kNotReadableHint, "kNotReadableHint",
     "63 68 6D 6F 64 20 75 2B 72 20 25 73 20 82 C5 93 C7 82 DD 8E E6 82 EA 82 E9 82 E6 82 A4 82 C9 82 "
     "B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
    {&kSeveralNamesHint, "kSeveralNamesHint",
     "83 51 81 5B 83 80 82 CC 82 E0 82 CC 82 C5 82 C8 82 A2 83 74 83 40 83 43 83 8B 82 F0 8D ED 8F 9C "
     "82 B7 82 E9 82 A9 81 41 96 BC 91 4F 82 F0 95 CF 82 A6 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kOptionsHint, "kOptionsHint",
     "8E 67 82 A6 82 E9 83 49 83 76 83 56 83 87 83 93 82 CD 20 2D 6E 20 28 2D 2D 64 72 79 2D 72 75 6E "
     "29 81 41 2D 2D 72 65 73 74 6F 72 65 81 41 2D 2D 6E 6F 2D 62 61 63 6B 75 70 81 41 2D 2D 76 65 72 "
     "73 69 6F 6E 20 82 C5 82 B7 81 42 0D 0A 90 E0 96 BE 82 CD 20 ~ 20 2D 2D 68 65 "
     "6C 70 20 82 C5 95 5C 8E A6 82 C5 82 AB 82 DC 82 B7 81 42 0D 0A"},
    {&kRestoreEqualsHint, "kRestoreEqualsHint",
     "~ 20 2D 2D 72 65 73 74 6F 72 65 20 37 35 20 82 CC 82 E6 82 A4 82 C9 81 41 | 2D "
     "2D 72 65 73 74 6F 72 65 20 82 C6 90 94 92 6C 82 CC 8A D4 82 CD 8B F3 94 92 82 C9 82 B5 82 C4 89 "
     "BA 82 B3 82 A2 81 42 0D 0A"},
    {&kUsageHint, "kUsageHint",
     "90 94 92 6C 82 CD 8D A1 82 CC 92 6C 82 CC 25 25 81 41 2D 2D 72 65 73 74 6F 72 65 20 90 94 92 6C "
     "20 82 CD 8D 54 82 A6 82 CC 92 6C 82 CC 25 25 81 42 2D 6E 20 82 C5 8A 6D 94 46 82 CC 82 DD 81 41 "
     "2D 2D 68 65 6C 70 20 82 C5 90 E0 96 BE 81 42 0D 0A"},
    {&kNothingKeptHint, "kNothingKeptHint",
     "82 B1 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 C9 82 CD 8C B3 82 CC 83 74 83 40 83 43 83 8B 82 AA "
     "8E 63 82 C1 82 C4 82 A2 82 DC 82 B9 82 F1 0D 0A 28 2D 2D 6E 6F 2D 62 61 63 6B 75 70 20 82 C5 95 "
     "CF 8D 58 82 B5 82 BD 82 A9 81 41 82 DC 82 BE 88 EA 93 78 82 E0 95 CF 8D 58 82 B5 82 C4 82 A2 82 "
     "DC 82 B9 82 F1 29 81 42 0D 0A 8E A9 95 AA 82 C5 8E E6 82 C1 82 BD 83 52 83 73 81 5B 82 A9 82 E7 "
     "96 DF 82 B7 82 A9 81 41 83 51 81 5B 83 80 82 CC 83 74 83 40 83 43 83 8B 82 F0 93 FC 82 EA 92 BC "
     "82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#if defined(_WIN32)
    {&kLinkNotFollowedMessage, "kLinkNotFollowedMessage",
     "25 73 82 CD 83 8A 83 93 83 4E 82 CC 82 BD 82 DF 81 41 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
#else
    {&kLinkNotFollowedMessage, "kLinkNotFollowedMessage",
     "25 73 82 CD 82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 CC 83 8A 83 93 83 4E 82 F0 92 CA 82 E9 "
     "82 BD 82 DF 81 41 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
#endif
#if defined(_WIN32)
    {&kLinkNotFollowedHint, "kLinkNotFollowedHint",
     "83 8A 83 93 83 4E 82 CC 90 E6 82 CC 81 41 83 51 81 5B 83 80 82 CC 83 66 81 5B 83 5E 83 74 83 48 "
     "83 8B 83 5F 81 5B 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#else
    {&kLinkNotFollowedHint, "kLinkNotFollowedHint",
     "82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 E2 82 D9 82 A9 "
     "82 CC 83 86 81 5B 83 55 81 5B 82 E0 8F 91 82 AB 8D 9E 82 DF 82 E9 83 74 83 48 83 8B 83 5F 81 5B "
     "82 C5 82 CD 81 41 0D 0A 8E A9 95 AA 82 A9 20 72 6F 6F 74 20 82 CC 83 8A 83 93 83 4E 82 BE 82 AF "
     "82 F0 82 BD 82 C7 82 E8 82 DC 82 B7 81 42 0D 0A 83 51 81 5B 83 80 82 CC 83 66 81 5B 83 5E 83 74 "
     "83 48 83 8B 83 5F 81 5B 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
    {&kTemporaryNotRemovableMessage, "kTemporaryNotRemovableMessage",
     "25 73 82 F0 8D ED 8F 9C 82 C5 82 AB 82 C8 82 A2 82 BD 82 DF 81 41 8D 54 82 A6 82 F0 8E 63 82 B9 "
     "82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kTemporaryNotRemovableHint, "kTemporaryNotRemovableHint",
     "25 73 82 CC 8E 9D 82 BF 8E E5 82 CD 83 86 81 5B 83 55 81 5B 20 25 73 20 82 C5 82 B7 81 42 0D 0A "
     "8E 9D 82 BF 8E E5 82 C9 8D ED 8F 9C 82 F0 97 8A 82 DE 82 A9 81 41 0D 0A"},
    {&kNoRoomMessage, "kNoRoomMessage",
     "83 66 83 42 83 58 83 4E 82 CC 8B F3 82 AB 82 AA 91 AB 82 E8 82 C8 82 A2 82 BD 82 DF 81 41 25 73 "
     "82 F0 8F 91 82 AB 8D 9E 82 DF 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kKeptNotTrustedMessage, "kKeptNotTrustedMessage",
     "25 73 82 CD 82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 CC 83 74 83 40 83 43 83 8B 82 CC 82 BD "
     "82 DF 81 41 8D 54 82 A6 82 C6 82 B5 82 C4 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kKeptNotTrustedHint, "kKeptNotTrustedHint",
     "25 73 82 CC 8E 9D 82 BF 8E E5 82 CD 83 86 81 5B 83 55 81 5B 20 25 73 20 82 C5 82 B7 81 42 0D 0A "
     "8E 9D 82 BF 8E E5 82 C9 8A 6D 82 A9 82 DF 82 E9 82 A9 81 41 8E A9 95 AA 82 C5 8E E6 82 C1 82 BD "
     "83 52 83 73 81 5B 82 A9 82 E7 96 DF 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kKeptChangedMessage, "kKeptChangedMessage",
     "25 73 82 AA 8E BF 96 E2 82 CC 8A D4 82 C9 95 CF 82 ED 82 C1 82 BD 82 BD 82 DF 92 86 8E 7E 82 B5 "
     "82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kOthersKeptLine, "kOthersKeptLine",
     "25 73 82 CC 8E 9D 82 BF 8E E5 82 CD 83 86 81 5B 83 55 81 5B 20 25 73 20 82 C5 82 B7 81 42 0D 0A "
     "82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 CC 83 74 83 40 83 43 83 8B 82 CD 8D 54 82 A6 82 C6 "
     "82 B9 82 B8 81 41 8C B3 82 CC 83 74 83 40 83 43 83 8B 82 F0 8E 63 82 B3 82 B8 82 C9 95 CF 8D 58 "
     "82 B5 82 DC 82 B7 81 42 0D 0A"},
    {&kFewerRecordsLine, "kFewerRecordsLine",
     "8C B3 82 C9 96 DF 82 B7 82 C6 81 41 25 73 82 C9 82 C8 82 A2 25 64 91 CC 82 CC 83 82 83 93 83 58 "
     "83 5E 81 5B 82 AA 0D 0A 25 73 82 A9 82 E7 82 C8 82 AD 82 C8 82 E8 82 DC 82 B7 81 42 0D 0A"},
    {&kRangeHint, "kRangeHint",
     "90 94 92 6C 82 CD 20 30 20 82 A9 82 E7 20 32 35 35 20 82 DC 82 C5 82 C5 82 B7 28 31 30 30 20 82 "
     "C5 82 BB 82 CC 82 DC 82 DC 81 41 35 30 20 82 C5 94 BC 95 AA 81 41 31 35 30 20 82 C5 31 2E 35 94 "
     "7B 29 81 42 0D 0A"},
#if defined(_WIN32)
    {&kFolderNotWritableHint, "kFolderNotWritableHint",
     "83 51 81 5B 83 80 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 F0 8F 91 82 AB 8D 9E 82 DF 82 E9 8F EA "
     "8F 8A 82 C9 83 52 83 73 81 5B 82 B5 82 C4 82 BB 82 B1 82 C5 8E C0 8D 73 82 B7 82 E9 82 A9 81 41 "
     "0D 0A"},
#else
    {&kFolderNotWritableHint, "kFolderNotWritableHint",
     "63 68 6D 6F 64 20 75 2B 77 20 2E 20 82 C5 83 74 83 48 83 8B 83 5F 81 5B 82 C9 8F 91 82 AB 8D 9E "
     "82 DF 82 E9 82 E6 82 A4 82 C9 82 B7 82 E9 82 A9 81 41 0D 0A"},
#endif
    {&kCopyTheFolderHint, "kCopyTheFolderHint",
     "83 51 81 5B 83 80 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 F0 8F 91 82 AB 8D 9E 82 DF 82 E9 8F EA "
     "8F 8A 82 C9 83 52 83 73 81 5B 82 B5 82 C4 82 BB 82 B1 82 C5 8E C0 8D 73 82 B7 82 E9 82 A9 81 41 "
     "0D 0A"},
    {&kEmptiedByTheShellLine, "kEmptiedByTheShellLine",
     "25 73 82 CD 8B F3 82 C5 82 B7 81 42 0D 0A 83 56 83 46 83 8B 82 CC 20 3E 20 82 CD 81 41 83 63 81 "
     "5B 83 8B 82 AA 8B 4E 93 AE 82 B7 82 E9 91 4F 82 C9 8F 6F 97 CD 90 E6 82 F0 8B F3 82 C9 82 B5 82 "
     "DC 82 B7 81 42 0D 0A"},
#if defined(_WIN32)
    {&kWayBackLine, "kWayBackLine",
     "2E 5C ~ 20 2D 2D 72 65 73 74 6F 72 65 20 82 C5 81 41 25 73 82 A9 82 E7 8C B3 "
     "82 C9 96 DF 82 B9 82 DC 82 B7 81 42 0D 0A"},
#else
    {&kWayBackLine, "kWayBackLine",
     "~ 20 2D 2D 72 65 73 74 6F 72 65 20 82 C5 81 41 25 73 82 A9 82 E7 8C B3 82 C9 "
     "96 DF 82 B9 82 DC 82 B7 81 42 0D 0A"},
#endif
    {&kNoWayBackLine, "kNoWayBackLine",
     "82 B1 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 C9 8D 54 82 A6 82 CD 82 A0 82 E8 82 DC 82 B9 82 F1 "
     "81 42 8E A9 95 AA 82 C5 8E E6 82 C1 82 BD 83 52 83 73 81 5B 82 A9 82 E7 96 DF 82 B7 82 A9 81 41 "
     "0D 0A 83 51 81 5B 83 80 82 CC 83 74 83 40 83 43 83 8B 82 F0 93 FC 82 EA 92 BC 82 B5 82 C4 89 BA "
     "82 B3 82 A2 81 42 0D 0A"},
    {&kKeptEmptiedLine, "kKeptEmptiedLine",
     "8D 54 82 A6 82 AA 82 A0 82 C1 82 BD 82 C8 82 E7 81 41 82 BB 82 CC 92 6C 82 CD 82 E0 82 A4 82 B1 "
     "82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 C9 82 A0 82 E8 82 DC 82 B9 82 F1 81 42 0D 0A 8E A9 95 AA "
     "82 C5 8E E6 82 C1 82 BD 83 52 83 73 81 5B 82 A9 82 E7 96 DF 82 B7 82 A9 81 41 83 51 81 5B 83 80 "
     "82 CC 83 74 83 40 83 43 83 8B 82 F0 93 FC 82 EA 92 BC 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kKeptWritableByOthersMessage, "kKeptWritableByOthersMessage",
     "25 73 82 CD 82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 E0 8F 91 82 AB 8D 9E 82 DF 82 E9 82 BD "
     "82 DF 81 41 8D 54 82 A6 82 C6 82 B5 82 C4 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kKeptWritableByOthersHint, "kKeptWritableByOthersHint",
     "~ 20 2D 6E 20 2D 2D 72 65 73 74 6F 72 65 20 82 C5 92 86 90 67 82 F0 8A 6D 82 "
     "A9 82 DF 82 C4 82 A9 82 E7 81 41 0D 0A 63 68 6D 6F 64 20 67 6F 2D 77 20 25 73 20 82 C5 8F 91 82 "
     "AB 8D 9E 82 DF 82 C8 82 A2 82 E6 82 A4 82 C9 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kOtherNamesMessage, "kOtherNamesMessage",
     "25 73 82 C9 82 CD 82 D9 82 A9 82 CC 96 BC 91 4F 28 83 6E 81 5B 83 68 83 8A 83 93 83 4E 29 82 E0 "
     "82 A0 82 E9 82 BD 82 DF 81 41 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kOtherNamesHint, "kOtherNamesHint",
     "82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 E0 8F 91 82 AB 8D 9E 82 DF 82 E9 83 74 83 48 83 8B "
     "83 5F 81 5B 82 C5 82 CD 81 41 82 D9 82 A9 82 CC 96 BC 91 4F 82 CC 82 A0 82 E9 0D 0A 83 74 83 40 "
     "83 43 83 8B 82 C9 8F 91 82 AB 8D 9E 82 DD 82 DC 82 B9 82 F1 81 42 83 51 81 5B 83 80 82 CC 83 66 "
     "81 5B 83 5E 83 74 83 48 83 8B 83 5F 81 5B 82 C5 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 "
     "0D 0A"},
    {&kKeptTakenMessage, "kKeptTakenMessage",
     "8E BF 96 E2 82 CC 8A D4 82 C9 82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 AA 25 73 82 F0 8D EC "
     "82 C1 82 BD 82 BD 82 DF 81 41 | 8D 54 82 A6 82 F0 8E 63 82 B9 82 DC 82 B9 82 F1 81 42 95 CF 8D "
     "58 82 B5 82 C4 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kAnyoneCouldHaveWrittenLine, "kAnyoneCouldHaveWrittenLine",
     "82 B1 82 CC 83 66 83 42 83 58 83 4E 82 CD 83 74 83 40 83 43 83 8B 82 CC 8E 9D 82 BF 8E E5 82 F0 "
     "8B 4C 98 5E 82 B5 82 C8 82 A2 82 BD 82 DF 81 41 | 25 73 82 F0 81 41 82 B1 82 CC 83 52 83 93 83 "
     "73 83 85 81 5B 83 5E 81 5B 82 CC 82 BE 82 EA 82 E0 82 AA 8F 91 82 AB 8A B7 82 A6 82 E7 82 EA 82 "
     "DC 82 B7 81 42 0D 0A"},
#if defined(_WIN32)
    {&kTooManyOpenHint, "kTooManyOpenHint",
     "8A 4A 82 A2 82 C4 82 A2 82 E9 83 74 83 40 83 43 83 8B 82 AA 91 BD 82 B7 82 AC 82 DC 82 B7 81 42 "
     "82 D9 82 A9 82 CC 83 76 83 8D 83 4F 83 89 83 80 82 F0 8F 49 97 B9 82 B5 82 C4 82 A9 82 E7 8E C0 "
     "8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kFolderNotSearchableHint, "kFolderNotSearchableHint",
     "83 74 83 48 83 8B 83 5F 81 5B 82 CC 81 75 83 76 83 8D 83 70 83 65 83 42 81 76 82 CC 81 75 83 5A "
     "83 4C 83 85 83 8A 83 65 83 42 81 76 82 C5 81 41 93 C7 82 DD 8E E6 82 E8 82 F0 8B 96 89 C2 82 B5 "
     "82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
#else
    {&kTooManyOpenHint, "kTooManyOpenHint",
     "8A 4A 82 AF 82 E9 83 74 83 40 83 43 83 8B 82 CC 90 94 82 CC 8F E3 8C C0 82 AA 8F AC 82 B3 82 B7 "
     "82 AC 82 DC 82 B7 81 42 75 6C 69 6D 69 74 20 2D 6E 20 82 C5 8F E3 82 B0 82 C4 82 A9 82 E7 8E C0 "
     "8D 73 82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kFolderNotSearchableHint, "kFolderNotSearchableHint",
     "82 B1 82 CC 83 74 83 48 83 8B 83 5F 81 5B 82 CC 92 86 82 F0 8C A9 82 E9 8C A0 8C C0 82 AA 82 A0 "
     "82 E8 82 DC 82 B9 82 F1 81 42 63 68 6D 6F 64 20 75 2B 78 20 2E 20 82 C5 8B 96 89 C2 82 B5 82 C4 "
     "89 BA 82 B3 82 A2 81 42 0D 0A"},
#endif
    {&kSizeLimitMessage, "kSizeLimitMessage",
     "25 73 82 CD 83 74 83 40 83 43 83 8B 83 54 83 43 83 59 82 CC 8F E3 8C C0 82 E6 82 E8 91 E5 82 AB "
     "82 A2 82 BD 82 DF 81 41 8F 91 82 AB 8D 9E 82 DF 82 DC 82 B9 82 F1 81 42 63 6F 64 65 3D 25 64 0D "
     "0A"},
    {&kSizeLimitHint, "kSizeLimitHint",
     "75 6C 69 6D 69 74 20 2D 66 20 82 C5 8F E3 8C C0 82 F0 8F E3 82 B0 82 C4 82 A9 82 E7 8E C0 8D 73 "
     "82 B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A"},
    {&kJournalNotDoneLine, "kJournalNotDoneLine",
     "91 4F 89 F1 93 72 92 86 82 C5 8E 7E 82 DC 82 C1 82 BD 25 73 82 D6 82 CC 8F 91 82 AB 8D 9E 82 DD "
     "82 CD 81 41 8E 6E 82 DC 82 C1 82 C4 82 A2 82 DC 82 B9 82 F1 82 C5 82 B5 82 BD 81 42 0D 0A"},
    {&kJournalPartlyDoneLine, "kJournalPartlyDoneLine",
     "91 4F 89 F1 93 72 92 86 82 C5 8E 7E 82 DC 82 C1 82 BD 25 73 82 D6 82 CC 8F 91 82 AB 8D 9E 82 DD "
     "82 CD 81 41 88 EA 95 94 82 BE 82 AF 8D CF 82 F1 82 C5 82 A2 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kJournalFinishedLine, "kJournalFinishedLine",
     "82 BB 82 CC 8F 91 82 AB 8D 9E 82 DD 82 F0 81 41 91 4F 89 F1 93 9A 82 A6 82 BD 20 59 20 82 CC 82 "
     "C6 82 A8 82 E8 8D C5 8C E3 82 DC 82 C5 8D CF 82 DC 82 B9 82 DC 82 B5 82 BD 81 42 0D 0A"},
    {&kJournalToFinishLine, "kJournalToFinishLine",
     "95 F1 8D 90 82 CD 81 41 82 BB 82 CC 8F 91 82 AB 8D 9E 82 DD 82 F0 8D C5 8C E3 82 DC 82 C5 8D CF "
     "82 DC 82 B9 82 BD 8C E3 82 CC 92 6C 82 A9 82 E7 82 C5 82 B7 81 42 0D 0A"},
    {&kJournalCutShortLine, "kJournalCutShortLine",
     "25 73 82 AA 93 72 92 86 82 C5 90 D8 82 EA 82 C4 82 A2 82 DC 82 B7 81 42 | 91 4F 89 F1 82 CC 8F "
     "91 82 AB 8D 9E 82 DD 82 CD 81 41 83 74 83 40 83 43 83 8B 82 C9 90 47 82 EA 82 E9 91 4F 82 C9 8E "
     "7E 82 DC 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 0D 0A"},
    {&kJournalNotMatchingMessage, "kJournalNotMatchingMessage",
     "25 73 82 AA 8D A1 82 CC 25 73 82 C6 8D 87 82 ED 82 C8 82 A2 82 BD 82 DF 81 41 95 CF 8D 58 82 B5 "
     "82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kJournalNotMatchingHint, "kJournalNotMatchingHint",
     "~ 20 2D 2D 72 65 73 74 6F 72 65 20 82 C5 8D 54 82 A6 82 C9 96 DF 82 B7 82 C6 "
     "81 41 | 25 73 82 E0 8D ED 8F 9C 82 B5 82 DC 82 B7 81 42 0D 0A"},
    {&kRestoreClearsJournalLine, "kRestoreClearsJournalLine",
     "25 73 82 CD 8D A1 82 CC 25 73 82 C6 8D 87 82 ED 82 C8 82 A2 82 BD 82 DF 81 41 | 8C B3 82 C9 96 "
     "DF 82 B7 82 C6 82 AB 82 C9 8D ED 8F 9C 82 B5 82 DC 82 B7 81 42 0D 0A"},
    {&kJournalPassedOverLine, "kJournalPassedOverLine",
     "25 73 82 CD 82 D9 82 A9 82 CC 83 86 81 5B 83 55 81 5B 82 CC 83 74 83 40 83 43 83 8B 82 CC 82 BD "
     "82 DF 81 41 8E 67 82 A2 82 DC 82 B9 82 F1 81 42 0D 0A"},
    {&kNoJournalLine, "kNoJournalLine",
     "25 73 82 F0 8D EC 82 EA 82 C8 82 A2 82 BD 82 DF 81 41 8F 91 82 AB 8D 9E 82 DD 82 CC 93 72 92 86 "
     "82 C5 93 64 8C B9 82 AA 90 D8 82 EA 82 E9 82 C6 | 25 73 82 AA 89 F3 82 EA 82 E9 82 B1 82 C6 82 "
     "AA 82 A0 82 E8 82 DC 82 B7 81 42 0D 0A"},
};
// The count is taken here because sizeof can measure the array only where its initializer has
// fixed its length. It follows the table by itself when a row is added or removed, and filledIn
// uses it as the bound of its search.
const std::size_t kExpectedTextCount = sizeof kExpectedTexts / sizeof kExpectedTexts[0];

// Turns the hex of a row into bytes, still in code page 932 and still a printf format, so a
// doubled percent sign stays doubled and placeholders stay unfilled. onTerminal changes just what
// the two marks become; the digit pairs give the same bytes either way. An empty string gives an
// empty result. The input must be a terminated string in which digits come in pairs, since nothing
// here checks for a lone digit.
std::string bytesOfHex(const char* hex, bool onTerminal) {
    std::string bytes;
    // The loop has no step of its own because the pieces differ in length: a space or a mark moves
    // the position by one character, a pair of digits by two. Each branch therefore has to advance
    // it, or the loop would stay on the same character for good.
    for (const char* at = hex; *at != '\0';) {
        // Spaces carry no meaning, so the hex can be wrapped into source lines at any point
        // between two pairs. "41 42" and "4142" both give the two bytes 0x41 and 0x42. The test
        // has to come before the digits are read, or a space would be taken as the first half of a
        // pair.
        if (*at == ' ') {
            ++at;
            continue;
        }
        // The marks cannot be confused with the text itself, because a real bar in a text would be
        // written as its hex code, 7C, and not as the character.
        if (*at == '|') {
            // A terminal gets a line break at this point, while files and pipes get the text
            // running on with nothing in its place. "41 | 42" thus gives 0x41 0x0D 0x0A 0x42 for a
            // terminal and 0x41 0x42 otherwise. The mark is stepped over in both cases.
            if (onTerminal) bytes += "\r\n";
            ++at;
            continue;
        }
        // This mark stands where a text tells the user what to type to run the program, which
        // depends on how it was started when the reader is at a terminal and is a fixed word
        // elsewhere.
        if (*at == '~') {
            // Both choices take one string argument, so a caller passes the same list of values
            // for either form. A precision of zero makes printf consume the argument and print
            // none of it; without that, the next placeholder would receive the program's name and
            // the rest would shift by one. For "~ 20 25 73" with the values A and B, a terminal
            // gets "A B" and the other form "kelvaro B".
            bytes += onTerminal ? "%s" : "%.0skelvaro";
            ++at;
            continue;
        }
        // Two characters are copied out because stoi would otherwise read on through neighbouring
        // digits: from "0A0D" it must take 0A alone. The value lies between 0 and 255, and the
        // cast keeps its bit pattern where char is signed, so 83, which is 131, is stored as the
        // byte 0x83. A character that cannot start a hex number makes stoi throw, so an unknown
        // mark in the table stops the test instead of vanishing.
        bytes.push_back(static_cast<char>(std::stoi(std::string(at, 2), nullptr, 16)));
        // This moves on by two whatever stoi made of them. A single digit at the very end would
        // carry the position past the terminating zero, which is why the pairs must be complete.
        at += 2;
    }
    return bytes;
}

// Gives the finished bytes of one text in the asked form. The text is found by address, and the
// values after form must match the placeholders in number, order and type, as with printf: an int
// for a number and a char pointer for a string. A std::string cannot go through the dots as a
// string, so callers pass c_str(). It throws when the text has no row or the result does not fit
// the buffer.
std::string filledIn(const void* text, Form form, ...) {
    // A null pointer stands for "no row yet". It ends the search as soon as it is replaced, and if
    // it is still null after the loop, the text is not in the table.
    const ExpectedText* found = nullptr;
    for (std::size_t i = 0; i < kExpectedTextCount && found == nullptr; ++i) {
        // Addresses are compared, not contents, because different texts may have the same bytes:
        // on Windows kFolderNotWritableHint and kCopyTheFolderHint do. It also means that the
        // caller must pass the address of the tool's own variable; the address of a copy with
        // equal contents would match no row.
        if (kExpectedTexts[i].text == text) found = &kExpectedTexts[i];
    }
    // A text the tests have no bytes for is treated as an error, not as an empty text, so a check
    // against it cannot pass by accident. A null address ends here too, since the rows hold
    // addresses of real variables.
    if (found == nullptr) throw std::runtime_error("a text of the tool that the tests do not expect");
    // Any form but the code page one gets the terminal's layout, with the extra line breaks and
    // the program's name taken from the arguments. The marks are expanded before any conversion,
    // which is harmless because what they put in is plain ASCII.
    std::string format = bytesOfHex(found->codePage932Hex, form != Form::kCodePage932);
    // The conversion comes before the values are filled in, so it touches the table's bytes and
    // not the caller's. A name passed in is copied as it stands and must already be in the
    // encoding asked for; an ASCII name is the same in both. The other way round, a UTF-8 name
    // would be read as code page 932 and garbled.
    if (form == Form::kUtf8) format = utf8FromSjis(format);
    // The size is measured after the conversion, because Japanese characters that take two bytes
    // in the code page take three in UTF-8. The extra 256 bytes leave room for the values and the
    // terminating zero. A format of 40 bytes gets a buffer of 296, which holds a result of up to
    // 295 bytes; this suits short names and numbers, not long paths.
    std::vector<char> filled(format.size() + 256);
    va_list arguments;
    // va_start needs the last named parameter, so form has to stay directly before the dots. A
    // parameter added after it would have to be named here instead.
    va_start(arguments, form);
    // Texts without placeholders go through this as well, since it is the step that turns a
    // doubled percent sign into a single one. Working byte by byte does not break double-byte
    // characters in the code page: their second byte is 0x40 or higher, so it can never be 0x25,
    // the percent sign.
    int length = std::vsnprintf(filled.data(), filled.size(), format.c_str(), arguments);
    // The list is closed before the length is checked, so the throw below cannot leave the
    // function with it still open.
    va_end(arguments);
    // vsnprintf returns the length the full result would have, without the terminating zero, or a
    // negative number on an error. A length equal to the buffer size already means that the last
    // byte was cut: with 296 bytes, a result of 296 would need 297. The sign is tested first
    // because a negative length cast to size_t would become a huge number. Throwing keeps a
    // shortened text from being compared as if it were whole.
    if (length < 0 || static_cast<std::size_t>(length) >= filled.size()) throw std::runtime_error("too long");
    // The string is built from the reported length, so neither the terminating zero nor the unused
    // rest of the buffer gets into the comparison.
    return std::string(filled.data(), static_cast<std::size_t>(length));
}

// Builds the name of the kept original by adding a suffix to the whole file name, extension
// included: "MONSTERS.DBS" gives "MONSTERS.DBS.orig". The spelling of the name is left as it is,
// so a file found in lower case gives a lower-case kept name. The name must not be null.
std::string keptNameOf(const char* name) {
    return std::string(name) + ".orig";
}

// The prompt up to and including the question, as it stands while the answer is still awaited. It
// holds no line about a backup; promptOnTerminal is the one that adds those. An expectation for a
// run that has gone past the question needs answeredPrompt.
std::string prompt(int percent, Form form, const char* name) {
    // The number goes before the name because the values are taken by position and the text has
    // its number first. Swapped, the int would be read as a pointer to a string. The question is a
    // text of its own, shared with the restore prompts.
    return expected(kPromptText, form, percent, name) + expected(kQuestion, form);
}

// The prompt of a run that went on after its question. The bytes of kQuestion end without a line
// break, so the break between the question and whatever is printed next has to be added here.
std::string answeredPrompt(int percent, Form form, const char* name) {
    // This adds two line breaks, 0D 0A 0D 0A, in the same form as the text before them. For 50
    // percent the result is therefore prompt(50, form, name) plus those four bytes in the code
    // page form. Text expected after the answer is to be appended by the caller.
    return prompt(percent, form, name) + expected(kAnswerLineBreaks, form);
}

// The answered prompt of a restore that states no percentage. Unlike the functions above, it takes
// no file name and uses the fixed kFileName and kKeptName, so it does not suit a test that works
// with another spelling of the name.
std::string answeredRestorePrompt(Form form) {
    // The file comes first and the kept copy second. Both placeholders are strings, so the
    // compiler would not notice a swap, and the text would say that the copy is restored from the
    // file.
    return expected(kRestorePromptText, form, kFileName, kKeptName) + expected(kQuestion, form) +
           expected(kAnswerLineBreaks, form);
}

// The answered prompt of a restore that also sets a percentage of the kept values. It uses a text
// of its own, not the shorter one with a number added, so passing 100 does not give the same
// result as the overload without a number.
std::string answeredRestorePrompt(int percent, Form form) {
    // The percentage comes last here, after both names, while kPromptText takes it first. The
    // order follows the placeholders of the text in question and cannot be carried over from one
    // call to another.
    return expected(kRestoreAtPromptText, form, kFileName, kKeptName, percent) + expected(kQuestion, form) +
           expected(kAnswerLineBreaks, form);
}

// The prompt as a terminal shows it, with a line on the original between the announcement and the
// question when there is one to tell of. It goes through utf8 and so takes no form. The original
// argument says what the run finds or does about the kept copy, and the test has to set it to
// match the folder it prepared.
std::string promptOnTerminal(int percent, Original original, const char* name) {
    // The name is held in a variable because the calls below pass a pointer into it. It is derived
    // from name and not taken from kKeptName, so the expected line follows the spelling of the
    // file the test uses.
    const std::string kept = keptNameOf(name);
    // This stays empty for any state other than the two below, and the question then follows the
    // announcement directly. At most one of the two lines is added, since original holds a single
    // value.
    std::string told;
    // The run is about to make the copy itself, so the line names the file that will hold the
    // original. The percentage has no place in it.
    if (original == Original::kKeptNow) told = utf8(kMakesBackupLine, kept.c_str());
    // The copy is already there, so the line says where the old values are and how to get a
    // percentage of them. That number goes in twice, once in the command to type and once in the
    // explanation; with 50 both places show 50. Leaving out the second one would make vsnprintf
    // read an argument that was never passed.
    if (original == Original::kKeptBefore) told = utf8(kOriginalStaysLine, kept.c_str(), percent, percent);
    // The added line belongs before the question, so that the user has read it when answering.
    // Putting it after the question, or joining it to the output of prompt, would give an order
    // that does not match.
    return utf8(kPromptText, percent, name) + told + utf8(kQuestion);
}

// The terminal's counterpart of answeredPrompt, for checks on what follows the answer. It takes
// the same original argument as promptOnTerminal and hands it on, so the line on the kept copy is
// part of the result here too.
std::string answeredPromptOnTerminal(int percent, Original original, const char* name) {
    // Just the line breaks the tool writes are added, not the typed answer. A test whose terminal
    // also echoes the keys has to allow for them separately.
    return promptOnTerminal(percent, original, name) + utf8(kAnswerLineBreaks);
}
