#include "document/beamanalysis.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "document/loadcast.h"
#include "document/objectcast.h"
#include "document/supportcast.h"
#include "engine/ctraeger.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

// The score each kind of support adds; a beam can be analysed from a score of 3.
constexpr int kScoreToAnalyse = 3;

int SupportValue(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::FixedSupport: return 3;
    case ObjectKind::HingedSupport: return 2;
    case ObjectKind::RollerSupport: return 1;
    default: return 0;
    }
}

// The supports the model keeps, in list order: finite positions, and of two closer than
// 1e-6 m the one given first (the engine drops a later support at an occupied place).
std::vector<const SupportCast*> KeptSupports(const std::vector<std::unique_ptr<ObjectCast>>& objects)
{
    std::vector<const SupportCast*> supports;
    std::set<double> taken;
    for (const auto& entry : objects) {
        if (!entry || !IsSupport(entry->Kind())) continue;
        const auto* support = static_cast<const SupportCast*>(entry.get());
        const double x = support->Position();
        if (!std::isfinite(x)) continue;
        auto next = taken.lower_bound(x);
        if (next != taken.end() && *next - x < kLageToleranz) continue;
        if (next != taken.begin() && x - *std::prev(next) < kLageToleranz) continue;
        taken.insert(x);
        supports.push_back(support);
    }
    return supports;
}

// Copies a result list of the model; the model's lists run from the right end to the left.
void CopyPieces(const CListe<CVerlaufsstueck>& list, std::size_t count, std::vector<CVerlaufsstueck>* out)
{
    out->clear();
    out->reserve(count);
    for (auto* k = list.Erster; k != nullptr && out->size() < count; k = k->Naechster) out->push_back(*k->Element);
    std::reverse(out->begin(), out->end());
}

bool AllFinite(const std::vector<CVerlaufsstueck>& curve)
{
    return std::all_of(curve.begin(), curve.end(), [](const CVerlaufsstueck& p) {
        return std::isfinite(p.K0) && std::isfinite(p.K1) && std::isfinite(p.K2) && std::isfinite(p.K3) &&
               std::isfinite(p.K4);
    });
}

}  // namespace

int BeamAnalysis::SupportScore(const std::vector<std::unique_ptr<ObjectCast>>& objects)
{
    int score = 0;
    for (const SupportCast* support : KeptSupports(objects)) score += SupportValue(support->Kind());
    return score;
}

AnalysisResult BeamAnalysis::Run(double length, double elasticity, double inertia,
                                 const std::vector<std::unique_ptr<ObjectCast>>& objects)
{
    AnalysisResult result;
    result.m_beamLength = length;
    result.m_bendingStiffness = elasticity * inertia;  // kNm^2
    std::vector<const SupportCast*> supports = KeptSupports(objects);
    for (const SupportCast* support : supports) result.m_supportScore += SupportValue(support->Kind());

    if (result.m_supportScore < kScoreToAnalyse) {
        result.m_status = AnalysisStatus::TooFewSupports;
        return result;
    }
    if (!std::isfinite(length) || length <= 0.0) {
        result.m_status = AnalysisStatus::NoLength;
        return result;
    }
    if (!std::isfinite(result.m_bendingStiffness) || result.m_bendingStiffness <= 0.0) {
        result.m_status = AnalysisStatus::NoStiffness;
        return result;
    }

    CTraeger model;
    model.Laenge = length;
    model.EI = result.m_bendingStiffness;
    for (const auto& entry : objects) {
        if (!entry) continue;
        const ObjectKind kind = entry->Kind();
        if (IsSupport(kind)) {
            const double position = static_cast<const SupportCast&>(*entry).Position();
            if (!std::isfinite(position)) continue;
            if (kind == ObjectKind::FixedSupport) model.EinspannungEinfuegen(position);
            else model.AuflagerEinfuegen(position);
        } else if (kind == ObjectKind::PointLoad) {
            const auto& load = static_cast<const LoadCast&>(*entry);
            if (!std::isfinite(load.Position()) || !std::isfinite(load.Value())) continue;
            model.PunktLastEinfuegen(load.Position(), load.Value());
            result.m_loads.push_back({load.Position(), load.Value(), -1.0});
        } else if (kind == ObjectKind::LinearDistributedLoad) {
            const auto& load = static_cast<const LoadCast&>(*entry);
            if (!std::isfinite(load.Position()) || !std::isfinite(load.Value()) || !std::isfinite(load.Length())) {
                continue;
            }
            model.GleichLastEinfuegen(load.Position(), load.Value(), load.Length());
            result.m_loads.push_back({load.Position(), load.Value(), load.Length()});
        }
    }
    model.Berechnen();

    // The three lists advance in step; a shorter one ends the copy for all three.
    const auto count = static_cast<std::size_t>(std::min(
        {model.Querkraftverlauf.Anzahl(), model.Momentenverlauf.Anzahl(), model.Biegelinie.Anzahl()}));
    CopyPieces(model.Querkraftverlauf, count, &result.m_shearForce);
    CopyPieces(model.Momentenverlauf, count, &result.m_bendingMoment);
    CopyPieces(model.Biegelinie, count, &result.m_displacement);

    // A singular system (the engine says when) leaves values that mean nothing, and values
    // that are not finite mean nothing either: no curve may come out of either.
    const bool finite =
        AllFinite(result.m_shearForce) && AllFinite(result.m_bendingMoment) && AllFinite(result.m_displacement);
    if (!finite || model.IsSingular()) {
        result.m_status = finite ? AnalysisStatus::CannotStand : AnalysisStatus::TooLarge;
        result.m_shearForce.clear();
        result.m_bendingMoment.clear();
        result.m_displacement.clear();
        result.m_loads.clear();
        return result;
    }
    result.m_status = AnalysisStatus::Analysed;

    // Reactions, left to right. The force is the jump of the shear force across the support
    // plus every point load standing within 1e-6 m of it, which the bearing takes directly.
    std::stable_sort(supports.begin(), supports.end(),
                     [](const SupportCast* a, const SupportCast* b) { return a->Position() < b->Position(); });
    struct Point {
        double position;
        double value;
        bool counted;
    };
    std::vector<Point> points;
    for (const auto& load : result.m_loads) {
        if (load.length < 0.0) points.push_back({load.position, load.value, false});
    }
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.position < b.position; });

    const auto& shear = result.m_shearForce;
    const auto& moment = result.m_bendingMoment;
    for (const SupportCast* support : supports) {
        const double x = support->Position();
        Reaction r;
        r.position = x;
        r.kind = support->Kind();
        const SidedValue q = CurveSidedValue(shear, x);
        r.force = q.right - q.left;
        auto it = std::lower_bound(points.begin(), points.end(), x - kLageToleranz,
                                   [](const Point& p, double v) { return p.position <= v; });
        for (; it != points.end() && it->position - x < kLageToleranz; ++it) {
            if (it->counted) continue;
            r.force += it->value;
            it->counted = true;
        }
        if (r.kind == ObjectKind::FixedSupport) {
            const SidedValue m = CurveSidedValue(moment, x);
            if (!CurveHasPieceLeftOf(moment, x)) r.moment = m.right;
            else if (!CurveHasPieceRightOf(moment, x)) r.moment = m.left;
            else r.moment = m.right - m.left;
        }
        result.m_reactions.push_back(r);
    }
    return result;
}

}  // namespace stavon
