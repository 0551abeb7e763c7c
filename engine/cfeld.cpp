#include "cfeld.h"

#include <cmath>

#include "cstuetzung.h"

namespace stavon {

namespace {

bool IstUnbekannt(const FixedMatrix<4, 2>& s, int zeile)
{
    return std::fabs(s(zeile, 0)) > 1e-6 || std::fabs(s(zeile, 1)) > 1e-6;
}

Zeilenpaar Zeilen(const FixedMatrix<4, 2>& s, bool unbekannt)
{
    Zeilenpaar paar{-1, -1};
    for (int i = 0; i < 4; ++i) {
        if (IstUnbekannt(s, i) != unbekannt) continue;
        if (paar.erste < 0) paar.erste = i;
        paar.zweite = i;
    }
    if (paar.erste < 0) paar.erste = 0;
    if (paar.zweite < 0) paar.zweite = 0;
    return paar;
}

}  // namespace

bool GelenkMoeglich(const CStuetzung& stuetzung)
{
    if (stuetzung.Typ == CEinspannung::kTyp) return false;
    return stuetzung.Typ != CFeder::kTyp || stuetzung.Drehfedersteifigkeit == 0.0;
}

Zeilenpaar UnbekannteZeilen(const FixedMatrix<4, 2>& unbekannte) { return Zeilen(unbekannte, true); }
Zeilenpaar BekannteZeilen(const FixedMatrix<4, 2>& unbekannte) { return Zeilen(unbekannte, false); }

void CFeld::Zwischenstuetzung(const CStuetzung& stuetzung, FixedMatrix<4, 2>& u, FixedMatrix<4, 1>* r,
                              FixedMatrix<2, 1>* wegLast, std::size_t gruppen)
{
    // Deflection and slope pass a support; at a hinge the moment (0) passes instead of the
    // slope, which may jump.
    Zeilenpaar weg{0, 1};
    Zeilenpaar andere{2, 3};
    if (stuetzung.Gelenk) {
        if (!GelenkMoeglich(stuetzung)) singular = true;
        weg = {0, 2};
        andere = {1, 3};
    }
    FixedMatrix<2, 2> a, b;
    for (int j = 0; j < 2; ++j) {
        a(0, j) = u(weg.erste, j);
        a(1, j) = u(weg.zweite, j);
        b(0, j) = u(andere.erste, j);
        b(1, j) = u(andere.zweite, j);
    }
    if (CMatrix::IstSingulaer2x2(a(0, 0), a(0, 1), a(1, 0), a(1, 1))) singular = true;
    a = Invertiere2x2(a);
    const FixedMatrix<2, 2> e = Produkt(b, a);
    WegInverse = a;
    WegZeilen = weg;

    for (std::size_t g = 0; g < gruppen; ++g) {
        FixedMatrix<2, 1> c, d;
        c(0, 0) = r[g](weg.erste, 0);
        c(1, 0) = r[g](weg.zweite, 0);
        d(0, 0) = r[g](andere.erste, 0);
        d(1, 0) = r[g](andere.zweite, 0);
        FixedMatrix<2, 1> f = Produkt(e, c);
        f.Skaliere(-1.0);
        f += d;
        wegLast[g] = c;
        r[g] = FixedMatrix<4, 1>();
        r[g](andere.erste, 0) = f(0, 0);
        r[g](andere.zweite, 0) = f(1, 0);
        FederKoppeln(stuetzung, r[g]);
    }

    FixedMatrix<4, 4> t;
    for (int i = 0; i < 4; ++i) t(i, i) = 1.0;
    t(andere.erste, weg.erste) = e(0, 0);
    t(andere.erste, weg.zweite) = e(0, 1);
    t(andere.zweite, weg.erste) = e(1, 0);
    t(andere.zweite, weg.zweite) = e(1, 1);
    u = Produkt(t, stuetzung.Unbekannte);
    FederKoppeln(stuetzung, u);
    Unbekanntenanteil = u;
}

void CFeld::Endbedingungen(const CStuetzung& stuetzung, const FixedMatrix<4, 2>& u, const FixedMatrix<4, 1>* r,
                           FixedMatrix<2, 1>* x, std::size_t gruppen)
{
    // A hinge at a free end or on a bearing at the end changes nothing there (the moment is 0
    // already); one on a clamp or a rotational spring counts as a mechanism.
    if (stuetzung.Gelenk && !GelenkMoeglich(stuetzung)) singular = true;
    // At a spring the conditions hold just right of it, outside the beam: its jump first.
    FixedMatrix<4, 2> unbekannte = u;
    FederKoppeln(stuetzung, unbekannte);
    const Zeilenpaar j = BekannteZeilen(stuetzung.Unbekannte);
    FixedMatrix<2, 2> g;
    for (int k = 0; k < 2; ++k) {
        g(0, k) = unbekannte(j.erste, k);
        g(1, k) = unbekannte(j.zweite, k);
    }
    if (CMatrix::IstSingulaer2x2(g(0, 0), g(0, 1), g(1, 0), g(1, 1))) singular = true;
    for (std::size_t gruppe = 0; gruppe < gruppen; ++gruppe) {
        FixedMatrix<4, 1> last = r[gruppe];
        FederKoppeln(stuetzung, last);
        FixedMatrix<2, 1> h;
        h(0, 0) = last(j.erste, 0);
        h(1, 0) = last(j.zweite, 0);
        h.Skaliere(-1.0);
        Loese2x2(g, h, x[gruppe]);
    }
}

void CFeld::Rueckrechnen(const CStuetzung& stuetzung, const FixedMatrix<4, 1>& r, const FixedMatrix<2, 1>& wegLast,
                         FixedMatrix<2, 1>& x, FixedMatrix<4, 1>& sprung, FixedMatrix<4, 1>& zustand) const
{
    FixedMatrix<4, 1> z = Produkt(Unbekanntenanteil, x);
    z += r;

    // The parameters that are forces (moment, shear) are the support's reactions: the jump
    // of that force across it. A hinged support has only the shear jump; a clamp inside the
    // beam has both.
    const Zeilenpaar frei = UnbekannteZeilen(stuetzung.Unbekannte);
    sprung = FixedMatrix<4, 1>();
    if (frei.erste >= 2) sprung(frei.erste, 0) = x(0, 0);
    if (frei.zweite >= 2) sprung(frei.zweite, 0) = x(1, 0);
    // A spring's jump follows from the deflection and slope, which pass it unchanged.
    if (stuetzung.Typ == CFeder::kTyp) {
        sprung(3, 0) = stuetzung.Federsteifigkeit * z(0, 0);
        sprung(2, 0) = -stuetzung.Drehfedersteifigkeit * z(1, 0);
    }
    // A hinge whose second parameter is the slope just right of it: that parameter is the
    // jump of the slope (the slope just left of it has no parameter of its own).
    if (stuetzung.Gelenk && frei.zweite == 1) sprung(1, 0) = x(1, 0);
    zustand = z;

    FixedMatrix<2, 1> weg;
    weg(0, 0) = z(WegZeilen.erste, 0);
    weg(1, 0) = z(WegZeilen.zweite, 0);
    weg -= wegLast;
    x = Produkt(WegInverse, weg);
}

}  // namespace stavon
