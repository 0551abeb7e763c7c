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

CMatrixDaten::CMatrixDaten(int zeilen, int spalten) { Anlegen(zeilen, spalten); }

CMatrixDaten::CMatrixDaten(const CMatrixDaten& other)
{
    Anlegen(other.Zeilen, other.Spalten);
    const long long n = static_cast<long long>(Zeilen) * Spalten;
    for (long long i = 0; i < n; ++i) Werte[i] = other.Werte[i];
}

CMatrixDaten::CMatrixDaten(CMatrixDaten&& other) noexcept
    : Zeilen(other.Zeilen), Spalten(other.Spalten), m_innen(other.m_innen), m_aussen(std::move(other.m_aussen))
{
    Werte = m_aussen ? m_aussen.get() : m_innen.data();
}

CMatrixDaten& CMatrixDaten::operator=(CMatrixDaten&& other) noexcept
{
    if (this != &other) {
        Zeilen = other.Zeilen;
        Spalten = other.Spalten;
        m_innen = other.m_innen;
        m_aussen = std::move(other.m_aussen);
        Werte = m_aussen ? m_aussen.get() : m_innen.data();
    }
    return *this;
}

CMatrixDaten& CMatrixDaten::operator=(const CMatrixDaten& other)
{
    if (this != &other) *this = CMatrixDaten(other);
    return *this;
}

void CMatrixDaten::Anlegen(int zeilen, int spalten)
{
    if (zeilen < 0 || spalten < 0) throw std::bad_alloc();
    const long long n = static_cast<long long>(zeilen) * spalten;
    if (n * static_cast<long long>(sizeof(double)) > std::numeric_limits<std::int32_t>::max()) throw std::bad_alloc();
    Zeilen = zeilen;
    Spalten = spalten;
    if (n <= kInnen) {
        Werte = m_innen.data();
    } else {
        m_aussen = std::make_unique<double[]>(static_cast<std::size_t>(n));
        Werte = m_aussen.get();
    }
    for (long long i = 0; i < n; ++i) Werte[i] = 0.0;
}

CMatrix::CMatrix(int zeilen, int spalten) : m_daten(std::in_place, zeilen, spalten) {}

CMatrix::CMatrix(const CMatrix& other) = default;

CMatrix& CMatrix::operator=(const CMatrix& other)
{
    if (this != &other) m_daten = other.m_daten;
    return *this;
}

CMatrix& CMatrix::operator+=(const CMatrix& b)
{
    if (m_daten && b.m_daten && Zeilen() == b.Zeilen() && Spalten() == b.Spalten()) {
        const int n = Zeilen() * Spalten();
        for (int i = 0; i < n; ++i) m_daten->Werte[i] = m_daten->Werte[i] + b.m_daten->Werte[i];
    }
    return *this;
}

CMatrix& CMatrix::operator-=(const CMatrix& b)
{
    if (m_daten && b.m_daten && Zeilen() == b.Zeilen() && Spalten() == b.Spalten()) {
        const int n = Zeilen() * Spalten();
        for (int i = 0; i < n; ++i) m_daten->Werte[i] = m_daten->Werte[i] - b.m_daten->Werte[i];
    }
    return *this;
}

void CMatrix::Produkt(const CMatrix& a, const CMatrix& b)
{
    if (!a.m_daten || !b.m_daten || a.Spalten() != b.Zeilen()) return;
    CMatrix ergebnis(a.Zeilen(), b.Spalten());
    const int n = a.Spalten();
    for (int i = 0; i < a.Zeilen(); ++i) {
        for (int j = 0; j < b.Spalten(); ++j) {
            double summe = 0.0;
            for (int k = 0; k < n; ++k) summe += a(i, k) * b(k, j);
            ergebnis(i, j) = summe;
        }
    }
    *this = std::move(ergebnis);
}

CMatrix& CMatrix::operator*=(const CMatrix& b)
{
    if (m_daten && b.m_daten && Spalten() == b.Zeilen()) {
        const CMatrix links(*this);
        Produkt(links, b);
    }
    return *this;
}

void CMatrix::Skaliere(double f)
{
    if (!m_daten) return;
    const int n = Zeilen() * Spalten();
    for (int i = 0; i < n; ++i) m_daten->Werte[i] *= f;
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
    if (!m_daten || Zeilen() < 2 || Spalten() < 1) return;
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
    if (!m_daten) return;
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
