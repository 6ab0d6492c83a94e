#include "output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/characters.h"
#include "platform/standard_streams.h"
#include "terminal_text.h"

namespace {

constexpr std::size_t kBlockSize = 512;
// Room past a part block for any one text of the tool, formatted.
constexpr std::size_t kTextRoom = 512;

// What one stream holds until it goes out: whole blocks for a report sent to
// a file or a pipe, otherwise a line or a message.
struct Stream {
    StandardStream which;
    StreamKind kind;
    bool wholeBlocks;
    char held[kBlockSize + kTextRoom];
    std::size_t heldLength;
};

Stream report{StandardStream::kOutput, StreamKind::kFileOrPipe, true, {}, 0};
Stream messages{StandardStream::kError, StreamKind::kFileOrPipe, false, {}, 0};
TerminalForm terminalForm = TerminalForm::kCodePage932;

bool onTerminal(const Stream& stream) {
    return stream.kind == StreamKind::kTerminal;
}

// The form of a text that the stream gets.
const char* formOf(const Stream& stream, Text text) {
    return onTerminal(stream) && terminalForm != TerminalForm::kCodePage932 ? text.utf8 : text.codePage932;
}

void write(const Stream& stream, const char* bytes, std::size_t length) {
    if (length == 0) return;
    if (!onTerminal(stream)) {
        writeStreamBytes(stream.which, bytes, length);
    } else if (terminalForm != TerminalForm::kConverted) {
        writeTerminalText(stream.which, bytes, length);
    } else {
        constexpr std::size_t kPart = 256;
        char converted[kPart * kLongestCharacter];
        for (std::size_t at = 0; at < length;) {
            // Parts that end where a UTF-8 character ends.
            std::size_t part = length - at < kPart ? length - at : kPart;
            while (at + part < length && part > 1 &&
                   (static_cast<unsigned char>(bytes[at + part]) & 0xC0) == 0x80)
                --part;
            writeTerminalText(stream.which, converted,
                              convertForLocale(bytes + at, part, converted, sizeof converted));
            at += part;
        }
    }
}

// Sends everything held.
void send(Stream& stream) {
    write(stream, stream.held, stream.heldLength);
    stream.heldLength = 0;
}

// Sends the whole blocks held, and keeps the rest for the next.
void sendWholeBlocks(Stream& stream) {
    std::size_t sent = 0;
    for (; stream.heldLength - sent >= kBlockSize; sent += kBlockSize)
        write(stream, stream.held + sent, kBlockSize);
    if (sent > 0) {
        stream.heldLength -= sent;
        std::memmove(stream.held, stream.held + sent, stream.heldLength);
    }
}

// Fills in a printf format straight after what the stream holds.
void holdFormatted(Stream& stream, const char* format, va_list arguments) {
    std::size_t room = sizeof stream.held - stream.heldLength;
    int length = std::vsnprintf(stream.held + stream.heldLength, room, format, arguments);
    if (length < 0) return;
    stream.heldLength +=
        static_cast<std::size_t>(length) < room ? static_cast<std::size_t>(length) : room - 1;
}

}  // namespace

void setupOutput() {
    terminalForm = takeTerminalForm();
    prepareStandardStreams();
    report.kind = standardStreamKind(StandardStream::kOutput);
    report.wholeBlocks = report.kind == StreamKind::kFileOrPipe;
    report.heldLength = 0;
    messages.kind = standardStreamKind(StandardStream::kError);
    messages.heldLength = 0;
}

void printMessage(Text text, ...) {
    va_list arguments;
    va_start(arguments, text);
    holdFormatted(messages, formOf(messages, text), arguments);
    va_end(arguments);
    send(messages);
}

void printMessageOnTerminal(Text text) {
    if (onTerminal(messages)) printMessage(text);
}

void printReport(Text text, ...) {
    va_list arguments;
    va_start(arguments, text);
    holdFormatted(report, formOf(report, text), arguments);
    va_end(arguments);
    if (report.wholeBlocks) {
        sendWholeBlocks(report);
    } else {
        send(report);
    }
}

const char* nameForReport(const char* name) {
    if (!onTerminal(report)) return name;
    static char shown[256 * 4];
    terminalNameOf(name, terminalForm, shown, sizeof shown);
    return shown;
}

void flushReport() {
    send(report);
}
