/*
 * Moves numbers between a dialog's members and its edit fields, converting between the unit a
 * member is kept in and the unit shown. On opening, DDX_Text fills a field and remembers the text
 * on it as a property; on OK the same call reads the field back and the DDV functions judge the
 * values. The exchange object carries a failure from call to call, so a DDV call must follow the
 * DDX_Text calls whose values it judges.
 */
#include "app/dataexchange.h"

#include <charconv>
#include <cmath>

#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "app/cdialog.h"
#include "app/messagebox.h"
#include "document/quantitytext.h"
#include "document/shownunits.h"
#include "document/unitsystem.h"

namespace stavon {

void CDataExchange::Fail(int id)
{
    Fail(id, QStringLiteral("Please enter a number."));
}

void CDataExchange::Fail(int id, const QString& message)
{
    m_failed = true;
    AfxMessageBox(m_pDlgWnd, message);
    // Done after the message, so that typing replaces the refused text; an id that is not a line
    // edit gets the message alone.
    if (auto* field = qobject_cast<QLineEdit*>(m_pDlgWnd->GetDlgItem(id))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

QString FormatDialogDouble(double value)
{
    char text[64];
    // to_chars writes a point whatever the locale and no terminating zero, hence the length from
    // result.ptr. At most 22 characters come out (sign, 15 digits, point, e-308); 0.1 + 0.2 gives
    // "0.3".
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return QString::fromLatin1(text, result.ptr - text);
}

namespace {

// The unit label of a field: the label right of it on its row whose text is a unit in
// brackets ("[m]", "[KN/m]"), as every template places it.
QLabel* UnitLabelOf(CDialog* dialog, QWidget* field)
{
    const QRect edit = field->geometry();
    QLabel* nearest = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect at = label->geometry();
        if (!label->text().startsWith(QLatin1Char('[')) || at.left() < edit.right()) continue;
        // Same row means that the label's centre lies within the field's height: for a field from
        // y = 20 to 33, a centre at 26 counts and one at 44 does not.
        if (at.center().y() < edit.top() || at.center().y() > edit.bottom()) continue;
        if (nearest == nullptr || at.left() < nearest->geometry().left()) nearest = label;
    }
    return nearest;
}

// Names the unit in the field's label, widening the label (and the dialog) to its text.
void ShowUnitLabel(CDialog* dialog, QWidget* field, const Unit& unit)
{
    QLabel* label = UnitLabelOf(dialog, field);
    if (label == nullptr) return;
    label->setText(QStringLiteral("[%1]").arg(QString::fromUtf8(unit.symbol)));
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (width > label->width()) label->resize(width, label->height());
    const int right = label->geometry().right() + dialog->MapDialogRect(0, 0, 4, 0).width();
    if (right > dialog->width()) dialog->setFixedSize(right, dialog->height());
}

const char* const kShownTextProperty = "stavonShownText";

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, double& value, Quantity quantity)
{
    DDX_Text(pDX, id, value, quantity, ModelUnitOf(DimensionOf(quantity)));
}

void DDX_Text(CDataExchange* pDX, int id, double& value, Quantity quantity, const Unit& keptIn)
{
    if (pDX->Failed()) return;
    auto* field = qobject_cast<QLineEdit*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (field == nullptr) return;
    const Unit& shown = ShownUnits().Of(quantity);
    if (!pDX->m_bSaveAndValidate) {
        const QString text = FormatDialogDouble(Convert(value, keptIn, shown));
        field->setText(text);
        // A long converted number ("0.224808943099711" kip for 1 kN) shows its beginning,
        // not the tail that setText scrolls to.
        field->setCursorPosition(0);
        field->setProperty(kShownTextProperty, text);
        if (&shown != &UnitSystem().Of(quantity)) ShowUnitLabel(pDX->m_pDlgWnd, field, shown);
        return;
    }
    // Units are compared by address. A member of 1 kN shown as "0.224808943099711" kip stays
    // exactly 1 when the text is untouched; converting those 15 digits back could miss it
    // slightly.
    if (&shown != &keptIn && field->text() == field->property(kShownTextProperty).toString()) return;
    const QuantityReading reading = ReadQuantity(field->text().toStdString(), quantity, shown);
    if (!reading.ok) {
        pDX->Fail(id, QString::fromStdString(reading.message));
        return;
    }
    // Converts from reading.unit, not from shown, because the typed text may name another unit of
    // the quantity.
    value = Convert(reading.value, *reading.unit, keptIn);
}

void DDV_PositiveStiffness(CDataExchange* pDX, int modulusId, double modulus, int inertiaId, double inertia)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
    // In the model's units, as the document will hold them: kN/m^2 times m^4.
    const UnitSystem kept;
    const double stiffness =
        ToModel(modulus, kept.Of(Quantity::Elasticity)) * ToModel(inertia, kept.Of(Quantity::Inertia));
    if (std::isfinite(stiffness) && stiffness > 0.0) return;
    auto usable = [](double value) { return std::isfinite(value) && value > 0.0; };
    // The inertia is blamed only when it alone is unusable. If both are usable and only their
    // product overflowed or shrank to zero, the modulus is blamed.
    const int blamed = !usable(modulus) || usable(inertia) ? modulusId : inertiaId;
    pDX->Fail(blamed, QStringLiteral("The beam's stiffness must be positive."));
}

void DDV_Check(CDataExchange* pDX, int id, bool ok, const QString& message)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate || ok) return;
    pDX->Fail(id, message);
}

}  // namespace stavon
