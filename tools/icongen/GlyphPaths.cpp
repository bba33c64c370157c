#include "GlyphPaths.h"

#include "ArtworkStyle.h"
#include "PathShapes.h"

#include <QTransform>

using namespace PathShapes;
using ArtworkStyle::stroke;

namespace GlyphPaths {

QPainterPath keywords()
{
    const QPointF lens(19.5, 18.5);
    const qreal lensRadius = 7.5;

    QPainterPath text = line({4.5, 6.5}, {26.5, 6.5}, stroke);
    for (qreal y : {12.5, 18.5, 24.5})
        text = text.united(line({4.5, y}, {9.5, y}, stroke));

    const QPainterPath glass = ring(lens, lensRadius, stroke + 0.3)
                                   .united(line({24.8, 23.8}, {28.5, 27.5}, stroke + 1.0));
    return text.united(glass).simplified();
}

QPainterPath news()
{
    // A page with its back folded out to the left, a picture, a column and two lines.
    QPainterPath page;
    page.addRoundedRect(QRectF(9.25, 5.75, 18.0, 20.0), 1.5, 1.5);
    QPainterPath fold({9.25, 11.5});
    fold.lineTo(4.75, 11.5);
    fold.lineTo(4.75, 23.0);
    fold.quadTo(4.75, 25.75, 7.5, 25.75);
    fold.lineTo(9.25, 25.75);

    QPainterPath print;
    print.addRect(QRectF(12.5, 9.0, 6.0, 6.0));
    print = print.united(line({21, 10}, {24, 10}, 2.0))
                .united(line({21, 14}, {24, 14}, 2.0))
                .united(line({13.5, 18.5}, {24, 18.5}, 2.0))
                .united(line({13.5, 22}, {24, 22}, 2.0));
    return stroked(page, stroke).united(stroked(fold, stroke)).united(print).simplified();
}

QPainterPath settings()
{
    const QPointF centre(16, 16);
    QPainterPath gear = disc(centre, 10.0);
    const QPainterPath tooth = roundedRect({-3.0, -14.5, 6.0, 7.0}, 1.4);
    for (int i = 0; i < 8; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(i * 45.0);
        gear = gear.united(turn.map(tooth));
    }
    return gear.subtracted(disc(centre, 4.2)).simplified();
}

QPainterPath plus()
{
    // Three units wide round 15.5, so both arms fall on whole pixels at 160 and 320 dpi.
    const qreal width = 3.0;
    return line({15.5, 7}, {15.5, 24}, width, Qt::FlatCap)
        .united(line({7, 15.5}, {24, 15.5}, width, Qt::FlatCap))
        .simplified();
}

QPainterPath trash()
{
    // A lid with its handle over a bin that narrows to the bottom, three slots cut in it.
    QPainterPath lid
        = roundedRect({6.5, 7.5, 19, 3}, 1.0).united(roundedRect({12.5, 5, 7, 3.5}, 1.2));
    lid = lid.subtracted(roundedRect({14.5, 6.5, 3, 1.2}, 0.4));
    QPainterPath bin = polygon({{8.5, 12}, {23.5, 12}, {22.2, 26.5}, {9.8, 26.5}});
    for (qreal x : {12.5, 16.0, 19.5})
        bin = bin.subtracted(line({x, 15}, {x, 23.5}, 1.6));
    return lid.united(bin).simplified();
}

QPainterPath magnifier()
{
    const QPointF lens(13.5, 13.5);
    return ring(lens, 8.0, stroke + 0.3)
        .united(line({19.5, 19.5}, {26.5, 26.5}, stroke + 1.0))
        .simplified();
}

QPainterPath share()
{
    // Three joined points: one on the left that hands on to two on the right.
    const QPointF from(9, 16);
    const QPointF upper(23, 8.5);
    const QPointF lower(23, 23.5);
    return disc(from, 4.0)
        .united(disc(upper, 4.0))
        .united(disc(lower, 4.0))
        .united(line(from, upper, 2.0))
        .united(line(from, lower, 2.0))
        .simplified();
}

QPainterPath info()
{
    // A letter i in a ring.
    const QPointF centre(16, 16);
    return ring(centre, 12.0, stroke)
        .united(disc({16, 10.5}, 1.8))
        .united(line({16, 14.5}, {16, 22.5}, 3.0, Qt::FlatCap))
        .simplified();
}

QPainterPath scatter()
{
    // Two axes and dots scattered between them.
    QPainterPath axes({5.5, 4.5});
    axes.lineTo(5.5, 26.5);
    axes.lineTo(27.5, 26.5);
    return stroked(axes, stroke)
        .united(disc({11.5, 19.5}, 2.6))
        .united(disc({16.5, 12.5}, 2.6))
        .united(disc({21.5, 18.0}, 2.6))
        .united(disc({24.5, 8.5}, 2.6))
        .simplified();
}

QPainterPath cross()
{
    return line({9, 9}, {23, 23}, 2.8).united(line({23, 9}, {9, 23}, 2.8)).simplified();
}

} // namespace GlyphPaths
