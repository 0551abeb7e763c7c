#include <QAction>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/resultsetbox.h"
#include "document/pointload.h"
#include "document/caseanalysis.h"
#include "document/envelope.h"
#include "tests/app/apptesting.h"
#include "tests/support/beambuilder.h"
#include "view/picturerenderer.h"

namespace stavon::testing {
namespace {

class LoadCasesWindow : public AppTest {
protected:
    // Three spans of 4 m; the whole-beam load in the permanent case, a point load in a
    // variable patterned case, and a ULS and an SLS combination.
    Document* OpenBeamWithCases()
    {
        const auto bytes = test::BeamBuilder(12.0).Hinged(0.0).Roller(4.0).Roller(8.0).Roller(12.0)
                               .Distributed(0.0, 5.0, 12.0).Point(6.0, 20.0).Bytes();
        Document* doc = OpenBeam(bytes);
        EXPECT_NE(doc, nullptr);
        EXPECT_TRUE(doc->EditCase(0, {0, "G", CaseAction::Permanent, false}));
        int q = -1;
        EXPECT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, true}, &q));
        EXPECT_TRUE(doc->SetObjectCase(doc->Objects()[5].get(), q));
        EXPECT_TRUE(doc->AddCombination({"ULS 1", LimitState::ULS, {{0, 1.35}, {q, 1.5}}}));
        EXPECT_TRUE(doc->AddCombination({"SLS 1", LimitState::SLS, {{0, 1.0}, {q, 1.0}}}));
        return doc;
    }

    QAction* BoxAction() const
    {
        for (QAction* action : Window()->ToolBar()->actions()) {
            if (Window()->ToolBar()->widgetForAction(action) == Window()->ResultSets()) return action;
        }
        return nullptr;
    }
};

// Whether the picture holds a pixel of the envelope band's tint (neither grey nor white).
bool HasTint(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue()) return true;
        }
    }
    return false;
}

TEST_F(LoadCasesWindow, TheToolBarBoxChoosesTheShownResultSet)
{
    const auto bytes = test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Point(5.0, 10.0).Bytes();
    ASSERT_NE(OpenBeam(bytes), nullptr);
    ASSERT_NE(BoxAction(), nullptr);
    // One case and no combinations: nothing to choose, the box is hidden.
    EXPECT_FALSE(BoxAction()->isVisible());

    Document* doc = OpenBeamWithCases();
    ResultSetBox* box = Window()->ResultSets();
    EXPECT_TRUE(BoxAction()->isVisible());
    // The cases, a separator, the combinations, a separator, the envelopes.
    ASSERT_EQ(box->count(), 8);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    EXPECT_EQ(texts, QStringList({"G", "Q", "", "ULS 1", "SLS 1", "", "Envelope ULS", "Envelope SLS"}));
    EXPECT_EQ(box->EntryOf(4), 6);
    // A separator chooses nothing.
    box->setCurrentIndex(2);
    emit box->activated(2);
    EXPECT_EQ(doc->ShownResult(), ResultChoice{});

    // The case Q alone: the point load's moment at mid-span of the middle span.
    const double before = doc->Analysis().Extremes(Curve::BendingMoment).max;
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Case);
    EXPECT_EQ(doc->ShownResult().index, 1u);
    EXPECT_NE(doc->Analysis().Extremes(Curve::BendingMoment).max, before);
    EXPECT_EQ(doc->ShownEnvelope(), nullptr);
    // A load created now goes into the shown case.
    ASSERT_TRUE(doc->AddObject(std::make_unique<PointLoad>(2.0, 1.0)));
    EXPECT_EQ(doc->CaseIndexOfObject(doc->Objects().size() - 1), 1);

    const QImage single = RenderPicture(*doc, Active()->GetView()->Modes(), QSize(800, 600));
    EXPECT_FALSE(HasTint(single));
    box->setCurrentIndex(box->EntryOf(4));
    emit box->activated(box->EntryOf(4));
    ASSERT_NE(doc->ShownEnvelope(), nullptr);
    EXPECT_TRUE(doc->ShownEnvelope()->HasCurves());
    EXPECT_TRUE(HasTint(RenderPicture(*doc, Active()->GetView()->Modes(), QSize(800, 600))));

    // Removing the combinations leaves the box with the cases; the shown set falls back.
    ASSERT_TRUE(doc->RemoveCombination(1));
    ASSERT_TRUE(doc->RemoveCombination(0));
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Case);
    EXPECT_EQ(doc->ShownEnvelope(), nullptr);
}

}  // namespace
}  // namespace stavon::testing
