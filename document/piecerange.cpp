#include "document/piecerange.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace stavon {

namespace {

constexpr int kMaxDegree = 5;

// How often a stretch whose Bernstein coefficients reach beyond [lo, hi] is halved: the
// coefficients close in on the values in proportion to the square of the stretch's width.
constexpr int kHalvings = 4;

// Beyond these the bound on rounding below is not worked out (no overflow may occur).
constexpr double kLongestPiece = 1e9;       // m
constexpr double kLargestMagnitude = 1e250; // of the sum of |K_i| L^i

// The weights of the Bernstein coefficients of degree n, b_j = sum over i <= j of
// C(j, i) / C(n, i) c_i, where c_i = K_i L^i are the coefficients in s = t / L.
constexpr double Binomial(int n, int k)
{
    double b = 1.0;
    for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
    return b;
}

struct BernsteinWeights {
    double w[kMaxDegree + 1][kMaxDegree + 1][kMaxDegree + 1] = {};  // [n][j][i]
    constexpr BernsteinWeights()
    {
        for (int n = 0; n <= kMaxDegree; ++n)
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i <= j; ++i) w[n][j][i] = Binomial(j, i) / Binomial(n, i);
    }
};
constexpr BernsteinWeights kWeights;

struct Limits {
    double lo;
    double hi;
    double margin;

    bool Inside(double v) const { return v - margin >= lo && v + margin <= hi; }
};

template <int N>
using Coefficients = std::array<double, N + 1>;

// Whether the polynomial of degree N with Bernstein coefficients b over one stretch stays
// within the limits, halving the stretch (de Casteljau at its middle) up to H times.
template <int N, int H>
bool StretchStaysWithin(const Coefficients<N>& b, const Limits& limits)
{
    double least = b[0];
    double most = b[0];
#pragma GCC unroll 6
    for (int j = 1; j <= N; ++j) {
        least = std::min(least, b[j]);
        most = std::max(most, b[j]);
    }
    if (least - limits.margin >= limits.lo && most + limits.margin <= limits.hi) return true;
    if constexpr (H == 0) {
        return false;
    } else {
        Coefficients<N> left;
        Coefficients<N> right;
        Coefficients<N> level = b;
#pragma GCC unroll 6
        for (int k = 0; k <= N; ++k) {
            left[k] = level[0];
            right[N - k] = level[N - k];
#pragma GCC unroll 6
            for (int i = 0; i + k < N; ++i) level[i] = (level[i] + level[i + 1]) * 0.5;
        }
        // left[N] = right[0] is the value at the middle: no halving brings it closer.
        if (!limits.Inside(left[N])) return false;
        return StretchStaysWithin<N, H - 1>(left, limits) && StretchStaysWithin<N, H - 1>(right, limits);
    }
}

// PieceStaysWithin for a piece of degree N (k[N] != 0 unless N is 0).
template <int N>
bool StaysWithin(const double* k, double length, double lo, double hi)
{
    Coefficients<N> c;
    double power = 1.0;
    double magnitude = 0.0;
    double end = 0.0;
#pragma GCC unroll 6
    for (int i = 0; i <= N; ++i) {
        c[i] = k[i] * power;
        magnitude += std::fabs(c[i]);
        end += c[i];
        power *= length;
    }
    if (!(magnitude <= kLargestMagnitude)) return false;  // also NaN and infinite coefficients
    // The margin covers, with room to spare, what rounding may move the values apart:
    // Horner's rule for Wert at a t in [0, L] errs by at most 10 u sum |K_i| t^i (u = 2^-53,
    // at most 5 multiplications and 5 additions); the c_i, the Bernstein coefficients and each
    // halving stay within magnitude in size and each step errs by u of that, some 40 u
    // magnitude in all; the comparisons round by u magnitude once more. 1e-12 is about
    // 9000 u. Results that fall below the normal doubles lose at most a few multiples of
    // 2^-1074 each, which Horner's rule scales up by at most L^5 <= 1e45; the absolute part
    // covers that.
    const Limits limits{lo, hi, 1e-12 * magnitude + 1e-250};
    // The values at the ends (b_0 and b_N) first: most pieces that hold a new extreme fail here.
    if (!limits.Inside(c[0]) || !limits.Inside(end)) return false;
    Coefficients<N> b;
#pragma GCC unroll 6
    for (int j = 0; j <= N; ++j) {
        double sum = 0.0;
#pragma GCC unroll 6
        for (int i = 0; i <= j; ++i) sum += kWeights.w[N][j][i] * c[i];
        b[j] = sum;
    }
    return StretchStaysWithin<N, kHalvings>(b, limits);
}

}  // namespace

bool PieceStaysWithin(const CVerlaufsstueck& piece, double lo, double hi)
{
    const double length = piece.Stuecklaenge;
    if (!(length > 0.0 && length <= kLongestPiece) || std::isnan(lo) || std::isnan(hi)) return false;
    const double k[kMaxDegree + 1] = {piece.K0, piece.K1, piece.K2, piece.K3, piece.K4, piece.K5};
    int n = kMaxDegree;
    while (n > 0 && k[n] == 0.0) --n;
    switch (n) {
    case 0: return StaysWithin<0>(k, length, lo, hi);
    case 1: return StaysWithin<1>(k, length, lo, hi);
    case 2: return StaysWithin<2>(k, length, lo, hi);
    case 3: return StaysWithin<3>(k, length, lo, hi);
    case 4: return StaysWithin<4>(k, length, lo, hi);
    default: return StaysWithin<5>(k, length, lo, hi);
    }
}

}  // namespace stavon
