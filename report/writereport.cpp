/*
 * Turns a report request into a file on disk, and hashes files. WriteReport takes the format from
 * the path's ending, builds one ReportContent, renders it in memory as HTML or PDF, and then saves
 * the bytes. A refused name or a failed PDF rendering returns before the target file is touched.
 */
#include "report/writereport.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include "report/htmlreport.h"
#include "report/pdfreport.h"
#include "report/reportcontent.h"

namespace stavon {

bool ReportFormatOf(const std::string& path, ReportFormat* format)
{
    const QString lower = QString::fromStdString(path).toLower();
    if (lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm"))) *format = ReportFormat::Html;
    else if (lower.endsWith(QLatin1String(".pdf"))) *format = ReportFormat::Pdf;
    else return false;
    return true;
}

bool WriteReport(const std::string& path, const Document& document, const ReportRequest& request, std::string* error,
                 bool* analysed)
{
    ReportFormat format = ReportFormat::Html;
    if (!ReportFormatOf(path, &format)) {
        *error = "a report's file name ends in .pdf or .html";
        return false;
    }
    const ReportContent content(document, request);
    // Set before rendering and saving, so the caller has it even when a later step fails; a
    // refused file name leaves it unset.
    if (analysed != nullptr) *analysed = content.Analysed();
    QByteArray bytes;
    if (format == ReportFormat::Html) {
        bytes = QByteArray::fromStdString(ReportHtml(content));
    } else {
        QString why;
        if (!ReportPdf(content, &bytes, &why)) {
            *error = why.toStdString();
            return false;
        }
    }
    QSaveFile file(QString::fromStdString(path));
    // A short write counts as a failure too; without commit, QSaveFile drops its temporary data
    // and keeps the old file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString().toStdString();
        return false;
    }
    return true;
}

std::string FileSha256(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex().toStdString();
}

}  // namespace stavon
