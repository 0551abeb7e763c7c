#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace stavon {

// One dense row-major matrix of doubles. Element (r, c) is Werte[r * Spalten + c].
// Matrices of up to 8 elements (the 4x2, 4x1, 2x2 and 2x1 matrices that supports, loads and
// spans hold) keep their elements inside the record; larger ones allocate.
class CMatrixDaten {
public:
    CMatrixDaten(int zeilen, int spalten);
    CMatrixDaten(const CMatrixDaten& other);
    CMatrixDaten(CMatrixDaten&& other) noexcept;
    CMatrixDaten& operator=(const CMatrixDaten& other);
    CMatrixDaten& operator=(CMatrixDaten&& other) noexcept;
    ~CMatrixDaten() = default;

    std::int32_t Zeilen = 0;
    std::int32_t Spalten = 0;
    double* Werte = nullptr;

private:
    void Anlegen(int zeilen, int spalten, bool nullen);
    long long Anzahl() const { return static_cast<long long>(Zeilen) * Spalten; }

    static constexpr int kInnen = 8;
    // Only the first Zeilen * Spalten entries are ever read.
    std::array<double, kInnen> m_innen;
    std::unique_ptr<double[]> m_aussen;
};

// Handle with value semantics that owns at most one CMatrixDaten, held inside the handle so
// that small matrices cost no allocation. Operations whose shapes do not fit leave the target
// unchanged; none reports an error.
class CMatrix {
public:
    CMatrix() = default;
    CMatrix(int zeilen, int spalten);
    CMatrix(const CMatrix& other);
    CMatrix& operator=(const CMatrix& other);
    CMatrix(CMatrix&&) noexcept = default;
    CMatrix& operator=(CMatrix&&) noexcept = default;
    ~CMatrix() = default;

    bool IstLeer() const { return !m_daten.has_value(); }
    int Zeilen() const { return m_daten ? m_daten->Zeilen : 0; }
    int Spalten() const { return m_daten ? m_daten->Spalten : 0; }

    // Unchecked element access.
    double& operator()(int zeile, int spalte) { return m_daten->Werte[zeile * m_daten->Spalten + spalte]; }
    double operator()(int zeile, int spalte) const { return m_daten->Werte[zeile * m_daten->Spalten + spalte]; }

    CMatrix& operator+=(const CMatrix& b);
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
    std::optional<CMatrixDaten> m_daten;
};

}  // namespace stavon
