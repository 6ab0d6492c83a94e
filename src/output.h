// The one way out for everything the tool writes: messages on standard
// error, the report on standard output. To a file or a pipe each stream gets
// the code page 932 bytes as they are, the report in whole blocks of 512
// bytes and the rest at the end, so that messages sent to the same file land
// between blocks; to a character device it goes line by line; to a terminal
// or console line by line too, in the characters that it shows.
#pragma once

#include <cstddef>

// Finds out what each standard stream is; called before anything is written,
// and again after a stream has been pointed elsewhere.
void setupOutput();

// Writes a message to standard error at once: a printf format from texts.h
// and its arguments.
void printMessage(const char* format, ...);

// Adds text of the tool's own to the report: a printf format and its
// arguments.
void printReport(const char* format, ...);

// Adds a name taken from the file to the report. On a terminal its control
// bytes show as "?", so that the file can never drive the terminal.
void writeReportName(const char* name, std::size_t length);

// Writes what is held back of the report.
void flushReport();
