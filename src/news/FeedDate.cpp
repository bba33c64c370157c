/*
 * Parses a feed date strictly from left to right and formats a moment for display. read() drives a
 * Reader, a cursor whose reads move it forward, so the calls have to follow the order of the date:
 * day name, day, month, year, time, zone. Names are looked up by their place in a table, numbers
 * come back as -1 when they do not fit, and one bad part makes the whole result empty. shortText()
 * stands apart and works on a finished moment.
 */
#include "news/FeedDate.h"

#include <QDate>
#include <QLatin1StringView>
#include <QTime>

#include <array>

namespace FeedDate {

namespace {

// The order counts: the index plus one is the month, so "mar" at index 2 gives 3.
constexpr std::array<const char *, 12> monthNames
    = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<const char *, 7> dayNames = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

struct NamedZone
{
    const char *name;
    int offsetMinutes;
};
// The zone names of RFC 822 but the military letters, which were never used consistently.
constexpr NamedZone namedZones[]
    = {{"ut", 0}, {"utc", 0}, {"gmt", 0}, {"z", 0}, {"est", -300}, {"edt", -240}, {"cst", -360},
        {"cdt", -300}, {"mst", -420}, {"mdt", -360}, {"pst", -480}, {"pdt", -420}};

// Reads the text from left to right; every read skips the white space before it.
class Reader
{
public:
    explicit Reader(QStringView text)
        : m_text(text)
    { }

    bool atEnd()
    {
        skipSpace();
        return m_at == m_text.size();
    }
    bool peek(QChar c)
    {
        skipSpace();
        return m_at < m_text.size() && m_text[m_at] == c;
    }
    bool peekDigit()
    {
        skipSpace();
        return m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9';
    }
    bool take(QChar c)
    {
        if (!peek(c))
            return false;
        ++m_at;
        return true;
    }
    // A number of minDigits to maxDigits ASCII digits, or -1.
    int number(int minDigits, int maxDigits)
    {
        skipSpace();
        int value = 0;
        int digits = 0;
        while (m_at < m_text.size() && digits < maxDigits && m_text[m_at] >= u'0'
            && m_text[m_at] <= u'9') {
            value = value * 10 + (m_text[m_at].unicode() - u'0');
            ++m_at;
            ++digits;
        }
        // A number longer than maxDigits is refused whole: "123" read with a limit of 2 stops
        // after 12, sees the 3 and gives -1. The position stays after the digits read, so a failed
        // read cannot be retried.
        const bool moreDigits
            = m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9';
        m_lastDigits = digits;
        return digits >= minDigits && !moreDigits ? value : -1;
    }
    // How many digits the last number() read.
    int lastDigits() const { return m_lastDigits; }
    // A run of ASCII letters, lower-cased.
    QString word()
    {
        skipSpace();
        const qsizetype from = m_at;
        while (m_at < m_text.size()
            && ((m_text[m_at] >= u'a' && m_text[m_at] <= u'z')
                || (m_text[m_at] >= u'A' && m_text[m_at] <= u'Z')))
            ++m_at;
        return m_text.sliced(from, m_at - from).toString().toLower();
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size()
            && (m_text[m_at] == u' ' || m_text[m_at] == u'\t' || m_text[m_at] == u'\r'
                || m_text[m_at] == u'\n'))
            ++m_at;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    int m_lastDigits = 0;
};

template<std::size_t N>
int indexIn(const std::array<const char *, N> &names, const QString &word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (word == QLatin1StringView(names[i]))
            return int(i);
    }
    return -1;
}

std::optional<int> zoneOffsetMinutes(Reader &reader)
{
    if (reader.peek(u'+') || reader.peek(u'-')) {
        const int sign = reader.take(u'+') ? 1 : -1;
        reader.take(u'-');
        const int hhmm = reader.number(4, 4);
        if (hhmm < 0 || hhmm % 100 > 59 || hhmm / 100 > 23)
            return std::nullopt;
        // hhmm is a plain decimal number: "-0530" reads as 530, so 5 * 60 + 30 = 330 minutes, and
        // the result is -330.
        return sign * (hhmm / 100 * 60 + hhmm % 100);
    }
    const QString name = reader.word();
    for (const NamedZone &zone : namedZones) {
        if (name == QLatin1StringView(zone.name))
            return zone.offsetMinutes;
    }
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> read(QStringView text)
{
    Reader reader(text);
    int dayOfWeek = -1;
    if (!reader.peekDigit()) {
        dayOfWeek = indexIn(dayNames, reader.word());
        if (dayOfWeek < 0 || !reader.take(u','))
            return std::nullopt;
    }
    const int day = reader.number(1, 2);
    // A month not found is -1, which becomes 0 here and fails the check below.
    const int month = indexIn(monthNames, reader.word()) + 1;
    int year = reader.number(2, 4);
    if (day < 1 || month < 1 || year < 0)
        return std::nullopt;
    // The digit count tells "26", which becomes 2026, from "0026", which is refused as a year
    // before 1900; 49 gives 2049 and 50 gives 1950. It must be asked before the next number()
    // overwrites it.
    if (reader.lastDigits() == 2)
        year += year < 50 ? 2000 : 1900;
    else if (reader.lastDigits() == 3 || year < 1900)
        return std::nullopt;
    const int hour = reader.number(1, 2);
    const int minute = reader.take(u':') ? reader.number(2, 2) : -1;
    int second = reader.take(u':') ? reader.number(2, 2) : 0;
    // QTime accepts seconds up to 59, so 23:59:60 becomes 23:59:59 instead of making the date
    // unreadable.
    if (second == 60) // a leap second
        second = 59;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || hour < 0 || minute < 0 || second < 0 || !time.isValid())
        return std::nullopt;
    // QDate counts Monday as 1, the table as 0.
    if (dayOfWeek >= 0 && date.dayOfWeek() != dayOfWeek + 1)
        return std::nullopt;
    const std::optional<int> offset = zoneOffsetMinutes(reader);
    if (!offset || !reader.atEnd())
        return std::nullopt;
    return QDateTime(date, time, Qt::OffsetFromUTC, *offset * 60);
}

QString shortText(const QDateTime &moment, const QDateTime &now, const QLocale &locale)
{
    const QDateTime local = moment.toLocalTime();
    // Both moments are turned to local time before their days are compared, as one instant can
    // fall on different dates in two zones.
    if (local.date() == now.toLocalTime().date())
        return locale.toString(local.time(), QLocale::ShortFormat);
    return locale.toString(local.date(), QLocale::ShortFormat);
}

} // namespace FeedDate
