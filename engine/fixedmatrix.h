#pragma once

#include "cmatrix.h"

namespace stavon {

// A matrix of doubles whose shape is known when the program is built: the 4x2, 4x1, 2x2 and
// 2x1 matrices that supports and spans hold and that the solver works with. Plain data in
// row-major order, no allocation. The operations below do exactly the arithmetic of the
// CMatrix operations of the same name, in the same order, so that results agree to the bit.
template <int R, int C>
struct FixedMatrix {
    double Werte[R * C] = {};

    static constexpr int Zeilen() { return R; }
    static constexpr int Spalten() { return C; }
    double& operator()(int zeile, int spalte) { return Werte[zeile * C + spalte]; }
    double operator()(int zeile, int spalte) const { return Werte[zeile * C + spalte]; }

    FixedMatrix() = default;
    // From a CMatrix of the same shape (the elements a smaller one lacks stay 0).
    explicit FixedMatrix(const CMatrix& m)
    {
        if (m.Zeilen() != R || m.Spalten() != C) return;
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < C; ++j) (*this)(i, j) = m(i, j);
    }
    FixedMatrix& operator=(const CMatrix& m) { return *this = FixedMatrix(m); }
    operator CMatrix() const
    {
        CMatrix m(R, C);
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < C; ++j) m(i, j) = (*this)(i, j);
        return m;
    }

    FixedMatrix& operator+=(const FixedMatrix& b)
    {
        for (int i = 0; i < R * C; ++i) Werte[i] = Werte[i] + b.Werte[i];
        return *this;
    }
    // Element by element with a CMatrix of the same shape, as CMatrix::operator+= adds;
    // another shape leaves this unchanged.
    FixedMatrix& operator+=(const CMatrix& b)
    {
        if (b.IstLeer() || b.Zeilen() != R || b.Spalten() != C) return *this;
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < C; ++j) (*this)(i, j) = (*this)(i, j) + b(i, j);
        return *this;
    }
    FixedMatrix& operator-=(const FixedMatrix& b)
    {
        for (int i = 0; i < R * C; ++i) Werte[i] = Werte[i] - b.Werte[i];
        return *this;
    }
    void Skaliere(double f)
    {
        for (double& w : Werte) w *= f;
    }
};

// a x b, each element summed from 0.0 over ascending k, as CMatrix::Produkt forms it.
template <int R, int N, int C>
FixedMatrix<R, C> Produkt(const FixedMatrix<R, N>& a, const FixedMatrix<N, C>& b)
{
    FixedMatrix<R, C> ergebnis;
    for (int i = 0; i < R; ++i) {
        for (int j = 0; j < C; ++j) {
            double summe = 0.0;
            for (int k = 0; k < N; ++k) summe += a(i, k) * b(k, j);
            ergebnis(i, j) = summe;
        }
    }
    return ergebnis;
}

// The solution of a x = b into x, as CMatrix::Loese2x2 writes it; x is left unchanged when a
// is singular. Returns whether it was solved.
inline bool Loese2x2(const FixedMatrix<2, 2>& a, const FixedMatrix<2, 1>& b, FixedMatrix<2, 1>& x)
{
    const double a00 = a(0, 0), a01 = a(0, 1), a10 = a(1, 0), a11 = a(1, 1);
    if (CMatrix::IstSingulaer2x2(a00, a01, a10, a11)) return false;
    const double det = a11 * a00 - a01 * a10;
    const double b0 = b(0, 0), b1 = b(1, 0);
    const double d0 = a11 * b0 - a01 * b1;  // column 0 replaced by b
    const double d1 = b1 * a00 - b0 * a10;  // column 1 replaced by b
    x(0, 0) = d0 / det;
    x(1, 0) = d1 / det;
    return true;
}

// The inverse of a, or the zero matrix when a is singular, as CMatrix::Invertiere2x2 forms
// it: column by column, each the solution for a unit vector.
inline FixedMatrix<2, 2> Invertiere2x2(const FixedMatrix<2, 2>& a)
{
    FixedMatrix<2, 2> inverse;
    const double a00 = a(0, 0), a01 = a(0, 1), a10 = a(1, 0), a11 = a(1, 1);
    if (CMatrix::IstSingulaer2x2(a00, a01, a10, a11)) return inverse;
    // Loese2x2 for the unit vectors (1, 0) and (0, 1), written out with the same operations.
    const double det = a11 * a00 - a01 * a10;
    double e0 = 1.0, e1 = 0.0;
    inverse(0, 0) = (a11 * e0 - a01 * e1) / det;
    inverse(1, 0) = (e1 * a00 - e0 * a10) / det;
    e0 = 0.0;
    e1 = 1.0;
    inverse(0, 1) = (a11 * e0 - a01 * e1) / det;
    inverse(1, 1) = (e1 * a00 - e0 * a10) / det;
    return inverse;
}

}  // namespace stavon
