/*
 * Paints a vertical gradient over the whole image and centres the keywords glyph on it, with the
 * dark flag changing only the colours.
 */
#include "SplashImage.h"

#include "ArtworkStyle.h"
#include "GlyphPaths.h"

#include <QLinearGradient>
#include <QPainter>

QImage SplashImage::render(bool dark)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0, dark ? ArtworkStyle::darkSplashTop() : ArtworkStyle::primaryTop());
    background.setColorAt(
        1, dark ? ArtworkStyle::darkSplashBottom() : ArtworkStyle::primaryBottom());
    // Covers every pixel, so the image needs no clearing first.
    painter.fillRect(image.rect(), background);

    // 360 * 0.4 = 144 pixels, which makes the scale 144 / 32 = 4.5.
    const qreal glyphSize = width * 0.4;
    // Must precede scale(), so that the offsets count in pixels.
    painter.translate((width - glyphSize) / 2, (height - glyphSize) / 2);
    painter.scale(glyphSize / ArtworkStyle::gridSize, glyphSize / ArtworkStyle::gridSize);
    painter.fillPath(
        GlyphPaths::keywords(), dark ? ArtworkStyle::darkSplashGlyph() : ArtworkStyle::onPrimary());
    return image;
}
