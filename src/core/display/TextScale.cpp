#include "core/display/TextScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

TextScale::TextScale(QObject *parent)
    : QObject(parent)
{
    update();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

qreal TextScale::forPixelSize(int pixelSize)
{
    return std::max<qreal>(1, pixelSize / qreal(normalPixelSize));
}

void TextScale::scaleDefaultFont(qreal factor)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(std::lround(normalPixelSize * factor)));
    QGuiApplication::setFont(font);
}

qreal TextScale::current()
{
    // Point sizes are measured in pixels at the screen's logical density, as the font
    // database does; worked out here rather than asked of a loaded font, whose matching costs
    // start-up time.
    const QFont font = QGuiApplication::font();
    int pixelSize = font.pixelSize();
    if (pixelSize <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96;
        pixelSize = int(std::lround(font.pointSizeF() * dpi / 72));
    }
    return forPixelSize(pixelSize);
}

void TextScale::update()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const qreal factor = current();
    if (qFuzzyCompare(factor, m_factor))
        return;
    m_factor = factor;
    emit factorChanged();
}

bool TextScale::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees every event: the cheap test first.
    if (event->type() == QEvent::ApplicationFontChange && watched == QCoreApplication::instance())
        update();
    return QObject::eventFilter(watched, event);
}
