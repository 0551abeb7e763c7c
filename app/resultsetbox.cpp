/*
 * Fills a combo box with the result sets of the followed view's document and passes the user's
 * pick back to it. Each change of the document or view rebuilds the list and selects the set the
 * document shows. Each entry carries its index among ResultChoices, which Choose uses to find the
 * set again.
 */
#include "app/resultsetbox.h"

#include <vector>

#include "document/document.h"
#include "document/resultchoice.h"
#include "view/view.h"

namespace stavon {

ResultSetBox::ResultSetBox(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("ResultSetBox"));
    setToolTip(QStringLiteral("The result set shown: a load case, a combination or an envelope"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, &ResultSetBox::Choose);
}

ResultSetBox::~ResultSetBox() = default;

Document* ResultSetBox::GetDocument() const
{
    return m_view ? m_view->GetDocument() : nullptr;
}

void ResultSetBox::SetView(View* view)
{
    if (m_view) m_view->disconnect(this);
    m_view = view;
    if (m_view) connect(m_view, &View::DocumentChanged, this, &ResultSetBox::Refill);
    Refill();
}

void ResultSetBox::Refill()
{
    const bool hadChoice = HasChoice();
    // Makes Choose ignore an activation while the list is half built.
    m_filling = true;
    clear();
    if (Document* document = GetDocument()) {
        const auto choices = ResultChoices(document->Cases(), document->Combinations());
        const ResultChoice shown = document->ShownResult();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            // A line between the cases, the combinations and the envelopes, so that a case and
            // a combination of the same name are told apart.
            if (i > 0 && choices[i].kind != choices[i - 1].kind) insertSeparator(count());
            // Separators take rows too, so row and choice differ: after two cases, the first
            // combination is choice 2 but sits in row 3.
            addItem(QString::fromStdString(ResultChoiceTitle(document->Cases(), document->Combinations(), choices[i])),
                    static_cast<int>(i));
            if (choices[i] == shown) setCurrentIndex(count() - 1);
        }
    }
    m_filling = false;
    // Silent only when there was no choice before and there is none now.
    if (hadChoice != HasChoice() || HasChoice()) emit ChoicesChanged(HasChoice());
}

void ResultSetBox::Choose(int index)
{
    Document* document = GetDocument();
    if (m_filling || document == nullptr || index < 0) return;
    bool isChoice = false;
    const int choice = itemData(index).toInt(&isChoice);
    const auto choices = ResultChoices(document->Cases(), document->Combinations());
    // A separator has no number as its data, and the list computed anew may be shorter than the
    // box's.
    if (!isChoice || choice < 0 || static_cast<std::size_t>(choice) >= choices.size()) return;
    const ResultChoice& chosen = choices[static_cast<std::size_t>(choice)];
    if (!m_show) {
        document->SetShownResult(chosen);
    } else if (!m_show(document, chosen)) {
        // The box already stands on the refused entry; refilling selects the document's set again.
        Refill();
    }
}

}  // namespace stavon
