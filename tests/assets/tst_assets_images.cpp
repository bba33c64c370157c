// The images that the app links in through orvane_assets: present under :/assets, at the
// size each screen lays them out for, and each one telling something apart.

#include <QImage>
#include <QTest>

namespace {

// Levels for both ratings, which makes 25 images. They must stay in ascending order, because the
// gauge test expects each level to light more pixels than the one before.
const QList<int> ratingLevels = {0, 25, 50, 75, 100};

// A missing file gives a null image, which stays null through the conversion, so callers test
// isNull. The common format lets images be compared whatever pixel format their files use.
QImage loadAsset(const QString &fileName)
{
    return QImage(":/assets/" + fileName).convertToFormat(QImage::Format_ARGB32);
}

// Niche comes first: ratingName(25, 100) gives "bars_25_100.png". Swapped arguments would still
// name an existing image, only the wrong one.
QString ratingName(int niche, int competition)
{
    return QStringLiteral("bars_%1_%2.png").arg(niche).arg(competition);
}

// Stops at the first pixel with any alpha. An image without pixels counts as transparent, so
// callers rule out a null image first.
bool fullyTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// Pixels of the rating image's lit bars, told by their saturated colour.
int litPixels(const QImage &half)
{
    int count = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QColor colour = QColor::fromRgba(half.pixel(x, y));
            // Adds 1 or 0 for each pixel. Greys have no saturation and faint edges fall short on
            // alpha, so neither counts as lit.
            count += colour.alpha() > 128 && colour.hsvSaturation() > 128;
        }
    }
    return count;
}

} // namespace

// Loads images by name from the resources and examines their pixels. The icon tests take one row
// per icon or file, while the rating tests walk the grid of levels themselves. Missing files show
// up as null images, not as load errors, so the tests check for them or fail on what a null image
// lacks.
class AssetImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void iconDensities_data();
    void iconDensities();
    void glyphColour_data();
    void glyphColour();
    void ratingImagesAllDiffer();
    void ratingGaugesShowOneRatingEach();
};

void AssetImagesTest::iconDensities_data()
{
    QTest::addColumn<QString>("base");
    for (const char *base : {"keywords", "news", "settings", "add", "folder", "folderup", "key",
             "spinner", "ruby", "blank"})
        QTest::newRow(base) << QString::fromLatin1(base);
}

void AssetImagesTest::iconDensities()
{
    QFETCH(QString, base);
    // The 160 image is the base the denser ones are measured against, so its own size is fixed
    // first.
    const QImage mdpi = loadAsset(base + "160.png");
    QVERIFY2(!mdpi.isNull(), qPrintable(base + "160.png is missing"));
    QCOMPARE(mdpi.size(), QSize(32, 32));

    const struct
    {
        const char *dpi;
        qreal scale;
    } denser[] = {{"240", 1.5}, {"320", 2.0}};
    for (const auto &density : denser) {
        const QString name = base + density.dpi + ".png";
        const QImage image = loadAsset(name);
        QVERIFY2(!image.isNull(), qPrintable(name + " is missing"));
        // With a base of 32 by 32 this asks for 48 by 48 at 240 and 64 by 64 at 320.
        QCOMPARE(image.size(), mdpi.size() * density.scale);
        // Works both ways: "blank" must have no visible pixel, and every other icon must have at
        // least one.
        QCOMPARE(fullyTransparent(image), base == "blank");
    }
    QCOMPARE(fullyTransparent(mdpi), base == "blank");
}

void AssetImagesTest::glyphColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("maxAlpha");
    // Three densities with three tab glyphs and one add glyph each give twelve rows.
    for (const char *dpi : {"160", "240", "320"}) {
        for (const char *tab : {"keywords", "news", "settings"}) {
            const QString name = tab + QString::fromLatin1(dpi) + ".png";
            QTest::newRow(qPrintable(name)) << name << QColor(0x75, 0x75, 0x75) << 255;
        }
        const QString add = QStringLiteral("add%1.png").arg(dpi);
        QTest::newRow(qPrintable(add)) << add << QColor(Qt::white) << 255;
    }
}

// Tab glyphs are one opaque dark grey the tab bar tints; the add glyph is white for
// the primary-coloured tool bar. Antialiased edges may only fade, never change colour.
void AssetImagesTest::glyphColour()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(int, maxAlpha);
    const QImage image = loadAsset(name);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Nearly invisible pixels are left out of both the colour check and the strongest
            // alpha.
            if (qAlpha(pixel) < 32)
                continue;
            strongest = qMax(strongest, qAlpha(pixel));
            const int distance = qAbs(qRed(pixel) - colour.red())
                + qAbs(qGreen(pixel) - colour.green()) + qAbs(qBlue(pixel) - colour.blue());
            // The limit is on the sum over the three channels. Against the grey 117, a pixel of
            // 125 in each channel differs by 24 and passes; one of 126 differs by 27 and fails.
            QVERIFY2(distance <= 24,
                qPrintable(QStringLiteral("off-colour pixel at %1,%2").arg(x).arg(y)));
        }
    }
    // For a limit of 255 the strongest pixel must reach 253, so a glyph that is faint all over
    // fails. So does a missing image, which leaves the value at 0.
    QVERIFY(strongest >= maxAlpha - 2);
    QVERIFY(strongest <= maxAlpha);
}

void AssetImagesTest::ratingImagesAllDiffer()
{
    QList<QPair<QString, QImage>> images;
    for (int niche : ratingLevels) {
        for (int competition : ratingLevels) {
            const QString name = ratingName(niche, competition);
            const QImage image = loadAsset(name);
            QVERIFY2(!image.isNull(), qPrintable(name + " is missing"));
            QCOMPARE(image.size(), QSize(96, 48));
            // Compares with the images already seen and appends afterwards, so each pair is
            // checked once and no image meets itself.
            for (const auto &[otherName, other] : images)
                QVERIFY2(image != other, qPrintable(name + " looks like " + otherName));
            images.append({name, image});
        }
    }
}

// Left half: niche only, right half: competition only, and more lit bars for a higher level.
void AssetImagesTest::ratingGaugesShowOneRatingEach()
{
    // The halves assume the 96 by 48 size that ratingImagesAllDiffer checks.
    const auto leftHalf = [](const QImage &image) { return image.copy(0, 0, 48, 48); };
    const auto rightHalf = [](const QImage &image) { return image.copy(48, 0, 48, 48); };
    // Below any possible count, so level 0 passes the "more than before" check even with no pixel
    // lit.
    int previousNiche = -1;
    int previousCompetition = -1;
    for (int level : ratingLevels) {
        // The reference gauges are taken with the other rating at 0. The loop below then varies
        // that other rating, and the half must not change by a single pixel.
        const QImage nicheGauge = leftHalf(loadAsset(ratingName(level, 0)));
        const QImage competitionGauge = rightHalf(loadAsset(ratingName(0, level)));
        for (int other : ratingLevels) {
            QCOMPARE(leftHalf(loadAsset(ratingName(level, other))), nicheGauge);
            QCOMPARE(rightHalf(loadAsset(ratingName(other, level))), competitionGauge);
        }
        QVERIFY(litPixels(nicheGauge) > previousNiche);
        QVERIFY(litPixels(competitionGauge) > previousCompetition);
        previousNiche = litPixels(nicheGauge);
        previousCompetition = litPixels(competitionGauge);
    }
    // Fixes the bottom of the scale: rising counts alone would also allow a bar lit at level 0.
    QCOMPARE(litPixels(leftHalf(loadAsset(ratingName(0, 0)))), 0);
}

// QImage needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(AssetImagesTest)
#include "tst_assets_images.moc"
