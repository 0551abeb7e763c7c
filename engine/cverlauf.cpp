#include "engine/cverlauf.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace stavon {

namespace {

constexpr int kAlleKoeffizienten = 6;

void AlleKoeffizienten(const CVerlaufsstueck& s, double (&k)[kAlleKoeffizienten])
{
    k[0] = s.K0;
    k[1] = s.K1;
    k[2] = s.K2;
    k[3] = s.K3;
    k[4] = s.K4;
    k[5] = s.K5;
}

}  // namespace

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

int CVerlauf::Benoetigt(const CVerlaufsstueck& stueck)
{
    double k[kAlleKoeffizienten];
    AlleKoeffizienten(stueck, k);
    int je = kAlleKoeffizienten;
    while (je > 1 && std::bit_cast<std::uint64_t>(k[je - 1]) == 0) --je;
    return je;
}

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

void CVerlauf::KoeffizientenAnhaengen(const CVerlaufsstueck& stueck)
{
    const int je = Benoetigt(stueck);
    if (je > m_je) Erweitern(je);
    double k[kAlleKoeffizienten];
    AlleKoeffizienten(stueck, k);
    m_k.insert(m_k.end(), k, k + m_je);
}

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
    m_k.reserve(stuecke * static_cast<std::size_t>(kAlleKoeffizienten));
}

void CVerlauf::clear()
{
    m_lagen.reset();
    m_k.clear();
    m_je = 1;
}

CVerlaufsbau::CVerlaufsbau()
{
    const auto lagen = std::make_shared<CStueckLagen>();
    for (CVerlauf& k : m_kurven) k.m_lagen = lagen;
}

void CVerlaufsbau::Reservieren(std::size_t stuecke)
{
    CStueckLagen& lagen = *m_kurven[0].m_lagen;
    lagen.Anfang.reserve(stuecke);
    lagen.Laenge.reserve(stuecke);
    for (CVerlauf& k : m_kurven) k.m_k.reserve(stuecke * static_cast<std::size_t>(kAlleKoeffizienten));
}

void CVerlaufsbau::Anhaengen(const CVerlaufsstueck& a, const CVerlaufsstueck& b, const CVerlaufsstueck& c)
{
    CStueckLagen& lagen = *m_kurven[0].m_lagen;
    lagen.Anfang.push_back(a.Anfang);
    lagen.Laenge.push_back(a.Stuecklaenge);
    m_kurven[0].KoeffizientenAnhaengen(a);
    m_kurven[1].KoeffizientenAnhaengen(b);
    m_kurven[2].KoeffizientenAnhaengen(c);
}

void CVerlaufsbau::Uebergeben(CVerlauf& a, CVerlauf& b, CVerlauf& c)
{
    a = std::move(m_kurven[0]);
    b = std::move(m_kurven[1]);
    c = std::move(m_kurven[2]);
    *this = CVerlaufsbau();
}

}  // namespace stavon
