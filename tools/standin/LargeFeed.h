#pragma once

#include <QByteArray>

namespace standin {

// A blog-style feed with that many items, each with every element a blog writes (a title of
// varying length, markup and references in the description, a full content of about a
// kilobyte, three categories, a guid), one a few hours older than the one before.
QByteArray largeFeed(int items);

} // namespace standin
