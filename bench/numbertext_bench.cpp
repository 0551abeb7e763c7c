// Writing numbers as the command line's JSON does: 100,000 result values, each the shortest
// text that reads back to the same double, into a file stream (/dev/null): one string per
// number through <<, numbers appended to one text written at the end, and an OutputBuffer
// that formats into its 64 KB and writes full pieces.
//   build/bin/numbertext_bench
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/numbertext.h"
#include "cli/outputbuffer.h"

namespace {

using namespace stavon;

std::vector<double> Values()
{
    // Numbers of the kind a beam's curves have: positions, forces and small deflections.
    std::vector<double> v;
    for (int i = 0; i < 100000; ++i) v.push_back(i % 3 == 0 ? i * 0.5 : i % 3 == 1 ? -17.25 / (i + 1) : 1.3e-5 * i / 7.0);
    return v;
}

void NumberStringsThroughTheStream(benchmark::State& state)
{
    const std::vector<double> values = Values();
    std::ofstream out("/dev/null");
    for (auto _ : state) {
        for (double v : values) out << JsonNumber(v) << ", ";
        out.flush();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(NumberStringsThroughTheStream)->Unit(benchmark::kMillisecond);

void NumbersAppendedToOneText(benchmark::State& state)
{
    const std::vector<double> values = Values();
    std::ofstream out("/dev/null");
    for (auto _ : state) {
        std::string text;
        for (double v : values) {
            AppendJsonNumber(text, v);
            text += ", ";
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(NumbersAppendedToOneText)->Unit(benchmark::kMillisecond);

void NumbersThroughAnOutputBuffer(benchmark::State& state)
{
    const std::vector<double> values = Values();
    std::ofstream out("/dev/null");
    for (auto _ : state) {
        OutputBuffer buffer(out);
        for (double v : values) buffer.JsonNumber(v) << ", ";
        buffer.Flush();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(NumbersThroughAnOutputBuffer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
