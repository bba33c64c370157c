#pragma once

#include <QObject>
#include <QString>

// Picks which of the three drawn densities (160, 240, 320 dpi) the screen shows. Layout sizes
// are given for 160 dpi and scaled by the device pixel ratio, so the ratio decides the class.
class DensityClass : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int densityClass READ densityClass NOTIFY densityClassChanged)

public:
    explicit DensityClass(QObject *parent = nullptr);

    static int forDevicePixelRatio(qreal ratio);

    int densityClass() const { return m_class; }
    void setDevicePixelRatio(qreal ratio);

    // The image of a multi-density icon for this density: base name plus "160", "240" or "320".
    Q_INVOKABLE QString getMultiDPIIcon(const QString &baseName) const;
    // An image that serves every density as one picture.
    Q_INVOKABLE QString getSinglePicture(const QString &name) const;

signals:
    void densityClassChanged();

private:
    int m_class = 160;
};
