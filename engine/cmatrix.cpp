#include "cmatrix.h"

#include <cmath>
#include <limits>
#include <new>

namespace stavon {

namespace {
// Relative size of the determinant below which a 2x2 system counts as singular. Rounding
// alone leaves about 1e-16 of the products; a genuine span gives a ratio near 1.
constexpr double kRelativeSingularity = 1e-12;
}  // namespace

void CMatrixDaten::AnlegenAussen(int zeilen, int spalten, bool nullen)
{
    if (zeilen < 0 || spalten < 0) throw std::bad_alloc();
    const long long n = static_cast<long long>(zeilen) * spalten;
    if (n * static_cast<long long>(sizeof(double)) > std::numeric_limits<std::int32_t>::max()) throw std::bad_alloc();
    double* werte = nullen ? new double[static_cast<std::size_t>(n)]() : new double[static_cast<std::size_t>(n)];
    Zeilen = zeilen;
    Spalten = spalten;
    Werte = werte;
}

CMatrixDaten& CMatrixDaten::Zuweisen(const CMatrixDaten& other)
{
    if (this == &other) return *this;
    if (Werte != nullptr && other.Werte != nullptr && Anzahl() == other.Anzahl()) {
        // Same number of elements: the storage fits as it is.
        Zeilen = other.Zeilen;
        Spalten = other.Spalten;
        const int n = Anzahl();
        for (int i = 0; i < n; ++i) Werte[i] = other.Werte[i];
        return *this;
    }
    CMatrixDaten kopie(other);
    return *this = static_cast<CMatrixDaten&&>(kopie);
}

CMatrixDaten& CMatrixDaten::operator=(CMatrixDaten&& other) noexcept
{
    if (this == &other) return *this;
    Freigeben();
    Uebernehmen(static_cast<CMatrixDaten&&>(other));
    return *this;
}

CMatrix& CMatrix::operator-=(const CMatrix& b)
{
    if (!IstLeer() && !b.IstLeer() && Zeilen() == b.Zeilen() && Spalten() == b.Spalten()) {
        const int n = Zeilen() * Spalten();
        for (int i = 0; i < n; ++i) m_daten.Werte[i] = m_daten.Werte[i] - b.m_daten.Werte[i];
    }
    return *this;
}

void CMatrix::Produkt(const CMatrix& a, const CMatrix& b)
{
    if (a.IstLeer() || b.IstLeer() || a.Spalten() != b.Zeilen()) return;
    const int zeilen = a.Zeilen(), spalten = b.Spalten(), n = a.Spalten();
    // The product is formed into a new record first, so the target's own elements may be
    // operands.
    CMatrixDaten ergebnis(zeilen, spalten);
    const double* wa = a.m_daten.Werte;
    const double* wb = b.m_daten.Werte;
    for (int i = 0; i < zeilen; ++i) {
        for (int j = 0; j < spalten; ++j) {
            double summe = 0.0;
            for (int k = 0; k < n; ++k) summe += wa[i * n + k] * wb[k * spalten + j];
            ergebnis.Werte[i * spalten + j] = summe;
        }
    }
    m_daten = static_cast<CMatrixDaten&&>(ergebnis);
}

CMatrix& CMatrix::operator*=(const CMatrix& b)
{
    if (!IstLeer() && !b.IstLeer() && Spalten() == b.Zeilen()) {
        const CMatrix links(*this);
        Produkt(links, b);
    }
    return *this;
}

void CMatrix::Skaliere(double f)
{
    if (IstLeer()) return;
    const int n = Zeilen() * Spalten();
    for (int i = 0; i < n; ++i) m_daten.Werte[i] *= f;
}

bool CMatrix::IstSingulaer2x2(double a00, double a01, double a10, double a11)
{
    const double det = a11 * a00 - a01 * a10;
    const double groesse = std::fmax(std::fabs(a00 * a11), std::fabs(a01 * a10));
    // A NaN determinant or size counts as singular; so does the zero matrix.
    return !(std::fabs(det) > kRelativeSingularity * groesse) || !std::isfinite(groesse);
}

void CMatrix::Loese2x2(const CMatrix& a, const CMatrix& b)
{
    if (IstLeer() || Zeilen() < 2 || Spalten() < 1) return;
    const double a00 = a(0, 0), a01 = a(0, 1), a10 = a(1, 0), a11 = a(1, 1);
    if (IstSingulaer2x2(a00, a01, a10, a11)) return;
    const double det = a11 * a00 - a01 * a10;
    const double b0 = b(0, 0), b1 = b(1, 0);
    const double d0 = a11 * b0 - a01 * b1;  // column 0 replaced by b
    const double d1 = b1 * a00 - b0 * a10;  // column 1 replaced by b
    (*this)(0, 0) = d0 / det;
    (*this)(1, 0) = d1 / det;
}

void CMatrix::Invertiere2x2()
{
    if (IstLeer()) return;
    const CMatrix kopie(*this);
    CMatrix e(2, 1);
    CMatrix r0(2, 1);
    CMatrix r1(2, 1);
    e(0, 0) = 1.0;
    r0.Loese2x2(kopie, e);
    e(0, 0) = 0.0;
    e(1, 0) = 1.0;
    r1.Loese2x2(kopie, e);
    for (int i = 0; i < 2; ++i) {
        (*this)(i, 0) = r0(i, 0);
        (*this)(i, 1) = r1(i, 0);
    }
}

}  // namespace stavon
