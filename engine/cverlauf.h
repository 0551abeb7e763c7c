#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "cverlaufsstueck.h"

namespace stavon {

// Where the pieces of a curve lie: each piece's start and length (m), left to right. Curves
// found together, such as the three curves of one load group, share one.
struct CStueckLagen {
    std::vector<double> Anfang;
    std::vector<double> Laenge;
};

// A result curve: its pieces from the left end to the right, read as CVerlaufsstueck values.
// It keeps for every piece only the coefficients up to the highest one that any of its
// pieces uses (a shear force without a varying load needs two, the deflection five), and it
// may share the places of its pieces with other curves, so a long curve takes about half the
// memory of a plain list of pieces. A piece reads back bit for bit as it was given: a
// coefficient that is -0.0 is kept.
class CVerlauf {
public:
    class Iterator;

    CVerlauf() = default;
    CVerlauf(std::initializer_list<CVerlaufsstueck> stuecke);
    explicit CVerlauf(const std::vector<CVerlaufsstueck>& stuecke);

    // The standard containers' names, so that a range-for and the standard algorithms read a
    // curve as they read a vector of pieces.
    // NOLINTBEGIN(readability-identifier-naming)
    std::size_t size() const { return m_lagen ? m_lagen->Anfang.size() : 0; }
    bool empty() const { return size() == 0; }
    CVerlaufsstueck operator[](std::size_t i) const;
    CVerlaufsstueck front() const { return (*this)[0]; }
    CVerlaufsstueck back() const { return (*this)[size() - 1]; }
    Iterator begin() const;
    Iterator end() const;
    // NOLINTEND(readability-identifier-naming)

    double Anfang(std::size_t i) const { return m_lagen->Anfang[i]; }
    double Stuecklaenge(std::size_t i) const { return m_lagen->Laenge[i]; }
    // The coefficients kept per piece (K0 up to K(n - 1); the higher ones are 0).
    int Koeffizienten() const { return m_je; }

    // The derivative of every piece, on the same places: K0 := K1, K1 := 2 K2, ..., K4 := 5 K5.
    CVerlauf Ableitung() const;

    // NOLINTBEGIN(readability-identifier-naming)
    void push_back(const CVerlaufsstueck& stueck);
    void reserve(std::size_t stuecke);
    void clear();
    // NOLINTEND(readability-identifier-naming)

private:
    friend class CVerlaufsbau;

    static constexpr int kAlle = 6;
    // The number of coefficients the piece needs kept: one past its highest coefficient
    // whose bits are not those of +0.0, at least 1.
    static int Benoetigt(const CVerlaufsstueck& stueck);
    // Appends the piece's coefficients, keeping more per piece first if it needs them.
    void KoeffizientenAnhaengen(const CVerlaufsstueck& stueck);
    void Erweitern(int je);
    // The places, alone for this curve before they are changed.
    CStueckLagen& EigeneLagen();

    std::shared_ptr<CStueckLagen> m_lagen;
    std::vector<double> m_k;  // m_je per piece
    int m_je = 1;
};

// Reads a curve's pieces as values, in order (a random-access iterator whose elements are
// made when read).
class CVerlauf::Iterator {
public:
    // NOLINTBEGIN(readability-identifier-naming): the names the standard algorithms look for
    using iterator_category = std::random_access_iterator_tag;
    using value_type = CVerlaufsstueck;
    using difference_type = std::ptrdiff_t;
    using reference = CVerlaufsstueck;
    struct pointer {
        CVerlaufsstueck stueck;
        const CVerlaufsstueck* operator->() const { return &stueck; }
    };
    // NOLINTEND(readability-identifier-naming)

    Iterator() = default;
    Iterator(const CVerlauf* verlauf, difference_type i) : m_verlauf(verlauf), m_i(i) {}

    reference operator*() const { return (*m_verlauf)[static_cast<std::size_t>(m_i)]; }
    pointer operator->() const { return {**this}; }
    reference operator[](difference_type n) const { return *(*this + n); }
    Iterator& operator++() { ++m_i; return *this; }
    Iterator operator++(int) { Iterator alt = *this; ++m_i; return alt; }
    Iterator& operator--() { --m_i; return *this; }
    Iterator operator--(int) { Iterator alt = *this; --m_i; return alt; }
    Iterator& operator+=(difference_type n) { m_i += n; return *this; }
    Iterator& operator-=(difference_type n) { m_i -= n; return *this; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.m_i - b.m_i; }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_i == b.m_i; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.m_i <=> b.m_i; }

private:
    const CVerlauf* m_verlauf = nullptr;
    difference_type m_i = 0;
};

inline CVerlauf::Iterator CVerlauf::begin() const { return {this, 0}; }
inline CVerlauf::Iterator CVerlauf::end() const { return {this, static_cast<std::ptrdiff_t>(size())}; }

inline CVerlaufsstueck CVerlauf::operator[](std::size_t i) const
{
    CVerlaufsstueck s;
    s.Anfang = m_lagen->Anfang[i];
    s.Stuecklaenge = m_lagen->Laenge[i];
    const double* k = m_k.data() + i * static_cast<std::size_t>(m_je);
    s.K0 = k[0];
    if (m_je > 1) s.K1 = k[1];
    if (m_je > 2) s.K2 = k[2];
    if (m_je > 3) s.K3 = k[3];
    if (m_je > 4) s.K4 = k[4];
    if (m_je > 5) s.K5 = k[5];
    return s;
}

inline int CVerlauf::Benoetigt(const CVerlaufsstueck& stueck)
{
    const double k[kAlle] = {stueck.K0, stueck.K1, stueck.K2, stueck.K3, stueck.K4, stueck.K5};
    int je = kAlle;
    while (je > 1 && std::bit_cast<std::uint64_t>(k[je - 1]) == 0) --je;
    return je;
}

inline void CVerlauf::KoeffizientenAnhaengen(const CVerlaufsstueck& stueck)
{
    const int je = Benoetigt(stueck);
    if (je > m_je) Erweitern(je);
    const double k[kAlle] = {stueck.K0, stueck.K1, stueck.K2, stueck.K3, stueck.K4, stueck.K5};
    for (int j = 0; j < m_je; ++j) m_k.push_back(k[j]);
}

// Builds three curves whose pieces lie on the same places (the shear force, bending moment
// and deflection of one load group), piece by piece from the left, for a caller that knows
// how many pieces come and how many coefficients each curve's pieces use.
class CVerlaufsbau {
public:
    // Room for as many pieces, each curve keeping je[c] coefficients per piece (2 to 6): a
    // piece's coefficients beyond those must be +0.0.
    CVerlaufsbau(std::size_t stuecke, const std::array<int, 3>& je);
    // One piece of each curve; all three have the Anfang and Stuecklaenge of the first.
    void Anhaengen(const CVerlaufsstueck& a, const CVerlaufsstueck& b, const CVerlaufsstueck& c);
    // The curves of the pieces given, in the order of Anhaengen's arguments.
    void Uebergeben(CVerlauf& a, CVerlauf& b, CVerlauf& c);

private:
    static void Schreiben(CVerlauf& kurve, const CVerlaufsstueck& stueck);

    std::array<CVerlauf, 3> m_kurven;
};

inline void CVerlaufsbau::Schreiben(CVerlauf& kurve, const CVerlaufsstueck& stueck)
{
    assert(CVerlauf::Benoetigt(stueck) <= kurve.m_je);
    std::vector<double>& k = kurve.m_k;
    k.push_back(stueck.K0);
    k.push_back(stueck.K1);
    if (kurve.m_je > 2) k.push_back(stueck.K2);
    if (kurve.m_je > 3) k.push_back(stueck.K3);
    if (kurve.m_je > 4) k.push_back(stueck.K4);
    if (kurve.m_je > 5) k.push_back(stueck.K5);
}

inline void CVerlaufsbau::Anhaengen(const CVerlaufsstueck& a, const CVerlaufsstueck& b, const CVerlaufsstueck& c)
{
    CStueckLagen& lagen = *m_kurven[0].m_lagen;
    lagen.Anfang.push_back(a.Anfang);
    lagen.Laenge.push_back(a.Stuecklaenge);
    Schreiben(m_kurven[0], a);
    Schreiben(m_kurven[1], b);
    Schreiben(m_kurven[2], c);
}

}  // namespace stavon
