/*
 * Compares a finished run in whole with what the demo database leads to: status, both streams and
 * the file. The report and the rewritten file are worked out from the unchanged demo bytes, not
 * from the file the run has touched.
 */
#include "e2e_expectations.h"

#include "demo_database.h"
#include "expected_texts.h"
#include "files.h"
#include "oracle.h"

const Bytes& demo() {
    static const Bytes bytes = makeDemoDatabase();
    return bytes;
}

Bytes demoPrefix(size_t length) {
    // length must not exceed the size of the demo database, or the end of the range would lie past
    // the vector's end.
    return Bytes(demo().begin(), demo().begin() + static_cast<long>(length));
}

void expectAgreed(const RunResult& result, const std::string& database, int percent,
                  const std::string& what) {
    EXPECT_FALSE(result.timedOut) << what;
    EXPECT_EQ(result.exitStatus, 0) << what;
    EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), percent))) << what;
    EXPECT_EQ(result.err, answeredPrompt(percent) + cp932(kSuccessMessage, kFileName)) << what;
    EXPECT_TRUE(sameBytes(readBytes(database), expectedFile(demo(), percent))) << what;
}

void expectUntouched(const RunResult& result, const std::string& database, const std::string& err,
                     const std::string& what) {
    EXPECT_FALSE(result.timedOut) << what;
    EXPECT_EQ(result.exitStatus, 1) << what;
    EXPECT_EQ(result.out, "") << what;
    EXPECT_EQ(result.err, err) << what;
    EXPECT_TRUE(sameBytes(readBytes(database), demo())) << what;
}
