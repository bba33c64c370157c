/*
 * Builds rows whose wording follows from the row's index and whose figures come from a random
 * sequence seeded with the phrase's hash. All rows of a call share one generator, so adding,
 * removing or reordering a draw changes the figures of the rows after it. Asking for more rows
 * leaves the earlier ones as they were.
 */
#include "ResultGenerator.h"

#include <QStringList>
#include <cmath>
#include <random>

namespace standin {

namespace {

// The empty first entry here and in the next two lists makes index 0 the bare phrase.
const QStringList qualifiers = {
    "",
    "best",
    "cheap",
    "top",
    "buy",
    "how to choose",
    "review",
    "lightweight",
    "affordable",
    "professional",
    "beginner",
    "premium",
    "used",
    "new",
    "small",
    "large",
    "portable",
    "eco friendly",
    "handmade",
    "discount",
    "custom",
    "quiet",
    "durable",
    "easy",
    "diy",
};
const QStringList audiences = {
    "",
    "for women",
    "for men",
    "for kids",
    "for beginners",
    "for seniors",
    "for students",
    "for small business",
    "for home",
    "for travel",
    "for winter",
    "for summer",
    "for professionals",
    "for families",
    "for athletes",
    "for pets",
    "for gifts",
    "for teens",
    "for apartments",
    "for outdoors",
};
const QStringList contexts = {
    "",
    "2026",
    "near me",
    "online",
    "sale",
    "uk",
    "usa",
    "canada",
    "australia",
    "germany",
    "comparison",
    "ideas",
    "guide",
    "reviews",
    "deals",
    "price",
    "brands",
    "alternatives",
    "forum",
    "tips",
};

// FNV-1a over the UTF-8 bytes: stable across runs and platforms, unlike qHash.
quint32 stableHash(const QString &text)
{
    quint32 hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        // The signedness of char varies by platform; the cast keeps the hash of non-ASCII text the
        // same.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

// Reads the index as a mixed-radix number, the qualifier changing fastest. With 25 qualifiers and
// 20 audiences, 527 gives 2, 1 and 1: "cheap ... for women 2026". Index 10002 gives "cheap ...
// part 2".
QString combinedKeyword(const QString &phrase, int index)
{
    const qsizetype q = index % qualifiers.size();
    const qsizetype a = index / qualifiers.size() % audiences.size();
    const qsizetype c = index / (qualifiers.size() * audiences.size()) % contexts.size();
    QStringList parts = {qualifiers[q], phrase, audiences[a], contexts[c]};
    parts.removeAll(QString()); // the empty choices
    // Past every combination, a number keeps the keywords distinct: "... part 2".
    const qsizetype combinations = qualifiers.size() * audiences.size() * contexts.size();
    if (index >= combinations)
        parts << QStringLiteral("part %1").arg(index / combinations + 1);
    return parts.join(' ');
}

// Searches per month between 10 and about 300,000, rounded to two significant digits
// as such tools report them.
int monthlySearches(std::minstd_rand &random)
{
    // A draw of 5000 gives 0.5, then 10^3.25 or about 1778; the scale is 100, so the result is
    // 1800. The exponent is what varies evenly, so small volumes are as common as large ones.
    const double fraction = double(random() % 10000) / 10000.0;
    const double raw = std::pow(10.0, 1.0 + 4.5 * fraction);
    const double scale = std::pow(10.0, std::floor(std::log10(raw)) - 1);
    return int(std::round(raw / scale) * scale);
}

} // namespace

QList<ResultRow> generateResults(const QString &phrase, int count, int &nextUid)
{
    // The standard fixes minstd_rand's sequence; distributions it leaves to each library.
    std::minstd_rand random(stableHash(phrase) | 1u);
    QList<ResultRow> results;
    results.reserve(count);
    for (int i = 0; i < count; ++i) {
        ResultRow row;
        row.uid = nextUid++;
        row.keyword = combinedKeyword(phrase, i);
        // 0 and 1 give the ruby, 2 to 4 the key, 5 to 9 the blank icon.
        const unsigned iconDraw = random() % 10;
        row.icon = iconDraw < 2 ? "icon_ruby" : iconDraw < 5 ? "icon_key" : "icon_blank";
        row.monthlysearches = monthlySearches(random);
        // From 5 to 1504 cents; 1205 becomes "12.05", the cents padded to two digits.
        const unsigned cents = 5 + random() % 1500;
        row.cpc = QString("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0'));
        row.niche = int(random() % 101);
        row.competition = int(random() % 101);
        results.append(row);
    }
    return results;
}

} // namespace standin
