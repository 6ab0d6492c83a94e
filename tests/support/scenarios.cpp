#include "scenarios.h"

#include <gtest/gtest.h>

#include "demo_database.h"
#include "e2e_expectations.h"
#include "expected_texts.h"
#include "files.h"
#include "oracle.h"

namespace {

std::string databaseIn(const std::string& folder) {
    return folder + "/MONSTERS.DBS";
}

}  // namespace

// The whole file at the percentage, and its report names each record as the
// game stores the name; the unit tests hold the values of every case.
void rescalesTheWholeFileAtThePercentageGiven(const Harness& harness, const std::string& folder) {
    RunResult result = harness.run(folder, {"50"}, Output::kSeparateFiles);
    expectAgreed(result, databaseIn(folder), 50, "50");
    const std::string& report = result.out;
    EXPECT_EQ(reportLineOf(report, kDemoExampleRecord),
              "7: Example Beast: 40/40/60/0/100/255->20/20/30/0/50/127");
    EXPECT_EQ(reportLineOf(report, kDemoHashFirstRecord).substr(0, 5), "3: : ");
    EXPECT_EQ(reportLineOf(report, kDemoSinglePairsRecord).substr(0, 30), "11: Abyssal Night Devourer K: ");
    std::string katakana;
    for (int i = 0; i < 24; ++i) katakana += std::string("\x83") + static_cast<char>(0x41 + i);
    EXPECT_EQ(reportLineOf(report, kDemoDoubleByteRecord).substr(0, 54), "12: " + katakana + ": ");
    EXPECT_EQ(reportLineOf(report, kDemoLeadingZeroRecord).substr(0, 17), "13: Hollow Mite: ");
    EXPECT_EQ(reportLineOf(report, kDemoEmptyNameRecord).substr(0, 7), "594: : ");
    EXPECT_EQ(report.find('#'), std::string::npos);
}

// Sent to one file with the messages, the report is whole before the file is
// touched, and the success message after it, never inside one of its lines.
void putsTheSuccessMessageAfterTheWholeReport(const Harness& harness, const std::string& folder) {
    RunResult result = harness.run(folder, {"50"}, Output::kOneFile);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(sameBytes(
        result.err, answeredPrompt(50) + expectedReport(demo(), 50) + cp932(kSuccessMessage, kFileName)));
    EXPECT_TRUE(sameBytes(readBytes(databaseIn(folder)), expectedFile(demo(), 50)));
}

// The report is whole before the file is touched: one that cannot be
// written stops the change with the system's code.
void reportThatCannotBeWrittenStopsTheChange(const Harness& harness, const std::string& folder) {
    RunResult result = harness.run(folder, {"50"}, Output::kUnwritableReport);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, answeredPrompt(50) + cp932(kReportFailedMessage, harness.unwritableReportCode()));
    EXPECT_TRUE(sameBytes(readBytes(databaseIn(folder)), demo()));
}

// A standard output that leads into the database gets nothing: the run
// stops at once, asking nothing, the message where a person sees it, and
// the file as it was.
void streamIntoTheFileStopsTheRunAtOnce(const Harness& harness, const std::string& folder) {
    RunResult result = harness.run(folder, {"50"}, Output::kIntoTheFile);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, cp932(kOutputIsTheFileMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(databaseIn(folder)), demo()));
    EXPECT_FALSE(fileExists(folder + "/MONSTERS.DBS.orig"));
}

// A first run whose report waits on a reader holds the file until it has
// saved; a second run answered meanwhile waits, then loads what was saved,
// and tells the wait nowhere but where the question was.
void secondRunWaitsForTheFirstAndRescalesItsResult(const Harness& harness, const std::string& folder) {
    const Bytes halved = expectedFile(demo(), 50);
    std::unique_ptr<StartedRun> first = harness.start(folder, {"50"}, Output::kReportHeld);
    ASSERT_TRUE(first->waitForTheQuestion());
    first->answerYes();
    ASSERT_TRUE(first->waitForTheHeldReport()) << "the first run loaded the file and reports";

    std::unique_ptr<StartedRun> second = harness.start(folder, {"50"}, Output::kSeparateFiles);
    ASSERT_TRUE(second->waitForTheQuestion());
    second->answerYes();
    EXPECT_TRUE(second->runningAfter(500)) << "the second run waits for the file";
    EXPECT_TRUE(sameBytes(readBytes(databaseIn(folder)), demo())) << "nothing saved yet";

    first->letTheReportGo();
    RunResult firstResult = first->finish();
    RunResult secondResult = second->finish();
    EXPECT_EQ(firstResult.exitStatus, 0);
    EXPECT_EQ(secondResult.exitStatus, 0);
    EXPECT_TRUE(sameBytes(firstResult.out, expectedReport(demo(), 50)));
    EXPECT_TRUE(sameBytes(secondResult.out, expectedReport(halved, 50)));
    EXPECT_EQ(secondResult.err, answeredPrompt(50) + cp932(kSuccessMessage, kFileName));
    EXPECT_TRUE(sameBytes(readBytes(databaseIn(folder)), expectedFile(halved, 50)))
        << "a quarter of every value";
}
