#include "HttpRequestParser.h"

namespace standin {

namespace {
constexpr QByteArrayView headEnd = "\r\n\r\n";
}

void HttpRequestParser::append(const QByteArray &data)
{
    buffer_.append(data);
}

HttpRequestParser::Status HttpRequestParser::parse()
{
    if (errorStatus_ != 0)
        return Status::Malformed;
    if (!headComplete_) {
        const qsizetype end = buffer_.indexOf(headEnd);
        if (end < 0)
            return buffer_.size() > maxHeadSize ? fail(431) : Status::NeedMoreData;
        if (end > maxHeadSize)
            return fail(431);
        if (!parseHead(QByteArrayView(buffer_).first(end)))
            return Status::Malformed;
        buffer_.remove(0, end + headEnd.size());
        headComplete_ = true;
    }
    if (buffer_.size() < bodyLength_)
        return Status::NeedMoreData;
    current_.body = buffer_.left(bodyLength_);
    buffer_.remove(0, bodyLength_);
    return Status::RequestReady;
}

HttpRequest HttpRequestParser::takeRequest()
{
    HttpRequest request = std::move(current_);
    current_ = {};
    headComplete_ = false;
    bodyLength_ = 0;
    return request;
}

HttpRequestParser::Status HttpRequestParser::fail(int status)
{
    errorStatus_ = status;
    return Status::Malformed;
}

bool HttpRequestParser::parseHead(QByteArrayView head)
{
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[1].startsWith('/')
        || !requestLine[2].startsWith("HTTP/1.")) {
        fail(400);
        return false;
    }
    current_.method = requestLine[0];
    current_.target = requestLine[1];
    current_.version = requestLine[2];

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            fail(400);
            return false;
        }
        current_.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    if (!current_.header("Transfer-Encoding").isEmpty()) {
        fail(501);
        return false;
    }
    const QByteArray length = current_.header("Content-Length");
    if (!length.isEmpty()) {
        bool ok = false;
        bodyLength_ = length.toLongLong(&ok);
        if (!ok || bodyLength_ < 0) {
            fail(400);
            return false;
        }
        if (bodyLength_ > maxBodySize) {
            fail(413);
            return false;
        }
    }
    return true;
}

} // namespace standin
