/*
 * Redirects standard output by swapping the process's standard handle: the old one waits in saved_
 * and returns when the object dies, with setupOutput run after each switch.
 */
#include <windows.h>

#include <stdexcept>

#include "captured_output.h"
#include "output.h"

CapturedOutput::CapturedOutput() : path_(folder_.file("stdout")) {
    HANDLE file = CreateFileA(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + path_);
    saved_ = reinterpret_cast<std::intptr_t>(GetStdHandle(STD_OUTPUT_HANDLE));
    SetStdHandle(STD_OUTPUT_HANDLE, file);
    setupOutput();
}

CapturedOutput::~CapturedOutput() {
    // The file's handle is kept nowhere but in this slot, so it has to be closed before the old
    // one goes back there.
    CloseHandle(GetStdHandle(STD_OUTPUT_HANDLE));
    SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(saved_));
    setupOutput();
}

std::string CapturedOutput::text() {
    flushReport();
    return readText(path_);
}
