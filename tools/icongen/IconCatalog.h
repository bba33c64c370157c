#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

// Every multi-density icon of the app: its base name and how to paint it on the
// ArtworkStyle grid.
struct IconDesign
{
    QString baseName;
    std::function<void(QPainter &)> paint;
};

// One density class of the device: the dpi that ends the file name and the scale of the
// drawing against 160 dpi.
struct Density
{
    int dpi;
    qreal scale;
};

namespace IconCatalog {

QList<IconDesign> designs();
QList<Density> densities();

// The icon at one density, gridSize * scale pixels square.
QImage render(const IconDesign &design, const Density &density);

} // namespace IconCatalog
