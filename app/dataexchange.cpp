/*
 * Moves numbers between dialog members and edit fields and refuses bad input. A dialog's
 * DoDataExchange calls the DDX and DDV functions in sequence on one CDataExchange, whose direction
 * flag selects writing or reading. The first failure is recorded there, and the calls after it
 * return at once, so the user sees one message per attempt. Formatting and parsing both ignore the
 * user's locale.
 */
#include "app/dataexchange.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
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
    Fail(id, QStringLiteral("Please enter a number."));
}

void CDataExchange::Fail(int id, const QString& message)
{
    // Set before the message and the field lookup, so the exchange counts as failed even if the id
    // names no line edit. The message box blocks until it is closed; the focus is set afterwards
    // and so stays on the field.
    m_failed = true;
    AfxMessageBox(m_pDlgWnd, message);
    if (auto* field = qobject_cast<QLineEdit*>(m_pDlgWnd->GetDlgItem(id))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

QString FormatDialogDouble(double value)
{
    // At 15 significant digits the longest result is well under 64 characters, so the error code
    // of to_chars needs no test. The text is rounded: one third shows as 0.333333333333333, and
    // reading it back gives a slightly different double.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return QString::fromLatin1(text, result.ptr - text);
}

namespace {

// A comma written between the digits of a number's whole part and its fraction ("2,5"), as
// many users write the decimal point, becomes the point.
void CommaToPoint(QByteArray* bytes)
{
    qsizetype i = 0;
    const qsizetype n = bytes->size();
    auto digit = [bytes](qsizetype at) { return at < bytes->size() && (*bytes)[at] >= '0' && (*bytes)[at] <= '9'; };
    while (i < n && std::isspace(static_cast<unsigned char>((*bytes)[i]))) ++i;
    if (i < n && ((*bytes)[i] == '+' || (*bytes)[i] == '-')) ++i;
    const qsizetype start = i;
    while (digit(i)) ++i;
    // A digit is required on both sides: "-2,5" becomes "-2.5" and "1,234" becomes "1.234", not a
    // thousand, while ",5" stays as it is and is then refused.
    if (i > start && i < n && (*bytes)[i] == ',' && digit(i + 1)) (*bytes)[i] = '.';
}

}  // namespace

bool ScanDialogDouble(const QString& text, double* value)
{
    QByteArray bytes = text.toUtf8();
    CommaToPoint(&bytes);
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
    // Each field goes straight into its member, so fields read before a failing one have already
    // changed theirs; the failing one keeps its old value.
    if (!ScanDialogDouble(field->text(), &value)) pDX->Fail(id);
}

void DDV_PositiveStiffness(CDataExchange* pDX, int modulusId, double modulus, int inertiaId, double inertia)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    // In the model's units, as the document will hold them: kN/m^2 times m^4.
    const double stiffness = (modulus * 1000.0) * (inertia / 1e8);
    if (std::isfinite(stiffness) && stiffness > 0.0) return;
    auto usable = [](double value) { return std::isfinite(value) && value > 0.0; };
    // With modulus 210000 and inertia 0 the inertia is blamed. If each value is usable alone but
    // the product overflows or underflows, the modulus is.
    const int blamed = !usable(modulus) || usable(inertia) ? modulusId : inertiaId;
    pDX->Fail(blamed, QStringLiteral("The beam's stiffness must be positive."));
}

void DDV_Check(CDataExchange* pDX, int id, bool ok, const QString& message)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate || ok) return;
    pDX->Fail(id, message);
}

}  // namespace stavon
