#include "news/ItemPage.h"

#include "core/valueObjects/Guid.h"
#include "core/valueObjects/RssFeedItem.h"

namespace ItemPage {

QUrl webAddress(const QString &text)
{
    // Read as a browser reads an address: tabs and line breaks anywhere are dropped, and
    // spaces, "|", stray "%" and other characters that belong escaped are taken as meant.
    QString address = text.trimmed();
    address.remove(u'\t').remove(u'\n').remove(u'\r');
    if (address.isEmpty())
        return {};
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

QUrl of(const valueObjects::RssFeedItem &item)
{
    const QString link = item.link();
    if (!link.isNull())
        return webAddress(link);
    const std::shared_ptr<valueObjects::Guid> guid = item.guid();
    if (!guid || guid->isPermaLink().trimmed().compare(u"false", Qt::CaseInsensitive) == 0)
        return {};
    return webAddress(guid->guid());
}

} // namespace ItemPage
