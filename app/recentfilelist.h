#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace stavon {

// The most recently opened or saved files, newest first, at most m_size of them, kept in
// the program's settings under "Recent File List/File1" to "File<size>".
class RecentFileList {
public:
    explicit RecentFileList(int size = 4) : m_size(size) {}

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    // Puts path (made absolute) at the top; an entry already in the list moves up.
    void Add(const QString& path);
    void Remove(const QString& path);

    const QStringList& Entries() const { return m_entries; }
    int Size() const { return m_size; }

    // The menu text of entry index (0 for the newest): "&1 " and the path, shortened in the
    // middle when long, with ampersands doubled so that they show.
    static QString MenuText(int index, const QString& path);
    // An absolute, clean form of path, the form the list keeps.
    static QString Normalize(const QString& path);

private:
    int m_size;
    QStringList m_entries;
};

}  // namespace stavon
