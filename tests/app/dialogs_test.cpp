/*
 * Checks what the dialogs show, accept, refuse and hand back, by working them through their own
 * widgets. The interactive tests share one path: set the dialog's members, register a callback
 * with WhenModal, then call DoModal, which blocks until the dialog closes. Inside the callback the
 * test types into fields found by control number, presses OK or a key, copies what it sees into
 * locals, and closes a dialog that stayed open. The expectations on those locals and on the
 * dialog's members follow once DoModal has returned. Where a refusal is expected, AnswerMessageBox
 * has to be set up before the input that raises the message.
 */
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/aboutdialog.h"
#include "view/commandids.h"
#include "app/createbeamdialog.h"
#include "app/fixedsupportdialog.h"
#include "app/hingedialog.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/picturesizedialog.h"
#include "app/pointloaddialog.h"
#include "app/propertiesdialog.h"
#include "app/pointmomentdialog.h"
#include "app/rollersupportdialog.h"
#include "app/springsupportdialog.h"
#include "app/varyingdistributedloaddialog.h"
#include "tests/app/apptesting.h"

namespace stavon {
namespace {

using testing::AnswerMessageBox;
using testing::Field;
using testing::FillAndAccept;
using testing::FillAndPressOk;
using testing::MessageSeen;
using testing::WhenModal;

// Builds each dialog without running it and compares title and tab order with the table. A dialog
// that gains, loses or reorders an edit field needs its row changed here; an empty list stands for
// a dialog without edit fields.
TEST(Dialogs, AreLaidOutForReadingAndTheKeyboard)
{
    // The rows hold factories, not dialogs, so each dialog is created inside the loop, under the
    // trace that names it, and destroyed before the next one is made.
    const struct {
        std::function<std::unique_ptr<CDialog>()> make;
        const char* title;
        std::vector<int> fields;  // tab order of the edit fields
    } cases[] = {
        {[] { return std::make_unique<CreateBeamDialog>(); }, "New Beam...", {1000}},
        {[] { return std::make_unique<CreateBeamDialog>(nullptr, CreateBeamDialog::Purpose::ChangeLength); },
         "Beam Length", {1000}},
        {[] { return std::make_unique<PropertiesDialog>(); }, "Properties", {1008, 1009, 1010}},
        {[] { return std::make_unique<FixedSupportDialog>(); }, "Fixed Support", {}},
        {[] { return std::make_unique<HingedSupportDialog>(); }, "Hinged Support", {1003}},
        {[] { return std::make_unique<RollerSupportDialog>(); }, "Roller Support", {1003}},
        {[] { return std::make_unique<PointLoadDialog>(); }, "Point Load", {1003, 1009}},
        {[] { return std::make_unique<LinearDistributedLoadDialog>(); }, "Linear Distributed Load", {1003, 1005, 1009}},
        {[] { return std::make_unique<HingeDialog>(); }, "Hinge", {1003}},
        {[] { return std::make_unique<SpringSupportDialog>(); }, "Spring Support", {1003, 1011, 1012}},
        {[] { return std::make_unique<PointMomentDialog>(); }, "Point Moment", {1003, 1009}},
        {[] { return std::make_unique<VaryingDistributedLoadDialog>(); }, "Varying Distributed Load",
         {1003, 1005, 1009, 1010}},
        {[] { return std::make_unique<AboutDialog>(); }, "About Stavon", {}},
        {[] { return std::make_unique<PictureSizeDialog>(QSize(800, 450)); }, "Export", {1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<CDialog> dialog = c.make();
        const QSize base = dialog->DialogBaseUnits();
        // A font of 8 points gives a few pixels per unit, never zero.
        EXPECT_GE(base.width(), 4);
        EXPECT_GE(base.height(), 10);
        testing::ExpectDialogLayout(*dialog, c.title, c.fields);
    }
}

// One typed text and its outcome. Value counts only when accepted is true and message only when it
// is false, so the table fills the unused one with 0.0 or an empty string.
struct FieldCase {
    const char* text;
    bool accepted;
    double value;         // when accepted, m
    const char* message;  // when refused
};

class NumberField : public ::testing::TestWithParam<FieldCase> {};

// A field takes a number, alone or with a unit of its quantity after it; anything else after
// the number is refused (it once took "12abc" as 12 without a word).
TEST_P(NumberField, TakesANumberWithAnOptionalUnitOrKeepsTheDialogOpen)
{
    const FieldCase& c = GetParam();
    CreateBeamDialog dialog;
    // No row expects 10, so an accepted row that left the member untouched would fail. It also
    // fixes the text the field must open with, "10" without decimals.
    dialog.m_beamLength = 10.0;
    MessageSeen seen;
    bool stayedOpen = false;
    bool focusedAndSelected = false;
    QString kept;
    // Registered ahead of DoModal because nothing after that call runs while the dialog is up. The
    // lambda captures locals by reference, which holds because DoModal returns before they go out
    // of scope.
    WhenModal<CreateBeamDialog>([&](CreateBeamDialog* shown) {
        EXPECT_EQ(Field(shown, 1000)->text(), QStringLiteral("10"));
        // Set up before OK is pressed, as the message box is modal too and would otherwise wait
        // for an answer. Accepted rows set up none, since no box should appear.
        if (!c.accepted) AnswerMessageBox(&seen);
        FillAndPressOk(shown, {{1000, QString::fromUtf8(c.text)}});
        stayedOpen = shown->isVisible();
        QLineEdit* field = Field(shown, 1000);
        kept = field->text();
        // The refused text must be selected whole, so that typing replaces it. For the empty text
        // both strings are empty and the focus alone decides.
        focusedAndSelected = shown->focusWidget() == field && field->selectedText() == field->text();
        // A refused row gets a second, valid entry, which shows that the dialog still works after
        // a refusal. This is why DoModal is expected to return IDOK for every row.
        if (stayedOpen) FillAndAccept(shown, {{1000, QStringLiteral("7")}});
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(stayedOpen, !c.accepted);
    EXPECT_EQ(seen.shown, !c.accepted);
    if (c.accepted) {
        // Compared exactly, so the conversion must give the very double written in the table:
        // "1200 cm" gives 12.0, and "30 ft" the product 30.0 * 0.3048.
        EXPECT_EQ(dialog.m_beamLength, c.value);
        return;
    }
    EXPECT_EQ(seen.text.toStdString(), c.message);
    EXPECT_EQ(seen.caption, QStringLiteral("Stavon"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(focusedAndSelected);
    EXPECT_EQ(kept, QString::fromUtf8(c.text));
    // 7 comes from the second entry.
    EXPECT_EQ(dialog.m_beamLength, 7.0);
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// FieldCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

// A test name from the case's text: its letters and digits, after the case number.
std::string CaseName(const ::testing::TestParamInfo<FieldCase>& info)
{
    // GoogleTest wants unique names of letters, digits and underscores. The index keeps them apart
    // when the filtered texts agree: "2,5" becomes case2_25 and "2, 5" becomes case12_25, while
    // the empty text is just case8_.
    std::string name = "case" + std::to_string(info.index) + "_";
    for (const char* c = info.param.text; *c != 0; ++c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
}

// A comma serves as the decimal sign when a digit follows directly, so "2,5" is 2.5. With a space
// after it, as in "2, 5", the number ends at 2 and the rest is judged as a unit.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberField,
    ::testing::Values(FieldCase{"1e3", true, 1000.0, ""}, FieldCase{"0,5", true, 0.5, ""},
                      FieldCase{"2,5", true, 2.5, ""}, FieldCase{" 12 ", true, 12.0, ""},
                      FieldCase{"1200 cm", true, 12.0, ""}, FieldCase{"300mm", true, 0.3, ""},
                      FieldCase{"30 ft", true, 30.0 * 0.3048, ""}, FieldCase{"6,5 m", true, 6.5, ""},
                      FieldCase{"", false, 0.0, "Please enter a number."},
                      FieldCase{"abc", false, 0.0, "Please enter a number."},
                      FieldCase{"12abc", false, 0.0, "\"abc\" is not a unit of length. Enter the length as a number, alone (in m) or followed by one of m, cm, mm, ft, in."},
                      FieldCase{"5 kN", false, 0.0, "\"kN\" is a unit of force, not of length. Enter the length as a number, alone (in m) or followed by one of m, cm, mm, ft, in."},
                      FieldCase{"2, 5", false, 0.0, "\", 5\" is not a unit of length. Enter the length as a number, alone (in m) or followed by one of m, cm, mm, ft, in."}),
    CaseName);

// New Beam takes a positive length only: zero, a negative length and what is not a finite
// number are refused with the field selected and the text kept, as is what the check adds.
TEST(Dialogs, NewBeamRefusesALengthThatIsNotPositive)
{
    // An empty message marks an accepted row. "1e400" is too large for a double and gets the
    // message for a length that is not positive, whereas "x" is no number at all and gets the
    // general one.
    const struct {
        const char* text;
        const char* check;  // what the check says of the length, empty: nothing
        const char* message;  // empty: accepted
    } cases[] = {
        {"6", "", ""},
        {"0.001", "", ""},
        {"0", "", "The beam length must be a positive number."},
        {"-2", "", "The beam length must be a positive number."},
        {"1e400", "", "The beam length must be a positive number."},
        {"-inf", "", "The beam length must be a positive number."},
        {"nan", "", "The beam length must be a positive number."},
        {"x", "", "Please enter a number."},
        {"4", "A beam of 4 m would leave outside it: the roller support at 8 m.",
         "A beam of 4 m would leave outside it: the roller support at 8 m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The row with a check text runs as ChangeLength, the others as NewBeam, so the rule on
        // positive lengths is exercised here under NewBeam.
        CreateBeamDialog dialog(nullptr, std::string(c.check).empty() ? CreateBeamDialog::Purpose::NewBeam
                                                                      : CreateBeamDialog::Purpose::ChangeLength);
        dialog.m_beamLength = 10.0;
        const QString check = QString::fromUtf8(c.check);
        // The check ignores the length it is given and returns the row's fixed sentence. An empty
        // string lets the length pass; anything else becomes the refusal message word for word.
        dialog.SetCheck([check](double) { return check; });
        const bool refused = std::string(c.message) != "";
        MessageSeen seen;
        bool stayedOpen = false;
        QString kept;
        bool selected = false;
        WhenModal<CreateBeamDialog>([&](CreateBeamDialog* shown) {
            if (refused) AnswerMessageBox(&seen);
            FillAndPressOk(shown, {{1000, QString::fromUtf8(c.text)}});
            stayedOpen = shown->isVisible();
            QLineEdit* field = Field(shown, 1000);
            kept = field->text();
            selected = shown->focusWidget() == field && field->selectedText() == field->text();
            // Closes the refused dialog without another entry, which makes DoModal return
            // IDCANCEL.
            if (stayedOpen) shown->reject();
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(result, refused ? IDCANCEL : IDOK);
        EXPECT_EQ(stayedOpen, refused);
        if (!refused) {
            EXPECT_EQ(dialog.m_beamLength, std::stod(c.text));
            continue;
        }
        EXPECT_EQ(seen.text.toStdString(), c.message);
        EXPECT_EQ(kept, QString::fromUtf8(c.text));
        EXPECT_TRUE(selected);
    }
}

// The PNG's width: a whole number of pixels whose picture, in the window's proportions,
// has no side over the limit. The height shown follows what is typed.
TEST(Dialogs, PictureSizeRefusesAWidthNoImageCanHold)
{
    const QString range = QStringLiteral("The width must be a whole number of pixels from 1 to 16384.");
    // Heights follow width * window height / window width: 1600 * 450 / 800 = 900. A width of 1
    // gives 0.5625 and is shown as 1 px. The last row gives 2000 * 1000 / 100 = 20000; its width
    // is within the range, so the label still shows a height although OK is refused.
    const struct {
        QSize window;
        const char* text;
        int width;            // accepted width, 0: refused
        const char* message;  // of the refusal
        const char* height;   // the height label after typing
    } cases[] = {
        {{800, 450}, "1600", 1600, "", "Image height: 900 px"},
        {{800, 450}, " 1200 px ", 1200, "", "Image height: 675 px"},
        {{800, 450}, "16384", 16384, "", "Image height: 9216 px"},
        {{800, 450}, "1", 1, "", "Image height: 1 px"},
        {{800, 450}, "0", 0, "range", "Image height: follows the width"},
        {{800, 450}, "-1600", 0, "range", "Image height: follows the width"},
        {{800, 450}, "16385", 0, "range", "Image height: follows the width"},
        {{800, 450}, "1e400", 0, "range", "Image height: follows the width"},
        {{800, 450}, "inf", 0, "range", "Image height: follows the width"},
        {{800, 450}, "nan", 0, "range", "Image height: follows the width"},
        {{800, 450}, "1600.5", 0, "range", "Image height: follows the width"},
        {{800, 450}, "wide", 0, "Please enter a number.", "Image height: follows the width"},
        {{800, 450}, "", 0, "Please enter a number.", "Image height: follows the width"},
        // A tall, narrow window: the height passes the limit first.
        {{100, 1000}, "2000", 0, "A picture 2000 pixels wide would be 20000 pixels high, more than 16384. Give a smaller width.",
         "Image height: 20000 px"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PictureSizeDialog dialog(c.window);
        // No accepted row uses 640, so this one value shows both that the field opens with the
        // member and that a refusal leaves the member alone.
        dialog.m_width = 640;
        const bool refused = c.width == 0;
        MessageSeen seen;
        bool stayedOpen = false;
        bool selected = false;
        QString kept;
        QString proposed;
        QString height;
        WhenModal<PictureSizeDialog>([&](PictureSizeDialog* shown) {
            // Read before anything is typed, since the next steps overwrite the field.
            proposed = Field(shown, 1000)->text();
            if (refused) AnswerMessageBox(&seen);
            FillAndPressOk(shown, {{1000, QString::fromUtf8(c.text)}});
            stayedOpen = shown->isVisible();
            QLineEdit* field = Field(shown, 1000);
            kept = field->text();
            selected = shown->focusWidget() == field && field->selectedText() == field->text();
            height = qobject_cast<QLabel*>(shown->GetDlgItem(1001))->text();
            if (stayedOpen) shown->reject();
        });
        EXPECT_EQ(dialog.DoModal(), refused ? IDCANCEL : IDOK);
        EXPECT_EQ(proposed, QStringLiteral("640"));
        EXPECT_EQ(height.toStdString(), c.height);
        EXPECT_EQ(stayedOpen, refused);
        if (!refused) {
            EXPECT_EQ(dialog.m_width, c.width);
            EXPECT_EQ(dialog.PictureSize().width(), c.width);
            continue;
        }
        // "range" in the table is shorthand for the long sentence above; other messages are
        // compared as written.
        const QString message = std::string(c.message) == "range" ? range : QString::fromUtf8(c.message);
        EXPECT_EQ(seen.text, message);
        EXPECT_EQ(kept, QString::fromUtf8(c.text));
        EXPECT_TRUE(selected);
        EXPECT_EQ(dialog.m_width, 640);
    }
}

// Puts bad text in two fields at once and uses the focus after the refusal to tell which was read
// first. The fields carry their control number as object name, so toInt gives the number to
// compare.
TEST(Dialogs, ReadTheFieldsInExchangeOrderAndStopAtTheFirstRefusal)
{
    // The point load reads position, then value: a bad position is reported first.
    {
        PointLoadDialog dialog;
        dialog.m_loadPosition = 1.0;
        dialog.m_loadValue = 2.0;
        MessageSeen seen;
        int focused = 0;
        WhenModal<PointLoadDialog>([&](PointLoadDialog* shown) {
            AnswerMessageBox(&seen);
            FillAndAccept(shown, {{1003, QStringLiteral("x")}, {1009, QStringLiteral("y")}});
            focused = shown->focusWidget()->objectName().toInt();
            shown->reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(focused, 1003);
        EXPECT_EQ(dialog.m_loadValue, 2.0);
    }
    // The distributed load reads position, value, length although the screen shows
    // position, length, value.
    {
        LinearDistributedLoadDialog dialog;
        MessageSeen seen;
        int focused = 0;
        WhenModal<LinearDistributedLoadDialog>([&](LinearDistributedLoadDialog* shown) {
            AnswerMessageBox(&seen);
            // The position is valid, so reading gets past it. Both remaining fields are bad, and
            // the focus on 1009 rather than 1005 proves that the value is read before the length.
            FillAndAccept(shown, {{1003, QStringLiteral("4")}, {1005, QStringLiteral("?")}, {1009, QStringLiteral("?")}});
            focused = shown->focusWidget()->objectName().toInt();
            shown->reject();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(focused, 1009);
        // Fields read before the refusal are already stored, even though the dialog is then
        // cancelled. A caller must therefore not use the members after IDCANCEL. The length was
        // never reached and keeps its 0.
        EXPECT_EQ(dialog.m_loadPosition, 4.0);
        EXPECT_EQ(dialog.m_loadLength, 0.0);
    }
}

TEST(Dialogs, PropertiesRefuseAStiffnessThatIsNotPositive)
{
    // The rule is on the product of modulus and inertia, which must be positive and finite: -5 and
    // -1 pass with 5. When each factor is fine alone but the product is not, as 1e300 * 1e300, the
    // modulus field is blamed. Rows that leave out area and message take the defaults given here.
    const struct {
        const char* modulus;  // N/mm^2
        const char* inertia;  // cm^4
        int blamed;           // the field selected, 0: accepted
        const char* area = "0";  // cm^2
        const char* message = "The beam's stiffness must be positive.";
    } cases[] = {
        {"210000", "8360", 0},
        {"0", "8360", 1008},
        {"210000", "0", 1009},
        {"-5", "8360", 1008},
        {"210000", "-1", 1009},
        {"-5", "-1", 0},  // the product is what the beam needs
        {"inf", "8360", 1008},
        {"210000", "nan", 1009},
        {"1e300", "1e300", 1008},    // E·I beyond the doubles
        {"1e-200", "1e-200", 1008},  // E·I below the smallest double
        {"0,5", "2", 0},
        {"210000", "8360", 1010, "1e400", "The axial area must be a finite number."},
        {"210000", "8360", 1010, "nan", "The axial area must be a finite number."},
        {"0", "8360", 1008, "nan"},  // the stiffness first, as the fields are read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.modulus) + " " + c.inertia);
        PropertiesDialog dialog;
        MessageSeen seen;
        int focused = 0;
        bool selected = false;
        bool stayedOpen = false;
        WhenModal<PropertiesDialog>([&](PropertiesDialog* shown) {
            if (c.blamed != 0) AnswerMessageBox(&seen);
            FillAndPressOk(shown, {{1008, QString::fromLatin1(c.modulus)},
                                  {1009, QString::fromLatin1(c.inertia)},
                                  {1010, QString::fromLatin1(c.area)}});
            stayedOpen = shown->isVisible();
            // An accepted dialog has closed by now, so there is no refused field to inspect and
            // nothing to reject.
            if (!stayedOpen) return;
            focused = shown->focusWidget()->objectName().toInt();
            auto* field = static_cast<QLineEdit*>(shown->focusWidget());
            selected = field->selectedText() == field->text();
            shown->reject();
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(stayedOpen, c.blamed != 0);
        EXPECT_EQ(result, c.blamed == 0 ? IDOK : IDCANCEL);
        if (c.blamed == 0) continue;
        EXPECT_EQ(seen.text.toStdString(), c.message);
        EXPECT_EQ(seen.caption, QStringLiteral("Stavon"));
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(focused, c.blamed);
        EXPECT_TRUE(selected);
    }
}

// Runs the same dialog object twice, first cancelled, then accepted, so it also shows that DoModal
// can be called again.
TEST(Dialogs, EnterIsOkAndEscapeCancelsWithoutReading)
{
    HingedSupportDialog dialog;
    dialog.m_supportPosition = 2.0;
    WhenModal<HingedSupportDialog>([](HingedSupportDialog* shown) {
        // Text that would be refused if it were read. No answer to a message box is set up,
        // because Escape must leave without reading the field.
        Field(shown, 1003)->setText(QStringLiteral("not a number"));
        QTest::keyClick(Field(shown, 1003), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_supportPosition, 2.0);

    WhenModal<HingedSupportDialog>([](HingedSupportDialog* shown) {
        // The field has the focus as soon as the dialog opens, so a user can type at once.
        EXPECT_EQ(shown->focusWidget(), Field(shown, 1003));
        Field(shown, 1003)->setText(QStringLiteral("3.25"));
        // The key goes to the edit field, not to the OK button, so the dialog itself must turn
        // Enter into OK.
        QTest::keyClick(Field(shown, 1003), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_supportPosition, 3.25);
}

// Starts with m_leftEnd at 0, which must show as the right end checked. A click on the left button
// has to clear the right one, and the member must read 1 after the dialog is accepted.
TEST(Dialogs, FixedSupportDialogChecksTheProposedEndAndFollowsClicks)
{
    FixedSupportDialog dialog;
    dialog.m_leftEnd = 0;
    WhenModal<FixedSupportDialog>([](FixedSupportDialog* shown) {
        auto* left = static_cast<QRadioButton*>(shown->GetDlgItem(1001));
        auto* right = static_cast<QRadioButton*>(shown->GetDlgItem(1002));
        EXPECT_FALSE(left->isChecked());
        EXPECT_TRUE(right->isChecked());
        QTest::mouseClick(left, Qt::LeftButton);
        EXPECT_TRUE(left->isChecked());
        EXPECT_FALSE(right->isChecked());
        shown->accept();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_leftEnd, 1);
}

}  // namespace
}  // namespace stavon
