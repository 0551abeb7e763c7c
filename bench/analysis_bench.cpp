// Whole analysis of a continuous beam: build the model, solve it, read the three curves.
// Each span of 5 m carries a point load and a partial uniform load.
// AnalyseMixed: every kind of object in each span of 5 m: a roller at its start (a clamp at
// the beam's left end), a hinge 1 m into every span after the first (a Gerber chain), a
// spring with both stiffnesses, a point load, a partial uniform load, a trapezoidal load and
// a couple: seven objects per span.
//   build/bin/analysis_bench
// Analyse: the analysis repeated in one process (warm: code and the few megabytes the engine
// keeps for the next analysis are in place). FirstAnalysisInAProcess: the first analysis of
// a fresh process, timed inside a child process started for each iteration. Counters:
// time_per_span, and after the runs the process's resident memory (rss_MB).
// AnalyseGroups/SPANS/GROUPS: the beam of Analyse with its loads spread over load groups
// (the loads of span i in group i % GROUPS, as pattern loading puts them), all solved in
// one walk and every group's curves written; GROUPS 1 is Analyse's work.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/spanbeam.h"
#include "engine/ctraeger.h"

extern char** environ;

namespace {

using stavon::CTraeger;

constexpr const char* kChildOption = "--first-analysis-child=";

using stavon::bench::AnalyseSpanBeamOnce;

double AnalyseMixedOnce(int spans)
{
    const double l = 5.0;
    CTraeger t;
    t.Laenge = spans * l;
    t.EI = 2.1e8 * 8.36e-5;
    t.EinspannungEinfuegen(0.0);
    for (int i = 1; i <= spans; ++i) t.AuflagerEinfuegen(i * l);
    for (int i = 0; i < spans; ++i) {
        const double x = i * l;
        if (i > 0) t.GelenkEinfuegen(x + 1.0);
        t.FederEinfuegen(x + 3.5, 5000.0, 2000.0);
        t.PunktLastEinfuegen(x + 1.5, 10.0);
        t.GleichLastEinfuegen(x + 2.0, 4.0, 2.5);
        t.VeraenderlicheLastEinfuegen(x + 0.5, 2.0, 6.0, 3.0);
        t.PunktMomentEinfuegen(x + 4.2, 8.0);
    }
    t.Berechnen();
    double summe = t.IsSingular() ? 1e300 : 0.0;
    for (const stavon::CVerlaufsstueck& s : t.Querkraftverlauf()) summe += s.K0;
    for (const stavon::CVerlaufsstueck& s : t.Momentenverlauf()) summe += s.K0;
    for (const stavon::CVerlaufsstueck& s : t.Biegelinie()) summe += s.K5;
    return summe;
}

double AnalyseGroupsOnce(int spans, int groups)
{
    const double l = 5.0;
    CTraeger t;
    t.Laenge = spans * l;
    t.EI = 2.1e8 * 8.36e-5;
    t.GruppenFestlegen(groups);
    for (int i = 0; i <= spans; ++i) t.AuflagerEinfuegen(i * l);
    for (int i = 0; i < spans; ++i) {
        t.PunktLastEinfuegen(i * l + 1.5, 10.0, i % groups);
        t.GleichLastEinfuegen(i * l + 2.0, 4.0, 2.5, i % groups);
    }
    t.Berechnen();
    double summe = 0.0;
    for (int g = 0; g < groups; ++g) {
        const stavon::GruppenErgebnis& ergebnis = t.Ergebnis(g);
        for (const stavon::CVerlaufsstueck& s : ergebnis.Querkraftverlauf) summe += s.K0;
        for (const stavon::CVerlaufsstueck& s : ergebnis.Momentenverlauf) summe += s.K0;
        for (const stavon::CVerlaufsstueck& s : ergebnis.Biegelinie) summe += s.K0;
    }
    return summe;
}

double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

void SetSpanCounters(benchmark::State& state, int spans)
{
    state.SetItemsProcessed(state.iterations() * spans);
    state.counters["time_per_span"] = benchmark::Counter(static_cast<double>(spans),
                                                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Analyse(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseSpanBeamOnce(spans));
    SetSpanCounters(state, spans);
    state.counters["rss_MB"] = ResidentMegabytes();
}

void AnalyseGroups(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    const int groups = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseGroupsOnce(spans, groups));
    SetSpanCounters(state, spans);
}

void AnalyseMixed(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    if (AnalyseMixedOnce(1) >= 1e300) {
        state.SkipWithError("the mixed beam is singular");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseMixedOnce(spans));
    SetSpanCounters(state, spans);
}

// Runs this program as a child that does one analysis and reports its time in seconds.
double TimeFirstAnalysisInChild(int spans)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string option = kChildOption + std::to_string(spans);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, option.data(), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    char text[64] = {};
    ssize_t n = spawned == 0 ? ::read(pipeEnds[0], text, sizeof text - 1) : -1;
    ::close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::strtod(text, nullptr);
}

void FirstAnalysisInAProcess(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double seconds = TimeFirstAnalysisInChild(spans);
        if (seconds < 0.0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    SetSpanCounters(state, spans);
}

}  // namespace

BENCHMARK(Analyse)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnalyseGroups)->Args({1000, 1})->Args({1000, 8})->Args({100, 100})->Unit(benchmark::kMicrosecond);
BENCHMARK(AnalyseMixed)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstAnalysisInAProcess)->Arg(100000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], kChildOption, std::strlen(kChildOption)) == 0) {
        const int spans = std::atoi(argv[1] + std::strlen(kChildOption));
        const auto start = std::chrono::steady_clock::now();
        const double summe = AnalyseSpanBeamOnce(spans);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%.9f %g\n", elapsed.count(), summe);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
