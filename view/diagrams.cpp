#include "view/diagrams.h"

#include <cmath>

#include "document/shownunits.h"
#include "document/unit.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "platform/valuetext.h"

namespace stavon {

namespace {

// Values of at most this amount (in the curve's unit) are taken as zero and not labelled.
constexpr double kLabelThreshold = 1e-6;

// Offsets in pixels between a curve point and its label, the nearer tried first.
constexpr int kLabelOffsets[] = {2, 8};

}  // namespace

double PieceValue(const CVerlaufsstueck& p, double t)
{
    const double quartic = p.K0 + p.K1 * t + p.K2 * t * t + p.K3 * t * t * t + p.K4 * t * t * t * t;
    // The degree-5 term of a displacement under a varying load; added only where it is there.
    if (p.K5 == 0.0) return quartic;
    return quartic + p.K5 * t * t * t * t * t;
}

double FindExtremum(const CVerlaufsstueck& p)
{
    if (p.K5 != 0.0) {
        double t = p.Stuecklaenge * 0.5;
        for (int i = 0; i < 32; ++i) {
            t = t - (5.0 * p.K5 * t * t * t * t + 4.0 * p.K4 * t * t * t + 3.0 * p.K3 * t * t + 2.0 * p.K2 * t + p.K1) /
                        (20.0 * p.K5 * t * t * t + 12.0 * p.K4 * t * t + 6.0 * p.K3 * t + 2.0 * p.K2);
        }
        return (t > 0.0 && t < p.Stuecklaenge) ? t : 0.0;
    }
    if (p.K4 == 0.0 && p.K3 == 0.0 && p.K2 == 0.0) return 0.0;
    double t = p.Stuecklaenge * 0.5;
    for (int i = 0; i < 32; ++i) {
        t = t - (4.0 * p.K4 * t * t * t + 3.0 * p.K3 * t * t + 2.0 * p.K2 * t + p.K1) /
                    (12.0 * p.K4 * t * t + 6.0 * p.K3 * t + 2.0 * p.K2);
    }
    return (t > 0.0 && t < p.Stuecklaenge) ? t : 0.0;
}

std::string FormatValue(double value) { return ValueText(value); }

bool IsBackgroundFree(const CDC* dc, int left, int top, int right, int bottom)
{
    const ColorRef background = dc->GetBkColor();
    for (long long x = static_cast<long long>(left) - 1; x <= right; ++x) {
        for (long long y = static_cast<long long>(top) - 1; y <= bottom; ++y) {
            if (dc->GetPixel(int(x), int(y)) != background) return false;
        }
    }
    return true;
}

void DrawValueLabel(CDC* dc, int x, int y, bool inverted, double value)
{
    const std::string text = FormatValue(value);
    const CSize extent = dc->GetTextExtent(text);
    const int left = AddDevice(x, -(extent.cx / 2));
    const int right = AddDevice(x, extent.cx / 2);
    const double w = inverted ? -value : value;
    if (w < 0.0) {
        dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
        for (int offset : kLabelOffsets) {
            const int bottom = AddDevice(y, -offset);
            if (IsBackgroundFree(dc, left, AddDevice(bottom, -extent.cy), right, bottom)) {
                dc->TextOut(x, bottom, text);
                return;
            }
        }
    } else {
        dc->SetTextAlign(TA_TOP | TA_CENTER);
        for (int offset : kLabelOffsets) {
            const int top = AddDevice(y, offset);
            if (IsBackgroundFree(dc, left, top, right, AddDevice(top, extent.cy))) {
                dc->TextOut(x, top, text);
                return;
            }
        }
    }
}

void DrawDiagram(CDC* dc, int x0, int y, int h, bool inverted, bool withValues, const char* unit, const char* name,
                 const std::vector<CVerlaufsstueck>& pieces, double s, double factor, double beamLength)
{
    const int beamPixels = TruncToDevice(beamLength * s);
    const int xR = AddDevice(x0, beamPixels);

    // Axis along the beam.
    dc->MoveTo(x0, y);
    dc->LineTo(xR, y);

    // Name in a frame 4 pixels wider than the text on either side, ending 12 pixels left of
    // the axis.
    const CSize nameExtent = dc->GetTextExtent(name);
    const int hh = nameExtent.cy / 2;
    const int top = y - hh;
    const int left = x0 - nameExtent.cx;
    dc->MoveTo(left - 20, top - 3);
    dc->LineTo(x0 - 12, top - 3);
    dc->LineTo(x0 - 12, y + hh + 3);
    dc->LineTo(left - 20, y + hh + 3);
    dc->LineTo(left - 20, top - 3);
    dc->TextOut(left - 16, top, name);

    // Unit centred on the axis height, 12 pixels right of its end.
    dc->TextOut(AddDevice(xR, 12), y - dc->GetTextExtent(unit).cy / 2, unit);

    // Largest amount over every piece's ends and interior extremum. NaN never raises it.
    double largest = 0.0;
    for (const CVerlaufsstueck& p : pieces) {
        for (double t : {FindExtremum(p), 0.0, p.Stuecklaenge}) {
            const double amount = std::fabs(PieceValue(p, t));
            if (amount > largest) largest = amount;
        }
    }
    // A curve that is zero everywhere has no scale: axis, name and unit are all it shows.
    if (!(largest > 0.0)) return;

    // Pixels per unit of the curve; the largest amount lies 0.36 band heights off the axis,
    // upward for an inverted diagram.
    double k = static_cast<double>(h) / largest * 0.36;
    if (inverted) k = -k;

    // A piece never covers more pixels than the beam (plus rounding); the cap keeps the
    // pixel walk bounded by the picture's width whatever the numbers in the pieces are.
    const long long maxSteps = static_cast<long long>(beamPixels > 0 ? beamPixels : 0) + 2;
    const double step = 1.0 / s;
    for (const CVerlaufsstueck& p : pieces) {
        dc->MoveTo(AddDevice(x0, TruncToDevice(s * p.Anfang)), y);
        double t = 0.0;
        if (p.Stuecklaenge > 0.0) {
            long long steps = 0;
            do {
                dc->LineTo(AddDevice(x0, TruncToDevice((t + p.Anfang) * s)),
                           AddDevice(y, TruncToDevice(PieceValue(p, t) * k)));
                t += step;
            } while (p.Stuecklaenge > t && ++steps < maxSteps);
        }
        const int xEnd = AddDevice(x0, TruncToDevice((p.Stuecklaenge + p.Anfang) * s));
        dc->LineTo(xEnd, AddDevice(y, TruncToDevice(PieceValue(p, p.Stuecklaenge) * k)));
        dc->LineTo(xEnd, y);
    }

    if (!withValues) return;
    // Labels come after every outline, so the free-space test sees the whole curve.
    const unsigned previousAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
    for (const CVerlaufsstueck& p : pieces) {
        const double vs = PieceValue(p, 0.0);
        if (std::fabs(vs) > kLabelThreshold) {
            DrawValueLabel(dc, AddDevice(x0, TruncToDevice(s * p.Anfang)), AddDevice(y, TruncToDevice(vs * k)),
                           inverted, vs * factor);
        }
        const double tx = FindExtremum(p);
        const double vx = PieceValue(p, tx);
        if (std::fabs(vx) > kLabelThreshold && !inverted) {
            DrawValueLabel(dc, AddDevice(x0, TruncToDevice((tx + p.Anfang) * s)), AddDevice(y, TruncToDevice(vx * k)),
                           inverted, vx * factor);
        }
        const double ve = PieceValue(p, p.Stuecklaenge);
        if (std::fabs(ve) > kLabelThreshold) {
            DrawValueLabel(dc, AddDevice(x0, TruncToDevice((p.Stuecklaenge + p.Anfang) * s)),
                           AddDevice(y, TruncToDevice(ve * k)), inverted, ve * factor);
        }
    }
    dc->SetTextAlign(previousAlign);
}

void DrawDiagrams(CDC* dc, int x0, int y, double s, int h, const DiagramCurves& curves, bool showShearForce,
                  bool showBendingMoment, bool showDisplacement, bool showValues)
{
    static const std::vector<CVerlaufsstueck> kNone;
    auto list = [](const std::vector<CVerlaufsstueck>* pieces) -> const std::vector<CVerlaufsstueck>& {
        return pieces ? *pieces : kNone;
    };
    // The unit beside each axis and the factor of its written values, as the window's units
    // say (the Default units: "[kN]" 1, "[kNm]" 1, "[mm]" 1000).
    const UnitSystem& units = ShownUnits();
    auto unitText = [&units](Quantity quantity) { return "[" + std::string(units.Of(quantity).symbol) + "]"; };
    auto factor = [&units](Quantity quantity) { return FromModel(1.0, units.Of(quantity)); };
    if (showShearForce) {
        DrawDiagram(dc, x0, y, h, true, showValues, unitText(Quantity::Force).c_str(), "FZ", list(curves.shearForce), s,
                    factor(Quantity::Force), curves.beamLength);
        y = AddDevice(y, h);
    }
    if (showBendingMoment) {
        DrawDiagram(dc, x0, y, h, false, showValues, unitText(Quantity::Moment).c_str(), "MY",
                    list(curves.bendingMoment), s, factor(Quantity::Moment), curves.beamLength);
        y = AddDevice(y, h);
    }
    if (showDisplacement) {
        DrawDiagram(dc, x0, y, h, false, showValues, unitText(Quantity::Displacement).c_str(), "UZ",
                    list(curves.displacement), s, factor(Quantity::Displacement), curves.beamLength);
    }
}

}  // namespace stavon
