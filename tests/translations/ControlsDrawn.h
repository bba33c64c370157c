#pragma once

#include <QStringList>

class QQuickWindow;

// Whether every button a window shows is drawn, as the window's renderer draws it: each
// visible, enabled button's label or icon stands out from the body behind it, and a raised
// (highlighted) button's body stands out from what is around it. Made for the software
// renderer, which draws no shader effects and so can leave a control's body out, and for
// OpenGL alike.
namespace ControlsDrawn {

// The faults found, one line each: which button, what is missing.
QStringList problems(QQuickWindow *window);

} // namespace ControlsDrawn
