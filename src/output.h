// The one way out for everything the tool writes: messages on standard
// error, the report on standard output. To a file or a pipe each stream gets
// the code page 932 bytes as they are, the report in whole blocks of 512
// bytes and the rest at the end, so that messages sent to the same file land
// between blocks; to a character device it goes line by line; to a terminal
// or console line by line too, in the characters that it shows.
#pragma once

#include "texts.h"

// Finds out what each standard stream is; called before anything is written,
// and again after a stream has been pointed elsewhere.
void setupOutput();

// Writes a message to standard error at once: one of the tool's texts, a
// printf format, with its arguments.
void printMessage(Text text, ...);

// Writes a message to standard error only when it is a terminal, where a
// person reads it as it comes: a reminder that a file or a pipe can do
// without.
void printMessageOnTerminal(Text text);

// Adds one of the tool's texts, with its arguments, to the report.
void printReport(Text text, ...);

// A name from the file as the report is to show it, for printReport's %s: as
// it is for a file or a pipe; for a terminal, with its control characters
// shown as "?", so that the file can never drive the terminal. Valid until
// the next call.
const char* nameForReport(const char* name);

// Writes what is held back of the report.
void flushReport();
