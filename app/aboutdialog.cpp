#include "app/aboutdialog.h"

#include <QLabel>

#include "app/programicons.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

// The line under the notice: the toolkit the program runs on (there is no web address to
// show).
constexpr int IDC_LIBRARY_LINE = 1011;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Stavon 2.2", 15, 8, 120, 8},
    {Kind::Static, -1, "Copyright \u00a9 the Stavon developers.\nStatic analysis of one straight beam.", 15, 19, 134, 18},
    {Kind::Static, IDC_LIBRARY_LINE, "", 15, 39, 150, 8},
    {Kind::Button, 1, "OK", 124, 59, 50, 14},
};

constexpr DialogTemplate kTemplate{"About Stavon", 0, 0, 182, 79, kControls};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : CDialog(kTemplate, parent)
{
    setWindowIcon(ApplicationIcon());
    if (auto* line = qobject_cast<QLabel*>(GetDlgItem(IDC_LIBRARY_LINE))) {
        line->setText(QStringLiteral("Running on Qt %1").arg(QString::fromLatin1(qVersion())));
    }
}

}  // namespace stavon
