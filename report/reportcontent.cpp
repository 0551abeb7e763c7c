/*
 * Builds a report as a flat list of blocks (headings, paragraphs, notices, tables, figures) that
 * the HTML and PDF writers turn into pages. The constructor at the end drives it: it copies the
 * beam for the pictures, writes the beam's JSON, computes the results of each requested set, and
 * then has a ContentBuilder append the sections in reading order. The order of those calls is both
 * the order of the report and the source of its section numbers. Numbers become text here, unit
 * included, so the writers only lay out strings.
 */
#include "report/reportcontent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "document/caseanalysis.h"
#include "document/document.h"
#include "document/beamjsonwriter.h"
#include "document/envelope.h"
#include "document/kinddescription.h"
#include "document/objectkind.h"
#include "platform/numbertext.h"
#include "platform/valuetext.h"
#include "report/reportsets.h"
#include "view/displaymodes.h"
#include "view/picturelayout.h"

namespace stavon {

namespace {

// The result picture: the beam and its three diagrams with their values, as a window of
// this client size shows them.
constexpr int kPictureWidth = 720;
// The height ResultPictureHeight starts from; it only ever grows from here.
constexpr int kPictureHeight = 600;
constexpr int kSignFigureWidth = 420;
constexpr int kSignFigureHeight = 150;

// These three arrays run in parallel, and the same index k also picks the curve in
// SetResults::curves. A change of order must be made in all of them together.
constexpr std::array<Curve, 3> kCurves{Curve::ShearForce, Curve::BendingMoment, Curve::Displacement};
constexpr std::array<Quantity, 3> kCurveQuantities{Quantity::Force, Quantity::Moment, Quantity::Displacement};
constexpr std::array<const char*, 3> kCurveNames{"Shear force", "Bending moment", "Displacement"};

// The result picture's height: the window's at kPictureWidth by kPictureHeight, made taller
// where the rows of loads above the beam leave the diagrams less than kDiagramHeight each.
int ResultPictureHeight(const Document& document)
{
    constexpr int kDiagramHeight = 110;
    constexpr int kTallest = 2400;
    DisplayModes modes;
    modes.m_showShearForce = modes.m_showBendingMoment = modes.m_showDisplacement = modes.m_showValues = true;
    int height = kPictureHeight;
    // Each pass lays the picture out at the current height and adds what the diagrams lack. With
    // three diagrams of 80 each, the lack is (110 - 80) * 3 = 90, so 600 becomes 690 and the next
    // pass checks that height. Three passes and kTallest bound the search.
    for (int pass = 0; pass < 3 && height < kTallest; ++pass) {
        const PictureLayout layout = LayOutPicture(document, modes, CSize{kPictureWidth, height});
        // Without a scale or a diagram there is nothing that more height would help, so the height
        // reached so far stands.
        if (!layout.hasScale || layout.diagramCount == 0 || layout.diagramBand >= kDiagramHeight) break;
        height = std::min(kTallest, height + (kDiagramHeight - layout.diagramBand) * layout.diagramCount);
    }
    return height;
}

// Builds the blocks of a report in the order they are read.
class ContentBuilder {
public:
    // The builder keeps references, not copies: the document, the request and the block vector
    // must all outlive it.
    ContentBuilder(const Document& document, const ReportRequest& request, std::vector<ReportBlock>* blocks)
        : m_document(document), m_request(request), m_units(request.units), m_blocks(*blocks)
    {
    }

    // The counter is raised before it is used, so the first section is 1. Subsections carry no
    // number.
    void Section(const std::string& text) { Add(ReportBlock::Kind::Section, std::to_string(++m_section) + " " + text); }
    void Subsection(const std::string& text) { Add(ReportBlock::Kind::Subsection, text); }
    void Paragraph(const std::string& text) { Add(ReportBlock::Kind::Paragraph, text); }
    void Notice(const std::string& text) { Add(ReportBlock::Kind::Notice, text); }
    void Table(ReportTable table)
    {
        ReportBlock block;
        block.kind = ReportBlock::Kind::Table;
        block.table = std::move(table);
        m_blocks.push_back(std::move(block));
    }
    void Figure(ReportFigure figure)
    {
        ReportBlock block;
        block.kind = ReportBlock::Kind::Figure;
        block.figure = figure;
        m_blocks.push_back(block);
    }

    // A number of the model in the report's unit of its quantity, with that unit, rounded
    // as the results pane rounds it (noise against scale reads 0).
    std::string Result(double value, Quantity quantity, double scale) const
    {
        // The value is compared with the scale before the conversion, so both must be in model
        // units. With a scale of 20000 the threshold is 2e-5, and a leftover of 3e-6 reads 0. A
        // scale of 0 leaves every nonzero value as it is.
        const double cleaned = std::abs(value) <= 1e-9 * scale ? 0.0 : value;
        return SignificantDigits(FromModel(cleaned, m_units.Of(quantity))) + " " + m_units.Of(quantity).symbol;
    }
    // An extreme: its value as Result, with the side of the jump that holds it where the
    // curve jumps at its place ("36.00 kN (left)").
    std::string Extreme(const SetExtreme& e, Quantity quantity, double scale) const
    {
        return Result(e.value, quantity, scale) + (e.side.empty() ? std::string() : " (" + e.side + ")");
    }
    // A place along the beam, rounded as the results pane's x column.
    std::string Place(double x) const
    {
        return SignificantDigits(FromModel(x, m_units.Of(Quantity::Position))) + " " + m_units.Of(Quantity::Position).symbol;
    }
    // A number the user typed (a length, a load), in the report's unit: its shortest exact
    // text where that is short, six significant digits otherwise (a converted unit).
    std::string Input(double value, Quantity quantity) const
    {
        const double shown = FromModel(value, m_units.Of(quantity));
        std::string text = NumberText(shown);
        // For example 3.280839895 has 11 characters and becomes 3.28084, while 12.5 stays as it
        // is.
        if (text.size() > 10) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.6g", shown);
            text = buffer;
        }
        return text + " " + m_units.Of(quantity).symbol;
    }
    const char* Unit(Quantity quantity) const { return m_units.Of(quantity).symbol; }

    void TitleBlock();
    void Summary(const std::vector<SetResults>& sets);
    void UnitsAndSigns();
    void Model();
    void Combinations();
    void ResultSet(const SetResults& set);
    void Notices(const std::vector<SetResults>& sets, bool carriesBeam);
    void Deflections(const SetResults& set);
    void DeflectionSummary(const std::vector<SetResults>& sets);
    // The reactions of rows, with each row's force and moment scale: one force and moment
    // per support, or for a range the largest and the smallest, each with what gives it when
    // showBy. The moment columns only where a support carries a moment.
    ReportTable ReactionsTable(const std::vector<ReactionRow>& rows, const std::vector<std::pair<double, double>>& scales,
                               bool range, bool showBy) const;

    // A beam with a single case and no combination is reported plainly: no case names in the load
    // headings and no "Given by" column in the summary.
    bool WithCases() const { return m_document.Cases().size() > 1 || !m_document.Combinations().empty(); }

private:
    void Add(ReportBlock::Kind kind, std::string text)
    {
        ReportBlock block;
        block.kind = kind;
        block.text = std::move(text);
        m_blocks.push_back(std::move(block));
    }
    std::string BendingStiffness() const;
    std::string LimitsText() const;
    std::string SupportWords(ObjectKind kind) const;

    const Document& m_document;
    const ReportRequest& m_request;
    const UnitSystem& m_units;
    std::vector<ReportBlock>& m_blocks;
    int m_section = 0;
};

// "Fixed support" from the kind's title "Fixed Support".
std::string KindWords(const KindDescription& description)
{
    std::string words = description.title;
    // Starts at 1 so that the first letter keeps its capital; only the letters A to Z are changed.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] >= 'A' && words[i] <= 'Z') words[i] = static_cast<char>(words[i] - 'A' + 'a');
    }
    return words;
}

std::string ContentBuilder::SupportWords(ObjectKind kind) const
{
    // A kind without a description still gets a readable word, so a reaction row never lacks its
    // title.
    const KindDescription* description = DescriptionOf(kind);
    return description != nullptr ? KindWords(*description) : std::string("Support");
}

void ContentBuilder::TitleBlock()
{
    ReportTable table;
    table.rowTitles = true;
    // Two empty texts fix the column count while telling both writers to draw the table without a
    // header row or cell borders.
    table.header = {"", ""};
    const std::string notSaved = "not saved";
    table.rows = {
        {"Project", m_request.project},
        {"Engineer", m_request.engineer},
        {"Date", m_request.date},
        {"Program", "Stavon " + m_request.programVersion},
        {"Beam file", m_request.fileName.empty() ? notSaved : m_request.fileName},
        {"SHA-256 of the file", m_request.fileHash.empty() ? notSaved : m_request.fileHash},
    };
    Table(std::move(table));
}

void ContentBuilder::Summary(const std::vector<SetResults>& sets)
{
    Section("Summary");
    const bool anyAnalysed = std::any_of(sets.begin(), sets.end(), [](const SetResults& s) { return s.analysed; });
    // With no set analysed there are no values to compare, so the section ends with the first
    // set's own reason, or a general sentence where that is missing or empty.
    if (!anyAnalysed) {
        Notice(sets.empty() || sets.front().notice.empty() ? std::string("The beam cannot be analysed.")
                                                           : sets.front().notice);
        return;
    }
    const bool named = WithCases();
    Paragraph(named ? "The governing values over the result sets of this report, each with the place where it "
                      "occurs and the result set (for an envelope, the combination) that gives it."
                    : "The governing values of the beam, each with the place where it occurs.");
    ReportTable table;
    table.rowTitles = true;
    table.header = {"Quantity", "Value", "At x"};
    if (named) table.header.push_back("Given by");
    // For each curve, the search runs over the analysed sets only. The scale is the largest
    // magnitude found in any of them, so the max and min rows are cleaned of noise against the
    // same number: extremes of 36 and -12 give a scale of 36.
    for (std::size_t k = 0; k < kCurves.size(); ++k) {
        // The largest and the smallest value over every set; the first set wins a tie.
        const SetExtreme* largest = nullptr;
        const SetExtreme* smallest = nullptr;
        double scale = 0.0;
        for (const SetResults& s : sets) {
            if (!s.analysed) continue;
            const CurveRange& c = s.curves[k];
            if (largest == nullptr || c.max.value > largest->value) largest = &c.max;
            if (smallest == nullptr || c.min.value < smallest->value) smallest = &c.min;
            scale = std::max({scale, std::abs(c.max.value), std::abs(c.min.value)});
        }
        if (largest == nullptr) continue;
        // The label is chosen by comparing addresses, not values. Max and min are separate members
        // of a CurveRange, so the two rows are named correctly even where both hold the same
        // number.
        for (const SetExtreme* e : {largest, smallest}) {
            std::vector<std::string> row{std::string(kCurveNames[k]) + (e == largest ? " max" : " min"),
                                         Extreme(*e, kCurveQuantities[k], scale), Place(e->at)};
            if (named) row.push_back(e->by);
            table.rows.push_back(std::move(row));
        }
    }
    Table(std::move(table));

    // The reactions' extremes over every set, support by support.
    const SetResults* first = nullptr;
    std::size_t analysedSets = 0;
    // The first analysed set supplies the number of supports for the loop below, and the count of
    // analysed sets decides whether the table shows a range.
    for (const SetResults& s : sets) {
        if (!s.analysed) continue;
        if (first == nullptr) first = &s;
        ++analysedSets;
    }
    std::vector<ReactionRow> rows;
    std::vector<std::pair<double, double>> scales;
    // Index i is taken to mean the same support in every set. Rows and scales grow together,
    // because ReactionsTable reads them by the same index.
    for (std::size_t i = 0; first != nullptr && i < first->reactions.size(); ++i) {
        double forceScale = 0.0;
        double momentScale = 0.0;
        rows.push_back(ReactionOver(sets, i, &forceScale, &momentScale));
        scales.emplace_back(forceScale, momentScale);
    }
    // A single set that is no range has one value per reaction, so max and min columns would only
    // repeat each other. What gives a value is shown only where there are both a range and several
    // cases or combinations to name.
    const bool range = analysedSets > 1 || (first != nullptr && first->isRange);
    ReportTable reactions = ReactionsTable(rows, scales, range, named && range);
    Subsection("Reactions");
    Table(std::move(reactions));
    DeflectionSummary(sets);
}

ReportTable ContentBuilder::ReactionsTable(const std::vector<ReactionRow>& rows,
                                           const std::vector<std::pair<double, double>>& scales, bool range,
                                           bool showBy) const
{
    // One support that takes a moment is enough to give the whole table its moment columns.
    const bool moments = std::any_of(rows.begin(), rows.end(), [](const ReactionRow& r) { return r.takesMoment; });
    ReportTable table;
    table.rowTitles = true;
    table.header = {"Support", "At x"};
    // The header and the rows below follow the same two flags, moments and range, so their cell
    // counts agree: 3 columns with both off, 6 with both on. A change to one side needs the same
    // change to the other.
    for (const char* quantity : {"Force", "Moment"}) {
        if (std::string(quantity) == "Moment" && !moments) continue;
        if (range) {
            table.header.push_back(std::string(quantity) + " max");
            table.header.push_back(std::string(quantity) + " min");
        } else {
            table.header.push_back(quantity);
        }
    }
    auto cell = [&](const SetExtreme& e, Quantity q, double scale) {
        std::string text = Result(e.value, q, scale);
        if (showBy) text += " (" + e.by + ")";
        return text;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReactionRow& r = rows[i];
        // scales must hold a pair for each row; it is read here without a check of its size.
        const auto [forceScale, momentScale] = scales[i];
        // Without a range only the max members are shown, so a single state must carry its values
        // there.
        std::vector<std::string> row{SupportWords(r.kind), Place(r.position), cell(r.forceMax, Quantity::Force, forceScale)};
        if (range) row.push_back(cell(r.forceMin, Quantity::Force, forceScale));
        if (moments) {
            // The dash keeps the columns aligned for a support that takes no moment, and sets it
            // apart from a moment that happens to be 0.
            row.push_back(r.takesMoment ? cell(r.momentMax, Quantity::Moment, momentScale) : std::string("-"));
            if (range) row.push_back(r.takesMoment ? cell(r.momentMin, Quantity::Moment, momentScale) : std::string("-"));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

void ContentBuilder::UnitsAndSigns()
{
    Section("Units and signs");
    ReportTable table;
    table.rowTitles = true;
    table.header = {"Quantity", "Unit"};
    const Quantity shown[] = {Quantity::Position, Quantity::Force, Quantity::Moment, Quantity::DistributedLoad,
                              Quantity::Stiffness, Quantity::RotationalStiffness, Quantity::Elasticity,
                              Quantity::Inertia, Quantity::Area, Quantity::Displacement};
    for (Quantity q : shown) {
        std::string words = QuantityInWords(q);
        // The cast to unsigned char is needed because toupper is undefined for a negative char,
        // which a byte outside ASCII can be.
        if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
        // This row stands for lengths too, which is why its name replaces the one from
        // QuantityInWords.
        if (q == Quantity::Position) words = "Position and length";
        table.rows.push_back({words, Unit(q)});
    }
    Table(std::move(table));
    Paragraph("Positions x run from the left end of the beam. Loads and displacements are positive downward, "
              "reactions positive upward. A positive shear force turns a piece of the beam clockwise; a positive "
              "bending moment bends it sagging, with tension at the bottom, and is drawn below the axis.");
    ReportFigure figure;
    // The choice member keeps its default here, since this figure shows no result set.
    figure.kind = ReportFigure::Kind::SignConvention;
    figure.width = kSignFigureWidth;
    figure.height = kSignFigureHeight;
    Figure(figure);
}

std::string ContentBuilder::BendingStiffness() const
{
    // The type is written with its full namespace because the member function Unit hides the name
    // inside this class.
    const ::stavon::Unit& force = m_units.Of(Quantity::Force);
    const ::stavon::Unit& length = m_units.Of(Quantity::Length);
    // The size of one shown unit of EI in model units: the force once, the length twice. If both
    // convert by 1000, the factor is 1e12, and an EI of 2.1e13 in the model is shown as 21.
    const double factor = ToModel(1.0, force) * ToModel(1.0, length) * ToModel(1.0, length);
    const double shown = m_document.Elasticity() * m_document.Inertia() / factor;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", shown);
    return std::string(buffer) + " " + force.symbol + "·" + length.symbol + "²";
}

void ContentBuilder::Model()
{
    Section("Model");
    ReportTable beam;
    beam.rowTitles = true;
    beam.header = {"Beam", "Value"};
    beam.rows = {
        {"Length L", Input(m_document.BeamLength(), Quantity::Length)},
        {"Modulus of elasticity E", Input(m_document.Elasticity(), Quantity::Elasticity)},
        {"Moment of inertia I", Input(m_document.Inertia(), Quantity::Inertia)},
        {"Area A", Input(m_document.Area(), Quantity::Area)},
        {"Bending stiffness EI", BendingStiffness()},
    };
    Table(std::move(beam));

    // The objects in the beam's order, supports and hinges together, then the loads by case.
    auto valuesOf = [this](const ObjectCast& object, const KindDescription& description) {
        std::string values;
        // Field 0 is passed over, and a length is skipped because the load tables give it a column
        // of its own.
        for (std::size_t i = 1; i < description.fields.size(); ++i) {
            const FieldDescription& field = description.fields[i];
            if (field.quantity == Quantity::Length) continue;
            if (!values.empty()) values += ", ";
            // The count left after field 0 and the length decides whether values need their names.
            // Four fields with a length leave 2, so each value is named; two fields without a
            // length leave 1, which stands alone.
            if (description.fields.size() - (description.HasLength() ? 2 : 1) > 1) values += std::string(field.words) + " ";
            values += Input(field.get(object), field.quantity);
        }
        return values;
    };
    ReportTable supports;
    supports.header = {"Support or hinge", "At x", "Values"};
    for (const auto& entry : m_document.Objects()) {
        // The list can hold empty entries, here and in the load loop below, so each one is tested
        // before use.
        if (!entry) continue;
        const KindDescription* description = entry->Description();
        // Loads are left for the tables by case that follow.
        if (description == nullptr || description->IsLoad()) continue;
        const std::string values = valuesOf(*entry, *description);
        supports.rows.push_back({KindWords(*description), Input(PlaceOf(*entry), Quantity::Position), values.empty() ? "-" : values});
    }
    Subsection("Supports and hinges");
    if (supports.rows.empty()) Paragraph("The beam has no support.");
    else Table(std::move(supports));

    for (std::size_t c = 0; c < m_document.Cases().size(); ++c) {
        const LoadCase& loadCase = m_document.Cases()[c];
        ReportTable loads;
        loads.header = {"Load", "At x", "Length", "Value"};
        // The loop runs by index because CaseIndexOfObject takes an object's index in this list;
        // empty entries count in it too.
        for (std::size_t i = 0; i < m_document.Objects().size(); ++i) {
            const auto& entry = m_document.Objects()[i];
            // Rows are picked by case index alone, with no test for being a load. The comparison
            // is signed, so an object with a negative case index matches no case.
            if (!entry || m_document.CaseIndexOfObject(i) != static_cast<long>(c)) continue;
            const KindDescription* description = entry->Description();
            if (description == nullptr) continue;
            // A negative index means the kind has no length field; the column then shows a dash.
            const int lengthField = description->FieldIndex("length");
            const std::string length =
                lengthField >= 0 ? Input(description->fields[static_cast<std::size_t>(lengthField)].get(*entry), Quantity::Length)
                                 : std::string("-");
            loads.rows.push_back({KindWords(*description), Input(PlaceOf(*entry), Quantity::Position), length,
                                  valuesOf(*entry, *description)});
        }
        std::string title = "Loads";
        if (WithCases()) {
            title += " of case " + loadCase.name + " (" + ActionName(loadCase.action);
            if (loadCase.pattern) title += ", applied span by span";
            title += ")";
        }
        Subsection(title);
        if (loads.rows.empty()) Paragraph("No load.");
        else Table(std::move(loads));
    }
}

void ContentBuilder::Combinations()
{
    const auto& combinations = m_document.Combinations();
    // Returning before Section leaves no gap in the numbering: the first result set is section 5
    // with combinations and section 4 without.
    if (combinations.empty()) return;
    Section("Combinations");
    Paragraph("The factor of each load case in each combination; a case a combination leaves out has the factor 0.");
    ReportTable table;
    table.rowTitles = true;
    table.header = {"Combination", "State"};
    for (const LoadCase& c : m_document.Cases()) table.header.push_back(c.name);
    for (const Combination& combination : combinations) {
        std::vector<std::string> row{combination.name, StateName(combination.state)};
        // The factors are looked up by case id, in the same order of cases as the header, so each
        // stands under its case's name.
        for (const LoadCase& c : m_document.Cases()) row.push_back(NumberText(combination.FactorOf(c.id)));
        table.rows.push_back(std::move(row));
    }
    Table(std::move(table));
}

void ContentBuilder::ResultSet(const SetResults& set)
{
    Section(set.title);
    // Each of several sets begins a page of its own in print.
    m_blocks.back().startsPage = m_request.sets.size() > 1;
    if (!set.description.empty()) Paragraph(set.description);
    // A set that was not analysed ends with its reason, and its curves, reactions and deflections
    // are not read.
    if (!set.analysed) {
        Notice(set.notice);
        return;
    }
    ReportFigure figure;
    figure.kind = ReportFigure::Kind::ResultPicture;
    figure.choice = set.choice;
    figure.width = kPictureWidth;
    // The height depends on the beam and not on the set, so the pictures of all sets have the same
    // size.
    figure.height = ResultPictureHeight(m_document);
    Figure(figure);

    const bool range = set.isRange;
    // Every support is measured against the scales of the whole set. The summary differs: there
    // each support gets its own pair from ReactionOver.
    const std::vector<std::pair<double, double>> scales(set.reactions.size(), {set.forceScale, set.momentScale});
    ReportTable reactions = ReactionsTable(set.reactions, scales, range, range);
    Subsection("Reactions (force positive upward)");
    Table(std::move(reactions));

    ReportTable extremes;
    extremes.rowTitles = true;
    extremes.header = {"Curve", "Max", "At x", "Min", "At x"};
    if (range) extremes.header = {"Curve", "Max", "At x", "By", "Min", "At x", "By"};
    for (std::size_t k = 0; k < kCurves.size(); ++k) {
        const CurveRange& c = set.curves[k];
        // Each curve is cleaned against its own larger extreme, so a small curve is not zeroed by
        // a large one.
        const double scale = std::max(std::abs(c.max.value), std::abs(c.min.value));
        std::vector<std::string> row{kCurveNames[k], Extreme(c.max, kCurveQuantities[k], scale), Place(c.max.at)};
        if (range) row.push_back(c.max.by);
        row.push_back(Extreme(c.min, kCurveQuantities[k], scale));
        row.push_back(Place(c.min.at));
        if (range) row.push_back(c.min.by);
        extremes.rows.push_back(std::move(row));
    }
    Subsection("Extremes");
    Table(std::move(extremes));

    // The presence of the sums decides this branch, not isRange.
    if (set.equilibrium) {
        // Both sums with the decimals of the forces, as the results pane writes them.
        ReportTable sums;
        sums.rowTitles = true;
        sums.header = {"Equilibrium (should be 0)", "Sum"};
        // A tiny remainder of the arithmetic is shown as 0 through Result: with a force scale of
        // 50000 the threshold is 5e-5, and a sum of 1e-6 disappears.
        sums.rows = {{"Vertical forces, reactions less loads", Result(set.equilibrium->forceSum, Quantity::Force, set.forceScale)},
                     {"Moments about x = 0", Result(set.equilibrium->momentSum, Quantity::Moment, set.momentScale)}};
        Subsection("Equilibrium");
        Table(std::move(sums));
    } else {
        Paragraph("The bounds of a range are no single state of the beam: the equilibrium holds for each state "
                  "within them, not for the bounds.");
    }
    Deflections(set);
    // Notices lists these warnings again at the end of the report, there with the set's title in
    // front.
    for (const std::string& warning : set.warnings) Notice("Warning: " + warning);
}

// "Span 2", "Overhang left": the stretches as the results pane names them.
std::vector<std::string> StretchNames(const DeflectionCheck& check)
{
    std::vector<std::string> names;
    int span = 0;
    // One name per stretch in the same order, so callers may use one index for both. Overhangs
    // take no number: overhang, span, span, overhang gives "Overhang left", "Span 1", "Span 2",
    // "Overhang right".
    for (const StretchDeflection& s : check.stretches) {
        if (s.kind == StretchKind::Span) names.push_back("Span " + std::to_string(++span));
        else names.push_back(s.start <= 0.0 ? "Overhang left" : "Overhang right");
    }
    return names;
}

// L/n with n rounded down, so that a ratio just short of its limit never reads as the limit.
std::string RatioText(double ratio)
{
    // Catches infinity and NaN, neither of which could be converted to an integer below.
    if (!std::isfinite(ratio)) return "no deflection";
    // Huge ratios take this path with three significant digits, which also keeps the cast below
    // within the range of long long.
    if (ratio >= 1e6) return "L/" + SignificantDigits(ratio, 3);
    // A ratio of 299.97 reads L/299, not L/300.
    return "L/" + std::to_string(static_cast<long long>(std::floor(ratio)));
}

std::string LimitText(double limit)
{
    // The limit is written as given, without the rounding down that RatioText applies.
    return "L/" + NumberText(limit);
}

std::string ContentBuilder::LimitsText() const
{
    return LimitText(m_request.deflectionLimits.span) + " for spans and " + LimitText(m_request.deflectionLimits.overhang) +
           " for overhangs";
}

void ContentBuilder::Deflections(const SetResults& set)
{
    Subsection("Deflection check");
    if (!set.deflection.HasCheck()) {
        Paragraph("The beam has no span to check.");
        return;
    }
    Paragraph("The largest deflection of each span, measured from the chord between its two supports (of an "
              "overhang from its support), and L/deflection against " + LimitsText() + ".");
    const bool range = set.isRange;
    ReportTable table;
    table.rowTitles = true;
    table.header = {"Stretch", "From", "To", "Deflection", "At x", "Ratio", "Limit", "Check"};
    if (range) table.header.push_back("By");
    const std::vector<std::string> names = StretchNames(set.deflection);
    // One scale for all stretches: beside a span that deflects by 5, a value of 1e-12 in another
    // counts as noise and reads 0.
    double scale = 0.0;
    for (const StretchDeflection& s : set.deflection.stretches) scale = std::max(scale, std::abs(s.deflection));
    for (std::size_t i = 0; i < set.deflection.stretches.size(); ++i) {
        const StretchDeflection& s = set.deflection.stretches[i];
        std::vector<std::string> row{names[i], Place(s.start), Place(s.end), Result(s.deflection, Quantity::Displacement, scale),
                                     Place(s.at), RatioText(s.ratio), LimitText(s.limit), DeflectionVerdict(s.met)};
        if (range) {
            // The index is checked at both ends before use. A stretch with no valid combination
            // gets an empty cell, which still has to be added so that the row fills the "By"
            // column.
            const auto& combinations = m_document.Combinations();
            row.push_back(s.governedBy >= 0 && static_cast<std::size_t>(s.governedBy) < combinations.size()
                              ? combinations[static_cast<std::size_t>(s.governedBy)].name
                              : std::string());
        }
        table.rows.push_back(std::move(row));
    }
    Table(std::move(table));
    if (!set.deflection.AllMet()) Notice("The deflection exceeds its limit in " + set.name + ".");
}

void ContentBuilder::DeflectionSummary(const std::vector<SetResults>& sets)
{
    std::vector<std::string> exceeded;
    bool checked = false;
    for (const SetResults& s : sets) {
        // Sets without a check are passed over. If none has one, the subsection is left out, so
        // the text never claims that limits were met when nothing was checked.
        if (!s.deflection.HasCheck()) continue;
        checked = true;
        const std::vector<std::string> names = StretchNames(s.deflection);
        for (std::size_t i = 0; i < s.deflection.stretches.size(); ++i) {
            const StretchDeflection& d = s.deflection.stretches[i];
            // Each entry names the stretch, the set and the ratio, in the form "Span 2 in Snow
            // (L/212)".
            if (!d.met) exceeded.push_back(names[i] + " in " + s.name + " (" + RatioText(d.ratio) + ")");
        }
    }
    if (!checked) return;
    Subsection("Deflection check");
    if (exceeded.empty()) {
        Paragraph("Met: every span and overhang keeps within " + LimitsText() + " in every result set shown.");
        return;
    }
    std::string list;
    for (const std::string& e : exceeded) list += (list.empty() ? "" : "; ") + e;
    Notice("Exceeded (limits " + LimitsText() + "): " + list + ".");
}

void ContentBuilder::Notices(const std::vector<SetResults>& sets, bool carriesBeam)
{
    // Everything is collected before the section is written, so that an empty list can be told
    // apart and stated in words. Each set contributes its failure, then its warnings, then its
    // deflection.
    std::vector<std::string> notices;
    for (const SetResults& s : sets) {
        if (!s.analysed) notices.push_back(s.title + ": " + s.notice);
        for (const std::string& w : s.warnings) notices.push_back(s.title + ": " + w);
        if (!s.deflection.AllMet()) notices.push_back(s.title + ": the deflection exceeds its limit.");
    }
    if (!carriesBeam) notices.push_back("The beam holds a number that is not finite: the report cannot carry the beam.");
    Section("Notices");
    if (notices.empty()) {
        Paragraph("None: every result set shown was analysed without a warning and within its deflection limits.");
        return;
    }
    for (const std::string& n : notices) Notice(n);
}

}  // namespace

std::vector<ResultChoice> AllReportSets(const Document& document)
{
    return ResultChoices(document.Cases(), document.Combinations());
}

ReportContent::ReportContent(const Document& document, const ReportRequest& request)
    : m_request(request), m_beam(std::make_unique<Document>())
{
    // m_request is this object's own copy, so filling in the sets leaves the caller's request
    // unchanged.
    if (m_request.sets.empty()) m_request.sets = AllReportSets(document);

    // A copy of the beam for the pictures, through the ".stv" bytes that keep every number
    // (finite or not). Writing them only reads the beam: Serialize with a storing archive
    // changes nothing, though the same function also loads.
    std::vector<std::uint8_t> bytes;
    std::string error;
    // If saving fails, m_beam stays the default document made in the initializer list. The tables
    // below do not depend on it: they are built from document itself.
    if (const_cast<Document&>(document).SaveToBytes(&bytes, BeamFileType::Stv, &error)) m_beam->LoadFromBytes(bytes, &error);
    std::string problem;
    // Text left by a failed write is dropped, so an empty m_beamJson is the one sign of failure.
    // ReportHtml and the call to Notices below both rely on it.
    if (!WriteBeamJson(document, &m_beamJson, &problem)) m_beamJson.clear();

    // All sets are computed before the first block is added, because the summary at the front
    // already compares them. The list is local: the blocks keep their own copies of its texts and
    // choices.
    const std::vector<SetResults> sets = CollectSets(document, m_request.sets, m_request.deflectionLimits);
    m_analysed = std::any_of(sets.begin(), sets.end(), [](const SetResults& s) { return s.analysed; });

    ContentBuilder builder(document, m_request, &m_blocks);
    // Section numbers are given out as these calls run, so moving a call renumbers the report.
    // Notices comes last and gathers the troubles of every set.
    builder.TitleBlock();
    builder.Summary(sets);
    builder.UnitsAndSigns();
    builder.Model();
    builder.Combinations();
    for (const SetResults& s : sets) builder.ResultSet(s);
    builder.Notices(sets, !m_beamJson.empty());
}

ReportContent::~ReportContent() = default;

}  // namespace stavon
