#pragma once

#include <QIcon>
#include <QString>

namespace stavon {

// Names of the scalable icons in the hicolor icon theme, as installed: the program's and
// that of its ".stv" documents (the name of their MIME type, application/x-stavon).
inline constexpr const char* kProgramIconName = "stavon";
inline constexpr const char* kDocumentIconName = "application-x-stavon";

// The program's icon (main window, help window, About): the scalable picture shipped
// with the program, or the 32-pixel picture where scalable pictures cannot be drawn.
QIcon ApplicationIcon();

// The icon of a ".stv" document, which its beam windows show.
QIcon DocumentIcon();

// The resource path of a scalable icon by its name ("stavon" gives ":/icons/stavon.svg").
QString IconResource(const char* name);

}  // namespace stavon
