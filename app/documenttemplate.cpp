/*
 * Creates open documents, either as new beams or from files, and keeps the list of those still
 * open. Both ways end in Add, which lists the document and drops it again on its Closed signal.
 * The list does not own: the documents are handed this object as their parent.
 */
#include "app/documenttemplate.h"

#include <algorithm>
#include <memory>
#include <string>

#include <QFile>
#include <QFileInfo>

#include "app/filefailuredetail.h"
#include "app/opendocument.h"
#include "app/recentfilelist.h"
#include "document/document.h"

namespace stavon {

QStringList FileFilters()
{
    return {QString::fromLatin1(kBeamFilesFilter), QString::fromLatin1(kFileFilter), QString::fromLatin1(kJsonFileFilter),
            QString::fromLatin1(kAllFilesFilter)};
}

QStringList SaveFileFilters()
{
    return {QString::fromLatin1(kFileFilter), QString::fromLatin1(kJsonFileFilter)};
}

DocumentTemplate::DocumentTemplate(QObject* parent) : QObject(parent) {}

DocumentTemplate::~DocumentTemplate() = default;

OpenDocument* DocumentTemplate::Add(OpenDocument* document)
{
    m_documents.push_back(document);
    // Closed documents leave the list at once; the object goes once its windows are gone.
    connect(document, &OpenDocument::Closed, this,
            [this](OpenDocument* closed) { std::erase(m_documents, closed); });
    return document;
}

OpenDocument* DocumentTemplate::CreateNewDocument(double beamLength)
{
    auto document = std::make_unique<Document>(beamLength);
    // The count goes up before it is used and never down, so the first beam is BEAM1 and the
    // number of a closed one is not given again.
    const QString title = QString::fromLatin1(kDocumentName) + QString::number(++m_newDocumentCount);
    return Add(new OpenDocument(std::move(document), title, QString(), this));
}

OpenDocument* DocumentTemplate::OpenDocumentFile(const QString& path, QString* error, QString* detail)
{
    auto document = std::make_unique<Document>();
    std::string message;
    // Loading happens before an OpenDocument exists, so a failure leaves the list unchanged and
    // frees the half-read document. Either message pointer may be null.
    if (!document->Load(QFile::encodeName(path).toStdString(), &message)) {
        if (error != nullptr) *error = QString::fromStdString(message);
        if (detail != nullptr) *detail = OpenFailureDetail(path, QString::fromStdString(message));
        return nullptr;
    }
    return Add(new OpenDocument(std::move(document), TitleForPath(path), RecentFileList::Normalize(path), this));
}

OpenDocument* DocumentTemplate::FindByPath(const QString& path) const
{
    const QString normalized = RecentFileList::Normalize(path);
    for (OpenDocument* document : m_documents) {
        // Stored paths were normalized when the file was opened, so the argument must be too. A
        // new beam has an empty path and is passed over.
        if (!document->Path().isEmpty() && document->Path() == normalized) return document;
    }
    return nullptr;
}

QString DocumentTemplate::TitleForPath(const QString& path)
{
    return QFileInfo(path).fileName();
}

}  // namespace stavon
