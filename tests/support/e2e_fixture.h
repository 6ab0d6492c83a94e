// What the POSIX end-to-end tests share: a folder of their own that holds
// the demo database, and what a run leaves when it agreed or when it
// stopped with the file untouched.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bytes.h"
#include "e2e_expectations.h"
#include "files.h"
#include "tool_process.h"

// A test that needs root, to make another user's files or to mount a file
// system of its own, says so in one line and is counted as skipped.
#define SKIP_UNLESS_ROOT(what) \
    if (geteuid() != 0) GTEST_SKIP() << "skipped: needs root " << what

// Locales made for these tests alone, with localedef, in a folder of their
// own that the tool is pointed at with LOCPATH: ja_JP.SJIS, ja_JP.EUC-JP
// and en_US.ISO-8859-1.
const std::string& testLocales();

// The journal that a write of after over before leaves beside the file at
// path, as the tests' own model of its format has it.
Bytes journalOf(const std::string& path, const Bytes& before, const Bytes& after);

// A run whose standard output is a pipe of 4 KiB that the test reads.
ToolOptions smallOutputPipe();

// A run traced for what it opens, into the trace file given.
ToolOptions tracingOpens(const std::string& trace, ToolOptions options = {});
// Which of the tool's own names the traced run opened, or tried to: the
// file, its kept file and their temporaries, and the journal; space apart.
std::string ownNamesOpened(const std::string& trace);

class InAFolder : public ::testing::Test {
protected:
    void SetUp() override { writeBytes(database(), demo()); }
    std::string database() const { return folder.file("MONSTERS.DBS"); }
    std::string kept() const { return folder.file("MONSTERS.DBS.orig"); }
    // As e2e_expectations.h has them, of the folder's file.
    void expectAgreed(const RunResult& result, int percent, const std::string& what) const {
        ::expectAgreed(result, database(), percent, what);
    }
    void expectUntouched(const RunResult& result, const std::string& err, const std::string& what) const {
        ::expectUntouched(result, database(), err, what);
    }
    // A change at 50, answered, that holds the file while its report waits
    // on a pipe of 4 KiB that is full and not read, until its reader reads
    // again (readOutputPipe).
    std::unique_ptr<ToolProcess> changeHoldingTheFile() const;
    TempFolder folder;
};
