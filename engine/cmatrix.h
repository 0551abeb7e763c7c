#pragma once

#include <cstdint>

namespace stavon {

// One dense row-major matrix of doubles. Element (r, c) is Werte[r * Spalten + c]. Matrices
// of up to four elements (the 4x1 vectors that loads hand out and that the walk along the
// beam adds up, and the 2x2 and 2x1 matrices of the end conditions) keep their elements
// inside the record; larger ones allocate. A record without elements (Werte null) is the
// empty matrix of a default-constructed handle.
class CMatrixDaten {
public:
    CMatrixDaten() = default;
    CMatrixDaten(int zeilen, int spalten) { Anlegen(zeilen, spalten); }
    CMatrixDaten(const CMatrixDaten& other) { Uebernehmen(other); }
    CMatrixDaten(CMatrixDaten&& other) noexcept { Uebernehmen(static_cast<CMatrixDaten&&>(other)); }
    CMatrixDaten& operator=(const CMatrixDaten& other)
    {
        if (Werte == m_innen && other.Werte == other.m_innen) {
            // Both keep their elements inside: copy them over.
            Zeilen = other.Zeilen;
            Spalten = other.Spalten;
            for (int i = 0; i < kInnen; ++i) m_innen[i] = other.m_innen[i];
            return *this;
        }
        return Zuweisen(other);
    }
    CMatrixDaten& operator=(CMatrixDaten&& other) noexcept;
    ~CMatrixDaten() { Freigeben(); }

    std::int32_t Zeilen = 0;
    std::int32_t Spalten = 0;
    double* Werte = nullptr;

    static constexpr int kInnen = 4;

private:
    int Anzahl() const { return Zeilen * Spalten; }
    bool Aussen() const { return Werte != nullptr && Werte != m_innen; }
    // A zero matrix of the shape.
    void Anlegen(int zeilen, int spalten)
    {
        if (zeilen >= 0 && spalten >= 0 && zeilen * static_cast<long long>(spalten) <= kInnen) {
            Zeilen = zeilen;
            Spalten = spalten;
            Werte = m_innen;
            for (double& w : m_innen) w = 0.0;
            return;
        }
        AnlegenAussen(zeilen, spalten, true);
    }
    void AnlegenAussen(int zeilen, int spalten, bool nullen);
    CMatrixDaten& Zuweisen(const CMatrixDaten& other);
    // A record that keeps its elements inside has all kInnen places set, so that it is
    // copied in one piece.
    void Uebernehmen(const CMatrixDaten& other)
    {
        if (other.Werte == other.m_innen) {
            Zeilen = other.Zeilen;
            Spalten = other.Spalten;
            Werte = m_innen;
            for (int i = 0; i < kInnen; ++i) m_innen[i] = other.m_innen[i];
        } else if (other.Werte != nullptr) {
            AnlegenAussen(other.Zeilen, other.Spalten, false);
            const int n = Anzahl();
            for (int i = 0; i < n; ++i) Werte[i] = other.Werte[i];
        }
    }
    void Uebernehmen(CMatrixDaten&& other) noexcept
    {
        Zeilen = other.Zeilen;
        Spalten = other.Spalten;
        if (other.Werte == other.m_innen) {
            Werte = m_innen;
            for (int i = 0; i < kInnen; ++i) m_innen[i] = other.m_innen[i];
        } else {
            Werte = other.Werte;
        }
        other.Werte = nullptr;
        other.Zeilen = 0;
        other.Spalten = 0;
    }
    void Freigeben() noexcept
    {
        if (Aussen()) delete[] Werte;
        Werte = nullptr;
    }

    double m_innen[kInnen];
};

// Handle with value semantics that owns at most one CMatrixDaten, held inside the handle so
// that small matrices cost no allocation. Operations whose shapes do not fit leave the target
// unchanged; none reports an error.
class CMatrix {
public:
    CMatrix() = default;
    CMatrix(int zeilen, int spalten) : m_daten(zeilen, spalten) {}

    bool IstLeer() const { return m_daten.Werte == nullptr; }
    int Zeilen() const { return m_daten.Zeilen; }
    int Spalten() const { return m_daten.Spalten; }

    // Unchecked element access.
    double& operator()(int zeile, int spalte) { return m_daten.Werte[zeile * m_daten.Spalten + spalte]; }
    double operator()(int zeile, int spalte) const { return m_daten.Werte[zeile * m_daten.Spalten + spalte]; }

    CMatrix& operator+=(const CMatrix& b)
    {
        if (!IstLeer() && !b.IstLeer() && Zeilen() == b.Zeilen() && Spalten() == b.Spalten()) {
            const int n = Zeilen() * Spalten();
            for (int i = 0; i < n; ++i) m_daten.Werte[i] = m_daten.Werte[i] + b.m_daten.Werte[i];
        }
        return *this;
    }
    CMatrix& operator-=(const CMatrix& b);
    // this := a x b when a's columns equal b's rows.
    void Produkt(const CMatrix& a, const CMatrix& b);
    // this := this x b when this's columns equal b's rows.
    CMatrix& operator*=(const CMatrix& b);
    void Skaliere(double f);
    // Writes the solution of a x = b into rows 0 and 1 of column 0; leaves this unchanged
    // when a is singular relative to the size of its entries.
    void Loese2x2(const CMatrix& a, const CMatrix& b);
    // this := inverse of this 2x2 matrix, or the zero matrix when it is singular.
    void Invertiere2x2();

    // True when the 2x2 matrix is singular relative to the size of its entries: |det| is
    // judged against the larger of the two products that form it, so the test does not
    // depend on units, on row or column scaling or on the span length.
    static bool IstSingulaer2x2(double a00, double a01, double a10, double a11);

private:
    CMatrixDaten m_daten;
};

}  // namespace stavon
