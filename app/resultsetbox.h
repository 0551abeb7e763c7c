#pragma once

#include <cstddef>
#include <functional>

#include <QComboBox>
#include <QPointer>

#include "document/resultchoice.h"

namespace stavon {

class Document;
class View;

// The tool bar's box that chooses the result set a beam's windows show: each load case,
// each combination, "Envelope ULS" and "Envelope SLS" where the beam has such combinations,
// a separator line between these three groups.
// It follows the active beam window's document and lists anew whenever the beam changes;
// for a beam with one case and no combinations it has nothing to choose and hides (through
// the tool bar action that holds it).
class ResultSetBox : public QComboBox {
    Q_OBJECT

public:
    explicit ResultSetBox(QWidget* parent = nullptr);
    ~ResultSetBox() override;

    // The beam window whose document to follow, or null.
    void SetView(View* view);
    Document* GetDocument() const;
    // Whether the box has a choice to offer (more than one result set).
    bool HasChoice() const { return count() > 1; }
    // The entry of a result set (its index among ResultChoices), skipping the separators.
    int EntryOf(std::size_t choice) const { return findData(static_cast<int>(choice)); }
    // What shows a chosen set (by default Document::SetShownResult); when it returns false
    // (the user cancelled a long envelope) the box goes back to the set shown.
    void SetShowChoice(std::function<bool(Document*, const ResultChoice&)> show) { m_show = std::move(show); }

signals:
    // The box changed what it offers (it then wants to be shown or hidden).
    void ChoicesChanged(bool hasChoice);

private:
    void Refill();
    void Choose(int index);

    QPointer<View> m_view;
    bool m_filling = false;
    std::function<bool(Document*, const ResultChoice&)> m_show;
};

}  // namespace stavon
