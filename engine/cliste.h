#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "blockmemory.h"

namespace stavon {

// The engine's doubly linked list with one iteration cursor (Aktuell). Every node owns its
// element. Inserting makes the new node current; removing the current node makes its
// predecessor current, else its successor.
//
// Nodes come from blocks that the list owns and that grow with it; an element built with one
// of the Anlegen operations lives right beside its node in the same slot, so a long list of
// small records (the result pieces) costs no allocation per entry and is read in one pass
// through memory.
template <typename T>
class CListe {
public:
    // Owning pointer to a node's element: either an element handed in from outside (deleted
    // with the node) or one built in the node's slot (destroyed in place).
    class ElementZeiger {
    public:
        T* Zeiger() const { return reinterpret_cast<T*>(m_wert & ~kAmOrt); }
        T& operator*() const { return *Zeiger(); }
        T* operator->() const { return Zeiger(); }
        explicit operator bool() const { return m_wert != 0; }

    private:
        friend class CListe;
        static constexpr std::uintptr_t kAmOrt = 1;
        bool AmOrt() const { return (m_wert & kAmOrt) != 0; }
        void Setzen(T* element, bool amOrt) { m_wert = reinterpret_cast<std::uintptr_t>(element) | (amOrt ? kAmOrt : 0); }
        std::uintptr_t m_wert = 0;
    };

    struct Knoten {
        Knoten* Naechster = nullptr;   // away from the first node
        Knoten* Vorheriger = nullptr;  // toward the first node
        ElementZeiger Element;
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
        Slot* slot = Uebernehmen(std::move(element));
        if (knoten == nullptr) return Verknuepfen(slot, nullptr, Erster);
        return Verknuepfen(slot, knoten->Vorheriger, knoten);
    }
    Knoten* NachEinfuegen(Knoten* knoten, std::unique_ptr<T> element)
    {
        Slot* slot = Uebernehmen(std::move(element));
        if (knoten == nullptr) return Verknuepfen(slot, m_letzter, nullptr);
        return Verknuepfen(slot, knoten, knoten->Naechster);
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
        Slot* slot = Anlegen<U>(std::forward<Args>(args)...);
        if (knoten == nullptr) return Verknuepfen(slot, m_letzter, nullptr);
        return Verknuepfen(slot, knoten->Vorheriger, knoten);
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
        m_slots.Give(reinterpret_cast<Slot*>(k));
        --m_anzahl;
    }

    // Removes every node, from the first on. Iterative, so that very long lists cannot
    // exhaust the stack. Elements built in the list's storage that need no destructor are
    // not visited at all: their blocks are simply given back.
    void Leeren()
    {
        if (!(std::is_trivially_destructible_v<T> && m_handedIn == 0)) {
            for (Knoten* k = Erster; k != nullptr;) {
                Knoten* naechster = k->Naechster;
                Freigeben(k);
                k = naechster;
            }
        }
        m_slots.GiveAll();
        Erster = nullptr;
        Aktuell = nullptr;
        m_letzter = nullptr;
        m_anzahl = 0;
        m_handedIn = 0;
    }

private:
    // One slot: a node and room for an element built beside it.
    struct Slot {
        Knoten knoten;
        alignas(T) unsigned char element[sizeof(T)];
    };

    // Slots of one size in blocks that grow with the list (see NextBlockSize); freed
    // slots are used again. All blocks go back when the list is emptied or destroyed.
    class SlotStore {
    public:
        SlotStore() = default;
        SlotStore(const SlotStore&) = delete;
        SlotStore& operator=(const SlotStore&) = delete;
        ~SlotStore() { GiveAll(); }

        Slot* Take()
        {
            if (m_free != nullptr) {
                Slot* s = m_free;
                m_free = *reinterpret_cast<Slot**>(s);
                return s;
            }
            if (m_next == m_end) NewBlock();
            return m_next++;
        }
        void Give(Slot* s)
        {
            *reinterpret_cast<Slot**>(s) = m_free;
            m_free = s;
        }
        void GiveAll() noexcept
        {
            while (m_block != nullptr) {
                Block* previous = m_block->previous;
                FreeBlock(m_block, m_block->bytes);
                m_block = previous;
            }
            m_next = m_end = m_free = nullptr;
            m_bytes = 0;
        }

    private:
        // Heads each block; the slots follow it.
        struct Block {
            Block* previous;
            std::size_t bytes;
        };
        static constexpr std::size_t kHead = (sizeof(Block) + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);

        void NewBlock()
        {
            std::size_t bytes = NextBlockSize(m_bytes);
            while (bytes < kHead + sizeof(Slot)) bytes *= 2;
            void* memory = AllocateBlock(bytes);
            auto* block = new (memory) Block{m_block, bytes};
            m_block = block;
            m_bytes = bytes;
            m_next = reinterpret_cast<Slot*>(static_cast<unsigned char*>(memory) + kHead);
            m_end = m_next + (bytes - kHead) / sizeof(Slot);
        }

        Block* m_block = nullptr;  // the newest block; each links to the one before
        std::size_t m_bytes = 0;
        Slot* m_next = nullptr;
        Slot* m_end = nullptr;
        Slot* m_free = nullptr;
    };

    Slot* Uebernehmen(std::unique_ptr<T> element)
    {
        Slot* slot = m_slots.Take();
        new (&slot->knoten) Knoten;
        slot->knoten.Element.Setzen(element.release(), false);
        ++m_handedIn;
        return slot;
    }

    template <typename U, typename... Args>
    Slot* Anlegen(Args&&... args)
    {
        static_assert(sizeof(U) <= sizeof(T) && alignof(U) <= alignof(T), "the slot must hold U");
        static_assert(alignof(T) >= 2, "the element pointer keeps a mark in its lowest bit");
        Slot* slot = m_slots.Take();
        try {
            U* element = new (slot->element) U(std::forward<Args>(args)...);
            new (&slot->knoten) Knoten;
            slot->knoten.Element.Setzen(element, true);
        } catch (...) {
            m_slots.Give(slot);
            throw;
        }
        return slot;
    }

    Knoten* Verknuepfen(Slot* slot, Knoten* vor, Knoten* nach)
    {
        Knoten* k = &slot->knoten;
        k->Vorheriger = vor;
        k->Naechster = nach;
        if (vor) vor->Naechster = k; else Erster = k;
        if (nach) nach->Vorheriger = k; else m_letzter = k;
        ++m_anzahl;
        Aktuell = k;
        return k;
    }

    // Destroys the node's element; the slot itself is the caller's.
    void Freigeben(Knoten* k)
    {
        T* element = k->Element.Zeiger();
        if (k->Element.AmOrt()) {
            element->~T();
        } else {
            delete element;
            --m_handedIn;
        }
        k->~Knoten();
    }

    // Declared before the links so that it outlives every node while the list is destroyed.
    SlotStore m_slots;
    Knoten* m_letzter = nullptr;
    long long m_anzahl = 0;
    long long m_handedIn = 0;  // elements handed in from outside
};

}  // namespace stavon
