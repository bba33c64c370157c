#include "core/display/DensityClass.h"

#include <QFile>
#include <QResource>
#include <QtMath>

namespace {
const QString assetFolder = QStringLiteral(":/assets");
const QString iconSuffix = QStringLiteral("160.png");

// The app's images in the resource, whose list of names QResource keeps to subclasses.
class AssetFolder : public QResource
{
public:
    AssetFolder()
        : QResource(assetFolder)
    { }
    using QResource::children;
};
} // namespace

DensityClass::DensityClass(QObject *parent)
    : QObject(parent)
{ }

int DensityClass::forDevicePixelRatio(qreal ratio)
{
    // The nearest of 1, 1.5 and 2; anything denser than 2 still shows the 320 drawings.
    const int classes[] = {160, 240, 320};
    int best = 160;
    qreal bestDistance = qInf();
    for (int densityClass : classes) {
        const qreal distance = qAbs(ratio - densityClass / 160.0);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = densityClass;
        }
    }
    return best;
}

void DensityClass::setDevicePixelRatio(qreal ratio)
{
    const int densityClass = forDevicePixelRatio(ratio);
    if (densityClass == m_class)
        return;
    m_class = densityClass;
    m_icons.clear();
    emit densityClassChanged();
}

QString DensityClass::getMultiDPIIcon(const QString &baseName) const
{
    return QStringLiteral("qrc:/assets/%1%2.png").arg(baseName).arg(m_class);
}

QString DensityClass::getSinglePicture(const QString &name) const
{
    return QStringLiteral("qrc:/assets/%1.png").arg(name);
}

QString DensityClass::picture(const QString &source, bool dark) const
{
    static const QString assets = QStringLiteral("qrc:/assets/");
    if (!dark || !source.startsWith(assets))
        return source;
    const QString name = source.mid(assets.size());
    if (!QFile::exists(assetFolder + QStringLiteral("/dark/") + name))
        return source;
    return assets + QStringLiteral("dark/") + name;
}

QVariantMap DensityClass::icons() const
{
    if (m_icons.isEmpty()) {
        // Each icon is drawn in all three densities; the 160 drawings name them. The names
        // are read from the resource itself: a directory listing would look at every file
        // and compile a pattern for its filter, at the first frame.
        const QStringList files = AssetFolder().children();
        for (const QString &file : files) {
            if (file.endsWith(iconSuffix)) {
                const QString base = file.chopped(iconSuffix.size());
                m_icons.insert(base, getMultiDPIIcon(base));
            }
        }
    }
    return m_icons;
}
