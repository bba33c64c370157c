#include "FeedService.h"

#include "HttpRequest.h"

#include <QFile>

namespace standin {

QString FeedService::operationFor(const HttpRequest &request)
{
    return request.method == "GET" && request.path() == feedPath ? "getData" : QString();
}

HttpResponse FeedService::answer(const HttpRequest &request)
{
    if (operationFor(request).isEmpty())
        return HttpResponse::text(404, "Not found\n");
    QFile feed(":/standin/feed.xml");
    if (!feed.open(QIODevice::ReadOnly))
        return HttpResponse::text(500, "Feed missing\n");
    return {200, "application/rss+xml; charset=UTF-8", feed.readAll()};
}

} // namespace standin
