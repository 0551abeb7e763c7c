#include "app/documenttemplate.h"

#include <algorithm>
#include <string>

#include <QFileInfo>

#include "app/recentfilelist.h"
#include "document/newbeamrequest.h"

namespace stavon {

DocumentTemplate::DocumentTemplate(NewBeamRequest* request) : m_request(request) {}

DocumentTemplate::~DocumentTemplate() = default;

OpenDocument* DocumentTemplate::CreateNewDocument()
{
    auto document = std::make_unique<Document>(*m_request);
    if (!document->OnNewDocument(*m_request)) return nullptr;
    auto entry = std::make_unique<OpenDocument>();
    entry->document = std::move(document);
    entry->title = QString::fromLatin1(kDocumentName) + QString::number(++m_newDocumentCount);
    m_documents.push_back(std::move(entry));
    return m_documents.back().get();
}

OpenDocument* DocumentTemplate::OpenDocumentFile(const QString& path, QString* error)
{
    auto document = std::make_unique<Document>();
    std::string message;
    if (!document->Load(QFile::encodeName(path).toStdString(), &message)) {
        if (error != nullptr) *error = QString::fromStdString(message);
        return nullptr;
    }
    auto entry = std::make_unique<OpenDocument>();
    entry->document = std::move(document);
    entry->path = RecentFileList::Normalize(path);
    entry->title = TitleForPath(path);
    m_documents.push_back(std::move(entry));
    return m_documents.back().get();
}

OpenDocument* DocumentTemplate::Find(const Document* document) const
{
    for (const auto& entry : m_documents) {
        if (entry->document.get() == document) return entry.get();
    }
    return nullptr;
}

OpenDocument* DocumentTemplate::FindByPath(const QString& path) const
{
    const QString normalized = RecentFileList::Normalize(path);
    for (const auto& entry : m_documents) {
        if (!entry->path.isEmpty() && entry->path == normalized) return entry.get();
    }
    return nullptr;
}

void DocumentTemplate::Remove(const Document* document)
{
    std::erase_if(m_documents, [document](const auto& entry) { return entry->document.get() == document; });
}

std::vector<OpenDocument*> DocumentTemplate::Documents() const
{
    std::vector<OpenDocument*> documents;
    for (const auto& entry : m_documents) documents.push_back(entry.get());
    return documents;
}

QString DocumentTemplate::TitleForPath(const QString& path)
{
    return QFileInfo(path).fileName();
}

}  // namespace stavon
