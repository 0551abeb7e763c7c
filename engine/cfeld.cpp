#include "cfeld.h"

#include <cmath>

#include "cstuetzung.h"
#include "ctraeger.h"
#include "toleranz.h"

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

CFeld::CFeld(CTraeger& traeger, CStuetzung* links, CStuetzung* rechts)
    : Traeger(traeger), RechteStuetzung(rechts), LinkeStuetzung(links)
{
}

void CFeld::Uebertragen()
{
    double a = LinkeStuetzung->Position;
    const double b = RechteStuetzung->Position;
    // Point loads at a support after the first have acted in the span to its left, at its end.
    const bool ersteStuetzung = Traeger.Stuetzungen.Erster && Traeger.Stuetzungen.Erster->Element.Zeiger() == LinkeStuetzung;
    // At a free left end the point loads standing there act on the beam, so the walk may
    // stop there for a zero step; at a bearing they are taken by the bearing, but a couple
    // standing on it acts on the beam.
    int flag = LinkeStuetzung->IstLager() && !(ersteStuetzung && Traeger.MomentAmAnfang()) ? 0 : 1;
    double vorher = ersteStuetzung ? CTraeger::kNoStop : a;
    // While the model solves, the steps are kept for the sweep (CSchrittProtokoll).
    CSchrittProtokoll& protokoll = Traeger.Schritte();
    const bool protokollieren = protokoll.Aktiv();
    if (protokollieren) protokoll.FeldBeginnen(flag);
    while (b > a) {
        const double e = Traeger.Schrittweite(a, b, flag);
        flag = e >= kLageToleranz ? 1 : 0;
        if (e > kLageToleranz) {
            Traeger.FeldUebertragen(e, Unbekanntenanteil);
            Traeger.FeldUebertragen(e, Lastanteil);
        }
        if (protokollieren) {
            // The sweep's sum of the step's terms starts from +0 and stays so where no load
            // acts (a sum of numbers never comes to -0 from +0): then it is not kept, and the
            // sweep adds +0 in its place.
            double summe[4] = {0.0, 0.0, 0.0, 0.0};
            CLastzeiger::Intensitaet intensitaet;
            Traeger.Lastglieder(a, e, Lastanteil, vorher, &intensitaet, summe);
            const bool null = summe[0] == 0.0 && summe[1] == 0.0 && summe[2] == 0.0 && summe[3] == 0.0;
            protokoll.SchrittAnhaengen(e, null ? nullptr : summe, intensitaet.wert, intensitaet.steigung,
                                       intensitaet.veraenderlich);
        } else {
            Traeger.Lastglieder(a, e, Lastanteil, vorher);
        }
        vorher = a;
        const double weiter = a + e;
        // A step too small to move a at this magnitude (or not a number) ends the span
        // instead of repeating forever.
        a = weiter > a || e <= 0.0 ? weiter : b;
        if (std::isnan(a)) break;
    }
    if (protokollieren) protokoll.FeldBeenden(!std::isnan(a));
    Traeger.Lastglieder(a, 0.0, Lastanteil, vorher);
}

void CFeld::Zwischenstuetzung(FixedMatrix<4, 2>& u, CMatrix& r)
{
    const CStuetzung& stuetzung = *RechteStuetzung;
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
    FixedMatrix<2, 1> c, d;
    for (int j = 0; j < 2; ++j) {
        a(0, j) = Unbekanntenanteil(weg.erste, j);
        a(1, j) = Unbekanntenanteil(weg.zweite, j);
        b(0, j) = Unbekanntenanteil(andere.erste, j);
        b(1, j) = Unbekanntenanteil(andere.zweite, j);
    }
    c(0, 0) = Lastanteil(weg.erste, 0);
    c(1, 0) = Lastanteil(weg.zweite, 0);
    d(0, 0) = Lastanteil(andere.erste, 0);
    d(1, 0) = Lastanteil(andere.zweite, 0);
    if (CMatrix::IstSingulaer2x2(a(0, 0), a(0, 1), a(1, 0), a(1, 1))) singular = true;
    a = Invertiere2x2(a);
    const FixedMatrix<2, 2> e = Produkt(b, a);
    FixedMatrix<2, 1> f = Produkt(e, c);
    f.Skaliere(-1.0);
    f += d;
    WegInverse = a;
    WegLastanteil = c;
    WegZeilen = weg;

    FixedMatrix<4, 4> t;
    for (int i = 0; i < 4; ++i) t(i, i) = 1.0;
    t(andere.erste, weg.erste) = e(0, 0);
    t(andere.erste, weg.zweite) = e(0, 1);
    t(andere.zweite, weg.erste) = e(1, 0);
    t(andere.zweite, weg.zweite) = e(1, 1);

    r = CMatrix(4, 1);
    r(andere.erste, 0) = f(0, 0);
    r(andere.zweite, 0) = f(1, 0);
    u = Produkt(t, stuetzung.Unbekannte);
    FederKoppeln(stuetzung, u);
    FederKoppeln(stuetzung, r);
    Unbekanntenanteil = u;
    Lastanteil = r;
}

void CFeld::Endbedingungen(FixedMatrix<2, 1>& x)
{
    const CStuetzung& stuetzung = *RechteStuetzung;
    // A hinge at a free end or on a bearing at the end changes nothing there (the moment is 0
    // already); one on a clamp or a rotational spring counts as a mechanism.
    if (stuetzung.Gelenk && !GelenkMoeglich(stuetzung)) singular = true;
    // At a spring the conditions hold just right of it, outside the beam: its jump first.
    const FixedMatrix<4, 2>* unbekannte = &Unbekanntenanteil;
    const CMatrix* last = &Lastanteil;
    FixedMatrix<4, 2> gekoppelt;
    CMatrix gekoppelteLast;
    if (stuetzung.Typ == CFeder::kTyp) {
        gekoppelt = Unbekanntenanteil;
        gekoppelteLast = Lastanteil;
        FederKoppeln(stuetzung, gekoppelt);
        FederKoppeln(stuetzung, gekoppelteLast);
        unbekannte = &gekoppelt;
        last = &gekoppelteLast;
    }
    const Zeilenpaar j = BekannteZeilen(stuetzung.Unbekannte);
    FixedMatrix<2, 2> g;
    FixedMatrix<2, 1> h;
    for (int k = 0; k < 2; ++k) {
        g(0, k) = (*unbekannte)(j.erste, k);
        g(1, k) = (*unbekannte)(j.zweite, k);
    }
    h(0, 0) = (*last)(j.erste, 0);
    h(1, 0) = (*last)(j.zweite, 0);
    h.Skaliere(-1.0);
    if (CMatrix::IstSingulaer2x2(g(0, 0), g(0, 1), g(1, 0), g(1, 1))) singular = true;
    Loese2x2(g, h, x);
}

void CFeld::Rueckrechnen(FixedMatrix<2, 1>& x)
{
    FixedMatrix<4, 1> z = Produkt(Unbekanntenanteil, x);
    z += FixedMatrix<4, 1>(Lastanteil);

    // The parameters that are forces (moment, shear) are the support's reactions: the jump
    // of that force across it. A hinged support has only the shear jump; a clamp inside the
    // beam has both.
    const Zeilenpaar frei = UnbekannteZeilen(RechteStuetzung->Unbekannte);
    FixedMatrix<4, 1> sprung;
    if (frei.erste >= 2) sprung(frei.erste, 0) = x(0, 0);
    if (frei.zweite >= 2) sprung(frei.zweite, 0) = x(1, 0);
    const CStuetzung& stuetzung = *RechteStuetzung;
    // A spring's jump follows from the deflection and slope, which pass it unchanged.
    if (stuetzung.Typ == CFeder::kTyp) {
        sprung(3, 0) = stuetzung.Federsteifigkeit * z(0, 0);
        sprung(2, 0) = -stuetzung.Drehfedersteifigkeit * z(1, 0);
    }
    // A hinge whose second parameter is the slope just right of it: that parameter is the
    // jump of the slope (the slope just left of it has no parameter of its own).
    if (stuetzung.Gelenk && frei.zweite == 1) sprung(1, 0) = x(1, 0);
    RechteStuetzung->Sprung = sprung;
    RechteStuetzung->Zustand = z;

    FixedMatrix<2, 1> weg;
    weg(0, 0) = z(WegZeilen.erste, 0);
    weg(1, 0) = z(WegZeilen.zweite, 0);
    weg -= WegLastanteil;
    x = Produkt(WegInverse, weg);
}

}  // namespace stavon
