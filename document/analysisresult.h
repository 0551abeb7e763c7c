#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/curvequeries.h"
#include "document/objectkind.h"
#include "engine/cverlauf.h"

namespace stavon {

// Notices shown in place of what cannot be drawn.
inline constexpr const char* kBeamLengthNotice = "The beam length must be positive.";
inline constexpr const char* kBeamStiffnessNotice = "The beam's stiffness must be positive.";
inline constexpr const char* kBeamCannotStandNotice = "The beam cannot stand: it needs more supports.";
inline constexpr const char* kBeamTooLargeNotice = "The beam's numbers are too large to analyse.";
inline constexpr const char* kLoadNotFiniteNotice = "A load's value or place is not a finite number.";

// A warning beside results that were found but need care.
inline constexpr const char* kLargeDisplacementWarning =
    "The largest displacement exceeds a tenth of the beam's length: the linear theory of the analysis does not hold "
    "there.";

// Whether a beam could be analysed, and if not, the first reason found in this order.
enum class AnalysisStatus {
    Analysed,
    TooFewSupports,  // no spring support, and the supports score below 3 (fixed 3, hinged 2,
                     // roller 1)
    NoLength,        // the length is not a positive finite number
    NoStiffness,     // E * I is not a positive finite number
    LoadNotFinite,   // a number of a load (place, length or value) is NaN or infinite
    CannotStand,     // the solver met a singular system (a mechanism), a spring's values break
                     // the rule, or a couple stands on a hinge
    TooLarge,        // the results overflow: values that are not finite
};

enum class Curve { ShearForce, BendingMoment, Displacement };

// What a support carries: the vertical force (kN, positive upward, against a positive load;
// at a spring its force k w) and the moment (kNm): at a clamp at an end of the beam the
// bending moment at the clamp, at a clamp inside it and at a spring wherever it stands the
// jump of the bending moment across it (0 outside the beam; a couple standing on it
// included); 0 at hinged and roller supports. Hinges have no reaction.
struct Reaction {
    double position = 0.0;  // m
    ObjectKind kind = ObjectKind::Other;
    double force = 0.0;
    double moment = 0.0;
};

// Residuals of the equilibrium of the whole beam (should be 0 to rounding): the vertical
// forces (reactions less loads, kN) and their moments about the left end together with the
// couples at the supports (kNm).
struct Equilibrium {
    double forceSum = 0.0;
    double momentSum = 0.0;
};

// One analysis of a beam, kept until the beam changes: whether it could be analysed, the
// three result curves (pieces left to right, kN, kNm and m, displacement positive
// downward), the supports' reactions as the analysis kept the supports, and the queries
// that the window, printing and the command line ask. Nothing outside this type and the
// engine knows the engine's tolerance or the support score rule.
class AnalysisResult {
public:
    AnalysisStatus Status() const { return m_status; }
    bool HasCurves() const { return m_status == AnalysisStatus::Analysed; }
    // The plain-words reason for a window's notice; null when analysed or when the supports
    // score too low (the window then shows no diagrams and no notice).
    const char* Notice() const;
    // Sum over the supports the analysis keeps (of several at one place the first): fixed 3,
    // hinged 2, roller 1.
    int SupportScore() const { return m_supportScore; }
    // The support-score rule and how this beam falls short of it, in words: "the supports
    // score 1, and at least 3 are needed (a fixed support counts 3, a hinged support 2, a
    // roller support 1)".
    std::string SupportScoreShortfall() const;

    double BeamLength() const { return m_beamLength; }
    double BendingStiffness() const { return m_bendingStiffness; }  // EI, kNm^2

    const CVerlauf& Pieces(Curve curve) const;
    const CVerlauf& ShearForce() const { return m_shearForce; }
    const CVerlauf& BendingMoment() const { return m_bendingMoment; }
    const CVerlauf& Displacement() const { return m_displacement; }
    // Supports left to right as the analysis kept them, with what they carry. Empty unless
    // analysed.
    const std::vector<Reaction>& Reactions() const { return m_reactions; }

    // Values just left and right of x (m); 0 outside the beam.
    SidedValue ValueAt(Curve curve, double x) const;
    // The value at x as one number: at a jump the piece that starts there; empty outside.
    std::optional<double> SampleAt(Curve curve, double x) const;
    // Searched once per curve, at the first question (the command line, the results pane and
    // Warnings all ask).
    Extremum Extremes(Curve curve) const;
    Equilibrium EquilibriumResidual() const;
    // Warnings on results that were found: the largest displacement beyond a tenth of the
    // beam's length (kLargeDisplacementWarning). Empty when there is nothing to warn of or
    // no result.
    std::vector<const char*> Warnings() const;

    // The slope of the displacement curve (the derivative of its pieces, m per m, positive
    // where the displacement grows downward to the right), as pieces and at x: just left and
    // right of x (0 outside the beam), or as one number like SampleAt.
    // The pieces are derived once, at the first question (the probe asks at every mouse move).
    const CVerlauf& SlopePieces() const;
    SidedValue SlopeAt(double x) const;
    std::optional<double> SlopeSampleAt(double x) const;

    // A load as the analysis applied it: a point load (kN) or couple (kNm) at position, or a
    // distributed load over [position, position + length] from value to endValue (kN/m;
    // the same for a uniform load).
    struct AppliedLoad {
        ObjectKind kind;
        double position;
        double value;
        double length;
        double endValue;
    };

private:
    friend class BeamAnalysis;
    friend class CaseAnalysis;  // sums of load groups


    AnalysisStatus m_status = AnalysisStatus::TooFewSupports;
    int m_supportScore = 0;
    double m_beamLength = 0.0;
    double m_bendingStiffness = 0.0;
    CVerlauf m_shearForce;
    CVerlauf m_bendingMoment;
    CVerlauf m_displacement;
    std::vector<Reaction> m_reactions;
    std::vector<AppliedLoad> m_loads;
    mutable CVerlauf m_slope;
    mutable bool m_slopeReady = false;
    // By Curve; the curves are set before the result is handed out and not changed after.
    mutable std::array<std::optional<Extremum>, 3> m_extremes;
};

}  // namespace stavon
