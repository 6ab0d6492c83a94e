// What to tell a person to do after the system refused a file, on a
// terminal after the message that says what failed: by the cause that the
// system's error number gives, and by what the tool was doing, since no one
// guess serves for all.
#pragma once

// What the tool was doing with a file when the system refused.
enum class FileTask {
    kUse,       // looking the file up, opening it, or writing it
    kRead,      // reading it, or finding that it may not be read
    kMakeKept,  // making the kept original in the file's folder
};

// Prints, on a terminal, what to do about the error that the task met on
// the file of that name; nothing where no advice would help.
void adviseOn(FileTask task, int error, const char* name);
