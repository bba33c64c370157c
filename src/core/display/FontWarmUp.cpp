#include "core/display/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <cmath>

FontWarmUp::FontWarmUp()
    : m_reader(QThread::create([] { QFontDatabase::families(); }))
{
    m_reader->start();
}

FontWarmUp::~FontWarmUp()
{
    m_reader->wait();
    delete m_reader;
}

void FontWarmUp::prepareInTurns(QList<Style> styles, qreal textScale)
{
    if (styles.isEmpty())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [styles, textScale]() mutable {
        prepare(styles.takeFirst(), textScale);
        prepareInTurns(std::move(styles), textScale);
    });
}

void FontWarmUp::prepare(Style style, qreal textScale)
{
    // Laying out a sample makes the engine and its shaper, and loads the glyphs the sample
    // has; the others follow when first drawn.
    static const QString sample
        = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789");
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(std::lround(style.pixelSize * textScale)));
    font.setWeight(style.weight);
    QFontMetricsF(font).horizontalAdvance(sample);
}
