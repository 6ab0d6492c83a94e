/*
 * Redirects standard output by duplicating descriptors: the old one is kept in saved_ and put back
 * at the end, with setupOutput run after each switch.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "captured_output.h"
#include "output.h"

CapturedOutput::CapturedOutput() : path_(folder_.file("stdout")) {
    int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) throw std::runtime_error("cannot create " + path_);
    // Text still in stdio's buffer has to leave for the old output before the descriptor changes,
    // or it would land in the captured file.
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    close(file);
    setupOutput();
}

CapturedOutput::~CapturedOutput() {
    dup2(static_cast<int>(saved_), STDOUT_FILENO);
    close(static_cast<int>(saved_));
    setupOutput();
}

std::string CapturedOutput::text() {
    flushReport();
    return readText(path_);
}
