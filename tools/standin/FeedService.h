#pragma once

#include "HttpResponse.h"

namespace standin {

struct HttpRequest;

// The maker's news feed: a blog-style RSS 2.0 document at "/feed/", and beside it feeds that
// put a news list to the test (point the app's feed address at them).
class FeedService
{
public:
    static constexpr char feedPath[] = "/feed/";
    // Long titles, markup in descriptions, non-Latin and right-to-left text, emoji, links that
    // must not be opened, dates that cannot be read, an item with nothing but a link.
    static constexpr char variedFeedPath[] = "/feed/varied/";
    // A channel without items.
    static constexpr char emptyFeedPath[] = "/feed/empty/";
    // largeFeedItems items of about 2 KB each.
    static constexpr char largeFeedPath[] = "/feed/large/";
    static constexpr int largeFeedItems = 1000;

    // "getData" for any of the feeds, empty for anything else.
    static QString operationFor(const HttpRequest &request);
    static HttpResponse answer(const HttpRequest &request);
    // The document at one of the feed paths; empty for any other path.
    static QByteArray document(const QString &path);
};

} // namespace standin
