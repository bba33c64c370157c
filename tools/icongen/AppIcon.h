#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// The app's launcher icon: the keyword magnifier, white, on a rounded tile in the app's
// primary colour. Drawn from the same outlines as a PNG at any size and as an SVG document,
// so the scalable icon and the fixed sizes show the same picture.
namespace AppIcon {

// The pixel sizes a desktop icon theme is given (hicolor's usual folders).
QList<int> sizes();

QImage render(int side);
QByteArray svg();

} // namespace AppIcon
