/*
 * Each public function chooses an icon, caption, buttons and default button and passes them to
 * Run, which shows one modal box and blocks until the user has answered.
 */
#include "app/messagebox.h"

#include <QWidget>

namespace stavon {

namespace {

// The box lives on the stack, so it is gone when the answer is returned. The cast holds because
// the callers use standard buttons only, for which exec returns the button's value.
QMessageBox::StandardButton Run(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                QWidget* parent, const QString& detail = QString())
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void AfxMessageBox(QWidget* parent, const QString& text)
{
    Run(QMessageBox::Warning, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok, QMessageBox::Ok, parent);
}

void AfxMessageBox(QWidget* parent, const QString& text, const QString& detail)
{
    Run(QMessageBox::Warning, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok, QMessageBox::Ok, parent, detail);
}

void ErrorMessageBox(QWidget* owner, const QString& text)
{
    Run(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, QMessageBox::Ok, owner);
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    // Any result other than Yes counts as no, so Enter on the default button declines.
    return Run(QMessageBox::Question, QString::fromLatin1(kAppTitle), text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No, parent) == QMessageBox::Yes;
}

QMessageBox::StandardButton AskSaveChanges(QWidget* parent, const QString& title)
{
    // Enter saves, as Save is the default; the caller has to tell Discard from Cancel.
    return Run(QMessageBox::Question, QString::fromLatin1(kAppTitle), QStringLiteral("Save changes to %1?").arg(title),
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, parent);
}

}  // namespace stavon
