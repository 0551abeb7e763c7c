/*
 * Stores each curve as rows of m_je coefficients beside a block of piece places that several
 * curves can share. Appending first makes the places this curve's own, then widens the rows if a
 * piece needs it. The three-curve builder instead fixes its row widths up front and fills one
 * shared block until the curves are handed over.
 */
#include "engine/cverlauf.h"

#include <algorithm>
#include <utility>

namespace stavon {

CVerlauf::CVerlauf(std::initializer_list<CVerlaufsstueck> stuecke)
{
    reserve(stuecke.size());
    for (const CVerlaufsstueck& s : stuecke) push_back(s);
}

CVerlauf::CVerlauf(const std::vector<CVerlaufsstueck>& stuecke)
{
    reserve(stuecke.size());
    for (const CVerlaufsstueck& s : stuecke) push_back(s);
}

// Needs je > m_je. Going from 2 to 4, the rows a0 a1 b0 b1 become a0 a1 0 0 b0 b1 0 0.
void CVerlauf::Erweitern(int je)
{
    // The pieces whose coefficients are in (their places may be in already).
    const std::size_t n = m_k.size() / static_cast<std::size_t>(m_je);
    std::vector<double> k;
    k.reserve(m_k.capacity() / static_cast<std::size_t>(m_je) * static_cast<std::size_t>(je));
    for (std::size_t i = 0; i < n; ++i) {
        const double* alt = m_k.data() + i * static_cast<std::size_t>(m_je);
        k.insert(k.end(), alt, alt + m_je);
        k.insert(k.end(), static_cast<std::size_t>(je - m_je), 0.0);
    }
    m_k = std::move(k);
    m_je = je;
}

// Cloning places that another curve also holds keeps an append here from lengthening that curve.
CStueckLagen& CVerlauf::EigeneLagen()
{
    if (!m_lagen) m_lagen = std::make_shared<CStueckLagen>();
    else if (m_lagen.use_count() > 1) m_lagen = std::make_shared<CStueckLagen>(*m_lagen);
    return *m_lagen;
}

CVerlauf CVerlauf::Ableitung() const
{
    CVerlauf d;
    d.m_lagen = m_lagen;
    // A row keeps at least one coefficient, so a constant piece yields a stored 0; coefficients 5,
    // 3, 2 yield 3, 4.
    d.m_je = std::max(1, m_je - 1);
    const std::size_t n = size();
    d.m_k.reserve(n * static_cast<std::size_t>(d.m_je));
    for (std::size_t i = 0; i < n; ++i) {
        const double* k = m_k.data() + i * static_cast<std::size_t>(m_je);
        for (int j = 0; j < d.m_je; ++j) {
            const double hoeher = j + 1 < m_je ? k[j + 1] : 0.0;
            d.m_k.push_back(j == 0 ? hoeher : (j + 1.0) * hoeher);
        }
    }
    return d;
}

void CVerlauf::push_back(const CVerlaufsstueck& stueck)
{
    CStueckLagen& lagen = EigeneLagen();
    lagen.Anfang.push_back(stueck.Anfang);
    lagen.Laenge.push_back(stueck.Stuecklaenge);
    KoeffizientenAnhaengen(stueck);
}

void CVerlauf::reserve(std::size_t stuecke)
{
    CStueckLagen& lagen = EigeneLagen();
    lagen.Anfang.reserve(stuecke);
    lagen.Laenge.reserve(stuecke);
    // Room for every coefficient: memory reserved and never written costs no pages.
    m_k.reserve(stuecke * static_cast<std::size_t>(kAlle));
}

void CVerlauf::clear()
{
    // Other curves sharing the places keep them.
    m_lagen.reset();
    m_k.clear();
    m_je = 1;
}

CVerlaufsbau::CVerlaufsbau(std::size_t stuecke, const std::array<int, 3>& je)
{
    const auto lagen = std::make_shared<CStueckLagen>();
    lagen->Anfang.reserve(stuecke);
    lagen->Laenge.reserve(stuecke);
    for (std::size_t c = 0; c < 3; ++c) {
        CVerlauf& k = m_kurven[c];
        k.m_lagen = lagen;
        // Schreiben writes K0 and K1 unconditionally, so a width below 2 would put the rows out of
        // step.
        k.m_je = std::clamp(je[c], 2, CVerlauf::kAlle);
        k.m_k.reserve(stuecke * static_cast<std::size_t>(k.m_je));
    }
}

// The moves leave the builder's curves without places, so Anhaengen must not follow.
void CVerlaufsbau::Uebergeben(CVerlauf& a, CVerlauf& b, CVerlauf& c)
{
    a = std::move(m_kurven[0]);
    b = std::move(m_kurven[1]);
    c = std::move(m_kurven[2]);
}

}  // namespace stavon
