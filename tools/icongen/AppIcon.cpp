/*
 * Draws one icon in two forms from the same two outlines, a tile and a glyph on top of it, both
 * kept in grid units. render() scales a painter to the wanted pixel size and fills them, while
 * svg() writes them out as path data with the grid as view box. The gradient is described twice,
 * by background() and in the svg() template, so a change to its direction or stops must be made in
 * both.
 */
#include "AppIcon.h"

#include "ArtworkStyle.h"
#include "GlyphPaths.h"
#include "PathShapes.h"
#include "SvgPath.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace AppIcon {

namespace {

using ArtworkStyle::gridSize;

// On the gridSize square: a tile with a margin of one unit, the glyph at two thirds of it.
const QRectF tileRect(1, 1, gridSize - 2, gridSize - 2);
constexpr qreal tileRadius = 6.5;
// A share of the whole grid, not of the tile: 0.62 * 32 = 19.84 units.
constexpr qreal glyphScale = 0.62;

QPainterPath tile()
{
    return PathShapes::roundedRect(tileRect, tileRadius);
}

QPainterPath glyph()
{
    // Half of what the scaled grid leaves free, 32 * 0.38 / 2 = 6.08 units, centres it.
    const qreal offset = gridSize * (1 - glyphScale) / 2;
    QTransform place;
    // QTransform applies the later call first: points are scaled, then moved, so offset is not
    // scaled itself.
    place.translate(offset, offset);
    place.scale(glyphScale, glyphScale);
    return place.map(GlyphPaths::keywords());
}

QLinearGradient background()
{
    QLinearGradient gradient(0, tileRect.top(), 0, tileRect.bottom());
    gradient.setColorAt(0, ArtworkStyle::primaryTop());
    gradient.setColorAt(1, ArtworkStyle::primaryBottom());
    return gradient;
}

QString svgColour(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

QList<int> sizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256, 512};
}

QImage render(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the tile are never painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(side) / gridSize, qreal(side) / gridSize);
    painter.fillPath(tile(), background());
    painter.fillPath(glyph(), ArtworkStyle::onPrimary());
    return image;
}

QByteArray svg()
{
    const QPainterPath tilePath = tile();
    const QPainterPath glyphPath = glyph();
    const QString document = QStringLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" viewBox="0 0 %1 %1">
  <defs>
    <linearGradient id="primary" gradientUnits="userSpaceOnUse" x1="0" y1="%2" x2="0" y2="%3">
      <stop offset="0" stop-color="%4"/>
      <stop offset="1" stop-color="%5"/>
    </linearGradient>
  </defs>
  <path fill="url(#primary)" fill-rule="%6" d="%7"/>
  <path fill="%8" fill-rule="%9" d="%10"/>
</svg>
)svg");
    // arg() fills the lowest-numbered marker left, so the values must come in the order of their
    // numbers, ending with the glyph's path data for %10.
    return document.arg(gridSize)
        .arg(tileRect.top())
        .arg(tileRect.bottom())
        .arg(svgColour(ArtworkStyle::primaryTop()), svgColour(ArtworkStyle::primaryBottom()),
            SvgPath::fillRule(tilePath), SvgPath::data(tilePath),
            svgColour(ArtworkStyle::onPrimary()), SvgPath::fillRule(glyphPath))
        .arg(SvgPath::data(glyphPath))
        .toUtf8();
}

} // namespace AppIcon
