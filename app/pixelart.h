#pragma once

#include <QImage>

namespace stavon {

// Number of tool bar images, one per button in button order: New, Open, Save, Properties,
// Fixed Support, Hinged Support, Roller Support, Point Load, Linear Distributed Load,
// Delete, Beam with Loads, Shear Force, Bending Moment, Displacement, Numerical Values,
// then Spring Support, Hinge, Varying Distributed Load, Point Moment.
inline constexpr int kToolBarImageCount = 19;

// Tool bar image index (0 to 18), 16 by 15 pixels on a transparent ground.
QImage ToolBarImage(int index);

// The Undo (redo false) or Redo tool bar image, 16 by 15 pixels like the others.
QImage UndoImage(bool redo);

// The program's icon, 32 by 32 pixels in the 16 standard colours: what the windows show
// where the scalable icons cannot be drawn.
QImage ApplicationImage();

}  // namespace stavon
