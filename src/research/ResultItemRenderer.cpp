/*
 * Turns a search result into what its list row draws: an icon name, a message line and the name of
 * a picture for its two ratings. Asking for the icon also stores the decorator image in the
 * renderer, so the stored image belongs to the row asked about last and has to be read before the
 * next row. The plain and the drawn message share one builder and differ only in the kind of space
 * they use. Those text helpers are static and leave the stored image alone.
 */
#include "research/ResultItemRenderer.h"

#include "core/valueObjects/Result.h"
#include "research/results/ReaderNumbers.h"

#include <algorithm>

namespace {

QString assetUrl(const QString &fileBase)
{
    return QStringLiteral("qrc:/assets/%1.png").arg(fileBase);
}

// Floor division, also for negative dividends.
qint64 floorDiv(qint64 dividend, qint64 divisor)
{
    // C++ division drops the fraction towards zero, so an inexact quotient of operands with
    // different signs comes out one too high: -15 / 50 gives 0 here, and the next line makes it
    // -1.
    const qint64 quotient = dividend / divisor;
    return (dividend % divisor != 0 && (dividend < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

QString MultiDensityImage::forDensity(int densityClass) const
{
    // A density between two classes takes the lower picture, so 300 gives the one for 240;
    // anything below 240 gets the one for 160.
    if (densityClass >= 320)
        return at320;
    return densityClass >= 240 ? at240 : at160;
}

QString ResultItemRenderer::getIcon(const valueObjects::Result &result)
{
    setDecoratorIcon(result);
    const QString icon = result.icon();
    if (icon == u"icon_ruby")
        return QStringLiteral("ruby");
    if (icon == u"icon_key")
        return QStringLiteral("key");
    return QStringLiteral("blank");
}

void ResultItemRenderer::setDecoratorIcon(const valueObjects::Result &result)
{
    m_decoratorIcon = getMultiDPIIcon(ratingImageName(result.niche(), result.competition()), false);
}

MultiDensityImage ResultItemRenderer::getMultiDPIIcon(const QString &name, bool perDensity)
{
    if (!perDensity) {
        const QString single = assetUrl(name);
        return {single, single, single};
    }
    return {assetUrl(name + QStringLiteral("160")), assetUrl(name + QStringLiteral("240")),
        assetUrl(name + QStringLiteral("320"))};
}

QString ResultItemRenderer::getMessage(const valueObjects::Result &result)
{
    return message(result, false);
}

QString ResultItemRenderer::drawnMessage(const valueObjects::Result &result)
{
    return message(result, true);
}

QString ResultItemRenderer::message(const valueObjects::Result &result, bool keepPairsTogether)
{
    const QString space = keepPairsTogether ? QStringLiteral("\u00A0") : QStringLiteral(" ");
    const int searches = result.monthlysearches();
    const QString cpc = result.cpc();
    if (!ReaderNumbers::translated()) {
        const QString figure = searches >= 1000 ? commaCoder(searches) : QString::number(searches);
        // A result without a cost shows nothing after the dollar sign.
        return QStringLiteral("Searches") + space + figure + QStringLiteral("   CPC") + space + u'$'
            + cpc;
    }
    QString line = tr("Searches %1 · CPC %2");
    // Without a cost, a dash stands for it.
    QString cost = cpc.isEmpty() ? QStringLiteral("–")
                                 : tr("$%1", "a cost in US dollars, as the service gives it")
                                       .arg(ReaderNumbers::decimalText(cpc));
    if (keepPairsTogether) {
        // Done before the figures are filled in, while the markers still show which spaces stand
        // between a label and its figure. A translation without a space before a marker stays as
        // it is.
        line.replace(QStringLiteral(" %1"), space + QStringLiteral("%1"));
        line.replace(QStringLiteral(" %2"), space + QStringLiteral("%2"));
        cost.replace(u' ', space);
    }
    // Both values go in with one call, so a percent sign inside the first could not be taken for
    // the second marker.
    return line.arg(ReaderNumbers::integer(searches), cost);
}

QString ResultItemRenderer::commaCoder(int value)
{
    const QString digits = QString::number(value);
    const qsizetype length = digits.size();
    QString grouped;
    grouped.reserve(length + length / 3);
    for (qsizetype i = 0; i < length; ++i) {
        // A comma goes in where the digits left are a multiple of three, but not at the start:
        // 12345 gets its comma at i = 2, with three digits left, and 123456 gets none at i = 0.
        if (i != 0 && (length - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return grouped;
}

int ResultItemRenderer::ratingLevel(int rating)
{
    // 25 * floor(rating / 25 + 1/2), in whole numbers: floor((2 * rating + 25) / 50).
    const qint64 level = 25 * floorDiv(2 * qint64(rating) + 25, 50);
    // A rating of 37 gives 99 / 50, so level 25, and 38 gives 101 / 50, so level 50. Doubling in
    // 64 bits keeps extreme ratings from overflowing before the clamp.
    return int(std::clamp<qint64>(level, 0, 100));
}

QString ResultItemRenderer::ratingImageName(int niche, int competition)
{
    return QStringLiteral("bars_%1_%2").arg(ratingLevel(niche)).arg(ratingLevel(competition));
}
