#include "app/programicons.h"

#include <QPixmap>

#include "app/pixelart.h"

namespace stavon {

namespace {

// The scalable icon of that name, or fallback when it cannot be drawn (no SVG support).
QIcon ScalableIcon(const char* name, const QImage& fallback)
{
    QIcon icon(IconResource(name));
    if (icon.pixmap(32, 32).isNull()) return QIcon(QPixmap::fromImage(fallback));
    return icon;
}

}  // namespace

QString IconResource(const char* name)
{
    return QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(name));
}

QIcon ApplicationIcon()
{
    return ScalableIcon(kProgramIconName, ApplicationImage());
}

QIcon DocumentIcon()
{
    // Without scalable pictures: the picture of the button "Beam with Loads".
    return ScalableIcon(kDocumentIconName, ToolBarImage(10));
}

}  // namespace stavon
