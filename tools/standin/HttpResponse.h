#pragma once

#include <QByteArray>

class QJsonObject;

namespace standin {

struct HttpResponse
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;

    static HttpResponse json(const QJsonObject &object, int status = 200);
    static HttpResponse text(int status, const QByteArray &body);

    // Status line and header fields; Content-Length may announce more than is then sent.
    QByteArray head(bool keepAlive, qsizetype contentLength) const;
};

} // namespace standin
