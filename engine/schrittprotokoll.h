#pragma once

#include <cstddef>

namespace stavon {

// The steps of the solver's walk along the beam, kept for the sweep that writes the result
// curves. Both walks take the same steps span by span (the step lengths and the load terms
// depend only on where a step starts, how the walk stood before it and which loads lie
// ahead), so the sweep reads them here instead of asking the load cursor again. The solver
// writes each span's steps in order; the sweep reads them once, in the same order, and the
// memory of what it has read goes back as it goes (to serve the result pieces).
class CSchrittProtokoll {
public:
    // One step: from a, of length e; the load terms that newly act on it, summed from zero in
    // the order in which the walk adds them (the sweep's sum); the distributed load on it.
    struct Schritt {
        double a;
        double e;
        double summe[4];
        double wert;
        double steigung;
        bool veraenderlich;
    };
    // A span's walk: where it started, the walk's previous stop there (NaN at the walk's
    // first place) and its flag (whether it stops at a load point right there), whether it
    // reached the span's end, and how many steps it took.
    struct Feld {
        double anfang;
        double vorher;
        int flag;
        bool vollstaendig;
        std::size_t schritte;
    };

    CSchrittProtokoll() = default;
    CSchrittProtokoll(const CSchrittProtokoll&) = delete;
    CSchrittProtokoll& operator=(const CSchrittProtokoll&) = delete;
    ~CSchrittProtokoll() { Leeren(); }

    // Forgets everything and starts writing (the solver's walk) or stops.
    void Beginnen();
    void Beenden() { m_aktiv = false; }
    bool Aktiv() const { return m_aktiv; }

    // Writing: a span begins, its steps follow, and it ends.
    void FeldBeginnen(double anfang, double vorher, int flag);
    void SchrittAnhaengen(const Schritt& schritt);
    void FeldBeenden(bool vollstaendig);

    // Reading, in the order written: the next span (false when none is left), then its steps
    // one by one. Ueberspringen passes over the steps of the span just read.
    bool NaechstesFeld(Feld& feld);
    const Schritt& NaechsterSchritt();
    void Ueberspringen(std::size_t schritte);

    void Leeren();

private:
    // An entry is a span's head or a step; heads are found again to be completed.
    struct Eintrag {
        bool kopf;
        union {
            Feld feld;
            Schritt schritt;
        };
    };
    struct Block;

    Eintrag& Neuer();
    Eintrag& Lesen();

    Block* m_erster = nullptr;   // the oldest block not yet read through
    Block* m_letzter = nullptr;  // the block written to
    std::size_t m_lesen = 0;     // next entry to read in m_erster
    Eintrag* m_kopf = nullptr;   // head of the span being written
    std::size_t m_bytes = 0;     // size of the newest block
    bool m_aktiv = false;
};

}  // namespace stavon
