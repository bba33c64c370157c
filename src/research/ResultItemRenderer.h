#pragma once

#include <QCoreApplication>
#include <QString>

namespace valueObjects {
class Result;
}

// An image for the three density classes: the picture shown at 160, 240 and 320 dpi.
struct MultiDensityImage
{
    QString at160;
    QString at240;
    QString at320;

    // The picture for a density class (160, 240 or 320).
    QString forDensity(int densityClass) const;
};

// How a row of a research's results looks: an icon for the kind of result, the keyword as
// label, a message line with the monthly searches and the cost per click, and a decorator
// image with the niche and competition ratings.
//
// One renderer draws one row at a time: getIcon() sets the decorator image for the row it is
// given before it answers, as the list asks for the icon whenever a row gets its data.
class ResultItemRenderer
{
    Q_DECLARE_TR_FUNCTIONS(ResultItemRenderer)

public:
    // The base name of the row's multi-density icon: "ruby" for "icon_ruby", "key" for
    // "icon_key" (compared exactly), "blank" for anything else. Sets the decorator first.
    QString getIcon(const valueObjects::Result &result);
    // Sets the decorator image: the rating image of the result's niche and competition.
    void setDecoratorIcon(const valueObjects::Result &result);
    // The decorator image set last (empty before the first row).
    const MultiDensityImage &decoratorIcon() const { return m_decoratorIcon; }

    // With perDensity, the images name + "160", "240" and "320"; otherwise the image name
    // for all three densities.
    static MultiDensityImage getMultiDPIIcon(const QString &name, bool perDensity);
    // "Searches 12,345   CPC $0.85": searches grouped from 1,000 on, the cost as sent, where
    // the app shows its English texts. Where it shows a translation, its words with the
    // locale's numbers: "Suchanfragen 12.345 · CPC 0,85 $".
    static QString getMessage(const valueObjects::Result &result);
    // The message line as the row draws it: the same, with no-break spaces that keep each
    // label with its figure, so that a line too long for the row breaks only between them.
    static QString drawnMessage(const valueObjects::Result &result);
    // The decimal text of a value with "," before every third digit from the right.
    static QString commaCoder(int value);

    // The level (0, 25, 50, 75 or 100) a rating is drawn at: the nearest multiple of 25, a
    // half rounded up. Ratings past -12..112 show the nearest drawn level.
    static int ratingLevel(int rating);
    // "bars_<niche level>_<competition level>".
    static QString ratingImageName(int niche, int competition);

private:
    static QString message(const valueObjects::Result &result, bool keepPairsTogether);

    MultiDensityImage m_decoratorIcon;
};
