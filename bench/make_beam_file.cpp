// Writes ".stv" files for the whole-process measurements, so that no large file has to be
// kept in the repository.
//   make_beam_file OUT.stv --spans N [--loads uniform|mixed]
//       N spans of 5 m on hinged supports, with
//       "uniform": one uniform load over each whole span (N + 1 supports and N loads, so
//       500,000 spans give about 1,000,000 objects), or "mixed": a point load and a partial
//       uniform load in each span, as the analysis benchmark builds them.
//   make_beam_file OUT.stv --random SEED
//       a random beam of 1 to 30 spans with every kind of support and load, for comparing
//       the command line's output between two builds.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "document/document.h"
#include "platform/filebytes.h"
#include "tests/support/beambuilder.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"

namespace {

using namespace stavon;

// The beams are written as a file holds them: random beams may hold what the editing rules
// refuse (two supports at one place), as files from elsewhere can.
template <class T>
void AddSupport(test::BeamBuilder& doc, double x)
{
    doc.Add(std::make_unique<T>(x));
}

void AddPointLoad(test::BeamBuilder& doc, double x, double value)
{
    doc.Point(x, value);
}

void AddUniformLoad(test::BeamBuilder& doc, double x, double value, double length)
{
    doc.Distributed(x, value, length);
}

void ContinuousBeam(test::BeamBuilder& doc, long spans, bool mixed)
{
    const double l = 5.0;
    doc.SetLength(static_cast<double>(spans) * l);
    for (long i = 0; i <= spans; ++i) AddSupport<HingedSupport>(doc, static_cast<double>(i) * l);
    for (long i = 0; i < spans; ++i) {
        const double x = static_cast<double>(i) * l;
        if (mixed) {
            AddPointLoad(doc, x + 1.5, 10.0);
            AddUniformLoad(doc, x + 2.0, 4.0, 2.5);
        } else {
            AddUniformLoad(doc, x, 4.0, l);
        }
    }
}

void RandomBeam(test::BeamBuilder& doc, unsigned seed)
{
    std::mt19937 random(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int spans = integer(1, 30);
    const double length = spans * uniform(1.0, 8.0);
    doc.SetLength(length);
    const double elasticity = uniform(1e7, 3e8);
    doc.Section(elasticity, uniform(1e-6, 1e-3));
    switch (integer(0, 3)) {
    case 0: AddSupport<FixedSupport>(doc, 0.0); break;
    case 1: AddSupport<FixedSupport>(doc, length); break;
    case 2:
        AddSupport<FixedSupport>(doc, 0.0);
        AddSupport<FixedSupport>(doc, length);
        break;
    default: break;
    }
    for (int i = 0; i < spans + 1; ++i) {
        // Every fourth support off the grid, and some at the ends.
        const double x = integer(0, 3) == 0 ? uniform(0.0, length) : length * integer(0, 4 * spans) / (4.0 * spans);
        if (integer(0, 1) == 0) AddSupport<HingedSupport>(doc, x);
        else AddSupport<RollerSupport>(doc, x);
    }
    const int loads = integer(0, 3 * spans);
    for (int i = 0; i < loads; ++i) {
        const double x = integer(0, 5) == 0 ? length * integer(0, 4 * spans) / (4.0 * spans) : uniform(0.0, length);
        if (integer(0, 1) == 0) AddPointLoad(doc, x, uniform(-50.0, 50.0));
        else AddUniformLoad(doc, x, uniform(-20.0, 20.0), uniform(0.0, length - x));
    }
}

int Usage()
{
    std::cerr << "usage: make_beam_file OUT.stv --spans N [--loads uniform|mixed]\n"
                 "       make_beam_file OUT.stv --random SEED\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return Usage();
    test::BeamBuilder doc;
    const std::string_view mode = argv[2];
    if (mode == "--spans") {
        const long spans = std::atol(argv[3]);
        if (spans < 1) return Usage();
        bool mixed = false;
        if (argc == 6 && std::string_view(argv[4]) == "--loads") {
            mixed = std::string_view(argv[5]) == "mixed";
            if (!mixed && std::string_view(argv[5]) != "uniform") return Usage();
        } else if (argc != 4) {
            return Usage();
        }
        ContinuousBeam(doc, spans, mixed);
    } else if (mode == "--random" && argc == 4) {
        RandomBeam(doc, static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
    } else {
        return Usage();
    }
    if (!ReplaceFileBytes(argv[1], doc.Bytes())) {
        std::cerr << "Failed to save document.\n";
        return 2;
    }
    return 0;
}
