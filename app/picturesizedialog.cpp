/*
 * Turns a typed width into a picture size that keeps the window's proportions. ReadNumber and
 * IsWholeSide judge the text both for the live label in ShowHeight and for OK in DoDataExchange,
 * so both read the field alike. HeightFor takes its scale from PictureRatio. m_width is set before
 * the dialog is shown and changes only when an exchange passes its checks. The dialog's own
 * methods leave the settings alone: a caller carries the width through RememberedPictureWidth and
 * RememberPictureWidth.
 */
#include "app/picturesizedialog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include "app/dataexchange.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr int IDC_PICTURE_WIDTH = 1000;
constexpr int IDC_PICTURE_HEIGHT = 1001;

// The height text has an id because ShowHeight looks it up to rewrite it; the fixed labels share
// -1.
constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Image width:", 9, 12, 44, 8},
    {Kind::Edit, IDC_PICTURE_WIDTH, "", 56, 10, 60, 12},
    {Kind::Static, -1, "[px]", 120, 12, 20, 8},
    {Kind::Static, IDC_PICTURE_HEIGHT, "", 9, 30, 150, 8},
    {Kind::Button, 1, "OK", 30, 50, 48, 14},
    {Kind::Button, 2, "Cancel", 86, 50, 48, 14},
};

// Titled as the export's other questions (the CSV's step, the PDF's page).
constexpr DialogTemplate kTemplate{"Export", 0, 0, 164, 72, kControls};

const QString kWidthKey = QStringLiteral("Export/PngWidth");

// The number typed, "px" after it allowed; nullopt when it is no number. Out of the range of
// a double reads as infinite.
std::optional<double> ReadNumber(QString text)
{
    text = text.trimmed();
    // "1600 px" loses its unit here and the space before it in the second trim.
    if (text.endsWith(QStringLiteral("px"), Qt::CaseInsensitive)) text.chop(2);
    const std::string typed = text.trimmed().toStdString();
    if (typed.empty()) return std::nullopt;
    const char* begin = typed.data();
    const char* end = begin + typed.size();
    // from_chars takes no leading plus, so it is skipped here; a lone "+" leaves an empty range
    // and is no number.
    if (*begin == '+') ++begin;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Anything left over, as in "12,5" or "12abc", makes the whole text no number. This comes
    // before the range test, so "1e999x" is not taken for infinite.
    if (ptr != end || begin == end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return typed.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    if (ec != std::errc()) return std::nullopt;
    return value;
}

bool IsWholeSide(double value)
{
    // from_chars also reads "inf" and "nan", which isfinite turns away. "1.6e3" passes, and what
    // passes converts to int exactly.
    return std::isfinite(value) && value >= 1.0 && value <= PictureSizeDialog::kMaxSide && value == std::floor(value);
}

}  // namespace

PictureSizeDialog::PictureSizeDialog(QSize window, QWidget* parent)
    : CDialog(kTemplate, parent), m_window(window.expandedTo(QSize(1, 1)))
{
    if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PICTURE_WIDTH))) {
        connect(field, &QLineEdit::textChanged, this, &PictureSizeDialog::ShowHeight);
    }
}

int PictureSizeDialog::HeightFor(int width) const
{
    // As the picture is drawn: the window's height at the ratio, rounded up.
    const double height = std::ceil(m_window.height() * PictureRatio(m_window, width));
    // A 1000 by 333 window at width 1600 has ratio 1.6, so 532.8 becomes 533. The upper bound
    // keeps the conversion within int and is still far above kMaxSide, so OK refuses such a
    // height.
    return static_cast<int>(std::clamp(height, 1.0, 1e9));
}

void PictureSizeDialog::ShowHeight(const QString& typed)
{
    auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_PICTURE_HEIGHT));
    if (label == nullptr) return;
    const std::optional<double> width = ReadNumber(typed);
    // Only the width is judged here: a height above kMaxSide is still shown, and refused on OK.
    if (!width || !IsWholeSide(*width)) {
        label->setText(QStringLiteral("Image height: follows the width"));
        return;
    }
    label->setText(QStringLiteral("Image height: %1 px").arg(HeightFor(static_cast<int>(*width))));
}

void PictureSizeDialog::DoDataExchange(CDataExchange* pDX)
{
    auto* field = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PICTURE_WIDTH));
    if (field == nullptr) return;
    if (!pDX->m_bSaveAndValidate) {
        // Filling the field emits textChanged, which also brings the height label up to date.
        field->setText(QString::number(m_width));
        return;
    }
    const std::optional<double> width = ReadNumber(field->text());
    if (!width) {
        pDX->Fail(IDC_PICTURE_WIDTH);
        return;
    }
    if (!IsWholeSide(*width)) {
        pDX->Fail(IDC_PICTURE_WIDTH,
                  QStringLiteral("The width must be a whole number of pixels from 1 to %1.").arg(kMaxSide));
        return;
    }
    const int height = HeightFor(static_cast<int>(*width));
    // An 800 by 1600 window at width 10000 would need 20000 pixels of height, so a valid width can
    // still fail here.
    if (height > kMaxSide) {
        pDX->Fail(IDC_PICTURE_WIDTH, QStringLiteral("A picture %1 pixels wide would be %2 pixels high, more than "
                                                    "%3. Give a smaller width.")
                                         .arg(static_cast<int>(*width))
                                         .arg(height)
                                         .arg(kMaxSide));
        return;
    }
    m_width = static_cast<int>(*width);
}

double PictureRatio(QSize window, int width)
{
    const int across = std::max(1, window.width());
    // The quotient may be rounded up, and across * ratio then lands just above width and would
    // round up to an extra pixel. The loop steps down one double at a time until it fits; a width
    // of 0 or less skips it.
    double ratio = static_cast<double>(width) / across;
    while (ratio > 0.0 && std::ceil(across * ratio) > width) ratio = std::nextafter(ratio, 0.0);
    return ratio;
}

int RememberedPictureWidth()
{
    bool ok = false;
    // A missing entry or one that is no number leaves ok false and so gives the default.
    const int width = QSettings().value(kWidthKey).toInt(&ok);
    return ok && width >= 1 && width <= PictureSizeDialog::kMaxSide ? width : PictureSizeDialog::kDefaultWidth;
}

// Stores width unchecked; the range is tested on reading.
void RememberPictureWidth(int width)
{
    QSettings().setValue(kWidthKey, width);
}

}  // namespace stavon
