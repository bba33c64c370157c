#pragma once

#include <QColor>

// Shared measures and colours of the app's drawings. Icons are designed on a square grid of
// gridSize units, which is 32 px at 160 dpi and is scaled for the denser screens, so every
// stroke grows with the density.
namespace ArtworkStyle {

inline constexpr int gridSize = 32;
inline constexpr qreal stroke = 2.5;

// Tab glyphs: one opaque dark grey that the tab bar tints; opaque, so that the tint is the
// colour that shows (a translucent glyph came out half as dark as its tint).
inline QColor glyph()
{
    return QColor(0x75, 0x75, 0x75);
}
// The app's primary colour, as the gradient of the splash picture and the launcher icon.
inline QColor primaryTop()
{
    return QColor(0x39, 0x49, 0xAB);
}
inline QColor primaryBottom()
{
    return QColor(0x28, 0x35, 0x93);
}
// The add button sits on the primary-coloured tool bar.
inline QColor onPrimary()
{
    return QColor(255, 255, 255);
}

inline QColor folderBack()
{
    return QColor(0xF5, 0x9E, 0x0B);
}
inline QColor folderFront()
{
    return QColor(0xFC, 0xC4, 0x3C);
}
inline QColor folderEdge()
{
    return QColor(0xB4, 0x53, 0x09);
}
inline QColor folderMark()
{
    return QColor(0x8A, 0x55, 0x00);
}

inline QColor keyMetal()
{
    return QColor(0xB8, 0x86, 0x0B);
}
inline QColor spinner()
{
    return QColor(0x1E, 0x88, 0xE5);
}

inline QColor rubyLight()
{
    return QColor(0xF2, 0x5C, 0x5C);
}
inline QColor rubyMid()
{
    return QColor(0xE0, 0x2A, 0x2A);
}
inline QColor rubyDark()
{
    return QColor(0xB3, 0x12, 0x1B);
}
inline QColor rubyDeep()
{
    return QColor(0x8E, 0x0B, 0x16);
}

inline QColor nicheBar()
{
    return QColor(0x2E, 0xA0, 0x43);
}
inline QColor competitionBar()
{
    return QColor(0xF2, 0x5A, 0x1D);
}
// The unlit bars of a rating gauge stay faint against the page behind them, so that only the
// lit ones read as the level: a light grey on the light page, a dark grey on the dark one.
inline QColor emptyBar(bool dark)
{
    return dark ? QColor(0x4A, 0x4A, 0x4A) : QColor(0xD9, 0xD9, 0xD9);
}

// The splash picture for the dark colours: a dark grey ground and the pale primary.
inline QColor darkSplashTop()
{
    return QColor(0x30, 0x30, 0x30);
}
inline QColor darkSplashBottom()
{
    return QColor(0x21, 0x21, 0x21);
}
inline QColor darkSplashGlyph()
{
    return QColor(0x9F, 0xA8, 0xDA);
}

} // namespace ArtworkStyle
