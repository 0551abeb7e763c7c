#pragma once

#include <memory>
#include <vector>

#include "engine/ctraeger.h"

namespace stavon::test {

// A beam described as data, built into a fresh model in the order given. wert is the load's
// value (the start value of a varying load, the couple of a point moment, the stiffness k of
// a spring), wert2 the end value of a varying load or the rotational stiffness of a spring.
struct Element {
    enum Art { Einspannung, Auflager, Punkt, Gleich, Veraenderlich, Moment, Gelenk, Feder } art;
    double x;
    double wert = 0.0;
    double laenge = 0.0;
    double wert2 = 0.0;
};

struct Balken {
    double laenge = 10.0;
    double ei = 21000.0;
    std::vector<Element> elemente;
};

inline std::unique_ptr<CTraeger> Bauen(const Balken& b)
{
    auto t = std::make_unique<CTraeger>();
    t->Laenge = b.laenge;
    t->EI = b.ei;
    for (const Element& e : b.elemente) {
        switch (e.art) {
        case Element::Einspannung: t->EinspannungEinfuegen(e.x); break;
        case Element::Auflager: t->AuflagerEinfuegen(e.x); break;
        case Element::Punkt: t->PunktLastEinfuegen(e.x, e.wert); break;
        case Element::Gleich: t->GleichLastEinfuegen(e.x, e.wert, e.laenge); break;
        case Element::Veraenderlich: t->VeraenderlicheLastEinfuegen(e.x, e.wert, e.wert2, e.laenge); break;
        case Element::Moment: t->PunktMomentEinfuegen(e.x, e.wert); break;
        case Element::Gelenk: t->GelenkEinfuegen(e.x); break;
        case Element::Feder: t->FederEinfuegen(e.x, e.wert, e.wert2); break;
        }
    }
    return t;
}

inline std::unique_ptr<CTraeger> Berechnet(const Balken& b)
{
    auto t = Bauen(b);
    t->Berechnen();
    return t;
}

// The pieces of a result curve from the left end to the right end.
inline std::vector<CVerlaufsstueck> VonLinks(const CVerlauf& kurve)
{
    return {kurve.begin(), kurve.end()};
}

// Value of a curve at x: the piece that starts at or before x and covers it (at a boundary,
// the piece that starts there).
inline double WertBei(const std::vector<CVerlaufsstueck>& stuecke, double x)
{
    const CVerlaufsstueck* treffer = nullptr;
    for (const auto& s : stuecke) {
        if (s.Anfang <= x + 1e-12) treffer = &s;
    }
    if (!treffer) return 0.0;
    return treffer->Wert(x - treffer->Anfang);
}

inline Element Einsp(double x) { return {Element::Einspannung, x}; }
inline Element Lager(double x) { return {Element::Auflager, x}; }
inline Element Punkt(double x, double p) { return {Element::Punkt, x, p}; }
inline Element Gleich(double x, double q, double l) { return {Element::Gleich, x, q, l}; }
inline Element Veraenderlich(double x, double q1, double q2, double l) { return {Element::Veraenderlich, x, q1, l, q2}; }
inline Element Moment(double x, double m) { return {Element::Moment, x, m}; }
inline Element Gelenk(double x) { return {Element::Gelenk, x}; }
inline Element Feder(double x, double k, double kphi) { return {Element::Feder, x, k, 0.0, kphi}; }

}  // namespace stavon::test
