// The Load Cases and Combinations dialogs driven through the Edit menu: what OK hands to the
// beam, one undo for one OK, and the refusals that keep the dialog open at the cell to blame.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>
#include <QUndoStack>

#include "app/combinationsdialog.h"
#include "app/generatecombinationsdialog.h"
#include "app/loadcasesdialog.h"
#include "app/opendocument.h"
#include "app/pointloaddialog.h"
#include "document/combinationgenerators.h"
#include "document/hingedsupport.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "tests/app/apptesting.h"
#include "view/commandids.h"

namespace stavon::testing {
namespace {

// Clicks the real OK button, so the dialog's own checks run as they do for a user and can refuse.
// The first button box found is used without a null check, so the dialog must have one with an OK
// button.
void PressOk(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Also closes a dialog that a refused OK has left open; without it the command that opened the
// dialog would not come back to the test.
void PressCancel(QDialog* dialog)
{
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
}

// Gives null when the cell holds no combo box. The callers use the result at once, so row and
// column must name a cell that has one.
QComboBox* CellBox(QTableWidget* table, int row, int column)
{
    return qobject_cast<QComboBox*>(table->cellWidget(row, column));
}

// Keeps the order of the document's cases, so comparing the list checks a move as well as a
// rename.
QStringList CaseNames(const Document& doc)
{
    QStringList names;
    for (const LoadCase& c : doc.Cases()) names << QString::fromStdString(c.name);
    return names;
}

// The tests share one course: build a beam, hand WhenModal a lambda for the dialog to come, then
// send the command that opens it. The lambda must be in place before the command, since it is what
// works the dialog and closes it. What it saw is copied into locals and checked afterwards
// together with the document. A failing ASSERT inside a lambda leaves only that lambda, not the
// test.
class CaseDialogs : public AppTest {
protected:
    // A beam of 10 m on two supports with two point loads, the cases G (permanent, both
    // loads) and Q (variable, no load), and the combination "ULS" 1.35 G + 1.5 Q.
    Document* BeamWithTwoCases()
    {
        NewBeam();
        Document* doc = ActiveDocument();
        // The order of adding fixes the indexes the tests rely on: objects 0 and 1 are the
        // supports, 2 is the load of 10 at 3 m, and 3 is the load of 5 at 6 m.
        EXPECT_TRUE(doc->AddObject(std::make_unique<HingedSupport>(0.0)));
        EXPECT_TRUE(doc->AddObject(std::make_unique<RollerSupport>(10.0)));
        EXPECT_TRUE(doc->AddObject(std::make_unique<PointLoad>(3.0, 10.0)));
        EXPECT_TRUE(doc->AddObject(std::make_unique<PointLoad>(6.0, 5.0)));
        // Case 0 is there from the start and took both loads when they were added, so it is edited
        // into G, not added.
        EXPECT_TRUE(doc->EditCase(0, {0, "G", CaseAction::Permanent, false}));
        EXPECT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, false}));
        // Factors refer to a case by its id, not its index, so both cases must exist before their
        // ids can be read back here.
        EXPECT_TRUE(doc->AddCombination({"ULS", LimitState::ULS, {{doc->Cases()[0].id, 1.35}, {doc->Cases()[1].id, 1.5}}}));
        return doc;
    }

    // Read afresh at each call from the window's active document, so it follows whichever document
    // is active then.
    QUndoStack* Undo() { return Window()->ActiveDocument()->UndoStack(); }
};

// Rows G, Q become Q, G by typing, then W is added below and moved up twice, which gives W, Q, G.
// Renames, the pattern mark, the new case and the move must all reach the document together as a
// single step.
TEST_F(CaseDialogs, LoadCasesOkTakesEveryEditAsOneUndoStep)
{
    Document* doc = BeamWithTwoCases();
    // Counted after the beam is built, since building it may leave steps of its own on the stack.
    const int steps = Undo()->count();
    WhenModal<LoadCasesDialog>([](LoadCasesDialog* dialog) {
        QTableWidget* table = dialog->Table();
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->item(0, LoadCasesDialog::LoadsColumn)->text(), QStringLiteral("2"));
        EXPECT_EQ(CellBox(table, 1, LoadCasesDialog::ActionColumn)->currentText(), QStringLiteral("Variable"));
        // The two names swapped, Q patterned, a new case "W" moved to the top.
        table->item(0, LoadCasesDialog::NameColumn)->setText(QStringLiteral("Q"));
        // Until this line both rows read "Q", and no message comes: names may repeat while typing,
        // as long as they differ on OK. The spaces around G must be gone in the document.
        table->item(1, LoadCasesDialog::NameColumn)->setText(QStringLiteral(" G "));
        table->item(1, LoadCasesDialog::PatternColumn)->setCheckState(Qt::Checked);
        dialog->AddButton()->click();
        ASSERT_EQ(table->rowCount(), 3);
        // Add makes the new row current, and that is the row the Up button moves below.
        EXPECT_EQ(table->currentRow(), 2);
        EXPECT_EQ(table->item(2, LoadCasesDialog::NameColumn)->text(), QStringLiteral("Case 3"));
        table->item(2, LoadCasesDialog::NameColumn)->setText(QStringLiteral("W"));
        dialog->UpButton()->click();
        dialog->UpButton()->click();
        // Two moves bring W from row 2 to row 0, where it can go no higher. This also shows that
        // the current row moved along with the case.
        EXPECT_FALSE(dialog->UpButton()->isEnabled());
        PressOk(dialog);
    });
    Command(ID_EDIT_LOAD_CASES);
    EXPECT_EQ(CaseNames(*doc), QStringList({"W", "Q", "G"}));
    // W's action was never set in the dialog, so this is what a new case starts with.
    EXPECT_EQ(doc->Cases()[0].action, CaseAction::Variable);
    // The pattern was set on row 1, which the inserted W pushed to index 2.
    EXPECT_TRUE(doc->Cases()[2].pattern);
    // The loads stayed with their case, which is now named "Q".
    EXPECT_EQ(doc->LoadCountOfCase(doc->Cases()[1].id), 2u);
    EXPECT_EQ(Undo()->count(), steps + 1);
    Command(ID_EDIT_UNDO);
    // One undo has to bring back names, order and number of cases at once.
    EXPECT_EQ(CaseNames(*doc), QStringList({"G", "Q"}));
    EXPECT_FALSE(doc->Cases()[1].pattern);
}

// Each row spoils only the second case and leaves G as it is. OK must then show a message, stay
// open, select the cell at fault and leave both the typed text and the document alone.
TEST_F(CaseDialogs, LoadCasesRefusesBadEntriesAtTheirCellAndKeepsWhatWasTyped)
{
    Document* doc = BeamWithTwoCases();
    const struct {
        const char* what;
        const char* secondName;
        // Used directly as the index in the action box, so the numbers must match the order of its
        // entries.
        int secondAction;  // 0 permanent, 1 variable
        bool secondPattern;
        int column;  // the cell selected
        const char* words;  // in the message
    } rows[] = {
        {"an empty name", "  ", 1, false, LoadCasesDialog::NameColumn, "needs a name"},
        {"a repeated name", "G", 1, false, LoadCasesDialog::NameColumn, "named \"G\" already"},
        {"a patterned permanent case", "Q", 0, true, LoadCasesDialog::PatternColumn, "permanent"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Declared inside the loop, so a message from one row cannot pass for the message of the
        // next.
        MessageSeen seen;
        bool open = false;
        int cellRow = -1;
        int cellColumn = -1;
        QString kept;
        WhenModal<LoadCasesDialog>([&](LoadCasesDialog* dialog) {
            QTableWidget* table = dialog->Table();
            table->item(1, LoadCasesDialog::NameColumn)->setText(QString::fromUtf8(row.secondName));
            CellBox(table, 1, LoadCasesDialog::ActionColumn)->setCurrentIndex(row.secondAction);
            table->item(1, LoadCasesDialog::PatternColumn)->setCheckState(row.secondPattern ? Qt::Checked : Qt::Unchecked);
            // Starts from a cell that no row expects, so finding the right cell current afterwards
            // proves that the refusal selected it.
            table->setCurrentCell(0, LoadCasesDialog::LoadsColumn);
            // Must come before OK: the message box is modal, so PressOk does not return until
            // something has answered it.
            AnswerMessageBox(&seen);
            PressOk(dialog);
            // Read before Cancel, which closes the dialog in any case.
            open = dialog->isVisible();
            cellRow = table->currentRow();
            cellColumn = table->currentColumn();
            kept = table->item(1, LoadCasesDialog::NameColumn)->text();
            PressCancel(dialog);
        });
        Command(ID_EDIT_LOAD_CASES);
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(row.words))) << seen.text.toStdString();
        EXPECT_TRUE(open);
        EXPECT_EQ(cellRow, 1);
        EXPECT_EQ(cellColumn, row.column);
        EXPECT_EQ(kept, QString::fromUtf8(row.secondName));
        EXPECT_EQ(CaseNames(*doc), QStringList({"G", "Q"}));
    }
}

// The counterpart of the repeated name above, where row 1 was typed and blamed. Here a check that
// simply runs down the rows would meet the repeat at row 1, but row 0 holds the change and must be
// selected.
TEST_F(CaseDialogs, ARepeatedNameBlamesTheCaseWhoseNameWasTyped)
{
    BeamWithTwoCases();
    MessageSeen seen;
    int cellRow = -1;
    WhenModal<LoadCasesDialog>([&](LoadCasesDialog* dialog) {
        QTableWidget* table = dialog->Table();
        // G renamed to the name Q keeps: the first row is the one typed.
        table->item(0, LoadCasesDialog::NameColumn)->setText(QStringLiteral("Q"));
        AnswerMessageBox(&seen);
        PressOk(dialog);
        cellRow = table->currentRow();
        PressCancel(dialog);
    });
    Command(ID_EDIT_LOAD_CASES);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("named \"Q\" already")));
    EXPECT_EQ(cellRow, 0);
}

// Deleting a case takes its loads and its factors in the combinations with it, and one undo has to
// return all three.
TEST_F(CaseDialogs, DeletingACaseWithLoadsAsksAndOkRemovesItsLoads)
{
    Document* doc = BeamWithTwoCases();
    // Four objects here, two supports and two loads, so two must be left after OK.
    const std::size_t objects = doc->Objects().size();
    MessageSeen no;
    MessageSeen yes;
    WhenModal<LoadCasesDialog>([&](LoadCasesDialog* dialog) {
        QTableWidget* table = dialog->Table();
        // G holds both loads: the question comes, No keeps the row, Yes deletes it.
        table->setCurrentCell(0, LoadCasesDialog::NameColumn);
        // Each answer is set up for one question, so the second click on Delete needs its own,
        // with its own record.
        AnswerMessageBox(&no, QMessageBox::No);
        dialog->DeleteButton()->click();
        EXPECT_EQ(table->rowCount(), 2);
        AnswerMessageBox(&yes, QMessageBox::Yes);
        dialog->DeleteButton()->click();
        EXPECT_EQ(table->rowCount(), 1);
        // The last case stays.
        EXPECT_FALSE(dialog->DeleteButton()->isEnabled());
        PressOk(dialog);
    });
    Command(ID_EDIT_LOAD_CASES);
    EXPECT_TRUE(no.text.contains(QStringLiteral("\"G\" holds 2 loads"))) << no.text.toStdString();
    EXPECT_TRUE(yes.shown);
    EXPECT_EQ(CaseNames(*doc), QStringList({"Q"}));
    EXPECT_EQ(doc->Objects().size(), objects - 2);
    // "ULS" stays but loses its entry for G, which leaves only 1.5 for Q.
    EXPECT_EQ(doc->Combinations()[0].factors.size(), 1u);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(CaseNames(*doc), QStringList({"G", "Q"}));
    EXPECT_EQ(doc->Objects().size(), objects);
    EXPECT_EQ(doc->LoadCountOfCase(doc->Cases()[0].id), 2u);
    // The factor is looked up by the id of the restored case, so this fails if the undo gives G an
    // id that the combination does not use.
    EXPECT_DOUBLE_EQ(doc->Combinations()[0].FactorOf(doc->Cases()[0].id), 1.35);
}

// Factor columns follow the order of the cases: FirstFactorColumn is G and the next one is Q. Two
// combinations are left after OK, "Service" moved above the changed "ULS", all in one step.
TEST_F(CaseDialogs, CombinationsReadFactorsWithADecimalCommaAndOkIsOneStep)
{
    Document* doc = BeamWithTwoCases();
    const int steps = Undo()->count();
    WhenModal<CombinationsDialog>([](CombinationsDialog* dialog) {
        QTableWidget* table = dialog->Table();
        ASSERT_EQ(table->columnCount(), CombinationsDialog::FirstFactorColumn + 2);
        EXPECT_EQ(table->horizontalHeaderItem(CombinationsDialog::FirstFactorColumn + 1)->text(), QStringLiteral("Q"));
        EXPECT_EQ(table->item(0, CombinationsDialog::FirstFactorColumn)->text(), QStringLiteral("1.35"));
        // Spaces around the number are dropped and the comma reads as a point, which gives 1.05.
        table->item(0, CombinationsDialog::FirstFactorColumn + 1)->setText(QStringLiteral(" 1,05 "));
        dialog->AddButton()->click();
        table->item(1, CombinationsDialog::NameColumn)->setText(QStringLiteral("Service"));
        CellBox(table, 1, CombinationsDialog::StateColumn)->setCurrentIndex(1);
        table->item(1, CombinationsDialog::FirstFactorColumn + 1)->setText(QString());  // empty: 0
        // Works on the row just added, so "Service" ends at index 0 and "ULS" at index 1.
        dialog->UpButton()->click();
        PressOk(dialog);
    });
    Command(ID_EDIT_COMBINATIONS);
    ASSERT_EQ(doc->Combinations().size(), 2u);
    // Refers into the document's own list, so it may be used only up to the undo below, which
    // changes that list.
    const Combination& service = doc->Combinations()[0];
    EXPECT_EQ(service.name, "Service");
    EXPECT_EQ(service.state, LimitState::SLS);
    // Nobody typed this factor: a new row starts with 1 for G.
    EXPECT_DOUBLE_EQ(service.FactorOf(doc->Cases()[0].id), 1.0);
    // A factor of 0 is not stored, so the emptied cell for Q leaves G as the only entry.
    EXPECT_EQ(service.factors.size(), 1u);
    EXPECT_DOUBLE_EQ(doc->Combinations()[1].FactorOf(doc->Cases()[1].id), 1.05);
    EXPECT_EQ(Undo()->count(), steps + 1);
    Command(ID_EDIT_UNDO);
    ASSERT_EQ(doc->Combinations().size(), 1u);
    EXPECT_DOUBLE_EQ(doc->Combinations()[0].FactorOf(doc->Cases()[1].id), 1.5);
    // OK without a change is no step.
    WhenModal<CombinationsDialog>([](CombinationsDialog* dialog) { PressOk(dialog); });
    Command(ID_EDIT_COMBINATIONS);
    // The index is compared and not the count, because the undone step stays on the stack for
    // redo: the count is still steps + 1, while the index is back at steps and would rise with a
    // new step.
    EXPECT_EQ(Undo()->index(), steps);
}

// Text in an open editor is not yet in the table item, so OK has to take it over before it reads
// the cells. Otherwise the old 1.35 would reach the document and not 2.5.
TEST_F(CaseDialogs, WhatIsTypedInAnOpenCellCountsOnOk)
{
    Document* doc = BeamWithTwoCases();
    WhenModal<CombinationsDialog>([](CombinationsDialog* dialog) {
        QTableWidget* table = dialog->Table();
        QTableWidgetItem* factor = table->item(0, CombinationsDialog::FirstFactorColumn);
        table->setCurrentItem(factor);
        table->editItem(factor);
        // The view gives the open editor as the widget of the current index, and null if editing
        // did not start.
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
        ASSERT_NE(editor, nullptr);
        // Selects the old text so that the keys replace it and do not add to it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2,5"));
        // OK pressed without the editor losing the focus first (a click that takes no focus).
        PressOk(dialog);
    });
    Command(ID_EDIT_COMBINATIONS);
    EXPECT_DOUBLE_EQ(doc->Combinations()[0].FactorOf(doc->Cases()[0].id), 2.5);
}

// Each row adds a second combination with one bad cell, and expects the message, the selected cell
// and the untouched text. In the last row both name and factor are bad, and the name must be the
// one reported.
TEST_F(CaseDialogs, CombinationsRefuseBadCellsAndSelectThem)
{
    Document* doc = BeamWithTwoCases();
    // Column of Q, the second case.
    const int q = CombinationsDialog::FirstFactorColumn + 1;
    const struct {
        const char* what;
        const char* name;
        const char* factor;  // of Q
        int column;
        const char* words;
    } rows[] = {
        {"a text that is no number", "Other", "abc", q, "Please enter a number."},
        {"a factor with a unit", "Other", "1,5 kN", q, "without a unit"},
        {"a factor that is not finite", "Other", "inf", q, "\"Q\" must be a finite number"},
        {"not a number", "Other", "nan", q, "finite"},
        {"an empty name", " ", "1", CombinationsDialog::NameColumn, "needs a name"},
        {"a repeated name", "ULS", "inf", CombinationsDialog::NameColumn, "named \"ULS\" already"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MessageSeen seen;
        bool open = false;
        int cellRow = -1;
        int cellColumn = -1;
        QString kept;
        WhenModal<CombinationsDialog>([&](CombinationsDialog* dialog) {
            QTableWidget* table = dialog->Table();
            dialog->AddButton()->click();
            table->item(1, CombinationsDialog::NameColumn)->setText(QString::fromUtf8(row.name));
            table->item(1, q)->setText(QString::fromUtf8(row.factor));
            // Moves away from the new row, so only the refusal can bring the selection back to row
            // 1.
            table->setCurrentCell(0, CombinationsDialog::NameColumn);
            AnswerMessageBox(&seen);
            PressOk(dialog);
            open = dialog->isVisible();
            cellRow = table->currentRow();
            cellColumn = table->currentColumn();
            kept = table->item(1, q)->text();
            PressCancel(dialog);
        });
        Command(ID_EDIT_COMBINATIONS);
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(row.words))) << seen.text.toStdString();
        EXPECT_TRUE(open);
        EXPECT_EQ(cellRow, 1);
        EXPECT_EQ(cellColumn, row.column);
        EXPECT_EQ(kept, QString::fromUtf8(row.factor));
        // Neither the refused OK nor the Cancel after it may add the new row to the document.
        EXPECT_EQ(doc->Combinations().size(), 1u);
    }
}

// Runs both generators from the combinations dialog and compares the result, row by row, with what
// the generator functions give for the same input. The generated rows go below those already
// there, in the order the buttons were pressed.
TEST_F(CaseDialogs, TheGeneratorsAskPsi0AndTheLiveLoadAndWriteTheirRows)
{
    Document* doc = BeamWithTwoCases();
    ASSERT_TRUE(doc->AddCase({0, "W", CaseAction::Variable, false}));
    MessageSeen refused;
    WhenModal<CombinationsDialog>([&](CombinationsDialog* dialog) {
        // EN 1990: psi0 of Q typed with a comma, W keeps 0.7; a psi0 above 1 is refused first.
        WhenModal<GenerateCombinationsDialog>([&](GenerateCombinationsDialog* generator) {
            // Only variable cases get a field, so field 0 belongs to Q and field 1 to W, although
            // their case indexes are 1 and 2.
            ASSERT_EQ(generator->Psi0Fields().size(), 2u);
            EXPECT_EQ(generator->Psi0Fields()[1]->text(), QStringLiteral("0.7"));
            generator->Psi0Fields()[0]->setText(QStringLiteral("1,2"));
            AnswerMessageBox(&refused);
            PressOk(generator);
            EXPECT_TRUE(generator->isVisible());
            // The refused field has the focus with its whole text selected, ready to be typed
            // over.
            EXPECT_EQ(generator->focusWidget(), generator->Psi0Fields()[0]);
            EXPECT_EQ(generator->Psi0Fields()[0]->selectedText(), QStringLiteral("1,2"));
            generator->Psi0Fields()[0]->setText(QStringLiteral("0,6"));
            PressOk(generator);
        });
        dialog->EurocodeButton()->click();
        // ASCE 7 with W as L.
        WhenModal<GenerateCombinationsDialog>([](GenerateCombinationsDialog* generator) {
            generator->LiveBox()->setCurrentIndex(generator->LiveBox()->findText(QStringLiteral("W")));
            PressOk(generator);
        });
        dialog->AsceButton()->click();
        PressOk(dialog);
    });
    Command(ID_EDIT_COMBINATIONS);
    EXPECT_TRUE(refused.text.contains(QStringLiteral("from 0 to 1")));
    std::vector<Combination> expected{doc->Combinations()[0]};
    // One psi0 for each case, in case order: G, Q, W. The dialog asks for the last two only.
    for (const Combination& c : Eurocode1990Combinations(doc->Cases(), {0.7, 0.6, 0.7})) expected.push_back(c);
    // The live load is given by its case index, and 2 is W, as picked in the box.
    for (const Combination& c : Asce7Combinations(doc->Cases(), 2)) expected.push_back(c);
    ASSERT_EQ(doc->Combinations().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(doc->Combinations()[i].name, expected[i].name);
        EXPECT_EQ(doc->Combinations()[i].state, expected[i].state);
        for (const LoadCase& c : doc->Cases()) {
            // Compared case by case through FactorOf, so the order in which a combination lists
            // its factors does not matter.
            EXPECT_DOUBLE_EQ(doc->Combinations()[i].FactorOf(c.id), expected[i].FactorOf(c.id)) << c.name;
        }
    }
    // "ULS W": G 1.35, W leading 1.5, Q 1.5 * 0.6.
    EXPECT_DOUBLE_EQ(doc->Combinations()[3].FactorOf(doc->Cases()[1].id), 0.9);
    // Generating again replaces the rows of the same names instead of adding more.
    WhenModal<CombinationsDialog>([](CombinationsDialog* dialog) {
        // Accepted just as it opens, without picking W again, and the last row then has 1.6 for Q.
        WhenModal<GenerateCombinationsDialog>([](GenerateCombinationsDialog* generator) { PressOk(generator); });
        dialog->AsceButton()->click();
        EXPECT_EQ(dialog->Table()->item(dialog->Table()->rowCount() - 1, CombinationsDialog::FirstFactorColumn + 1)->text(),
                  QStringLiteral("1.6"));
        PressOk(dialog);
    });
    Command(ID_EDIT_COMBINATIONS);
    // The count has not grown, while the last combination below carries the new factor, so its row
    // was rewritten.
    EXPECT_EQ(doc->Combinations().size(), expected.size());
    EXPECT_DOUBLE_EQ(doc->Combinations().back().FactorOf(doc->Cases()[1].id), 1.6);
}

// A new beam has no variable case. The button must answer with a message alone: no generator
// dialog is prepared for here, and the table stays empty.
TEST_F(CaseDialogs, EurocodeWithoutAVariableCaseSaysSoAndAsksNothing)
{
    NewBeam();
    MessageSeen seen;
    WhenModal<CombinationsDialog>([&](CombinationsDialog* dialog) {
        AnswerMessageBox(&seen);
        dialog->EurocodeButton()->click();
        EXPECT_EQ(dialog->Table()->rowCount(), 0);
        PressCancel(dialog);
    });
    Command(ID_EDIT_COMBINATIONS);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("variable"))) << seen.text.toStdString();
    EXPECT_TRUE(ActiveDocument()->HasOnlyFirstCase());
}

// With a single case there is nothing to choose, so the dialog has no box and keeps its plain
// size. With more cases the box starts at the shown case, or at the first one while a combination
// is shown.
TEST_F(CaseDialogs, ALoadDialogShowsTheCaseBoxOnlyWhenTheBeamHasTwoCases)
{
    NewBeam();
    // Starts as true, so the check for false also fails if the dialog never opened.
    bool box = true;
    QSize plainSize;
    WhenModal<PointLoadDialog>([&](PointLoadDialog* dialog) {
        box = dialog->CaseBox() != nullptr;
        plainSize = dialog->size();
        dialog->reject();
    });
    Command(ID_CREATE_POINT_LOAD);
    EXPECT_FALSE(box);
    // Built without the command, as the measure of the plain size.
    PointLoadDialog fresh;
    EXPECT_EQ(plainSize, fresh.size());

    Document* doc = ActiveDocument();
    ASSERT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, false}));
    ASSERT_TRUE(doc->AddCase({0, "W", CaseAction::Variable, false}));
    // Serves only to have a combination that can be shown in the last part.
    ASSERT_TRUE(doc->AddCombination({"ULS", LimitState::ULS, {{doc->Cases()[1].id, 1.5}}}));
    // Shown case W: the box starts there; the dialog keeps its layout with the box's row.
    doc->SetShownResult({ResultChoice::Kind::Case, 2, LimitState::ULS});
    QStringList names;
    int start = -1;
    WhenModal<PointLoadDialog>([&](PointLoadDialog* dialog) {
        ASSERT_NE(dialog->CaseBox(), nullptr);
        for (int i = 0; i < dialog->CaseBox()->count(); ++i) names << dialog->CaseBox()->itemText(i);
        start = dialog->CaseBox()->currentIndex();
        ExpectDialogLayout(*dialog, "Point Load", {1003, 1009});
        EXPECT_GT(dialog->height(), plainSize.height());
        // Picks Q although W is shown, so the check of the new load's case tells the box's choice
        // from the shown case.
        dialog->CaseBox()->setCurrentIndex(1);
        FillAndAccept(dialog, {{1003, QStringLiteral("4")}, {1009, QStringLiteral("2,5")}});
    });
    Command(ID_CREATE_POINT_LOAD);
    EXPECT_EQ(names, QStringList({"Case 1", "Q", "W"}));
    EXPECT_EQ(start, 2);
    ASSERT_EQ(doc->Objects().size(), 1u);
    EXPECT_EQ(doc->CaseIndexOfObject(0), 1);

    // While a combination is shown a new load starts in the first case.
    doc->SetShownResult({ResultChoice::Kind::Combination, 0, LimitState::ULS});
    WhenModal<PointLoadDialog>([&](PointLoadDialog* dialog) {
        start = dialog->CaseBox()->currentIndex();
        FillAndAccept(dialog, {{1003, QStringLiteral("6")}});
    });
    Command(ID_CREATE_POINT_LOAD);
    EXPECT_EQ(start, 0);
    ASSERT_EQ(doc->Objects().size(), 2u);
    EXPECT_EQ(doc->CaseIndexOfObject(1), 0);
}

// Each row edits the first point load through a double click, checks its case and value, and
// undoes the edit, so every row starts again from 10 in case 0.
TEST_F(CaseDialogs, EditingALoadMovesItToAnotherCaseInOneUndoStep)
{
    Document* doc = BeamWithTwoCases();
    doc->SetShownResult({ResultChoice::Kind::Combination, 0, LimitState::ULS});
    Settle();
    const ObjectCast* load = doc->Objects()[2].get();
    const struct {
        const char* what;
        const char* value;  // typed into the value field
        int caseIndex;
        bool moved;
        double valueAfter;
    } rows[] = {
        {"only the case", "10", 1, true, 10.0},
        {"the value and the case", "12", 1, true, 12.0},
        {"only the value", "12", 0, false, 12.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The index, because the undo at the end of each row leaves its step on the stack for
        // redo, so from the second row on the count would not show the new step.
        const int steps = Undo()->index();
        int shownCase = -1;
        WhenModal<PointLoadDialog>([&](PointLoadDialog* dialog) {
            shownCase = dialog->CaseBox()->currentIndex();
            dialog->CaseBox()->setCurrentIndex(row.caseIndex);
            FillAndAccept(dialog, {{1009, QString::fromUtf8(row.value)}});
        });
        DoubleClick(CenterOf(load));
        // Read again after the edit, and again after the undo, so the checks and the next double
        // click use the object that is at index 2 now, even if it is no longer the same one.
        load = doc->Objects()[2].get();
        EXPECT_EQ(shownCase, 0);  // the load's own case, whatever is shown
        EXPECT_EQ(doc->CaseIndexOfObject(2), row.caseIndex);
        // Value 1 is the size of the load, which was built with 10.
        EXPECT_DOUBLE_EQ(FieldValues(*load)[1], row.valueAfter);
        EXPECT_EQ(Undo()->index(), steps + 1);
        Command(ID_EDIT_UNDO);
        load = doc->Objects()[2].get();
        EXPECT_EQ(doc->CaseIndexOfObject(2), 0);
        EXPECT_DOUBLE_EQ(FieldValues(*load)[1], 10.0);
        Activate();
    }
}

}  // namespace
}  // namespace stavon::testing
