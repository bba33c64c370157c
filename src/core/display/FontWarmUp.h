#pragma once

#include <QFont>
#include <QList>

class QThread;

// Makes ready the fonts of the first frame before the first frame needs them.
//
// The first text of a size and weight makes a font engine, and the very first waits for the
// font database to be read: together several milliseconds of the first frame. The database
// is read on a thread of its own from the moment this object exists, while the QML engine
// compiles the shell; the engines are made on the thread that draws the texts (each thread
// keeps engines of its own), at a moment that thread would otherwise wait.
class FontWarmUp
{
public:
    // A text style: its pixel size at the normal text size, and its weight.
    struct Style
    {
        int pixelSize;
        QFont::Weight weight;
    };

    // Starts reading the font database. Needs the application object.
    FontWarmUp();
    // Waits for the reading to end.
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Makes the engines of the application font in these styles, each `textScale` times its
    // size, on the calling thread, with the glyphs of the most common letters: one style in
    // each turn of the thread's event loop, from the next one on. Between them the thread
    // answers what waits for it, such as the QML loader thread, which has each module it
    // imports set up on the engine's thread.
    static void prepareInTurns(QList<Style> styles, qreal textScale);

private:
    static void prepare(Style style, qreal textScale);

    QThread *m_reader = nullptr;
};
