#include "RatingImage.h"

#include "ArtworkStyle.h"

#include <QPainter>

namespace RatingImage {

namespace {

// Everything lies on whole units of the 48 x 24 grid, so the picture stays crisp when a
// 160 dpi screen shows it at half its size.
constexpr int barsPerGauge = 4;
constexpr int barWidth = 4;
constexpr int barGap = 1;
constexpr int gaugeWidth = barsPerGauge * barWidth + (barsPerGauge - 1) * barGap; // 19
constexpr int margin = 1;
constexpr int base = 23; // the bars stand on this line
constexpr int lowestBar = 8;
constexpr int barRise = 5; // each bar is this much taller than the one before

void paintGauge(QPainter &painter, int left, int level, const QColor &lit, bool dark)
{
    const int litBars = level / 25;
    for (int bar = 0; bar < barsPerGauge; ++bar) {
        const int barHeight = lowestBar + bar * barRise;
        const QRectF rect(left + bar * (barWidth + barGap), base - barHeight, barWidth, barHeight);
        painter.setBrush(bar < litBars ? lit : ArtworkStyle::emptyBar(dark));
        painter.drawRoundedRect(rect, 0.75, 0.75);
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

QImage render(int nicheLevel, int competitionLevel, bool dark)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2.0, 2.0);
    painter.setPen(Qt::NoPen);
    paintGauge(painter, margin, nicheLevel, ArtworkStyle::nicheBar(), dark);
    paintGauge(painter, width / 2 - margin - gaugeWidth, competitionLevel,
        ArtworkStyle::competitionBar(), dark);
    return image;
}

} // namespace RatingImage
