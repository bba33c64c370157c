#pragma once

#include <QString>
#include <QUrl>

namespace valueObjects {
class RssFeedItem;
}

// Which web page a tap on a news item opens. Only absolute http and https addresses are
// opened: the item's link, or, when the item has no link element at all, its guid if that is
// a permanent link (isPermaLink other than "false"). Anything else (an empty link, another
// scheme such as javascript:, file: or data:, a relative address) opens nothing.
namespace ItemPage {

// The address to open, or an empty one.
QUrl of(const valueObjects::RssFeedItem &item);
// The address in text, read as a browser reads it, when it is an absolute http or https
// address with a host, else empty.
QUrl webAddress(const QString &text);

} // namespace ItemPage
