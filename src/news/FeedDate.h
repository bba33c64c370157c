#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// The dates of the feed, written as RFC 822 dates ("Tue, 10 Mar 2026 09:14:52 +0000"; RFC 2822
// in practice: four-digit years, optional seconds and day name).
namespace FeedDate {

// The moment the text names, or nothing when any part of it cannot be read: a day that the
// month does not have, a time out of range, an unknown zone, a day name that contradicts the
// date, anything left over. Two-digit years count from 1950 to 2049.
std::optional<QDateTime> read(QStringView text);

// How a row shows that moment: a short date in the locale, or a short time when it falls on
// today's date in the local time zone (now tells which day that is).
QString shortText(const QDateTime &moment, const QDateTime &now, const QLocale &locale);

} // namespace FeedDate
