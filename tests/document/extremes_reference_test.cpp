#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "document/analysisresult.h"
#include "document/document.h"
#include "tests/engine/modell.h"
#include "tests/engine/referenzloesung.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

using test::Balken;
using test::Referenzloesung;

// The same random beam as engine data (for the independent solution) and as a document.
struct TwinBeam {
    Balken model;
    test::BeamBuilder document;
};

TwinBeam RandomBeam(std::mt19937& random, int kind)
{
    const int spans = std::uniform_int_distribution<int>(1, 50)(random);
    const double length = spans * std::uniform_real_distribution<double>(1.0, 8.0)(random);
    const double ei = std::uniform_real_distribution<double>(1e3, 1e6)(random);
    TwinBeam beam{Balken{length, ei, {}}, test::BeamBuilder(length)};
    beam.document.Section(ei, 1.0);
    std::uniform_real_distribution<double> place(0.0, length);
    std::uniform_real_distribution<double> load(-20.0, 20.0);

    // Supports on a grid of a quarter span, shuffled: kind 0 hinged/roller only, 1 a clamp at
    // the left end, 2 a clamp at the right end.
    std::vector<int> grid(4 * spans + 1);
    for (int i = 0; i <= 4 * spans; ++i) grid[i] = i;
    std::shuffle(grid.begin(), grid.end(), random);
    if (kind == 1) {
        beam.model.elemente.push_back(test::Einsp(0.0));
        beam.document.Fixed(0.0);
    }
    if (kind == 2) {
        beam.model.elemente.push_back(test::Einsp(length));
        beam.document.Fixed(length);
    }
    const int bearings = std::max(kind == 0 ? 2 : 1, spans);
    for (int i = 0, placed = 0; placed < bearings && i < static_cast<int>(grid.size()); ++i) {
        if ((kind == 1 && grid[i] == 0) || (kind == 2 && grid[i] == 4 * spans)) continue;
        const double x = length * grid[i] / (4 * spans);
        beam.model.elemente.push_back(test::Lager(x));
        if (placed == 0) beam.document.Hinged(x);
        else beam.document.Roller(x);
        ++placed;
    }
    for (int i = 0; i < spans; ++i) {
        const double x = place(random), p = load(random);
        beam.model.elemente.push_back(test::Punkt(x, p));
        beam.document.Point(x, p);
        const double start = place(random), q = load(random);
        const double extent = std::uniform_real_distribution<double>(0.0, length - start)(random);
        beam.model.elemente.push_back(test::Gleich(start, q, extent));
        beam.document.Distributed(start, q, extent);
    }
    return beam;
}

// Every curve's extremes as the results give them, against the independent solution on the
// engine's random reference beams (1 to 50 spans): each reported value is a value of the
// exact curve at the reported place (one side of it where the curve jumps there), no value
// of the exact curve at a dense set of places lies beyond it, both within 1e-9 of the curve's
// largest value; and the loads balance the reactions within 1e-9 of the total load.
TEST(ExtremesAgainstTheReference, RandomBeamsOfUpToFiftySpans)
{
    std::mt19937 random(20261216);
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE("beam " + std::to_string(n));
        const TwinBeam beam = RandomBeam(random, n % 3);
        const auto document = beam.document.Build();
        const AnalysisResult& result = document->Analysis();
        ASSERT_TRUE(result.HasCurves());
        const Referenzloesung reference(beam.model);
        const double length = beam.model.laenge;

        struct CurveCase {
            Curve curve;
            double (Referenzloesung::*exact)(double) const;
        };
        for (const CurveCase c : {CurveCase{Curve::ShearForce, &Referenzloesung::Querkraft},
                                  CurveCase{Curve::BendingMoment, &Referenzloesung::Moment},
                                  CurveCase{Curve::Displacement, &Referenzloesung::Durchbiegung}}) {
            SCOPED_TRACE(static_cast<int>(c.curve));
            // The exact curve's values at 20 places per metre and on both sides of every
            // place where a piece begins or ends.
            std::vector<double> places;
            for (int i = 0; i <= static_cast<int>(20 * length); ++i) places.push_back(std::min(length, i / 20.0));
            for (const CVerlaufsstueck& p : result.Pieces(c.curve)) {
                for (double x : {p.Anfang, p.Anfang + p.Stuecklaenge}) {
                    for (double side : {-1e-9, 1e-9}) places.push_back(std::clamp(x + side * length, 0.0, length));
                }
            }
            double scale = 0.0;
            std::vector<double> values;
            for (double x : places) {
                values.push_back((reference.*c.exact)(x));
                scale = std::max(scale, std::abs(values.back()));
            }
            const double tolerance = 1e-9 * scale;

            const Extremum e = result.Extremes(c.curve);
            for (std::size_t i = 0; i < places.size(); ++i) {
                ASSERT_LE(values[i], e.max + tolerance) << "at " << places[i];
                ASSERT_GE(values[i], e.min - tolerance) << "at " << places[i];
            }
            // The exact curve takes the reported value at the reported place, on one side.
            auto reached = [&](double value, double at) {
                double nearest = std::numeric_limits<double>::infinity();
                for (double side : {-1e-12, 0.0, 1e-12}) {
                    const double x = std::clamp(at + side * length, 0.0, length);
                    nearest = std::min(nearest, std::abs((reference.*c.exact)(x) - value));
                }
                return nearest;
            };
            EXPECT_LE(reached(e.max, e.maxAt), tolerance) << "max " << e.max << " at " << e.maxAt;
            EXPECT_LE(reached(e.min, e.minAt), tolerance) << "min " << e.min << " at " << e.minAt;
        }

        double totalLoad = 0.0;
        for (const test::Element& element : beam.model.elemente) {
            if (element.art == test::Element::Punkt) totalLoad += std::abs(element.wert);
            if (element.art == test::Element::Gleich) totalLoad += std::abs(element.wert) * element.laenge;
        }
        const Equilibrium balance = result.EquilibriumResidual();
        EXPECT_LE(std::abs(balance.forceSum), 1e-9 * totalLoad);
        EXPECT_LE(std::abs(balance.momentSum), 1e-9 * totalLoad * length);
    }
}

}  // namespace
}  // namespace stavon
