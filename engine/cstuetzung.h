#pragma once

#include <cstdint>

#include "fixedmatrix.h"

namespace stavon {

// A support of the analysis model. Unbekannte (4x2) selects the two state quantities that are
// free at the support; the other two are zero there. State order: w, phi, M, Q.
class CStuetzung {
public:
    virtual ~CStuetzung() = default;

    // 1 when the support is a bearing that takes a point load standing on it directly.
    virtual int IstLager() const = 0;

    std::int32_t Typ = 0;
    double Position = 0.0;
    FixedMatrix<4, 2> Unbekannte;
    // Jump of the state across the support (the reaction at an intermediate support).
    FixedMatrix<4, 1> Sprung;
    // State just right of the support as the solver determined it; the result sweep starts
    // each span from its deflection and slope.
    FixedMatrix<4, 1> Zustand;

protected:
    CStuetzung(std::int32_t typ, double position, int zeileFrei0, int zeileFrei1);
};

// Hinged or roller support: deflection and moment zero; slope and shear free.
class CAuflager : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = 1;
    explicit CAuflager(double position) : CStuetzung(kTyp, position, 1, 3) {}
    int IstLager() const override { return 1; }
};

// Clamped support: deflection and slope zero; moment and shear free.
class CEinspannung : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = 2;
    explicit CEinspannung(double position) : CStuetzung(kTyp, position, 2, 3) {}
    int IstLager() const override { return 1; }
};

// Free end: moment and shear zero; deflection and slope free.
class CFreiesEnde : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = 3;
    explicit CFreiesEnde(double position) : CStuetzung(kTyp, position, 0, 1) {}
    int IstLager() const override { return 0; }
};

}  // namespace stavon
