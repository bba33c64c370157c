#pragma once

#include <QImage>

// The picture shown while the app starts: the keyword magnifier, white, on the app's primary
// colour. The app stretches it over the whole screen, so it is plain enough to stretch.
namespace SplashImage {

inline constexpr int width = 720;
inline constexpr int height = 1280;

QImage render();

} // namespace SplashImage
