/*
 * Looks up headers and splits the target at its first "?" on demand; nothing is cached, so results
 * follow the public fields.
 */
#include "HttpRequest.h"

namespace standin {

QByteArray HttpRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray HttpRequest::rawPath() const
{
    const qsizetype question = target.indexOf('?');
    return question < 0 ? target : target.left(question);
}

QByteArray HttpRequest::rawQuery() const
{
    const qsizetype question = target.indexOf('?');
    return question < 0 ? QByteArray() : target.mid(question + 1);
}

QString HttpRequest::path() const
{
    // Decoded only after the query is cut off, so an escaped "?" stays in the path: "/a%3Fb?c=1"
    // gives "/a?b".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(rawPath()));
}

bool HttpRequest::wantsKeepAlive() const
{
    const QByteArray connection = header("Connection").toLower();
    if (version == "HTTP/1.0")
        return connection.contains("keep-alive");
    return !connection.contains("close");
}

} // namespace standin
