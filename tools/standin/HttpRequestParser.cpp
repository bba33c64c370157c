/*
 * Turns a growing byte buffer into requests in two stages, head then body, with m_headComplete
 * remembering which stage is reached between calls. After RequestReady the caller must call
 * takeRequest() before parse() again, which resets the stage but keeps surplus bytes in m_buffer
 * for the next request. A failure is permanent: m_errorStatus is never reset, so later calls
 * return Malformed.
 */
#include "HttpRequestParser.h"

namespace standin {

namespace {
constexpr QByteArrayView headEnd = "\r\n\r\n";
}

void HttpRequestParser::append(const QByteArray &data)
{
    m_buffer.append(data);
}

HttpRequestParser::Status HttpRequestParser::parse()
{
    if (m_errorStatus != 0)
        return Status::Malformed;
    if (!m_headComplete) {
        const qsizetype end = m_buffer.indexOf(headEnd);
        if (end < 0)
            return m_buffer.size() > maxHeadSize ? fail(431) : Status::NeedMoreData;
        if (end > maxHeadSize)
            return fail(431);
        if (!parseHead(QByteArrayView(m_buffer).first(end)))
            return Status::Malformed;
        // What remains starts with the body; m_bodyLength was set by parseHead() and is 0 without
        // Content-Length.
        m_buffer.remove(0, end + headEnd.size());
        m_headComplete = true;
    }
    if (m_buffer.size() < m_bodyLength)
        return Status::NeedMoreData;
    m_current.body = m_buffer.left(m_bodyLength);
    m_buffer.remove(0, m_bodyLength);
    return Status::RequestReady;
}

HttpRequest HttpRequestParser::takeRequest()
{
    HttpRequest request = std::move(m_current);
    // Gives the moved-from request a known empty state, since parseHead() appends to its headers.
    m_current = {};
    m_headComplete = false;
    m_bodyLength = 0;
    return request;
}

HttpRequestParser::Status HttpRequestParser::fail(int status)
{
    m_errorStatus = status;
    return Status::Malformed;
}

bool HttpRequestParser::parseHead(QByteArrayView head)
{
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    // Trimming removes the carriage return left by splitting at "\n".
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[1].startsWith('/')
        || !requestLine[2].startsWith("HTTP/1.")) {
        fail(400);
        return false;
    }
    m_current.method = requestLine[0];
    m_current.target = requestLine[1];
    m_current.version = requestLine[2];

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Refuses lines without a colon or with an empty name; "Host: localhost:8080" splits at
        // the first colon only.
        if (colon <= 0) {
            fail(400);
            return false;
        }
        m_current.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    if (!m_current.header("Transfer-Encoding").isEmpty()) {
        fail(501);
        return false;
    }
    const QByteArray length = m_current.header("Content-Length");
    if (!length.isEmpty()) {
        bool ok = false;
        m_bodyLength = length.toLongLong(&ok);
        if (!ok || m_bodyLength < 0) {
            fail(400);
            return false;
        }
        if (m_bodyLength > maxBodySize) {
            fail(413);
            return false;
        }
    }
    return true;
}

} // namespace standin
