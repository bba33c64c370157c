#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <utility>

namespace standin {

// One HTTP/1.x request as it came off the wire.
struct HttpRequest
{
    QByteArray method;
    QByteArray target; // path and query as sent
    QByteArray version; // "HTTP/1.1" or "HTTP/1.0"
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of the first header with this name (names compare case-insensitively).
    QByteArray header(QByteArrayView name) const;
    QByteArray rawPath() const;
    QByteArray rawQuery() const;
    QString path() const; // percent-decoded
    // HTTP/1.1 stays open unless the client says "close"; HTTP/1.0 only when it asks.
    bool wantsKeepAlive() const;
};

} // namespace standin
