/*
 * Builds the child widgets of a modal dialog from a table of controls in dialog units, runs it,
 * and moves values between members and widgets. The constructor only lays the dialog out; DoModal
 * centres it, fills the controls through OnInitDialog and UpdateData(false), and enters the event
 * loop. OK runs UpdateData(true) and then CheckAccepted, and the dialog ends only when both agree.
 * Both directions pass through the one virtual DoDataExchange, so a derived class lists its fields
 * once.
 */
#include "app/cdialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "view/commandids.h"
#include "app/dataexchange.h"
#include "app/dialogflags.h"

namespace stavon {

namespace {

QFont DialogFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

}  // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent) : QDialog(parent)
{
    // The font must be set first: MapDialogRect measures font(), so controls and client size would
    // otherwise be scaled by another font's characters.
    setFont(DialogFont());
    setWindowTitle(QString::fromUtf8(dialogTemplate.title));
    setWindowFlags(kDialogFlags);
    setModal(true);
    CreateControls(dialogTemplate);
    setFixedSize(MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
}

CDialog::~CDialog() = default;

QSize CDialog::DialogBaseUnits() const
{
    const QFontMetrics metrics(font());
    // The average width of the 52 Latin letters, rounded to the nearest pixel.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // letters / 26 is twice the average width, and the added 1 rounds the halving: an alphabet 338
    // pixels wide gives 13, then 14 / 2 = 7 for an average of 6.5.
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

QRect CDialog::MapDialogRect(int x, int y, int cx, int cy) const
{
    const QSize base = DialogBaseUnits();
    auto mulDiv = [](int value, int numerator, int denominator) {
        // The product is widened before multiplying, and halves round away from zero: x = 57 at a
        // base width of 6 gives 342, then 344 / 4 = 86 for an exact 85.5.
        const long long product = static_cast<long long>(value) * numerator;
        const long long half = denominator / 2;
        return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
    };
    return QRect(mulDiv(x, base.width(), 4), mulDiv(y, base.height(), 8), mulDiv(cx, base.width(), 4),
                 mulDiv(cy, base.height(), 8));
}

void CDialog::CreateControls(const DialogTemplate& dialogTemplate)
{
    using Kind = DialogControl::Kind;
    for (const DialogControl& control : dialogTemplate.controls) {
        const QString text = QString::fromUtf8(control.text);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case Kind::Static: {
            auto* label = new QLabel(text, this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case Kind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setAlignment(Qt::AlignLeft);
            widget = edit;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(text, this);
            // Enter acts as OK, Escape as Cancel; the buttons are no tab stops.
            button->setFocusPolicy(Qt::ClickFocus);
            button->setAutoDefault(false);
            // Only OK and Cancel are wired here; a derived class connects other buttons itself,
            // finding them with GetDlgItem.
            if (control.id == IDOK) {
                button->setDefault(true);
                connect(button, &QPushButton::clicked, this, &CDialog::accept);
            } else if (control.id == IDCANCEL) {
                connect(button, &QPushButton::clicked, this, &CDialog::reject);
            }
            widget = button;
            break;
        }
        case Kind::RadioFirst:
        case Kind::Radio: {
            auto* radio = new QRadioButton(text, this);
            radio->setFocusPolicy(control.kind == Kind::RadioFirst ? Qt::StrongFocus : Qt::ClickFocus);
            widget = radio;
            break;
        }
        }
        widget->setGeometry(MapDialogRect(control.x, control.y, control.cx, control.cy));
        // Labels carry -1 and stay out of the map. The other ids must be unique within a template,
        // since a later control would take over an earlier one's entry.
        if (control.id >= 0) {
            widget->setObjectName(QString::number(control.id));
            m_items[control.id] = widget;
        }
    }
}

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second;
}

int CDialog::DoModal()
{
    // Centred on the owner's window, wherever the template would put it.
    if (QWidget* owner = parentWidget()) {
        // The constructor fixed the size, so width() and height() already hold before the dialog
        // is first shown.
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    if (OnInitDialog()) {
        // Children come in creation order, which is template order. Push buttons have ClickFocus,
        // which lacks the TabFocus bit, so they are passed over.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->focusPolicy() & Qt::TabFocus) {
                child->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return exec() == IDOK ? IDOK : IDCANCEL;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::accept()
{
    // CheckAccepted runs only after every field was read, so it sees the new member values. If it
    // refuses and the user then cancels, the members are not restored; callers should use them
    // only after IDOK.
    if (UpdateData(true) && CheckAccepted()) done(IDOK);
}

void CDialog::reject()
{
    done(IDCANCEL);
}

}  // namespace stavon
