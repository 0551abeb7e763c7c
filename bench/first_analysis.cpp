// One analysis of the benchmark beam (spans of 5 m, a point load and a partial uniform load
// in each) in a fresh process: prints the milliseconds it took, from building the model to
// reading its curves and destroying it, and the page faults it caused. Built against any
// version of the engine, it compares first analyses; under hyperfine it gives the whole
// process.
//   build/bin/first_analysis [SPANS]      (default 100000)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

#include "bench/spanbeam.h"

namespace {

long PageFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

int main(int argc, char** argv)
{
    const int spans = argc > 1 ? std::atoi(argv[1]) : 100000;
    const long faults = PageFaults();
    const auto start = std::chrono::steady_clock::now();
    const double summe = stavon::bench::AnalyseSpanBeamOnce(spans);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%d spans: %.2f ms, %ld page faults (curve sum %g)\n", spans, elapsed.count(), PageFaults() - faults, summe);
    return 0;
}
