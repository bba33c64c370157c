#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// Picks which of the three drawn densities (160, 240, 320 dpi) the screen shows. Layout sizes
// are given for 160 dpi and scaled by the device pixel ratio, so the ratio decides the class.
class DensityClass : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int densityClass READ densityClass NOTIFY densityClassChanged FINAL)
    // Every multi-density icon of the app by base name, as getMultiDPIIcon gives it. Bindings
    // read icons through this map, so that they follow a change of the density class.
    Q_PROPERTY(QVariantMap icons READ icons NOTIFY densityClassChanged FINAL)

public:
    explicit DensityClass(QObject *parent = nullptr);

    static int forDevicePixelRatio(qreal ratio);

    int densityClass() const { return m_class; }
    void setDevicePixelRatio(qreal ratio);
    QVariantMap icons() const;

    // The image of a multi-density icon for this density: base name plus "160", "240" or "320".
    Q_INVOKABLE QString getMultiDPIIcon(const QString &baseName) const;
    // An image that serves every density as one picture.
    Q_INVOKABLE QString getSinglePicture(const QString &name) const;
    // The drawing of a picture for dark colours where it has one of its own (qrc:/assets/dark/),
    // else the picture itself; the picture itself for light colours.
    Q_INVOKABLE QString picture(const QString &source, bool dark) const;

signals:
    void densityClassChanged();

private:
    int m_class = 160;
    mutable QVariantMap m_icons; // made when first read after a change of the class
};
