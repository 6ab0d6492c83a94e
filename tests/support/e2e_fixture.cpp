/*
 * Starts a change whose report fills a 4 KiB pipe that is not being read, so the tool stops in the
 * middle of its output.
 */
#include "e2e_fixture.h"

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
    // Reading has to stop before the answer is typed, or the pipe could drain and the run go on to
    // its end.
    change->readOutputPipe(false);
    change->type("y");
    EXPECT_TRUE(change->waitForFullOutputPipe()) << "the change loaded the file and reports";
    return change;
}
