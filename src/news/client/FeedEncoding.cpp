#include "news/client/FeedEncoding.h"

#include "news/client/XmlSpace.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

struct Declaration
{
    qsizetype start = 0; // where the text begins once the white space before "<?xml" is gone
    QByteArray encoding; // lower case; empty when the declaration names none, or is missing
};

// The XML declaration at the start of the text, white space before it allowed.
Declaration findDeclaration(QByteArrayView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && isXmlSpace(text[begin]))
        ++begin;
    const QByteArrayView rest = text.sliced(begin);
    if (!rest.startsWith("<?xml") || rest.size() < 6 || !isXmlSpace(rest[5]))
        return {};
    Declaration declaration {begin, {}};
    const qsizetype end = rest.indexOf("?>");
    const QByteArrayView inside = rest.first(end < 0 ? rest.size() : end);
    qsizetype at = inside.indexOf("encoding");
    if (at < 0)
        return declaration;
    at += 8;
    while (at < inside.size() && (isXmlSpace(inside[at]) || inside[at] == '='))
        ++at;
    if (at == inside.size() || (inside[at] != '"' && inside[at] != '\''))
        return declaration;
    const qsizetype close = inside.indexOf(inside[at], at + 1);
    if (close > at)
        declaration.encoding = inside.sliced(at + 1, close - at - 1).toByteArray().toLower();
    return declaration;
}

bool isAscii(QByteArrayView text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::optional<QString> decodeStrictly(QStringDecoder decoder, QByteArrayView bytes)
{
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<FeedEncoding::Text> fromUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    if (bytes.size() % 2)
        return std::nullopt;
    const std::optional<QString> text
        = decodeStrictly(QStringDecoder(encoding, QStringDecoder::Flag::Stateless), bytes);
    if (!text)
        return std::nullopt;
    QByteArray utf8 = text->toUtf8();
    const Declaration declaration = findDeclaration(utf8);
    if (!declaration.encoding.isEmpty() && !declaration.encoding.startsWith("utf-16"))
        return std::nullopt;
    utf8.remove(0, declaration.start); // in place: sliced() would copy
    return FeedEncoding::Text {std::move(utf8), true};
}

// The end of body from tail on: body itself (shared, not copied) when that is all of it, else
// an array over body's bytes, which must outlive it. QByteArray::sliced() would copy.
QByteArray sharedTail(const QByteArray &body, QByteArrayView tail)
{
    if (tail.size() == body.size())
        return body;
    return QByteArray::fromRawData(tail.data(), tail.size());
}

// UTF-32 shows in its byte order mark, else in its first character, ASCII in any feed ("<"
// or white space): three zero bytes before or after it.
bool isUtf32(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))
        || bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return true;
    if (bytes.size() < 4)
        return false;
    const bool zeroFirst = bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] != 0;
    const bool zeroLast = bytes[0] != 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0;
    return zeroFirst || zeroLast;
}

std::optional<FeedEncoding::Text> readableText(const QByteArray &body)
{
    using Text = FeedEncoding::Text;
    const QByteArrayView bytes(body);
    // QXmlStreamReader would find UTF-32 by itself, where TagScan would read its bytes as ASCII.
    // No feed is written in it: it is refused, as other encodings the app does not read are.
    if (isUtf32(bytes))
        return std::nullopt;
    if (bytes.startsWith("\xFE\xFF"))
        return fromUtf16(bytes.sliced(2), QStringDecoder::Utf16BE);
    if (bytes.startsWith("\xFF\xFE"))
        return fromUtf16(bytes.sliced(2), QStringDecoder::Utf16LE);
    // Without a byte order mark, UTF-16 shows in its first character, which is ASCII in any
    // feed ("<" or white space): a zero byte before or after it.
    if (bytes.size() >= 2 && (bytes[0] == 0) != (bytes[1] == 0))
        return fromUtf16(bytes, bytes[0] == 0 ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);

    const bool byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    const qsizetype markLength = byteOrderMark ? 3 : 0;
    const Declaration declaration = findDeclaration(bytes.sliced(markLength));
    const QByteArrayView rest = bytes.sliced(markLength + declaration.start);
    const QByteArray &encoding = declaration.encoding;
    // UTF-8 goes to the reader as it is, without a copy. QXmlStreamReader would let through
    // a character cut off at the end, unseen, so it is checked here, whole.
    if (encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8") {
        if (!rest.isValidUtf8())
            return std::nullopt;
        return Text {sharedTail(body, rest), false};
    }
    if (byteOrderMark || encoding.startsWith("utf-16") || encoding.startsWith("utf-32")
        || encoding.startsWith("ucs"))
        return std::nullopt;
    if (encoding == "us-ascii" || encoding == "ascii") {
        if (!isAscii(rest))
            return std::nullopt;
        return Text {sharedTail(body, rest), false};
    }
    const std::optional<QString> text = decodeStrictly(
        QStringDecoder(encoding.constData(), QStringDecoder::Flag::Stateless), rest);
    if (!text)
        return std::nullopt;
    return Text {text->toUtf8(), true};
}

} // namespace

std::optional<FeedEncoding::Text> FeedEncoding::toUtf8(const QByteArray &body)
{
    std::optional<Text> text = readableText(body);
    // XML allows no U+0000 anywhere. Without zero bytes, no text handed on as it is can be
    // taken for UTF-16 or UTF-32 by the reader either: its markup would need them.
    if (text && text->utf8.contains('\0'))
        return std::nullopt;
    return text;
}
