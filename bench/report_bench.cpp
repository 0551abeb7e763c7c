// The calculation report of a beam of 200 objects with ten combinations (bench/reportbeam.h):
// every case, combination and envelope, each with its picture, written as PDF and as HTML
// into memory-backed files. The whole process, file read included, is measured with
//   build/bin/make_report_beam /tmp/report-beam.json
//   hyperfine -N 'build/bin/stavon-cli report /tmp/report-beam.json /tmp/report.pdf'
#include <filesystem>
#include <string>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "bench/reportbeam.h"
#include "report/reportcontent.h"
#include "report/writereport.h"

namespace {

using namespace stavon;

void WriteReportOf(benchmark::State& state, const char* extension)
{
    const auto document = bench::BuildReportBeam();
    const std::string path = (std::filesystem::temp_directory_path() / (std::string("stavon-report-bench") + extension)).string();
    ReportRequest request;
    request.units = UnitSystem::OfPreset(UnitPreset::Default);
    request.paper = ReportPaper::A4;
    for (auto _ : state) {
        std::string error;
        if (!WriteReport(path, *document, request, &error)) state.SkipWithError(error.c_str());
    }
    state.counters["objects"] = static_cast<double>(document->Objects().size());
    state.counters["combinations"] = static_cast<double>(document->Combinations().size());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

void BM_ReportPdf(benchmark::State& state)
{
    WriteReportOf(state, ".pdf");
}
void BM_ReportHtml(benchmark::State& state)
{
    WriteReportOf(state, ".html");
}
// The contents alone: every set's results and the texts of the tables, no drawing.
void BM_ReportContent(benchmark::State& state)
{
    const auto document = bench::BuildReportBeam();
    ReportRequest request;
    for (auto _ : state) {
        const ReportContent content(*document, request);
        benchmark::DoNotOptimize(content.Blocks().data());
    }
}

BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportContent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
