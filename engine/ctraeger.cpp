#include "ctraeger.h"

#include <cmath>
#include <new>

#include "toleranz.h"

namespace stavon {

CTraeger::CTraeger() = default;

CTraeger::~CTraeger()
{
    Lasten.Leeren();
    Stuetzungen.Leeren();
    Querkraftverlauf.Leeren();
    Momentenverlauf.Leeren();
    Biegelinie.Leeren();
}

int CTraeger::EinspannungEinfuegen(double x) { return StuetzungEinfuegen("EINSPANNUNG", x) == 1 ? 0 : 1; }

int CTraeger::AuflagerEinfuegen(double x) { return StuetzungEinfuegen("AUFLAGER", x) == 1 ? 0 : 1; }

int CTraeger::StuetzungEinfuegen(const std::string& kennung, double x)
{
    try {
        if (kennung == "EINSPANNUNG") {
            StuetzungEinordnen<CEinspannung>(x);
        } else if (kennung == "FREIES_ENDE") {
            StuetzungEinordnen<CFreiesEnde>(x);
        } else {
            StuetzungEinordnen<CAuflager>(x);
        }
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

// Inserts in ascending order; a support within the tolerance of one already held is
// dropped and the earlier one stays. The index finds the place in logarithmic time (constant
// for ascending input) with the same outcome as walking the sorted list from its first node.
template <typename S>
void CTraeger::StuetzungEinordnen(double x)
{
    // A support without a position (NaN) stands nowhere; held at the end of the list it
    // would become the last support and change the end conditions, so it is dropped.
    if (std::isnan(x)) return;
    // The first node the walk stops at: the largest position not above x if it lies within
    // the tolerance, else the first position above x.
    auto nach = m_stuetzungsIndex.upper_bound(x);
    if (nach != m_stuetzungsIndex.begin()) {
        auto vor = std::prev(nach);
        if (std::fabs(vor->first - x) < kLageToleranz) return;
    }
    if (nach != m_stuetzungsIndex.end() && std::fabs(nach->first - x) < kLageToleranz) return;
    auto* knoten = Stuetzungen.template VorEinfuegenAngelegt<S>(nach == m_stuetzungsIndex.end() ? nullptr : nach->second, x);
    m_stuetzungsIndex.emplace_hint(nach, x, knoten);
}

// Inserts after every load whose position is less than or equal to its own, so loads at one
// place keep the order in which they were added.
template <typename L, typename... Args>
void CTraeger::LastEinordnen(double x, Args... args)
{
    m_lastzeiger.Ungueltig();
    if (std::isnan(x)) {
        Lasten.template VorEinfuegenAngelegt<L>(nullptr, x, args...);
        return;
    }
    auto nach = m_lastIndex.upper_bound(x);
    auto* knoten = Lasten.template VorEinfuegenAngelegt<L>(nach == m_lastIndex.end() ? nullptr : nach->second, x, args...);
    m_lastIndex.emplace_hint(nach, x, knoten);
}

int CTraeger::PunktLastEinfuegen(double x, double p)
{
    // A point load at the left end is kept: on a bearing there the solver marks it as taken
    // by the bearing; at a free left end it acts on the beam.
    try {
        LastEinordnen<CPunktLast>(x, p);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int CTraeger::GleichLastEinfuegen(double x, double q, double l)
{
    try {
        LastEinordnen<CGleichLast>(x, q, l);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

void CTraeger::Feldmatrix(double x, CMatrix& f) const
{
    for (int i = 0; i < 4; ++i) {
        double potenz = 1.0;
        for (int j = i; j < 4; ++j) {
            const int k = j - i;
            if (k > 0) potenz *= x;
            const double teiler = k <= 1 ? 1.0 : Fakultaet(k - 1) * k;
            f(i, j) = potenz / teiler;
            if (i < 2 && j > 1) f(i, j) = f(i, j) / -EI;
        }
    }
}

void CTraeger::FeldUebertragen(double x, CMatrix& z) const
{
    // The entries of the field matrix, formed exactly as Feldmatrix forms them.
    const double x2 = x * x;
    const double x3 = x2 * x;
    const double f02 = x2 / 2.0 / -EI;  // row 0, column 2 (also row 1, column 3)
    const double f03 = x3 / 6.0 / -EI;  // row 0, column 3
    const double f12 = x / 1.0 / -EI;   // row 1, column 2
    for (int j = 0; j < z.Spalten(); ++j) {
        const double w = z(0, j), phi = z(1, j), m = z(2, j), q = z(3, j);
        // Summed in ascending column order, as the product does; the zero terms of the
        // product change nothing for finite values.
        z(0, j) = w + x * phi + f02 * m + f03 * q;
        z(1, j) = phi + f12 * m + f02 * q;
        z(2, j) = m + x * q;
    }
}

double CTraeger::Fakultaet(int n)
{
    double ergebnis = 1.0;
    for (int i = 2; i <= n; ++i) ergebnis *= i;
    return ergebnis;
}

double CTraeger::Schrittweite(double a, double b, int flag) { return m_lastzeiger.Schrittweite(Lasten, a, b, flag); }

void CTraeger::Lastglieder(double a, double s, CMatrix& acc, double previousStop)
{
    m_lastzeiger.Lastglieder(Lasten, a, s, previousStop, EI, acc);
}

}  // namespace stavon
