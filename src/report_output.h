// Where the report lines go. On a console each line is written at once; to a
// file or a pipe the report goes out in whole blocks of 512 bytes and the
// rest at the end, so that messages on standard error sent to the same file
// land between blocks. The blocks are cut here rather than left to the C
// library, whose buffering differs from one runtime to the next.
#pragma once

#include <cstdio>

constexpr std::size_t kReportBlockSize = 512;

// Sends the report to stream, which must be unbuffered, in whole blocks or
// line by line.
void setReportStream(std::FILE* stream, bool wholeBlocks);

// Writes report text, or holds it until a block is full.
void writeReport(const char* text, std::size_t length);

// Writes what is held back of the last block.
void flushReport();
