#include "RatingImage.h"

#include "ArtworkStyle.h"

#include <QPainter>

namespace RatingImage {

namespace {

constexpr int barsPerGauge = 4;
constexpr qreal barWidth = 4.0;
constexpr qreal barGap = 5.0 / 3.0;
constexpr qreal gaugeWidth = barsPerGauge * barWidth + (barsPerGauge - 1) * barGap; // 21
constexpr qreal margin = 1.0;
constexpr qreal base = 22.5;

void paintGauge(QPainter &painter, qreal left, int level, const QColor &lit)
{
    const int litBars = level / 25;
    for (int bar = 0; bar < barsPerGauge; ++bar) {
        const qreal barHeight = 6.0 + bar * 5.0;
        const QRectF rect(left + bar * (barWidth + barGap), base - barHeight, barWidth, barHeight);
        painter.setBrush(bar < litBars ? lit : ArtworkStyle::emptyBar());
        painter.drawRoundedRect(rect, 1.0, 1.0);
    }
}

} // namespace

QList<int> levels()
{
    return {0, 25, 50, 75, 100};
}

QString fileName(int nicheLevel, int competitionLevel)
{
    return QStringLiteral("bars_%1_%2.png").arg(nicheLevel).arg(competitionLevel);
}

QImage render(int nicheLevel, int competitionLevel)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2.0, 2.0);
    painter.setPen(Qt::NoPen);
    paintGauge(painter, margin, nicheLevel, ArtworkStyle::nicheBar());
    paintGauge(painter, width / 2.0 - margin - gaugeWidth, competitionLevel,
        ArtworkStyle::competitionBar());
    return image;
}

} // namespace RatingImage
