/*
 * Turns one feed item into the texts and the reading direction of its list row. The methods keep
 * no state between calls, and a value that is missing or unreadable ends in a fallback or an empty
 * text.
 */
#include "news/NewsItemRenderer.h"

#include "core/valueObjects/RssFeedItem.h"
#include "news/FeedDate.h"
#include "news/ItemPage.h"
#include "news/MarkupExcerpt.h"

QString NewsItemRenderer::getLabel(const valueObjects::RssFeedItem &row)
{
    const QString title = row.title().simplified();
    return title.isEmpty() ? tr("Untitled") : title;
}

QString NewsItemRenderer::getByline(
    const valueObjects::RssFeedItem &row, const QDateTime &now, const QLocale &locale)
{
    QString date;
    if (const std::optional<QDateTime> published = FeedDate::read(row.pubDate()))
        date = FeedDate::shortText(*published, now, locale);
    const QString author = row.dc_creator().simplified();
    if (author.isEmpty())
        return date;
    // Isolated, so that a name written right to left does not reorder the date beside it.
    const QString isolatedAuthor = u'\u2068' + author + u'\u2069';
    return date.isEmpty() ? isolatedAuthor : date + QStringLiteral(" \u00B7 ") + isolatedAuthor;
}

QString NewsItemRenderer::getExcerpt(const valueObjects::RssFeedItem &row)
{
    const QString excerpt = MarkupExcerpt::fromMarkup(row.description());
    // Tested on the finished excerpt, not on the raw description, so a description of nothing but
    // tags also falls back to the content.
    return excerpt.isEmpty() ? MarkupExcerpt::fromMarkup(row.content_encoded()) : excerpt;
}

bool NewsItemRenderer::isRightToLeft(const valueObjects::RssFeedItem &row)
{
    return row.title().isRightToLeft();
}

QString NewsItemRenderer::getPageNote(const valueObjects::RssFeedItem &row)
{
    // The same lookup decides whether a tap opens a page, so note and tap agree.
    return ItemPage::of(row).isEmpty() ? tr("No web page to open") : QString();
}
