#pragma once

#include <QImage>

// The picture shown while the app starts: the keyword magnifier, white, on the app's primary
// colour, at the size of a 160 dpi phone screen. The app stretches it over the whole screen
// for the moment it shows, so it is plain enough to stretch and small enough to load at once.
namespace SplashImage {

inline constexpr int width = 360;
inline constexpr int height = 640;

// With `dark`, a dark ground and the pale primary glyph, for the dark colours.
QImage render(bool dark = false);

} // namespace SplashImage
