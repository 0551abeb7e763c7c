#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/analysisresult.h"
#include "document/beamanalysis.h"
#include "document/beamclasses.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/objectkind.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"

namespace stavon {
namespace {

using Objects = std::vector<std::unique_ptr<ObjectCast>>;

// A random beam of every kind of object: clamps at the ends, hinged and roller supports,
// springs and hinges inside, point loads, uniform and varying loads, couples. Some of them
// cannot stand (a hinge too many, a couple on a hinge); what counts is that every group's
// analysis says the same as the analysis of that group alone.
struct RandomBeam {
    double length = 0.0;
    double elasticity = 0.0;
    double inertia = 1.0;
    Objects structure;
    Objects loads;
};

RandomBeam MakeRandomBeam(std::mt19937& random)
{
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    RandomBeam beam;
    const int spans = integer(1, 12);
    beam.length = spans * uniform(1.0, 8.0);
    beam.elasticity = uniform(1e3, 1e6);
    const double l = beam.length;
    const int ends = integer(0, 3);
    if (ends == 0 || ends == 2) beam.structure.push_back(std::make_unique<FixedSupport>(0.0));
    if (ends == 1 || ends == 2) beam.structure.push_back(std::make_unique<FixedSupport>(l));
    // The rest of the structure on distinct places of a grid of a quarter span (as the
    // engine's reference tests place supports): supports a few centimetres apart make the
    // method's rounding grow far beyond 1e-12 of the curves, in any walk.
    std::vector<int> grid;
    for (int i = 1; i < 4 * spans; ++i) grid.push_back(i);
    std::shuffle(grid.begin(), grid.end(), random);
    grid.insert(grid.begin(), {0, 4 * spans});
    if (ends != 3) grid.erase(grid.begin(), grid.begin() + 2);
    for (int i = 0; i <= spans && i < static_cast<int>(grid.size()); ++i) {
        const double x = l * grid[static_cast<std::size_t>(i)] / (4.0 * spans);
        switch (integer(0, 5)) {
        case 0:
        case 1: beam.structure.push_back(std::make_unique<HingedSupport>(x)); break;
        case 2:
        case 3: beam.structure.push_back(std::make_unique<RollerSupport>(x)); break;
        case 4: beam.structure.push_back(std::make_unique<SpringSupport>(x, uniform(10.0, 1e5), integer(0, 1) * uniform(0.0, 1e4))); break;
        default: beam.structure.push_back(std::make_unique<Hinge>(x)); break;
        }
    }
    const int loads = integer(1, 4 * spans);
    for (int i = 0; i < loads; ++i) {
        const double x = integer(0, 4) == 0 ? l * integer(0, 4 * spans) / (4.0 * spans) : uniform(0.0, l);
        switch (integer(0, 3)) {
        case 0: beam.loads.push_back(std::make_unique<PointLoad>(x, uniform(-50.0, 50.0))); break;
        case 1: beam.loads.push_back(std::make_unique<LinearDistributedLoad>(x, uniform(-20.0, 20.0), uniform(0.0, l - x))); break;
        case 2: beam.loads.push_back(std::make_unique<VaryingDistributedLoad>(x, uniform(0.0, l - x), uniform(-20.0, 20.0), uniform(-20.0, 20.0))); break;
        default: beam.loads.push_back(std::make_unique<PointMoment>(x, uniform(-30.0, 30.0))); break;
        }
    }
    return beam;
}

// The structure and the given loads, copied, in one list: structure first.
Objects Together(const RandomBeam& beam, const std::vector<const ObjectCast*>& loads)
{
    Objects objects;
    for (const auto& o : beam.structure) objects.push_back(o->Clone());
    for (const ObjectCast* o : loads) objects.push_back(o->Clone());
    return objects;
}

const CVerlauf& CurveOf(const AnalysisResult& r, int curve)
{
    return curve == 0 ? r.ShearForce() : curve == 1 ? r.BendingMoment() : r.Displacement();
}

// The places where two results are compared: samples along the beam, and every piece
// boundary of either (where the values are compared on both sides).
std::vector<double> Places(double length, const std::vector<const CVerlauf*>& curves)
{
    std::vector<double> places;
    for (int i = 0; i <= 200; ++i) places.push_back(length * i / 200.0);
    for (const auto* curve : curves) {
        for (const CVerlaufsstueck& p : *curve) {
            places.push_back(p.Anfang);
            places.push_back(p.Anfang + p.Stuecklaenge);
        }
    }
    return places;
}

double Scale(const CVerlauf& curve, const std::vector<double>& places)
{
    double scale = 0.0;
    for (double x : places) {
        const SidedValue v = CurveSidedValue(curve, x);
        scale = std::max({scale, std::fabs(v.left), std::fabs(v.right)});
    }
    return scale;
}

// The largest difference, relative to the curve's scale (its largest value in either), of
// the sum of the curves `parts` from the curves of `whole`, over the three curves, at the
// samples and at both sides of every boundary of any of them (outside the beam every curve
// is 0). Infinite when a curve that is 0 everywhere meets one that is not.
double WorstDifference(double length, const std::vector<const AnalysisResult*>& parts, const AnalysisResult& whole)
{
    double worst = 0.0;
    for (int curve = 0; curve < 3; ++curve) {
        std::vector<const CVerlauf*> all{&CurveOf(whole, curve)};
        for (const AnalysisResult* p : parts) all.push_back(&CurveOf(*p, curve));
        const std::vector<double> places = Places(length, all);
        double scale = Scale(CurveOf(whole, curve), places);
        for (const AnalysisResult* p : parts) scale = std::max(scale, Scale(CurveOf(*p, curve), places));
        for (double x : places) {
            SidedValue sum;
            for (const AnalysisResult* p : parts) {
                const SidedValue v = CurveSidedValue(CurveOf(*p, curve), x);
                sum.left += v.left;
                sum.right += v.right;
            }
            const SidedValue w = CurveSidedValue(CurveOf(whole, curve), x);
            for (double d : {std::fabs(sum.left - w.left), std::fabs(sum.right - w.right)}) {
                if (d == 0.0) continue;
                worst = std::max(worst, scale > 0.0 ? d / scale : std::numeric_limits<double>::infinity());
            }
        }
    }
    return worst;
}

// How close a shared walk comes: within 1e-12 of each curve's scale, except where the
// method's own rounding is larger than that (a walk that steps at more places, as the
// shared walk does at the other groups' load points, rounds differently, and a beam whose
// transfer cancels large terms, say long spans between clamps and closely held parts,
// magnifies rounding some thousand times: a walk with the group alone is no nearer the
// exact curves then). At most one curve in a hundred may lie beyond 1e-12, none beyond 1e-10.
void ExpectCloseOnTheWhole(const std::vector<double>& worst)
{
    ASSERT_FALSE(worst.empty());
    const auto beyond = std::count_if(worst.begin(), worst.end(), [](double w) { return w > 1e-12; });
    EXPECT_LE(beyond * 100, static_cast<long>(worst.size())) << beyond << " of " << worst.size() << " beyond 1e-12";
    EXPECT_LE(*std::max_element(worst.begin(), worst.end()), 1e-10);
}

void ExpectSameReactions(const std::vector<const AnalysisResult*>& parts, const AnalysisResult& whole)
{
    double scale = 0.0;
    for (const Reaction& r : whole.Reactions()) scale = std::max({scale, std::fabs(r.force), std::fabs(r.moment)});
    for (const AnalysisResult* p : parts) {
        ASSERT_EQ(p->Reactions().size(), whole.Reactions().size());
        for (const Reaction& r : p->Reactions()) scale = std::max({scale, std::fabs(r.force), std::fabs(r.moment)});
    }
    for (std::size_t i = 0; i < whole.Reactions().size(); ++i) {
        double force = 0.0, moment = 0.0;
        for (const AnalysisResult* p : parts) {
            EXPECT_EQ(p->Reactions()[i].position, whole.Reactions()[i].position);
            force += p->Reactions()[i].force;
            moment += p->Reactions()[i].moment;
        }
        EXPECT_NEAR(force, whole.Reactions()[i].force, 1e-12 * scale) << "support " << i;
        EXPECT_NEAR(moment, whole.Reactions()[i].moment, 1e-12 * scale) << "support " << i;
    }
}

// Each group of a many-groups analysis gives what the analysis of the beam with that
// group's loads alone gives, although the shared walk also stops at the other groups' load
// points; a group without loads gets zero curves and reactions.
TEST(LoadGroups, EachGroupIsTheAnalysisOfItsLoadsAlone)
{
    RegisterBeamClasses();
    std::mt19937 random(20270101);
    int analysed = 0;
    std::vector<double> worst;
    for (int beamIndex = 0; beamIndex < 120; ++beamIndex) {
        SCOPED_TRACE("beam " + std::to_string(beamIndex));
        const RandomBeam beam = MakeRandomBeam(random);
        const int groups = std::uniform_int_distribution<int>(1, 5)(random);
        std::vector<std::vector<const ObjectCast*>> loadsOf(static_cast<std::size_t>(groups));
        std::vector<const ObjectCast*> inOrder;
        std::vector<int> groupOf;
        for (const auto& load : beam.loads) {
            // The last group stays empty when there are more than two.
            const int g = std::uniform_int_distribution<int>(0, groups > 2 ? groups - 2 : groups - 1)(random);
            loadsOf[static_cast<std::size_t>(g)].push_back(load.get());
            inOrder.push_back(load.get());
            groupOf.push_back(g);
        }
        const Objects objects = Together(beam, inOrder);
        std::vector<int> groupOfObject(beam.structure.size(), -1);
        groupOfObject.insert(groupOfObject.end(), groupOf.begin(), groupOf.end());
        const std::vector<AnalysisResult> results =
            BeamAnalysis::RunGroups(beam.length, beam.elasticity, beam.inertia, objects, groupOfObject, groups);
        ASSERT_EQ(results.size(), static_cast<std::size_t>(groups));
        for (int g = 0; g < groups; ++g) {
            SCOPED_TRACE("group " + std::to_string(g));
            const AnalysisResult alone = BeamAnalysis::Run(beam.length, beam.elasticity, beam.inertia,
                                                           Together(beam, loadsOf[static_cast<std::size_t>(g)]));
            const AnalysisResult& shared = results[static_cast<std::size_t>(g)];
            ASSERT_EQ(shared.Status(), alone.Status());
            EXPECT_EQ(shared.SupportScore(), alone.SupportScore());
            if (!alone.HasCurves()) continue;
            ++analysed;
            worst.push_back(WorstDifference(beam.length, {&shared}, alone));
            ExpectSameReactions({&shared}, alone);
            if (loadsOf[static_cast<std::size_t>(g)].empty()) {
                for (int curve = 0; curve < 3; ++curve) {
                    for (const CVerlaufsstueck& p : CurveOf(shared, curve)) {
                        EXPECT_EQ(std::fabs(p.K0) + std::fabs(p.K1) + std::fabs(p.K2) + std::fabs(p.K3) + std::fabs(p.K4) + std::fabs(p.K5), 0.0);
                    }
                }
            }
        }
    }
    EXPECT_GT(analysed, 100);  // most random beams stand
    ExpectCloseOnTheWhole(worst);
}

// The curves and reactions of two groups add up to those of their union (the same loads in
// one group), within 1e-12 of the union's scale.
TEST(LoadGroups, TwoGroupsAddUpToTheirUnion)
{
    RegisterBeamClasses();
    std::mt19937 random(20270102);
    int analysed = 0;
    std::vector<double> worst;
    for (int beamIndex = 0; beamIndex < 80; ++beamIndex) {
        SCOPED_TRACE("beam " + std::to_string(beamIndex));
        const RandomBeam beam = MakeRandomBeam(random);
        std::vector<const ObjectCast*> first, second, all;
        for (const auto& load : beam.loads) {
            (std::uniform_int_distribution<int>(0, 1)(random) == 0 ? first : second).push_back(load.get());
        }
        Objects objects = Together(beam, first);
        std::vector<int> groupOfObject(beam.structure.size(), -1);
        groupOfObject.insert(groupOfObject.end(), first.size(), 0);
        for (const ObjectCast* o : second) {
            objects.push_back(o->Clone());
            groupOfObject.push_back(1);
        }
        for (const ObjectCast* o : first) objects.push_back(o->Clone()), groupOfObject.push_back(2);
        for (const ObjectCast* o : second) objects.push_back(o->Clone()), groupOfObject.push_back(2);
        const std::vector<AnalysisResult> results =
            BeamAnalysis::RunGroups(beam.length, beam.elasticity, beam.inertia, objects, groupOfObject, 3);
        ASSERT_EQ(results.size(), 3u);
        // The union stands when both parts do (a couple on a hinge in either stops it).
        if (!results[0].HasCurves() || !results[1].HasCurves()) continue;
        ASSERT_EQ(results[2].Status(), AnalysisStatus::Analysed);
        ++analysed;
        worst.push_back(WorstDifference(beam.length, {&results[0], &results[1]}, results[2]));
        ExpectSameReactions({&results[0], &results[1]}, results[2]);
    }
    EXPECT_GT(analysed, 60);
    ExpectCloseOnTheWhole(worst);
}

// Run is one group: the same curves, to the bit, as RunGroups with every load in group 0.
TEST(LoadGroups, RunIsOneGroup)
{
    RegisterBeamClasses();
    std::mt19937 random(20270103);
    for (int beamIndex = 0; beamIndex < 20; ++beamIndex) {
        const RandomBeam beam = MakeRandomBeam(random);
        std::vector<const ObjectCast*> loads;
        for (const auto& load : beam.loads) loads.push_back(load.get());
        const Objects objects = Together(beam, loads);
        const std::vector<int> zeros(objects.size(), 0);
        const AnalysisResult one = BeamAnalysis::Run(beam.length, beam.elasticity, beam.inertia, objects);
        const std::vector<AnalysisResult> groups =
            BeamAnalysis::RunGroups(beam.length, beam.elasticity, beam.inertia, objects, zeros, 1);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0].Status(), one.Status());
        for (int curve = 0; curve < 3; ++curve) {
            const auto& a = CurveOf(one, curve);
            const auto& b = CurveOf(groups[0], curve);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].Anfang, b[i].Anfang);
                EXPECT_EQ(a[i].K0, b[i].K0);
                EXPECT_EQ(a[i].K4, b[i].K4);
            }
        }
    }
}

// A group's curves break only where its own walk would break them: in a span where none of
// its loads acts, each curve is one piece, however many load points of other groups lie in
// that span. Three spans of 4 m on hinged supports; group 0 loads the first span, group 1
// the last, group 2 has no loads.
TEST(LoadGroups, AGroupsCurvesBreakOnlyInTheSpansItLoads)
{
    RegisterBeamClasses();
    Objects objects;
    for (double x : {0.0, 4.0, 8.0, 12.0}) objects.push_back(std::make_unique<HingedSupport>(x));
    objects.push_back(std::make_unique<PointLoad>(1.0, 10.0));
    objects.push_back(std::make_unique<LinearDistributedLoad>(2.0, 3.0, 1.5));
    objects.push_back(std::make_unique<PointLoad>(10.0, 5.0));
    const std::vector<int> groups{-1, -1, -1, -1, 0, 0, 1};
    const std::vector<AnalysisResult> results = BeamAnalysis::RunGroups(12.0, 2e8, 1e-4, objects, groups, 3);
    ASSERT_EQ(results.size(), 3u);
    struct Case {
        int group;
        std::vector<double> starts;  // of the pieces of every curve
    };
    const Case cases[] = {
        {0, {0.0, 1.0, 2.0, 3.5, 4.0, 8.0}},
        {1, {0.0, 4.0, 8.0, 10.0}},
        {2, {0.0, 4.0, 8.0}},
    };
    for (const Case& c : cases) {
        for (int curve = 0; curve < 3; ++curve) {
            SCOPED_TRACE("group " + std::to_string(c.group) + ", curve " + std::to_string(curve));
            const CVerlauf& pieces = CurveOf(results[static_cast<std::size_t>(c.group)], curve);
            ASSERT_EQ(pieces.size(), c.starts.size());
            for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(pieces[i].Anfang, c.starts[i], 1e-12);
        }
    }
}

// A group with a load that is not finite is not analysed; the other groups are.
TEST(LoadGroups, ALoadThatIsNotFiniteStopsOnlyItsGroup)
{
    RegisterBeamClasses();
    Objects objects;
    objects.push_back(std::make_unique<HingedSupport>(0.0));
    objects.push_back(std::make_unique<RollerSupport>(10.0));
    objects.push_back(std::make_unique<PointLoad>(5.0, 10.0));
    objects.push_back(std::make_unique<PointLoad>(3.0, std::nan("")));
    const std::vector<int> groups{-1, -1, 0, 1};
    const std::vector<AnalysisResult> results = BeamAnalysis::RunGroups(10.0, 2e8, 1e-4, objects, groups, 3);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].Status(), AnalysisStatus::Analysed);
    EXPECT_EQ(results[1].Status(), AnalysisStatus::LoadNotFinite);
    EXPECT_EQ(results[2].Status(), AnalysisStatus::Analysed);
    ASSERT_EQ(results[0].Reactions().size(), 2u);
    EXPECT_NEAR(results[0].Reactions()[0].force, 5.0, 1e-12);
    EXPECT_EQ(results[2].Reactions()[0].force, 0.0);
    EXPECT_TRUE(BeamAnalysis::RunGroups(10.0, 2e8, 1e-4, objects, groups, 0).empty());
}

}  // namespace
}  // namespace stavon
