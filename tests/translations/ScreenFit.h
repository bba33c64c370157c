#pragma once

#include <QStringList>

#include <functional>

class QQuickItem;
class QQuickWindow;

// Whether every text a window shows reads whole, as a person sees it: no text cut short or
// ending in an ellipsis, wider or taller than its box, running out of the control that holds
// it, out of the window or beyond where its scrolling area reaches; none drawn over another
// text or a picture where both show, and none partly under an opaque item drawn after it.
namespace ScreenFit {

// Whether a text has a letter: a text to read, rather than a figure or a sign.
bool hasLetter(const QString &text);

// Says of an item whether it may do what is otherwise a fault: a text that may end in an
// ellipsis (a preview of something longer), an item that floats over the screen and may cover
// part of it (a pop-up notice, a panel over a veil).
using Exempt = std::function<bool(const QQuickItem *)>;

// The faults found, one line each: what is wrong, where, which text.
QStringList problems(QQuickWindow *window, const Exempt &mayBeCut, const Exempt &floatsOver);

// The scrolling areas of the window that hold more than they show (lists aside: their rows
// come and go as they scroll).
QList<QQuickItem *> scrollingAreas(QQuickWindow *window);

} // namespace ScreenFit
