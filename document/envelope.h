#pragma once

#include <array>
#include <optional>
#include <vector>

#include "document/analysisresult.h"
#include "document/curvegrid.h"
#include "document/objectkind.h"

namespace stavon {

// The four curves an envelope bounds.
enum class EnvelopeQuantity { Shear, Moment, Slope, Displacement };
inline constexpr std::array<EnvelopeQuantity, 4> kEnvelopeQuantities{EnvelopeQuantity::Shear, EnvelopeQuantity::Moment,
                                                                      EnvelopeQuantity::Slope, EnvelopeQuantity::Displacement};

// The smallest and the largest value of something, each with the index of the combination
// that governs it.
struct GovernedRange {
    double min = 0.0;
    double max = 0.0;
    int minBy = -1;
    int maxBy = -1;
};

// The smallest value of the lower curve and the largest of the upper curve, with their
// leftmost positions and governing combinations. NaN without curves.
struct EnvelopeExtremum {
    double min;
    double minAt;
    int minBy;
    double max;
    double maxAt;
    int maxBy;
};

// What a support carries at most and at least.
struct ReactionRange {
    double position = 0.0;
    ObjectKind kind = ObjectKind::Other;
    GovernedRange force;
    GovernedRange moment;
};

// The result of a combination with a patterned case, or of all the combinations of a limit
// state: at every place the largest and the smallest value of each curve, and of each
// support's force and moment, each governed by a combination (its index in the beam's list).
// Units as in AnalysisResult; slope in m per m.
class Envelope {
public:
    AnalysisStatus Status() const { return m_status; }
    bool HasCurves() const { return m_status == AnalysisStatus::Analysed; }
    const GovernedCurve& Upper(EnvelopeQuantity q) const { return m_upper[static_cast<std::size_t>(q)]; }
    const GovernedCurve& Lower(EnvelopeQuantity q) const { return m_lower[static_cast<std::size_t>(q)]; }
    const std::vector<ReactionRange>& Reactions() const { return m_reactions; }
    // Both bounds at x as one number each (at a jump the piece that starts there); empty
    // outside the beam or without curves.
    std::optional<GovernedRange> SampleAt(EnvelopeQuantity q, double x) const;
    EnvelopeExtremum Extremes(EnvelopeQuantity q) const;

private:
    friend class CaseAnalysis;

    AnalysisStatus m_status = AnalysisStatus::Analysed;
    std::array<GovernedCurve, 4> m_upper;
    std::array<GovernedCurve, 4> m_lower;
    std::vector<ReactionRange> m_reactions;
};

// The quantity of an envelope that a result curve is.
EnvelopeQuantity EnvelopeQuantityOf(Curve curve);

}  // namespace stavon
