/*
 * Passes report text straight to the stream, or gathers it in one static block that is written out
 * when full. Choosing a stream empties the block without writing it, so flushReport has to come
 * before such a change and after the last text.
 */
#include "report_output.h"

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

void writeReport(const char* text, std::size_t length) {
    if (!inWholeBlocks) {
        std::fwrite(text, 1, length, reportStream);
        return;
    }
    for (std::size_t taken = 0; taken < length;) {
        std::size_t room = sizeof block - blockUsed;
        // With 500 bytes held, 30 more split into 12 that fill the block and 18 that start the
        // next.
        std::size_t part = length - taken < room ? length - taken : room;
        std::memcpy(block + blockUsed, text + taken, part);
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
