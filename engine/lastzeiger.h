#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cbelastung.h"

namespace stavon {

// A cursor into the model's position-sorted loads that answers the step length at a
// position a and visits the loads acting on a step from a, while looking only at the loads
// near a and the distributed loads that cover a. A walk along the beam (a never
// decreasing) therefore costs time linear in the number of loads; a step back restarts the
// cursor from the first load. The answers equal those of asking every load in order, and
// the acting loads are visited in that order.
class Lastzeiger {
public:
    // The loads changed (or a load's AufLager flag): start afresh at the next question.
    void Ungueltig() { m_begonnen = false; }

    double Schrittweite(const std::vector<CBelastung>& lasten, double a, double b, int flag);
    // Calls besuchen(index) for every load that acts on the step [a, a + s] and did not act
    // at previousStop, the walk's previous stop (NaN at the walk's first place): a point load
    // that would have acted on a zero step there has acted already.
    template <typename F>
    void Wirkende(const std::vector<CBelastung>& lasten, double a, double s, double previousStop, F besuchen);

private:
    void Vorruecken(const std::vector<CBelastung>& lasten, double a)
    {
        // At the place of the last question (the acting loads follow the step length at one
        // place) nothing is to be done.
        if (!(m_begonnen && a == m_a)) Platzieren(lasten, a);
    }
    void Platzieren(const std::vector<CBelastung>& lasten, double a);
    // End (exclusive) of the loads whose position lies close enough to a to need the general
    // rules: everything from m_naechster with position - a below kNahBereich.
    std::size_t NahEnde(const std::vector<CBelastung>& lasten, double a) const;

    std::vector<std::uint32_t> m_aktiv;  // distributed loads started behind a, in order
    std::size_t m_naechster = 0;         // first load not behind a
    std::size_t m_vorne = 0;             // candidate for the first point ahead of a
    double m_a = 0.0;
    bool m_begonnen = false;
};

// Whether the load acts on the step and did not act on a zero step at the walk's previous
// stop (only a point load can: a distributed load never acts on a zero step).
inline bool WirktNeu(const CBelastung& last, double a, double s, double previousStop)
{
    return last.WirktImSchritt(a, s) && !last.WirktImSchritt(previousStop, 0.0);
}

template <typename F>
void Lastzeiger::Wirkende(const std::vector<CBelastung>& lasten, double a, double s, double previousStop, F besuchen)
{
    if (lasten.empty()) return;
    Vorruecken(lasten, a);
    for (std::uint32_t i : m_aktiv) {
        if (WirktNeu(lasten[i], a, s, previousStop)) besuchen(i);
    }
    const std::size_t nahEnde = NahEnde(lasten, a);
    for (std::size_t i = m_naechster; i < nahEnde; ++i) {
        if (WirktNeu(lasten[i], a, s, previousStop)) besuchen(static_cast<std::uint32_t>(i));
    }
}

}  // namespace stavon
