// The whole job in process on a full-size file (load, rescale with the report
// written to /dev/null, save) against the least any tool must do: read the
// file and write it back with one fread and one fwrite, and format 595 lines.
// Prints the ratio of the two; the target is 1.5 at most.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "database.h"
#include "demo_database.h"
#include "report_output.h"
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
    std::FILE* report = std::fopen("/dev/null", "w");
    std::setvbuf(report, nullptr, _IONBF, 0);
    setReportStream(report, true);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double ratio = reporter.times["job"] / reporter.times["read + write + formatting"];
    std::printf("job / (read + write + formatting) = %.2f (target: at most 1.5)\n", ratio);
    unlink("MONSTERS.DBS");
    rmdir(folder);
    return 0;
}
