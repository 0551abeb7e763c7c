// Reading and writing a ".stv" file of 1,000,000 objects (goal: under 0.5 s each), through
// the document's Load and Save (file on the temporary folder, written through a temporary
// file, flushed to disk and renamed), and the same in memory; reading and writing the same
// beam as a JSON beam file (goal: reading under 1 s), from the file and in memory.
//   build/bin/file_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "document/document.h"
#include "platform/carchive.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"

namespace {

using namespace stavon;

constexpr int kObjects = 1000000;

// A beam with the five kinds in turn: 200,000 objects of each.
void FillBeam(Document& doc)
{
    // Written as a file holds them and read back: the document takes a file's objects
    // without the editing rules (supports every metre would pass them anyway).
    CArchive ar;
    ar << 1e6 << 2.1e8 << 8.36e-5;
    ar.WriteCount(kObjects);
    std::unique_ptr<ObjectCast> object;
    for (int i = 0; i < kObjects; ++i) {
        const double x = i;
        switch (i % 5) {
        case 0: object = std::make_unique<FixedSupport>(x); break;
        case 1: object = std::make_unique<HingedSupport>(x); break;
        case 2: object = std::make_unique<RollerSupport>(x); break;
        case 3: object = std::make_unique<PointLoad>(x, 1.5); break;
        default: object = std::make_unique<LinearDistributedLoad>(x, 2.5, 0.5); break;
        }
        ar.WriteObject(object.get());
    }
    const std::vector<std::uint8_t> bytes = ar.TakeBuffer();
    std::string error;
    if (!doc.LoadFromBytes(bytes, &error)) std::abort();
}

std::string BenchPath(const char* extension = ".stv")
{
    return (std::filesystem::temp_directory_path() / ("stavon-file-bench-" + std::to_string(::getpid()) + extension)).string();
}

void BM_SaveFile(benchmark::State& state)
{
    Document doc;
    FillBeam(doc);
    const std::string path = BenchPath();
    std::string error;
    for (auto _ : state) {
        if (!doc.Save(path, &error)) state.SkipWithError(error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadFile(benchmark::State& state)
{
    const std::string path = BenchPath();
    {
        Document doc;
        FillBeam(doc);
        std::string error;
        if (!doc.Save(path, &error)) state.SkipWithError(error.c_str());
    }
    std::string error;
    for (auto _ : state) {
        Document doc;
        if (!doc.Load(path, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(doc.Objects().data());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveToBytes(benchmark::State& state)
{
    Document doc;
    FillBeam(doc);
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        doc.SaveToBytes(&bytes, nullptr);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_SaveToBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadFromBytes(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes;
    {
        Document doc;
        FillBeam(doc);
        doc.SaveToBytes(&bytes, nullptr);
    }
    for (auto _ : state) {
        Document doc;
        doc.LoadFromBytes(bytes, nullptr);
        benchmark::DoNotOptimize(doc.Objects().data());
    }
}
BENCHMARK(BM_LoadFromBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveJsonFile(benchmark::State& state)
{
    Document doc;
    FillBeam(doc);
    const std::string path = BenchPath(".json");
    std::string error;
    for (auto _ : state) {
        if (!doc.Save(path, BeamFileType::Json, &error)) state.SkipWithError(error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveJsonFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadJsonFile(benchmark::State& state)
{
    const std::string path = BenchPath(".json");
    {
        Document doc;
        FillBeam(doc);
        std::string error;
        if (!doc.Save(path, BeamFileType::Json, &error)) state.SkipWithError(error.c_str());
    }
    std::string error;
    std::string detail;
    for (auto _ : state) {
        Document doc;
        if (!doc.Load(path, &error, &detail) || doc.Objects().size() != kObjects) state.SkipWithError(detail.c_str());
        benchmark::DoNotOptimize(doc.Objects().data());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadJsonFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadJsonFromBytes(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes;
    {
        Document doc;
        FillBeam(doc);
        doc.SaveToBytes(&bytes, BeamFileType::Json, nullptr);
    }
    for (auto _ : state) {
        Document doc;
        doc.LoadFromBytes(bytes, nullptr);
        benchmark::DoNotOptimize(doc.Objects().data());
    }
}
BENCHMARK(BM_LoadJsonFromBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
