/*
 * Checks the order of a CListe's nodes and where its cursor, Aktuell, stands after insertions and
 * removals. Each test builds its own list, and since calls work relative to the cursor, their
 * order decides the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/cliste.h"

namespace stavon {
namespace {

// Follows Naechster from Erster without touching Aktuell, so the cursor can still be checked
// afterwards; an empty list gives an empty vector.
std::vector<int> Inhalt(const CListe<int>& liste)
{
    std::vector<int> v;
    for (auto* k = liste.Erster; k; k = k->Naechster) v.push_back(*k->Element);
    return v;
}

TEST(CListe, InsertingMakesTheNewNodeCurrent)
{
    CListe<int> liste;
    liste.NachAktuellemEinfuegen(std::make_unique<int>(2));  // empty list: the only node
    liste.VorAktuellemEinfuegen(std::make_unique<int>(1));
    EXPECT_EQ(*liste.Aktuell->Element, 1);
    // Steps from 1 to 2, so that 4 goes in behind 2; 4 is then current, which puts 3 between them.
    liste.Weiter();
    liste.NachAktuellemEinfuegen(std::make_unique<int>(4));
    liste.VorAktuellemEinfuegen(std::make_unique<int>(3));
    liste.VorErstemEinfuegen(std::make_unique<int>(0));
    liste.VorErstemAnlegen(-1);
    EXPECT_EQ(Inhalt(liste), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(*liste.Aktuell->Element, -1);
    EXPECT_EQ(*liste.Letzter()->Element, 4);
    EXPECT_EQ(liste.Anzahl(), 6);
}

TEST(CListe, RemovingTheCurrentNodeMovesTheCursorBackElseForward)
{
    CListe<int> liste;
    for (int i = 1; i <= 3; ++i) liste.AnhaengenAmEnde(std::make_unique<int>(i));
    liste.ZumAnfang();
    liste.Weiter();  // on 2
    liste.AktuellenEntfernen();
    EXPECT_EQ(*liste.Aktuell->Element, 1);  // the predecessor
    liste.AktuellenEntfernen();
    EXPECT_EQ(*liste.Aktuell->Element, 3);  // no predecessor: the successor, now the first
    EXPECT_EQ(liste.Erster, liste.Aktuell);
    // 3 is the last node, with no neighbour to move to, so the cursor becomes null.
    liste.AktuellenEntfernen();
    EXPECT_EQ(liste.Aktuell, nullptr);
    EXPECT_TRUE(liste.IstLeer());

    // Slots of removed elements are used again, and clearing leaves an empty list.
    for (int i = 0; i < 10000; ++i) liste.VorErstemAnlegen(i);
    liste.Leeren();
    EXPECT_TRUE(liste.IstLeer());
    EXPECT_EQ(liste.Anzahl(), 0);
}

}  // namespace
}  // namespace stavon
