#include "document/analysisresult.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/toleranz.h"

namespace stavon {

std::string AnalysisResult::SupportScoreShortfall() const
{
    return "the supports score " + std::to_string(m_supportScore) +
           ", and at least 3 are needed (a fixed support counts 3, a hinged support 2, a roller support 1)";
}

const char* AnalysisResult::Notice() const
{
    switch (m_status) {
    case AnalysisStatus::NoLength: return kBeamLengthNotice;
    case AnalysisStatus::NoStiffness: return kBeamStiffnessNotice;
    case AnalysisStatus::CannotStand: return kBeamCannotStandNotice;
    case AnalysisStatus::TooLarge: return kBeamTooLargeNotice;
    case AnalysisStatus::LoadNotFinite: return kLoadNotFiniteNotice;
    case AnalysisStatus::Analysed:
    case AnalysisStatus::TooFewSupports: break;
    }
    return nullptr;
}

const CVerlauf& AnalysisResult::Pieces(Curve curve) const
{
    switch (curve) {
    case Curve::ShearForce: return m_shearForce;
    case Curve::BendingMoment: return m_bendingMoment;
    case Curve::Displacement: break;
    }
    return m_displacement;
}

SidedValue AnalysisResult::ValueAt(Curve curve, double x) const
{
    return CurveSidedValue(Pieces(curve), x);
}

std::optional<double> AnalysisResult::SampleAt(Curve curve, double x) const
{
    return CurveValueAt(Pieces(curve), x);
}

Extremum AnalysisResult::Extremes(Curve curve) const
{
    std::optional<Extremum>& cached = m_extremes[static_cast<std::size_t>(curve)];
    if (!cached) cached = CurveExtremum(Pieces(curve));
    return *cached;
}

const CVerlauf& AnalysisResult::SlopePieces() const
{
    if (m_slopeReady) return m_slope;
    m_slope = m_displacement.Ableitung();
    m_slopeReady = true;
    return m_slope;
}

SidedValue AnalysisResult::SlopeAt(double x) const
{
    return CurveSidedValue(SlopePieces(), x);
}

std::optional<double> AnalysisResult::SlopeSampleAt(double x) const
{
    return CurveValueAt(SlopePieces(), x);
}

Equilibrium AnalysisResult::EquilibriumResidual() const
{
    // With no shear force and no bending moment outside the beam, the jumps of the shear
    // force sum to the vertical forces, and x times them plus the couples (the jumps of the
    // bending moment at the supports) to their moments about the left end.
    // A couple away from the supports adds its own jump.
    Equilibrium e;
    for (const AppliedLoad& load : m_loads) {
        if (load.kind == ObjectKind::PointLoad) {
            e.forceSum -= load.value;
            e.momentSum -= load.value * load.position;
        } else if (load.kind == ObjectKind::PointMoment) {
            // The reactions run left to right.
            const auto next = std::lower_bound(m_reactions.begin(), m_reactions.end(), load.position,
                                               [](const Reaction& r, double x) { return r.position < x; });
            const bool onSupport = (next != m_reactions.end() && next->position - load.position < kLageToleranz) ||
                                   (next != m_reactions.begin() && load.position - std::prev(next)->position < kLageToleranz);
            if (!onSupport) e.momentSum -= load.value;
        } else if (load.kind == ObjectKind::LinearDistributedLoad) {
            // The part of a uniform load that lies on the beam.
            const double a = std::clamp(load.position, 0.0, m_beamLength);
            const double b = std::clamp(load.position + load.length, 0.0, m_beamLength);
            if (!(b > a)) continue;
            const double force = load.value * (b - a);
            e.forceSum -= force;
            e.momentSum -= force * (a + b) / 2.0;
        } else {
            // The part of a varying load that lies on the beam: a trapezoid from qa at a to
            // qb at b, its moment about the left end (b - a) (qa (2a + b) + qb (a + 2b)) / 6.
            const double a = std::clamp(load.position, 0.0, m_beamLength);
            const double b = std::clamp(load.position + load.length, 0.0, m_beamLength);
            if (!(b > a)) continue;
            const auto q = [&load](double x) {
                return load.value + (load.endValue - load.value) * ((x - load.position) / load.length);
            };
            const double qa = q(a), qb = q(b);
            e.forceSum -= (qa + qb) / 2.0 * (b - a);
            e.momentSum -= (b - a) * (qa * (2.0 * a + b) + qb * (a + 2.0 * b)) / 6.0;
        }
    }
    // The reactions run left to right, so each search for the moment goes on from the last.
    AscendingCurveReader moment(m_bendingMoment);
    for (const Reaction& r : m_reactions) {
        e.forceSum += r.force;
        e.momentSum += r.force * r.position;
        const SidedValue m = moment.SidedValueAt(r.position);
        e.momentSum -= m.right - m.left;
    }
    return e;
}

std::vector<const char*> AnalysisResult::Warnings() const
{
    std::vector<const char*> warnings;
    if (!HasCurves()) return warnings;
    const Extremum e = Extremes(Curve::Displacement);
    if (std::max(std::abs(e.min), std::abs(e.max)) > 0.1 * m_beamLength) warnings.push_back(kLargeDisplacementWarning);
    return warnings;
}

}  // namespace stavon
