#include "app/filefailuredetail.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/document.h"
#include "document/filemessages.h"

namespace stavon {

namespace {

// The file's name as the user knows it, then the reason on a line of its own.
QString Detail(const QString& path, const QString& reason)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + QLatin1Char('\n') + reason;
}

// The byte at which reading the file as a beam fails, or -1 when it cannot be told; *said
// receives what the reader says of it (the JSON reader's line and column, a refusal of load
// cases), if anything.
long long FailureOffset(const QString& path, QString* said)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    Document probe;
    std::size_t offset = 0;
    std::string detail;
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                             static_cast<std::size_t>(bytes.size()));
    if (probe.LoadFromBytes(view, nullptr, &offset, &detail)) return -1;
    if (!detail.empty()) {
        *said = QString::fromStdString(detail);
        said->replace(0, 1, said->at(0).toUpper());
        if (!said->endsWith(QLatin1Char('.'))) *said += QLatin1Char('.');
    }
    return static_cast<long long>(offset);
}

}  // namespace

QString OpenFailureDetail(const QString& path, const QString& message)
{
    const QFileInfo info(path);
    if (!info.exists()) return Detail(path, QStringLiteral("The file does not exist."));
    if (info.isDir()) return Detail(path, QStringLiteral("This is a folder, not a file."));
    if (!info.isReadable()) return Detail(path, QStringLiteral("There is no permission to read the file."));
    if (message == QString::fromLatin1(kUnexpectedFileFormat)) {
        QString said;
        const long long offset = FailureOffset(path, &said);
        if (!said.isEmpty()) return Detail(path, said);
        if (offset >= 0) {
            return Detail(path, QStringLiteral("This is not a beam file: unexpected contents at byte %1.").arg(offset));
        }
        return Detail(path, QStringLiteral("This is not a beam file."));
    }
    return Detail(path, QStringLiteral("The file could not be read."));
}

QString SaveFailureDetail(const QString& path)
{
    const QFileInfo info(path);
    // The containing folder, judged apart from the file because a file being saved for the first
    // time does not exist yet.
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) return Detail(path, QStringLiteral("The folder does not exist."));
    if (info.isDir()) return Detail(path, QStringLiteral("This is a folder, not a file."));
    // Applies only to an existing file; for a new one the folder's permission decides.
    if (info.exists() && !info.isWritable()) return Detail(path, QStringLiteral("There is no permission to change the file."));
    if (!folder.isWritable()) return Detail(path, QStringLiteral("There is no permission to write in the folder."));
    return Detail(path, QStringLiteral("The file could not be written."));
}

}  // namespace stavon
