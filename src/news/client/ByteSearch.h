#pragma once

#include <QByteArrayView>

#include <cstring>

// Where needle occurs in haystack from `from` on, or -1: memchr() for its first byte, then a
// comparison. For the short terminators of XML markup ("]]>", "-->", "?>") in text that holds
// their first byte rarely, this is several times faster than QByteArrayView::indexOf(), which
// hashes its way through the text a byte at a time.
inline qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle, qsizetype from = 0)
{
    const qsizetype last = haystack.size() - needle.size(); // the last place it can start
    for (qsizetype at = from; at <= last; ++at) {
        const void *found
            = std::memchr(haystack.data() + at, needle.front(), size_t(last - at + 1));
        if (!found)
            return -1;
        at = static_cast<const char *>(found) - haystack.data();
        if (std::memcmp(haystack.data() + at, needle.data(), size_t(needle.size())) == 0)
            return at;
    }
    return -1;
}
