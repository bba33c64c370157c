#pragma once

#include <QPainterPath>
#include <QString>

// The path data ("d" attribute) and fill rule of an SVG path that draws the same outline as a
// QPainterPath.
namespace SvgPath {

QString data(const QPainterPath &path);
QString fillRule(const QPainterPath &path);

} // namespace SvgPath
