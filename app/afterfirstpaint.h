#pragma once

#include <functional>

class QWidget;

namespace stavon {

// Runs work once, in the turn of the event loop after widget's first paint, so that what
// the user waits to see comes first and work nobody waits for comes after it. When widget is
// not painted within fallbackMs (a start minimised, a window manager that never maps it),
// the work runs then. It never runs once widget is gone.
void AfterFirstPaint(QWidget* widget, std::function<void()> work, int fallbackMs = 1000);

}  // namespace stavon
