#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "modell.h"

namespace stavon {
namespace {

using namespace test;

constexpr double kToleranz = 1e-6;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnendlich = std::numeric_limits<double>::infinity();

// The model's step length and load terms found the literal way: every load of the list is
// asked, in list order, on every call (quadratic over a walk). The cursor must give the same
// answers, bit for bit.
class WoertlicherLauf {
public:
    explicit WoertlicherLauf(CTraeger& t) : m_t(t) {}

    double Schrittweite(double a, double b, int flag)
    {
        double schritt = b - a;
        if (m_t.Lasten().empty()) return schritt;
        for (const CBelastung& last : m_t.Lasten()) {
            const double d = last.AbstandZumNaechstenPunkt(a);
            if (std::fabs(d + 1.0) < kToleranz) continue;  // no further point
            if (d >= schritt) continue;                     // not strictly shorter
            if (d >= kToleranz) {
                schritt = d;
            } else if (d < kToleranz && flag == 1) {
                schritt = 0.0;  // a point at a itself
            }
        }
        return schritt;
    }

    // A load acts when it acts on the step and would not have acted on a zero step at the
    // walk's previous stop.
    void Lastglieder(double a, double s, CMatrix& acc, double vorher)
    {
        for (const CBelastung& last : m_t.Lasten()) {
            if (!last.WirktImSchritt(a, s) || last.WirktImSchritt(vorher, 0.0)) continue;
            // A varying load's terms depend on where the step starts.
            CMatrix v = last.Typ == CVeraenderlicheLast::kTyp ? last.LastvektorAb(a, s) : last.Lastvektor(s);
            v(0, 0) = v(0, 0) / m_t.EI;
            v(1, 0) = v(1, 0) / m_t.EI;
            acc += v;
        }
    }

private:
    CTraeger& m_t;
};

// The model's own answers, through its load cursor.
class Zeigerlauf {
public:
    explicit Zeigerlauf(CTraeger& t) : m_t(t) {}
    double Schrittweite(double a, double b, int flag) { return m_t.Schrittweite(a, b, flag); }
    void Lastglieder(double a, double s, CMatrix& acc, double vorher) { m_t.Lastglieder(a, s, acc, vorher); }

private:
    CTraeger& m_t;
};

// The loads of a model, for a failure message.
std::string Lasten(const CTraeger& t)
{
    std::ostringstream text;
    text.precision(17);
    for (const CBelastung& l : t.Lasten()) {
        const char* art = l.Typ == CPunktLast::kTyp ? "point" : l.Typ == CGleichLast::kTyp ? "uniform" : l.Typ == CPunktMoment::kTyp ? "couple" : "varying";
        text << "\n  " << art << " at " << l.Position << " length " << l.Lastlaenge << " value " << l.Wert
             << (l.Typ == CVeraenderlicheLast::kTyp ? " to " + std::to_string(l.Endwert) : "") << (l.AufLager ? " on a bearing" : "");
    }
    return text.str();
}

// Equal bits, or both not a number.
bool GleicheBits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y) || (std::isnan(x) && std::isnan(y));
}

// A number as text; every value that is not a number reads "nan", whatever its sign bit (as
// GleicheBits counts them equal: the sign of a NaN that arithmetic hands on is not defined).
std::string Zahl(double x)
{
    if (std::isnan(x)) return "nan";
    std::ostringstream text;
    text.precision(17);
    text << x;
    return text.str();
}

// One answer of a walk, as text, so that two walks compare and print as lists of lines.
std::string Zeile(const char* was, double a, double e, const CMatrix& acc)
{
    return std::string(was) + " at " + Zahl(a) + ": step " + Zahl(e) + ", terms " + Zahl(acc(0, 0)) + " " +
           Zahl(acc(1, 0)) + " " + Zahl(acc(2, 0)) + " " + Zahl(acc(3, 0));
}

bool ZeilenGleich(const std::vector<double>& x, const std::vector<double>& y)
{
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!GleicheBits(x[i], y[i])) return false;
    return true;
}

// The numbers of a walk: every step's start, length and the four load terms, in order.
struct Protokoll {
    std::vector<double> zahlen;
    std::vector<std::string> zeilen;
    void Schritt(const char* was, double a, double e, const CMatrix& acc)
    {
        zahlen.insert(zahlen.end(), {a, e, acc(0, 0), acc(1, 0), acc(2, 0), acc(3, 0)});
        zeilen.push_back(Zeile(was, a, e, acc));
    }
};

// The two walks of a solved model: span by span from support to support as the solver goes,
// with the load terms at each span's end, and once over the whole beam as the result sweep
// goes. Bounded in steps, so that a cursor that stalls shows as a difference, not a hang.
template <typename Lauf>
Protokoll Gehen(CTraeger& t, Lauf& lauf)
{
    Protokoll p;
    std::vector<const CStuetzung*> stuetzungen;
    for (const CStuetzung& s : t.Stuetzungen()) stuetzungen.push_back(&s);
    const int kGrenze = 10000;

    for (std::size_t i = 0; i + 1 < stuetzungen.size(); ++i) {
        double a = stuetzungen[i]->Position;
        const double b = stuetzungen[i + 1]->Position;
        // A couple on the first bearing acts on the beam: the walk stops for it.
        int flag = stuetzungen[i]->IstLager() && !(i == 0 && t.MomentAmAnfang()) ? 0 : 1;
        double vorher = i == 0 ? CTraeger::kNoStop : a;
        for (int n = 0; b > a && n < kGrenze; ++n) {
            const double e = lauf.Schrittweite(a, b, flag);
            flag = e >= kToleranz ? 1 : 0;
            CMatrix acc(4, 1);
            lauf.Lastglieder(a, e, acc, vorher);
            p.Schritt("span step", a, e, acc);
            vorher = a;
            const double weiter = a + e;
            a = weiter > a || e <= 0.0 ? weiter : b;
            if (std::isnan(a)) break;
        }
        CMatrix acc(4, 1);
        lauf.Lastglieder(a, 0.0, acc, vorher);
        p.Schritt("span end", a, 0.0, acc);
    }

    double x = 0.0, vorher = CTraeger::kNoStop;
    int flag = 1;
    for (std::size_t i = 0; i < stuetzungen.size(); ++i) {
        const double ziel = stuetzungen[i]->Position;
        for (int n = 0; ziel > x && n < kGrenze; ++n) {
            const double e = lauf.Schrittweite(x, ziel, flag);
            flag = e >= kToleranz ? 1 : 0;
            CMatrix acc(4, 1);
            lauf.Lastglieder(x, e, acc, vorher);
            p.Schritt("sweep step", x, e, acc);
            vorher = x;
            const double weiter = x + e;
            x = weiter > x || e <= 0.0 ? weiter : ziel;
            if (std::isnan(x)) return p;
        }
        if (x < kToleranz) {
            vorher = CTraeger::kNoStop;
        } else if (i + 1 < stuetzungen.size()) {
            vorher = ziel;
        }
    }
    return p;
}

// Hostile models as a file may hold them: positions on, near (closer than the tolerance, at
// it, at twice it) and beyond the ends, supports and other loads, many loads at one place,
// distributed loads of negative, zero, tiny and huge length, infinities and NaN anywhere.
// With alleArten, also springs, hinges, couples and varying loads (drawn only then, so that
// the models without them stay the same).
class Feindlich {
public:
    explicit Feindlich(std::uint32_t saat, bool alleArten = false) : m_zufall(saat), m_alleArten(alleArten) {}

    Balken ZufallsBalken()
    {
        Balken b;
        b.laenge = Wahl<double>({10.0, 10.0, 10.0, 1e-7, 3e5});
        b.ei = Wahl<double>({21000.0, 21000.0, 1.0, 0.0, -5.0, kNaN});
        m_orte = {0.0, b.laenge, Gleichverteilt(0, b.laenge), Gleichverteilt(0, b.laenge), Gleichverteilt(-5, 0),
                  Gleichverteilt(b.laenge, b.laenge + 5)};
        const int stuetzungen = Ganz(0, 5);
        for (int i = 0; i < stuetzungen; ++i) {
            const double x = Ort();
            m_orte.push_back(x);
            b.elemente.push_back(Ganz(0, 3) == 0 ? Einsp(x) : Lager(x));
        }
        if (m_alleArten) {
            for (int i = Ganz(0, 4); i > 0; --i) {
                const double x = Ort();
                m_orte.push_back(x);
                if (Ganz(0, 1) == 0) b.elemente.push_back(Gelenk(x));
                else b.elemente.push_back(Feder(x, Wahl<double>({0.0, 1e3, 5e5}), Wahl<double>({0.0, 2e2, kUnendlich})));
            }
        }
        const int lasten = Ganz(0, 30);
        for (int i = 0; i < lasten; ++i) {
            const double x = Ort();
            if (m_alleArten && Ganz(0, 2) == 0) {
                if (Ganz(0, 1) == 0) b.elemente.push_back(Moment(x, Wert()));
                else b.elemente.push_back(Veraenderlich(x, Wert(), Wert(), Ganz(0, 3) == 0 ? Ort() - x : Laenge()));
            } else if (Ganz(0, 1) == 0) {
                b.elemente.push_back(Punkt(x, Wert()));
            } else {
                const double laenge = Ganz(0, 3) == 0 ? Ort() - x : Laenge();
                b.elemente.push_back(Gleich(x, Wert(), laenge));
            }
            m_orte.push_back(x);
        }
        return b;
    }

private:
    int Ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_zufall); }
    double Gleichverteilt(double von, double bis) { return std::uniform_real_distribution<double>(von, bis)(m_zufall); }
    template <typename T>
    T Wahl(std::initializer_list<T> werte)
    {
        return *(werte.begin() + Ganz(0, static_cast<int>(werte.size()) - 1));
    }

    // A place already used, moved by nothing, by less than the tolerance, by exactly it or
    // twice it, by a little more; or a special number.
    double Ort()
    {
        if (Ganz(0, 30) == 0) return Wahl<double>({kNaN, kUnendlich, -kUnendlich, 1e300, -1e300});
        const double basis = m_orte[static_cast<std::size_t>(Ganz(0, static_cast<int>(m_orte.size()) - 1))];
        const double versatz = Wahl<double>({0.0, 0.0, 1e-12, 1e-9, 3e-7, 7e-7, 9.99999e-7, 1e-6, 1.0000001e-6, 1.5e-6,
                                             2e-6, 2.5e-6, 1e-3, 0.5});
        return basis + (Ganz(0, 1) == 0 ? -versatz : versatz);
    }

    double Laenge()
    {
        return Wahl<double>({-1.0, -2.5, -1e-7, 0.0, 0.0, 5e-7, 1e-6, 1.5e-6, 2.0, 4.0, 1e9, -kUnendlich, kUnendlich, kNaN,
                             -1.0 + 5e-7, -1.0 - 5e-7});
    }

    double Wert()
    {
        if (Ganz(0, 40) == 0) return Wahl<double>({kNaN, kUnendlich, 0.0});
        return Gleichverteilt(-20, 20);
    }

    std::mt19937 m_zufall;
    bool m_alleArten;
    std::vector<double> m_orte;
};

// For thousands of hostile models, the cursor takes exactly the steps of the literal walk and
// adds exactly its load terms, in both walks of the solved model and for questions asked in
// any order (forward, at one place again, backward).
void VergleicheMitDemWoertlichenLauf(std::uint32_t saat, int faelle, bool alleArten)
{
    Feindlich feindlich(saat, alleArten);
    std::mt19937 fragen(saat + 1);
    for (int fall = 0; fall < faelle; ++fall) {
        const Balken b = feindlich.ZufallsBalken();
        auto t = Bauen(b);
        t->Berechnen();  // sets the point loads on bearings and adds the free ends

        WoertlicherLauf woertlich(*t);
        Zeigerlauf zeiger(*t);
        const Protokoll soll = Gehen(*t, woertlich);
        const Protokoll ist = Gehen(*t, zeiger);
        if (!ZeilenGleich(ist.zahlen, soll.zahlen)) {
            std::size_t i = 0;
            while (i < ist.zeilen.size() && i < soll.zeilen.size() && ist.zeilen[i] == soll.zeilen[i]) ++i;
            FAIL() << "model " << fall << " of seed " << saat << ", answer " << i << " of the walk:\n  cursor:  "
                   << (i < ist.zeilen.size() ? ist.zeilen[i] : "(none)") << "\n  literal: "
                   << (i < soll.zeilen.size() ? soll.zeilen[i] : "(none)") << Lasten(*t);
        }

        // Questions in random order at the places of the walk and near them.
        std::vector<double> orte{0.0, t->Laenge};
        for (const CBelastung& l : t->Lasten()) orte.push_back(l.Position);
        for (std::size_t i = 0; i < soll.zahlen.size(); i += 6) orte.push_back(soll.zahlen[i]);
        std::uniform_int_distribution<std::size_t> ortWahl(0, orte.size() - 1);
        for (int frage = 0; frage < 40; ++frage) {
            const double a = orte[ortWahl(fragen)] + std::uniform_real_distribution<double>(-2e-6, 2e-6)(fragen) * (frage % 2);
            const double b2 = orte[ortWahl(fragen)];
            const int flag = static_cast<int>(fragen() % 2);
            const double s = frage % 3 == 0 ? 0.0 : std::uniform_real_distribution<double>(0, 2e-6)(fragen) * (frage % 5);
            const double vorher = frage % 4 == 0 ? CTraeger::kNoStop : orte[ortWahl(fragen)];
            const double e1 = woertlich.Schrittweite(a, b2, flag);
            const double e2 = zeiger.Schrittweite(a, b2, flag);
            ASSERT_TRUE(GleicheBits(e1, e2)) << "model " << fall << ": step from " << a << " to " << b2 << " flag " << flag << ": "
                                        << e2 << " instead of " << e1 << Lasten(*t);
            CMatrix acc1(4, 1), acc2(4, 1);
            woertlich.Lastglieder(a, s, acc1, vorher);
            zeiger.Lastglieder(a, s, acc2, vorher);
            ASSERT_EQ(Zeile("terms", a, s, acc2), Zeile("terms", a, s, acc1)) << "model " << fall << Lasten(*t);
        }
    }
}

TEST(Lastzeiger, GivesExactlyTheLiteralWalkForHostileModels) { VergleicheMitDemWoertlichenLauf(20260707, 3000, false); }

// The same with couples and varying loads among the loads, and hinges and springs among the
// supports (where the walks stop).
TEST(Lastzeiger, GivesExactlyTheLiteralWalkForHostileModelsOfEveryKind)
{
    VergleicheMitDemWoertlichenLauf(20261216, 3000, true);
}

// The fault that showed it: a distributed load of negative length ahead of the walk hid the
// point load behind it from the cursor, so the walk stepped over it.
TEST(Lastzeiger, NegativeLengthAheadHidesNothing)
{
    CTraeger t;
    t.EI = 1.0;
    t.GleichLastEinfuegen(4.0, 1.0, -2.0);
    t.PunktLastEinfuegen(6.0, 1.0);
    EXPECT_EQ(t.Schrittweite(0.0, 10.0, 1), 4.0);
    EXPECT_EQ(t.Schrittweite(3.0, 10.0, 1), 3.0);  // its end (2) lies behind: no point of it ahead
    EXPECT_EQ(t.Schrittweite(4.0, 10.0, 1), 0.0);  // its start announces -2: shorter than the tolerance
    EXPECT_EQ(t.Schrittweite(4.0, 10.0, 0), 2.0);
}

}  // namespace
}  // namespace stavon
