#include "output.h"

#include <cstdarg>
#include <cstdio>

#include "platform/standard_streams.h"

namespace {

constexpr std::size_t kReportBlockSize = 512;

// What one stream holds until it goes out: a whole block for a report sent
// to a file or a pipe, otherwise a line or a message.
struct Stream {
    StandardStream which;
    StreamKind kind;
    bool wholeBlocks;
    char held[kReportBlockSize];
    std::size_t heldLength;
};

Stream report{StandardStream::kOutput, StreamKind::kFileOrPipe, true, {}, 0};
Stream messages{StandardStream::kError, StreamKind::kFileOrPipe, false, {}, 0};

void send(Stream& stream) {
    if (stream.heldLength == 0) return;
    if (stream.kind == StreamKind::kTerminal) {
        writeTerminalText(stream.which, stream.held, stream.heldLength);
    } else {
        writeStreamBytes(stream.which, stream.held, stream.heldLength);
    }
    stream.heldLength = 0;
}

bool isControlByte(unsigned char byte) {
    return (byte >= 0x01 && byte <= 0x1F) || byte == 0x7F;
}

// Adds text to what the stream holds, sending each block as it fills. Text
// for a terminal is kept whole where it fits, so that no character is cut
// in two for the conversion.
void hold(Stream& stream, const char* text, std::size_t length, bool fromTheFile) {
    bool hideControls = fromTheFile && stream.kind == StreamKind::kTerminal;
    if (!stream.wholeBlocks && stream.heldLength + length > sizeof stream.held) send(stream);
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        stream.held[stream.heldLength++] = hideControls && isControlByte(byte) ? '?' : text[i];
        if (stream.heldLength == sizeof stream.held) send(stream);
    }
}

// Fills in a printf format from texts.h, in a buffer with room for any of
// them, and adds the text to what the stream holds.
void holdFilledIn(Stream& stream, const char* format, va_list arguments) {
    char text[512];
    int length = std::vsnprintf(text, sizeof text, format, arguments);
    if (length < 0) return;
    std::size_t filled =
        static_cast<std::size_t>(length) < sizeof text ? static_cast<std::size_t>(length) : sizeof text - 1;
    hold(stream, text, filled, false);
}

}  // namespace

void setupOutput() {
    prepareStandardStreams();
    report.kind = standardStreamKind(StandardStream::kOutput);
    report.wholeBlocks = report.kind == StreamKind::kFileOrPipe;
    report.heldLength = 0;
    messages.kind = standardStreamKind(StandardStream::kError);
    messages.heldLength = 0;
}

void printMessage(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    holdFilledIn(messages, format, arguments);
    va_end(arguments);
    send(messages);
}

void printReport(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    holdFilledIn(report, format, arguments);
    va_end(arguments);
    bool lineEnded = report.heldLength > 0 && report.held[report.heldLength - 1] == '\n';
    if (!report.wholeBlocks && lineEnded) send(report);
}

void writeReportName(const char* name, std::size_t length) {
    hold(report, name, length, true);
}

void flushReport() {
    send(report);
}
