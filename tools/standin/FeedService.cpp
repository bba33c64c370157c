/*
 * Serves GET requests for four fixed feed paths with RSS bodies, read from embedded resources or,
 * for the large feed, generated. answer() lets operationFor() turn away other methods and paths
 * with 404, then asks document() for the body; a path accepted by one must be handled by the
 * other, or the answer becomes 500.
 */
#include "FeedService.h"

#include "HttpRequest.h"
#include "LargeFeed.h"

#include <QFile>

namespace standin {

namespace {

QByteArray resource(const QString &name)
{
    QFile file(":/standin/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString FeedService::operationFor(const HttpRequest &request)
{
    if (request.method != "GET")
        return {};
    const QString path = request.path();
    const bool known = path == feedPath || path == variedFeedPath || path == emptyFeedPath
        || path == largeFeedPath;
    return known ? "getData" : QString();
}

QByteArray FeedService::document(const QString &path)
{
    if (path == feedPath)
        return resource("feed.xml");
    if (path == variedFeedPath)
        return resource("feed-varied.xml");
    if (path == emptyFeedPath)
        return resource("feed-empty.xml");
    if (path == largeFeedPath) {
        // Built on first use and kept, so later requests share the same bytes.
        static const QByteArray large = largeFeed(largeFeedItems);
        return large;
    }
    return {};
}

HttpResponse FeedService::answer(const HttpRequest &request)
{
    if (operationFor(request).isEmpty())
        return HttpResponse::text(404, "Not found\n");
    const QByteArray body = document(request.path());
    if (body.isEmpty())
        return HttpResponse::text(500, "Feed missing\n");
    return {200, "application/rss+xml; charset=UTF-8", body};
}

} // namespace standin
