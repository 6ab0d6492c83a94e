// What the POSIX end-to-end tests share: a folder of their own that holds
// the demo database, and what a run leaves when it agreed or when it
// stopped with the file untouched.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bytes.h"
#include "files.h"
#include "tool_process.h"

// The demo database, made once.
const Bytes& demo();

// The first bytes of the demo database.
Bytes demoPrefix(size_t length);

// A run whose standard output is a pipe of 4 KiB that the test reads.
ToolOptions smallOutputPipe();

class InAFolder : public ::testing::Test {
protected:
    void SetUp() override { writeBytes(database(), demo()); }
    std::string database() const { return folder.file("MONSTERS.DBS"); }
    std::string kept() const { return folder.file("MONSTERS.DBS.orig"); }
    // The run agreed and rewrote the demo database at percent: the report,
    // the messages of a change agreed to, and the file.
    void expectAgreed(const ToolResult& result, int percent, const std::string& what) const;
    // The run ended with status 1, nothing on standard output, err on
    // standard error, and the demo database as it was.
    void expectUntouched(const ToolResult& result, const std::string& err, const std::string& what) const;
    // A change at 50, answered, that holds the file while its report waits
    // on a pipe of 4 KiB that is full and not read, until its reader reads
    // again (readOutputPipe).
    std::unique_ptr<ToolProcess> changeHoldingTheFile() const;
    TempFolder folder;
};
