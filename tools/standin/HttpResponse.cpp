/*
 * Builds answers and the bytes that precede their body. json() and text() fill in the content
 * type; head() writes the status line and fields but leaves the body for the caller to send.
 * contentLength and keepAlive come from the caller, so the head can differ from what the struct
 * itself holds.
 */
#include "HttpResponse.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Content Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        // Any other status still gives a well-formed status line.
        return "Unknown";
    }
}

} // namespace

HttpResponse HttpResponse::json(const QJsonObject &object, int status)
{
    return {status, "application/json; charset=utf-8",
        QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

HttpResponse HttpResponse::text(int status, const QByteArray &body)
{
    return {status, "text/plain; charset=utf-8", body};
}

QByteArray HttpResponse::head(bool keepAlive, qsizetype contentLength) const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
        + "\r\nServer: orvane-standin\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    // The empty line ends the head; body bytes must follow directly.
    head += "\r\n";
    return head;
}

} // namespace standin
