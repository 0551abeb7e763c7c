#pragma once

#include <span>
#include <vector>

#include "app/cdialog.h"
#include "view/objectdialogs.h"

class QComboBox;

namespace stavon {

// The dialog of one kind of beam object: it shows the object's numbers (in the kind's field
// order, model units) and, on OK, reads them back and asks the check; a refused value
// shows the check's message and keeps the dialog open with the field selected and
// everything typed kept.
class ObjectDialog : public CDialog {
    Q_OBJECT

public:
    using CDialog::CDialog;

    // The numbers the dialog holds, in the kind's field order.
    virtual std::vector<double> Values() const = 0;
    // Sets the numbers to show; beamLength (m) for dialogs that need it (the fixed
    // support's right end).
    virtual void SetValues(std::span<const double> values, double beamLength) = 0;
    // The control id of a field's edit box, or 0 when the field has none.
    virtual int FieldControl(int field) const = 0;

    void SetCheck(ObjectDialogs::Check check) { m_check = std::move(check); }

    // Adds the "Load case" box under the fields (the dialog grows by its row, OK and Cancel
    // move down), listing names with index chosen; it follows the fields in the tab chain.
    void AddCaseBox(const std::vector<QString>& names, int index);
    // The box's choice, or -1 without a box.
    int ChosenCase() const;
    // The box, or null.
    QComboBox* CaseBox() const { return m_caseBox; }

protected:
    bool CheckAccepted() override;

private:
    ObjectDialogs::Check m_check;
    QComboBox* m_caseBox = nullptr;
};

}  // namespace stavon
