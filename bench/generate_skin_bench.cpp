// How long one generateSkin run takes against a floor that writes the same
// five files, the same bytes, with one write call each; and makeSkin, the
// same skin in memory, into new strings and over the strings of the skin
// made before, against a memcpy of its 105,506 bytes into buffers kept from
// round to round. Each ratio is of the medians over repetitions run in a
// random interleaving:
//
//   skin_bench --benchmark_repetitions=101 --benchmark_enable_random_interleaving=true
//
// The folder is made under the system's temporary directory (TMPDIR): with
// TMPDIR=/dev/shm the disk drops out and only the program's own work and the
// file system calls remain.
#include "driver/generate_skin.h"
#include "platform/file_system.h"
#include "driver/make_skin.h"
#include "driver/skin_files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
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

// The three bitmaps of one run.
const int bitmapBytes = messageWindowSize + 2 * iconStripSize;

// A temporary skin folder holding the sample skin's templates.
struct SkinFolder {
    fs::path path;
    SkinFolder()
    {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path = fs::temp_directory_path() / ("skintools-bench-" + std::to_string(stamp));
        fs::create_directories(path);
        for (const char* name : {messageBaseName, iconsTemplateName})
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
    generateSkinIn(systemFileSystem(), skinFolder().path.string(), 40, 110, 220, 240, 170, 30, title);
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
        for (const std::string& name : {messageWindowName(t), std::string(iconStripName), batchFileName(t),
                                        xmlFileName(t), iconBarName(t)}) {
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bitmapBytes);
}

// The five outputs' bytes together, as makeSkin makes them.
int64_t outputBytes()
{
    int64_t total = 0;
    for (const OutputFile& file : outputs())
        total += static_cast<int64_t>(file.bytes.size());
    return total;
}

// The sample skin's templates, as makeSkin takes them.
SkinTemplates sampleTemplates()
{
    std::ifstream baseFile(fs::path(SKIN_SAMPLE_SKIN_DIR) / messageBaseName, std::ios::binary);
    std::ifstream iconsFile(fs::path(SKIN_SAMPLE_SKIN_DIR) / iconsTemplateName, std::ios::binary);
    const std::string base((std::istreambuf_iterator<char>(baseFile)), std::istreambuf_iterator<char>());
    const std::string icons((std::istreambuf_iterator<char>(iconsFile)), std::istreambuf_iterator<char>());
    return takeTemplates(base.data(), base.size(), icons.data(), icons.size());
}

const SkinRequest request{title, Rgb{40, 110, 220}, Rgb{240, 170, 30}};

// The same skin made in memory, as the command line and the page make it:
// the painting and compositing alone, no file at all, into new strings.
void makeSkinRun(benchmark::State& state)
{
    const SkinTemplates templates = sampleTemplates();
    for (auto _ : state)
        benchmark::DoNotOptimize(makeSkin(templates, request));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * outputBytes());
}

// The same, made over the strings of the skin made before, as a front end
// that makes skin after skin can: the copies of the floor below go into
// buffers kept from one round to the next as well.
void makeSkinOverRun(benchmark::State& state)
{
    const SkinTemplates templates = sampleTemplates();
    SkinFiles files;
    for (auto _ : state) {
        makeSkin(templates, request, files);
        benchmark::DoNotOptimize(files);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * outputBytes());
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bitmapBytes);
}

// The floor of makeSkin: the same five outputs' bytes copied from where they
// lie into a buffer of their size each, one memcpy each. A copy whose
// destination lies a few bytes above its source, counted modulo 4 KiB, runs
// ten times slower on some processors (the string copy instruction's 4 KiB
// aliasing), so each destination stands half a page from its source.
void memcpyRun(benchmark::State& state)
{
    const std::vector<OutputFile>& files = outputs();
    const size_t page = 4096;
    std::vector<std::vector<char>> rooms;
    std::vector<char*> into;
    size_t total = 0;
    for (const OutputFile& file : files) {
        rooms.emplace_back(file.bytes.size() + 2 * page);
        const uintptr_t source = reinterpret_cast<uintptr_t>(file.bytes.data());
        const uintptr_t room = reinterpret_cast<uintptr_t>(rooms.back().data());
        const uintptr_t shift = (source + page / 2 - room) % page;
        into.push_back(rooms.back().data() + shift);
        total += file.bytes.size();
    }
    for (auto _ : state) {
        for (size_t i = 0; i < files.size(); ++i)
            std::memcpy(into[i], files[i].bytes.data(), files[i].bytes.size());
        benchmark::DoNotOptimize(into.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(total));
}

BENCHMARK(generateSkinRun)->Name("generateSkinIn")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(makeSkinRun)->Name("makeSkin, in memory")->Unit(benchmark::kMicrosecond);
BENCHMARK(makeSkinOverRun)->Name("makeSkin, over the last skin's strings")->Unit(benchmark::kMicrosecond);
BENCHMARK(floorRun)->Name("floor: five files, one write each")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(memcpyRun)->Name("floor: memcpy of the five outputs")->Unit(benchmark::kMicrosecond);

// The console report, plus each benchmark's time per iteration for the
// ratio: the median over repetitions where there are some, else the mean.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double cpu = 0;
        bool fromMedian = false;
    };
    std::map<std::string, Times> times;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            Times& t = times[run.run_name.function_name];
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && !t.fromMedian && run.iterations > 0;
            if (median || single) {
                t.real = run.GetAdjustedRealTime();
                t.cpu = run.GetAdjustedCPUTime();
                t.fromMedian = median;
            }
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
    const RatioReporter::Times generated = reporter.times["generateSkinIn"];
    const RatioReporter::Times floor = reporter.times["floor: five files, one write each"];
    if (generated.real > 0 && floor.real > 0 && floor.cpu > 0)
        std::printf("ratio generateSkinIn / floor: %.2f in real time, %.2f in CPU time (target: at most 2)\n",
                    generated.real / floor.real, generated.cpu / floor.cpu);
    const RatioReporter::Times made = reporter.times["makeSkin, in memory"];
    const RatioReporter::Times copied = reporter.times["floor: memcpy of the five outputs"];
    if (made.cpu > 0 && copied.cpu > 0)
        std::printf("ratio makeSkin / memcpy: %.2f in CPU time, %s (target: at most 10)\n", made.cpu / copied.cpu,
                    made.fromMedian && copied.fromMedian ? "of the medians" : "of single runs");
    const RatioReporter::Times remade = reporter.times["makeSkin, over the last skin's strings"];
    if (remade.cpu > 0 && copied.cpu > 0)
        std::printf("ratio makeSkin over the last skin's strings / memcpy: %.2f in CPU time, %s (target: at most 10)\n",
                    remade.cpu / copied.cpu, remade.fromMedian && copied.fromMedian ? "of the medians" : "of single runs");
    benchmark::Shutdown();
    return 0;
}
