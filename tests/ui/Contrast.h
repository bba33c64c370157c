#pragma once

#include <QColor>

class QImage;

// Contrast as WCAG 2 measures it: the relative luminance of two colours, and their ratio
// from 1 (the same) to 21 (black on white).
namespace Contrast {

double luminance(const QColor &colour);
// The colour as it shows laid over the background (the background's own alpha is ignored).
QColor over(const QColor &colour, const QColor &background);
// The ratio of the colour, laid over the background where it is translucent, to the background.
double ratio(const QColor &colour, const QColor &background);
// The strongest ratio of any pixel of the picture to the background colour.
double strongest(const QImage &picture, const QColor &background);
// The colour that fills most of the picture: what a control's label or icon stands on.
QColor commonest(const QImage &picture);

} // namespace Contrast
