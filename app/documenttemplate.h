#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

namespace stavon {

class OpenDocument;

// The document string of the beam documents: "BEAM" numbers new beams, the filter and
// extension serve the file dialogs.
inline constexpr const char* kDocumentName = "BEAM";
inline constexpr const char* kFileFilter = "Stavon-Files (*.stv)";
inline constexpr const char* kJsonFileFilter = "Stavon JSON beams (*.stavon.json *.json)";
inline constexpr const char* kBeamFilesFilter = "Beam files and reports (*.stv *.json *.html *.htm)";
inline constexpr const char* kAllFilesFilter = "All Files (*)";
inline constexpr const char* kFileExtension = ".stv";

// The name filters of the Open dialog (every type a reader knows by its contents first) and
// of Save As (the two types the program writes).
QStringList FileFilters();
QStringList SaveFileFilters();

// Makes the open documents (new beams of a given length, beams read from files) and
// lists those that are open. Each open document is a child of the template, which deletes
// what is left of them when it goes.
class DocumentTemplate : public QObject {
    Q_OBJECT

public:
    explicit DocumentTemplate(QObject* parent = nullptr);
    ~DocumentTemplate() override;

    // A new beam of beamLength m, titled BEAM and the number of new beams made so far.
    OpenDocument* CreateNewDocument(double beamLength);
    // A beam read from the file at path. Null on failure, with the file message in *error
    // ("Unexpected file format." or "Failed to open document.") and its reason in *detail.
    OpenDocument* OpenDocumentFile(const QString& path, QString* error, QString* detail = nullptr);

    // The open document read from or saved to path, or null.
    OpenDocument* FindByPath(const QString& path) const;
    // The open documents, in the order they were made.
    const std::vector<OpenDocument*>& Documents() const { return m_documents; }

    // The title of a document kept in the file at path: its file name.
    static QString TitleForPath(const QString& path);

private:
    OpenDocument* Add(OpenDocument* document);

    int m_newDocumentCount = 0;
    std::vector<OpenDocument*> m_documents;  // children of this object
};

}  // namespace stavon
