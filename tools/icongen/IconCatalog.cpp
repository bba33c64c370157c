/*
 * Pairs each icon's base name with a paint function and rasterises any such pair at a given
 * density. Designs draw in grid units only; render() alone turns those into pixels, so one drawing
 * serves each density.
 */
#include "IconCatalog.h"

#include "ArtworkStyle.h"
#include "GlyphPaths.h"
#include "RowArtwork.h"

#include <QPainter>

namespace IconCatalog {

namespace {

// Keeps the two function pointers, so the outline is built and the colour fetched anew at each
// paint, not when the list is made.
std::function<void(QPainter &)> solid(QPainterPath (*shape)(), QColor (*colour)())
{
    return [shape, colour](QPainter &painter) { painter.fillPath(shape(), colour()); };
}

} // namespace

QList<IconDesign> designs()
{
    using namespace ArtworkStyle;
    // Base names begin the output file names, so a duplicate would overwrite another icon's
    // images.
    return {
        {"keywords", solid(GlyphPaths::keywords, glyph)},
        {"news", solid(GlyphPaths::news, glyph)},
        {"settings", solid(GlyphPaths::settings, glyph)},
        {"add", solid(GlyphPaths::plus, onPrimary)},
        {"delete", solid(GlyphPaths::trash, onPrimary)},
        {"search", solid(GlyphPaths::magnifier, onPrimary)},
        // Drawn dark for the page; the page may tint them.
        {"share", solid(GlyphPaths::share, glyph)},
        {"legend", solid(GlyphPaths::info, glyph)},
        {"chart", solid(GlyphPaths::scatter, glyph)},
        {"close", solid(GlyphPaths::cross, glyph)},
        {"folder", RowArtwork::folder},
        {"folderup", RowArtwork::folderUp},
        {"key", RowArtwork::key},
        {"spinner", RowArtwork::spinner},
        {"ruby", RowArtwork::ruby},
        {"blank", [](QPainter &) {}},
    };
}

QList<Density> densities()
{
    return {{160, 1.0}, {240, 1.5}, {320, 2.0}};
}

QImage render(const IconDesign &design, const Density &density)
{
    // At 240 dpi, 32 * 1.5 gives 48 pixels.
    const int side = qRound(ArtworkStyle::gridSize * density.scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; "blank" paints nothing and relies on this fill.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(density.scale, density.scale);
    design.paint(painter);
    return image;
}

} // namespace IconCatalog
