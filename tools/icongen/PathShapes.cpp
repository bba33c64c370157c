/*
 * Turns strokes and simple shapes into outlines meant for filling, which callers can unite or
 * subtract before painting. line() is built on stroked(), and ring() on disc().
 */
#include "PathShapes.h"

#include <QPainterPathStroker>
#include <QPolygonF>

namespace PathShapes {

QPainterPath line(QPointF a, QPointF b, qreal width, Qt::PenCapStyle cap)
{
    QPainterPath centreLine(a);
    centreLine.lineTo(b);
    return stroked(centreLine, width, cap);
}

QPainterPath stroked(const QPainterPath &centreLine, qreal width, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroker's outline may overlap itself, and simplified() merges those parts.
    return stroker.createStroke(centreLine).simplified();
}

QPainterPath disc(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ring(QPointF centre, qreal outerRadius, qreal width)
{
    // The width is taken inwards: outer radius 8 and width 2.8 leave a hole of radius 5.2.
    return disc(centre, outerRadius).subtracted(disc(centre, outerRadius - width));
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon() leaves the outline open, so it is closed here.
    path.closeSubpath();
    return path;
}

} // namespace PathShapes
