// What the end-to-end tests of both platforms expect of a run on the demo
// database: a change agreed to, or a run that left the file untouched.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bytes.h"
#include "run_result.h"

// The demo database, made once.
const Bytes& demo();

// The first bytes of the demo database.
Bytes demoPrefix(size_t length);

// The run agreed and rewrote the demo database at database to percent: the
// report, the messages of a change agreed to, and the file.
void expectAgreed(const RunResult& result, const std::string& database, int percent, const std::string& what);

// The run ended with status 1, nothing on standard output, err on standard
// error, and the demo database at database as it was.
void expectUntouched(const RunResult& result, const std::string& database, const std::string& err,
                     const std::string& what);
