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
    int errorStatus() const { return errorStatus_; }

private:
    Status fail(int status);
    bool parseHead(QByteArrayView head);

    QByteArray buffer_;
    HttpRequest current_;
    bool headComplete_ = false;
    qsizetype bodyLength_ = 0;
    int errorStatus_ = 0;
};

} // namespace standin
