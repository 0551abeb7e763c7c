#pragma once

#include "app/cdialog.h"

namespace stavon {

// About Stavon: program name and version, notice and web address. Changes nothing.
class AboutDialog : public CDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace stavon
