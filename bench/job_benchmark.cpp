// The whole change in process on a full-size file (load, rescale with the
// report written to a file, save) against the least any tool must do for
// it: read the file, write the 595 report lines, write the file back and
// sync it. Each runs a fixed number of times, so that callgrind counts the
// same work in both (instruction_bound.sh, the bench preset's test); the
// processor times' ratio is printed for people, and bounds nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "demo_database.h"
#include "output.h"
#include "records.h"
#include "rewrite.h"

namespace {

unsigned char copy[kImageSize];
DatabaseImage image;  // as the tool keeps it, in static storage

void job(benchmark::State& state) {
    for (auto _ : state) {
        if (rewriteDatabase(image, 50, Keeping::kNothing, Journaling::kJournal) != Outcome::kDone)
            state.SkipWithError("the job failed");
        lseek(STDOUT_FILENO, 0, SEEK_SET);  // each report over the last
    }
}
BENCHMARK(job)->Name("job")->Iterations(20);

// The least a tool that does the job must do: read the file, write the 595
// report lines to a file through stdio in 512-byte blocks, write the file
// back and wait for the disk.
void readWriteAndFormat(benchmark::State& state) {
    static char block[512];
    std::FILE* report = fdopen(dup(STDOUT_FILENO), "w");
    std::setvbuf(report, block, _IOFBF, sizeof block);
    for (auto _ : state) {
        std::FILE* in = std::fopen("MONSTERS.DBS", "rb");
        std::size_t length = std::fread(copy, 1, sizeof copy, in);
        std::fclose(in);
        for (int index = 0; index < 595; ++index) {
            const unsigned char* v = copy + 4 + index * 663 + 374;
            std::fprintf(report, "%d: %s: %d/%d/%d/%d/%d/%d->%d/%d/%d/%d/%d/%d\r\n", index, "Some Monster",
                         v[0], v[1], v[2], v[3], v[4], v[5], v[0], v[1], v[2], v[3], v[4], v[5]);
        }
        std::fflush(report);
        lseek(STDOUT_FILENO, 0, SEEK_SET);
        std::FILE* out = std::fopen("MONSTERS.DBS", "r+b");
        std::fwrite(copy, 1, length, out);
        std::fflush(out);
        fsync(fileno(out));
        std::fclose(out);
    }
    std::fclose(report);
}
BENCHMARK(readWriteAndFormat)->Name("reference")->Iterations(20);

// Keeps each benchmark's time per iteration, to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        // Processor time: waiting for the disk, the same for both, is left out.
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "kelvaro-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) return 1;
    std::FILE* file = std::fopen("MONSTERS.DBS", "wb");
    std::vector<unsigned char> demo = makeDemoDatabase();
    std::fwrite(demo.data(), 1, demo.size(), file);
    std::fclose(file);
    // The report goes to a file, as when redirected, and the job's success
    // messages nowhere; the results to standard error as it was.
    int results = dup(STDERR_FILENO);
    int report = open("report", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_WRONLY);
    if (results < 0 || report < 0 || null < 0 || dup2(report, STDOUT_FILENO) < 0 ||
        dup2(null, STDERR_FILENO) < 0)
        return 1;
    close(report);
    close(null);
    setupOutput();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    std::ostringstream table;
    reporter.SetOutputStream(&table);
    reporter.SetErrorStream(&table);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    char summary[128] = "";
    if (reporter.times.count("job") != 0 && reporter.times.count("reference") != 0) {
        std::snprintf(summary, sizeof summary,
                      "processor time, job / reference (read + write + sync + formatting) = %.2f\n",
                      reporter.times["job"] / reporter.times["reference"]);
    }
    table << summary;
    std::string text = table.str();
    if (write(results, text.data(), text.size()) < 0) return 1;
    unlink("MONSTERS.DBS");
    unlink("report");
    rmdir(folder.c_str());
    return 0;
}
