#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace valueObjects {
class RssFeedItem;
}

// What a row of the news list shows of its item, all of it plain text.
class NewsItemRenderer
{
    Q_DECLARE_TR_FUNCTIONS(NewsItemRenderer)

public:
    // The title on one line of white space, "Untitled" when the item has none.
    static QString getLabel(const valueObjects::RssFeedItem &row);
    // The date (a time for today's items) and the author, those that the item has and that
    // can be read, with a dot between them; empty when neither.
    static QString getByline(const valueObjects::RssFeedItem &row,
        const QDateTime &now = QDateTime::currentDateTime(), const QLocale &locale = QLocale());
    // The description as a short plain text; the full content stands in for a missing one.
    static QString getExcerpt(const valueObjects::RssFeedItem &row);
    // Whether the title reads from right to left, which puts the whole row on the right.
    static bool isRightToLeft(const valueObjects::RssFeedItem &row);
    // Says that a tap opens nothing, for an item that has no web page; empty otherwise.
    static QString getPageNote(const valueObjects::RssFeedItem &row);
};
