/*
 * Reads an envelope's upper and lower curves at one place or along the whole beam, and finds the
 * combination behind each number. The values come from the curve queries; the helpers here only
 * find the piece, whose index in pieces is also its index in by. SampleAt takes the piece that
 * starts at a jump, while Extremes takes whichever piece there comes nearest to the extreme value.
 */
#include "document/envelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/curvequeries.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

// The piece a sample at x reads (the one that starts there at a boundary), or -1.
long PieceAt(const CVerlauf& pieces, double x)
{
    const double tol = kLageToleranz + 1e-12 * std::fabs(x);
    // Needs the pieces in order of their start. With starts 0, 2 and 5, x = 2 finds two pieces
    // begun and gives index 1; an x before the first start gives -1.
    const auto after = std::partition_point(pieces.begin(), pieces.end(), [&](const CVerlaufsstueck& p) { return p.Anfang <= x + tol; });
    if (after == pieces.begin()) return -1;
    return static_cast<long>(after - pieces.begin()) - 1;
}

int ByAt(const GovernedCurve& curve, double x)
{
    const long i = PieceAt(curve.pieces, x);
    return i < 0 ? -1 : curve.by[static_cast<std::size_t>(i)];
}

// The governing index of the piece where the extreme value lies: of the pieces within
// the tolerance of x, the one whose value there is nearest to it.
int ByOfExtreme(const GovernedCurve& curve, double x, double value)
{
    // At a jump the extreme may belong to the piece that ends there, which ByAt would miss. If the
    // left piece ends at 12 and the right one starts at 3, the value 12 leaves gaps of 0 and 9, so
    // the left one governs. On a tie the leftmost stays; NaN input leaves -1.
    int best = -1;
    double bestGap = std::numeric_limits<double>::infinity();
    const double tol = kLageToleranz + 1e-12 * std::fabs(x);
    for (std::size_t i = 0; i < curve.pieces.size(); ++i) {
        const CVerlaufsstueck& p = curve.pieces[i];
        if (p.Anfang > x + tol) break;
        if (p.Anfang + p.Stuecklaenge < x - tol) continue;
        // The tolerance admits an x just outside the piece, so the local coordinate is held to its
        // ends.
        const double t = std::clamp(x - p.Anfang, 0.0, p.Stuecklaenge);
        const double gap = std::fabs(p.Wert(t) - value);
        if (gap < bestGap) {
            bestGap = gap;
            best = curve.by[i];
        }
    }
    return best;
}

}  // namespace

std::optional<GovernedRange> Envelope::SampleAt(EnvelopeQuantity q, double x) const
{
    if (!HasCurves()) return std::nullopt;
    const GovernedCurve& up = Upper(q);
    const GovernedCurve& down = Lower(q);
    const std::optional<double> max = CurveValueAt(up.pieces, x);
    const std::optional<double> min = CurveValueAt(down.pieces, x);
    if (!max || !min) return std::nullopt;
    return GovernedRange{*min, *max, ByAt(down, x), ByAt(up, x)};
}

EnvelopeExtremum Envelope::Extremes(EnvelopeQuantity q) const
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!HasCurves()) return {nan, nan, -1, nan, nan, -1};
    const Extremum up = CurveExtremum(Upper(q).pieces);
    const Extremum down = CurveExtremum(Lower(q).pieces);
    return {down.min, down.minAt, ByOfExtreme(Lower(q), down.minAt, down.min),
            up.max,   up.maxAt,   ByOfExtreme(Upper(q), up.maxAt, up.max)};
}

EnvelopeQuantity EnvelopeQuantityOf(Curve curve)
{
    switch (curve) {
    case Curve::ShearForce: return EnvelopeQuantity::Shear;
    case Curve::BendingMoment: return EnvelopeQuantity::Moment;
    case Curve::Displacement: return EnvelopeQuantity::Displacement;
    }
    // Reached only by a value outside the three cases; no result curve maps to Slope.
    return EnvelopeQuantity::Shear;
}

}  // namespace stavon
