#include "document/curvegrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "document/polynomialroots.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

double PieceEnd(const CVerlaufsstueck& p)
{
    return p.Anfang + p.Stuecklaenge;
}

int DegreeOf(const Polynomial& p)
{
    int degree = 5;
    while (degree > 0 && p.k[static_cast<std::size_t>(degree)] == 0.0) --degree;
    return degree;
}

// Pieces shorter than the analysis' tolerance (where two sign changes, or a sign change and
// a stretch's end, come closer than 1e-6 m) are taken into the piece beside them: the curve
// is continuous there, so the neighbour's polynomial stands for it to rounding.
void AbsorbShortPieces(GovernedCurve* curve)
{
    std::vector<CVerlaufsstueck> pieces(curve->pieces.begin(), curve->pieces.end());
    std::vector<CVerlaufsstueck> kept;
    std::vector<int> by;
    kept.reserve(pieces.size());
    by.reserve(curve->by.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        CVerlaufsstueck piece = pieces[i];
        if (piece.Stuecklaenge < kLageToleranz) {
            if (!kept.empty() && std::fabs(PieceEnd(kept.back()) - piece.Anfang) <= 1e-12 * (1.0 + std::fabs(piece.Anfang))) {
                kept.back().Stuecklaenge = PieceEnd(piece) - kept.back().Anfang;
                continue;
            }
            if (i + 1 < pieces.size() && std::fabs(pieces[i + 1].Anfang - PieceEnd(piece)) <= 1e-12 * (1.0 + std::fabs(piece.Anfang))) {
                CVerlaufsstueck& next = pieces[i + 1];
                const Polynomial p = Polynomial::Of(next).Shifted(piece.Anfang - next.Anfang);
                next = p.Piece(piece.Anfang, PieceEnd(next) - piece.Anfang);
                continue;
            }
        }
        kept.push_back(piece);
        by.push_back(curve->by[i]);
    }
    curve->pieces = CVerlauf(kept);
    curve->by = std::move(by);
}

// Whether p keeps one sign on [lo, hi] by a margin that no rounding can cross: every
// coefficient in the Bernstein basis of [lo, hi] has the same sign and exceeds 1e-12 of the
// sum of the magnitudes of p's terms at |lo| + (hi - lo) (the curve lies within the hull of
// those coefficients, and Horner's rule, like the shift to lo, errs by a few units of
// rounding of that sum). Such a polynomial has no sign change, so the root search can be
// left out.
bool KeepsSign(const Polynomial& p, int degree, double lo, double hi)
{
    static constexpr double kBinomial[6][6] = {{1, 0, 0, 0, 0, 0},  {1, 1, 0, 0, 0, 0},   {1, 2, 1, 0, 0, 0},
                                               {1, 3, 3, 1, 0, 0},  {1, 4, 6, 4, 1, 0},   {1, 5, 10, 10, 5, 1}};
    const double w = hi - lo;
    const double reach = std::fabs(lo) + w;
    double magnitude = 0.0;
    double power = 1.0;
    for (int k = 0; k <= degree; ++k) {
        magnitude += std::fabs(p.k[static_cast<std::size_t>(k)]) * power;
        power *= reach;
    }
    if (!(magnitude < std::numeric_limits<double>::infinity())) return false;
    const Polynomial shifted = p.Shifted(lo);
    double a[6];
    power = 1.0;
    for (int k = 0; k <= degree; ++k) {
        a[k] = shifted.k[static_cast<std::size_t>(k)] * power;
        power *= w;
    }
    const double margin = 1e-12 * magnitude;
    int sign = 0;
    for (int i = 0; i <= degree; ++i) {
        double b = 0.0;
        for (int k = 0; k <= i; ++k) b += kBinomial[i][k] / kBinomial[degree][k] * a[k];
        if (!(std::fabs(b) > margin)) return false;
        const int s = b > 0.0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// The starts and ends of the pieces of all the curves, ascending, without repeats. Each
// curve's own places come in order already (its pieces run left to right), so they are
// merged into the list curve by curve, in time linear in the lists rather than a sort of
// them all.
std::vector<double> PiecePlaces(const std::vector<const CVerlauf*>& curves)
{
    std::vector<double> places;
    std::vector<double> own;
    std::vector<double> merged;
    for (const auto* curve : curves) {
        own.clear();
        for (const CVerlaufsstueck& p : *curve) {
            own.push_back(p.Anfang);
            own.push_back(PieceEnd(p));
        }
        if (!std::is_sorted(own.begin(), own.end())) std::sort(own.begin(), own.end());
        own.erase(std::unique(own.begin(), own.end()), own.end());
        if (own == places) continue;
        merged.clear();
        merged.reserve(places.size() + own.size());
        std::merge(places.begin(), places.end(), own.begin(), own.end(), std::back_inserter(merged));
        merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
        places.swap(merged);
    }
    return places;
}

void Emit(GovernedCurve* curve, double stretchStart, const Polynomial& p, double from, double to, int by)
{
    curve->pieces.push_back(p.Shifted(from).Piece(stretchStart + from, to - from));
    curve->by.push_back(by);
}

}  // namespace

double Polynomial::At(double t) const
{
    double v = k[5];
    for (int i = 4; i >= 0; --i) v = v * t + k[static_cast<std::size_t>(i)];
    return v;
}

Polynomial Polynomial::Shifted(double d) const
{
    if (d == 0.0) return *this;
    Polynomial q = *this;
    const int n = DegreeOf(q);
    for (int i = 0; i < n; ++i) {
        for (int j = n - 1; j >= i; --j) q.k[static_cast<std::size_t>(j)] += d * q.k[static_cast<std::size_t>(j + 1)];
    }
    return q;
}

void Polynomial::Add(const Polynomial& other, double factor)
{
    for (std::size_t i = 0; i < k.size(); ++i) k[i] += factor * other.k[i];
}

CVerlaufsstueck Polynomial::Piece(double start, double length) const
{
    CVerlaufsstueck piece;
    piece.Anfang = start;
    piece.Stuecklaenge = length;
    piece.K0 = k[0];
    piece.K1 = k[1];
    piece.K2 = k[2];
    piece.K3 = k[3];
    piece.K4 = k[4];
    piece.K5 = k[5];
    return piece;
}

Polynomial Polynomial::Of(const CVerlaufsstueck& piece)
{
    return Polynomial{{piece.K0, piece.K1, piece.K2, piece.K3, piece.K4, piece.K5}};
}

CurveGrid::CurveGrid(const std::vector<const CVerlauf*>& curves)
{
    const std::vector<double> points = PiecePlaces(curves);
    // Clusters of places closer than 1e-6 m to the cluster's first: (low, high).
    std::vector<std::pair<double, double>> clusters;
    for (double x : points) {
        if (!clusters.empty() && x - clusters.back().first < kLageToleranz) clusters.back().second = x;
        else clusters.emplace_back(x, x);
    }
    for (std::size_t i = 0; i + 1 < clusters.size(); ++i) {
        const double a = clusters[i].second;
        const double b = clusters[i + 1].first;
        const double mid = 0.5 * (a + b);
        bool covered = false;
        for (const auto* curve : curves) {
            const auto it = std::partition_point(curve->begin(), curve->end(),
                                                 [mid](const CVerlaufsstueck& p) { return PieceEnd(p) < mid; });
            if (it != curve->end() && it->Anfang <= mid) {
                covered = true;
                break;
            }
        }
        if (!covered) continue;
        m_starts.push_back(a);
        m_ends.push_back(b);
        m_covered.push_back(true);
    }
}

std::vector<Polynomial> CurveGrid::Resample(const CVerlauf& curve) const
{
    std::vector<Polynomial> out(m_starts.size());
    std::size_t index = 0;
    for (std::size_t i = 0; i < m_starts.size(); ++i) {
        const double mid = 0.5 * (m_starts[i] + m_ends[i]);
        while (index < curve.size() && PieceEnd(curve[index]) < mid) ++index;
        if (index < curve.size() && curve[index].Anfang <= mid) {
            out[i] = Polynomial::Of(curve[index]).Shifted(m_starts[i] - curve[index].Anfang);
        }
    }
    return out;
}

std::vector<Polynomial> SumOnGrid(const std::vector<const std::vector<Polynomial>*>& terms, const std::vector<double>& factors,
                                  std::size_t size)
{
    std::vector<Polynomial> sum(size);
    for (std::size_t j = 0; j < terms.size(); ++j) {
        if (factors[j] == 0.0) continue;
        const std::vector<Polynomial>& term = *terms[j];
        for (std::size_t i = 0; i < size; ++i) sum[i].Add(term[i], factors[j]);
    }
    return sum;
}

GovernedCurve OnGrid(const CurveGrid& grid, const std::vector<Polynomial>& curve, int by)
{
    GovernedCurve out;
    out.pieces.reserve(grid.Size());
    out.by.assign(grid.Size(), by);
    for (std::size_t i = 0; i < grid.Size(); ++i) out.pieces.push_back(curve[i].Piece(grid.Start(i), grid.End(i) - grid.Start(i)));
    return out;
}

PatternParts MakePatternParts(const CurveGrid& grid, const std::vector<std::vector<Polynomial>>& units)
{
    PatternParts parts;
    struct Event {
        double t;
        std::size_t unit;
    };
    std::vector<Event> events;
    std::vector<char> positive(units.size());
    double roots[5];
    constexpr double kEndMargin = 0.5 * kLageToleranz;
    parts.firstSegment.reserve(grid.Size() + 1);
    for (std::size_t i = 0; i < grid.Size(); ++i) {
        const double h = grid.End(i) - grid.Start(i);
        events.clear();
        Polynomial up;
        Polynomial down;
        for (std::size_t u = 0; u < units.size(); ++u) {
            const Polynomial& p = units[u][i];
            // A sign change within half the tolerance of either end makes no piece of its
            // own (the piece it would start or end is shorter than the tolerance and taken
            // into its neighbour), so only the inside is searched: this also skips the
            // rounding noise of a curve that is 0 at a support.
            const int count = SignChangesIn(p, kEndMargin, h - kEndMargin, roots);
            const double probe = 0.5 * (count == 0 ? h : roots[0]);
            positive[u] = p.At(probe) >= 0.0;
            (positive[u] ? up : down).Add(p, 1.0);
            for (int r = 0; r < count; ++r) events.push_back({roots[r], u});
        }
        std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.t < y.t; });
        if (parts.segmentStart.size() + events.size() + 1 > parts.segmentStart.capacity()) {
            // Room for the rest at the rate so far, so that the polynomials are not moved often.
            const std::size_t wanted = (parts.segmentStart.size() + events.size() + 1) * grid.Size() / (i + 1) + 16;
            parts.segmentStart.reserve(wanted);
            parts.positive.reserve(wanted);
            parts.negative.reserve(wanted);
        }
        parts.firstSegment.push_back(parts.segmentStart.size());
        parts.segmentStart.push_back(0.0);
        parts.positive.push_back(up);
        parts.negative.push_back(down);
        for (const Event& e : events) {
            const Polynomial& p = units[e.unit][i];
            if (positive[e.unit]) {
                up.Add(p, -1.0);
                down.Add(p, 1.0);
            } else {
                down.Add(p, -1.0);
                up.Add(p, 1.0);
            }
            positive[e.unit] = !positive[e.unit];
            parts.segmentStart.push_back(e.t);
            parts.positive.push_back(up);
            parts.negative.push_back(down);
        }
    }
    parts.firstSegment.push_back(parts.segmentStart.size());
    return parts;
}

void PatternBounds(const CurveGrid& grid, const std::vector<Polynomial>& fixed, const std::vector<PatternTerm>& terms, int by,
                   GovernedCurve* upper, GovernedCurve* lower)
{
    upper->pieces.clear();
    upper->by.clear();
    lower->pieces.clear();
    lower->by.clear();
    std::vector<std::size_t> cursor(terms.size());
    for (std::size_t i = 0; i < grid.Size(); ++i) {
        const double start = grid.Start(i);
        const double h = grid.End(i) - start;
        for (std::size_t k = 0; k < terms.size(); ++k) cursor[k] = terms[k].parts->firstSegment[i];
        Polynomial up;
        Polynomial down;
        // Both bounds on the segments the cursors stand on.
        auto bounds = [&] {
            up = fixed[i];
            down = fixed[i];
            for (std::size_t k = 0; k < terms.size(); ++k) {
                const PatternParts& parts = *terms[k].parts;
                const double f = terms[k].factor;
                up.Add(f > 0.0 ? parts.positive[cursor[k]] : parts.negative[cursor[k]], f);
                down.Add(f > 0.0 ? parts.negative[cursor[k]] : parts.positive[cursor[k]], f);
            }
        };
        bounds();
        double from = 0.0;
        for (;;) {
            double next = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < terms.size(); ++k) {
                const PatternParts& parts = *terms[k].parts;
                if (cursor[k] + 1 < parts.firstSegment[i + 1]) next = std::min(next, parts.segmentStart[cursor[k] + 1]);
            }
            if (next == std::numeric_limits<double>::infinity()) break;
            if (next - from >= kLageToleranz) {
                Emit(upper, start, up, from, next, by);
                Emit(lower, start, down, from, next, by);
                from = next;
            }
            for (std::size_t k = 0; k < terms.size(); ++k) {
                const PatternParts& parts = *terms[k].parts;
                while (cursor[k] + 1 < parts.firstSegment[i + 1] && parts.segmentStart[cursor[k] + 1] <= next) ++cursor[k];
            }
            bounds();
        }
        Emit(upper, start, up, from, h, by);
        Emit(lower, start, down, from, h, by);
    }
    AbsorbShortPieces(upper);
    AbsorbShortPieces(lower);
}

GovernedCurve OuterCurve(const std::vector<const GovernedCurve*>& curves, bool upper)
{
    GovernedCurve out;
    if (curves.empty()) return out;
    if (curves.size() == 1) return *curves.front();
    std::vector<const CVerlauf*> pieces;
    for (const GovernedCurve* curve : curves) pieces.push_back(&curve->pieces);
    const std::vector<double> places = PiecePlaces(pieces);
    const double sign = upper ? 1.0 : -1.0;
    std::vector<std::size_t> index(curves.size(), 0);
    std::vector<Polynomial> polys(curves.size());
    std::vector<int> present;
    for (std::size_t s = 0; s + 1 < places.size(); ++s) {
        const double a = places[s];
        const double b = places[s + 1];
        const double h = b - a;
        const double mid = 0.5 * (a + b);
        present.clear();
        for (std::size_t k = 0; k < curves.size(); ++k) {
            const auto& pieces = curves[k]->pieces;
            while (index[k] < pieces.size() && PieceEnd(pieces[index[k]]) < mid) ++index[k];
            if (index[k] < pieces.size() && pieces[index[k]].Anfang <= mid) {
                const CVerlaufsstueck& piece = pieces[index[k]];
                polys[k] = Polynomial::Of(piece).Shifted(a - piece.Anfang);
                present.push_back(static_cast<int>(k));
            }
        }
        if (present.empty()) continue;
        // The leader just right of the stretch's start, then each place where another
        // overtakes it.
        const double probe = std::min(0.5 * h, 1e-7 * (1.0 + h));
        int leader = present.front();
        for (int k : present) {
            if (sign * polys[static_cast<std::size_t>(k)].At(probe) > sign * polys[static_cast<std::size_t>(leader)].At(probe)) leader = k;
        }
        double from = 0.0;
        for (std::size_t step = 0; step <= 4 * present.size(); ++step) {
            double next = h;
            int overtaker = -1;
            const double lo = from + 1e-7 * (1.0 + h) * 0.01;
            for (int k : present) {
                if (k == leader) continue;
                Polynomial d = polys[static_cast<std::size_t>(k)];
                d.Add(polys[static_cast<std::size_t>(leader)], -1.0);
                if (!upper) {
                    for (double& c : d.k) c = -c;
                }
                if (lo >= next) continue;
                for (double r : SignChanges(d, lo, next)) {
                    // The first place where it rises above the leader.
                    const double after = std::min(r + 1e-9 * (1.0 + h), 0.5 * (r + next));
                    if (d.At(after) > 0.0) {
                        next = r;
                        overtaker = k;
                        break;
                    }
                }
            }
            Emit(&out, a, polys[static_cast<std::size_t>(leader)], from, next, curves[static_cast<std::size_t>(leader)]->by[index[static_cast<std::size_t>(leader)]]);
            if (overtaker < 0) break;
            from = next;
            leader = overtaker;
        }
    }
    AbsorbShortPieces(&out);
    return out;
}

std::vector<double> SignChanges(const Polynomial& p, double lo, double hi)
{
    double roots[5];
    const int count = SignChangesIn(p, lo, hi, roots);
    return std::vector<double>(roots, roots + count);
}

int SignChangesIn(const Polynomial& p, double lo, double hi, double* roots)
{
    if (!(hi > lo)) return 0;
    const int degree = DegreeOf(p);
    if (degree == 0) return 0;
    if (KeepsSign(p, degree, lo, hi)) return 0;
    if (degree <= 4) {
        const RootList found = RealRootsIn(p.k.data(), degree, lo, hi);
        std::copy(found.values, found.values + found.count, roots);
        return found.count;
    }
    // Degree 5: the roots of the derivative split the range into monotonic stretches; each
    // whose ends differ in sign holds one root, found by halving.
    const double derivative[5] = {p.k[1], 2.0 * p.k[2], 3.0 * p.k[3], 4.0 * p.k[4], 5.0 * p.k[5]};
    const RootList turns = RealRootsIn(derivative, 4, lo, hi);
    double ends[6];
    int endCount = 0;
    ends[endCount++] = lo;
    for (int t = 0; t < turns.count; ++t) ends[endCount++] = turns.values[t];
    ends[endCount++] = hi;
    int count = 0;
    for (int i = 0; i + 1 < endCount; ++i) {
        double a = ends[i];
        double b = ends[i + 1];
        double fa = p.At(a);
        const double fb = p.At(b);
        if (!((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0))) continue;
        for (int n = 0; n < 200; ++n) {
            const double m = 0.5 * (a + b);
            if (!(m > a && m < b)) break;
            const double fm = p.At(m);
            if ((fm < 0.0) == (fa < 0.0) && fm != 0.0) {
                a = m;
                fa = fm;
            } else {
                b = m;
            }
        }
        roots[count++] = b;
    }
    return count;
}

}  // namespace stavon
