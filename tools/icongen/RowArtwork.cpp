#include "RowArtwork.h"

#include "ArtworkStyle.h"
#include "PathShapes.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>

using namespace PathShapes;
namespace Style = ArtworkStyle;

namespace RowArtwork {

void folder(QPainter &painter)
{
    // The back with its tab, then the front panel slightly lower so the tab shows.
    QPainterPath back = roundedRect({3, 9, 26, 18}, 2.0).united(roundedRect({3, 6, 11, 6}, 2.0));
    back = back.united(polygon({{10, 6}, {13, 6}, {16, 9}, {10, 9}})).simplified();
    painter.fillPath(back, Style::folderBack());
    const QPainterPath front = roundedRect({3, 11.5, 26, 15.5}, 2.0);
    painter.fillPath(front, Style::folderFront());
    // A darker edge round the whole folder and along the front's top: the light yellows alone
    // stand out too little from a white list.
    QPen edge(Style::folderEdge(), 1.2);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(back.united(front).simplified(), edge);
    painter.setPen(edge);
    painter.drawLine(QPointF(3.6, 11.5), QPointF(28.4, 11.5));
}

void folderUp(QPainter &painter)
{
    folder(painter);
    const QPointF head(16, 14.6);
    const QPainterPath arrow = line({16, 24}, head, Style::stroke)
                                   .united(line({11.8, 18.8}, head, Style::stroke))
                                   .united(line({20.2, 18.8}, head, Style::stroke));
    painter.fillPath(arrow.simplified(), Style::folderMark());
}

void key(QPainter &painter)
{
    // Laid along the rising diagonal, bow at the lower left.
    const QPointF bow(10.0, 22.0);
    QPainterPath shape = disc(bow, 7.0);
    QTransform along;
    along.translate(bow.x(), bow.y());
    along.rotate(-45);
    QPainterPath teeth;
    teeth.addRect(QRectF(14.0, 0, 3.2, 5.4));
    teeth.addRect(QRectF(19.0, 0, 3.0, 4.2));
    const QPainterPath blade = line({5, 0}, {22, 0}, 3.6, Qt::FlatCap).united(teeth);
    shape = shape.united(along.map(blade)).subtracted(disc(bow + QPointF(-1.6, 1.6), 2.4));
    painter.fillPath(shape.simplified(), Style::keyMetal());
}

void spinner(QPainter &painter)
{
    // Twelve spokes fading round the ring, as a busy indicator looks mid-turn.
    const int spokes = 12;
    QColor colour = Style::spinner();
    for (int i = 0; i < spokes; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + i * 360.0 / spokes);
        const QPointF direction(qCos(angle), qSin(angle));
        const QPointF centre(16, 16);
        colour.setAlphaF(0.18 + 0.82 * (spokes - i) / spokes);
        painter.fillPath(
            line(centre + direction * 7.0, centre + direction * 13.0, Style::stroke), colour);
    }
}

void ruby(QPainter &painter)
{
    // A cut gem: a crown of three facets over a pavilion of three, lit from the top left.
    const QPointF left(3.5, 12), right(28.5, 12), tipLeft(10, 5.5), tipRight(22, 5.5);
    const QPointF girdleLeft(11, 12), girdleRight(21, 12), point(16, 28.5);
    // The whole outline first, so the facets meet without seams.
    painter.fillPath(polygon({left, tipLeft, tipRight, right, point}), Style::rubyDark());
    painter.fillPath(polygon({left, tipLeft, girdleLeft}), Style::rubyMid());
    painter.fillPath(polygon({tipLeft, tipRight, girdleRight, girdleLeft}), Style::rubyLight());
    painter.fillPath(polygon({tipRight, right, girdleRight}), Style::rubyMid());
    painter.fillPath(polygon({left, girdleLeft, point}), Style::rubyMid());
    painter.fillPath(polygon({girdleLeft, girdleRight, point}), Style::rubyDark());
    painter.fillPath(polygon({girdleRight, right, point}), Style::rubyDeep());
    painter.fillPath(
        polygon({{12.5, 7.5}, {15.5, 7.5}, {14.2, 10}, {12.0, 10}}), QColor(255, 255, 255, 150));
}

} // namespace RowArtwork
