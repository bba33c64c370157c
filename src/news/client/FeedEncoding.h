#pragma once

#include <QByteArray>

#include <optional>

// Puts a feed's bytes into the form QXmlStreamReader and TagScan read: UTF-8 (or ASCII), with
// no byte order mark and no white space in front of the XML declaration. The encoding is
// taken from a byte order mark, else from the first bytes (UTF-16 of either byte order),
// else from the XML declaration, UTF-8 when it names none.
//
// Refused, and so no feed: bytes that are not text of the encoding they are in (invalid
// UTF-8 or UTF-16, a byte above 0x7F in a feed that declares US-ASCII, a byte that the
// declared encoding does not define), text holding U+0000 (which XML forbids), UTF-32 (with or
// without a byte order mark) and any other encoding that is not known, and a declaration that
// contradicts the byte order mark or the first bytes.
namespace FeedEncoding {

struct Text
{
    // Text that needed no recoding is not copied: it is the body, or refers to the body's
    // bytes (after a byte order mark or white space), so it is valid only as long as the body.
    QByteArray utf8;
    // True when the XML declaration names another encoding than the text now has, which
    // QXmlStreamReader must then be told to ignore.
    bool recoded = false;
};

std::optional<Text> toUtf8(const QByteArray &body);

} // namespace FeedEncoding
