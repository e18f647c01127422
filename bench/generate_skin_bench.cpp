// How long one generateSkin run takes against a floor that writes the same
// five files, the same bytes, with one write call each. The ratio of the two
// is what the painters' byte-by-byte puts cost over plain file output.
//
//   skin_bench [benchmark options]
#include "driver/generate_skin.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char title[] = "Ocean";

// A temporary skin folder holding the sample skin's templates.
struct SkinFolder {
    fs::path path;
    SkinFolder()
    {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path = fs::temp_directory_path() / ("skintools-bench-" + std::to_string(stamp));
        fs::create_directories(path);
        for (const char* name : {"message-base.bmp", "icons.bmp"})
            fs::copy_file(fs::path(SKIN_SAMPLE_SKIN_DIR) / name, path / name);
    }
    ~SkinFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

SkinFolder& skinFolder()
{
    static SkinFolder folder;
    return folder;
}

void generate()
{
    generateSkinIn(skinFolder().path.string(), 40, 110, 220, 240, 170, 30, title);
}

struct OutputFile {
    std::string path;
    std::string bytes;
};

// The five outputs of one run, read back once.
const std::vector<OutputFile>& outputs()
{
    static std::vector<OutputFile> files;
    if (files.empty()) {
        generate();
        const std::string t = title;
        for (const std::string& name : {"message-window-" + t + ".bmp", std::string("required-background.bmp"),
                                        t + ".bat", t + ".xml", "icons-" + t + ".bmp"}) {
            const std::string path = (skinFolder().path / name).string();
            std::ifstream in(path, std::ios::binary);
            files.push_back({path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
        }
    }
    return files;
}

void generateSkinRun(benchmark::State& state)
{
    for (auto _ : state)
        generate();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (65106 + 20118 + 20118));
}

void floorRun(benchmark::State& state)
{
    const std::vector<OutputFile>& files = outputs();
    for (auto _ : state) {
        for (const OutputFile& file : files) {
            std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
            out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (65106 + 20118 + 20118));
}

BENCHMARK(generateSkinRun)->Name("generateSkinIn")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(floorRun)->Name("floor: five files, one write each")->Unit(benchmark::kMicrosecond)->UseRealTime();

// The console report, plus the mean time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> meanTime;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                meanTime[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double generated = reporter.meanTime["generateSkinIn"];
    const double floor = reporter.meanTime["floor: five files, one write each"];
    if (generated > 0 && floor > 0)
        std::printf("ratio generateSkinIn / floor: %.2f (target: at most 2)\n", generated / floor);
    benchmark::Shutdown();
    return 0;
}
