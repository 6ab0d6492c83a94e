// What a run of the built tool gave, on either platform, so that what holds
// on both is written alike: its exit status, whether it had to be ended, and
// what each output stream got where it went to a file or a pipe.
#pragma once

#include <string>

struct RunResult {
    int exitStatus = -1;  // the exit code; on POSIX -1 when it did not exit normally
    bool timedOut = false;
    std::string out;  // standard output
    std::string err;  // standard error, or both streams in one file
};
