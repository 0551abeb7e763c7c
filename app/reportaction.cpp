/*
 * Takes a report from the user's choices to a written file. MakeReport runs ReportDialog, stores
 * its settings, asks for a path and passes everything to WriteOpenReport, which gathers the
 * request and calls WriteReport. Errors travel back as text, and MakeReport shows them.
 */
#include "app/reportaction.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>

#include "app/deflectionlimitsettings.h"
#include "app/messagebox.h"
#include "app/opendocument.h"
#include "app/reportdialog.h"
#include "document/document.h"
#include "document/shownunits.h"
#include "report/writereport.h"

namespace stavon {

// error must not be null; it is written only on failure.
bool WriteOpenReport(const OpenDocument& open, const ReportSettings& settings, const std::vector<ResultChoice>& sets,
                     const QString& path, QString* error)
{
    const Document& document = *open.GetDocument();
    ReportRequest request;
    request.title = settings.title.toStdString();
    request.project = settings.project.toStdString();
    request.engineer = settings.engineer.toStdString();
    request.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    request.programVersion = STAVON_VERSION;
    request.sets = sets;
    request.units = ShownUnits();
    request.paper = settings.paper;
    // The limits come from the settings, not through the parameters. ReportDialog::accept saves
    // them before it closes, so a report made through MakeReport uses the limits just entered.
    request.deflectionLimits = LoadDeflectionLimits();
    if (!open.Path().isEmpty()) {
        // A changed beam still gets its file name but no hash; one without a path gets neither.
        request.fileName = QFileInfo(open.Path()).fileName().toStdString();
        // The bytes on disk are this beam only while it has no changes since it was read or saved.
        if (!document.IsModified()) request.fileHash = FileSha256(open.Path().toStdString());
    }
    std::string why;
    if (!WriteReport(path.toStdString(), document, request, &why)) {
        *error = QStringLiteral("The report could not be written to %1: %2").arg(path, QString::fromStdString(why));
        return false;
    }
    return true;
}

void MakeReport(QWidget* parent, const OpenDocument& open)
{
    ReportDialog ask(*open.GetDocument(), LoadReportSettings(), parent);
    if (ask.exec() != QDialog::Accepted) return;
    const ReportSettings settings = ask.Settings();
    // Saved before the file is asked for, so cancelling the next dialog does not lose the words
    // and choices entered.
    SaveReportSettings(settings);

    QFileDialog dialog(parent, QStringLiteral("Report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PDF document (*.pdf)"), QStringLiteral("HTML page (*.html)")});
    dialog.selectFile(open.ProposedFile(QStringLiteral(".pdf")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().constFirst();
    // A known ending typed by the user wins over the chosen filter, in either case of letters, so
    // "Beam.PDF" stays. "beam.v2" has the suffix "v2" and becomes "beam.v2.pdf" or "beam.v2.html".
    // The request is given no format, so the path alone carries the choice.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("html") && suffix != QLatin1String("htm")) {
        // The extension of the chosen type.
        path += dialog.selectedNameFilter().contains(QLatin1String("*.html")) ? QStringLiteral(".html") : QStringLiteral(".pdf");
    }
    QString error;
    // The dialog object is still alive after it closed, so its ticks can be read here. Success
    // shows no message.
    if (!WriteOpenReport(open, settings, ask.ChosenSets(), path, &error)) AfxMessageBox(parent, error);
}

}  // namespace stavon
