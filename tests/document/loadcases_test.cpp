/*
 * Checks the load cases and combinations of a beam document: which edits are refused, what each
 * edit does to loads, factors and the shown result, how edits undo and redo, and how cases survive
 * being saved and read. Most document tests start from the beam of TwoCases and compare the text
 * State makes of it before and after. The undo tests hang a KeptCommands on the document as its
 * history and hand the collected commands back to Undo and Redo. The last tests call the
 * combination generators and the load group planner directly, on plain lists of cases and objects
 * without a document.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/documentcommand.h"
#include "document/documenthistory.h"
#include "document/beamfiletype.h"
#include "document/combinationgenerators.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/loadcases.h"
#include "document/loadunits.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "document/varyingdistributedload.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A history that only collects: it takes ownership of each pushed command in order, so a test can
// count the commands and pass them to Undo and Redo itself. The two marking calls do nothing, so
// it counts as clean exactly while no command has come in.
struct KeptCommands : DocumentHistory {
    std::vector<std::unique_ptr<DocumentCommand>> commands;
    void Push(std::unique_ptr<DocumentCommand> command) override { commands.push_back(std::move(command)); }
    bool IsClean() const override { return commands.empty(); }
    void MarkClean() override {}
    void MarkUnclean() override {}
};

// Everything a file of the beam holds: its bytes, its cases and combinations in order and
// the case of every entry of the object list, as one text to compare.
std::string State(Document& doc)
{
    // The saved bytes alone would not say which part differs, so the lists follow as readable
    // text. A failed save is recorded as a test failure, and the text is still built from whatever
    // bytes there are.
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(doc.SaveToBytes(&bytes, &error)) << error;
    std::string text(bytes.begin(), bytes.end());
    for (const LoadCase& c : doc.Cases()) text += "|case " + c.name + " " + ActionName(c.action) + (c.pattern ? " p" : "");
    for (const Combination& c : doc.Combinations()) {
        text += std::string("|comb ") + c.name + " " + StateName(c.state);
        // Factors are written for the cases in list order, so moving a case changes the text even
        // when no factor does. Cases appear by name and position and their ids are left out, which
        // lets a beam read from a file be compared with the one that was saved.
        for (const LoadCase& k : doc.Cases()) text += " " + std::to_string(c.FactorOf(k.id));
    }
    for (std::size_t i = 0; i < doc.Objects().size(); ++i) {
        // A negative index means the object belongs to no case, as with a support; it must be
        // caught before the cast to an unsigned index.
        const long index = doc.CaseIndexOfObject(i);
        text += "|" + (index < 0 ? std::string("-") : doc.Cases()[static_cast<std::size_t>(index)].name);
    }
    return text;
}

// A beam with two supports, three loads and the cases G (permanent) and Q (variable,
// patterned), a combination of both; the first load in G, the others in Q.
std::unique_ptr<Document> TwoCases()
{
    // The tests rely on this object order: 0 and 1 are the supports, 2 the point load left in the
    // first case, 3 the distributed load and 4 the second point load, both moved to Q below.
    auto doc = test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Point(5.0, 10.0).Distributed(2.0, 3.0, 4.0).Point(7.0, 1.0).Build();
    // The position picks the case to edit, not the id inside the new values: other edits pass id 0
    // for the case at position 1 as well.
    EXPECT_TRUE(doc->EditCase(0, {0, "G", CaseAction::Permanent, false}));
    int q = -1;
    // AddCase hands back the id of the new case through q. Loads and factors refer to a case by
    // this id, while EditCase, MoveCase and RemoveCase take its position in the list.
    EXPECT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, true}, &q));
    EXPECT_TRUE(doc->SetObjectCase(doc->Objects()[3].get(), q));
    EXPECT_TRUE(doc->SetObjectCase(doc->Objects()[4].get(), q));
    Combination uls{"ULS", LimitState::ULS, {}};
    uls.SetFactor(doc->Cases()[0].id, 1.35);
    uls.SetFactor(q, 1.5);
    EXPECT_TRUE(doc->AddCombination(uls));
    EXPECT_TRUE(doc->AddCombination({"SLS", LimitState::SLS, {{doc->Cases()[0].id, 1.0}}}));
    return doc;
}

// Covers the defaults: one permanent case exists from the start, and a load added with an id the
// beam does not have (77) ends up in the first case. The support at index 0 has no case, hence -1.
TEST(LoadCases, ANewBeamHasOnePermanentCaseAndLoadsGoIntoTheFirstCase)
{
    Document doc;
    ASSERT_EQ(doc.Cases().size(), 1u);
    EXPECT_EQ(doc.Cases()[0].name, "Case 1");
    EXPECT_EQ(doc.Cases()[0].action, CaseAction::Permanent);
    EXPECT_TRUE(doc.HasOnlyFirstCase());
    ASSERT_TRUE(doc.AddObject(std::make_unique<HingedSupport>(0.0)));
    ASSERT_TRUE(doc.AddObject(std::make_unique<PointLoad>(1.0, 1.0), 77));
    EXPECT_EQ(doc.CaseOfObject(0), -1);
    EXPECT_EQ(doc.CaseIndexOfObject(1), 0);
}

// Each refused call must return false and leave the beam as it was, which the one State comparison
// after the whole run of calls checks for all of them together.
TEST(LoadCases, TheDocumentRefusesNamesFactorsAndPatternsThatBreakTheRules)
{
    auto doc = TwoCases();
    const std::string before = State(*doc);
    const int g = doc->Cases()[0].id;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(doc->AddCase({0, "", CaseAction::Variable, false}));
    EXPECT_FALSE(doc->AddCase({0, "Q", CaseAction::Variable, false}));
    EXPECT_FALSE(doc->AddCase({0, "W", CaseAction::Permanent, true}));
    EXPECT_FALSE(doc->EditCase(0, {0, "Q", CaseAction::Permanent, false}));
    EXPECT_FALSE(doc->EditCase(1, {0, "Q", CaseAction::Permanent, true}));
    // Positions past the end are refused, not clamped: there are two cases and two combinations,
    // so 5 here and 2 in the move and removal further down are out of range.
    EXPECT_FALSE(doc->EditCase(5, {0, "Z", CaseAction::Permanent, false}));
    EXPECT_FALSE(doc->AddCombination({"", LimitState::ULS, {}}));
    EXPECT_FALSE(doc->AddCombination({"ULS", LimitState::SLS, {}}));
    EXPECT_FALSE(doc->AddCombination({"X", LimitState::ULS, {{g, nan}}}));
    EXPECT_FALSE(doc->AddCombination({"X", LimitState::ULS, {{g, inf}}}));
    EXPECT_FALSE(doc->AddCombination({"X", LimitState::ULS, {{999, 1.0}}}));
    // A combination may name a case only once; two factors for G are refused, not added or
    // overwritten.
    EXPECT_FALSE(doc->AddCombination({"X", LimitState::ULS, {{g, 1.0}, {g, 2.0}}}));
    EXPECT_FALSE(doc->EditCombination(0, {"SLS", LimitState::ULS, {}}));
    EXPECT_FALSE(doc->SetObjectCase(doc->Objects()[0].get(), g));  // a support has no case
    EXPECT_FALSE(doc->SetObjectCase(doc->Objects()[2].get(), 999));
    EXPECT_FALSE(doc->MoveCase(0, 2));
    EXPECT_FALSE(doc->RemoveCombination(2));
    EXPECT_EQ(State(*doc), before);
    // The reason functions give the text behind a refusal. The index -1 stands for an entry not
    // yet in the list, so its name is compared with all existing ones; a factor's reason quotes
    // the name of the case it belongs to.
    EXPECT_NE(doc->CaseReason({0, "W", CaseAction::Permanent, true}, -1).find("permanent"), std::string::npos);
    EXPECT_NE(doc->CombinationReason({"X", LimitState::ULS, {{g, nan}}}, -1).find("\"G\""), std::string::npos);
    // A case may keep its own name; the last case stays.
    EXPECT_TRUE(doc->CaseReason(doc->Cases()[1], 1).empty());
    // With Q gone only G is left, and the next call shows that a beam cannot lose its last case.
    EXPECT_TRUE(doc->RemoveCase(1));
    EXPECT_FALSE(doc->RemoveCase(0));
}

// A whole list is judged as it will stand, not against the beam's present names. Id -1 marks a new
// case, a known id keeps that case, and a known id missing from the list removes it.
TEST(LoadCases, AWholeListOfCasesOrCombinationsIsRefusedAtTheEntryToBlame)
{
    auto doc = TwoCases();
    const std::string before = State(*doc);
    const LoadCase g = doc->Cases()[0];
    const LoadCase q = doc->Cases()[1];
    const struct {
        const char* what;
        std::vector<LoadCase> cases;
        // The later of two clashing entries takes the blame. In the first row the new case at 1 is
        // called Q and the beam's own Q follows at 2, so 2 is reported although the newcomer sits
        // at 1.
        std::size_t at;  // the entry to blame; SIZE_MAX: accepted
    } rows[] = {
        {"a new case with the name of a later one", {g, {-1, "Q", CaseAction::Variable, false}, q}, 2},
        {"an empty name", {g, q, {-1, "", CaseAction::Variable, false}}, 2},
        {"a patterned permanent case", {g, {q.id, "Q", CaseAction::Permanent, true}}, 1},
        {"a case left out (removed)", {g}, SIZE_MAX},
        {"a case twice", {g, q, g}, 2},
        {"an id the beam has not", {g, q, {77, "X", CaseAction::Variable, false}}, 2},
        {"nothing at all", {}, 0},
        {"the beam's own list", {g, q}, SIZE_MAX},
        {"two names swapped", {{g.id, "Q", g.action, false}, {q.id, "G", q.action, q.pattern}}, SIZE_MAX},
    };
    for (const auto& row : rows) {
        // Preset to SIZE_MAX, so an accepted list must leave that value standing for the
        // comparison with the row to hold.
        std::size_t at = SIZE_MAX;
        const std::string reason = doc->CaseListReason(row.cases, &at);
        EXPECT_EQ(reason.empty(), row.at == SIZE_MAX) << row.what << ": " << reason;
        EXPECT_EQ(at, row.at) << row.what;
    }
    // The beam's own list is no change.
    EXPECT_FALSE(doc->SetCases({g, q}));
    // Refused for the second G, so this false comes from a broken rule, whereas the one above
    // comes from having nothing to change.
    EXPECT_FALSE(doc->SetCases({g, {-1, "G", CaseAction::Variable, false}, q}));
    Combination uls = doc->Combinations()[0];
    // The order of the factors inside a combination carries no meaning: with the two factors of
    // ULS reversed the list still counts as unchanged, and no edit is made.
    std::reverse(uls.factors.begin(), uls.factors.end());
    EXPECT_FALSE(doc->SetCombinations({uls, doc->Combinations()[1]}));
    std::size_t at = SIZE_MAX;
    EXPECT_NE(doc->CombinationListReason({uls, {"ULS", LimitState::SLS, {}}}, &at), "");
    EXPECT_EQ(at, 1u);
    EXPECT_NE(doc->CombinationListReason({uls, {"X", LimitState::SLS, {{g.id, std::nan("")}}}}, &at).find("\"G\""),
              std::string::npos);
    EXPECT_FALSE(doc->SetCombinations({uls, {"X", LimitState::SLS, {{g.id, std::nan("")}}}}));
    EXPECT_EQ(State(*doc), before);
    // No combinations at all is a list too.
    EXPECT_TRUE(doc->SetCombinations({}));
    // This differs from the cases, where an empty list is refused at entry 0.
    EXPECT_TRUE(doc->Combinations().empty());
}

// The shown result is stored as a position, so a new list has to move that position along with the
// entry it pointed to. Cases are followed by id, combinations by name.
TEST(LoadCases, TheShownCaseOrCombinationStaysShownWhereANewListPutsIt)
{
    auto doc = TwoCases();
    const LoadCase g = doc->Cases()[0];
    const LoadCase q = doc->Cases()[1];
    doc->SetShownResult({ResultChoice::Kind::Case, 1, LimitState::ULS});
    int shownWhenTold = -1;
    // Reads the shown case from inside the notification: the position must already be adjusted
    // when listeners run, or they would draw the wrong case. Here Q moves from position 1 to 0.
    doc->AddUpdateListener([&] { shownWhenTold = doc->ShownCaseId(); });
    ASSERT_TRUE(doc->SetCases({q, {-1, "W", CaseAction::Variable, false}, g}));
    EXPECT_EQ(doc->ShownResult().index, 0u);
    EXPECT_EQ(doc->ShownCaseId(), q.id);
    EXPECT_EQ(shownWhenTold, q.id);
    // The shown case removed: the first case shows.
    ASSERT_TRUE(doc->SetCases({doc->Cases()[1], g}));
    EXPECT_EQ(doc->ShownResult(), ResultChoice{});

    doc->SetShownResult({ResultChoice::Kind::Combination, 1, LimitState::ULS});  // "SLS"
    std::vector<Combination> swapped{doc->Combinations()[1], doc->Combinations()[0]};
    ASSERT_TRUE(doc->SetCombinations(swapped));
    EXPECT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Combination);
    EXPECT_EQ(doc->Combinations()[doc->ShownResult().index].name, "SLS");
    // A combination has no id, so once its name changes in a new list nothing links it to the
    // shown one, and the choice falls back to the default.
    swapped[0].name = "Renamed";
    ASSERT_TRUE(doc->SetCombinations(swapped));
    EXPECT_EQ(doc->ShownResult(), ResultChoice{});
}

// Removing Q takes objects 3 and 4 with it, so five objects become three. The selected load is one
// of them, so the selection must be cleared, and ULS keeps only its factor for G.
TEST(LoadCases, RemovingACaseTakesItsLoadsAndFactors)
{
    auto doc = TwoCases();
    doc->SetSelection(doc->Objects()[3].get());
    ASSERT_TRUE(doc->RemoveCase(1));
    EXPECT_EQ(doc->Objects().size(), 3u);
    EXPECT_EQ(doc->Selection(), nullptr);
    EXPECT_EQ(doc->Combinations()[0].factors.size(), 1u);
    EXPECT_EQ(doc->LoadCountOfCase(doc->Cases()[0].id), 1u);
}

// One change to try on the beam of TwoCases. The function returns whether the document accepted
// it, and the name also becomes part of the test's name.
struct Operation {
    const char* name;
    bool (*run)(Document&);
};

// The sequence test further down picks rows by their index in this table, so a row inserted or
// moved here shifts what that test runs. Every row must be accepted on a fresh TwoCases beam and
// must change its State.
const Operation kOperations[] = {
    {"add a case", [](Document& d) { return d.AddCase({0, "W", CaseAction::Variable, false}); }},
    {"rename a case", [](Document& d) { return d.EditCase(1, {0, "Imposed", CaseAction::Variable, true}); }},
    {"unpattern a case", [](Document& d) { return d.EditCase(1, {0, "Q", CaseAction::Variable, false}); }},
    {"make a case permanent", [](Document& d) { return d.EditCase(1, {0, "Q", CaseAction::Permanent, false}); }},
    {"reorder the cases", [](Document& d) { return d.MoveCase(1, 0); }},
    {"remove a case with loads", [](Document& d) { return d.RemoveCase(1); }},
    {"remove the first case", [](Document& d) { return d.RemoveCase(0); }},
    {"add a combination",
     [](Document& d) { return d.AddCombination({"Q only", LimitState::SLS, {{d.Cases()[1].id, 1.0}}}); }},
    {"rename a combination",
     [](Document& d) {
         Combination c = d.Combinations()[0];
         c.name = "ULS 1";
         return d.EditCombination(0, c);
     }},
    {"edit a factor",
     [](Document& d) {
         Combination c = d.Combinations()[0];
         c.SetFactor(d.Cases()[1].id, 1.05);
         return d.EditCombination(0, c);
     }},
    {"change a state",
     [](Document& d) {
         Combination c = d.Combinations()[1];
         c.state = LimitState::ULS;
         return d.EditCombination(1, c);
     }},
    {"reorder the combinations", [](Document& d) { return d.MoveCombination(0, 1); }},
    {"remove a combination", [](Document& d) { return d.RemoveCombination(0); }},
    {"move a load to another case", [](Document& d) { return d.SetObjectCase(d.Objects()[3].get(), d.Cases()[0].id); }},
    {"delete a load of the second case", [](Document& d) { return d.RemoveObject(d.Objects()[4].get()); }},
    {"add a load to the second case",
     [](Document& d) { return d.AddObject(std::make_unique<PointLoad>(1.0, 2.0), d.Cases()[1].id); }},
    {"swap two case names reorder and add in one step",
     [](Document& d) {
         // From G, Q the names are swapped first, then the entries, then S goes between them. The
         // result is the old Q now called G, S, and the old G now called Q and variable; the ids
         // keep the loads with their own cases throughout.
         std::vector<LoadCase> cases = d.Cases();
         std::swap(cases[0].name, cases[1].name);
         cases[0].action = CaseAction::Variable;
         std::swap(cases[0], cases[1]);
         cases.insert(cases.begin() + 1, LoadCase{-1, "S", CaseAction::Variable, true});
         return d.SetCases(cases);
     }},
    {"remove a case and rename the other in one step",
     [](Document& d) { return d.SetCases({{d.Cases()[1].id, "G", CaseAction::Variable, false}}); }},
    {"edit a load values and case in one step",
     [](Document& d) {
         // EditLoad reports a placement problem, not a bool, so success is None. The load's values
         // and its case change together and must count as one command.
         return d.EditLoad(d.Objects()[3].get(), std::make_unique<LinearDistributedLoad>(1.0, 2.0, 3.0), d.Cases()[0].id,
                           "Edit Linear Distributed Load") == PlacementProblem::None;
     }},
    {"replace the combination list",
     [](Document& d) {
         std::vector<Combination> combinations = d.Combinations();
         // Only the names change places; states and factors stay where they are. The first
         // combination ends up as SLS in name, still in the ULS state, with the factor of Q
         // lowered from 1.5 to 0.9.
         std::swap(combinations[0].name, combinations[1].name);
         combinations[0].SetFactor(d.Cases()[1].id, 0.9);
         combinations.push_back({"New", LimitState::SLS, {{d.Cases()[0].id, 1.0}}});
         return d.SetCombinations(combinations);
     }},
};

class CaseOperation : public ::testing::TestWithParam<Operation> {};

// Each change is one command: undo gives the beam back exactly, redo the changed beam.
TEST_P(CaseOperation, UndoAndRedoRestoreTheBeamExactly)
{
    auto doc = TwoCases();
    KeptCommands kept;
    // Attached after TwoCases has finished, so the commands that built the beam are not collected
    // and exactly one is expected.
    doc->SetHistory(&kept);
    const std::string before = State(*doc);
    int notified = 0;
    doc->AddUpdateListener([&] { ++notified; });
    ASSERT_TRUE(GetParam().run(*doc));
    ASSERT_EQ(kept.commands.size(), 1u);
    EXPECT_EQ(notified, 1);
    const std::string after = State(*doc);
    EXPECT_NE(after, before);
    DocumentCommand& command = *kept.commands[0];
    EXPECT_FALSE(command.Name().empty());
    doc->Undo(command);
    EXPECT_EQ(State(*doc), before);
    doc->Redo(command);
    EXPECT_EQ(State(*doc), after);
    // Undoing a second time shows that a command can be used again after a redo, and that the
    // first undo did not use up what it had stored.
    doc->Undo(command);
    EXPECT_EQ(State(*doc), before);
    // The document holds only a pointer to the history, and kept is destroyed before doc, so it is
    // detached first.
    doc->SetHistory(nullptr);
}

// Test names may hold only letters, digits and underscores, so spaces are replaced. Names in the
// table must therefore avoid other punctuation and stay distinct.
INSTANTIATE_TEST_SUITE_P(LoadCases, CaseOperation, ::testing::ValuesIn(kOperations), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

// A sequence of changes undone in reverse order gives the first beam back.
TEST(LoadCases, ManyChangesUndoneInReverseGiveTheFirstBeam)
{
    auto doc = TwoCases();
    KeptCommands kept;
    doc->SetHistory(&kept);
    const std::string before = State(*doc);
    // Each row acts on positions in the beam as the earlier rows left it. Row 13 moves load 3 to G
    // at position 0, row 4 then puts the renamed Q there, so row 18 sends the load back to it. Row
    // 15 adds a load to the case S that row 16 inserted at position 1, and the final row 5 removes
    // both.
    for (int i : {0, 1, 13, 4, 18, 7, 16, 8, 9, 10, 19, 11, 14, 15, 12, 5}) EXPECT_TRUE(kOperations[i].run(*doc)) << kOperations[i].name;
    ASSERT_EQ(kept.commands.size(), 16u);
    // Commands must be undone newest first, since each one expects the beam as it was right after
    // it ran. The loop walks the vector during the undo, so Undo must not push into it.
    for (auto it = kept.commands.rbegin(); it != kept.commands.rend(); ++it) doc->Undo(**it);
    EXPECT_EQ(State(*doc), before);
    doc->SetHistory(nullptr);
}

Bytes SavedAs(Document& doc, BeamFileType type)
{
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(doc.SaveToBytes(&bytes, type, &error)) << error;
    return bytes;
}

// Cases, combinations and the case of every load go through both file types and back.
TEST(LoadCaseFiles, CasesAndCombinationsRoundTripThroughStvAndJson)
{
    auto doc = TwoCases();
    const Bytes stv = SavedAs(*doc, BeamFileType::Stv);
    const Bytes json = SavedAs(*doc, BeamFileType::Json);
    const std::string text(json.begin(), json.end());
    // The pattern flag is written only where it is set, so G has none. Loads refer to their case
    // by name, which is why names have to be unique.
    EXPECT_NE(text.find("\"cases\": [{\"name\": \"G\", \"action\": \"permanent\"}, {\"name\": \"Q\", \"action\": \"variable\", \"pattern\": true}]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"case\": \"Q\""), std::string::npos);
    for (const Bytes* file : {&stv, &json}) {
        Document read;
        std::string error;
        ASSERT_TRUE(read.LoadFromBytes(*file, &error)) << error;
        EXPECT_EQ(State(read), State(*doc));
        // Saving the beam just read must give the same bytes in both types, whichever type it was
        // read from, so neither format loses anything the other keeps.
        EXPECT_EQ(SavedAs(read, BeamFileType::Stv), stv);
        EXPECT_EQ(SavedAs(read, BeamFileType::Json), json);
    }
}

// A beam whose only case is the permanent "Case 1" without combinations writes the bytes of
// a file without cases, also after cases came and went.
TEST(LoadCaseFiles, OneFirstCaseWritesTheOriginalBytes)
{
    auto doc = test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Point(5.0, 10.0).Build();
    const Bytes before = SavedAs(*doc, BeamFileType::Stv);
    int q = -1;
    ASSERT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, false}, &q));
    ASSERT_TRUE(doc->AddCombination({"ULS", LimitState::ULS, {{q, 1.5}}}));
    EXPECT_NE(SavedAs(*doc, BeamFileType::Stv), before);
    ASSERT_TRUE(doc->RemoveCase(1));
    // Removing the case takes only its factor out of the combination; the combination itself stays
    // and has to be removed separately before the bytes match again.
    ASSERT_TRUE(doc->RemoveCombination(0));
    EXPECT_EQ(SavedAs(*doc, BeamFileType::Stv), before);
    // Still a single permanent case, but no longer under its default name, so the file has to
    // record it.
    ASSERT_TRUE(doc->EditCase(0, {0, "G", CaseAction::Permanent, false}));
    EXPECT_NE(SavedAs(*doc, BeamFileType::Stv), before);
}

}  // namespace
}  // namespace stavon

namespace stavon {
namespace {

// The ids 0, 3 and 5 differ from the positions 0, 1 and 2, so a generator that mixed up the two
// would give wrong factors. The three values passed with the cases are taken by position.
TEST(CombinationGenerators, WriteTheRowsOfEachCode)
{
    const std::vector<LoadCase> cases{{0, "G", CaseAction::Permanent, false},
                                      {3, "Q", CaseAction::Variable, true},
                                      {5, "W", CaseAction::Variable, false}};
    const std::vector<Combination> en = Eurocode1990Combinations(cases, {0.0, 0.7, 0.6});
    ASSERT_EQ(en.size(), 6u);
    const struct {
        const char* name;
        LimitState state;
        double g, q, w;
    } expected[] = {
        {"ULS Q", LimitState::ULS, 1.35, 1.5, 1.5 * 0.6},
        {"ULS Q (G favourable)", LimitState::ULS, 1.0, 1.5, 1.5 * 0.6},
        {"ULS W", LimitState::ULS, 1.35, 1.5 * 0.7, 1.5},
        {"ULS W (G favourable)", LimitState::ULS, 1.0, 1.5 * 0.7, 1.5},
        {"SLS Q", LimitState::SLS, 1.0, 1.0, 0.6},
        {"SLS W", LimitState::SLS, 1.0, 0.7, 1.0},
    };
    for (std::size_t i = 0; i < en.size(); ++i) {
        EXPECT_EQ(en[i].name, expected[i].name);
        EXPECT_EQ(en[i].state, expected[i].state);
        EXPECT_EQ(en[i].FactorOf(0), expected[i].g) << en[i].name;
        EXPECT_EQ(en[i].FactorOf(3), expected[i].q) << en[i].name;
        EXPECT_EQ(en[i].FactorOf(5), expected[i].w) << en[i].name;
    }
    const std::vector<Combination> asce = Asce7Combinations(cases, 1);
    ASSERT_EQ(asce.size(), 2u);
    EXPECT_EQ(asce[0].name, "1.4D");
    EXPECT_EQ(asce[0].FactorOf(0), 1.4);
    EXPECT_EQ(asce[0].FactorOf(3), 0.0);
    EXPECT_EQ(asce[1].name, "1.2D + 1.6L");
    EXPECT_EQ(asce[1].FactorOf(0), 1.2);
    EXPECT_EQ(asce[1].FactorOf(3), 1.6);
    // W gets a share of 0.5 in this row although the row's name does not mention it.
    EXPECT_EQ(asce[1].FactorOf(5), 0.5);
    // Every row is a combination the document takes.
    for (const auto* rows : {&en, &asce}) {
        // Grows with each accepted row, so a name that a generator used twice would be refused
        // here as well.
        std::vector<Combination> taken;
        for (const Combination& c : *rows) {
            EXPECT_TRUE(CombinationProblem(cases, taken, c, -1).empty()) << c.name;
            taken.push_back(c);
        }
    }
}

// A patterned case cuts a spread load at the supports inside it: one piece per span, each
// in the group of its span, the pieces together the load, a varying load's values exact at
// its own ends and on its line between them; point loads stay whole.
TEST(LoadGroupPlan, APatternedCaseCutsSpreadLoadsAtTheSupportsIntoExactPieces)
{
    // The spans are unequal, 4 and 6 long, and both spread loads cross the support at 4: one runs
    // from 1 to 9, the other from 2 to 9.
    std::vector<std::unique_ptr<ObjectCast>> objects;
    objects.push_back(std::make_unique<HingedSupport>(0.0));
    objects.push_back(std::make_unique<RollerSupport>(4.0));
    objects.push_back(std::make_unique<RollerSupport>(10.0));
    objects.push_back(std::make_unique<VaryingDistributedLoad>(1.0, 8.0, 0.3, 2.7));
    objects.push_back(std::make_unique<LinearDistributedLoad>(2.0, -1.5, 7.0));
    objects.push_back(std::make_unique<PointLoad>(5.0, 2.0));
    const std::vector<LoadCase> cases{{0, "Q", CaseAction::Variable, true}};
    // One entry per object: -1 for the supports, otherwise the position of the load's case.
    const LoadGroupPlan plan = PlanLoadGroups(10.0, objects, {-1, -1, -1, 0, 0, 0}, cases);
    ASSERT_TRUE(plan.ownObjects);
    // Three supports, two pieces of each spread load and the uncut point load make 8 objects, in
    // the order of the originals. The indices below count in this new list.
    ASSERT_EQ(plan.objects.size(), 3u + 2u + 2u + 1u);
    EXPECT_EQ(plan.groupCount, 2);  // the spans 0-4 and 4-10

    const auto& first = dynamic_cast<const VaryingDistributedLoad&>(*plan.objects[3]);
    const auto& second = dynamic_cast<const VaryingDistributedLoad&>(*plan.objects[4]);
    EXPECT_EQ(first.Position(), 1.0);
    EXPECT_EQ(first.StartValue(), 0.3);
    EXPECT_EQ(first.Position() + first.Length(), 4.0);
    EXPECT_EQ(second.Position(), 4.0);
    EXPECT_EQ(second.Position() + second.Length(), 9.0);
    EXPECT_EQ(second.EndValue(), 2.7);
    // The line at the cut gives 0.3 + 2.4 * 3 / 8 = 1.2. This value is interpolated, so a few
    // units of rounding are allowed; the outer ends are taken over and compared exactly.
    EXPECT_DOUBLE_EQ(first.EndValue(), 0.3 + 2.4 * 3.0 / 8.0);
    // Both pieces must carry the identical value at the support, or the cut would add a small jump
    // to the load.
    EXPECT_EQ(first.EndValue(), second.StartValue());
    EXPECT_NE(plan.groupOfObject[3], plan.groupOfObject[4]);

    const auto& left = dynamic_cast<const LinearDistributedLoad&>(*plan.objects[5]);
    const auto& right = dynamic_cast<const LinearDistributedLoad&>(*plan.objects[6]);
    EXPECT_EQ(left.Position(), 2.0);
    EXPECT_EQ(left.Length(), 2.0);
    EXPECT_EQ(right.Position(), 4.0);
    EXPECT_EQ(right.Length(), 5.0);
    EXPECT_EQ(left.Value(), -1.5);
    EXPECT_EQ(right.Value(), -1.5);
    // Pieces of different loads in the same span share a group, so a group stands for one span of
    // the case and not for one load.
    EXPECT_EQ(plan.groupOfObject[5], plan.groupOfObject[3]);
    EXPECT_EQ(plan.groupOfObject[6], plan.groupOfObject[4]);

    EXPECT_EQ(dynamic_cast<const PointLoad&>(*plan.objects[7]).Position(), 5.0);
    EXPECT_EQ(plan.groupOfObject[7], plan.groupOfObject[4]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plan.groupOfObject[static_cast<std::size_t>(i)], -1);
}

}  // namespace
}  // namespace stavon
