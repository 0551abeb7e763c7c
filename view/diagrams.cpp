#include "view/diagrams.h"

#include <cmath>

#include "document/shownunits.h"
#include "document/unit.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "platform/valuetext.h"
#include "document/curvequeries.h"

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

std::string FormatValue(double value) { return LabelValueText(value); }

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

namespace {

// Pixels kept free between two labels, so that their digits never run together.
constexpr int kLabelGap = 3;

// The labels placed so far in one picture: a label goes where every pixel is still
// background and no other label stands within kLabelGap pixels.
class LabelPlaces {
public:
    bool Free(const CRect& text) const
    {
        for (const CRect& placed : m_placed) {
            if (text.left - kLabelGap < placed.right && placed.left < text.right + kLabelGap &&
                text.top - kLabelGap < placed.bottom && placed.top < text.bottom + kLabelGap) {
                return false;
            }
        }
        return true;
    }
    void Add(const CRect& text) { m_placed.push_back(text); }

private:
    std::vector<CRect> m_placed;
};

bool PlaceValueLabel(CDC* dc, int x, int y, bool inverted, double value, LabelPlaces* places)
{
    const std::string text = FormatValue(value);
    const CSize extent = dc->GetTextExtent(text);
    const int left = AddDevice(x, -(extent.cx / 2));
    const int right = AddDevice(x, extent.cx / 2);
    const double w = inverted ? -value : value;
    const bool above = w < 0.0;
    dc->SetTextAlign(above ? (TA_BOTTOM | TA_CENTER) : (TA_TOP | TA_CENTER));
    for (int offset : kLabelOffsets) {
        const int top = above ? AddDevice(AddDevice(y, -offset), -extent.cy) : AddDevice(y, offset);
        const int bottom = AddDevice(top, extent.cy);
        const CRect rect{left, top, right, bottom};
        if ((places == nullptr || places->Free(rect)) && IsBackgroundFree(dc, left, top, right, bottom)) {
            dc->TextOut(x, above ? bottom : top, text);
            if (places != nullptr) places->Add(rect);
            return true;
        }
    }
    return false;
}

}  // namespace

void DrawValueLabel(CDC* dc, int x, int y, bool inverted, double value)
{
    PlaceValueLabel(dc, x, y, inverted, value, nullptr);
}

namespace {

// One diagram as drawn: where its axis is and how its values map to pixels.
struct DrawnDiagram {
    int y = 0;
    bool inverted = false;
    double k = 0.0;  // pixels per unit of the curve; 0 when the curve has no scale
    double factor = 1.0;
    const CVerlauf* pieces = nullptr;
};

// Axis, name, unit and the outline of every piece; returns the pixels per unit of the curve
// (0 for a curve that is zero everywhere, which shows axis, name and unit alone).
double DrawOutline(CDC* dc, int x0, int y, int h, bool inverted, const char* unit, const char* name,
                   const CVerlauf& pieces, double s, double beamLength)
{
    const int beamPixels = TruncToDevice(beamLength * s);
    const int xR = AddDevice(x0, beamPixels);

    DrawAxisAndName(dc, x0, xR, y, name, unit);
    const double largest = LargestAmount(pieces);
    if (!(largest > 0.0)) return 0.0;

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
    return k;
}

// The curve's largest and smallest values where they lie (exact, as the results tell them).
void LabelExtremes(CDC* dc, int x0, double s, const DrawnDiagram& d, LabelPlaces* places)
{
    if (d.k == 0.0 || d.pieces->empty()) return;
    const Extremum e = CurveExtremum(*d.pieces);
    const struct {
        double value;
        double at;
    } extremes[] = {{e.max, e.maxAt}, {e.min, e.minAt}};
    for (const auto& extreme : extremes) {
        if (!(std::fabs(extreme.value) > kLabelThreshold) || !std::isfinite(extreme.at)) continue;
        PlaceValueLabel(dc, AddDevice(x0, TruncToDevice(s * extreme.at)), AddDevice(d.y, TruncToDevice(extreme.value * d.k)),
                        d.inverted, extreme.value * d.factor, places);
    }
}

// Every piece's start, interior extremum (not in an inverted diagram) and end, in order.
void LabelPieces(CDC* dc, int x0, double s, const DrawnDiagram& d, LabelPlaces* places)
{
    if (d.k == 0.0) return;
    const double k = d.k;
    for (const CVerlaufsstueck& p : *d.pieces) {
        const double vs = PieceValue(p, 0.0);
        if (std::fabs(vs) > kLabelThreshold) {
            PlaceValueLabel(dc, AddDevice(x0, TruncToDevice(s * p.Anfang)), AddDevice(d.y, TruncToDevice(vs * k)),
                            d.inverted, vs * d.factor, places);
        }
        const double tx = FindExtremum(p);
        const double vx = PieceValue(p, tx);
        if (std::fabs(vx) > kLabelThreshold && !d.inverted) {
            PlaceValueLabel(dc, AddDevice(x0, TruncToDevice((tx + p.Anfang) * s)), AddDevice(d.y, TruncToDevice(vx * k)),
                            d.inverted, vx * d.factor, places);
        }
        const double ve = PieceValue(p, p.Stuecklaenge);
        if (std::fabs(ve) > kLabelThreshold) {
            PlaceValueLabel(dc, AddDevice(x0, TruncToDevice((p.Stuecklaenge + p.Anfang) * s)),
                            AddDevice(d.y, TruncToDevice(ve * k)), d.inverted, ve * d.factor, places);
        }
    }
}

// The labels of the drawn diagrams: first every diagram's true extremes, then the values at
// the pieces' ends and interior extrema, each where it neither covers a line nor comes near
// another label; what finds no such place is left out.
void LabelDiagrams(CDC* dc, int x0, double s, const std::vector<DrawnDiagram>& diagrams)
{
    const unsigned previousAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
    LabelPlaces places;
    for (const DrawnDiagram& d : diagrams) LabelExtremes(dc, x0, s, d, &places);
    for (const DrawnDiagram& d : diagrams) LabelPieces(dc, x0, s, d, &places);
    dc->SetTextAlign(previousAlign);
}

}  // namespace

void DrawDiagram(CDC* dc, int x0, int y, int h, bool inverted, bool withValues, const char* unit, const char* name,
                 const CVerlauf& pieces, double s, double factor, double beamLength)
{
    const double k = DrawOutline(dc, x0, y, h, inverted, unit, name, pieces, s, beamLength);
    if (withValues) LabelDiagrams(dc, x0, s, {DrawnDiagram{y, inverted, k, factor, &pieces}});
}

void DrawDiagrams(CDC* dc, int x0, int y, double s, int h, const DiagramCurves& curves, bool showShearForce,
                  bool showBendingMoment, bool showDisplacement, bool showValues)
{
    static const CVerlauf kNone;
    auto list = [](const CVerlauf* pieces) -> const CVerlauf& {
        return pieces ? *pieces : kNone;
    };
    // The unit beside each axis and the factor of its written values, as the window's units
    // say (the Default units: "[kN]" 1, "[kNm]" 1, "[mm]" 1000).
    const std::string unitTexts[] = {DiagramUnitText(Quantity::Force), DiagramUnitText(Quantity::Moment),
                                     DiagramUnitText(Quantity::Displacement)};
    const struct {
        bool shown;
        bool inverted;
        const char* unit;
        const char* name;
        const CVerlauf& pieces;
        double factor;
    } kinds[] = {
        {showShearForce, true, unitTexts[0].c_str(), "FZ", list(curves.shearForce), DiagramFactor(Quantity::Force)},
        {showBendingMoment, false, unitTexts[1].c_str(), "MY", list(curves.bendingMoment), DiagramFactor(Quantity::Moment)},
        {showDisplacement, false, unitTexts[2].c_str(), "UZ", list(curves.displacement),
         DiagramFactor(Quantity::Displacement)},
    };
    // Every outline before any label, so that no label is placed where a later diagram draws.
    std::vector<DrawnDiagram> drawn;
    for (const auto& kind : kinds) {
        if (!kind.shown) continue;
        const double k = DrawOutline(dc, x0, y, h, kind.inverted, kind.unit, kind.name, kind.pieces, s, curves.beamLength);
        drawn.push_back(DrawnDiagram{y, kind.inverted, k, kind.factor, &kind.pieces});
        y = AddDevice(y, h);
    }
    if (showValues) LabelDiagrams(dc, x0, s, drawn);
}

void DrawAxisAndName(CDC* dc, int x0, int xR, int y, const char* name, const char* unit)
{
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
}

double LargestAmount(const CVerlauf& pieces)
{
    double largest = 0.0;
    for (const CVerlaufsstueck& p : pieces) {
        for (double t : {FindExtremum(p), 0.0, p.Stuecklaenge}) {
            const double amount = std::fabs(PieceValue(p, t));
            if (amount > largest) largest = amount;
        }
    }
    return largest;
}

std::string DiagramUnitText(Quantity quantity)
{
    return "[" + std::string(ShownUnits().Of(quantity).symbol) + "]";
}

double DiagramFactor(Quantity quantity)
{
    return FromModel(1.0, ShownUnits().Of(quantity));
}

}  // namespace stavon
