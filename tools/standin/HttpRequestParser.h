#pragma once

#include "HttpRequest.h"

namespace standin {

// Builds requests from bytes as they arrive, in pieces of any size. Bodies must come with
// Content-Length; chunked request bodies are refused.
class HttpRequestParser
{
public:
    enum class Status { NeedMoreData, RequestReady, Malformed };

    static constexpr qsizetype maxHeadSize = 64 * 1024;
    static constexpr qsizetype maxBodySize = 4 * 1024 * 1024;

    void append(const QByteArray &data);
    // Tries to complete the next request from what has been appended so far.
    Status parse();
    // The completed request; the parser then starts on the next one.
    HttpRequest takeRequest();
    // The HTTP status that answers a malformed request (400, 413, 431, 501).
    int errorStatus() const { return m_errorStatus; }

private:
    Status fail(int status);
    bool parseHead(QByteArrayView head);

    QByteArray m_buffer;
    HttpRequest m_current;
    bool m_headComplete = false;
    qsizetype m_bodyLength = 0;
    int m_errorStatus = 0;
};

} // namespace standin
