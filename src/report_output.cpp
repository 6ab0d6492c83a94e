#include "report_output.h"

#include <cstdarg>
#include <cstring>

namespace {

std::FILE* reportStream = stdout;
bool inWholeBlocks = false;
char block[kReportBlockSize];
std::size_t blockUsed = 0;

}  // namespace

void setReportStream(std::FILE* stream, bool wholeBlocks) {
    reportStream = stream;
    inWholeBlocks = wholeBlocks;
    blockUsed = 0;
}

void reportLine(const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    int formatted = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (formatted < 0) return;
    std::size_t length = static_cast<std::size_t>(formatted) < sizeof line ? static_cast<std::size_t>(formatted)
                                                                           : sizeof line - 1;
    if (!inWholeBlocks) {
        std::fwrite(line, 1, length, reportStream);
        return;
    }
    for (std::size_t taken = 0; taken < length;) {
        std::size_t room = sizeof block - blockUsed;
        std::size_t part = length - taken < room ? length - taken : room;
        std::memcpy(block + blockUsed, line + taken, part);
        blockUsed += part;
        taken += part;
        if (blockUsed == sizeof block) {
            std::fwrite(block, 1, sizeof block, reportStream);
            blockUsed = 0;
        }
    }
}

void flushReport() {
    if (blockUsed > 0) {
        std::fwrite(block, 1, blockUsed, reportStream);
        blockUsed = 0;
    }
}
