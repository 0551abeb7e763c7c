#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/createbeamdialog.h"
#include "app/dataexchange.h"
#include "app/hingedialog.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/newbeamlength.h"
#include "app/pointloaddialog.h"
#include "app/pointmomentdialog.h"
#include "app/propertiesdialog.h"
#include "app/rollersupportdialog.h"
#include "app/springsupportdialog.h"
#include "app/resultspane.h"
#include "app/resulttexts.h"
#include "app/unitsdialog.h"
#include "app/unitsettings.h"
#include "app/varyingdistributedloaddialog.h"
#include "document/beamanalysis.h"
#include "document/beamclasses.h"
#include "document/fixedsupport.h"
#include "document/kinddescription.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "document/quantitytext.h"
#include "document/shownunits.h"
#include "view/commandids.h"
#include "tests/app/apptesting.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

using testing::AnswerMessageBox;
using testing::Field;
using testing::FillAndPressOk;
using testing::MessageSeen;
using testing::WhenModal;

// Shows the given units while it lives.
class UnitsShown {
public:
    explicit UnitsShown(const UnitSystem& units) { SetShownUnits(units); }
    ~UnitsShown() { SetShownUnits(UnitSystem()); }
};

// The texts of a dialog's unit labels ("[m]"), left to right and top to bottom.
std::vector<std::string> UnitLabels(const QWidget* dialog)
{
    std::vector<std::pair<std::pair<int, int>, std::string>> found;
    for (const QLabel* label : dialog->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->text().startsWith(QLatin1Char('['))) continue;
        found.push_back({{label->y(), label->x()}, label->text().toStdString()});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> texts;
    for (const auto& each : found) texts.push_back(each.second);
    return texts;
}

// Every control lies inside the dialog, however long its unit label has grown.
void ExpectEverythingInside(const QWidget* dialog)
{
    for (const QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(dialog->rect().contains(child->geometry())) << child->objectName().toStdString();
    }
}

struct ObjectDialogCase {
    ObjectKind kind;
    std::function<std::unique_ptr<ObjectDialog>()> make;
    std::vector<double> values;                  // model units, in field order
    std::vector<std::string> defaultLabels;      // as the template names them
    std::vector<std::string> kipFootLabels;      // top to bottom
};

std::vector<ObjectDialogCase> ObjectDialogCases()
{
    using K = ObjectKind;
    return {
        {K::HingedSupport, [] { return std::make_unique<HingedSupportDialog>(); }, {3.048}, {"[m]"}, {"[ft]"}},
        {K::RollerSupport, [] { return std::make_unique<RollerSupportDialog>(); }, {6.096}, {"[m]"}, {"[ft]"}},
        {K::Hinge, [] { return std::make_unique<HingeDialog>(); }, {1.524}, {"[m]"}, {"[ft]"}},
        {K::PointLoad, [] { return std::make_unique<PointLoadDialog>(); }, {2.4384, 44.482216152605}, {"[m]", "[kN]"},
         {"[ft]", "[kip]"}},
        {K::LinearDistributedLoad, [] { return std::make_unique<LinearDistributedLoadDialog>(); },
         {0.3048, 0.6096, 14.593902937206364}, {"[m]", "[m]", "[kN/m]"}, {"[ft]", "[ft]", "[kip/ft]"}},
        {K::VaryingDistributedLoad, [] { return std::make_unique<VaryingDistributedLoadDialog>(); },
         {0.3048, 0.6096, 14.593902937206364, 29.187805874412728}, {"[m]", "[m]", "[kN/m]", "[kN/m]"},
         {"[ft]", "[ft]", "[kip/ft]", "[kip/ft]"}},
        {K::PointMoment, [] { return std::make_unique<PointMomentDialog>(); }, {3.048, 1.3558179483314004},
         {"[m]", "[kNm]"}, {"[ft]", "[kip\u00b7ft]"}},
        {K::SpringSupport, [] { return std::make_unique<SpringSupportDialog>(); },
         {3.048, 175.12683524647636, 1.3558179483314004}, {"[m]", "[kN/m]", "[kNm/rad]"},
         {"[ft]", "[kip/in]", "[kip\u00b7ft/rad]"}},
    };
}

// Each object dialog in "kip, ft": its fields show the numbers in the chosen units, its
// labels name them, a number typed with another unit is taken in it, and every field
// refuses a unit of another dimension with the units it takes, the field selected and the
// dialog open.
TEST(UnitsInDialogs, EveryObjectFieldShowsReadsAndRefusesInTheChosenUnits)
{
    const UnitsShown shown(UnitSystem::OfPreset(UnitPreset::KipFoot));
    for (const ObjectDialogCase& c : ObjectDialogCases()) {
        const KindDescription* kind = DescriptionOf(c.kind);
        SCOPED_TRACE(kind->title);
        const std::size_t n = kind->fields.size();
        ASSERT_EQ(c.values.size(), n);
        std::unique_ptr<ObjectDialog> dialog = c.make();
        dialog->SetValues(c.values, 10.0);
        std::vector<QString> texts;
        std::vector<MessageSeen> refusals(n);
        std::vector<bool> keptOpen(n), selected(n);
        std::vector<std::string> labels;
        WhenModal<ObjectDialog>([&](ObjectDialog* open) {
            labels = UnitLabels(open);
            ExpectEverythingInside(open);
            for (std::size_t i = 0; i < n; ++i) texts.push_back(Field(open, open->FieldControl(static_cast<int>(i)))->text());
            // One field after the other refused; the others as they are.
            for (std::size_t i = 0; i < n; ++i) {
                const int id = open->FieldControl(static_cast<int>(i));
                const QString before = Field(open, id)->text();
                AnswerMessageBox(&refusals[i]);
                FillAndPressOk(open, {{id, QStringLiteral("5 rad")}});
                keptOpen[i] = open->isVisible();
                QLineEdit* field = Field(open, id);
                selected[i] = open->focusWidget() == field && field->selectedText() == QStringLiteral("5 rad");
                field->setText(before);
            }
            // The position typed in metres, the rest left as shown.
            FillAndPressOk(open, {{open->FieldControl(0), QStringLiteral("2 m")}});
        });
        ASSERT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(labels, c.kipFootLabels);
        const UnitSystem& units = ShownUnits();
        for (std::size_t i = 0; i < n; ++i) {
            const Quantity q = kind->fields[i].quantity;
            EXPECT_EQ(texts[i], FormatDialogDouble(FromModel(c.values[i], units.Of(q)))) << i;
            EXPECT_TRUE(keptOpen[i]) << i;
            EXPECT_TRUE(selected[i]) << i;
            const std::string message = refusals[i].text.toStdString();
            EXPECT_EQ(message.rfind("\"rad\" is a unit of angle, not of ", 0), 0u) << message;
            EXPECT_NE(message.find(AcceptedUnitsText(DimensionOf(q))), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("(in ") + units.Of(q).symbol + ")"), std::string::npos) << message;
        }
        const std::vector<double> values = dialog->Values();
        EXPECT_EQ(values[0], 2.0);
        // A field left as it was shown keeps its number exactly: no conversion there and back.
        for (std::size_t i = 1; i < n; ++i) EXPECT_EQ(values[i], c.values[i]) << i;
    }
}

// A number that the chosen units turn long (1 kN is 0.224808943099711 kip) shows its
// beginning in a field too narrow for it, wherever the field is in the dialog.
TEST(UnitsInDialogs, ALongConvertedNumberShowsItsBeginning)
{
    const UnitsShown shown(UnitSystem::OfPreset(UnitPreset::KipFoot));
    for (const ObjectDialogCase& c : ObjectDialogCases()) {
        const KindDescription* kind = DescriptionOf(c.kind);
        SCOPED_TRACE(kind->title);
        std::unique_ptr<ObjectDialog> dialog = c.make();
        std::vector<double> values(c.values.size(), 1.0);
        dialog->SetValues(values, 10.0);
        std::vector<int> cursors;
        WhenModal<ObjectDialog>([&](ObjectDialog* open) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                QLineEdit* field = Field(open, open->FieldControl(static_cast<int>(i)));
                if (open->focusWidget() != field) cursors.push_back(field->cursorPosition());
            }
            open->reject();
        });
        dialog->DoModal();
        if (values.size() > 1) {
            EXPECT_FALSE(cursors.empty());
        }
        for (int cursor : cursors) EXPECT_EQ(cursor, 0);
    }
}

TEST(UnitsInDialogs, TheDefaultUnitsLeaveTheTemplatesLabelsAndTextsAsTheyWere)
{
    for (const ObjectDialogCase& c : ObjectDialogCases()) {
        SCOPED_TRACE(DescriptionOf(c.kind)->title);
        std::unique_ptr<ObjectDialog> dialog = c.make();
        const QSize size = dialog->size();
        dialog->SetValues(c.values, 10.0);
        std::vector<std::string> labels;
        std::vector<QString> texts;
        WhenModal<ObjectDialog>([&](ObjectDialog* open) {
            labels = UnitLabels(open);
            for (std::size_t i = 0; i < c.values.size(); ++i) {
                texts.push_back(Field(open, open->FieldControl(static_cast<int>(i)))->text());
            }
            open->reject();
        });
        dialog->DoModal();
        EXPECT_EQ(labels, c.defaultLabels);
        EXPECT_EQ(dialog->size(), size);
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(texts[i], FormatDialogDouble(c.values[i]));
    }
}

// The Properties dialog keeps its members in N/mm², cm⁴ and cm², whatever it shows.
TEST(UnitsInDialogs, PropertiesShowAndTakeEIAndAInTheChosenUnits)
{
    const struct {
        UnitPreset preset;
        std::vector<std::string> labels;
        // Shown for 210000 N/mm², 8360 cm⁴ and 53.8 cm², the exact conversions to 15 digits
        // (the last digit may differ by the conversions' rounding).
        double modulus;
        double inertia;
        double area;
    } cases[] = {
        {UnitPreset::Default, {"[N/mm\u00b2]", "[cm\u2074]", "[cm\u00b2]"}, 210000, 8360, 53.8},
        {UnitPreset::NewtonMillimetre, {"[N/mm\u00b2]", "[mm\u2074]", "[mm\u00b2]"}, 210000, 83600000, 5380},
        {UnitPreset::KipFoot, {"[ksi]", "[in\u2074]", "[in\u00b2]"}, 30457.9249233439, 200.84980339841, 8.33901667803336},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        const UnitsShown shown(UnitSystem::OfPreset(c.preset));
        PropertiesDialog dialog;
        dialog.m_modulus = 210000.0;
        dialog.m_momentOfInertia = 8360.0;
        dialog.m_axialArea = 53.8;
        std::vector<std::string> labels;
        QString texts[3];
        MessageSeen refused;
        WhenModal<PropertiesDialog>([&](PropertiesDialog* open) {
            labels = UnitLabels(open);
            ExpectEverythingInside(open);
            texts[0] = Field(open, 1008)->text();
            texts[1] = Field(open, 1009)->text();
            texts[2] = Field(open, 1010)->text();
            AnswerMessageBox(&refused);
            FillAndPressOk(open, {{1010, QStringLiteral("5 kN")}});
            FillAndPressOk(open, {{1008, QStringLiteral("200 GPa")}, {1010, QStringLiteral("10 cm2")}});
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(labels, c.labels);
        EXPECT_NEAR(texts[0].toDouble(), c.modulus, 1e-14 * c.modulus) << texts[0].toStdString();
        EXPECT_NEAR(texts[1].toDouble(), c.inertia, 1e-14 * c.inertia) << texts[1].toStdString();
        EXPECT_NEAR(texts[2].toDouble(), c.area, 1e-14 * c.area) << texts[2].toStdString();
        if (c.preset == UnitPreset::Default) {
            EXPECT_EQ(texts[0], QStringLiteral("210000"));
            EXPECT_EQ(texts[1], QStringLiteral("8360"));
            EXPECT_EQ(texts[2], QStringLiteral("53.8"));
        }
        EXPECT_EQ(refused.text.toStdString().rfind("\"kN\" is a unit of force, not of area.", 0), 0u);
        EXPECT_EQ(dialog.m_modulus, 200000.0);
        EXPECT_EQ(dialog.m_momentOfInertia, 8360.0);  // left as shown
        EXPECT_DOUBLE_EQ(dialog.m_axialArea, 10.0);
    }
}

TEST(UnitsInDialogs, NewBeamTakesItsLengthInTheChosenUnit)
{
    const UnitsShown shown(UnitSystem::OfPreset(UnitPreset::NewtonMillimetre));
    CreateBeamDialog dialog;
    dialog.m_beamLength = 10.0;
    QString text;
    std::vector<std::string> labels;
    WhenModal<CreateBeamDialog>([&](CreateBeamDialog* open) {
        text = Field(open, 1000)->text();
        labels = UnitLabels(open);
        FillAndPressOk(open, {{1000, QStringLiteral("7500")}});
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(text, QStringLiteral("10000"));
    EXPECT_EQ(labels, std::vector<std::string>{"[mm]"});
    EXPECT_EQ(dialog.m_beamLength, 7.5);
}

// --- what the window shows ------------------------------------------------------------------

AnalysisResult ExampleResult()
{
    // Clamped at 0, roller at 10 m, 10 kN at 5 m (the example beam).
    RegisterBeamClasses();
    std::vector<std::unique_ptr<ObjectCast>> objects;
    objects.push_back(std::make_unique<FixedSupport>(0.0));
    objects.push_back(std::make_unique<RollerSupport>(10.0));
    objects.push_back(std::make_unique<PointLoad>(5.0, 10.0));
    return BeamAnalysis::Run(10.0, 2.1e8, 8.36e-5, objects);
}

const ResultsPane::Row* RowNamed(const std::vector<ResultsPane::Row>& rows, const char* quantity)
{
    for (const ResultsPane::Row& row : rows) {
        if (row.quantity == QString::fromLatin1(quantity)) return &row;
    }
    return nullptr;
}

TEST(UnitsInTheWindow, ThePaneAndTheProbeSpeakTheChosenUnits)
{
    const AnalysisResult result = ExampleResult();
    ASSERT_TRUE(result.HasCurves());
    const struct {
        UnitPreset preset;
        const char* force;       // the clamp's 6.875 kN
        const char* moment;      // the clamp's -18.75 kNm
        const char* forceUnit;
        const char* momentUnit;
        const char* displacementUnit;
        const char* probe;       // the start of the probe at 5 m
        const char* tsvHeader;
    } cases[] = {
        {UnitPreset::Default, "6.875", "-18.75", "kN", "kNm", "mm", "x = 5.000 m   shear 6.875 | -3.125 kN   moment 15.63 kNm",
         "Quantity\tx [m]\tValue\tUnit\n"},
        {UnitPreset::NewtonMillimetre, "6875", "-18750000", "N", "N\u00b7mm", "mm",
         "x = 5000 mm   shear 6875 | -3125 N   moment 15630000 N\u00b7mm", "Quantity\tx [mm]\tValue\tUnit\n"},
        {UnitPreset::KipFoot, "1.546", "-13.83", "kip", "kip\u00b7ft", "in",
         "x = 16.40 ft   shear 1.546 | -0.7025 kip   moment 11.52 kip\u00b7ft", "Quantity\tx [ft]\tValue\tUnit\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forceUnit);
        const UnitsShown shown(UnitSystem::OfPreset(c.preset));
        const std::vector<ResultsPane::Row> rows = ResultsPane::RowsOf(result);
        const ResultsPane::Row* force = RowNamed(rows, "Fixed support: force");
        const ResultsPane::Row* moment = RowNamed(rows, "Fixed support: moment");
        const ResultsPane::Row* displacement = RowNamed(rows, "Displacement max");
        ASSERT_TRUE(force && moment && displacement);
        EXPECT_EQ(force->valueText.toStdString(), c.force);
        EXPECT_EQ(force->unit.toStdString(), c.forceUnit);
        EXPECT_EQ(moment->valueText.toStdString(), c.moment);
        EXPECT_EQ(moment->unit.toStdString(), c.momentUnit);
        EXPECT_EQ(displacement->unit.toStdString(), c.displacementUnit);
        // The row keeps its place in the model's metres, for the mark it sets.
        EXPECT_EQ(force->position, 0.0);
        EXPECT_NEAR(*displacement->position, 5.5279, 1e-4);
        EXPECT_EQ(ProbeText(result, 5.0).toStdString().rfind(c.probe, 0), 0u) << ProbeText(result, 5.0).toStdString();
        EXPECT_TRUE(ResultsPane::TabSeparatedText(rows).startsWith(QString::fromUtf8(c.tsvHeader)));
    }
}

// --- the Units dialog ------------------------------------------------------------------------

TEST(UnitsDialog, APresetSetsEveryRowAndARowOfItsOwnMakesTheSetCustom)
{
    UnitsDialog dialog(UnitSystem{});
    EXPECT_EQ(dialog.PresetBox()->currentText(), QStringLiteral("Default"));
    const int kipFoot = dialog.PresetBox()->findText(QStringLiteral("kip, ft"));
    ASSERT_GE(kipFoot, 0);
    dialog.PresetBox()->setCurrentIndex(kipFoot);
    emit dialog.PresetBox()->activated(kipFoot);
    EXPECT_EQ(dialog.Units(), UnitSystem::OfPreset(UnitPreset::KipFoot));
    const std::vector<Quantity> rows = UnitsDialog::RowQuantities();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(dialog.RowBox(static_cast<int>(row))->currentText().toStdString(),
                  UnitSystem::OfPreset(UnitPreset::KipFoot).Of(rows[row]).symbol);
    }
    // Displacements in mm on top of "kip, ft".
    const auto displacement = std::find(rows.begin(), rows.end(), Quantity::Displacement) - rows.begin();
    QComboBox* box = dialog.RowBox(static_cast<int>(displacement));
    const int mm = box->findText(QStringLiteral("mm"));
    box->setCurrentIndex(mm);
    emit box->activated(mm);
    EXPECT_EQ(dialog.PresetBox()->currentText(), QStringLiteral("Custom"));
    EXPECT_STREQ(dialog.Units().Of(Quantity::Displacement).plain, "mm");
    EXPECT_STREQ(dialog.Units().Of(Quantity::Force).plain, "kip");
    // The first row sets positions and lengths together.
    QComboBox* lengths = dialog.RowBox(0);
    const int cm = lengths->findText(QStringLiteral("cm"));
    lengths->setCurrentIndex(cm);
    emit lengths->activated(cm);
    EXPECT_STREQ(dialog.Units().Of(Quantity::Position).plain, "cm");
    EXPECT_STREQ(dialog.Units().Of(Quantity::Length).plain, "cm");
}

using UnitsCommand = testing::AppTest;

TEST_F(UnitsCommand, ViewUnitsChoosesTheUnitsAndTheSettingsRememberThem)
{
    NewBeam();
    WhenModal<UnitsDialog>([](UnitsDialog* open) {
        const int index = open->PresetBox()->findText(QStringLiteral("kip, in"));
        open->PresetBox()->setCurrentIndex(index);
        emit open->PresetBox()->activated(index);
        open->accept();
    });
    Command(ID_VIEW_UNITS);
    Settle();
    EXPECT_EQ(ShownUnits(), UnitSystem::OfPreset(UnitPreset::KipInch));
    EXPECT_EQ(LoadUnitSettings(), UnitSystem::OfPreset(UnitPreset::KipInch));
    // The beam is not changed by it.
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // Cancel changes nothing.
    WhenModal<UnitsDialog>([](UnitsDialog* open) {
        const int index = open->PresetBox()->findText(QStringLiteral("N, mm"));
        open->PresetBox()->setCurrentIndex(index);
        emit open->PresetBox()->activated(index);
        open->reject();
    });
    Command(ID_VIEW_UNITS);
    Settle();
    EXPECT_EQ(ShownUnits(), UnitSystem::OfPreset(UnitPreset::KipInch));

    // A program started later shows them from the start.
    DiscardChanges();
    Window()->close();
    Settle();
    m_app.reset();
    SetShownUnits(UnitSystem());
    Start();
    EXPECT_EQ(ShownUnits(), UnitSystem::OfPreset(UnitPreset::KipInch));
    // Settings it cannot read give the Default units.
    QSettings().setValue(QStringLiteral("Units/Shown"), QStringLiteral("force=furlong"));
    EXPECT_EQ(LoadUnitSettings(), UnitSystem());
}

// Opens the beam of 8 m: hinged at 0, roller at 8 m, 10 kN at 3 m, 5 kN/m from 2 to 6 m.
void OpenKnownBeam(ApplicationWindow* window, const QTemporaryDir& folder)
{
    const auto bytes =
        test::BeamBuilder(8.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(8.0).Point(3.0, 10.0).Distributed(2.0, 5.0, 4.0).Bytes();
    const QString path = testing::WriteFile(folder.filePath(QStringLiteral("known.stv")),
                                            QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_NE(window->OpenDocumentFile(path), nullptr);
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// File > Export as CSV in "kip, ft": the step is asked in feet (0.1 m proposed as 0.3 ft), a
// refused step names feet, a step typed in inches is taken, and the file's columns are in
// kip and ft with their units in the header.
// File > New proposes a round length in the unit lengths are shown in: 10 m, and that
// length rounded to one digit elsewhere (not 32.8083989501312 ft). Accepting the proposal
// makes a beam of exactly the length shown, the same as typing it; a length typed in
// another unit is taken as typed.
TEST_F(UnitsCommand, NewBeamProposesARoundLengthInTheChosenUnit)
{
    const struct {
        UnitPreset preset;
        const char* proposal;
        const char* label;
        double length;  // m
    } cases[] = {
        {UnitPreset::Default, "10", "[m]", 10.0},
        {UnitPreset::NewtonMillimetre, "10000", "[mm]", 10.0},
        {UnitPreset::KipFoot, "30", "[ft]", 30 * 0.3048},
        {UnitPreset::KipInch, "400", "[in]", 400 * 0.0254},
    };
    for (const auto& c : cases) {
        const UnitsShown shown(UnitSystem::OfPreset(c.preset));
        const Unit& unit = ShownUnits().Of(Quantity::Length);
        for (const bool typed : {false, true}) {
            QString proposal;
            std::vector<std::string> labels;
            WhenModal<CreateBeamDialog>([&](CreateBeamDialog* open) {
                proposal = Field(open, 1000)->text();
                labels = UnitLabels(open);
                testing::FillAndAccept(open, typed ? std::vector<std::pair<int, QString>>{{1000, QString::fromUtf8(c.proposal)}}
                                                   : std::vector<std::pair<int, QString>>{});
            });
            Command(ID_FILE_NEW);
            Activate();
            ASSERT_NE(ActiveDocument(), nullptr);
            EXPECT_EQ(proposal.toStdString(), c.proposal) << c.label;
            EXPECT_EQ(labels, std::vector<std::string>{c.label});
            const double length = ActiveDocument()->BeamLength();
            EXPECT_NEAR(length, c.length, 1e-12) << c.label;
            // Exactly the number shown, read in the unit shown.
            EXPECT_EQ(length, Convert(std::strtod(c.proposal, nullptr), unit, ModelUnitOf(Dimension::Length))) << c.label;
            EXPECT_EQ(FormatDialogDouble(FromModel(length, unit)).toStdString(), c.proposal) << c.label;
        }
    }
    // The Default units keep the new beam's 10 m, not a conversion of it.
    EXPECT_EQ(NewBeamLengthProposal(UnitSystem().Of(Quantity::Length)), 10.0);

    // A length typed with another unit is the length typed.
    const UnitsShown shown(UnitSystem::OfPreset(UnitPreset::KipFoot));
    WhenModal<CreateBeamDialog>([](CreateBeamDialog* open) { testing::FillAndAccept(open, {{1000, QStringLiteral("7.5 m")}}); });
    Command(ID_FILE_NEW);
    Activate();
    EXPECT_EQ(ActiveDocument()->BeamLength(), 7.5);
}

TEST_F(UnitsCommand, ExportAsksTheStepInTheChosenUnitAndWritesTheCsvInThem)
{
    const UnitsShown shown(UnitSystem::OfPreset(UnitPreset::KipFoot));
    QTemporaryDir folder;
    OpenKnownBeam(Window(), folder);
    Activate();
    const QString path = folder.filePath(QStringLiteral("curves.csv"));
    MessageSeen refusal;
    QString label, proposed;
    WhenModal<QFileDialog>([&](QFileDialog* files) {
        WhenModal<QInputDialog>([&](QInputDialog* ask) {
            label = ask->labelText();
            proposed = ask->textValue();
            ask->setTextValue(QStringLiteral("-1"));
            AnswerMessageBox(&refusal);
            WhenModal<QInputDialog>([](QInputDialog* again) {
                again->setTextValue(QStringLiteral("6 in"));
                again->accept();
            });
            ask->accept();
        });
        testing::ChooseFileAndAccept(files, path);
    });
    Command(ID_FILE_EXPORT);
    Settle();
    EXPECT_EQ(label.toStdString(), "Step along the beam [ft]:");
    EXPECT_EQ(proposed.toStdString(), "0.3");
    EXPECT_EQ(refusal.text.toStdString(), "The step must be a positive number of feet.");
    const QStringList lines = ReadText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0].toStdString(), "x [ft],shear force [kip],bending moment [kip-ft],slope [rad],displacement [in]");
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("0.5,3.653"))) << lines[2].toStdString();  // 16.25 kN
    // The load's place, 3 m, twice.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^9\\.84251968503937,"))).size(), 2);
    // An export that cannot use the step names the unit too.
    QString error;
    EXPECT_FALSE(Window()->ExportActive(path, 0.0, &error));
    EXPECT_EQ(error.toStdString(), "The step must be a positive number of feet.");
}

// The decimal comma, chosen in the Units dialog and remembered: copied results read "46,40625"
// and an exported CSV separates its fields with ';'. Off, as before, until chosen.
TEST_F(UnitsCommand, TheDecimalCommaIsChosenInTheUnitsDialogForCopiesAndExports)
{
    QTemporaryDir folder;
    OpenKnownBeam(Window(), folder);
    Activate();
    bool wasChecked = true;
    WhenModal<UnitsDialog>([&wasChecked](UnitsDialog* open) {
        wasChecked = open->DecimalCommaBox()->isChecked();
        open->DecimalCommaBox()->setChecked(true);
        open->accept();
    });
    Command(ID_VIEW_UNITS);
    Settle();
    EXPECT_FALSE(wasChecked);
    EXPECT_TRUE(ShownDecimalComma());
    EXPECT_TRUE(LoadDecimalCommaSetting());

    Command(ID_EDIT_COPY);
    const QStringList copied = QGuiApplication::clipboard()->mimeData()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(copied.size(), 3);
    EXPECT_EQ(copied[0].toStdString(), "Quantity\tx [m]\tValue\tUnit");
    const QStringList moment = copied.filter(QStringLiteral("Bending moment max")).value(0).split(QLatin1Char('\t'));
    ASSERT_EQ(moment.size(), 4);
    EXPECT_EQ(moment[1].toStdString(), "3,25");
    EXPECT_EQ(moment[2].toStdString(), "46,40625");
    for (const QString& line : copied.mid(1)) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 4) << line.toStdString();
        EXPECT_FALSE(cells[1].contains(QLatin1Char('.')) || cells[2].contains(QLatin1Char('.'))) << line.toStdString();
    }

    const QString path = folder.filePath(QStringLiteral("comma.csv"));
    QString error;
    ASSERT_TRUE(Window()->ExportActive(path, 0.5, &error)) << error.toStdString();
    const QStringList lines = ReadText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(), "x [m];shear force [kN];bending moment [kNm];slope [m/m];displacement [m]");
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("0,5;16,25;"))) << lines[2].toStdString();

    // A program started later keeps the choice.
    DiscardChanges();
    Window()->close();
    Settle();
    m_app.reset();
    SetShownDecimalComma(false);
    Start();
    EXPECT_TRUE(ShownDecimalComma());
    SetShownDecimalComma(false);
}

}  // namespace
}  // namespace stavon
