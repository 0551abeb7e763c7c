#include "app/dataexchange.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include <QLineEdit>

#include "app/cdialog.h"
#include "app/messagebox.h"

namespace stavon {

namespace {

// The "C" locale, so that the decimal separator is a point whatever the user's locale.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

void CDataExchange::Fail(int id)
{
    m_failed = true;
    AfxMessageBox(m_pDlgWnd, QStringLiteral("Please enter a number."));
    if (auto* field = qobject_cast<QLineEdit*>(m_pDlgWnd->GetDlgItem(id))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

QString FormatDialogDouble(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return QString::fromLatin1(text, result.ptr - text);
}

bool ScanDialogDouble(const QString& text, double* value)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    char* end = nullptr;
    const double parsed = strtod_l(begin, &end, CLocale());
    if (end == begin) return false;
    *value = parsed;
    return true;
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    if (pDX->Failed()) return;
    auto* field = qobject_cast<QLineEdit*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (field == nullptr) return;
    if (!pDX->m_bSaveAndValidate) {
        field->setText(FormatDialogDouble(value));
        return;
    }
    if (!ScanDialogDouble(field->text(), &value)) pDX->Fail(id);
}

}  // namespace stavon
