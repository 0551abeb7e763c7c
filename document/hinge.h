#pragma once

#include "document/objectcast.h"

namespace stavon {

// An internal hinge: the bending moment is 0 there and the slope may jump. Neither a
// support nor a load.
class Hinge : public ObjectCast {
    DECLARE_SERIAL(Hinge)

public:
    Hinge() = default;
    explicit Hinge(double position) : m_position(position) {}
    STAVON_CLONE(Hinge)

    // Distance from the left end of the beam, m.
    double Position() const { return m_position; }

    // File fields: position.
    void Serialize(CArchive& ar) override;
    // A small open circle on the beam axis.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    Hinge(const Hinge&) = default;

    double m_position = 0.0;
};

}  // namespace stavon
