#pragma once

#include <vector>

#include <QDialog>

#include "app/reportsettings.h"
#include "document/resultchoice.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace stavon {

class DeflectionLimitsFields;
class Document;

// File > Report...: the title, project and engineer of the report's title block, the result
// sets it shows (every case, combination and envelope of the beam, each ticked unless the
// settings left it out), the limits of the deflection check (the window's own, kept in the
// settings on OK) and the paper of a PDF. Opens with the settings' values; Settings() gives
// what was chosen, to be saved on OK.
class ReportDialog : public QDialog {
    Q_OBJECT

public:
    ReportDialog(const Document& document, const ReportSettings& settings, QWidget* parent = nullptr);

    ReportSettings Settings() const;
    // The sets ticked, in the beam's order.
    std::vector<ResultChoice> ChosenSets() const;

    // The fields, for tests.
    QLineEdit* TitleField() const { return m_title; }
    QLineEdit* ProjectField() const { return m_project; }
    QLineEdit* EngineerField() const { return m_engineer; }
    QListWidget* SetList() const { return m_sets; }
    QComboBox* PaperBox() const { return m_paper; }
    DeflectionLimitsFields* LimitsFields() const { return m_limits; }

    // OK: refused with a message while no set is ticked or a limit is not a number above 0;
    // otherwise the limits are kept in the settings.
    void accept() override;

private:

    std::vector<ResultChoice> m_choices;  // of the list's rows
    ReportSettings m_kept;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_project = nullptr;
    QLineEdit* m_engineer = nullptr;
    QListWidget* m_sets = nullptr;
    QComboBox* m_paper = nullptr;
    DeflectionLimitsFields* m_limits = nullptr;
};

}  // namespace stavon
