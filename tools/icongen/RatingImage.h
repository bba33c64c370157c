#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The picture of a result's niche and competition ratings: two gauges of four rising bars,
// niche on the left in green, competition on the right in orange, as many bars lit as the
// level has quarters. Laid out on a 48 x 24 grid and drawn at twice that, 96 x 48 px,
// because one picture serves every density.
namespace RatingImage {

inline constexpr int width = 96;
inline constexpr int height = 48;

QList<int> levels(); // 0, 25, 50, 75, 100
QString fileName(int nicheLevel, int competitionLevel); // bars_<niche>_<competition>.png
// For the light page or, with `dark`, for the dark one (only the unlit bars differ).
QImage render(int nicheLevel, int competitionLevel, bool dark = false);

} // namespace RatingImage
