#pragma once

#include <QSize>
#include <QString>

#include "app/cdialog.h"

namespace stavon {

// The size of an exported PNG: the width is asked (the last width given, 1600 pixels at
// first), the height follows from the window's proportions and is shown as the width is
// typed, since the picture keeps the window's layout. OK refuses a width that is no whole
// number of pixels from 1 to kMaxSide, or one whose height would pass kMaxSide, with the
// field selected and what was typed kept.
class PictureSizeDialog : public CDialog {
    Q_OBJECT

public:
    static constexpr int kDefaultWidth = 1600;
    // The longest side an exported picture may have: an image of that square still fits in
    // the memory QImage addresses (4 bytes a pixel), and one side is more than any print needs.
    static constexpr int kMaxSide = 16384;

    // window: the size of the picture in the window, whose proportions the export keeps.
    PictureSizeDialog(QSize window, QWidget* parent = nullptr);

    // The height of a picture width pixels wide with the window's proportions (at least 1).
    int HeightFor(int width) const;
    // The size chosen, valid after OK.
    QSize PictureSize() const { return QSize(m_width, HeightFor(m_width)); }

    int m_width = kDefaultWidth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ShowHeight(const QString& typed);

    QSize m_window;
};

// The scale from the window's pixels to the picture's that makes a picture of the window
// exactly width pixels wide (the largest that does not round up to one pixel more).
double PictureRatio(QSize window, int width);

// The width the last PNG export was given, kept in the settings ("Export/PngWidth");
// PictureSizeDialog::kDefaultWidth when none was, or when the setting is out of range.
int RememberedPictureWidth();
void RememberPictureWidth(int width);

}  // namespace stavon
