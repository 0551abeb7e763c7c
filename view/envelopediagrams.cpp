/*
 * Draws up to three envelope diagrams below one another, each from a lower and an upper curve that
 * share one vertical scale. Within a diagram the order is back to front: the tinted band, then the
 * axis and name, then the two outlines, then the labels of the extremes. Curve values stay in
 * model units throughout; the unit factor is applied only to the numbers written as text.
 */
#include "view/envelopediagrams.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/curvequeries.h"
#include "document/envelope.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "view/diagrams.h"

namespace stavon {

namespace {

// The tint of the band between the two curves.
constexpr ColorRef kBandTint = 0xB4D2F0;  // a light blue

void DrawEnvelopeDiagram(CDC* dc, int x0, int y, int h, bool inverted, bool withValues, const char* unit, const char* name,
                         const Envelope& envelope, EnvelopeQuantity q, double s, double factor, double beamLength,
                         const std::vector<std::string>& names)
{
    const int beamPixels = TruncToDevice(beamLength * s);
    const int xR = AddDevice(x0, beamPixels);
    const auto& lower = envelope.Lower(q).pieces;
    const auto& upper = envelope.Upper(q).pieces;

    const double largest = std::max(LargestAmount(lower), LargestAmount(upper));
    // The value reported by LargestAmount is drawn 0.36 of the band height from the axis: with h =
    // 100 and largest = 50, k is 0.72 and 50 lies 36 pixels away. Picture y grows downward, so a
    // positive k puts positive values below the axis and inverted puts them above.
    double k = largest > 0.0 ? static_cast<double>(h) / largest * 0.36 : 0.0;
    if (inverted) k = -k;
    const auto yOf = [&](double v) { return AddDevice(y, TruncToDevice(v * k)); };

    // The band, one pixel column at a time, under everything else.
    if (largest > 0.0 && s > 0.0) {
        dc->SelectPen(1, kBandTint);
        for (int px = x0; px <= xR; ++px) {
            // The division can land a rounding error past the beam's end, so x is held to the beam
            // length.
            const double x = std::min(beamLength, (px - x0) / s);
            const auto lo = CurveValueAt(lower, x);
            const auto hi = CurveValueAt(upper, x);
            if (!lo || !hi) continue;
            const int y1 = yOf(*lo);
            const int y2 = yOf(*hi);
            // The column runs from the upper to the lower point whichever curve is which; the
            // extra pixel covers the end point, so a column still shows where the curves meet.
            dc->MoveTo(px, std::min(y1, y2));
            dc->LineTo(px, std::max(y1, y2) + 1);
        }
        // The axis and both outlines are drawn with this pen, so the tint must not stay selected.
        dc->SelectPen(1, kBlack);
    }

    // The axis, the framed name and the unit as in a single diagram.
    DrawAxisAndName(dc, x0, xR, y, name, unit);
    if (!(largest > 0.0) || !(s > 0.0)) return;

    // Both curves, piece by piece.
    const long long maxSteps = static_cast<long long>(beamPixels > 0 ? beamPixels : 0) + 2;
    for (const auto* pieces : {&lower, &upper}) {
        for (const CVerlaufsstueck& p : *pieces) {
            // Each piece starts with its own MoveTo, so a jump between two pieces is not joined by
            // a line.
            dc->MoveTo(AddDevice(x0, TruncToDevice(s * p.Anfang)), yOf(PieceValue(p, 0.0)));
            double t = 0.0;
            long long steps = 0;
            // One step is one pixel, 1 / s metres. The cap bounds the loop even if t hardly
            // advances: 500 beam pixels allow at most 501 points per piece.
            while (p.Stuecklaenge > t && ++steps < maxSteps) {
                dc->LineTo(AddDevice(x0, TruncToDevice((t + p.Anfang) * s)), yOf(PieceValue(p, t)));
                t += 1.0 / s;
            }
            // Closes the piece at its exact end, which the pixel steps stop short of: at 50 pixels
            // per metre a 1.01 m piece is last sampled at 1.00 m.
            dc->LineTo(AddDevice(x0, TruncToDevice((p.Stuecklaenge + p.Anfang) * s)), yOf(PieceValue(p, p.Stuecklaenge)));
        }
    }

    if (!withValues) return;
    const EnvelopeExtremum e = envelope.Extremes(q);
    const auto nameOf = [&](int by) {
        // An index outside names, negative ones included, gives a label without a combination.
        return by >= 0 && static_cast<std::size_t>(by) < names.size() ? " (" + names[static_cast<std::size_t>(by)] + ")" : std::string();
    };
    const unsigned align = dc->SetTextAlign(TA_LEFT | TA_TOP);
    struct Label {
        double value;
        double at;
        int by;
    };
    for (const Label& label : {Label{e.max, e.maxAt, e.maxBy}, Label{e.min, e.minAt, e.minBy}}) {
        const double value = label.value;
        const double at = label.at;
        const int by = label.by;
        if (!std::isfinite(value) || value == 0.0) continue;
        const int px = AddDevice(x0, TruncToDevice(at * s));
        const int py = yOf(value);
        // A negative offset lies above the axis, so the label goes above its point there and below
        // it otherwise, on the side away from the axis.
        const bool above = (value * k) < 0.0;
        const std::string text = FormatValue(value * factor) + nameOf(by);
        dc->TextOut(px + 2, above ? py - dc->GetTextExtent(text).cy - 2 : py + 2, text);
    }
    dc->SetTextAlign(align);
}

}  // namespace

void DrawEnvelopeDiagrams(CDC* dc, int x0, int y, double s, int h, double beamLength, const Envelope& envelope,
                          const std::vector<std::string>& names, bool showShearForce, bool showBendingMoment,
                          bool showDisplacement, bool showValues)
{
    if (showShearForce) {
        // The temporary unit string lives until the call returns, so its c_str() stays valid
        // throughout. y moves on only after a diagram that is shown, so a hidden one leaves no
        // gap.
        DrawEnvelopeDiagram(dc, x0, y, h, true, showValues, DiagramUnitText(Quantity::Force).c_str(), "FZ", envelope,
                            EnvelopeQuantity::Shear, s, DiagramFactor(Quantity::Force), beamLength, names);
        y = AddDevice(y, h);
    }
    if (showBendingMoment) {
        DrawEnvelopeDiagram(dc, x0, y, h, false, showValues, DiagramUnitText(Quantity::Moment).c_str(), "MY", envelope,
                            EnvelopeQuantity::Moment, s, DiagramFactor(Quantity::Moment), beamLength, names);
        y = AddDevice(y, h);
    }
    if (showDisplacement) {
        DrawEnvelopeDiagram(dc, x0, y, h, false, showValues, DiagramUnitText(Quantity::Displacement).c_str(), "UZ", envelope,
                            EnvelopeQuantity::Displacement, s, DiagramFactor(Quantity::Displacement), beamLength, names);
    }
}

}  // namespace stavon
