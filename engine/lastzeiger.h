#pragma once

#include <cstddef>
#include <vector>

#include "cbelastung.h"
#include "cliste.h"
#include "cmatrix.h"

namespace stavon {

// A cursor into the position-sorted load list that answers the step length and the load
// terms at a position a while visiting only the loads near a and the distributed loads that
// cover a. A walk along the beam (a never decreasing) therefore costs time linear in the
// number of loads; a step back restarts the cursor from the first load. The answers equal
// those of visiting every load in list order, with the load terms added in list order.
class CLastzeiger {
public:
    // The distributed load on a step, wert + steigung * t (kN/m, t in m from the step's
    // start), summed over the loads that act on it; veraenderlich when a linearly varying
    // load is among them.
    struct Intensitaet {
        double wert = 0.0;
        double steigung = 0.0;
        bool veraenderlich = false;
    };

    // The load list or a load's AufLager flag changed: rebuild before the next question.
    void Ungueltig() { m_gueltig = false; }

    double Schrittweite(const CListe<CBelastung>& lasten, double a, double b, int flag);
    // Adds to acc the load terms of the loads that act on the step [a, a + s] and did not act
    // at previousStop, the previous stop of the walk (CTraeger::Lastglieder). With
    // intensitaet, also sums the distributed load on the step; with summe (four numbers),
    // also adds the terms there, as they are added to acc.
    void Lastglieder(const CListe<CBelastung>& lasten, double a, double s, double previousStop, double ei, CMatrix& acc,
                     Intensitaet* intensitaet = nullptr, double* summe = nullptr);

private:
    // Places the cursor at a; at the place of the last question (the load terms follow the
    // step length at one place) nothing is to be done.
    void Vorruecken(const CListe<CBelastung>& lasten, double a)
    {
        if (!(m_gueltig && m_begonnen && a == m_a)) Platzieren(lasten, a);
    }
    void Platzieren(const CListe<CBelastung>& lasten, double a);
    // End (exclusive) of the loads whose position lies close enough to a to need the general
    // rules: everything from m_naechster with position - a below kNahBereich.
    std::size_t NahEnde(double a) const;

    std::vector<CBelastung*> m_lasten;  // list order, which is ascending position
    std::vector<CBelastung*> m_aktiv;   // distributed loads started behind a, list order
    std::size_t m_naechster = 0;        // first load not behind a
    std::size_t m_vorne = 0;            // candidate for the first point ahead of a
    double m_a = 0.0;
    bool m_gueltig = false;
    bool m_begonnen = false;
};

}  // namespace stavon
