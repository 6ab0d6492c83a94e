#include "e2e_fixture.h"

#include "demo_database.h"
#include "expected_texts.h"
#include "oracle.h"

const Bytes& demo() {
    static const Bytes bytes = makeDemoDatabase();
    return bytes;
}

Bytes demoPrefix(size_t length) {
    return Bytes(demo().begin(), demo().begin() + static_cast<long>(length));
}

void InAFolder::expectAgreed(const ToolResult& result, int percent, const std::string& what) const {
    EXPECT_FALSE(result.timedOut) << what;
    EXPECT_EQ(result.exitStatus, 0) << what;
    EXPECT_TRUE(sameBytes(result.out, expectedReport(demo(), percent))) << what;
    EXPECT_EQ(result.err, answeredPrompt(percent) + cp932(kSuccessMessage, kFileName)) << what;
    EXPECT_TRUE(sameBytes(readBytes(database()), expectedFile(demo(), percent))) << what;
}

void InAFolder::expectUntouched(const ToolResult& result, const std::string& err,
                                const std::string& what) const {
    EXPECT_FALSE(result.timedOut) << what;
    EXPECT_EQ(result.exitStatus, 1) << what;
    EXPECT_EQ(result.out, "") << what;
    EXPECT_EQ(result.err, err) << what;
    EXPECT_TRUE(sameBytes(readBytes(database()), demo())) << what;
}

ToolOptions smallOutputPipe() {
    ToolOptions options;
    options.streams = Streams::kStdoutToPipe;
    options.outputPipeSize = 4096;
    return options;
}

std::unique_ptr<ToolProcess> InAFolder::changeHoldingTheFile() const {
    auto change =
        std::make_unique<ToolProcess>(folder.path(), std::vector<std::string>{"50"}, smallOutputPipe());
    EXPECT_TRUE(change->waitForKeyWait());
    change->readOutputPipe(false);
    change->type("y");
    EXPECT_TRUE(change->waitForFullOutputPipe()) << "the change loaded the file and reports";
    return change;
}
