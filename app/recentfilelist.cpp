/*
 * Keeps the list of recently used files, newest first, loads and stores it through QSettings, and
 * builds its menu lines. Add and Remove compare paths in the form Normalize gives.
 */
#include "app/recentfilelist.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace stavon {

namespace {

const QString kSection = QStringLiteral("Recent File List");
constexpr int kMaxShownPath = 60;  // characters of a path shown in the menu

}  // namespace

void RecentFileList::ReadList(QSettings& settings)
{
    m_entries.clear();
    settings.beginGroup(kSection);
    for (int i = 1; i <= m_size; ++i) {
        const QString path = settings.value(QStringLiteral("File%1").arg(i)).toString();
        // Skipping empty and repeated values closes the gaps: a, empty, a, b is read as a, b.
        if (!path.isEmpty() && !m_entries.contains(path)) m_entries.append(path);
    }
    settings.endGroup();
}

void RecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(kSection);
    for (int i = 1; i <= m_size; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= m_entries.size()) {
            settings.setValue(key, m_entries.at(i - 1));
        } else {
            // Removes leftovers of a longer list, which ReadList would otherwise bring back.
            settings.remove(key);
        }
    }
    settings.endGroup();
}

QString RecentFileList::Normalize(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty when the file does not exist; the cleaned absolute path then
    // stands in.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void RecentFileList::Add(const QString& path)
{
    const QString entry = Normalize(path);
    // Removing first moves a known file to the front without a duplicate.
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > m_size) m_entries.removeLast();
}

void RecentFileList::Remove(const QString& path)
{
    m_entries.removeAll(Normalize(path));
}

QString RecentFileList::MenuText(int index, const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() > kMaxShownPath) {
        // 57 characters remain beside the dots: 28 from the start and 29 from the end.
        const int keep = (kMaxShownPath - 3) / 2;
        shown = shown.left(keep) + QStringLiteral("...") + shown.right(kMaxShownPath - 3 - keep);
    }
    // Doubled after shortening, so that no pair is cut apart.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path goes in last, so a "%1" within it stays untouched.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

}  // namespace stavon
