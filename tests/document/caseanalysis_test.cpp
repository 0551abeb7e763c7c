/*
 * Checks the analysis of load cases against answers found in other ways: known coefficients of a
 * three-span beam, a fresh BeamAnalysis::Run for each choice of loads, and sums of case results
 * multiplied by their factors. A CaseBeam gathers supports and loads with the case of each one,
 * and Analyse turns it into a CaseAnalysis whose case results, combination results and envelopes
 * the tests read. Two tests draw beams from seeded generators and count the beams that gave
 * curves, so that skipping unusable beams cannot leave them empty. The last test goes through
 * Document instead of CaseBeam. Tolerances are mostly scaled by the size of the compared values,
 * since forces and displacements differ by orders of magnitude.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/analysisresult.h"
#include "document/beamanalysis.h"
#include "document/beamclasses.h"
#include "document/caseanalysis.h"
#include "document/curvequeries.h"
#include "document/document.h"
#include "document/envelope.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"

namespace stavon {
namespace {

using Objects = std::vector<std::unique_ptr<ObjectCast>>;

// A beam for the analysis of cases: objects with the index of their case (-1: structure).
struct CaseBeam {
    double length = 10.0;
    double elasticity = 2.1e8;
    double inertia = 8.36e-5;
    Objects objects;
    // Runs parallel to objects: entry i belongs to objects[i]. The value is a position in cases,
    // which need not equal the number stored in the LoadCase itself; the combinations refer to
    // that number.
    std::vector<long> caseOf;
    std::vector<LoadCase> cases;
    std::vector<Combination> combinations;

    // Takes ownership of the object and extends both vectors together. Pushing to objects alone
    // would shift the case of whatever is added later. Supports and hinges use the default -1,
    // loads pass the position of their case.
    void Add(std::unique_ptr<ObjectCast> object, long c = -1)
    {
        objects.push_back(std::move(object));
        caseOf.push_back(c);
    }
    CaseAnalysis Analyse() const
    {
        return CaseAnalysis(length, elasticity, inertia, objects, caseOf, cases, combinations);
    }
};

// Three equal spans of 6 m under a uniform load of 10 kN/m over the whole beam.
constexpr double kSpan = 6.0;
constexpr double kLoad = 10.0;
// Here 10 * 6 * 6 = 360. Dividing a moment by it gives a coefficient without units, so an inner
// support moment of -36 reads as -0.100.
constexpr double kQL2 = kLoad * kSpan * kSpan;

// The supports stand at 0, 6, 12 and 18, and the load is a single object across all three spans.
// With patterned set, the analysis has to cut that object itself. The factor 1.0 makes the
// combination directly comparable with its case.
CaseBeam ThreeSpans(bool patterned)
{
    CaseBeam beam;
    beam.length = 3 * kSpan;
    beam.Add(std::make_unique<HingedSupport>(0.0));
    for (int i = 1; i <= 3; ++i) beam.Add(std::make_unique<RollerSupport>(i * kSpan));
    beam.Add(std::make_unique<LinearDistributedLoad>(0.0, kLoad, 3 * kSpan), 0);
    beam.cases = {{0, "Q", CaseAction::Variable, patterned}};
    beam.combinations = {{"Q", LimitState::ULS, {{0, 1.0}}}};
    return beam;
}

// The largest (or smallest) value of pieces over [a, b], sampled finely.
double LargestOn(const CVerlauf& pieces, double a, double b, double sign)
{
    // The sign folds two searches into one: with -1 the largest of the negated values is found and
    // negated back, which is the smallest value. Places without a value are skipped; if none has
    // one, the huge start value comes back and fails the comparison.
    double best = -1e300;
    for (int i = 0; i <= 6000; ++i) {
        const double x = a + (b - a) * i / 6000.0;
        if (const auto v = CurveValueAt(pieces, x)) best = std::max(best, sign * *v);
    }
    return sign * best;
}

TEST(CaseAnalysis, ThreeEqualSpansAllLoadedGiveTheTextbookCoefficients)
{
    const CaseBeam beam = ThreeSpans(false);
    const CaseAnalysis analysis = beam.Analyse();
    ASSERT_FALSE(analysis.IsEnvelope(0));
    // The combination holds the case once with factor 1.0, so both results must pass the same
    // checks.
    for (const AnalysisResult* r : {&analysis.CaseResult(0), &analysis.CombinationResult(0)}) {
        ASSERT_TRUE(r->HasCurves());
        const auto& m = r->BendingMoment();
        // The end support carries 0.4 qL, so the end span peaks at 0.4 * 0.4 / 2 = 0.080. The
        // middle span has 1/8 - 0.100 = 0.025, its two support moments pulling the parabola down.
        EXPECT_NEAR(LargestOn(m, 0.0, kSpan, 1.0) / kQL2, 0.080, 0.0005);
        EXPECT_NEAR(LargestOn(m, kSpan, 2 * kSpan, 1.0) / kQL2, 0.025, 0.0005);
        EXPECT_NEAR(*r->SampleAt(Curve::BendingMoment, kSpan) / kQL2, -0.100, 1e-9);
        EXPECT_NEAR(*r->SampleAt(Curve::BendingMoment, 2 * kSpan) / kQL2, -0.100, 1e-9);
    }
}

TEST(CaseAnalysis, ThreeEqualSpansPatternedGiveTheWorstSpanBySpanLoading)
{
    const CaseBeam beam = ThreeSpans(true);
    const CaseAnalysis analysis = beam.Analyse();
    ASSERT_TRUE(analysis.IsEnvelope(0));
    EXPECT_EQ(analysis.GroupCount(), 3);  // the one load cut at the two inner supports
    const Envelope& e = analysis.CombinationEnvelope(0);
    ASSERT_TRUE(e.HasCurves());
    const auto& upper = e.Upper(EnvelopeQuantity::Moment).pieces;

    // An end span is worst with both end spans loaded: the support moment is then -0.050, the end
    // reaction 0.45 qL and the peak 0.45 * 0.45 / 2 = 0.10125. The middle span is worst loaded
    // alone, with 0.125 - 0.050 = 0.075.
    EXPECT_NEAR(LargestOn(upper, 0.0, kSpan, 1.0) / kQL2, 0.101, 0.0005);
    EXPECT_NEAR(LargestOn(upper, kSpan, 2 * kSpan, 1.0) / kQL2, 0.075, 0.0005);
    EXPECT_NEAR(LargestOn(upper, 2 * kSpan, 3 * kSpan, 1.0) / kQL2, 0.101, 0.0005);
    const auto atSupport = e.SampleAt(EnvelopeQuantity::Moment, kSpan);
    ASSERT_TRUE(atSupport);
    // The first inner support gets -1/15 from span one, -1/20 from span two and +1/60 from span
    // three. Leaving out the third gives -7/60, beyond the -0.100 of the full load. This is read
    // at one place without sampling, hence the tight tolerance.
    EXPECT_NEAR(atSupport->min / kQL2, -7.0 / 60.0, 1e-12);
    EXPECT_EQ(atSupport->minBy, 0);
    const EnvelopeExtremum extremes = e.Extremes(EnvelopeQuantity::Moment);
    EXPECT_NEAR(extremes.min / kQL2, -7.0 / 60.0, 1e-12);
    EXPECT_NEAR(extremes.max / kQL2, 0.1013, 0.0001);
    EXPECT_EQ(extremes.maxBy, 0);
    // The case itself has every unit on: the all-loaded coefficients.
    EXPECT_NEAR(*analysis.CaseResult(0).SampleAt(Curve::BendingMoment, kSpan) / kQL2, -0.100, 1e-9);
}

// The envelope of a state is the largest and smallest of its combinations at every place,
// each named by the combination that gives it.
TEST(CaseAnalysis, AStateEnvelopeTakesTheWorstCombinationWithItsName)
{
    CaseBeam beam = ThreeSpans(true);
    // G goes to the front of the list but carries the number 1, while Q moves to position 1 and
    // keeps the number 0. Positions and numbers therefore disagree on purpose of the setup: mixing
    // them up anywhere would change the results.
    beam.cases.insert(beam.cases.begin(), {1, "G", CaseAction::Permanent, false});
    // The old load follows Q to position 1; the supports keep -1. The loads added next with 0
    // belong to G.
    for (long& c : beam.caseOf) c = c >= 0 ? 1 : c;
    beam.Add(std::make_unique<LinearDistributedLoad>(0.0, 5.0, 3 * kSpan), 0);
    beam.Add(std::make_unique<PointLoad>(9.0, 20.0), 0);
    // The pairs name cases by number, so {1, 1.35} is the factor of G and {0, 1.5} that of Q. The
    // third combination leaves out the patterned case and so has a single curve instead of bounds.
    beam.combinations = {{"ULS 1", LimitState::ULS, {{1, 1.35}, {0, 1.5}}},
                         {"ULS 1 (G favourable)", LimitState::ULS, {{1, 1.0}, {0, 1.5}}},
                         {"G only", LimitState::ULS, {{1, 1.0}}},
                         {"SLS", LimitState::SLS, {{1, 1.0}, {0, 1.0}}}};
    const CaseAnalysis analysis = beam.Analyse();
    ASSERT_TRUE(analysis.HasState(LimitState::ULS));
    const Envelope& uls = analysis.StateEnvelope(LimitState::ULS);
    ASSERT_TRUE(uls.HasCurves());
    for (EnvelopeQuantity q : kEnvelopeQuantities) {
        for (int i = 1; i < 400; ++i) {
            // The small shift keeps samples off places where the shear jumps. Without it i = 200
            // would land exactly on the point load at 9.0. The range 1 to 399 stays inside the
            // beam.
            const double x = beam.length * i / 400.0 + 1e-4;
            const auto range = uls.SampleAt(q, x);
            ASSERT_TRUE(range);
            double max = -1e300, min = 1e300;
            // The first three combinations are the ULS ones. The SLS combination at index 3 must
            // not enter the expected bounds.
            for (std::size_t k = 0; k < 3; ++k) {
                const auto member = analysis.CombinationEnvelope(k).SampleAt(q, x);
                if (k == 2) {
                    // Without a patterned case a combination's bounds are its one curve.
                    EXPECT_FALSE(analysis.IsEnvelope(k));
                    // The slope has its own query because the others are read through a Curve
                    // value; the nested choice translates the envelope's quantity into that Curve.
                    const auto curve = q == EnvelopeQuantity::Slope ? analysis.CombinationResult(k).SlopeSampleAt(x)
                                                                    : analysis.CombinationResult(k).SampleAt(q == EnvelopeQuantity::Shear ? Curve::ShearForce
                                                                                                             : q == EnvelopeQuantity::Moment ? Curve::BendingMoment
                                                                                                                                             : Curve::Displacement, x);
                    EXPECT_NEAR(member->max, *curve, 1e-9 * (1.0 + std::fabs(*curve)));
                    EXPECT_NEAR(member->min, *curve, 1e-9 * (1.0 + std::fabs(*curve)));
                }
                max = std::max(max, member->max);
                min = std::min(min, member->min);
            }
            // Relative to the size of the bounds, with a tiny floor so that the tolerance does not
            // become zero where both bounds are zero.
            const double scale = 1e-9 * (std::fabs(max) + std::fabs(min) + 1e-9);
            EXPECT_NEAR(range->max, max, scale) << x;
            EXPECT_NEAR(range->min, min, scale) << x;
            // Checked before the index is cast to an unsigned type, where a negative value would
            // become a huge one.
            ASSERT_GE(range->maxBy, 0);
            ASSERT_LT(range->maxBy, 3);
            // The combination named is judged by its value and not by an expected index, so where
            // two combinations tie either name is accepted.
            EXPECT_NEAR(analysis.CombinationEnvelope(static_cast<std::size_t>(range->maxBy)).SampleAt(q, x)->max, range->max, scale);
            EXPECT_NEAR(analysis.CombinationEnvelope(static_cast<std::size_t>(range->minBy)).SampleAt(q, x)->min, range->min, scale);
        }
    }
    // The moment at the first inner support is governed by the full factors.
    const auto atSupport = uls.SampleAt(EnvelopeQuantity::Moment, kSpan);
    // G gives -18 from its uniform load and -9 from the point load, Q at worst -42. The first
    // combination reaches 1.35 * -27 + 1.5 * -42 = -99.45, the second -90 and the third -27, so
    // index 0 governs.
    EXPECT_EQ(atSupport->minBy, 0);
    for (const ReactionRange& r : uls.Reactions()) {
        EXPECT_GE(r.force.max, r.force.min);
        EXPECT_GE(r.force.maxBy, 0);
    }
    EXPECT_TRUE(analysis.HasState(LimitState::SLS));
}

// Random beams whose patterned case has up to eight units: the envelope equals the largest
// and smallest over every choice of units on or off, analysed one by one.
TEST(CaseAnalysis, PatternBoundsEqualEveryChoiceOfUnitsOnOrOff)
{
    RegisterBeamClasses();
    // The fixed seed repeats the same sequence on each run with the same standard library. All
    // choices below draw from this one generator, so adding or removing a draw changes every beam
    // after it.
    std::mt19937 random(2027);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    int checked = 0;
    for (int beamIndex = 0; beamIndex < 60; ++beamIndex) {
        SCOPED_TRACE("beam " + std::to_string(beamIndex));
        CaseBeam beam;
        beam.length = uniform(4.0, 20.0);
        const double l = beam.length;
        beam.elasticity = uniform(1e4, 1e6);
        beam.inertia = 1.0;
        // Supports at places that cut the beam into spans; the first one holds.
        std::vector<double> supports;
        const int count = integer(2, 3);
        // The first support lies within the first fifth of the beam, the second between 0.25 l and
        // 0.5 l, the third between 0.5 l and 0.75 l. They come out in ascending order, which the
        // list of cuts below relies on.
        for (int i = 0; i < count; ++i) supports.push_back(i == 0 ? l * uniform(0.0, 0.2) : l * uniform(0.25 + 0.25 * (i - 1), 0.5 + 0.25 * (i - 1)));
        // In about half of the beams the last support moves to the end, so there is no right
        // overhang and the last stretch has length zero.
        if (integer(0, 1) == 0) supports.back() = l;
        beam.Add(std::make_unique<HingedSupport>(supports[0]));
        for (std::size_t i = 1; i < supports.size(); ++i) {
            if (integer(0, 3) == 0) beam.Add(std::make_unique<SpringSupport>(supports[i], uniform(1e3, 1e5), 0.0));
            else beam.Add(std::make_unique<RollerSupport>(supports[i]));
        }
        // The units: the spans between the supports with the overhangs, and the supports.
        std::vector<double> cuts{0.0};
        // For supports at 1, 4 and 9 on a beam of 10 this gives 0, 1, 4, 9, 10: four stretches,
        // the first and last being overhangs. Stretch i runs from cuts[i] to cuts[i + 1].
        cuts.insert(cuts.end(), supports.begin(), supports.end());
        cuts.push_back(l);
        std::vector<int> unitOfLoad;
        // Borrowed pointers, parallel to unitOfLoad, used to recognise a load by its address. They
        // stay valid because beam.objects owns the loads on the heap, and growing that vector
        // moves the owning pointers, not the loads.
        std::vector<const ObjectCast*> patternedLoads;
        const int loads = integer(1, 7);
        for (int i = 0; i < loads; ++i) {
            // A load within one span (or on one support), whose unit the test knows.
            const std::size_t span = static_cast<std::size_t>(integer(0, static_cast<int>(cuts.size()) - 2));
            const double a = cuts[span];
            const double b = cuts[span + 1];
            // Skips a stretch that is empty or very short, such as the one behind a support at the
            // beam's end. A beam may thus get fewer loads than drawn.
            if (b - a < 0.1) continue;
            const double x = uniform(a, b);
            std::unique_ptr<ObjectCast> load;
            int unit = static_cast<int>(span);
            switch (integer(0, 4)) {
            case 0: load = std::make_unique<PointLoad>(x, uniform(-30.0, 30.0)); break;
            case 1: load = std::make_unique<LinearDistributedLoad>(a, uniform(-10.0, 10.0), b - a); break;
            case 2: load = std::make_unique<VaryingDistributedLoad>(x, uniform(0.0, b - x), uniform(-10.0, 10.0), uniform(-10.0, 10.0)); break;
            case 3: load = std::make_unique<PointMoment>(x, uniform(-20.0, 20.0)); break;
            default: {
                const std::size_t s = static_cast<std::size_t>(integer(0, static_cast<int>(supports.size()) - 1));
                load = std::make_unique<PointLoad>(supports[s], uniform(-30.0, 30.0));
                // A load exactly on a support is a unit of its own, not part of either
                // neighbouring span. The offset 100 keeps its number clear of the span numbers,
                // which reach at most 3.
                unit = 100 + static_cast<int>(s);
                break;
            }
            }
            // The address has to be taken before the load is moved into the beam, since the
            // moved-from pointer is null.
            patternedLoads.push_back(load.get());
            unitOfLoad.push_back(unit);
            beam.Add(std::move(load), 1);
        }
        beam.Add(std::make_unique<LinearDistributedLoad>(0.0, uniform(0.0, 5.0), l), 0);
        beam.Add(std::make_unique<PointLoad>(uniform(0.0, l), uniform(-5.0, 5.0)), 0);
        beam.cases = {{0, "G", CaseAction::Permanent, false}, {1, "Q", CaseAction::Variable, true}};
        const double fg = uniform(0.5, 1.5);
        // The factor may be negative; then a unit that raises a value in the case lowers it in the
        // combination, and the bounds have to swap its role.
        const double fq = uniform(-1.5, 1.5);
        beam.combinations = {{"C", LimitState::ULS, {{0, fg}, {1, fq}}}};
        const CaseAnalysis analysis = beam.Analyse();
        const Envelope& envelope = analysis.CombinationEnvelope(0);
        if (!envelope.HasCurves()) continue;

        std::vector<int> units = unitOfLoad;
        std::sort(units.begin(), units.end());
        // Several loads in one stretch share a unit and are switched together. Loads with units 2,
        // 101 and 2 leave the sorted list 2, 101, so there are four choices instead of eight.
        units.erase(std::unique(units.begin(), units.end()), units.end());
        ASSERT_LE(units.size(), 8u);
        // One group for each unit that has a load, plus one for the permanent loads, which are on
        // in every choice.
        EXPECT_EQ(analysis.GroupCount(), static_cast<int>(units.size()) + 1);
        std::vector<double> places;
        // The offset 0.37 keeps the samples away from both ends of the beam, where a support may
        // stand and the shear has a value on one side only.
        for (int i = 0; i <= 120; ++i) places.push_back(l * (i + 0.37) / 121.0);
        const int quantities = 4;
        // One flat array for all places and quantities: place p and quantity q are at p *
        // quantities + q. The start values give way to the first real result.
        std::vector<double> maxAt(places.size() * quantities, -1e300), minAt(places.size() * quantities, 1e300);
        std::vector<double> extremeMax(quantities, -1e300), extremeMin(quantities, 1e300);
        std::vector<double> scale(quantities, 0.0);
        std::vector<double> forceMax(supports.size(), -1e300), forceMin(supports.size(), 1e300);
        double forceScale = 0.0;
        // Bit u of choice says whether unit u is on. With three units, choice 5 is binary 101 and
        // loads the first and third units; choice 0 leaves the permanent loads alone.
        for (unsigned choice = 0; choice < (1u << units.size()); ++choice) {
            Objects objects;
            for (std::size_t i = 0; i < beam.objects.size(); ++i) {
                const ObjectCast& o = *beam.objects[i];
                if (beam.caseOf[i] < 0) {
                    objects.push_back(o.Clone());
                    continue;
                }
                double factor = fg;
                if (beam.caseOf[i] == 1) {
                    const std::size_t k = static_cast<std::size_t>(std::find(patternedLoads.begin(), patternedLoads.end(), &o) - patternedLoads.begin());
                    // Finds the bit of the load's unit. The list is sorted and contains the
                    // number, so the lower bound is its exact position: with units 2 and 101, a
                    // load of unit 101 belongs to bit 1.
                    const std::size_t u = static_cast<std::size_t>(std::lower_bound(units.begin(), units.end(), unitOfLoad[k]) - units.begin());
                    if (!(choice & (1u << u))) continue;
                    factor = fq;
                }
                std::vector<double> values = FieldValues(o);
                const KindDescription& kind = *o.Description();
                for (std::size_t f = 0; f < values.size(); ++f) {
                    const std::string key = kind.fields[f].key;
                    // Multiplies the fields that hold the size of a load and leaves its other
                    // fields, such as its place, as they are. A load type that named its size
                    // differently would enter the comparison without its factor.
                    if (key == "value" || key == "start" || key == "end") values[f] *= factor;
                }
                objects.push_back(kind.make(values));
            }
            const AnalysisResult r = BeamAnalysis::Run(l, beam.elasticity, beam.inertia, objects);
            ASSERT_TRUE(r.HasCurves());
            for (int q = 0; q < quantities; ++q) {
                for (std::size_t p = 0; p < places.size(); ++p) {
                    const double x = places[p];
                    const double v = q == 2 ? *r.SlopeSampleAt(x) : *r.SampleAt(q == 0 ? Curve::ShearForce : q == 1 ? Curve::BendingMoment : Curve::Displacement, x);
                    maxAt[p * quantities + q] = std::max(maxAt[p * quantities + q], v);
                    minAt[p * quantities + q] = std::min(minAt[p * quantities + q], v);
                    scale[static_cast<std::size_t>(q)] = std::max(scale[static_cast<std::size_t>(q)], std::fabs(v));
                }
                // The slope has no Curve in these queries, so it is compared at the sampled places
                // but not by its extremes.
                if (q != 2) {
                    // Taking the largest value along the beam for each choice, then over the
                    // choices, equals the largest value of the upper bound along the beam. This
                    // lets the envelope's extremes be checked without depending on the sampled
                    // places.
                    const Extremum e = r.Extremes(q == 0 ? Curve::ShearForce : q == 1 ? Curve::BendingMoment : Curve::Displacement);
                    extremeMax[static_cast<std::size_t>(q)] = std::max(extremeMax[static_cast<std::size_t>(q)], e.max);
                    extremeMin[static_cast<std::size_t>(q)] = std::min(extremeMin[static_cast<std::size_t>(q)], e.min);
                }
            }
            // Reactions are matched by index with the envelope's; the supports were added in
            // ascending order and come first in both object lists.
            for (std::size_t s = 0; s < r.Reactions().size(); ++s) {
                forceMax[s] = std::max(forceMax[s], r.Reactions()[s].force);
                forceMin[s] = std::min(forceMin[s], r.Reactions()[s].force);
                forceScale = std::max(forceScale, std::fabs(r.Reactions()[s].force));
            }
        }
        for (int q = 0; q < quantities; ++q) {
            const EnvelopeQuantity quantity = kEnvelopeQuantities[static_cast<std::size_t>(q)];
            const double tol = 1e-9 * scale[static_cast<std::size_t>(q)];
            for (std::size_t p = 0; p < places.size(); ++p) {
                const auto range = envelope.SampleAt(quantity, places[p]);
                ASSERT_TRUE(range);
                EXPECT_NEAR(range->max, maxAt[p * quantities + q], tol) << "quantity " << q << " at " << places[p];
                EXPECT_NEAR(range->min, minAt[p * quantities + q], tol) << "quantity " << q << " at " << places[p];
            }
            if (q != 2) {
                const EnvelopeExtremum e = envelope.Extremes(quantity);
                EXPECT_NEAR(e.max, extremeMax[static_cast<std::size_t>(q)], tol) << "quantity " << q;
                EXPECT_NEAR(e.min, extremeMin[static_cast<std::size_t>(q)], tol) << "quantity " << q;
            }
        }
        ASSERT_EQ(envelope.Reactions().size(), supports.size());
        for (std::size_t s = 0; s < supports.size(); ++s) {
            EXPECT_NEAR(envelope.Reactions()[s].force.max, forceMax[s], 1e-9 * forceScale);
            EXPECT_NEAR(envelope.Reactions()[s].force.min, forceMin[s], 1e-9 * forceScale);
        }
        ++checked;
    }
    // Beams without curves are skipped above, so this requires that more than 40 of the 60 were
    // really compared.
    EXPECT_GT(checked, 40);
}

// Two patterned cases in one combination, one with a negative factor: every unit of both
// is switched on its own, so the bounds are the fixed part plus the worst of each unit of
// each case, the split places of both cases merged on every stretch.
TEST(CaseAnalysis, TwoPatternedCasesEqualEveryChoiceOfTheirUnits)
{
    RegisterBeamClasses();
    CaseBeam beam;
    beam.length = 16.0;
    beam.Add(std::make_unique<HingedSupport>(0.0));
    beam.Add(std::make_unique<RollerSupport>(5.0));
    beam.Add(std::make_unique<RollerSupport>(11.0));
    beam.Add(std::make_unique<RollerSupport>(14.5));
    beam.Add(std::make_unique<LinearDistributedLoad>(0.0, 2.0, 16.0), 0);
    // The supports at 5, 11 and 14.5 cut this load into lengths of 5, 6, 3.5 and 1.5, the last on
    // the overhang.
    beam.Add(std::make_unique<LinearDistributedLoad>(0.0, 6.0, 16.0), 1);   // four units
    beam.Add(std::make_unique<PointLoad>(2.0, 15.0), 2);
    // It lies from 6 to 10 inside one span and is one unit, although its value changes sign from
    // -3 to 8: it is switched as a whole, not by its positive and negative parts.
    beam.Add(std::make_unique<VaryingDistributedLoad>(6.0, 4.0, -3.0, 8.0), 2);
    beam.Add(std::make_unique<PointMoment>(15.5, 12.0), 2);                 // three units
    beam.cases = {{0, "G", CaseAction::Permanent, false}, {1, "Q", CaseAction::Variable, true}, {2, "S", CaseAction::Variable, true}};
    const double fg = 1.2, fq = 1.5, fs = -0.8;
    beam.combinations = {{"C", LimitState::ULS, {{0, fg}, {1, fq}, {2, fs}}}};
    const CaseAnalysis analysis = beam.Analyse();
    ASSERT_EQ(analysis.GroupCount(), 1 + 4 + 3);
    const Envelope& envelope = analysis.CombinationEnvelope(0);
    ASSERT_TRUE(envelope.HasCurves());

    std::vector<std::vector<double>> maxAt(4), minAt(4);
    std::vector<double> scale(4, 0.0);
    std::vector<double> places;
    for (int i = 0; i <= 160; ++i) places.push_back(16.0 * (i + 0.31) / 161.0);
    // Every choice of the seven units by analysing the beam with the chosen load parts.
    struct Part {
        long caseIndex;
        std::unique_ptr<ObjectCast> load;
    };
    std::vector<Part> parts;
    // The uniform load cut by hand at the supports, so that the comparison does not depend on the
    // cutting done by the analysis. The lengths 5, 6, 3.5 and 1.5 add up to the beam's 16.
    parts.push_back({1, std::make_unique<LinearDistributedLoad>(0.0, 6.0, 5.0)});
    parts.push_back({1, std::make_unique<LinearDistributedLoad>(5.0, 6.0, 6.0)});
    parts.push_back({1, std::make_unique<LinearDistributedLoad>(11.0, 6.0, 3.5)});
    parts.push_back({1, std::make_unique<LinearDistributedLoad>(14.5, 6.0, 1.5)});
    parts.push_back({2, std::make_unique<PointLoad>(2.0, 15.0)});
    parts.push_back({2, std::make_unique<VaryingDistributedLoad>(6.0, 4.0, -3.0, 8.0)});
    parts.push_back({2, std::make_unique<PointMoment>(15.5, 12.0)});
    for (auto& m : maxAt) m.assign(places.size(), -1e300);
    for (auto& m : minAt) m.assign(places.size(), 1e300);
    for (unsigned choice = 0; choice < (1u << parts.size()); ++choice) {
        Objects objects;
        // The first four objects are the supports. This depends on their being added before the
        // loads above.
        for (std::size_t i = 0; i < 4; ++i) objects.push_back(beam.objects[i]->Clone());
        objects.push_back(std::make_unique<LinearDistributedLoad>(0.0, 2.0 * fg, 16.0));
        for (std::size_t u = 0; u < parts.size(); ++u) {
            if (!(choice & (1u << u))) continue;
            std::vector<double> values = FieldValues(*parts[u].load);
            const KindDescription& kind = *parts[u].load->Description();
            for (std::size_t f = 0; f < values.size(); ++f) {
                const std::string key = kind.fields[f].key;
                // Each part takes the factor of its own case: the uniform parts become 6 * 1.5 =
                // 9, the point load 15 * -0.8 = -12.
                if (key == "value" || key == "start" || key == "end") values[f] *= parts[u].caseIndex == 1 ? fq : fs;
            }
            objects.push_back(kind.make(values));
        }
        const AnalysisResult r = BeamAnalysis::Run(beam.length, beam.elasticity, beam.inertia, objects);
        ASSERT_TRUE(r.HasCurves());
        for (int q = 0; q < 4; ++q) {
            for (std::size_t p = 0; p < places.size(); ++p) {
                const double x = places[p];
                const double v = q == 2 ? *r.SlopeSampleAt(x) : *r.SampleAt(q == 0 ? Curve::ShearForce : q == 1 ? Curve::BendingMoment : Curve::Displacement, x);
                maxAt[q][p] = std::max(maxAt[q][p], v);
                minAt[q][p] = std::min(minAt[q][p], v);
                scale[q] = std::max(scale[q], std::fabs(v));
            }
        }
    }
    for (int q = 0; q < 4; ++q) {
        for (std::size_t p = 0; p < places.size(); ++p) {
            const auto range = envelope.SampleAt(kEnvelopeQuantities[static_cast<std::size_t>(q)], places[p]);
            ASSERT_TRUE(range);
            EXPECT_NEAR(range->max, maxAt[q][p], 1e-9 * scale[q]) << "quantity " << q << " at " << places[p];
            EXPECT_NEAR(range->min, minAt[q][p], 1e-9 * scale[q]) << "quantity " << q << " at " << places[p];
        }
    }
}

// A random beam of every kind of object (clamps, bearings, springs, hinges; point loads,
// uniform and varying loads, couples) with its loads in three cases.
CaseBeam RandomBeamInCases(std::mt19937& random)
{
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    CaseBeam beam;
    const int spans = integer(1, 8);
    beam.length = spans * uniform(1.0, 8.0);
    beam.elasticity = uniform(1e3, 1e6);
    beam.inertia = 1.0;
    const double l = beam.length;
    // 0 clamps the left end, 1 the right, 2 both and 3 neither.
    const int ends = integer(0, 3);
    if (ends == 0 || ends == 2) beam.Add(std::make_unique<FixedSupport>(0.0));
    if (ends == 1 || ends == 2) beam.Add(std::make_unique<FixedSupport>(l));
    for (int i = 0; i <= spans; ++i) {
        // Places on a grid of 4 * spans steps let supports coincide with each other, with the ends
        // and with loads. Purely random places would hardly ever produce these cases.
        const double x = l * integer(0, 4 * spans) / (4.0 * spans);
        switch (integer(0, 5)) {
        case 0:
        case 1: beam.Add(std::make_unique<HingedSupport>(x)); break;
        case 2:
        case 3: beam.Add(std::make_unique<RollerSupport>(x)); break;
        case 4: beam.Add(std::make_unique<SpringSupport>(uniform(0.0, l), uniform(10.0, 1e5), integer(0, 1) * uniform(0.0, 1e4))); break;
        // Reaches a hinge in about one of eighteen draws. Too many hinges or too few supports can
        // leave a beam that cannot stand, which the test using it skips by its missing curves.
        default: if (integer(0, 2) == 0) beam.Add(std::make_unique<Hinge>(uniform(0.0, l))); break;
        }
    }
    const int loads = integer(1, 4 * spans);
    for (int i = 0; i < loads; ++i) {
        // About one load in five is put on the same grid as the supports, so that some fall
        // exactly on a support; the others lie anywhere.
        const double x = integer(0, 4) == 0 ? l * integer(0, 4 * spans) / (4.0 * spans) : uniform(0.0, l);
        const long c = integer(0, 2);
        switch (integer(0, 3)) {
        case 0: beam.Add(std::make_unique<PointLoad>(x, uniform(-50.0, 50.0)), c); break;
        case 1: beam.Add(std::make_unique<LinearDistributedLoad>(x, uniform(-20.0, 20.0), uniform(0.0, l - x)), c); break;
        case 2: beam.Add(std::make_unique<VaryingDistributedLoad>(x, uniform(0.0, l - x), uniform(-20.0, 20.0), uniform(-20.0, 20.0)), c); break;
        default: beam.Add(std::make_unique<PointMoment>(x, uniform(-30.0, 30.0)), c); break;
        }
    }
    // The numbers equal the positions here, which lets the test use one index both for CaseResult
    // and for FactorOf.
    beam.cases = {{0, "G", CaseAction::Permanent, false}, {1, "Q", CaseAction::Variable, false}, {2, "W", CaseAction::Variable, false}};
    beam.combinations = {{"C", LimitState::ULS, {{0, uniform(-2.0, 2.0)}, {1, uniform(-2.0, 2.0)}, {2, uniform(-2.0, 2.0)}}}};
    return beam;
}

TEST(CaseAnalysis, ACombinationIsTheFactoredSumOfItsCases)
{
    RegisterBeamClasses();
    std::mt19937 random(1990);
    int analysed = 0;
    for (int beamIndex = 0; beamIndex < 150; ++beamIndex) {
        SCOPED_TRACE("beam " + std::to_string(beamIndex));
        const CaseBeam beam = RandomBeamInCases(random);
        const CaseAnalysis analysis = beam.Analyse();
        const AnalysisResult& sum = analysis.CombinationResult(0);
        const Combination& c = beam.combinations[0];
        // Whether a beam can be analysed depends on its structure, which the cases share, so the
        // sum must report the same status even for a beam without curves.
        ASSERT_EQ(sum.Status(), analysis.CaseResult(0).Status());
        if (!sum.HasCurves()) continue;
        ++analysed;
        for (Curve curve : {Curve::ShearForce, Curve::BendingMoment, Curve::Displacement}) {
            SCOPED_TRACE(static_cast<int>(curve));
            std::vector<double> places;
            for (int i = 0; i <= 300; ++i) places.push_back(beam.length * i / 300.0);
            for (std::size_t k = 0; k < 3; ++k) {
                for (const CVerlaufsstueck& p : analysis.CaseResult(k).Pieces(curve)) {
                    // Adds the middle and the start of each piece. Curves may jump or bend at the
                    // starts, which the even grid would mostly miss.
                    places.push_back(p.Anfang + 0.5 * p.Stuecklaenge);
                    places.push_back(p.Anfang);
                }
            }
            // Each curve's scale: the factored largest values of the cases.
            double scale = 0.0;
            for (std::size_t k = 0; k < 3; ++k) {
                const Extremum e = analysis.CaseResult(k).Extremes(curve);
                // Built from the cases and not from the sum: large contributions can nearly cancel
                // in the sum, while their rounding errors remain.
                scale += std::fabs(c.FactorOf(static_cast<int>(k))) * std::max(std::fabs(e.min), std::fabs(e.max));
            }
            for (double x : places) {
                SidedValue expected;
                for (std::size_t k = 0; k < 3; ++k) {
                    const SidedValue v = analysis.CaseResult(k).ValueAt(curve, x);
                    expected.left += c.FactorOf(static_cast<int>(k)) * v.left;
                    expected.right += c.FactorOf(static_cast<int>(k)) * v.right;
                }
                const SidedValue got = sum.ValueAt(curve, x);
                // Values are compared on each side separately because of the jumps. The left side
                // is left out at the start of the beam and the right side at its end, where no
                // curve lies.
                if (x > 1e-9) { EXPECT_NEAR(got.left, expected.left, 1e-12 * scale) << "left of " << x; }
                if (x < beam.length - 1e-9) { EXPECT_NEAR(got.right, expected.right, 1e-12 * scale) << "right of " << x; }
            }
            // The extremes are searched on the sum: no sample beyond them, and the sum reaches them.
            const Extremum e = sum.Extremes(curve);
            for (double x : places) {
                if (const auto v = sum.SampleAt(curve, x)) {
                    EXPECT_LE(*v, e.max + 1e-12 * scale);
                    EXPECT_GE(*v, e.min - 1e-12 * scale);
                }
            }
            // The maximum may belong to one side of a jump, so the larger of the two sides has to
            // reach it.
            const SidedValue atMax = sum.ValueAt(curve, e.maxAt);
            EXPECT_NEAR(std::max(atMax.left, atMax.right), e.max, 1e-12 * scale);
        }
        double scale = 0.0;
        for (std::size_t k = 0; k < 3; ++k) {
            for (const Reaction& r : analysis.CaseResult(k).Reactions()) scale = std::max({scale, std::fabs(r.force), std::fabs(r.moment)});
        }
        // Three cases with factors of at most 2 in size can add up to 3 * 2 = 6 times the largest
        // single reaction.
        scale *= 6.0;
        for (std::size_t j = 0; j < sum.Reactions().size(); ++j) {
            double force = 0.0, moment = 0.0;
            for (std::size_t k = 0; k < 3; ++k) {
                force += c.FactorOf(static_cast<int>(k)) * analysis.CaseResult(k).Reactions()[j].force;
                moment += c.FactorOf(static_cast<int>(k)) * analysis.CaseResult(k).Reactions()[j].moment;
            }
            EXPECT_NEAR(sum.Reactions()[j].force, force, 1e-12 * scale);
            EXPECT_NEAR(sum.Reactions()[j].moment, moment, 1e-12 * scale);
        }
    }
    EXPECT_GT(analysed, 30);
}

// Through the document: a beam with two cases shows its first case; one case alone shows
// every load, exactly as before.
TEST(CaseAnalysis, TheDocumentAnalysesItsFirstCase)
{
    Document doc;
    doc.AddObject(std::make_unique<HingedSupport>(0.0));
    doc.AddObject(std::make_unique<RollerSupport>(10.0));
    doc.AddObject(std::make_unique<PointLoad>(5.0, 10.0));
    // A copy, so that it keeps the result of the beam before the case and the second load are
    // added.
    const AnalysisResult before = doc.Analysis();
    int q = -1;
    ASSERT_TRUE(doc.AddCase({0, "Q", CaseAction::Variable, false}, &q));
    doc.AddObject(std::make_unique<PointLoad>(2.0, 100.0), q);
    // Compared exactly: the load put in the new case must not touch the first case at all. Its
    // moment stays at 10 * 5 * 5 / 10 = 25.
    EXPECT_EQ(doc.Analysis().Extremes(Curve::BendingMoment).max, before.Extremes(Curve::BendingMoment).max);
    // The second load alone on a simple beam gives P * a * b / L = 160 under the load. A
    // contribution from the first load would show up here.
    EXPECT_NEAR(doc.CaseResults().CaseResult(1).Extremes(Curve::BendingMoment).max, 100.0 * 2.0 * 8.0 / 10.0, 1e-9);
}

}  // namespace
}  // namespace stavon
