// Writes the load-case benchmark beam for the whole-process measurement of an envelope:
//   make_cases_beam OUT.stv|OUT.json [SPANS]
// SPANS spans of 5 m (100) on hinged supports; case G (permanent) a uniform load over the
// whole beam, case Q (variable, patterned: one unit per span) a uniform load over the whole
// beam, case W (variable) a point load at every mid-span; the combination rows both
// generators write for it (EN 1990 with psi0 0.7: four ULS and two SLS; ASCE 7 with L = Q:
// two ULS).
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "document/beamfiletype.h"
#include "document/combinationgenerators.h"
#include "document/document.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "platform/filebytes.h"

int main(int argc, char** argv)
{
    using namespace stavon;
    if (argc < 2) {
        std::cerr << "usage: make_cases_beam OUT.stv|OUT.json [SPANS]\n";
        return 1;
    }
    const long spans = argc > 2 ? std::atol(argv[2]) : 100;
    const double l = 5.0;
    Document doc(spans * l);
    for (long i = 0; i <= spans; ++i) doc.AddObject(std::make_unique<HingedSupport>(i * l));
    doc.EditCase(0, {0, "G", CaseAction::Permanent, false});
    int q = -1;
    int w = -1;
    doc.AddCase({0, "Q", CaseAction::Variable, true}, &q);
    doc.AddCase({0, "W", CaseAction::Variable, false}, &w);
    doc.AddObject(std::make_unique<LinearDistributedLoad>(0.0, 5.0, spans * l), doc.Cases()[0].id);
    doc.AddObject(std::make_unique<LinearDistributedLoad>(0.0, 3.0, spans * l), q);
    for (long i = 0; i < spans; ++i) doc.AddObject(std::make_unique<PointLoad>((i + 0.5) * l, 10.0), w);
    for (const Combination& c : Eurocode1990Combinations(doc.Cases(), {})) doc.AddCombination(c);
    for (const Combination& c : Asce7Combinations(doc.Cases(), 1)) doc.AddCombination(c);
    std::string error;
    if (!doc.Save(argv[1], BeamFileTypeForName(argv[1]), &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    return 0;
}
