/*
 * Works out how far two colours stand apart and reads colours out of pictures. A translucent
 * colour is first blended over its background, then both become luminances, and the ratio follows
 * from those. The picture functions visit the pixels one by one, so their cost grows with the
 * area.
 */
#include "Contrast.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

QColor over(const QColor &colour, const QColor &background)
{
    const double a = colour.alphaF();
    // Black at alpha 0.25 over white gives 0 * 0.25 + 1 * 0.75 = 0.75 in each channel.
    const auto mix = [a](double front, double back) { return front * a + back * (1 - a); };
    return QColor::fromRgbF(float(mix(colour.redF(), background.redF())),
        float(mix(colour.greenF(), background.greenF())),
        float(mix(colour.blueF(), background.blueF())));
}

double ratio(const QColor &colour, const QColor &background)
{
    const double front = luminance(over(colour, background));
    const double back = luminance(background);
    // The larger luminance goes on top, so the ratio is at least 1 whichever colour is lighter.
    return (std::max(front, back) + 0.05) / (std::min(front, back) + 0.05);
}

double strongest(const QImage &picture, const QColor &background)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // A picture without pixels keeps this 1, the ratio of equal colours.
    double best = 1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            best = std::max(best, ratio(QColor(pixels.pixel(x, y)), background));
    }
    return best;
}

QColor commonest(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            // Strictly greater, so on a tie the colour that reached the count first stays; an
            // empty picture gives black.
            if (const int count = ++counts[pixel]; count > bestCount) {
                best = pixel;
                bestCount = count;
            }
        }
    }
    return QColor(best);
}

} // namespace Contrast
