// The whole job in process on a full-size file (load, rescale with the report
// written to a file, save) against the least any tool must do: read the
// file and write it back with one fread and one fwrite, and format 595 lines.
// Prints the ratio of the two; the target is 1.5 at most.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "database.h"
#include "demo_database.h"
#include "output.h"
#include "rescale.h"

namespace {

unsigned char copy[kImageSize];

void job(benchmark::State& state) {
    for (auto _ : state) {
        std::FILE* readStream = nullptr;
        bool loaded = loadDatabase(databaseImage, readStream);
        rescaleResistances(databaseImage, 50);
        closeDatabaseStream(readStream);
        if (!loaded || !saveDatabase(databaseImage)) state.SkipWithError("the job failed");
        flushReport();
        lseek(STDOUT_FILENO, 0, SEEK_SET);  // each report over the last
    }
}
BENCHMARK(job)->Name("job");

void readWriteAndFormat(benchmark::State& state) {
    char line[256];
    for (auto _ : state) {
        std::FILE* in = std::fopen("MONSTERS.DBS", "rb");
        std::size_t length = std::fread(copy, 1, sizeof copy, in);
        std::fclose(in);
        std::FILE* out = std::fopen("MONSTERS.DBS", "r+b");
        std::fwrite(copy, 1, length, out);
        std::fclose(out);
        for (int index = 0; index < 595; ++index) {
            const unsigned char* v = copy + 4 + index * 663 + 374;
            std::snprintf(line, sizeof line, "%d: %s: %d/%d/%d/%d/%d/%d->%d/%d/%d/%d/%d/%d\r\n", index,
                          "Some Monster", v[0], v[1], v[2], v[3], v[4], v[5], v[0], v[1], v[2], v[3], v[4],
                          v[5]);
            benchmark::DoNotOptimize(line);
        }
    }
}
BENCHMARK(readWriteAndFormat)->Name("read + write + formatting");

// Keeps each benchmark's time per iteration, to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    char folder[] = "/tmp/kelvaro-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return 1;
    std::FILE* file = std::fopen("MONSTERS.DBS", "wb");
    std::vector<unsigned char> demo = makeDemoDatabase();
    std::fwrite(demo.data(), 1, demo.size(), file);
    std::fclose(file);
    // The report goes to a file, as when redirected; the results to standard error.
    int report = open("report", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (report < 0 || dup2(report, STDOUT_FILENO) < 0) return 1;
    close(report);
    setupOutput();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double ratio = reporter.times["job"] / reporter.times["read + write + formatting"];
    std::fprintf(stderr, "job / (read + write + formatting) = %.2f (target: at most 1.5)\n", ratio);
    unlink("MONSTERS.DBS");
    unlink("report");
    rmdir(folder);
    return 0;
}
