// Standard output pointed at a file of its own while the object lives, with
// the tool's output set up afresh to write there, so that an in-process test
// reads back what the tool wrote exactly as a redirected run would.
#pragma once

#include <cstdint>
#include <string>

#include "files.h"

class CapturedOutput {
public:
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Everything written so far, the report's held-back part included.
    std::string text();

private:
    TempFolder folder_;
    std::string path_;
    std::intptr_t saved_ = -1;  // the standard output it replaces: a descriptor or a handle
};
