#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace stavon {

// The application title: main window caption and caption of the program's own messages.
inline constexpr const char* kAppTitle = "Stavon";

// A message of the program about a file, a number or a start-up failure: caption "Stavon",
// exclamation icon, OK.
void AfxMessageBox(QWidget* parent, const QString& text);
// The same with a detail under the text (the informative text of the box): for a file, its
// name and the reason.
void AfxMessageBox(QWidget* parent, const QString& text, const QString& detail);

// A refused input in a beam window: caption "Error", stop icon, OK.
void ErrorMessageBox(QWidget* owner, const QString& text);

// A question of the program with Yes and No (No the default): true for Yes.
bool AskYesNo(QWidget* parent, const QString& text);

// Asks whether to save the changes of the document titled title before it is closed.
// Returns QMessageBox::Save, QMessageBox::Discard or QMessageBox::Cancel.
QMessageBox::StandardButton AskSaveChanges(QWidget* parent, const QString& title);

}  // namespace stavon
