#pragma once

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

// Building blocks for filled outlines, so that overlapping parts of one glyph unite into a
// single shape instead of darkening each other where they cross.
namespace PathShapes {

// A straight stroke from a to b of the given width, as an outline.
QPainterPath line(QPointF a, QPointF b, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);
// The outline of a stroke of the given width along a centre line.
QPainterPath stroked(
    const QPainterPath &centreLine, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath disc(QPointF centre, qreal radius);
QPainterPath ring(QPointF centre, qreal outerRadius, qreal width);
QPainterPath roundedRect(const QRectF &rect, qreal radius);
QPainterPath polygon(std::initializer_list<QPointF> points);

} // namespace PathShapes
