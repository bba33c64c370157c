#pragma once

#include <QPainterPath>

// The one-colour glyphs of the tab bar and the tool bar, as single outlines on the
// ArtworkStyle grid.
namespace GlyphPaths {

QPainterPath keywords(); // a magnifier over lines of text
QPainterPath news(); // a folded newspaper
QPainterPath settings(); // a gear
QPainterPath plus();
QPainterPath trash(); // a waste bin with its lid
QPainterPath magnifier(); // a lens with its handle
QPainterPath share(); // three joined points
QPainterPath info(); // a letter i in a ring
QPainterPath scatter(); // dots between two axes
QPainterPath cross(); // two crossed strokes

} // namespace GlyphPaths
