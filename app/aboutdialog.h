#pragma once

#include "app/cdialog.h"

namespace stavon {

// About Stavon: program name and version, notice, and the toolkit it runs on. Changes
// nothing.
class AboutDialog : public CDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace stavon
