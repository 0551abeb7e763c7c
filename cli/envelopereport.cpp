/*
 * Prints an envelope, the smallest and largest results with the combination that governs each, as
 * the tail of a JSON object or as text tables. Both writers go through reactions, extremes,
 * optional pieces and optional samples in that order, and turn governing indices into names
 * through the caller's list. The JSON writer passes numbers on in model units, while the text
 * writer converts them to the chosen unit system and rounds them against scales it gathers along
 * the way. Those scales tie its steps together: the extremes must be worked out before the samples
 * that reuse their scales.
 */
#include "cli/envelopereport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/numbertext.h"
#include "cli/outputbuffer.h"
#include "cli/texttable.h"
#include "document/envelope.h"
#include "document/objectkind.h"
#include "document/unit.h"
#include "document/unitsystem.h"

namespace stavon {

namespace {

// Indexed by the integer value of EnvelopeQuantity, as are the two tables below. All three must
// follow the enum's order, or values would appear under another curve's name or unit.
constexpr const char* kKeys[4] = {"shear", "moment", "slope", "displacement"};
// The curves' words and quantities; a title adds the unit: "shear force [kN]".
constexpr const char* kWords[4] = {"shear force", "bending moment", "slope", "displacement"};
constexpr Quantity kQuantities[4] = {Quantity::Force, Quantity::Moment, Quantity::Slope, Quantity::Displacement};

// A negative or too large index gives an empty cell, so a value without a governing combination
// still fills its column.
std::string NameOf(const std::vector<std::string>& names, int by)
{
    return by >= 0 && static_cast<std::size_t>(by) < names.size() ? names[static_cast<std::size_t>(by)] : std::string();
}

// Same bounds as NameOf, but a missing name becomes the bare word null, which a reader can tell
// from a combination whose name is empty.
std::string QuotedName(const std::vector<std::string>& names, int by)
{
    return by >= 0 && static_cast<std::size_t>(by) < names.size() ? JsonQuoted(names[static_cast<std::size_t>(by)]) : "null";
}

}  // namespace

// Writes the pieces as a JSON array in the curve's order, with numbers in model units. An empty
// curve gives "[]".
void WritePieces(const CVerlauf& curve, OutputBuffer& out)
{
    out << "[";
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const CVerlaufsstueck& p = curve[i];
        out << (i ? ", " : "") << "{\"start\": ";
        out.JsonNumber(p.Anfang) << ", \"length\": ";
        out.JsonNumber(p.Stuecklaenge) << ", \"k\": [";
        const double k[6] = {p.K0, p.K1, p.K2, p.K3, p.K4, p.K5};
        // The fifth-degree coefficient is written only when it is not zero, so "k" has five
        // entries or six. A reader must take a missing sixth as 0.
        for (int j = 0; j < (p.K5 != 0.0 ? 6 : 5); ++j) {
            if (j) out << ", ";
            out.JsonNumber(k[j]);
        }
        out << "]}";
    }
    out << "]";
}

std::string JsonQuoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast to unsigned char matters where char is signed: without it the bytes of a
            // UTF-8 letter would be negative and be taken for control characters.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // An escape takes six characters and the terminating zero, which fits in eight.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Continues an object that the caller has opened and given at least one member, since the output
// begins with a comma, and closes that object at the end. The positions in at are in model units
// here, unlike in WriteEnvelopeText.
void WriteEnvelopeJson(const Envelope& envelope, const std::vector<std::string>& names, const std::vector<double>& at,
                       bool pieces, OutputBuffer& out)
{
    out << ", \"reactions\": [";
    const auto& reactions = envelope.Reactions();
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const ReactionRange& r = reactions[i];
        out << (i ? ", " : "") << "{\"position\": ";
        out.JsonNumber(r.position) << ", \"kind\": \"" << KindName(r.kind) << "\", \"force_min\": ";
        out.JsonNumber(r.force.min) << ", \"force_max\": ";
        out.JsonNumber(r.force.max) << ", \"force_min_by\": " << QuotedName(names, r.force.minBy)
                                   << ", \"force_max_by\": " << QuotedName(names, r.force.maxBy) << ", \"moment_min\": ";
        out.JsonNumber(r.moment.min) << ", \"moment_max\": ";
        out.JsonNumber(r.moment.max) << ", \"moment_min_by\": " << QuotedName(names, r.moment.minBy)
                                    << ", \"moment_max_by\": " << QuotedName(names, r.moment.maxBy) << "}";
    }
    out << "], \"extrema\": {";
    // The slope is left out of the extremes and pieces, but the samples below go through
    // kEnvelopeQuantities.
    const EnvelopeQuantity curves[3] = {EnvelopeQuantity::Shear, EnvelopeQuantity::Moment, EnvelopeQuantity::Displacement};
    for (int k = 0; k < 3; ++k) {
        const EnvelopeExtremum e = envelope.Extremes(curves[k]);
        out << (k ? ", " : "") << "\"" << kKeys[static_cast<int>(curves[k])] << "\": {\"min\": ";
        out.JsonNumber(e.min) << ", \"min_at\": ";
        out.JsonNumber(e.minAt) << ", \"min_by\": " << QuotedName(names, e.minBy) << ", \"max\": ";
        out.JsonNumber(e.max) << ", \"max_at\": ";
        out.JsonNumber(e.maxAt) << ", \"max_by\": " << QuotedName(names, e.maxBy) << "}";
    }
    out << "}";
    if (pieces) {
        out << ", \"pieces\": {";
        for (int k = 0; k < 3; ++k) {
            out << (k ? ", " : "") << "\"" << kKeys[static_cast<int>(curves[k])] << "\": {\"min\": ";
            WritePieces(envelope.Lower(curves[k]).pieces, out);
            out << ", \"max\": ";
            WritePieces(envelope.Upper(curves[k]).pieces, out);
            out << "}";
        }
        out << "}";
    }
    if (!at.empty()) {
        out << ", \"samples\": [";
        for (std::size_t i = 0; i < at.size(); ++i) {
            out << (i ? ", " : "") << "{\"x\": ";
            out.JsonNumber(at[i]);
            for (EnvelopeQuantity q : kEnvelopeQuantities) {
                out << ", \"" << kKeys[static_cast<int>(q)] << "\": ";
                const auto range = envelope.SampleAt(q, at[i]);
                // Without a value at this position the key stays and null stands in place of the
                // whole min/max object, so each sample keeps the same keys.
                if (!range) {
                    out << "null";
                    continue;
                }
                out << "{\"min\": ";
                out.JsonNumber(range->min) << ", \"max\": ";
                out.JsonNumber(range->max) << ", \"min_by\": " << QuotedName(names, range->minBy)
                                          << ", \"max_by\": " << QuotedName(names, range->maxBy) << "}";
            }
            out << "}";
        }
        out << "]";
    }
    out << "}\n";
}

// Takes length in model units but the positions in at in the table's position unit. Each table is
// a list of rows whose first row holds the headings.
void WriteEnvelopeText(const Envelope& envelope, const std::vector<std::string>& names, double length,
                       const std::vector<double>& at, bool pieces, const UnitSystem& units, std::ostream& out)
{
    // Every number and its scale in the table's units, so that they round alike.
    auto in = [&units](double value, Quantity quantity) { return FromModel(value, units.Of(quantity)); };
    auto unit = [&units](Quantity quantity) { return std::string(units.Of(quantity).plain); };
    auto title = [&](int k) { return std::string(kWords[k]) + " [" + unit(kQuantities[k]) + "]"; };
    const std::string position = unit(Quantity::Position);
    double forceScale = 0.0;
    double momentScale = 0.0;
    for (const ReactionRange& r : envelope.Reactions()) {
        // The larger magnitude of both ends counts, over all supports: a range from -12 to 5 gives
        // a scale of 12.
        forceScale = std::max({forceScale, std::abs(r.force.min), std::abs(r.force.max)});
        momentScale = std::max({momentScale, std::abs(r.moment.min), std::abs(r.moment.max)});
    }
    // Must come before forceScale is converted, because the product with length needs both in
    // model units. With 10 kN on 6 m the moment scale is at least 60 kNm, so a tiny remainder at a
    // support without a moment is measured against the beam's loading and not against itself.
    momentScale = in(std::max(momentScale, forceScale * length), Quantity::Moment);
    forceScale = in(forceScale, Quantity::Force);
    const std::string force = unit(Quantity::Force);
    const std::string moment = unit(Quantity::Moment);
    std::vector<Row> support{{"position [" + position + "]", "kind", "force min [" + force + "]", "by",
                              "force max [" + force + "]", "by", "moment min [" + moment + "]", "by",
                              "moment max [" + moment + "]", "by"}};
    const double shownLength = in(length, Quantity::Length);
    for (const ReactionRange& r : envelope.Reactions()) {
        support.push_back({RoundedText(in(r.position, Quantity::Position), shownLength), KindName(r.kind),
                           RoundedText(in(r.force.min, Quantity::Force), forceScale), NameOf(names, r.force.minBy),
                           RoundedText(in(r.force.max, Quantity::Force), forceScale), NameOf(names, r.force.maxBy),
                           RoundedText(in(r.moment.min, Quantity::Moment), momentScale), NameOf(names, r.moment.minBy),
                           RoundedText(in(r.moment.max, Quantity::Moment), momentScale), NameOf(names, r.moment.maxBy)});
    }
    out << "\nReactions (force positive upward; smallest and largest, with the governing combination):\n";
    WriteTable(support, out);

    double scale[4] = {};
    const std::string atTitle = "at [" + position + "]";
    std::vector<Row> extrema{{"curve", "min", atTitle, "by", "max", atTitle, "by"}};
    // Stores each curve's largest magnitude, converted to its table unit, for use here and again
    // in the samples.
    for (EnvelopeQuantity q : kEnvelopeQuantities) {
        const EnvelopeExtremum e = envelope.Extremes(q);
        const int k = static_cast<int>(q);
        const Quantity quantity = kQuantities[k];
        scale[k] = in(std::max(std::abs(e.min), std::abs(e.max)), quantity);
        if (q == EnvelopeQuantity::Slope) continue;
        extrema.push_back({title(k), RoundedText(in(e.min, quantity), scale[k]),
                           RoundedText(in(e.minAt, Quantity::Position), shownLength), NameOf(names, e.minBy),
                           RoundedText(in(e.max, quantity), scale[k]),
                           RoundedText(in(e.maxAt, Quantity::Position), shownLength), NameOf(names, e.maxBy)});
    }
    out << "\nExtrema:\n";
    WriteTable(extrema, out);

    if (pieces) {
        // In the table's units t is in its length unit: k_i takes the length factor i times.
        const double metresPerUnit = ToModel(1.0, units.Of(Quantity::Length));
        for (EnvelopeQuantity q : {EnvelopeQuantity::Shear, EnvelopeQuantity::Moment, EnvelopeQuantity::Displacement}) {
            const int k = static_cast<int>(q);
            // Converts the value's unit first, then the length unit once for each power of t. With
            // feet, metresPerUnit is 0.3048, so a k2 of 2 becomes 2 * 0.3048 * 0.3048, about
            // 0.186. With metres the loop is skipped and the value stays exactly as converted.
            auto coefficient = [&](double value, int power) {
                double shown = in(value, kQuantities[k]);
                for (int i = 0; i < power && metresPerUnit != 1.0; ++i) shown *= metresPerUnit;
                return NumberText(shown);
            };
            for (bool upper : {false, true}) {
                const GovernedCurve& curve = upper ? envelope.Upper(q) : envelope.Lower(q);
                std::vector<Row> rows{{"start [" + position + "]", "length [" + unit(Quantity::Length) + "]", "k0", "k1",
                                       "k2", "k3", "k4", "k5", "by"}};
                for (std::size_t i = 0; i < curve.pieces.size(); ++i) {
                    const CVerlaufsstueck& p = curve.pieces[i];
                    // Reads curve.by in step with the pieces, so it needs an entry for each piece.
                    // Unlike the JSON, a row always shows k5, even when it is 0, because the
                    // columns are fixed.
                    rows.push_back({RoundedText(in(p.Anfang, Quantity::Position), shownLength),
                                    RoundedText(in(p.Stuecklaenge, Quantity::Length), shownLength), coefficient(p.K0, 0),
                                    coefficient(p.K1, 1), coefficient(p.K2, 2), coefficient(p.K3, 3),
                                    coefficient(p.K4, 4), coefficient(p.K5, 5), NameOf(names, curve.by[i])});
                }
                out << "\nPieces of the " << (upper ? "largest " : "smallest ") << title(k)
                    << ", value k0 + k1 t + ... + k5 t^5 at start + t:\n";
                WriteTable(rows, out);
            }
        }
    }

    if (!at.empty()) {
        std::vector<Row> samples{{"x [" + position + "]"}};
        // Shear force, bending moment and displacement, without the slope. The loop over the
        // values below must use the same indices in the same order to stay under these headings.
        for (int k : {0, 1, 3}) {
            samples.front().push_back(title(k) + " min");
            samples.front().push_back("max");
        }
        // The positions are given in the table's position unit.
        for (double x : at) {
            // The position is shown as it was given, and only the lookup uses the converted one,
            // so no conversion error shows in the table.
            Row row{NumberText(x)};
            const double modelX = ToModel(x, units.Of(Quantity::Position));
            for (int k : {0, 1, 3}) {
                const auto range = envelope.SampleAt(kEnvelopeQuantities[static_cast<std::size_t>(k)], modelX);
                const Quantity quantity = kQuantities[k];
                // Rounds against the whole curve's scale and not the sample's own size, so samples
                // agree with the extremes table and a value near a zero crossing gets no needless
                // digits.
                row.push_back(range ? RoundedText(in(range->min, quantity), scale[k]) + " (" + NameOf(names, range->minBy) + ")"
                                    : "-");
                row.push_back(range ? RoundedText(in(range->max, quantity), scale[k]) + " (" + NameOf(names, range->maxBy) + ")"
                                    : "-");
            }
            samples.push_back(std::move(row));
        }
        out << "\nValues (smallest and largest with the governing combination; - outside the beam):\n";
        WriteTable(samples, out);
    }
}

}  // namespace stavon
