#include "schrittprotokoll.h"

#include <new>

#include "blockmemory.h"

namespace stavon {

// Heads each block; the entries follow it.
struct CSchrittProtokoll::Block {
    Block* naechster;
    std::size_t bytes;
    std::size_t anzahl;
    static constexpr std::size_t kKopf = (sizeof(Block*) + 2 * sizeof(std::size_t) + alignof(Eintrag) - 1) / alignof(Eintrag) * alignof(Eintrag);
    std::size_t Kapazitaet() const { return (bytes - kKopf) / sizeof(Eintrag); }
    Eintrag& Bei(std::size_t i) { return reinterpret_cast<Eintrag*>(reinterpret_cast<unsigned char*>(this) + kKopf)[i]; }
};

void CSchrittProtokoll::Beginnen()
{
    Leeren();
    m_aktiv = true;
}

void CSchrittProtokoll::Leeren()
{
    while (m_erster != nullptr) {
        Block* naechster = m_erster->naechster;
        FreeBlock(m_erster, m_erster->bytes);
        m_erster = naechster;
    }
    m_letzter = nullptr;
    m_lesen = 0;
    m_kopf = nullptr;
    m_bytes = 0;
    m_aktiv = false;
}

CSchrittProtokoll::Eintrag& CSchrittProtokoll::Neuer()
{
    if (m_letzter == nullptr || m_letzter->anzahl == m_letzter->Kapazitaet()) {
        m_bytes = NextBlockSize(m_bytes);
        auto* block = new (AllocateBlock(m_bytes)) Block{nullptr, m_bytes, 0};
        if (m_letzter != nullptr) m_letzter->naechster = block;
        else m_erster = block;
        m_letzter = block;
    }
    return *new (&m_letzter->Bei(m_letzter->anzahl++)) Eintrag;
}

void CSchrittProtokoll::FeldBeginnen(double anfang, double vorher, int flag)
{
    Eintrag& e = Neuer();
    e.kopf = true;
    e.feld = Feld{anfang, vorher, flag, false, 0};
    m_kopf = &e;
}

void CSchrittProtokoll::SchrittAnhaengen(const Schritt& schritt)
{
    Eintrag& e = Neuer();
    e.kopf = false;
    e.schritt = schritt;
    if (m_kopf != nullptr) ++m_kopf->feld.schritte;
}

void CSchrittProtokoll::FeldBeenden(bool vollstaendig)
{
    if (m_kopf != nullptr) m_kopf->feld.vollstaendig = vollstaendig;
    m_kopf = nullptr;
}

// The next entry; a block read through goes back at once.
CSchrittProtokoll::Eintrag& CSchrittProtokoll::Lesen()
{
    while (m_lesen == m_erster->anzahl && m_erster != m_letzter) {
        Block* naechster = m_erster->naechster;
        FreeBlock(m_erster, m_erster->bytes);
        m_erster = naechster;
        m_lesen = 0;
    }
    return m_erster->Bei(m_lesen++);
}

bool CSchrittProtokoll::NaechstesFeld(Feld& feld)
{
    if (m_erster == nullptr) return false;
    if (m_erster == m_letzter && m_lesen == m_erster->anzahl) return false;
    const Eintrag& e = Lesen();
    if (!e.kopf) return false;  // steps not read before: the reader lost its place
    feld = e.feld;
    return true;
}

const CSchrittProtokoll::Schritt& CSchrittProtokoll::NaechsterSchritt() { return Lesen().schritt; }

void CSchrittProtokoll::Ueberspringen(std::size_t schritte)
{
    for (std::size_t i = 0; i < schritte; ++i) Lesen();
}

}  // namespace stavon
