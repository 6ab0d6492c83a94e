// What to tell a person after the system refused a file: the message that
// says what failed, with the system's error number, and on a terminal what
// to do, by the cause that the number gives and by what the tool was doing,
// since no one guess serves for all.
#pragma once

#include "texts.h"

// What the tool was doing with a file when the system refused.
enum class FileTask {
    kUse,       // looking the file up, opening it, or writing it
    kRead,      // reading it, or finding that it may not be read
    kMakeKept,  // making the kept original in the file's folder
};

// Prints the message with the name and the error, and on a terminal what to
// do about the error that the task met on the file of that name; a link
// that is not followed gets the message that says so in place of the one
// given.
void reportFailure(Text<const char*, int> message, FileTask task, const char* name, int error);
