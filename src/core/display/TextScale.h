#pragma once

#include <QObject>

// How much larger than normal the platform draws its texts: the pixel size of the
// application's default font against the 14 px of Material's body text, never below 1. A
// larger text size in the phone's settings gives the app a larger default font; every size of
// the app's Theme is multiplied by this factor. A change of the default font while the app
// runs is followed.
class TextScale : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal factor READ factor NOTIFY factorChanged FINAL)

public:
    // The pixel size of normal body text.
    static constexpr int normalPixelSize = 14;

    explicit TextScale(QObject *parent = nullptr);

    qreal factor() const { return m_factor; }
    // The factor for a default font of this pixel size.
    static qreal forPixelSize(int pixelSize);
    // The factor for the application's default font now.
    static qreal current();
    // Makes the application's default font `factor` times normal (the app's --text-scale).
    static void scaleDefaultFont(qreal factor);

signals:
    void factorChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    qreal m_factor = 1;
};
