#include "schrittprotokoll.h"

#include <new>

#include "blockmemory.h"

namespace stavon {

// Heads each block; the words follow it.
struct CSchrittProtokoll::Block {
    Block* naechster;
    std::size_t bytes;
    std::size_t anzahl;  // words written, set when the writing moves on or ends
    static constexpr std::size_t kKopfBytes = 3 * sizeof(std::size_t);
    std::size_t Kapazitaet() const { return (bytes - kKopfBytes) / sizeof(std::uint64_t); }
    std::uint64_t* Worte() { return reinterpret_cast<std::uint64_t*>(reinterpret_cast<unsigned char*>(this) + kKopfBytes); }
};

void CSchrittProtokoll::Beginnen()
{
    Leeren();
    m_aktiv = true;
}

void CSchrittProtokoll::Beenden()
{
    if (m_letzter != nullptr) m_letzter->anzahl = static_cast<std::size_t>(m_schreiben - m_letzter->Worte());
    m_aktiv = false;
}

void CSchrittProtokoll::Leeren()
{
    while (m_erster != nullptr) {
        Block* naechster = m_erster->naechster;
        FreeBlock(m_erster, m_erster->bytes);
        m_erster = naechster;
    }
    m_letzter = nullptr;
    m_lesen = nullptr;
    m_lesenEnde = nullptr;
    m_schreiben = nullptr;
    m_schreibenEnde = nullptr;
    m_kopf = nullptr;
    m_bytes = 0;
    m_aktiv = false;
}

// A new block to write to; the one before keeps the words written to it.
void CSchrittProtokoll::NeuerBlock()
{
    if (m_letzter != nullptr) m_letzter->anzahl = static_cast<std::size_t>(m_schreiben - m_letzter->Worte());
    m_bytes = NextBlockSize(m_bytes);
    auto* block = new (AllocateBlock(m_bytes)) Block{nullptr, m_bytes, 0};
    if (m_letzter != nullptr) m_letzter->naechster = block;
    else m_erster = block;
    m_letzter = block;
    m_schreiben = block->Worte();
    m_schreibenEnde = m_schreiben + block->Kapazitaet();
}

void CSchrittProtokoll::FeldBeginnen(int flag)
{
    std::uint64_t* w = Schreiben(1);
    *w = kKopf | (flag != 0 ? kFlag : 0);
    m_kopf = w;
}

void CSchrittProtokoll::FeldBeenden(bool vollstaendig)
{
    if (m_kopf != nullptr && vollstaendig) m_kopf[0] |= kVollstaendig;
    m_kopf = nullptr;
}

// Moves the reading to the next block with words, giving back the one read through; the
// first read enters the first block.
void CSchrittProtokoll::NaechsterBlock()
{
    if (m_lesen != nullptr) {
        Block* naechster = m_erster->naechster;
        FreeBlock(m_erster, m_erster->bytes);
        m_erster = naechster;
        if (m_erster == nullptr) m_letzter = nullptr;
    }
    m_lesen = m_erster->Worte();
    m_lesenEnde = m_lesen + m_erster->anzahl;
}

bool CSchrittProtokoll::NaechstesFeld(Feld& feld)
{
    // Nothing left: no block, or the last block read through.
    if (m_erster == nullptr) return false;
    if (m_lesen == m_lesenEnde && m_erster == m_letzter && m_lesen != nullptr) return false;
    const std::uint64_t art = Wort();
    if ((art & kKopf) == 0) return false;  // steps left unread: the reader lost its place
    feld.flag = (art & kFlag) != 0 ? 1 : 0;
    feld.vollstaendig = (art & kVollstaendig) != 0;
    feld.schritte = static_cast<std::size_t>(art / kZaehler);
    return true;
}

void CSchrittProtokoll::Ueberspringen(std::size_t schritte)
{
    for (std::size_t i = 0; i < schritte; ++i) NaechsterSchritt();
}

}  // namespace stavon
