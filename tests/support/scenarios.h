// The scenarios that hold alike on every platform, written once, each run
// by the end-to-end suite of each platform through its own harness.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run_result.h"

// Where a run's standard output and error go.
enum class Output {
    kSeparateFiles,     // each to a file of its own
    kOneFile,           // both to one file, as `>out 2>&1` does
    kUnwritableReport,  // standard output into something that takes no write
    kIntoTheFile,       // standard output opened on MONSTERS.DBS for writing, as `1<>` opens it
    kReportHeld,        // standard output to a pipe that is not read until the run is let go on
};

// A run under way, for a scenario that acts while it runs.
class StartedRun {
public:
    virtual ~StartedRun() = default;
    virtual bool waitForTheQuestion() = 0;
    virtual void answerYes() = 0;
    // With kReportHeld: until the report fills what the pipe holds, and then
    // while the test reads none of it.
    virtual bool waitForTheHeldReport() = 0;
    virtual void letTheReportGo() = 0;
    virtual bool runningAfter(int ms) = 0;
    virtual RunResult finish() = 0;
};

// How a platform's suite starts the built tool: in a folder of its own, with
// a terminal or console to answer its question on.
class Harness {
public:
    virtual ~Harness() = default;
    // Runs the tool to its end, answering Y if it asks.
    virtual RunResult run(const std::string& folder, const std::vector<std::string>& args,
                          Output output) const = 0;
    // Starts the tool, to be acted on while it runs.
    virtual std::unique_ptr<StartedRun> start(const std::string& folder, const std::vector<std::string>& args,
                                              Output output) const = 0;
    // The system's code for the failed write of kUnwritableReport.
    virtual int unwritableReportCode() const = 0;
};

// The harness of the platform these tests are built for.
const Harness& platformHarness();

// Each in a folder that holds the demo database as MONSTERS.DBS.
void rescalesTheWholeFileAtThePercentageGiven(const Harness& harness, const std::string& folder);
void putsTheSuccessMessageAfterTheWholeReport(const Harness& harness, const std::string& folder);
void reportThatCannotBeWrittenStopsTheChange(const Harness& harness, const std::string& folder);
void streamIntoTheFileStopsTheRunAtOnce(const Harness& harness, const std::string& folder);
void secondRunWaitsForTheFirstAndRescalesItsResult(const Harness& harness, const std::string& folder);
