#include "ControlsDrawn.h"

#include "Contrast.h"

#include <QHash>
#include <QImage>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace {

// Labels and icons of controls are held to 3:1, as the theme holds lines and icons; a label
// whose body is not drawn (light text on the light page) stays near 1:1.
constexpr double minimumContrast = 3.0;

bool shown(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() < 0.99)
            return false;
    }
    return true;
}

// The colour most pixels of the picture have (within a few steps of each channel).
QColor commonest(const QImage &picture)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) & 0xfff0f0f0;
            const int count = ++counts[pixel];
            if (count > bestCount) {
                bestCount = count;
                best = pixel;
            }
        }
    }
    return QColor(best | 0x00080808);
}

// The pixels of a band just outside the box, as one picture.
QImage around(const QImage &frame, const QRect &box)
{
    const int band = 3;
    const QRect outer = box.adjusted(-band - 1, -band - 1, band + 1, band + 1) & frame.rect();
    QImage ring(outer.width() * 2 + outer.height() * 2, band, QImage::Format_RGB32);
    ring.fill(Qt::transparent);
    int column = 0;
    auto take = [&](int x, int y, int row) {
        if (frame.rect().contains(x, y) && !box.adjusted(-1, -1, 1, 1).contains(x, y))
            ring.setPixel(column, row, frame.pixel(x, y));
    };
    for (int x = outer.left(); x <= outer.right(); ++x, ++column) {
        for (int row = 0; row < band; ++row) {
            take(x, outer.top() + row, row);
            take(x, outer.bottom() - row, row);
        }
    }
    return ring.copy(0, 0, std::max(1, column), band);
}

QString textOf(const QQuickItem *button)
{
    return button->property("text").toString();
}

bool hasIcon(QQuickItem *button)
{
    return !QQmlProperty::read(button, QStringLiteral("icon.source")).toUrl().isEmpty()
        || !QQmlProperty::read(button, QStringLiteral("icon.name")).toString().isEmpty();
}

QString nameOf(const QQuickItem *button)
{
    const QString name = button->objectName().isEmpty()
        ? QString::fromLatin1(button->metaObject()->className())
        : button->objectName();
    return textOf(button).isEmpty() ? name : name + QStringLiteral(" \"%1\"").arg(textOf(button));
}

// Every button of Qt Quick Controls: Button, ToolButton, TabButton, and the like.
void collect(QQuickItem *item, QList<QQuickItem *> &buttons)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickAbstractButton"))
        buttons << item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, buttons);
}

} // namespace

namespace ControlsDrawn {

QStringList problems(QQuickWindow *window)
{
    const QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const qreal scale = frame.width() / qMax<qreal>(1, window->width());
    QList<QQuickItem *> buttons;
    collect(window->contentItem(), buttons);

    QStringList found;
    for (QQuickItem *button : std::as_const(buttons)) {
        if (!shown(button) || !button->isEnabled() || button->width() < 4 || button->height() < 4)
            continue;
        if (textOf(button).isEmpty() && !hasIcon(button))
            continue; // a row or an area that only takes taps: its content is looked at elsewhere
        const QRectF scene = button->mapRectToScene(button->boundingRect());
        // Only what shows inside the window and inside every clipping parent (a list's rows
        // out of view).
        QRectF visible = scene & QRectF(0, 0, window->width(), window->height());
        for (const QQuickItem *up = button->parentItem(); up; up = up->parentItem()) {
            if (up->clip())
                visible &= up->mapRectToScene(up->boundingRect());
        }
        if (visible.width() < scene.width() - 1 || visible.height() < scene.height() - 1)
            continue;
        const QRect box
            = QRectF(scene.topLeft() * scale, scene.size() * scale).toAlignedRect() & frame.rect();
        const QImage inside = frame.copy(box);
        const QColor body = commonest(inside);
        const double label = Contrast::strongest(inside, body);
        if (label < minimumContrast) {
            found << QStringLiteral("%1: its label or icon is not drawn, or has no contrast "
                                    "(%2:1) against its body")
                         .arg(nameOf(button))
                         .arg(label, 0, 'f', 2);
        }
        // A raised button's body; a list row's "highlighted" is the current row's shade.
        if (button->inherits("QQuickButton") && button->property("highlighted").toBool()
            && !button->property("flat").toBool()) {
            const QColor outside = commonest(around(frame, box));
            if (Contrast::ratio(body, outside) < 1.3)
                found << QStringLiteral("%1: its body is not drawn (%2 inside, %3 around it)")
                             .arg(nameOf(button), body.name(), outside.name());
        }
    }
    return found;
}

} // namespace ControlsDrawn
