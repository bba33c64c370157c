// Writes every image of the app as a PNG file into one folder:
//   orvane-icongen OUTPUT_DIR
// Icons as <base><dpi>.png for 160, 240 and 320 dpi, rating images as bars_<n>_<c>.png,
// and the start-up picture splash.png.

#include "IconCatalog.h"
#include "RatingImage.h"
#include "SplashImage.h"

#include <QDir>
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: orvane-icongen OUTPUT_DIR\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        QTextStream(stderr) << "orvane-icongen: cannot create " << folder.path() << '\n';
        return 1;
    }

    bool ok = true;
    for (const IconDesign &design : IconCatalog::designs()) {
        for (const Density &density : IconCatalog::densities()) {
            const QString name = design.baseName + QString::number(density.dpi) + ".png";
            ok = write(IconCatalog::render(design, density), folder, name) && ok;
        }
    }
    for (int niche : RatingImage::levels()) {
        for (int competition : RatingImage::levels())
            ok = write(RatingImage::render(niche, competition), folder,
                     RatingImage::fileName(niche, competition))
                && ok;
    }
    ok = write(SplashImage::render(), folder, "splash.png") && ok;
    return ok ? 0 : 1;
}
