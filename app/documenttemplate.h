#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "app/opendocument.h"

namespace stavon {

struct NewBeamRequest;

// The document string of the beam documents: "BEAM" numbers new beams, the filter and
// extension serve the file dialogs.
inline constexpr const char* kDocumentName = "BEAM";
inline constexpr const char* kFileFilter = "Stavon-Files (*.stv)";
inline constexpr const char* kAllFilesFilter = "All Files (*)";
inline constexpr const char* kFileExtension = ".stv";

// Makes and keeps the open documents: new beams from the new-beam request, beams read from
// files. Windows are the frame's business; the template only owns the documents.
class DocumentTemplate {
public:
    explicit DocumentTemplate(NewBeamRequest* request);
    ~DocumentTemplate();

    DocumentTemplate(const DocumentTemplate&) = delete;
    DocumentTemplate& operator=(const DocumentTemplate&) = delete;

    // A new beam of the request's length, titled BEAM and the number of new beams kept so
    // far. Null when the request was cancelled: the document is discarded and the number
    // not used. Either way the request is reset for the next beam.
    OpenDocument* CreateNewDocument();
    // A beam read from the file at path. Null on failure, with the file message in *error
    // ("Unexpected file format." or "Failed to open document.").
    OpenDocument* OpenDocumentFile(const QString& path, QString* error);

    OpenDocument* Find(const Document* document) const;
    // The open document read from or saved to path, or null.
    OpenDocument* FindByPath(const QString& path) const;
    // Destroys the document.
    void Remove(const Document* document);
    std::vector<OpenDocument*> Documents() const;

    // The title of a document kept in the file at path: its file name.
    static QString TitleForPath(const QString& path);

private:
    NewBeamRequest* m_request;  // not owned
    int m_newDocumentCount = 0;
    std::vector<std::unique_ptr<OpenDocument>> m_documents;
};

}  // namespace stavon
