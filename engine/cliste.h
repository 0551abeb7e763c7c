#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace stavon {

// The engine's doubly linked list with one iteration cursor (Aktuell). Every node owns its
// element. Inserting makes the new node current; removing the current node makes its
// predecessor current, else its successor.
//
// Nodes, and elements built in place with Anlegen, come from blocks that the list owns, so
// that long lists of small records (the result pieces) cost no allocation per entry.
template <typename T>
class CListe {
public:
    // Destroys an element: with delete when it came from outside, in place when the list
    // built it in one of its blocks.
    using Loescher = void (*)(T*);
    using ElementZeiger = std::unique_ptr<T, Loescher>;

    struct Knoten {
        Knoten* Naechster = nullptr;   // away from the first node
        Knoten* Vorheriger = nullptr;  // toward the first node
        ElementZeiger Element{nullptr, &LoescheMitDelete};
    };

    CListe() = default;
    CListe(const CListe&) = delete;
    CListe& operator=(const CListe&) = delete;
    ~CListe() { Leeren(); }

    Knoten* Aktuell = nullptr;
    Knoten* Erster = nullptr;

    bool IstLeer() const { return Erster == nullptr; }
    Knoten* Letzter() const { return m_letzter; }
    long long Anzahl() const { return m_anzahl; }

    // Moves the cursor to the first node; returns it (or null).
    Knoten* ZumAnfang() { return Aktuell = Erster; }
    // Moves the cursor to the next node if there is one; returns whether it moved.
    bool Weiter()
    {
        if (Aktuell == nullptr || Aktuell->Naechster == nullptr) return false;
        Aktuell = Aktuell->Naechster;
        return true;
    }

    // Links a new node for the element in front of the first node.
    Knoten* VorErstemEinfuegen(std::unique_ptr<T> element) { return Verknuepfen(Uebernehmen(std::move(element)), nullptr, Erster); }
    // Links a new node before the current node (in front of the first if there is none).
    Knoten* VorAktuellemEinfuegen(std::unique_ptr<T> element) { return VorEinfuegen(Aktuell, std::move(element)); }
    // Links a new node after the current node (as the only node of an empty list).
    Knoten* NachAktuellemEinfuegen(std::unique_ptr<T> element) { return NachEinfuegen(Aktuell, std::move(element)); }

    Knoten* VorEinfuegen(Knoten* knoten, std::unique_ptr<T> element)
    {
        if (knoten == nullptr) return Verknuepfen(Uebernehmen(std::move(element)), nullptr, Erster);
        return Verknuepfen(Uebernehmen(std::move(element)), knoten->Vorheriger, knoten);
    }
    Knoten* NachEinfuegen(Knoten* knoten, std::unique_ptr<T> element)
    {
        if (knoten == nullptr) return Verknuepfen(Uebernehmen(std::move(element)), m_letzter, nullptr);
        return Verknuepfen(Uebernehmen(std::move(element)), knoten, knoten->Naechster);
    }
    Knoten* AnhaengenAmEnde(std::unique_ptr<T> element) { return Verknuepfen(Uebernehmen(std::move(element)), m_letzter, nullptr); }

    // Builds an element in the list's own storage and links it in front of the first node.
    template <typename... Args>
    Knoten* VorErstemAnlegen(Args&&... args)
    {
        return Verknuepfen(Anlegen<T>(std::forward<Args>(args)...), nullptr, Erster);
    }

    // Builds an element of type U (T itself or a class derived from T that adds no data) in
    // the list's own storage and links it before knoten, or at the end when knoten is null.
    template <typename U, typename... Args>
    Knoten* VorEinfuegenAngelegt(Knoten* knoten, Args&&... args)
    {
        ElementZeiger element = Anlegen<U>(std::forward<Args>(args)...);
        if (knoten == nullptr) return Verknuepfen(std::move(element), m_letzter, nullptr);
        return Verknuepfen(std::move(element), knoten->Vorheriger, knoten);
    }

    // Unlinks the current node and destroys its element.
    void AktuellenEntfernen()
    {
        Knoten* k = Aktuell;
        if (k == nullptr) return;
        if (k->Vorheriger) k->Vorheriger->Naechster = k->Naechster; else Erster = k->Naechster;
        if (k->Naechster) k->Naechster->Vorheriger = k->Vorheriger; else m_letzter = k->Vorheriger;
        Aktuell = k->Vorheriger ? k->Vorheriger : k->Naechster;
        Freigeben(k);
        --m_anzahl;
    }

    // Removes every node, from the first on. Iterative, so that very long lists cannot
    // exhaust the stack.
    void Leeren()
    {
        while (Erster != nullptr) {
            Knoten* k = Erster;
            Erster = k->Naechster;
            Freigeben(k);
        }
        Aktuell = nullptr;
        m_letzter = nullptr;
        m_anzahl = 0;
    }

private:
    static void LoescheMitDelete(T* t) { delete t; }
    static void ZerstoereAmOrt(T* t) { t->~T(); }

    static ElementZeiger Uebernehmen(std::unique_ptr<T> element) { return ElementZeiger(element.release(), &LoescheMitDelete); }

    template <typename U, typename... Args>
    ElementZeiger Anlegen(Args&&... args)
    {
        static_assert(sizeof(U) <= sizeof(T) && alignof(U) <= alignof(T), "the slot must hold U");
        void* speicher = m_elemente.Holen();
        try {
            return ElementZeiger(new (speicher) U(std::forward<Args>(args)...), &ZerstoereAmOrt);
        } catch (...) {
            m_elemente.Zurueck(speicher);
            throw;
        }
    }

    // Fixed-size slots carved from blocks; freed slots are reused. Blocks of a destroyed list
    // go to a small per-thread reserve for the next list of the same slot size, so that an
    // analysis repeated on every repaint reuses memory that is already mapped instead of
    // touching fresh pages each time.
    template <std::size_t Groesse, std::size_t Ausrichtung>
    class Vorrat {
        union Slot {
            Slot* naechster;
            alignas(Ausrichtung) unsigned char daten[Groesse];
        };
        static constexpr std::size_t kBlockGroesse = 4096;  // slots per block
        // The reserve keeps at most this much memory per slot size, so that one huge beam does
        // not leave the program holding its memory for good.
        static constexpr std::size_t kReserveBytes = std::size_t{64} << 20;
        static constexpr std::size_t kReserveBloecke = std::max<std::size_t>(1, kReserveBytes / (kBlockGroesse * sizeof(Slot)));
        using Block = std::unique_ptr<Slot[]>;

        static std::vector<Block>& Reserve()
        {
            thread_local std::vector<Block> reserve;
            return reserve;
        }

    public:
        Vorrat() = default;
        Vorrat(const Vorrat&) = delete;
        Vorrat& operator=(const Vorrat&) = delete;
        ~Vorrat()
        {
            std::vector<Block>& reserve = Reserve();
            for (Block& b : m_bloecke) {
                if (reserve.size() >= kReserveBloecke) break;
                reserve.push_back(std::move(b));
            }
        }

        void* Holen()
        {
            if (m_frei != nullptr) {
                Slot* s = m_frei;
                m_frei = s->naechster;
                return s;
            }
            if (m_bloecke.empty() || m_belegt == kBlockGroesse) {
                std::vector<Block>& reserve = Reserve();
                if (!reserve.empty()) {
                    m_bloecke.push_back(std::move(reserve.back()));
                    reserve.pop_back();
                } else {
                    m_bloecke.emplace_back(new Slot[kBlockGroesse]);
                }
                m_belegt = 0;
            }
            return &m_bloecke.back()[m_belegt++];
        }
        void Zurueck(void* p)
        {
            auto* s = static_cast<Slot*>(p);
            s->naechster = m_frei;
            m_frei = s;
        }

    private:
        std::vector<Block> m_bloecke;
        std::size_t m_belegt = 0;
        Slot* m_frei = nullptr;
    };

    Knoten* Verknuepfen(ElementZeiger element, Knoten* vor, Knoten* nach)
    {
        auto* k = new (m_knoten.Holen()) Knoten;
        k->Element = std::move(element);
        k->Vorheriger = vor;
        k->Naechster = nach;
        if (vor) vor->Naechster = k; else Erster = k;
        if (nach) nach->Vorheriger = k; else m_letzter = k;
        ++m_anzahl;
        Aktuell = k;
        return k;
    }

    void Freigeben(Knoten* k)
    {
        T* element = k->Element.get();
        const bool amOrt = k->Element.get_deleter() == &ZerstoereAmOrt;
        k->~Knoten();
        if (amOrt && element != nullptr) m_elemente.Zurueck(element);
        m_knoten.Zurueck(k);
    }

    // Declared before the links so that they outlive every node while the list is destroyed.
    Vorrat<sizeof(Knoten), alignof(Knoten)> m_knoten;
    Vorrat<sizeof(T), alignof(T)> m_elemente;
    Knoten* m_letzter = nullptr;
    long long m_anzahl = 0;
};

}  // namespace stavon
