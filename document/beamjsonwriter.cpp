/*
 * Builds the JSON text of a beam, from its four properties through load cases and combinations to
 * objects, in a local string. That string is moved into *text only at the end, so a refused beam
 * leaves *text as it was. Numbers that are not finite stop the writing with false and a message in
 * *problem, which may be null. The Document overload only unpacks the document and forwards to the
 * other. Combinations and objects refer to load cases by name, looked up by index in the case
 * table.
 */
#include "document/beamjsonwriter.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "document/document.h"
#include "document/kinddescription.h"
#include "platform/numbertext.h"

namespace stavon {

namespace {

// A JSON string: quotes, backslashes and control characters escaped, everything else (UTF-8
// included) as it is.
void AppendQuoted(std::string& text, std::string_view value)
{
    text += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            text += '\\';
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative,
            // pass as below 0x20 and be escaped.
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            text += escape;
        } else {
            text += c;
        }
    }
    text += '"';
}

// The key goes out unescaped, so it must hold no quotes, backslashes or control characters.
void AppendKey(std::string& text, const char* key)
{
    text += '"';
    text += key;
    text += "\": ";
}

}  // namespace

bool WriteBeamJson(const Document& document, std::string* text, std::string* problem)
{
    return WriteBeamJson(document.BeamLength(), document.Elasticity(), document.Inertia(), document.Area(),
                         document.Objects(), document.CaseTable(), text, problem);
}

bool WriteBeamJson(double length, double elasticity, double inertia, double area,
                   const std::vector<std::unique_ptr<ObjectCast>>& objects, const LoadCaseTable& loadCases,
                   std::string* text, std::string* problem)
{
    const struct {
        const char* key;
        double value;
    } beam[] = {{"length", length}, {"elasticity", elasticity}, {"inertia", inertia}, {"area", area}};
    // JSON has no spelling for infinity or NaN, so the properties are checked before any text is
    // built.
    for (const auto& [key, value] : beam) {
        if (!std::isfinite(value)) {
            if (problem != nullptr) *problem = std::string("the beam's ") + key + " is not a finite number";
            return false;
        }
    }
    std::string out;
    // Only a size estimate to spare reallocations; the string still grows past it.
    out.reserve(200 + objects.size() * 64);
    out += "{\n  \"format\": \"stavon-beam\", \"version\": 1,\n  ";
    for (std::size_t i = 0; i < std::size(beam); ++i) {
        if (i > 0) out += ", ";
        AppendKey(out, beam[i].key);
        AppendNumberText(out, beam[i].value);
    }
    out += ",\n  \"cases\": [";
    for (std::size_t i = 0; i < loadCases.cases.size(); ++i) {
        const LoadCaseRecord& c = loadCases.cases[i];
        out += i > 0 ? ", {" : "{";
        AppendKey(out, "name");
        AppendQuoted(out, c.name);
        out += ", ";
        AppendKey(out, "action");
        out += c.action == LoadCaseRecord::Action::Variable ? "\"variable\"" : "\"permanent\"";
        // A permanent case gets no "pattern" key, whatever its flag holds.
        if (c.action == LoadCaseRecord::Action::Variable) out += c.pattern ? ", \"pattern\": true" : ", \"pattern\": false";
        out += "}";
    }
    out += "],\n  \"combinations\": [";
    for (std::size_t i = 0; i < loadCases.combinations.size(); ++i) {
        const CombinationRecord& combination = loadCases.combinations[i];
        out += i > 0 ? ", {" : "{";
        AppendKey(out, "name");
        AppendQuoted(out, combination.name);
        out += ", ";
        AppendKey(out, "state");
        out += combination.state == CombinationRecord::State::SLS ? "\"SLS\"" : "\"ULS\"";
        out += ", ";
        AppendKey(out, "factors");
        out += "{";
        bool first = true;
        // Factor k belongs to case k. A shorter factor list leaves the later cases out, and
        // surplus factors are ignored. Factors {1.35, 0, 1.5} over three cases write keys for the
        // first and third only.
        for (std::size_t k = 0; k < combination.factors.size() && k < loadCases.cases.size(); ++k) {
            // Negative zero equals 0.0, so the sign test is what keeps it in the text. NaN
            // compares unequal and reaches the finite check below.
            if (combination.factors[k] == 0.0 && !std::signbit(combination.factors[k])) continue;  // left out: 0
            if (!std::isfinite(combination.factors[k])) {
                if (problem != nullptr) *problem = "a combination's factor is not a finite number";
                return false;
            }
            // Testing k > 0 instead would put a comma first whenever the leading factors were
            // skipped.
            if (!first) out += ", ";
            first = false;
            AppendQuoted(out, loadCases.cases[k].name);
            out += ": ";
            AppendNumberText(out, combination.factors[k]);
        }
        out += "}}";
    }
    out += "],\n  \"objects\": [";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        out += i > 0 ? ",\n    " : "\n    ";
        const ObjectCast* object = objects[i].get();
        if (object == nullptr) {
            // A null entry still takes its place in the array, so later objects keep their index.
            out += "null";
            continue;
        }
        out += "{\"kind\": ";
        AppendQuoted(out, object->ClassName());
        // An object without a description is written with its kind alone.
        if (const KindDescription* description = object->Description()) {
            for (const FieldDescription& field : description->fields) {
                const double value = field.get(*object);
                if (!std::isfinite(value)) {
                    if (problem != nullptr) {
                        *problem = "objects[" + std::to_string(i) + "]: the " + field.words + " is not a finite number";
                    }
                    return false;
                }
                out += ", \"";
                out += field.key;
                out += "\": ";
                AppendNumberText(out, value);
            }
            // Index 0 is the case meant when the key is absent. An index past the table is left
            // out too: 2 is named with three cases, but not with two.
            if (description->IsLoad() && i < loadCases.caseOfObject.size() && loadCases.caseOfObject[i] != 0 &&
                loadCases.caseOfObject[i] < loadCases.cases.size()) {
                out += ", \"case\": ";
                AppendQuoted(out, loadCases.cases[loadCases.caseOfObject[i]].name);
            }
        }
        out += "}";
    }
    // With no objects the bracket closes at once, giving [] on one line.
    out += objects.empty() ? "]\n}\n" : "\n  ]\n}\n";
    *text = std::move(out);
    return true;
}

}  // namespace stavon
