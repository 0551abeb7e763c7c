#include "document/beamanalysis.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <iterator>
#include <set>

#include "document/kinddescription.h"
#include "document/objectcast.h"
#include "document/supportcast.h"
#include "engine/ctraeger.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

// The score each kind of support adds; a beam can be analysed from a score of 3.
constexpr int kScoreToAnalyse = 3;

// The supports the model keeps, in list order: finite positions, and of two closer than
// 1e-6 m the one given first (the engine drops a later support at an occupied place).
std::vector<const SupportCast*> KeptSupports(const std::vector<std::unique_ptr<ObjectCast>>& objects)
{
    std::vector<const SupportCast*> placed;
    placed.reserve(objects.size());
    for (const auto& entry : objects) {
        const KindDescription* description = entry ? entry->Description() : nullptr;
        if (description == nullptr || !description->IsSupport()) continue;
        // The first field is its place.
        if (std::isfinite(description->fields[0].get(*entry))) placed.push_back(static_cast<const SupportCast*>(entry.get()));
    }
    // Supports listed from left to right (as files mostly list them) need only be compared
    // with the one kept before; any other order goes through the ordered set of kept places.
    const bool ascending = std::adjacent_find(placed.begin(), placed.end(), [](const SupportCast* a, const SupportCast* b) {
                               return !(b->Position() > a->Position());
                           }) == placed.end();
    if (ascending) {
        // Kept in place: each support is compared with the last one kept before it.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (kept == 0 || placed[i]->Position() - placed[kept - 1]->Position() >= kLageToleranz) placed[kept++] = placed[i];
        }
        placed.resize(kept);
        return placed;
    }
    std::vector<const SupportCast*> supports;
    supports.reserve(placed.size());
    std::set<double> taken;
    for (const SupportCast* support : placed) {
        const double x = support->Position();
        auto next = taken.lower_bound(x);
        if (next != taken.end() && *next - x < kLageToleranz) continue;
        if (next != taken.begin() && x - *std::prev(next) < kLageToleranz) continue;
        taken.insert(x);
        supports.push_back(support);
    }
    return supports;
}

bool AllFinite(const CVerlauf& curve)
{
    return std::all_of(curve.begin(), curve.end(), [](const CVerlaufsstueck& p) {
        return std::isfinite(p.K0) && std::isfinite(p.K1) && std::isfinite(p.K2) && std::isfinite(p.K3) &&
               std::isfinite(p.K4) && std::isfinite(p.K5);
    });
}

// Whether every number of the load is finite: a load that is not cannot be left out without
// a word, so its group is not analysed.
bool LoadFinite(const ObjectCast& load, const KindDescription& description)
{
    for (const FieldDescription& field : description.fields) {
        if (!std::isfinite(field.get(load))) return false;
    }
    return true;
}

// Whether the structure (the objects that are no load) allows an analysis: every spring
// (with a finite position) has values its kind allows. Gives the places of the hinges, in
// order: nothing that rules out a hinge (a couple, a clamp, a spring that holds against
// rotation) may stand within 1e-6 m of one. A clamp or a rotational spring on a hinge the
// solver itself finds singular; a couple there would contradict the moment 0 on both sides,
// which LoadAllowsAnalysis tells for the couple's group.
bool StructureAllowsAnalysis(const std::vector<std::unique_ptr<ObjectCast>>& objects, std::vector<double>* hinges)
{
    for (const auto& entry : objects) {
        const KindDescription* kind = entry ? entry->Description() : nullptr;
        if (kind == nullptr || kind->IsLoad()) continue;
        const KindDescription& description = *kind;
        const double x = description.fields[0].get(*entry);  // the first field: its place
        if (!std::isfinite(x)) continue;
        if (description.valueProblem != nullptr && description.valueProblem(*entry) != nullptr) return false;
        if (description.kind == ObjectKind::Hinge) hinges->push_back(x);
    }
    std::sort(hinges->begin(), hinges->end());
    return true;
}

// The same for a load: whether it has values its kind allows and is no couple standing
// within 1e-6 m of a hinge (of the sorted hinges).
bool LoadAllowsAnalysis(const ObjectCast& load, const KindDescription& description, const std::vector<double>& hinges)
{
    const double x = description.fields[0].get(load);  // the first field: its place
    if (!std::isfinite(x)) return true;
    if (description.valueProblem != nullptr && description.valueProblem(load) != nullptr) return false;
    if (hinges.empty() || description.kind != ObjectKind::PointMoment) return true;
    const auto next = std::lower_bound(hinges.begin(), hinges.end(), x);
    if (next != hinges.end() && *next - x < kLageToleranz) return false;
    if (next != hinges.begin() && x - *std::prev(next) < kLageToleranz) return false;
    return true;
}

int ScoreOf(const std::vector<const SupportCast*>& supports)
{
    int score = 0;
    for (const SupportCast* support : supports) score += support->Description()->supportScore;
    return score;
}

// Where a load kind keeps the numbers of an applied load: "value" or "start" and "end" give
// the values, "length" the length (-1: the kind has no such field). Looked up once per kind.
struct LoadFields {
    const KindDescription* description = nullptr;
    int value = -1;
    int start = -1;
    int length = -1;
    int end = -1;
};

const LoadFields& FieldsOf(const KindDescription& description, std::vector<LoadFields>& known)
{
    for (const LoadFields& f : known) {
        if (f.description == &description) return f;
    }
    return known.emplace_back(LoadFields{&description, description.FieldIndex("value"), description.FieldIndex("start"),
                                         description.FieldIndex("length"), description.FieldIndex("end")});
}

// A load as the analysis applied it, from its kind's fields.
AnalysisResult::AppliedLoad AppliedLoadOf(const ObjectCast& load, const LoadFields& fields)
{
    const KindDescription& description = *fields.description;
    const auto field = [&](int index, double otherwise) {
        return index < 0 ? otherwise : description.fields[static_cast<std::size_t>(index)].get(load);
    };
    const double value = field(fields.value, field(fields.start, 0.0));
    return {description.kind, description.fields[0].get(load), value, field(fields.length, 0.0), field(fields.end, value)};
}

}  // namespace

int BeamAnalysis::SupportScore(const std::vector<std::unique_ptr<ObjectCast>>& objects)
{
    return ScoreOf(KeptSupports(objects));
}

AnalysisResult BeamAnalysis::Run(double length, double elasticity, double inertia,
                                 const std::vector<std::unique_ptr<ObjectCast>>& objects)
{
    return std::move(RunGroups(length, elasticity, inertia, objects, {}, 1).front());
}

namespace {

// The group of objects[i], or -1 for none.
int GroupOf(std::span<const int> groupOfObject, std::size_t i, int groupCount)
{
    if (groupOfObject.empty() && groupCount == 1) return 0;
    if (i >= groupOfObject.size()) return -1;
    const int group = groupOfObject[i];
    return group >= 0 && group < groupCount ? group : -1;
}

}  // namespace

// The reactions of one group's analysis, left to right. The force is the jump of the shear force across the support plus every point load of the
// group standing within 1e-6 m of it, which a bearing takes directly; on a spring the load
// acts on the beam, so that the sum is the spring's force k w.
void BeamAnalysis::AddReactions(const std::vector<const SupportCast*>& ascending, AnalysisResult& result)
{
    struct Point {
        double position;
        double value;
        bool counted;
    };
    const auto isPoint = [](const AnalysisResult::AppliedLoad& load) { return load.kind == ObjectKind::PointLoad; };
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(std::count_if(result.m_loads.begin(), result.m_loads.end(), isPoint)));
    for (const auto& load : result.m_loads) {
        if (isPoint(load)) points.push_back({load.position, load.value, false});
    }
    // Loads listed from left to right (as files mostly list them) are in order already.
    const auto byPosition = [](const Point& a, const Point& b) { return a.position < b.position; };
    if (!std::is_sorted(points.begin(), points.end(), byPosition)) std::stable_sort(points.begin(), points.end(), byPosition);

    // The supports ascend, so each curve is read in one walk.
    AscendingCurveReader shear(result.m_shearForce);
    AscendingCurveReader moment(result.m_bendingMoment);
    result.m_reactions.reserve(ascending.size());
    for (const SupportCast* support : ascending) {
        const double x = support->Position();
        Reaction r;
        r.position = x;
        r.kind = support->Kind();
        const SidedValue q = shear.SidedValueAt(x);
        r.force = q.right - q.left;
        auto it = std::lower_bound(points.begin(), points.end(), x - kLageToleranz,
                                   [](const Point& p, double v) { return p.position <= v; });
        for (; it != points.end() && it->position - x < kLageToleranz; ++it) {
            if (it->counted) continue;
            r.force += it->value;
            it->counted = true;
        }
        if (r.kind == ObjectKind::FixedSupport) {
            const SidedValue m = moment.SidedValueAt(x);
            if (!moment.HasPieceLeftOf(x)) r.moment = m.right;
            else if (!moment.HasPieceRightOf(x)) r.moment = m.left;
            else r.moment = m.right - m.left;
        } else if (r.kind == ObjectKind::SpringSupport) {
            // The jump of the bending moment across the spring (0 outside the beam), a couple
            // standing on it included.
            const SidedValue m = moment.SidedValueAt(x);
            r.moment = m.right - m.left;
        }
        result.m_reactions.push_back(r);
    }
}

std::vector<AnalysisResult> BeamAnalysis::RunGroups(double length, double elasticity, double inertia,
                                                    const std::vector<std::unique_ptr<ObjectCast>>& objects,
                                                    std::span<const int> groupOfObject, int groupCount)
{
    std::vector<AnalysisResult> results(static_cast<std::size_t>(std::max(groupCount, 0)));
    if (results.empty()) return results;
    AnalysisResult common;
    common.m_beamLength = length;
    common.m_bendingStiffness = elasticity * inertia;  // kNm^2
    std::vector<const SupportCast*> supports = KeptSupports(objects);
    common.m_supportScore = ScoreOf(supports);
    // A spring support adds nothing to the score: with one, only the solver can tell whether
    // the beam stands.
    const bool hasSpring = std::any_of(supports.begin(), supports.end(), [](const SupportCast* support) {
        return support->Kind() == ObjectKind::SpringSupport;
    });

    std::vector<double> hinges;
    if (!hasSpring && common.m_supportScore < kScoreToAnalyse) {
        common.m_status = AnalysisStatus::TooFewSupports;
    } else if (!std::isfinite(length) || length <= 0.0) {
        common.m_status = AnalysisStatus::NoLength;
    } else if (!std::isfinite(common.m_bendingStiffness) || common.m_bendingStiffness <= 0.0) {
        common.m_status = AnalysisStatus::NoStiffness;
    } else if (!StructureAllowsAnalysis(objects, &hinges)) {
        common.m_status = AnalysisStatus::CannotStand;
    } else {
        common.m_status = AnalysisStatus::Analysed;
    }
    for (AnalysisResult& result : results) result = common;
    if (common.m_status != AnalysisStatus::Analysed) return results;

    // A group with a load its kind does not allow (a couple on a hinge) cannot stand, and
    // one with a load that is not finite is not analysed; their loads stay out of the model.
    std::vector<AnalysisStatus> groupStatus(results.size(), AnalysisStatus::Analysed);
    std::vector<char> finite(results.size(), 1);
    // The loads of each group and the other objects, counted for the room of the model and
    // of the applied loads.
    std::vector<std::size_t> groupLoads(results.size(), 0);
    std::size_t structureObjects = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& entry = objects[i];
        const KindDescription* description = entry ? entry->Description() : nullptr;
        if (description == nullptr) continue;
        if (!description->IsLoad()) {
            ++structureObjects;
            continue;
        }
        const int group = GroupOf(groupOfObject, i, groupCount);
        if (group < 0) continue;
        ++groupLoads[static_cast<std::size_t>(group)];
        if (!LoadAllowsAnalysis(*entry, *description, hinges)) groupStatus[static_cast<std::size_t>(group)] = AnalysisStatus::CannotStand;
        if (!LoadFinite(*entry, *description)) finite[static_cast<std::size_t>(group)] = 0;
    }
    std::size_t modelLoads = 0;
    for (std::size_t g = 0; g < results.size(); ++g) {
        if (groupStatus[g] == AnalysisStatus::Analysed && !finite[g]) groupStatus[g] = AnalysisStatus::LoadNotFinite;
        if (groupStatus[g] != AnalysisStatus::Analysed) continue;
        modelLoads += groupLoads[g];
        results[g].m_loads.reserve(groupLoads[g]);
    }

    // The reactions are read left to right; supports listed so are in order already.
    const auto byPosition = [](const SupportCast* a, const SupportCast* b) { return a->Position() < b->Position(); };
    if (!std::is_sorted(supports.begin(), supports.end(), byPosition)) std::stable_sort(supports.begin(), supports.end(), byPosition);

    // One model for every group: the structure once, each load in its group (the loads of
    // a group that is not analysed stay out).
    CTraeger model;
    model.Laenge = length;
    model.EI = common.m_bendingStiffness;
    model.GruppenFestlegen(groupCount);
    model.Reservieren(structureObjects, modelLoads);
    std::vector<LoadFields> loadFields;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& entry = objects[i];
        const KindDescription* kind = entry ? entry->Description() : nullptr;
        if (kind == nullptr) continue;
        const KindDescription& description = *kind;
        // A support or hinge without a finite place stands nowhere; the loads fed are finite.
        if (!std::isfinite(description.fields[0].get(*entry))) continue;
        int group = 0;
        if (description.IsLoad()) {
            group = GroupOf(groupOfObject, i, groupCount);
            if (group < 0 || groupStatus[static_cast<std::size_t>(group)] != AnalysisStatus::Analysed) continue;
            results[static_cast<std::size_t>(group)].m_loads.push_back(AppliedLoadOf(*entry, FieldsOf(description, loadFields)));
        }
        description.feed(*entry, model, group);
    }
    model.Berechnen();

    for (std::size_t g = 0; g < results.size(); ++g) {
        AnalysisResult& result = results[g];
        if (groupStatus[g] != AnalysisStatus::Analysed) {
            result.m_status = groupStatus[g];
            continue;
        }
        const int group = static_cast<int>(g);
        const bool singular = model.IsSingular(group);
        {
            // The model's pieces are taken over as they are; the rest of the group's result
            // (the supports' states) is freed here, before the reactions take memory.
            GruppenErgebnis curves = model.ErgebnisUebernehmen(group);
            result.m_shearForce = std::move(curves.Querkraftverlauf);
            result.m_bendingMoment = std::move(curves.Momentenverlauf);
            result.m_displacement = std::move(curves.Biegelinie);
        }

        // A singular system (the engine says when) leaves values that mean nothing, and
        // values that are not finite mean nothing either: no curve may come out of either.
        // The engine counts a piece that is not finite as singular, so only then are the
        // curves searched for one.
        const bool curvesFinite = !singular || (AllFinite(result.m_shearForce) && AllFinite(result.m_bendingMoment) &&
                                                AllFinite(result.m_displacement));
        if (!curvesFinite || singular) {
            result.m_status = curvesFinite ? AnalysisStatus::CannotStand : AnalysisStatus::TooLarge;
            result.m_shearForce.clear();
            result.m_bendingMoment.clear();
            result.m_displacement.clear();
            result.m_loads.clear();
            continue;
        }
        AddReactions(supports, result);
    }
    return results;
}

}  // namespace stavon
