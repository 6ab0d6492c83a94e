// A system's refusal of a file, told with its number and on a terminal what to do, by cause and by step.
#pragma once

#include "texts.h"

// What the tool was doing with a file when the system refused.
enum class FileTask {
    kUse,       // looking the file up, opening it, or writing it
    kRead,      // reading it, or finding that it may not be read
    kMakeKept,  // making the kept original in the file's folder
};

// A link that is not followed, or no regular file, gets its own message.
void reportFailure(Text<const char*, int> message, FileTask task, const char* name, int error);

// That opening the file of that name failed, as a change or a restore meets it.
void reportOpenFailure(const char* name, int error);
