#include <cmath>

#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/deflectionlimitsdialog.h"
#include "app/deflectionlimitsettings.h"
#include "app/deflectionlimitsfields.h"
#include "app/deflectiontable.h"
#include "app/resultspane.h"
#include "tests/app/apptesting.h"
#include "tests/support/beambuilder.h"
#include "view/commandids.h"

namespace stavon::testing {
namespace {

const QString kSpanKey = QStringLiteral("Report/DeflectionLimitSpan");
const QString kOverhangKey = QStringLiteral("Report/DeflectionLimitOverhang");

class Deflection : public AppTest {
protected:
    void SetUp() override
    {
        QSettings().remove(kSpanKey);
        QSettings().remove(kOverhangKey);
        AppTest::SetUp();
    }

    Document* Open(const test::BeamBuilder& beam)
    {
        Document* document = OpenBeam(beam.Bytes());
        EXPECT_NE(document, nullptr);
        return document;
    }

    // A span of 6 m and an overhang of 2 m, 5 kN at the tip (E I = 2.1e8 kN/m^2 x 1e-4 m^4):
    // the span rises P c a^2 / (9 sqrt 3 EI) = 1.100 mm at 6 / sqrt 3 = 3.464 m (L/5456), the
    // tip sinks P c^2 (a + c) / (3 EI) = 2.540 mm (L/787).
    Document* OpenOverhangBeam()
    {
        return Open(test::BeamBuilder(8.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(6.0).Point(8.0, 5.0));
    }

    DeflectionTable* Table() const { return Window()->Results()->Deflections(); }

    // The shown cells of each row, joined by " / ".
    std::vector<std::string> ShownRows() const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < Table()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < Table()->columnCount(); ++c) {
                if (!Table()->isColumnHidden(c)) cells << Table()->item(r, c)->text();
            }
            rows.push_back(cells.join(QStringLiteral(" / ")).toStdString());
        }
        return rows;
    }

};

TEST_F(Deflection, ThePaneShowsEachSpanAndOverhangWithLOverDeltaAndTheVerdict)
{
    EXPECT_FALSE(Table()->isVisible());
    OpenOverhangBeam();
    ASSERT_TRUE(Table()->isVisible());
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{
                               "Span 1 / 3.464 / -1.100 / 5455 / L/300 met",
                               "Overhang right / 8.000 / 2.540 / 787 / L/150 met",
                           }));
    // Full precision in the tool tips; the name says from what it is measured.
    EXPECT_NEAR(Table()->item(1, 2)->toolTip().toDouble(), 5.0 * 4.0 * 8.0 / (3.0 * 21000.0) * 1000.0, 1e-9);
    EXPECT_TRUE(Table()->item(1, 0)->toolTip().contains(QStringLiteral("from the support at 6.000 m")));
    EXPECT_TRUE(Table()->item(0, 0)->toolTip().contains(QStringLiteral("chord between the supports at 0 and 6.000 m")));

    // Clicking a row marks its place in the picture.
    const QRect cell = Table()->visualItemRect(Table()->item(0, 0));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_TRUE(Active()->GetView()->MarkedX().has_value());
    EXPECT_NEAR(*Active()->GetView()->MarkedX(), 6.0 / std::sqrt(3.0), 1e-7);
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

TEST_F(Deflection, ABeamThatCannotStandShowsNoCheck)
{
    Document* doc = OpenOverhangBeam();
    ASSERT_TRUE(Table()->isVisible());
    doc->SetSelection(doc->Objects()[1].get());  // the roller
    ASSERT_TRUE(doc->DeleteSelection());
    EXPECT_FALSE(Table()->isVisible());
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_FALSE(Table()->Check().HasCheck());
}

TEST_F(Deflection, TheDialogSetsTheLimitsTheSettingsKeepAndThePaneFollows)
{
    OpenOverhangBeam();
    // L/800.5 for the overhang: its tip (L/787) now exceeds it; a comma reads as a point.
    WhenModal<DeflectionLimitsDialog>([](DeflectionLimitsDialog* open) {
        EXPECT_EQ(open->Fields()->SpanField()->text(), QStringLiteral("300"));
        EXPECT_EQ(open->Fields()->OverhangField()->text(), QStringLiteral("150"));
        open->Fields()->SpanField()->setText(QStringLiteral("250"));
        open->Fields()->OverhangField()->setText(QStringLiteral("800,5"));
        open->accept();
    });
    Command(ID_VIEW_DEFLECTION_LIMITS);
    Settle();
    EXPECT_EQ(QSettings().value(kSpanKey).toDouble(), 250.0);
    EXPECT_EQ(QSettings().value(kOverhangKey).toDouble(), 800.5);
    EXPECT_EQ(LoadDeflectionLimits(), (DeflectionLimits{250.0, 800.5}));
    EXPECT_EQ(ShownRows().at(0), "Span 1 / 3.464 / -1.100 / 5455 / L/250 met");
    EXPECT_EQ(ShownRows().at(1), "Overhang right / 8.000 / 2.540 / 787 / L/800.5 exceeded");
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // Refused texts keep the dialog open with the field selected, and Cancel keeps nothing.
    struct Refusal {
        const char* span;
        const char* overhang;
        const char* refusedField;
    };
    const Refusal refusals[] = {
        {"abc", "150", "deflectionLimitSpan"},
        {"0", "150", "deflectionLimitSpan"},
        {"300", "-5", "deflectionLimitOverhang"},
        {"300", "1e400", "deflectionLimitOverhang"},
        {"300", "", "deflectionLimitOverhang"},
    };
    for (const Refusal& r : refusals) {
        MessageSeen seen;
        WhenModal<DeflectionLimitsDialog>([&](DeflectionLimitsDialog* open) {
            open->Fields()->SpanField()->setText(QString::fromLatin1(r.span));
            open->Fields()->OverhangField()->setText(QString::fromLatin1(r.overhang));
            AnswerMessageBox(&seen);
            open->accept();
            EXPECT_TRUE(open->isVisible()) << r.span << " " << r.overhang;
            QLineEdit* field = open->Fields()->ProblemField();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->objectName(), QString::fromLatin1(r.refusedField));
            EXPECT_EQ(field->selectedText(), field->text());
            open->reject();
        });
        Command(ID_VIEW_DEFLECTION_LIMITS);
        Settle();
        EXPECT_TRUE(seen.shown) << r.span << " " << r.overhang;
        EXPECT_TRUE(seen.text.contains(QStringLiteral("greater than 0"))) << seen.text.toStdString();
        EXPECT_EQ(LoadDeflectionLimits(), (DeflectionLimits{250.0, 800.5}));
    }
}

TEST_F(Deflection, TheSettingsGiveTheDefaultsForWhatTheyCannotRead)
{
    EXPECT_EQ(LoadDeflectionLimits(), (DeflectionLimits{300.0, 150.0}));
    const char* unreadable[] = {"ten", "0", "-300", "nan", "inf"};
    for (const char* text : unreadable) {
        QSettings().setValue(kSpanKey, QString::fromLatin1(text));
        QSettings().setValue(kOverhangKey, QString::fromLatin1(text));
        EXPECT_EQ(LoadDeflectionLimits(), (DeflectionLimits{300.0, 150.0})) << text;
    }
    SaveDeflectionLimits({360.0, 180.0});
    // Another dialog's fields (the report's) show what is kept.
    DeflectionLimitsFields fields;
    EXPECT_EQ(fields.Limits(), (DeflectionLimits{360.0, 180.0}));
    fields.SetLimits({312.5, 90.0});
    EXPECT_EQ(fields.SpanField()->text(), QStringLiteral("312.5"));
    EXPECT_TRUE(fields.Problem().isEmpty());
    fields.Save();
    EXPECT_EQ(LoadDeflectionLimits(), (DeflectionLimits{312.5, 90.0}));
}

TEST(DeflectionLimitText, ReadsDigitsWithAPointOrACommaOnly)
{
    struct Case {
        const char* text;
        double value;  // NaN: refused
    };
    const double refused = std::nan("");
    const Case cases[] = {
        {"300", 300.0}, {" 312.5 ", 312.5}, {"312,5", 312.5}, {",5", 0.5}, {"150.", 150.0},
        {"", refused},  {"L/300", refused}, {"3 00", refused}, {"1,000.5", refused}, {"-3", refused},
    };
    for (const Case& c : cases) {
        const double read = ReadLimitText(QString::fromLatin1(c.text));
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(read)) << c.text;
        } else {
            EXPECT_EQ(read, c.value) << c.text;
        }
    }
}

// With cases: the check follows the shown set; a combination and an envelope name the
// combination that governs each span.
TEST_F(Deflection, TheCheckFollowsTheShownResultSetAndNamesTheGoverningCombination)
{
    Document* doc = Open(test::BeamBuilder(12.0).Hinged(0.0).Roller(6.0).Roller(12.0).Distributed(0.0, 5.0, 12.0)
                             .Point(3.0, 20.0));
    ASSERT_TRUE(doc->EditCase(0, {0, "G", CaseAction::Permanent, false}));
    int q = -1;
    ASSERT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, false}, &q));
    ASSERT_TRUE(doc->SetObjectCase(doc->Objects()[4].get(), q));
    ASSERT_TRUE(doc->AddCombination({"G alone", LimitState::SLS, {{0, 1.0}}}));
    ASSERT_TRUE(doc->AddCombination({"G + Q", LimitState::SLS, {{0, 1.0}, {q, 1.0}}}));
    ASSERT_TRUE(Table()->isVisible());
    // The first case shown: no combination column.
    ASSERT_EQ(ShownRows().size(), 2u);
    EXPECT_EQ(ShownRows()[0].find("G +"), std::string::npos);

    doc->SetShownResult({ResultChoice::Kind::Envelope, 0, LimitState::SLS});
    ASSERT_EQ(ShownRows().size(), 2u);
    // The point load in span 1 deflects it most with Q on; span 2 rises under Q, so "G
    // alone" sags it most.
    EXPECT_EQ(ShownRows()[0].substr(ShownRows()[0].size() - 8), " / G + Q");
    EXPECT_EQ(ShownRows()[1].substr(ShownRows()[1].size() - 10), " / G alone");
    EXPECT_EQ(Table()->Check().stretches[0].governedBy, 1);
}

}  // namespace
}  // namespace stavon::testing
