#include "app/aboutdialog.h"

namespace stavon {

namespace {

using Kind = DialogControl::Kind;

constexpr DialogControl kControls[] = {
    {Kind::Static, -1, "Stavon 2.2", 15, 8, 120, 8},
    {Kind::Static, -1, "Copyright \u00a9 the Stavon developers.\nStatic analysis of one straight beam.", 15, 19, 134, 18},
    {Kind::Static, -1, "https://stavon.example.org", 15, 39, 150, 8},
    {Kind::Button, 1, "OK", 124, 59, 50, 14},
};

constexpr DialogTemplate kTemplate{"About Stavon", 0, 0, 182, 79, kControls};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : CDialog(kTemplate, parent) {}

}  // namespace stavon
