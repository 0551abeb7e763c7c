/*
 * Analyses the beam of one file for the command line and writes the chosen results as a table, as
 * JSON or as CSV. RunAnalyseCommand drives it: ParseOptions fills an Options, the Document loads
 * the file, ChooseResult points a Shown at one analysis or at an envelope, and the analysis status
 * is checked before anything is written. Output that goes wrong later can then only be a failed
 * stream or a CSV with too many rows. Inside, numbers stay in the model's units; WriteText
 * converts them as it prints, WriteJson leaves them alone. The curve arrays share one index, so
 * their order has to stay the same.
 */
#include "cli/analysecommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/envelopereport.h"
#include "document/filefailure.h"
#include "platform/numbertext.h"
#include "cli/outputbuffer.h"
#include "cli/texttable.h"
#include "document/analysisresult.h"
#include "document/caseanalysis.h"
#include "document/curvescsv.h"
#include "document/document.h"
#include "document/exportformat.h"
#include "document/kinddescription.h"
#include "document/unit.h"
#include "document/unitsystem.h"

namespace stavon {

namespace {

// Printed to the error stream after the specific message whenever ParseOptions fails. The option
// list and unit names appear again in the help text and in the parser's own messages, so a new
// option has to be added in each place.
constexpr const char* kUsage =
    "usage: stavon-cli analyse FILE.stv [--case NAME | --combination NAME | --envelope ULS|SLS] [--json] [--pieces]\n"
    "                          [--at X,X,...] [--csv STEP] [--units kN-m|N-mm|kip-ft|kip-in]\n";

// Goes to the normal output, not the error stream, because --help is a successful run. The exit
// statuses listed at its end are the return values of RunAnalyseCommand; change both together.
constexpr const char* kAnalyseHelp =
    "usage: stavon-cli analyse FILE.stv [--case NAME | --combination NAME | --envelope ULS|SLS] [--json] [--pieces]\n"
    "                          [--at X,X,...] [--csv STEP] [--units kN-m|N-mm|kip-ft|kip-in]\n"
    "\n"
    "Analyses the beam in FILE.stv and prints its reactions and the extremes of the shear\n"
    "force, the bending moment and the displacement as a table, rounded to 4 significant\n"
    "digits as the program's results pane shows them (rounding noise reads 0).\n"
    "\n"
    "  --case NAME   the loads of that load case alone (default: the first case)\n"
    "  --combination NAME\n"
    "                the factored sum of the cases; with a patterned case the largest and\n"
    "                smallest values over every span-by-span choice, with their combination\n"
    "  --envelope ULS|SLS\n"
    "                the largest and smallest values over the combinations of that state,\n"
    "                each with the combination that governs it\n"
    "  --json        one JSON object instead of the table, every number in full precision:\n"
    "                the beam, its objects, reactions, extremes, equilibrium sums and warnings\n"
    "  --pieces      also the polynomial pieces of each curve\n"
    "  --at X,X,...  also the shear force, bending moment, slope and displacement at these\n"
    "                positions (m); - or null outside the beam\n"
    "  --csv STEP    only the curves as CSV, full precision: x, shear force, bending moment,\n"
    "                slope and displacement at every multiple of STEP (m, or the length unit\n"
    "                of --units) and on both sides of every piece boundary, each column in\n"
    "                the units of --units, named in the header; takes no option but --units\n"
    "  --units kN-m|N-mm|kip-ft|kip-in\n"
    "                the units of the table and the CSV: kN-m (the default) the model's own,\n"
    "                m, kN, kNm, kN/m, kN/m^2, m^4, displacement m; N-mm mm, N, N-mm, N/mm,\n"
    "                N/mm^2, mm^4, mm; kip-ft ft, kip, kip-ft, kip/ft, ksi, in^4, displacement\n"
    "                in; kip-in in, kip, kip-in, kip/in, ksi, in^4, in. The --at positions and\n"
    "                the --csv step are then in its length unit (--at in m with --json).\n"
    "                --json always stays in the model's units, whatever --units says\n"
    "  --help        this text\n"
    "\n"
    "Exit status: 0 done, 1 wrong usage (or the output could not be written), 2 the file\n"
    "cannot be read (the message names the file and why), 3 the beam cannot be analysed\n"
    "(the message says why).\n";

// Filled once by ParseOptions and read-only afterwards. The numbers in at and csvStep are kept as
// typed; which unit they are in is decided where they are used, since --units may follow them on
// the command line.
struct Options {
    std::string path;
    bool json = false;
    bool pieces = false;
    std::vector<double> at;
    // Having a value is what selects CSV output; without one, the json flag chooses between JSON
    // and the table.
    std::optional<double> csvStep;  // --csv: the curves as CSV at this step (in the length unit of --units)
    // --case, --combination or --envelope and its word; empty: the first case.
    std::string resultOption;
    // Taken as typed for a case or a combination and looked up only once the document is loaded.
    // For --envelope it has already passed ParseState.
    std::string resultName;
    bool help = false;              // --help: the help text, nothing else
    // --units: the units of the readable table, the CSV (and of the --at positions and the
    // CSV's step); --json keeps the model's units.
    UnitSystem units = UnitSystem::ModelUnits();
};

// Positions of --at: finite numbers separated by commas.
bool ParsePositions(std::string_view text, std::vector<double>* out)
{
    // Each turn takes the text up to the next comma; without a comma, substr(0, npos) takes the
    // rest and the turn is the last. For "1,2.5" the first turn stores 1 and leaves "2.5", the
    // second stores 2.5 and returns true.
    while (true) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        double value = 0.0;
        const auto result = std::from_chars(item.data(), item.data() + item.size(), value);
        // The whole item has to be consumed, so "3m" fails, as does a space before a number, which
        // from_chars does not skip. An empty item rejects "1,,2" and a trailing comma. from_chars
        // also accepts "inf" and "nan", hence the isfinite test.
        if (item.empty() || result.ec != std::errc() || result.ptr != item.data() + item.size() || !std::isfinite(value)) {
            return false;
        }
        // Values are appended, so a repeated --at adds to the earlier positions: --at 1,2 --at 5
        // gives 1, 2 and 5. After a failure the positions before the bad item stay in the list,
        // which does no harm because the caller gives up on the options.
        out->push_back(value);
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// Walks the arguments once from argv[1]; an option with a value moves i past that value. False
// means a message has been written to err and the caller should add the usage text.
bool ParseOptions(int argc, char** argv, Options* options, std::ostream& err)
{
    // Kept apart from options->path so that an empty file argument still counts as given and a
    // second file is refused.
    bool havePath = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Help ends the parsing at once: later arguments are not looked at and no file is
            // needed. The caller has to test help before it uses the path.
            options->help = true;
            return true;
        }
        if (arg == "--json") {
            options->json = true;
        } else if (arg == "--pieces") {
            options->pieces = true;
        } else if (arg == "--at" || arg.starts_with("--at=")) {
            std::string_view list;
            if (arg == "--at") {
                if (i + 1 >= argc) {
                    err << "stavon-cli analyse: --at needs positions\n";
                    return false;
                }
                // The next argument is taken whatever it begins with, so a list starting with a
                // negative number such as -1,2 reaches ParsePositions and is not mistaken for an
                // option.
                list = argv[++i];
            } else {
                // Five characters are the length of "--at="; with nothing behind them the list is
                // empty and ParsePositions rejects it.
                list = arg.substr(5);
            }
            if (!ParsePositions(list, &options->at)) {
                err << "stavon-cli analyse: --at takes numbers separated by commas, not \"" << list << "\"\n";
                return false;
            }
        } else if (arg == "--case" || arg == "--combination" || arg == "--envelope") {
            // A result option seen earlier leaves resultOption non-empty, so a second one is
            // refused even when it is the same option again.
            if (!options->resultOption.empty()) {
                err << "stavon-cli analyse: give one of --case, --combination and --envelope\n";
                return false;
            }
            if (i + 1 >= argc) {
                err << "stavon-cli analyse: " << arg << " needs a name\n";
                return false;
            }
            options->resultOption = std::string(arg);
            options->resultName = argv[++i];
            LimitState state;
            // Checked here so that a wrong state is reported as wrong usage before any file is
            // read. The parsed state is dropped; ChooseResult parses the word again.
            if (arg == "--envelope" && !ParseState(options->resultName, &state)) {
                err << "stavon-cli analyse: --envelope takes ULS or SLS, not \"" << options->resultName << "\"\n";
                return false;
            }
        } else if (arg == "--csv") {
            double step = 0.0;
            // Peeks at the next argument and steps over it only after it has been accepted. A
            // missing value becomes an empty text and gets the same message as a bad one.
            const std::string_view text = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), step);
            // Written as !(step > 0.0) so that NaN, for which any comparison is false, is refused
            // along with zero and negative steps; infinity is caught by isfinite.
            if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || !(step > 0.0) ||
                !std::isfinite(step)) {
                err << "stavon-cli analyse: --csv needs a positive step (in metres, or the length unit of --units)\n";
                return false;
            }
            options->csvStep = step;
            ++i;
        } else if (arg == "--units") {
            const std::string_view name = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
            const std::optional<UnitSystem> units = UnitSystem::OfCommandLineName(name);
            if (!units) {
                err << "stavon-cli analyse: --units takes kN-m, N-mm, kip-ft or kip-in, not \"" << name << "\"\n";
                return false;
            }
            options->units = *units;
            ++i;
        } else if (arg.starts_with("--")) {
            // Reached only after the known options have been tried. An argument with a single dash
            // other than -h does not match and is taken as the file name.
            err << "stavon-cli analyse: unknown option " << arg << "\n";
            return false;
        } else if (!havePath) {
            options->path = std::string(arg);
            havePath = true;
        } else {
            err << "stavon-cli analyse: only one file can be analysed\n";
            return false;
        }
    }
    if (!havePath) err << "stavon-cli analyse: no file given\n";
    // Tested after the loop so that the order of the options does not matter: --json before or
    // after --csv is refused alike.
    if (havePath && options->csvStep && (options->json || options->pieces || !options->at.empty())) {
        err << "stavon-cli analyse: --csv writes the curves alone; it takes no other option but --units\n";
        return false;
    }
    return havePath;
}

// Position k here belongs with position k of kCurveKeys, kCurveQuantities, kCurveWords and the
// curveScale array in WriteText. Reordering one of them alone would label or scale a curve as
// another.
constexpr Curve kCurves[3] = {Curve::ShearForce, Curve::BendingMoment, Curve::Displacement};

// The result set the options ask for: one curve set or an envelope, and how the output
// names it ("result": {key: name}; no key for a beam with one case and no combinations).
struct Shown {
    // After ChooseResult succeeds exactly one of result and envelope is set, and the writers
    // branch on which one. Neither is owned here: they refer to results obtained from the
    // document, which has to outlive them.
    const AnalysisResult* result = nullptr;
    const Envelope* envelope = nullptr;
    std::string key;
    std::string name;
};

// Finds the result set; false with the reason for an unknown name or a state without
// combinations.
bool ChooseResult(const Document& doc, const Options& options, Shown* shown, std::string* reason)
{
    // Without several cases or any combination there is nothing to tell apart, so key stays empty
    // and the writers leave out the result's name.
    const bool named = doc.Cases().size() > 1 || !doc.Combinations().empty();
    if (options.resultOption.empty() || options.resultOption == "--case") {
        long index = 0;
        if (!options.resultOption.empty()) {
            // A negative index means that no case has this name. Index 0 stands for both the
            // default and the first case asked for by name.
            index = CaseIndexOfName(doc.Cases(), options.resultName);
            if (index < 0) {
                *reason = "the beam has no load case named \"" + options.resultName + "\"";
                return false;
            }
        }
        // The first case is read from the document's own analysis, so showing it does not ask for
        // CaseResults at all.
        shown->result = index == 0 ? &doc.Analysis() : &doc.CaseResults().CaseResult(static_cast<std::size_t>(index));
        if (named) {
            shown->key = "case";
            shown->name = doc.Cases()[static_cast<std::size_t>(index)].name;
        }
        return true;
    }
    if (options.resultOption == "--combination") {
        const long index = CombinationIndexOfName(doc.Combinations(), options.resultName);
        if (index < 0) {
            *reason = "the beam has no combination named \"" + options.resultName + "\"";
            return false;
        }
        const CaseAnalysis& analysis = doc.CaseResults();
        const auto k = static_cast<std::size_t>(index);
        // The same option can lead to either kind of result: a combination that is an envelope has
        // upper and lower values, any other has a single set of curves. The key stays
        // "combination" in both cases, so the output repeats what was asked for.
        if (analysis.IsEnvelope(k)) shown->envelope = &analysis.CombinationEnvelope(k);
        else shown->result = &analysis.CombinationResult(k);
        shown->key = "combination";
        shown->name = options.resultName;
        return true;
    }
    LimitState state = LimitState::ULS;
    // The return value can be ignored because ParseOptions has already refused any word that is
    // not a state.
    ParseState(options.resultName, &state);
    const CaseAnalysis& analysis = doc.CaseResults();
    // Tested before StateEnvelope is asked for, so a beam without combinations of this state ends
    // with a reason instead of an envelope over nothing.
    if (!analysis.HasState(state)) {
        *reason = "the beam has no " + options.resultName + " combination to envelope";
        return false;
    }
    shown->envelope = &analysis.StateEnvelope(state);
    shown->key = "envelope";
    shown->name = options.resultName;
    return true;
}

// Keeps the order of doc.Combinations(), so an index into one list is valid for the other.
std::vector<std::string> CombinationNames(const Document& doc)
{
    std::vector<std::string> names;
    for (const Combination& c : doc.Combinations()) names.push_back(c.name);
    return names;
}

constexpr const char* kCurveKeys[3] = {"shear", "moment", "displacement"};
constexpr Quantity kCurveQuantities[3] = {Quantity::Force, Quantity::Moment, Quantity::Displacement};
constexpr const char* kCurveWords[3] = {"shear force", "bending moment", "displacement"};

// A curve's title in the table with its unit: "shear force [kN]".
std::string CurveTitle(int curve, const UnitSystem& units)
{
    return std::string(kCurveWords[curve]) + " [" + units.Of(kCurveQuantities[curve]).plain + "]";
}

// --- JSON -------------------------------------------------------------------------------

// A text in a JSON text, quoted, with its quotes and backslashes escaped, written straight
// into the output buffer.
struct JsonText {
    // A view, not a copy: the text has to live until the whole output expression has been
    // evaluated.
    std::string_view text;
};

OutputBuffer& operator<<(OutputBuffer& out, JsonText quoted)
{
    out << '"';
    // Scanned character by character: the names are short, and a search for either of two
    // characters would ask for each character of the text whether it is one of them.
    std::size_t from = 0;
    // Unescaped stretches are written in one go, and from marks where the next one starts. For a"b
    // the loop writes a, a backslash and the quote, sets from to 2, and the return line adds the
    // b. Only quotes and backslashes are escaped; here it serves the analysis warnings, while
    // names go through JsonQuoted.
    const std::string_view text = quoted.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"' && text[i] != '\\') continue;
        out << text.substr(from, i - from) << '\\' << text[i];
        from = i + 1;
    }
    return out << text.substr(from) << '"';
}

// A number in a JSON text, formatted straight into the output buffer.
struct Json {
    // Wrapping the value lets a number take its place in a chain of << and still be formatted by
    // JsonNumber.
    double value;
};

OutputBuffer& operator<<(OutputBuffer& out, Json number)
{
    return out.JsonNumber(number.value);
}

// The fixed texts of an object of one class in the JSON output, made once per class (a class
// has one description): a beam holds thousands of objects of a few kinds.
struct ObjectTexts {
    // The class is the search key of TextsOf. The entry of keys at position k belongs to
    // description->fields[k].
    const CRuntimeClass* runtimeClass = nullptr;
    const KindDescription* description = nullptr;
    std::string head;               // {"kind": "HingedSupport"
    std::vector<std::string> keys;  // , "position": 
};

// Returns the texts for the object's class, making them when the class is first met. A linear
// search is enough for a handful of classes. The reference points into known and may dangle after
// the next call, because emplace_back can move the elements, so finish with it before asking for
// another object.
const ObjectTexts& TextsOf(const ObjectCast& object, std::vector<ObjectTexts>& known)
{
    const CRuntimeClass* runtimeClass = object.GetRuntimeClass();
    const KindDescription* description = object.Description();
    for (const ObjectTexts& texts : known) {
        if (texts.runtimeClass == runtimeClass) return texts;
    }
    ObjectTexts texts{runtimeClass, description, "{\"kind\": " + JsonQuoted(std::string(object.ClassName())), {}};
    // A class without a description gets no keys, and its JSON object then holds the kind and
    // possibly the case.
    if (description != nullptr) {
        for (const FieldDescription& field : description->fields) texts.keys.push_back(std::string(", \"") + field.key + "\": ");
    }
    return known.emplace_back(std::move(texts));
}

void WriteJsonObjects(const Document& doc, OutputBuffer& out)
{
    out << "[";
    bool first = true;
    const bool withCases = doc.Cases().size() > 1;
    std::vector<ObjectTexts> known;
    // The index has to count empty entries too, because CaseIndexOfObject is asked with the
    // position in Objects(). That is also why the first flag, and not i, decides about the comma:
    // entry 0 may be skipped.
    for (std::size_t i = 0; i < doc.Objects().size(); ++i) {
        const auto& entry = doc.Objects()[i];
        if (!entry) continue;
        const ObjectTexts& texts = TextsOf(*entry, known);
        out << (first ? "" : ", ") << texts.head;
        first = false;
        if (texts.description != nullptr) {
            const std::span<const FieldDescription> fields = texts.description->fields;
            for (std::size_t k = 0; k < fields.size(); ++k) out << texts.keys[k] << Json{fields[k].get(*entry)};
        }
        // The case is named only when there are several; an object with a negative case index gets
        // no "case" key.
        if (withCases) {
            const long c = doc.CaseIndexOfObject(i);
            if (c >= 0) out << ", \"case\": " << JsonQuoted(doc.Cases()[static_cast<std::size_t>(c)].name);
        }
        out << "}";
    }
    out << "]";
}

// The texts of a reaction around its kind, made once per kind.
struct ReactionTexts {
    ObjectKind kind;
    std::string text;  // , "kind": "HingedSupport", "force": 
};

// Works like TextsOf: the reference is good until the next call with the same list. WriteJson
// makes one call per output expression, which keeps to that.
const std::string& ReactionKindText(ObjectKind kind, std::vector<ReactionTexts>& known)
{
    for (const ReactionTexts& texts : known) {
        if (texts.kind == kind) return texts.text;
    }
    return known.emplace_back(ReactionTexts{kind, ", \"kind\": " + JsonQuoted(KindName(kind)) + ", \"force\": "}).text;
}

// A sample without a value, such as one outside the beam, becomes a bare null and not a number.
std::string JsonOptional(const std::optional<double>& v)
{
    return v ? JsonNumber(*v) : "null";
}

// Writes a single JSON object piece by piece, in the model's units whatever options.units holds.
// Commas are written before each later member, so a new section has to begin with its own comma.
void WriteJson(const Document& doc, const Options& options, const Shown& shown, OutputBuffer& out)
{
    // An envelope has no single bending stiffness to read, so EI is then worked out as elasticity
    // times inertia.
    out << "{\"length\": " << Json{doc.BeamLength()} << ", \"elasticity\": " << Json{doc.Elasticity()}
        << ", \"inertia\": " << Json{doc.Inertia()} << ", \"EI\": "
        << Json{shown.result != nullptr ? shown.result->BendingStiffness() : doc.Elasticity() * doc.Inertia()}
        << ", \"objects\": ";
    WriteJsonObjects(doc, out);
    if (!shown.key.empty()) out << ", \"result\": {\"" << shown.key << "\": " << JsonQuoted(shown.name) << "}";
    if (shown.envelope != nullptr) {
        // The object is still open at this point and this function returns right after the call,
        // so the envelope's writer has to finish it.
        WriteEnvelopeJson(*shown.envelope, CombinationNames(doc), options.at, options.pieces, out);
        return;
    }
    const AnalysisResult& result = *shown.result;
    const std::vector<Reaction>& reactions = result.Reactions();
    out << ", \"reactions\": [";
    std::vector<ReactionTexts> kinds;
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const Reaction& r = reactions[i];
        out << (i ? ", " : "") << "{\"position\": " << Json{r.position} << ReactionKindText(r.kind, kinds) << Json{r.force}
            << ", \"moment\": " << Json{r.moment} << "}";
    }
    out << "], \"extrema\": {";
    for (int k = 0; k < 3; ++k) {
        const Extremum e = result.Extremes(kCurves[k]);
        out << (k ? ", " : "") << "\"" << kCurveKeys[k] << "\": {\"min\": " << Json{e.min}
            << ", \"min_at\": " << Json{e.minAt} << ", \"max\": " << Json{e.max}
            << ", \"max_at\": " << Json{e.maxAt} << "}";
    }
    out << "}";
    const Equilibrium equilibrium = result.EquilibriumResidual();
    out << ", \"equilibrium\": {\"force\": " << Json{equilibrium.forceSum}
        << ", \"moment\": " << Json{equilibrium.momentSum} << "}";
    out << ", \"warnings\": [";
    const std::vector<const char*> warnings = result.Warnings();
    for (std::size_t i = 0; i < warnings.size(); ++i) out << (i ? ", " : "") << JsonText{warnings[i]};
    out << "]";
    if (options.pieces) {
        out << ", \"pieces\": {";
        for (int k = 0; k < 3; ++k) {
            out << (k ? ", " : "") << "\"" << kCurveKeys[k] << "\": ";
            WritePieces(result.Pieces(kCurves[k]), out);
        }
        out << "}";
    }
    // The positions go to SampleAt as typed, so with JSON output they are metres even if --units
    // names another length unit.
    if (!options.at.empty()) {
        out << ", \"samples\": [";
        for (std::size_t i = 0; i < options.at.size(); ++i) {
            const double x = options.at[i];
            out << (i ? ", " : "") << "{\"x\": " << Json{x};
            for (int k = 0; k < 3; ++k) {
                out << ", \"" << kCurveKeys[k] << "\": " << JsonOptional(result.SampleAt(kCurves[k], x));
            }
            out << ", \"slope\": " << JsonOptional(result.SlopeSampleAt(x)) << "}";
        }
        out << "]";
    }
    out << "}\n";
}

// --- Table ------------------------------------------------------------------------------


std::string OptionalText(const std::optional<double>& v, double scale)
{
    // The scale is the size of the neighbouring values, which lets RoundedText tell a small result
    // from rounding noise. Value and scale have to be in the same unit.
    return v ? RoundedText(*v, scale) : "-";
}

// The bending stiffness's unit: force times length squared, "kNm^2" in the model's units.
std::string StiffnessUnit(const UnitSystem& units)
{
    const Unit& force = units.Of(Quantity::Force);
    const Unit& length = units.Of(Quantity::Length);
    // The model's own units are joined without a dash, giving "kNm^2". If either unit differs the
    // dash keeps them readable, as in "N-mm^2".
    if (force.IsModelUnit() && length.IsModelUnit()) return std::string(force.plain) + length.plain + "^2";
    return std::string(force.plain) + "-" + length.plain + "^2";
}

// Prints the beam, its objects and the chosen result as tables. Model values are converted just
// before rounding, and the scales are converted with them; mixing the two units would shift the
// point below which a value reads 0.
void WriteText(const Document& doc, const Options& options, const Shown& shown, std::ostream& out)
{
    const UnitSystem& units = options.units;
    // A number of the model in the table's unit of its quantity, and that unit.
    auto in = [&units](double value, Quantity quantity) { return FromModel(value, units.Of(quantity)); };
    auto unit = [&units](Quantity quantity) { return std::string(units.Of(quantity).plain); };
    const double stiffness =
        shown.result != nullptr ? shown.result->BendingStiffness() : doc.Elasticity() * doc.Inertia();
    // The size of one table unit of EI in model units. With N and mm it is 0.001 x 0.001 x 0.001 =
    // 1e-9, so dividing by it turns 1 kNm^2 into 1e9 N-mm^2.
    const double stiffnessFactor =
        ToModel(1.0, units.Of(Quantity::Force)) * ToModel(1.0, units.Of(Quantity::Length)) * ToModel(1.0, units.Of(Quantity::Length));
    out << "Beam: length " << NumberText(in(doc.BeamLength(), Quantity::Length)) << " " << unit(Quantity::Length)
        << ", E " << NumberText(in(doc.Elasticity(), Quantity::Elasticity)) << " " << unit(Quantity::Elasticity)
        << ", I " << NumberText(in(doc.Inertia(), Quantity::Inertia)) << " " << unit(Quantity::Inertia) << ", EI "
        << NumberText(stiffnessFactor == 1.0 ? stiffness : stiffness / stiffnessFactor) << " " << StiffnessUnit(units)
        << "\n";
    const bool withCases = doc.Cases().size() > 1;

    const std::string position = "position [" + unit(Quantity::Position) + "]";
    std::vector<Row> objects{{"kind", position, "length [" + unit(Quantity::Length) + "]", "value"}};
    // Rows can be shorter than this header: an object without a description or without a case adds
    // no case cell.
    if (withCases) objects.front().push_back("case");
    for (std::size_t index = 0; index < doc.Objects().size(); ++index) {
        const auto& entry = doc.Objects()[index];
        if (!entry) continue;
        const std::string kind(entry->ClassName());
        const KindDescription* description = entry->Description();
        if (description == nullptr) {
            objects.push_back({kind, "", "", ""});
            continue;
        }
        // Position and length have columns of their own; the other numbers share the last,
        // each with its unit, named when there are several.
        std::string length;
        std::string values;
        // How many numbers share the value column once position and length are taken out. With
        // one, the number stands alone with its unit; with two or more, each is preceded by its
        // field's words.
        const std::size_t others = description->fields.size() - (description->HasLength() ? 2 : 1);
        // Starts at 1 because the first field is the position, which is printed through PlaceOf
        // below. A description therefore has to list its position first.
        for (std::size_t i = 1; i < description->fields.size(); ++i) {
            const FieldDescription& field = description->fields[i];
            const std::string number = NumberText(in(field.get(*entry), field.quantity));
            if (field.quantity == Quantity::Length) {
                length = number;
                continue;
            }
            if (!values.empty()) values += ", ";
            if (others > 1) values += std::string(field.words) + " ";
            values += number + " " + unit(field.quantity);
        }
        objects.push_back({kind, NumberText(in(PlaceOf(*entry), Quantity::Position)), length, values});
        const long c = doc.CaseIndexOfObject(index);
        if (withCases && c >= 0) objects.back().push_back(doc.Cases()[static_cast<std::size_t>(c)].name);
    }
    out << "\nObjects:\n";
    WriteTable(objects, out);
    if (!shown.key.empty()) out << "\nResult: " << shown.key << " " << shown.name << "\n";
    if (shown.envelope != nullptr) {
        WriteEnvelopeText(*shown.envelope, CombinationNames(doc), doc.BeamLength(), options.at, options.pieces, units, out);
        return;
    }
    const AnalysisResult& result = *shown.result;
    const std::vector<Reaction>& reactions = result.Reactions();

    // Results are rounded as the window's results pane shows them: 4 significant digits,
    // rounding noise on the scale of their neighbours 0. --json keeps full precision.
    // Every number and its scale in the table's units, so that they round alike.
    const double length = in(doc.BeamLength(), Quantity::Length);
    // The largest reaction force and moment in size, gathered in model units first and converted
    // together afterwards.
    double forceScale = 0.0;
    double momentScale = 0.0;
    for (const Reaction& r : reactions) {
        forceScale = std::max(forceScale, std::abs(r.force));
        momentScale = std::max(momentScale, std::abs(r.moment));
    }
    // A force scale times the beam's length gives a moment to measure against even when the
    // support moments are all nearly zero: 50 kN on a 10 m beam gives at least 500 kNm. This has
    // to come before forceScale is converted in the next statement, since BeamLength is in metres.
    momentScale = in(std::max(momentScale, forceScale * doc.BeamLength()), Quantity::Moment);
    forceScale = in(forceScale, Quantity::Force);
    std::vector<Row> support{
        {position, "kind", "force [" + unit(Quantity::Force) + "]", "moment [" + unit(Quantity::Moment) + "]"}};
    for (const Reaction& r : reactions) {
        support.push_back({RoundedText(in(r.position, Quantity::Position), length), KindName(r.kind),
                           RoundedText(in(r.force, Quantity::Force), forceScale),
                           RoundedText(in(r.moment, Quantity::Moment), momentScale)});
    }
    out << "\nReactions (force positive upward):\n";
    WriteTable(support, out);

    // Filled by the extremes loop and used again for the pieces and the samples, so one curve is
    // rounded on the same scale in all three tables.
    double curveScale[3] = {};
    const std::string at = "at [" + unit(Quantity::Position) + "]";
    std::vector<Row> extrema{{"curve", "min", at, "max", at}};
    for (int k = 0; k < 3; ++k) {
        const Extremum e = result.Extremes(kCurves[k]);
        const Quantity q = kCurveQuantities[k];
        // The larger of the two extremes in size, so a curve from -80 to 20 is judged on a scale
        // of 80.
        curveScale[k] = in(std::max(std::abs(e.min), std::abs(e.max)), q);
        extrema.push_back({CurveTitle(k, units), RoundedText(in(e.min, q), curveScale[k]),
                           RoundedText(in(e.minAt, Quantity::Position), length), RoundedText(in(e.max, q), curveScale[k]),
                           RoundedText(in(e.maxAt, Quantity::Position), length)});
    }
    out << "\nExtrema:\n";
    WriteTable(extrema, out);
    for (const char* warning : result.Warnings()) out << "\nWarning: " << warning << "\n";

    if (options.pieces) {
        for (int k = 0; k < 3; ++k) {
            const CVerlauf& curve = result.Pieces(kCurves[k]);
            // A k5 column only for a curve of degree 5 (a displacement under a varying load).
            const bool quintic = std::any_of(curve.begin(), curve.end(), [](const CVerlaufsstueck& p) { return p.K5 != 0.0; });
            std::vector<Row> pieces{{"start [" + unit(Quantity::Position) + "]", "length [" + unit(Quantity::Length) + "]",
                                     "k0", "k1", "k2", "k3", "k4"}};
            if (quintic) pieces.front().push_back("k5");
            // The term k_i t^i stands among values of the curve's scale over the beam's length.
            // In the table's units t is in its length unit: k_i takes the length factor i times.
            const double lengthScale = length > 0.0 ? length : 1.0;
            // How many metres one length unit of the table has; the factor by which a coefficient
            // changes for each power of t.
            const double metresPerUnit = ToModel(1.0, units.Of(Quantity::Length));
            // Converts the value's unit once and the length unit once per power. A shear slope k1
            // of 4 kN/m becomes 4000 N per metre and, times 0.001, 4 N per mm. The rounding scale
            // shrinks in step: a curve of size 100 over a length of 10 gives k2 a scale of 100 /
            // 10^2 = 1.
            auto coefficient = [&](double value, int power) {
                double shown = in(value, kCurveQuantities[k]);
                for (int i = 0; i < power && metresPerUnit != 1.0; ++i) shown *= metresPerUnit;
                return RoundedText(shown, curveScale[k] / std::pow(lengthScale, power));
            };
            for (const CVerlaufsstueck& p : curve) {
                pieces.push_back({RoundedText(in(p.Anfang, Quantity::Position), length),
                                  RoundedText(in(p.Stuecklaenge, Quantity::Length), length),
                                  coefficient(p.K0, 0), coefficient(p.K1, 1), coefficient(p.K2, 2),
                                  coefficient(p.K3, 3), coefficient(p.K4, 4)});
                // Added under the same condition as the header's k5 column, so that header and
                // rows keep the same number of cells.
                if (quintic) pieces.back().push_back(coefficient(p.K5, 5));
            }
            out << "\nPieces of the " << CurveTitle(k, units) << ", value k0 + k1 t + ... + " << (quintic ? "k5 t^5" : "k4 t^4")
                << " at start + t:\n";
            WriteTable(pieces, out);
        }
    }

    if (!options.at.empty()) {
        std::vector<Row> samples{
            {"x [" + unit(Quantity::Position) + "]", CurveTitle(0, units), CurveTitle(1, units), CurveTitle(2, units)}};
        // The positions are given in the table's length unit.
        auto sample = [&](Curve curve, int k, double x) {
            // The position goes into the model's unit for the lookup and the value comes back into
            // the table's unit. An empty result stays empty, so OptionalText prints "-".
            const std::optional<double> v = result.SampleAt(curve, ToModel(x, units.Of(Quantity::Position)));
            return OptionalText(v ? std::optional<double>(in(*v, kCurveQuantities[k])) : std::nullopt, curveScale[k]);
        };
        for (double x : options.at) {
            // The position is printed as the user gave it, without rounding it on the beam's
            // length as the result tables do.
            samples.push_back({NumberText(x), sample(Curve::ShearForce, 0, x), sample(Curve::BendingMoment, 1, x),
                               sample(Curve::Displacement, 2, x)});
        }
        out << "\nValues (- outside the beam):\n";
        WriteTable(samples, out);
    }
}

}  // namespace

// Runs in a fixed order: options, help, file, choice of result, status, output. Messages go to err
// and results to out, so a refused beam leaves out untouched. The returned number is the exit
// status described in the help text.
int RunAnalyseCommand(int argc, char** argv, std::ostream& out, std::ostream& err)
{
    Options options;
    if (!ParseOptions(argc, argv, &options, err)) {
        err << kUsage;
        return 1;
    }
    if (options.help) {
        out << kAnalyseHelp;
        return out.good() ? 0 : 1;
    }

    Document doc;
    std::string error;
    if (!doc.Load(options.path, &error)) {
        err << "stavon-cli analyse: " << ReadFailureText(options.path, error) << "\n";
        return 2;
    }

    Shown shown;
    std::string reason;
    // An unknown name counts as wrong usage and returns 1, although it can only be noticed after
    // the file has been read.
    if (!ChooseResult(doc, options, &shown, &reason)) {
        err << "stavon-cli analyse: " << reason << "\n";
        return 1;
    }
    // The first case's result speaks for the structure; a load that is not finite in the
    // cases shown speaks for itself.
    const AnalysisResult& result = shown.result != nullptr ? *shown.result : doc.Analysis();
    // The envelope's status is used only when the structure itself could be analysed; otherwise
    // the first case's status gives the more basic reason, such as too few supports.
    const AnalysisStatus status = shown.envelope != nullptr && result.Status() == AnalysisStatus::Analysed
                                      ? shown.envelope->Status()
                                      : result.Status();
    // The only way past this switch is an analysed beam with at least one curve piece; the other
    // statuses listed return 3. The writers below rely on that and do not check the status again.
    switch (status) {
    case AnalysisStatus::TooFewSupports:
        err << "stavon-cli analyse: the beam cannot be analysed: " << result.SupportScoreShortfall() << "\n";
        return 3;
    case AnalysisStatus::Analysed:
        // For an envelope, result is the first case's analysis, so pieces in either of the two are
        // enough to go on.
        if (!result.ShearForce().empty() || (shown.envelope != nullptr && !shown.envelope->Upper(EnvelopeQuantity::Shear).pieces.empty())) break;
        [[fallthrough]];  // a beam shorter than the position tolerance has no piece
    case AnalysisStatus::NoLength:
        // The length is given in metres whatever --units says.
        err << "stavon-cli analyse: the beam cannot be analysed: its length " << NumberText(doc.BeamLength())
            << " m gives no curves\n";
        return 3;
    case AnalysisStatus::NoStiffness:
    case AnalysisStatus::LoadNotFinite:
    case AnalysisStatus::CannotStand:
    case AnalysisStatus::TooLarge:
        // The two statuses with a fixed notice are tested first, because with an envelope the
        // status may come from the envelope while result.Notice() speaks for the first case only.
        // The general notice is used when result has none.
        err << "stavon-cli analyse: the beam cannot be analysed: "
            << (status == AnalysisStatus::TooLarge ? kBeamTooLargeNotice
                : status == AnalysisStatus::LoadNotFinite ? kLoadNotFiniteNotice
                : result.Notice() != nullptr ? result.Notice() : kBeamCannotStandNotice) << "\n";
        return 3;
    }

    // Comes before the JSON branch, but the order decides nothing: ParseOptions has already
    // refused the two together.
    if (options.csvStep) {
        ExportFormat format;
        format.units = options.units;
        const std::string csv = shown.envelope != nullptr
                                    ? EnvelopeCsv(*shown.envelope, doc.BeamLength(), *options.csvStep, format)
                                    : CurvesCsv(result, *options.csvStep, format);
        // An empty text is how the CSV functions report that the step would give too many rows.
        // Nothing has been written to out by then, so the run can still end as wrong usage.
        if (csv.empty()) {
            err << "stavon-cli analyse: the step " << NumberText(*options.csvStep) << " "
                << options.units.Of(Quantity::Position).plain << " gives too many rows\n";
            return 1;
        }
        out << csv;
    } else if (options.json) {
        // One buffer for the whole text: numbers formatted in place, written in large pieces.
        OutputBuffer buffer(out);
        // The text may still be in the buffer when WriteJson returns, so success is known only
        // from the result of Flush.
        WriteJson(doc, options, shown, buffer);
        return buffer.Flush() ? 0 : 1;
    } else {
        WriteText(doc, options, shown, out);
    }
    // The stream keeps its error state, so one test at the end also catches a write that failed
    // earlier.
    return out.good() ? 0 : 1;
}

}  // namespace stavon
