// A minimal transfer-matrix kernel for the beam of analysis_bench (spans of 5 m on hinged
// supports, each with a point load of 10 kN at 1.5 m and 4 kN/m from 2 m to 4.5 m), written
// only to measure how far the engine is from the arithmetic the method needs. It does the
// same job with the same formulas: carry U (4x2) and r (4x1) over each step, exchange the
// parameters at every support, solve the end conditions, carry the parameters back, and
// sweep once more to write the three curves' pieces. What it leaves out is everything that
// makes the engine general: no lists, no virtual loads, no search for the next load point
// (the four steps of a span are known), no tolerance rules, plain arrays in, plain arrays out.
//   build/bin/kernel_bench
// KernelReusedOutput: the pieces go into arrays kept from the last run (arithmetic only).
// KernelFreshOutput: the pieces go into fresh memory from the heap, given back afterwards, as
// the engine's own pieces are (arithmetic and fresh memory).
// The kernel checks its curves against the engine's once, before timing.
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/ctraeger.h"

namespace {

constexpr double kSpan = 5.0;
constexpr double kEI = 2.1e8 * 8.36e-5;
constexpr double kPoint = 10.0;
constexpr double kQ = 4.0;
// Step lengths within a span; the point load acts between step 0 and step 1, the uniform
// load on step 2.
constexpr double kSteps[4] = {1.5, 0.5, 2.5, 0.5};

struct Piece {
    double start, length, k[5];
};

// Field entries of one step length, as the engine forms them.
struct Field {
    double x, f02, f03, f12;
    explicit Field(double e) : x(e), f02(e * e / 2.0 / -kEI), f03(e * e * e / 6.0 / -kEI), f12(e / 1.0 / -kEI) {}
    void Apply(double* z, int columns) const  // z: 4 rows of `columns` values
    {
        for (int j = 0; j < columns; ++j) {
            const double w = z[j], phi = z[columns + j], m = z[2 * columns + j], q = z[3 * columns + j];
            z[j] = w + x * phi + f02 * m + f03 * q;
            z[columns + j] = phi + f12 * m + f02 * q;
            z[2 * columns + j] = m + x * q;
        }
    }
};

// Load terms of the uniform load over a step of length l, divided by EI as the engine does.
void AddUniform(double l, double* r)
{
    r[0] += l * l * l * l * kQ / 24.0 / kEI;
    r[1] += kQ * l * l * l / 6.0 / kEI;
    r[2] += kQ * l * l * -1.0 * 0.5;
    r[3] += kQ * l * -1.0;
}

// What the backward pass needs of each span.
struct SpanRecord {
    double u[8], r[4], inverse[4], c[2];
};

class Kernel {
public:
    explicit Kernel(int spans) : m_spans(spans), m_records(static_cast<std::size_t>(spans)), m_states(static_cast<std::size_t>(spans) + 1) {}

    // Solves the beam and writes 4 pieces per span into each of shear, moment and
    // displacement (room for 4 * spans pieces each).
    void Run(Piece* shear, Piece* moment, Piece* displacement)
    {
        const Field fields[4] = {Field(kSteps[0]), Field(kSteps[1]), Field(kSteps[2]), Field(kSteps[3])};
        // Left support (hinged): parameters are slope and shear.
        double u[8] = {0, 0, 1, 0, 0, 0, 0, 1};
        double r[4] = {0, 0, 0, 0};
        double x[2] = {0, 0};
        for (int s = 0; s < m_spans; ++s) {
            for (int step = 0; step < 4; ++step) {
                fields[step].Apply(u, 2);
                fields[step].Apply(r, 1);
                if (step == 0) r[3] += kPoint * -1.0;
                if (step == 2) AddUniform(kSteps[2], r);
            }
            if (s + 1 == m_spans) {
                // End conditions of the last (hinged) support: w = M = 0.
                const double g00 = u[0], g01 = u[1], g10 = u[4], g11 = u[5], h0 = -r[0], h1 = -r[2];
                const double det = g11 * g00 - g01 * g10;
                x[0] = (g11 * h0 - g01 * h1) / det;
                x[1] = (h1 * g00 - h0 * g10) / det;
                break;
            }
            SpanRecord& record = m_records[static_cast<std::size_t>(s)];
            const double a00 = u[0], a01 = u[1], a10 = u[2], a11 = u[3];
            const double det = a11 * a00 - a01 * a10;
            const double i00 = a11 / det, i10 = -a10 / det, i01 = -a01 / det, i11 = a00 / det;
            const double e00 = u[4] * i00 + u[5] * i10, e01 = u[4] * i01 + u[5] * i11;
            const double e10 = u[6] * i00 + u[7] * i10, e11 = u[6] * i01 + u[7] * i11;
            const double f0 = r[2] - (e00 * r[0] + e01 * r[1]);
            const double f1 = r[3] - (e10 * r[0] + e11 * r[1]);
            record = SpanRecord{{0, 0, 1, 0, e01, 0, e11, 1}, {0, 0, f0, f1}, {i00, i01, i10, i11}, {r[0], r[1]}};
            for (int i = 0; i < 8; ++i) u[i] = record.u[i];
            for (int i = 0; i < 4; ++i) r[i] = record.r[i];
        }
        // Back substitution: the state just right of each intermediate support (its reaction
        // included), then the left one's parameters.
        for (int s = m_spans - 2; s >= 0; --s) {
            const SpanRecord& record = m_records[static_cast<std::size_t>(s)];
            double* z = m_states[static_cast<std::size_t>(s) + 1].z;
            for (int i = 0; i < 4; ++i) z[i] = record.u[2 * i] * x[0] + record.u[2 * i + 1] * x[1] + record.r[i];
            const double w0 = z[0] - record.c[0], w1 = z[1] - record.c[1];
            x[0] = record.inverse[0] * w0 + record.inverse[1] * w1;
            x[1] = record.inverse[2] * w0 + record.inverse[3] * w1;
        }
        // The sweep: from the state at the left end, pieces step by step; at each support
        // the state restarts from the one the back substitution found.
        double z[4] = {0, x[0], 0, x[1]};
        std::size_t p = 0;
        for (int s = 0; s < m_spans; ++s) {
            double at = s * kSpan;
            for (int step = 0; step < 4; ++step) {
                const double e = kSteps[step];
                const double s0 = z[0], s1 = z[1], s2 = z[2], s3 = z[3];
                fields[step].Apply(z, 1);
                if (step == 2) AddUniform(e, z);
                const double z3 = z[3];
                shear[p] = Piece{at, e, {s3, (z3 - s3) / e, 0.0, 0.0, 0.0}};
                moment[p] = Piece{at, e, {s2, s3, (z3 - s3) / (e * 2.0), 0.0, 0.0}};
                displacement[p] = Piece{at, e, {s0, s1, -s2 * 0.5 / kEI, -s3 / 6 / kEI, (s3 - z3) / (e * 24) / kEI}};
                ++p;
                if (step == 0) z[3] += kPoint * -1.0;
                at += e;
            }
            if (s + 1 < m_spans) {
                for (int i = 0; i < 4; ++i) z[i] = m_states[static_cast<std::size_t>(s) + 1].z[i];
            }
        }
    }

private:
    int m_spans;
    std::vector<SpanRecord> m_records;
    struct State {
        double z[4];
    };
    std::vector<State> m_states;
};

double Sum(const Piece* pieces, std::size_t n)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += pieces[i].k[0];
    return sum;
}

// The kernel's curves against the engine's: every coefficient within 1e-9 of its curve's
// largest coefficient.
bool AgreesWithTheEngine(int spans, const Piece* shear, const Piece* moment, const Piece* displacement)
{
    stavon::CTraeger t;
    t.Laenge = spans * kSpan;
    t.EI = kEI;
    for (int i = 0; i <= spans; ++i) t.AuflagerEinfuegen(i * kSpan);
    for (int i = 0; i < spans; ++i) {
        t.PunktLastEinfuegen(i * kSpan + 1.5, kPoint);
        t.GleichLastEinfuegen(i * kSpan + 2.0, kQ, 2.5);
    }
    t.Berechnen();
    const Piece* kernel[3] = {shear, moment, displacement};
    const stavon::CVerlauf* engine[3] = {&t.Querkraftverlauf(), &t.Momentenverlauf(), &t.Biegelinie()};
    const std::size_t n = static_cast<std::size_t>(spans) * 4;
    for (int c = 0; c < 3; ++c) {
        if (engine[c]->size() != n) return false;
        double scale = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            for (double k : kernel[c][i].k) scale = std::fmax(scale, std::fabs(k));
        for (std::size_t i = 0; i < n; ++i) {
            const Piece& mine = kernel[c][i];
            const stavon::CVerlaufsstueck k = (*engine[c])[i];
            const double theirs[5] = {k.K0, k.K1, k.K2, k.K3, k.K4};
            if (std::fabs(mine.start - k.Anfang) > 1e-9 * (1 + std::fabs(mine.start))) return false;
            for (int j = 0; j < 5; ++j) {
                if (!(std::fabs(mine.k[j] - theirs[j]) <= 1e-9 * scale)) return false;
            }
        }
    }
    return true;
}

void KernelReusedOutput(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    const std::size_t n = static_cast<std::size_t>(spans) * 4;
    std::vector<Piece> shear(n), moment(n), displacement(n);
    Kernel kernel(spans);
    kernel.Run(shear.data(), moment.data(), displacement.data());
    if (!AgreesWithTheEngine(spans, shear.data(), moment.data(), displacement.data())) {
        state.SkipWithError("the kernel's curves differ from the engine's");
        return;
    }
    for (auto _ : state) {
        kernel.Run(shear.data(), moment.data(), displacement.data());
        benchmark::DoNotOptimize(Sum(shear.data(), n) + Sum(moment.data(), n) + Sum(displacement.data(), n));
    }
    state.SetItemsProcessed(state.iterations() * spans);
}
BENCHMARK(KernelReusedOutput)->Arg(100000)->Unit(benchmark::kMicrosecond);

void KernelFreshOutput(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    const std::size_t n = static_cast<std::size_t>(spans) * 4;
    for (auto _ : state) {
        Kernel kernel(spans);
        const std::unique_ptr<Piece[]> shear(new Piece[n]);
        const std::unique_ptr<Piece[]> moment(new Piece[n]);
        const std::unique_ptr<Piece[]> displacement(new Piece[n]);
        kernel.Run(shear.get(), moment.get(), displacement.get());
        benchmark::DoNotOptimize(Sum(shear.get(), n) + Sum(moment.get(), n) + Sum(displacement.get(), n));
    }
    state.SetItemsProcessed(state.iterations() * spans);
}
BENCHMARK(KernelFreshOutput)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
