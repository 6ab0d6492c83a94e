/*
 * Every text is formatted into the buffer of one of three streams, in the form that suits where it
 * goes, and leaves from there through a single write step. Messages and lines for a terminal leave
 * as soon as they are formatted, while a report to a file or pipe waits until it fills blocks. The
 * kind and the first failure kept with a stream decide whether its bytes still go out or are
 * dropped. The kinds are found out at set-up, so that comes first; then streams that lead into
 * guarded files are silenced, and a last flush sends the part block.
 */
#include "output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "terminal_text.h"

namespace {

constexpr std::size_t kBlockSize = 512;
// Room past a part block for any one text formatted: the longest, the help, takes about 1,400 bytes in UTF-8.
constexpr std::size_t kTextRoom = 2048;

// What a stream holds until it goes out: whole blocks of a report to a file or pipe, else a line or message.
struct Stream {
    StandardStream which;
    StreamKind kind;
    bool wholeBlocks;
    int failure;  // of the first write that failed, after which nothing goes out
    char held[kBlockSize + kTextRoom];
    std::size_t heldLength;
};

// In the order of StandardStream's values, since streamOf uses the value as the index.
Stream streams[] = {
    {StandardStream::kOutput, StreamKind::kFileOrPipe, true, 0, {}, 0},
    {StandardStream::kError, StreamKind::kFileOrPipe, false, 0, {}, 0},
    {StandardStream::kConsole, StreamKind::kNone, false, 0, {}, 0},
};
Stream& report = streams[0];
Stream& messages = streams[1];
Stream& console = streams[2];
TerminalForm terminalForm = TerminalForm::kCodePage932;

Stream& streamOf(StandardStream which) {
    return streams[static_cast<int>(which)];
}

bool onTerminal(const Stream& stream) {
    return stream.kind == StreamKind::kTerminal;
}

const char* formOf(const Stream& stream, const TextForms& text) {
    if (!onTerminal(stream)) return text.codePage932;
    return terminalForm == TerminalForm::kCodePage932 ? text.codePage932OnTerminal : text.utf8;
}

void write(Stream& stream, const char* bytes, std::size_t length) {
    if (length == 0 || stream.failure != 0 || stream.kind == StreamKind::kNone) return;
    stream.failure = onTerminal(stream) ? writeTerminalText(stream.which, bytes, length)
                                        : writeStreamBytes(stream.which, bytes, length);
}

// The buffer is emptied even where the write failed or was dropped, so a dead stream never fills
// up.
void send(Stream& stream) {
    write(stream, stream.held, stream.heldLength);
    stream.heldLength = 0;
}

// With 1,300 bytes held, two blocks (1,024 bytes) go out and the last 276 move to the front. Fewer
// than 512 bytes ever stay, which leaves the next text its full kTextRoom.
void sendWholeBlocks(Stream& stream) {
    std::size_t sent = 0;
    for (; stream.heldLength - sent >= kBlockSize; sent += kBlockSize)
        write(stream, stream.held + sent, kBlockSize);
    if (sent > 0) {
        stream.heldLength -= sent;
        std::memmove(stream.held, stream.held + sent, stream.heldLength);
    }
}

// vsnprintf returns the length the whole text needs, even where it had to cut it. With 2,560 bytes
// of room and a text of 3,000, 2,559 are counted: the closing zero is left out, so it is never
// sent and the next text overwrites it. A text that cannot be formatted adds nothing.
void holdFormatted(Stream& stream, const char* format, va_list arguments) {
    std::size_t room = sizeof stream.held - stream.heldLength;
    int length = std::vsnprintf(stream.held + stream.heldLength, room, format, arguments);
    if (length < 0) return;
    stream.heldLength +=
        static_cast<std::size_t>(length) < room ? static_cast<std::size_t>(length) : room - 1;
}

void sendFormatted(Stream& stream, const TextForms& text, va_list arguments) {
    holdFormatted(stream, formOf(stream, text), arguments);
    send(stream);
}

// Where a person sees what is asked: standard error, where it is the terminal keys are read from, or that.
Stream& terminalOfTheKeys() {
    return errorStreamIsTheConsole() ? messages : console;
}

}  // namespace

void setupOutput() {
    terminalForm = takeTerminalForm();
    prepareStandardStreams();
    for (Stream& stream : streams) {
        stream.kind = standardStreamKind(stream.which);
        stream.heldLength = 0;
        stream.failure = 0;
    }
    // A report on a terminal is sent text by text instead, so that it is seen as it is made.
    report.wholeBlocks = report.kind == StreamKind::kFileOrPipe;
}

namespace {

bool leadsInto(StandardStream stream, const GuardedFile& file) {
    return file.entry != nullptr ? standardStreamIsFile(stream, *file.entry)
                                 : standardStreamIsNamedFile(stream, file.name);
}

}  // namespace

bool streamsStayOutOf(std::initializer_list<GuardedFile> files, const char** refused) {
    const StandardStream outputs[] = {StandardStream::kOutput, StandardStream::kError};
    const char* first = nullptr;
    StandardStream refusedStream = StandardStream::kOutput;
    for (StandardStream stream : outputs) {
        for (const GuardedFile& file : files) {
            if (!leadsInto(stream, file)) continue;
            // Silenced before the message below is printed, or a refused standard error would put
            // that message into the very file. The loop goes on to the other stream for the same
            // reason, though only the first file found is named.
            streamOf(stream).kind = StreamKind::kNone;
            if (first == nullptr) {
                first = file.name;
                refusedStream = stream;
            }
            break;
        }
    }
    if (first == nullptr) return true;
    printMessageAndOnTheTerminal(
        refusedStream == StandardStream::kOutput ? kOutputIsTheFileMessage : kErrorIsTheFileMessage, first);
    if (refused != nullptr) *refused = first;
    return false;
}

namespace {

// Where they follow the locale, in the terminal's form without CRs, even to a pipe.
void sendForPeople(const TextForms& text, va_list arguments) {
    if (!helpFollowsTheLocale()) {
        sendFormatted(report, text, arguments);
        return;
    }
    // A copy posing as a terminal, so that form and writing are a terminal's while the report
    // keeps its real kind.
    Stream people = report;
    people.kind = StreamKind::kTerminal;
    holdFormatted(people, formOf(people, text), arguments);
    std::size_t kept = 0;
    // Closes the gaps in place: kept never passes at, so no byte is overwritten before it is read.
    for (std::size_t at = 0; at < people.heldLength; ++at) {
        if (people.held[at] != '\r') people.held[kept++] = people.held[at];
    }
    people.heldLength = kept;
    send(people);
    // Handed back from the copy, or flushReport would return 0 for a help text that was not
    // written.
    report.failure = people.failure;
}

// Adds to the report, which goes out in whole blocks to a file or a pipe.
void addToReport(const TextForms& text, va_list arguments) {
    holdFormatted(report, formOf(report, text), arguments);
    if (report.wholeBlocks) {
        sendWholeBlocks(report);
    } else {
        send(report);
    }
}

}  // namespace

// The text is taken by value because va_start may not be given a reference.
void printForms(Destination where, TextForms text, ...) {
    va_list arguments;
    va_start(arguments, text);
    switch (where) {
    case Destination::kStandardError: sendFormatted(messages, text, arguments); break;
    case Destination::kStandardErrorAndTerminal: {
        va_list again;
        // Formatting uses up a va_list, so the second stream needs its own copy, taken before the
        // first is formatted.
        va_copy(again, arguments);
        sendFormatted(messages, text, arguments);
        // Where standard error is already that terminal, the message would show twice.
        if (!errorStreamIsTheConsole()) sendFormatted(console, text, again);
        va_end(again);
        break;
    }
    case Destination::kTerminalAlone: {
        Stream& terminal = terminalOfTheKeys();
        if (onTerminal(terminal)) sendFormatted(terminal, text, arguments);
        break;
    }
    case Destination::kStandardErrorOnATerminal:
        if (onTerminal(messages)) sendFormatted(messages, text, arguments);
        break;
    case Destination::kStandardOutputForPeople: sendForPeople(text, arguments); break;
    case Destination::kReport: addToReport(text, arguments); break;
    }
    va_end(arguments);
}

void printMessageOnArgument(Text<const char*> text, const char* typed) {
    printMessage(text, onTerminal(messages) ? textForTerminal(typed) : typed);
}

namespace {

// Cut to whole characters of at most kArgumentColumns, a column a code page 932 byte, "..." where cut.
void cutToColumns(const char* codePage932, char (&cut)[kArgumentRoom]) {
    constexpr char kCut[] = "...";
    // 30 columns less the three dots leave 27. Of sixteen two-byte characters, 32 bytes, thirteen
    // are kept (26 bytes), as a fourteenth would reach 28; with the dots that makes 29.
    constexpr std::size_t kRoomBeforeTheCut = kArgumentColumns - (sizeof kCut - 1);
    std::size_t length = std::strlen(codePage932);
    if (length <= kArgumentColumns) {
        std::memcpy(cut, codePage932, length + 1);
        return;
    }
    std::size_t kept = 0;
    // Ends before the text does: only texts longer than 30 bytes come here, and at most 27 are
    // kept.
    for (;;) {
        std::size_t size = codePage932LengthOf(static_cast<unsigned char>(codePage932[kept]));
        if (kept + size > kRoomBeforeTheCut) break;
        kept += size;
    }
    std::memcpy(cut, codePage932, kept);
    std::memcpy(cut + kept, kCut, sizeof kCut);
}

}  // namespace

const char* textForTerminal(const char* codePage932) {
    char fitting[kArgumentRoom];
    // Cut before it is converted, while a byte still stands for a column.
    cutToColumns(codePage932, fitting);
    static char shown[shownRoomFor(kArgumentRoom)];
    terminalNameOf(fitting, terminalForm, shown, sizeof shown);
    return shown;
}

const char* nameForReport(const char* name) {
    if (!onTerminal(report)) return name;
    static char shown[shownRoomFor(kLongestName)];
    terminalNameOf(name, terminalForm, shown, sizeof shown);
    return shown;
}

// May be called again: with nothing held it writes nothing and returns the same first failure.
int flushReport() {
    send(report);
    return report.failure;
}
