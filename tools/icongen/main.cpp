// Writes every image of the app as a PNG file into one folder:
//   orvane-icongen OUTPUT_DIR
// Icons as <base><dpi>.png for 160, 240 and 320 dpi, rating images as bars_<n>_<c>.png,
// and the start-up picture splash.png; the dark drawings of the rating images and the splash
// under dark/.
//   orvane-icongen --app-icon NAME OUTPUT_DIR
// The launcher icon as an icon theme's tree: <size>x<size>/apps/NAME.png at each of
// AppIcon::sizes() and scalable/apps/NAME.svg.

#include "AppIcon.h"
#include "IconCatalog.h"
#include "RatingImage.h"
#include "SplashImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

namespace {

bool write(const QImage &image, const QDir &folder, const QString &fileName)
{
    const QString path = folder.filePath(fileName);
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "orvane-icongen: cannot write " << path << '\n';
    return false;
}

bool makeFolder(const QDir &folder, const QString &path)
{
    if (folder.mkpath(path))
        return true;
    QTextStream(stderr) << "orvane-icongen: cannot create " << folder.filePath(path) << '\n';
    return false;
}

int writeAppIcon(const QString &name, const QDir &theme)
{
    bool ok = true;
    for (int side : AppIcon::sizes()) {
        const QString apps = QStringLiteral("%1x%1/apps").arg(side);
        ok = makeFolder(theme, apps)
            && write(AppIcon::render(side), theme, apps + '/' + name + ".png") && ok;
    }
    QFile scalable(theme.filePath("scalable/apps/" + name + ".svg"));
    if (!makeFolder(theme, "scalable/apps") || !scalable.open(QIODevice::WriteOnly)
        || scalable.write(AppIcon::svg()) < 0 || !scalable.flush()) {
        QTextStream(stderr) << "orvane-icongen: cannot write " << scalable.fileName() << '\n';
        ok = false;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--app-icon") == 0)
        return writeAppIcon(QString::fromLocal8Bit(argv[2]), QDir(QString::fromLocal8Bit(argv[3])));
    if (argc != 2) {
        QTextStream(stderr) << "usage: orvane-icongen OUTPUT_DIR\n"
                               "       orvane-icongen --app-icon NAME OUTPUT_DIR\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!makeFolder(folder, "."))
        return 1;

    bool ok = true;
    for (const IconDesign &design : IconCatalog::designs()) {
        for (const Density &density : IconCatalog::densities()) {
            const QString name = design.baseName + QString::number(density.dpi) + ".png";
            ok = write(IconCatalog::render(design, density), folder, name) && ok;
        }
    }
    // Pictures that one drawing cannot serve on both pages have a dark drawing in dark/.
    if (!makeFolder(folder, "dark"))
        return 1;
    const QDir darkFolder(folder.filePath("dark"));
    for (int niche : RatingImage::levels()) {
        for (int competition : RatingImage::levels()) {
            const QString name = RatingImage::fileName(niche, competition);
            ok = write(RatingImage::render(niche, competition), folder, name) && ok;
            ok = write(RatingImage::render(niche, competition, true), darkFolder, name) && ok;
        }
    }
    ok = write(SplashImage::render(), folder, "splash.png") && ok;
    ok = write(SplashImage::render(true), darkFolder, "splash.png") && ok;
    return ok ? 0 : 1;
}
