#pragma once

#include "HttpResponse.h"

namespace standin {

struct HttpRequest;

// The maker's news feed: one blog-style RSS 2.0 document at "/feed/".
class FeedService
{
public:
    static constexpr char feedPath[] = "/feed/";

    // "getData" for the feed, empty for anything else.
    static QString operationFor(const HttpRequest &request);
    static HttpResponse answer(const HttpRequest &request);
};

} // namespace standin
