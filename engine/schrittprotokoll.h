#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace stavon {

// The steps of the solver's walk along the beam, kept for the sweep that writes the result
// curves. Both walks take the same steps span by span (the step lengths and the load terms
// depend only on where a step starts, how the walk stood before it and which loads lie
// ahead), so the sweep reads them here instead of asking the load cursor again. The solver
// writes each span's steps in order; the sweep reads them once, in the same order, and the
// memory of what it has read goes back as it goes (to serve the result pieces).
//
// Kept as a stream of 8-byte words, a step only as long as it needs: its length, then the
// sum of its load terms unless it is 0, then the distributed load if a varying load acts on
// it (most steps carry no load at all).
class CSchrittProtokoll {
public:
    // One step: its length e; the load terms that newly act on it, summed from zero in the
    // order in which the walk adds them (the sweep's sum); the distributed load on it, wert +
    // steigung t, when a varying load acts on it (veraenderlich).
    struct Schritt {
        double e = 0.0;
        double summe[4] = {0.0, 0.0, 0.0, 0.0};
        double wert = 0.0;
        double steigung = 0.0;
        bool veraenderlich = false;
    };
    // A span's walk: its flag where it started (whether it stops at a load point right
    // there), whether it reached the span's end, and how many steps it took. (Where it started
    // and the walk's previous stop there follow from the supports: the span's left support,
    // and no stop before the first support.)
    struct Feld {
        int flag = 0;
        bool vollstaendig = false;
        std::size_t schritte = 0;
    };

    CSchrittProtokoll() = default;
    CSchrittProtokoll(const CSchrittProtokoll&) = delete;
    CSchrittProtokoll& operator=(const CSchrittProtokoll&) = delete;
    ~CSchrittProtokoll() { Leeren(); }

    // Forgets everything and starts writing (the solver's walk); ends the writing, before the
    // reading starts.
    void Beginnen();
    void Beenden();
    bool Aktiv() const { return m_aktiv; }

    // Writing: a span begins, its steps follow, and it ends.
    void FeldBeginnen(int flag);
    // With summe null, the sum is 0 (+0 in each of its four numbers).
    void SchrittAnhaengen(double e, const double* summe, double wert, double steigung, bool veraenderlich);
    void FeldBeenden(bool vollstaendig);

    // Reading, in the order written: the next span (false when none is left), then its steps
    // one by one. Ueberspringen passes over the steps of the span just read.
    bool NaechstesFeld(Feld& feld);
    Schritt NaechsterSchritt();
    void Ueberspringen(std::size_t schritte);

    // Forgets everything and gives the memory back.
    void Leeren();

private:
    struct Block;
    // The first word of an entry: what it is and what follows it.
    static constexpr std::uint64_t kKopf = 1;           // a span's head, its count of steps above kZaehler
    static constexpr std::uint64_t kSumme = 2;           // a step with load terms: four words follow e
    static constexpr std::uint64_t kVeraenderlich = 4;   // and wert and steigung after them
    static constexpr std::uint64_t kVollstaendig = 8;    // a head: the walk reached the span's end
    static constexpr std::uint64_t kFlag = 16;           // a head: the walk's flag was 1
    static constexpr std::uint64_t kZaehler = 256;       // a head: one step more

    // Room for an entry of the given length; an entry never runs over the end of a block.
    std::uint64_t* Schreiben(std::size_t worte)
    {
        if (static_cast<std::size_t>(m_schreibenEnde - m_schreiben) < worte) NeuerBlock();
        std::uint64_t* platz = m_schreiben;
        m_schreiben += worte;
        return platz;
    }
    void NeuerBlock();
    // The next word; a block read through goes back at once.
    std::uint64_t Wort()
    {
        if (m_lesen == m_lesenEnde) NaechsterBlock();
        return *m_lesen++;
    }
    double Zahl() { return std::bit_cast<double>(Wort()); }
    void NaechsterBlock();

    Block* m_erster = nullptr;       // the oldest block not yet read through
    Block* m_letzter = nullptr;      // the block written to
    std::uint64_t* m_lesen = nullptr;     // next word to read in m_erster
    std::uint64_t* m_lesenEnde = nullptr;  // end of the words written to m_erster when it was entered
    std::uint64_t* m_kopf = nullptr;  // head of the span being written
    std::uint64_t* m_schreiben = nullptr;      // next word to write in m_letzter
    std::uint64_t* m_schreibenEnde = nullptr;  // end of m_letzter
    std::size_t m_bytes = 0;         // size of the newest block
    bool m_aktiv = false;
};

inline void CSchrittProtokoll::SchrittAnhaengen(double e, const double* summe, double wert, double steigung, bool veraenderlich)
{
    const std::uint64_t art = (summe != nullptr ? kSumme : 0) | (veraenderlich ? kVeraenderlich : 0);
    std::uint64_t* w = Schreiben(2 + (summe != nullptr ? 4 : 0) + (veraenderlich ? 2 : 0));
    *w++ = art;
    *w++ = std::bit_cast<std::uint64_t>(e);
    if (summe != nullptr) {
        for (int i = 0; i < 4; ++i) *w++ = std::bit_cast<std::uint64_t>(summe[i]);
    }
    if (veraenderlich) {
        *w++ = std::bit_cast<std::uint64_t>(wert);
        *w++ = std::bit_cast<std::uint64_t>(steigung);
    }
    if (m_kopf != nullptr) *m_kopf += kZaehler;
}

inline CSchrittProtokoll::Schritt CSchrittProtokoll::NaechsterSchritt()
{
    Schritt s;
    const std::uint64_t art = Wort();
    s.e = Zahl();
    if ((art & kSumme) != 0) {
        for (double& t : s.summe) t = Zahl();
    }
    if ((art & kVeraenderlich) != 0) {
        s.veraenderlich = true;
        s.wert = Zahl();
        s.steigung = Zahl();
    }
    return s;
}

}  // namespace stavon
