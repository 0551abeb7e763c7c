#pragma once

#include "document/supportcast.h"

namespace stavon {

// An elastic support anywhere on the beam: a vertical force stiffness x w upward (w the
// displacement, down positive; kN/m) and a couple that makes the bending moment jump by
// -rotational stiffness x w' (w' the slope; kNm per radian). Both finite and >= 0, not both
// 0, for the beam to be analysed.
class SpringSupport : public SupportCast {
    DECLARE_SERIAL(SpringSupport)

public:
    SpringSupport() = default;
    SpringSupport(double position, double stiffness, double rotationalStiffness)
        : SupportCast(position), m_stiffness(stiffness), m_rotationalStiffness(rotationalStiffness)
    {
    }
    STAVON_CLONE(SpringSupport)

    double Stiffness() const { return m_stiffness; }                      // kN/m
    double RotationalStiffness() const { return m_rotationalStiffness; }  // kNm/rad
    // Whether the values obey the rule above.
    bool HasValidStiffness() const;

    // File fields: position, stiffness, rotational stiffness.
    void Serialize(CArchive& ar) override;
    // A zigzag under the beam standing on a ground line, unless the spring holds against
    // rotation only; a small arc around the axis point where it holds against rotation.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    SpringSupport(const SpringSupport&) = default;

    double m_stiffness = 0.0;
    double m_rotationalStiffness = 0.0;
};

}  // namespace stavon
