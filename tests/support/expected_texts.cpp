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

const ExpectedText kExpectedUsage = {
    "kUsageText",
    "83 82 83 93 83 58 83 5E 81 5B 82 CC 96 82 96 40 92 EF 8D 52 92 6C 82 F0 95 CF 8D 58 82 B5 82 DC "
    "82 B7 81 42 0D 0A 25 73 83 74 83 40 83 43 83 8B 82 F0 8F 91 82 AB 8A B7 82 A6 82 DC 82 B7 81 42 "
    "0D 0A 8E 67 97 70 96 40 3A 20 6B 65 6C 76 61 72 6F 20 5B 30 2D 32 35 35 5D 0D 0A 09 90 94 92 6C "
    "3A 8C B3 82 CC 92 6C 82 F0 31 30 30 82 C6 82 B5 82 BD 82 C6 82 AB 82 CC 94 E4 97 A6 28 25 25 29 "
    "0D 0A",
};

const ExpectedText kExpectedVersion = {
    "kVersionText",
    "6B 65 6C 76 61 72 6F 20 25 73 0D 0A",
};

const ExpectedText kExpectedArgumentMessage = {
    "kArgumentMessage",
    "88 F8 90 94 82 C9 82 CD 30 2D 32 35 35 82 CC 90 94 92 6C 82 F0 8E 77 92 E8 82 B5 82 C4 89 BA 82 "
    "B3 82 A2 81 42 0D 0A",
};

const ExpectedText kExpectedRangeMessage = {
    "kRangeMessage",
    "90 94 92 6C 82 CD 30 2D 32 35 35 82 CC 94 CD 88 CD 82 C5 8E 77 92 E8 82 B5 82 C4 89 BA 82 B3 82 "
    "A2 81 42 0D 0A",
};

const ExpectedText kExpectedPrompt = {
    "kPromptText",
    "83 82 83 93 83 58 83 5E 81 5B 82 CC 96 82 96 40 92 EF 8D 52 92 6C 82 F0 25 64 25 25 82 C9 95 CF "
    "8D 58 82 B5 82 DC 82 B7 81 42 0D 0A 95 4B 82 B8 25 73 83 74 83 40 83 43 83 8B 82 CC 83 6F 83 62 "
    "83 4E 83 41 83 62 83 76 82 F0 8E E6 82 C1 82 C4 82 A9 82 E7 8E C0 8D 73 82 B5 82 C4 89 BA 82 B3 "
    "82 A2 81 42 0D 0A",
};

const ExpectedText kExpectedQuestion = {
    "kQuestion",
    "82 E6 82 EB 82 B5 82 A2 82 C5 82 B7 82 A9 81 48 28 59 2F 4E 29 20",
};

const ExpectedText kExpectedAnswerLineBreaks = {
    "kAnswerLineBreaks",
    "0D 0A 0D 0A",
};

const ExpectedText kExpectedLineBreak = {
    "kLineBreak",
    "0D 0A",
};

const ExpectedText kExpectedRefusal = {
    "kRefusedMessage",
    "92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A",
};

const ExpectedText kExpectedNoConsole = {
    "kNoConsoleMessage",
    "83 52 83 93 83 5C 81 5B 83 8B 82 A9 82 E7 83 4C 81 5B 82 F0 93 C7 82 DD 8E E6 82 EA 82 C8 82 A2 "
    "82 BD 82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A",
};

const ExpectedText kExpectedOpenFailure = {
    "kOpenFailedMessage",
    "25 73 82 CC 83 49 81 5B 83 76 83 93 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F 64 65 "
    "3D 25 64 0D 0A",
};

const ExpectedText kExpectedReadFailure = {
    "kReadFailedMessage",
    "25 73 82 A9 82 E7 93 C7 82 DD 8D 9E 82 DD 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F "
    "64 65 3D 25 64 0D 0A",
};

const ExpectedText kExpectedWriteFailure = {
    "kWriteFailedMessage",
    "25 73 82 D6 82 CC 8F 91 82 AB 8D 9E 82 DD 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F "
    "64 65 3D 25 64 0D 0A",
};

const ExpectedText kExpectedTooLarge = {
    "kTooLargeMessage",
    "25 73 82 CC 83 54 83 43 83 59 82 AA 91 E5 82 AB 82 B7 82 AC 82 DC 82 B7 81 42 0D 0A",
};

const ExpectedText kExpectedSuccess = {
    "kSuccessMessage",
    "25 73 82 CC 95 CF 8D 58 82 C9 90 AC 8C F7 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A",
};

const ExpectedText kExpectedReportLine = {
    "kReportLine",
    "25 64 3A 20 25 73 3A 20 25 64 2F 25 64 2F 25 64 2F 25 64 2F 25 64 2F 25 64 2D 3E 25 64 2F 25 64 "
    "2F 25 64 2F 25 64 2F 25 64 2F 25 64 0D 0A",
};

const ExpectedText kExpectedPressAnyKey = {
    "kPressAnyKeyMessage",
    "0D 0A 89 BD 82 A9 83 4C 81 5B 82 F0 89 9F 82 B7 82 C6 8F 49 97 B9 82 B5 82 DC 82 B7 81 42 0D 0A",
};

const ExpectedText kExpectedReportFailure = {
    "kReportFailedMessage",
    "95 57 8F 80 8F 6F 97 CD 82 D6 82 CC 8F 91 82 AB 8D 9E 82 DD 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 "
    "82 BD 81 42 63 6F 64 65 3D 25 64 0D 0A",
};

const ExpectedText kExpectedOutputIsTheFile = {
    "kOutputIsTheFileMessage",
    "95 57 8F 80 8F 6F 97 CD 82 CC 8F 6F 97 CD 90 E6 82 AA 25 73 82 C9 82 C8 82 C1 82 C4 82 A2 82 E9 "
    "82 BD 82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A",
};

const ExpectedText kExpectedErrorIsTheFile = {
    "kErrorIsTheFileMessage",
    "95 57 8F 80 83 47 83 89 81 5B 8F 6F 97 CD 82 CC 8F 6F 97 CD 90 E6 82 AA 25 73 82 C9 82 C8 82 C1 "
    "82 C4 82 A2 82 E9 82 BD 82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A",
};

const ExpectedText kExpectedKeptFailure = {
    "kKeptFailedMessage",
    "25 73 82 CC 8D EC 90 AC 82 C9 8E B8 94 73 82 B5 82 DC 82 B5 82 BD 81 42 63 6F 64 65 3D 25 64 0D "
    "0A",
};

const ExpectedText kExpectedKeptUnusable = {
    "kKeptUnusableMessage",
    "25 73 82 AA 8C B3 82 CC 83 74 83 40 83 43 83 8B 82 CC 8D 54 82 A6 82 C5 82 CD 82 C8 82 A2 82 BD "
    "82 DF 92 86 8E 7E 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A",
};

const ExpectedText kExpectedRestorePrompt = {
    "kRestorePromptText",
    "25 73 82 F0 81 41 25 73 82 C9 8E 63 82 B5 82 BD 8C B3 82 CC 93 E0 97 65 82 C9 96 DF 82 B5 82 DC "
    "82 B7 81 42 0D 0A",
};

const ExpectedText kExpectedRestored = {
    "kRestoredMessage",
    "25 73 82 F0 8C B3 82 C9 96 DF 82 B5 82 DC 82 B5 82 BD 81 42 0D 0A",
};

const ExpectedText kExpectedRestoreWithOthers = {
    "kRestoreWithOthersMessage",
    "2D 2D 72 65 73 74 6F 72 65 20 82 C9 82 CD 90 94 92 6C 82 E0 20 2D 2D 64 72 79 2D 72 75 6E 20 82 "
    "E0 8E 77 92 E8 82 C5 82 AB 82 DC 82 B9 82 F1 81 42 0D 0A",
};

const ExpectedText kExpectedPreview = {
    "kPreviewMessage",
    "25 73 82 CD 95 CF 8D 58 82 B5 82 C4 82 A2 82 DC 82 B9 82 F1 28 8A 6D 94 46 82 CC 82 DD 29 81 42 "
    "0D 0A",
};

const ExpectedText kExpectedPreviewNotWritable = {
    "kPreviewNotWritableMessage",
    "25 73 82 CD 95 CF 8D 58 82 B5 82 C4 82 A2 82 DC 82 B9 82 F1 28 8A 6D 94 46 82 CC 82 DD 29 81 42 "
    "8F 91 82 AB 8D 9E 82 DF 82 C8 82 A2 82 BD 82 DF 81 41 95 CF 8D 58 82 CD 8E B8 94 73 82 B5 82 DC "
    "82 B7 81 42 63 6F 64 65 3D 25 64 0D 0A",
};

#if defined(_WIN32)
const ExpectedText kExpectedKeepsOriginal = {
    "kKeepsOriginalLine",
    "8C B3 82 CC 25 73 82 F0 25 73 82 C6 82 B5 82 C4 8E 63 82 B5 82 DC 82 B7 81 42 8C B3 82 C9 96 DF "
    "82 B7 82 C9 82 CD 20 2E 5C 6B 65 6C 76 61 72 6F 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E C0 8D "
    "73 82 B7 82 E9 82 A9 81 41 83 56 83 87 81 5B 83 67 83 4A 83 62 83 67 82 CC 90 94 92 6C 82 CC 91 "
    "E3 82 ED 82 E8 82 C9 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E 77 92 E8 82 B5 82 C4 89 BA 82 B3 "
    "82 A2 81 42 0D 0A",
};
#else
const ExpectedText kExpectedKeepsOriginal = {
    "kKeepsOriginalLine",
    "8C B3 82 CC 25 73 82 F0 25 73 82 C6 82 B5 82 C4 8E 63 82 B5 82 DC 82 B7 81 42 8C B3 82 C9 96 DF "
    "82 B7 82 C9 82 CD 20 6B 65 6C 76 61 72 6F 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E C0 8D 73 82 "
    "B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A",
};
#endif

#if defined(_WIN32)
const ExpectedText kExpectedOriginalKept = {
    "kOriginalKeptLine",
    "8C B3 82 CC 25 73 82 CD 25 73 82 C9 8E 63 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 8C B3 82 C9 96 DF "
    "82 B7 82 C9 82 CD 20 2E 5C 6B 65 6C 76 61 72 6F 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E C0 8D "
    "73 82 B7 82 E9 82 A9 81 41 83 56 83 87 81 5B 83 67 83 4A 83 62 83 67 82 CC 90 94 92 6C 82 CC 91 "
    "E3 82 ED 82 E8 82 C9 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E 77 92 E8 82 B5 82 C4 89 BA 82 B3 "
    "82 A2 81 42 0D 0A",
};
#else
const ExpectedText kExpectedOriginalKept = {
    "kOriginalKeptLine",
    "8C B3 82 CC 25 73 82 CD 25 73 82 C9 8E 63 82 C1 82 C4 82 A2 82 DC 82 B7 81 42 8C B3 82 C9 96 DF "
    "82 B7 82 C9 82 CD 20 6B 65 6C 76 61 72 6F 20 2D 2D 72 65 73 74 6F 72 65 20 82 F0 8E C0 8D 73 82 "
    "B5 82 C4 89 BA 82 B3 82 A2 81 42 0D 0A",
};
#endif

const ExpectedText* const kExpectedTexts[] = {
    &kExpectedOriginalKept,
    &kExpectedKeepsOriginal,
    &kExpectedPreviewNotWritable,
    &kExpectedPreview,
    &kExpectedRestoreWithOthers,
    &kExpectedRestored,
    &kExpectedRestorePrompt,
    &kExpectedKeptUnusable,
    &kExpectedKeptFailure,
    &kExpectedErrorIsTheFile,
    &kExpectedOutputIsTheFile,
    &kExpectedReportFailure,
    &kExpectedUsage,
    &kExpectedVersion,
    &kExpectedArgumentMessage,
    &kExpectedRangeMessage,
    &kExpectedPrompt,
    &kExpectedQuestion,
    &kExpectedAnswerLineBreaks,
    &kExpectedLineBreak,
    &kExpectedRefusal,
    &kExpectedNoConsole,
    &kExpectedOpenFailure,
    &kExpectedReadFailure,
    &kExpectedWriteFailure,
    &kExpectedTooLarge,
    &kExpectedSuccess,
    &kExpectedReportLine,
    &kExpectedPressAnyKey,
};
const std::size_t kExpectedTextCount = sizeof kExpectedTexts / sizeof kExpectedTexts[0];

std::string bytesOfHex(const char* hex) {
    std::string bytes;
    for (const char* at = hex; *at != '\0';) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        bytes.push_back(static_cast<char>(std::stoi(std::string(at, 2), nullptr, 16)));
        at += 2;
    }
    return bytes;
}

std::string expectedText(const ExpectedText* text, Form form, ...) {
    std::string format = bytesOfHex(text->codePage932Hex);
    if (form == Form::kUtf8) format = utf8FromSjis(format);
    std::vector<char> filled(format.size() + 256);
    va_list arguments;
    va_start(arguments, form);
    int length = std::vsnprintf(filled.data(), filled.size(), format.c_str(), arguments);
    va_end(arguments);
    if (length < 0 || static_cast<std::size_t>(length) >= filled.size()) throw std::runtime_error("too long");
    return std::string(filled.data(), static_cast<std::size_t>(length));
}

std::string usage(Form form) {
    return expectedText(&kExpectedUsage, form, kFileName);
}

std::string version(const char* number, Form form) {
    return expectedText(&kExpectedVersion, form, number);
}

std::string prompt(int percent, Form form) {
    return expectedText(&kExpectedPrompt, form, percent, kFileName) + question(form);
}

std::string question(Form form) {
    return expectedText(&kExpectedQuestion, form);
}

std::string lineBreak(Form form) {
    return expectedText(&kExpectedLineBreak, form);
}

std::string answeredPrompt(int percent, Form form) {
    return prompt(percent, form) + expectedText(&kExpectedAnswerLineBreaks, form);
}

std::string argumentMessage(Form form) {
    return expectedText(&kExpectedArgumentMessage, form);
}

std::string rangeMessage(Form form) {
    return expectedText(&kExpectedRangeMessage, form);
}

std::string refusal(Form form) {
    return expectedText(&kExpectedRefusal, form);
}

std::string noConsole(Form form) {
    return expectedText(&kExpectedNoConsole, form);
}

std::string openFailure(int code, Form form, const char* name) {
    return expectedText(&kExpectedOpenFailure, form, name, code);
}

std::string readFailure(int code, Form form) {
    return expectedText(&kExpectedReadFailure, form, kFileName, code);
}

std::string writeFailure(int code, Form form) {
    return expectedText(&kExpectedWriteFailure, form, kFileName, code);
}

std::string tooLarge(Form form) {
    return expectedText(&kExpectedTooLarge, form, kFileName);
}

std::string success(Form form, const char* name) {
    return expectedText(&kExpectedSuccess, form, name);
}

std::string pressAnyKey(Form form) {
    return expectedText(&kExpectedPressAnyKey, form);
}

std::string reportFailure(int code, Form form) {
    return expectedText(&kExpectedReportFailure, form, code);
}

std::string streamIsTheFile(int stream, const char* name, Form form) {
    return expectedText(stream == 1 ? &kExpectedOutputIsTheFile : &kExpectedErrorIsTheFile, form, name);
}

namespace {

std::string keptNameOf(const char* name) {
    return std::string(name) + ".orig";
}

}  // namespace

std::string keepsOriginal(Form form, const char* name) {
    return expectedText(&kExpectedKeepsOriginal, form, name, keptNameOf(name).c_str());
}

std::string originalKept(Form form, const char* name) {
    return expectedText(&kExpectedOriginalKept, form, name, keptNameOf(name).c_str());
}

std::string keptFailure(int code, Form form, const char* name) {
    return expectedText(&kExpectedKeptFailure, form, keptNameOf(name).c_str(), code);
}

std::string keptUnusable(Form form, const char* name) {
    return expectedText(&kExpectedKeptUnusable, form, keptNameOf(name).c_str());
}

std::string answeredRestorePrompt(Form form) {
    return expectedText(&kExpectedRestorePrompt, form, kFileName, keptNameOf(kFileName).c_str()) +
           question(form) + expectedText(&kExpectedAnswerLineBreaks, form);
}

std::string restored(Form form) {
    return expectedText(&kExpectedRestored, form, kFileName);
}

std::string restoreWithOthers(Form form) {
    return expectedText(&kExpectedRestoreWithOthers, form);
}

std::string previewed(Form form) {
    return expectedText(&kExpectedPreview, form, kFileName);
}

std::string previewedNotWritable(int code, Form form) {
    return expectedText(&kExpectedPreviewNotWritable, form, kFileName, code);
}
