#pragma once

#include <memory>
#include <utility>

namespace stavon {

// The engine's doubly linked list with one iteration cursor (Aktuell). Every node owns its
// element. Inserting makes the new node current; removing the current node makes its
// predecessor current, else its successor.
template <typename T>
class CListe {
public:
    struct Knoten {
        Knoten* Naechster = nullptr;   // away from the first node
        Knoten* Vorheriger = nullptr;  // toward the first node
        std::unique_ptr<T> Element;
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
    Knoten* VorErstemEinfuegen(std::unique_ptr<T> element) { return Verknuepfen(std::move(element), nullptr, Erster); }
    // Links a new node before the current node (in front of the first if there is none).
    Knoten* VorAktuellemEinfuegen(std::unique_ptr<T> element) { return VorEinfuegen(Aktuell, std::move(element)); }
    // Links a new node after the current node (as the only node of an empty list).
    Knoten* NachAktuellemEinfuegen(std::unique_ptr<T> element) { return NachEinfuegen(Aktuell, std::move(element)); }

    Knoten* VorEinfuegen(Knoten* knoten, std::unique_ptr<T> element)
    {
        if (knoten == nullptr) return Verknuepfen(std::move(element), nullptr, Erster);
        return Verknuepfen(std::move(element), knoten->Vorheriger, knoten);
    }
    Knoten* NachEinfuegen(Knoten* knoten, std::unique_ptr<T> element)
    {
        if (knoten == nullptr) return Verknuepfen(std::move(element), m_letzter, nullptr);
        return Verknuepfen(std::move(element), knoten, knoten->Naechster);
    }
    Knoten* AnhaengenAmEnde(std::unique_ptr<T> element) { return Verknuepfen(std::move(element), m_letzter, nullptr); }

    // Unlinks the current node and destroys its element.
    void AktuellenEntfernen()
    {
        Knoten* k = Aktuell;
        if (k == nullptr) return;
        if (k->Vorheriger) k->Vorheriger->Naechster = k->Naechster; else Erster = k->Naechster;
        if (k->Naechster) k->Naechster->Vorheriger = k->Vorheriger; else m_letzter = k->Vorheriger;
        Aktuell = k->Vorheriger ? k->Vorheriger : k->Naechster;
        delete k;
        --m_anzahl;
    }

    // Removes every node, from the first on. Iterative, so that very long lists cannot
    // exhaust the stack.
    void Leeren()
    {
        while (Erster != nullptr) {
            Knoten* k = Erster;
            Erster = k->Naechster;
            delete k;
        }
        Aktuell = nullptr;
        m_letzter = nullptr;
        m_anzahl = 0;
    }

private:
    Knoten* Verknuepfen(std::unique_ptr<T> element, Knoten* vor, Knoten* nach)
    {
        auto* k = new Knoten;
        k->Element = std::move(element);
        k->Vorheriger = vor;
        k->Naechster = nach;
        if (vor) vor->Naechster = k; else Erster = k;
        if (nach) nach->Vorheriger = k; else m_letzter = k;
        ++m_anzahl;
        Aktuell = k;
        return k;
    }

    Knoten* m_letzter = nullptr;
    long long m_anzahl = 0;
};

}  // namespace stavon
