#include "SvgPath.h"

namespace SvgPath {

namespace {

void appendPoint(QString &out, qreal x, qreal y)
{
    out += QString::number(x, 'g', 6) + u' ' + QString::number(y, 'g', 6);
}

} // namespace

QString data(const QPainterPath &path)
{
    QString out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!out.isEmpty())
            out += u' ';
        switch (element.type) {
        case QPainterPath::MoveToElement:
            out += u"M ";
            appendPoint(out, element.x, element.y);
            break;
        case QPainterPath::LineToElement:
            out += u"L ";
            appendPoint(out, element.x, element.y);
            break;
        case QPainterPath::CurveToElement:
            // A cubic curve is its first control point followed by two data elements: the
            // second control point and the end point.
            out += u"C ";
            appendPoint(out, element.x, element.y);
            for (int k = 1; k <= 2 && i + 1 < path.elementCount(); ++k) {
                const QPainterPath::Element next = path.elementAt(++i);
                out += u' ';
                appendPoint(out, next.x, next.y);
            }
            break;
        case QPainterPath::CurveToDataElement:
            // Only ever follows a CurveToElement, which takes it.
            break;
        }
    }
    return out;
}

QString fillRule(const QPainterPath &path)
{
    return QLatin1String(path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd");
}

} // namespace SvgPath
